import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// A quick filter of the vault list: a capsule that takes the accent while its filter is on.
AbstractButton {
    id: root

    property string symbol
    property string help
    property bool active: false

    implicitHeight: 26
    implicitWidth: chipRow.implicitWidth + 20
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: Loc.t(help)

    background: Rectangle {
        radius: height / 2
        color: root.active ? YTheme.accentSoft : YTheme.controlSurface
        border.color: root.active ? YTheme.accent : YTheme.border
        border.width: root.active ? 1 : 0.6
    }
    contentItem: Item {
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 5
            YIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.symbol
                size: 10.5
                color: root.active ? YTheme.accent : YTheme.textSecondary
            }
            YText {
                anchors.verticalCenter: parent.verticalCenter
                text: Loc.t(root.text)
                size: 11
                weight: Font.DemiBold
                color: root.active ? YTheme.accent : YTheme.textSecondary
            }
        }
    }
}
