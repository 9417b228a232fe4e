import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// The Agenda's small square button (refresh, previous and next month): a symbol on a control surface.
AbstractButton {
    id: root

    property string systemImage
    property string help
    property real side: 30
    property real symbolSize: 12
    property real cornerRadius: 8

    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    hoverEnabled: true
    implicitWidth: side
    implicitHeight: side
    ToolTip.visible: hovered && help.length > 0
    ToolTip.delay: 600
    ToolTip.text: Loc.t(help)
    Accessible.name: Loc.t(help)

    background: YSurface {
        kind: YTheme.Control
        radius: root.cornerRadius
        stroke: true
        shadow: false
    }
    contentItem: Item {
        YIcon {
            anchors.centerIn: parent
            name: root.systemImage
            size: root.symbolSize
            color: YTheme.textSecondary
        }
    }
}
