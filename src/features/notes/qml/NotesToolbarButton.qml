import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Notes

// A button of the Notes tab's header: a symbol and a title on a control surface.
AbstractButton {
    id: root

    property string systemImage
    property string title
    Accessible.name: Loc.t(root.title)

    readonly property color tint: enabled ? YTheme.textSecondary : YTheme.textTertiary

    leftPadding: YTheme.spaceL
    rightPadding: YTheme.spaceL
    topPadding: 0
    bottomPadding: 0
    implicitHeight: NotesMetrics.toolbarHeight
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    background: YRoundedSurfaceBackground {
        kind: YTheme.Control
        radius: YTheme.radiusControl
        stroke: true
        lineWidth: NotesMetrics.controlStroke
    }
    contentItem: Row {
        spacing: 5
        YIcon { anchors.verticalCenter: parent.verticalCenter; name: root.systemImage; size: NotesMetrics.textSmall; color: root.tint }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.t(root.title)
            size: NotesMetrics.textPreview
            weight: Font.DemiBold
            color: root.tint
        }
    }
}
