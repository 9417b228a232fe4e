import QtQuick
import Yorvane.UI

// A small count on a capsule.
Rectangle {
    id: root

    property int count
    property color textColor: YTheme.textTertiary

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: height / 2
    color: YTheme.controlSurface

    YText {
        id: label
        anchors.centerIn: parent
        text: root.count
        size: 10
        weight: Font.Bold
        color: root.textColor
    }
}
