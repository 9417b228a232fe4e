import QtQuick
import Yorvane.UI

// An item's kind symbol in its tint on a faint square of the same tint.
Rectangle {
    id: root

    property string symbol
    property color tint: YTheme.accent
    property real side: 28
    property real symbolSize: 12

    implicitWidth: side
    implicitHeight: side
    radius: 8
    color: YTheme.opacity(tint, 0.14)

    YIcon {
        anchors.centerIn: parent
        name: root.symbol
        size: root.symbolSize
        color: root.tint
    }
}
