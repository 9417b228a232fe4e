import QtQuick
import Yorvane.UI

// The round badge of a record type: its symbol in its tint on a faint disc of the same tint.
Rectangle {
    id: root

    property string symbol: "network"
    property string tint: "accent"
    readonly property color tintColor: VaultColors.of(tint)

    implicitWidth: 28
    implicitHeight: 28
    radius: width / 2
    color: Qt.rgba(tintColor.r, tintColor.g, tintColor.b, 0.15)

    YIcon {
        anchors.centerIn: parent
        name: root.symbol
        color: root.tintColor
        size: 13
    }
}
