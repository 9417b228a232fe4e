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

    // The width its symbol and whole title take.
    readonly property real naturalWidth: Math.ceil(icon.width + label.spacing + title.implicitWidth) + 2 * 10 + 1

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
            id: label
            anchors.centerIn: parent
            spacing: 6
            YIcon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                name: root.symbol
                color: root.tint
                size: 12
            }
            YText {
                id: title
                objectName: "vaultActionTitle"
                anchors.verticalCenter: parent.verticalCenter
                // Never past the button's edge, whatever the language makes of the title.
                width: Math.min(implicitWidth, root.width - 2 * 10 - icon.width - label.spacing)
                text: Loc.t(root.text)
                size: 12
                weight: Font.DemiBold
                color: root.tint
                elide: Text.ElideRight
            }
        }
    }
}
