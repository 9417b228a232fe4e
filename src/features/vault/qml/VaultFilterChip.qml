import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// A quick filter of the vault list: a capsule that takes the accent while its filter is on.
AbstractButton {
    id: root
    Accessible.name: Loc.t(root.text)

    property string symbol
    property string help
    property bool active: false
    readonly property color tint: root.active ? YTheme.accent : YTheme.textSecondary

    implicitHeight: 26
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: 10
    rightPadding: 10
    hoverEnabled: true
    ToolTip.visible: hovered && help.length > 0
    ToolTip.delay: 600
    ToolTip.text: Loc.t(help)

    background: Rectangle {
        radius: height / 2
        color: root.active ? YTheme.accentSoft : YTheme.controlSurface
        border.color: root.active ? YTheme.accent : YTheme.border
        border.width: root.active ? 1 : 0.6
    }
    contentItem: Row {
        spacing: 5
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: 10.5
            color: root.tint
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.t(root.text)
            size: 11
            weight: Font.DemiBold
            color: root.tint
        }
    }
}
