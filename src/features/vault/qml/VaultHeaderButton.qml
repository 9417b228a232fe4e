import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// One action of the vault header: icon and caption on a soft control surface; switched on, it takes the accent.
AbstractButton {
    id: root
    Accessible.name: Loc.t(root.text.length > 0 ? root.text : root.help)

    property string symbol
    property string help
    property bool active: false
    readonly property color labelColor: !enabled ? YTheme.textTertiary : (active ? YTheme.textPrimary : YTheme.textSecondary)

    implicitHeight: 34
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: 12
    rightPadding: 12
    opacity: enabled ? 1 : 0.5
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: Loc.t(help.length > 0 ? help : text)

    background: YRoundedSurfaceBackground {
        kind: YTheme.Control
        radius: 9
        fill: root.active ? YTheme.accentSoft : YTheme.controlSurface
        fillOpacity: 0.72
        stroke: true
        lineWidth: 0.6
        YFocusRing { shown: root.visualFocus; radius: 9 + YTheme.strokeFocusRing }
    }
    contentItem: Row {
        spacing: 7
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            color: root.labelColor
            size: 12
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.t(root.text)
            size: 12.5
            weight: Font.DemiBold
            color: root.labelColor
        }
    }
}
