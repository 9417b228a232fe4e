import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Notes

// A small capsule button of a note ("Copy", ".md", "Focus"); a click runs only its own action.
AbstractButton {
    id: root

    property string systemImage
    property string title
    Accessible.name: Loc.t(root.title)

    leftPadding: 7
    rightPadding: 7
    topPadding: 0
    bottomPadding: 0
    implicitHeight: NotesMetrics.inlineButtonHeight
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(YTheme.cardSurface.r, YTheme.cardSurface.g, YTheme.cardSurface.b, root.hovered ? 0.95 : 0.68)
        border.width: 0.5
        border.color: Qt.rgba(YTheme.border.r, YTheme.border.g, YTheme.border.b, 0.3)
    }
    contentItem: Row {
        spacing: 4
        YIcon { anchors.verticalCenter: parent.verticalCenter; name: root.systemImage; size: 8.5; color: YTheme.textSecondary }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.t(root.title)
            size: NotesMetrics.textMeta
            weight: Font.DemiBold
            color: YTheme.textSecondary
        }
    }
}
