import QtQuick
import Yorvane.UI

// An item's kind label on a capsule of its tint.
Rectangle {
    id: root

    property string text
    property color tint: YTheme.accent

    implicitWidth: label.implicitWidth + 14
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: YTheme.opacity(tint, 0.12)

    YText {
        id: label
        anchors.centerIn: parent
        text: root.text
        size: 10.5
        weight: Font.DemiBold
        color: root.tint
        elide: Text.ElideRight
    }
}
