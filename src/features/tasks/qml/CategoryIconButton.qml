import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// A small square icon button of the category manager, tinted, with a tooltip.
AbstractButton {
    id: control

    property string systemImage
    property color tint: YTheme.textTertiary
    property string help

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    YFocusRing { shown: control.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    implicitWidth: 28
    implicitHeight: 28

    ToolTip.visible: hovered && help.length > 0
    ToolTip.delay: 600
    ToolTip.text: Loc.t(help)
    Accessible.name: Loc.t(control.help)

    background: YRoundedSurfaceBackground {
        kind: YTheme.Control
        radius: 8
        fill: control.tint
        fillOpacity: 0.08
        stroke: true
        lineWidth: 0.45
    }
    contentItem: Item {
        YIcon {
            anchors.centerIn: parent
            name: control.systemImage
            size: 11
            color: control.tint
        }
    }
}
