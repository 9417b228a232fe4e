import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// A wide action of the inspector's grid, drawn in its tint.
AbstractButton {
    id: root

    property string symbol
    property color tint: YTheme.accent
    property real fillOpacity: 0.1

    implicitHeight: 42
    opacity: enabled ? 1 : 0.45
    background: Rectangle {
        radius: 10
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.fillOpacity)
        border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.22)
        border.width: 1
    }
    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 6
            YIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.symbol
                color: root.tint
                size: 12
            }
            YText {
                anchors.verticalCenter: parent.verticalCenter
                text: Loc.t(root.text)
                size: 12
                weight: Font.DemiBold
                color: root.tint
            }
        }
    }
}
