import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// The product's mark in a small rounded frame at the end of the top bar.
Item {
    id: frame

    implicitWidth: 26
    implicitHeight: 26

    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: "Yorvane"
    // The mark only decorates: a screen reader hears it as the product's picture, and Tab passes it by.
    Accessible.role: Accessible.Graphic
    Accessible.name: "Yorvane"

    HoverHandler {
        id: hover
    }
    Rectangle {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 2
        width: YTheme.logoMarkCompact + 4
        height: width
        radius: 8
        color: YTheme.opacity(YTheme.accent, YTheme.dark ? 0.22 : 0.12)
    }
    YorvaneLogoMark {
        anchors.centerIn: parent
        size: YTheme.logoMarkCompact
    }
    Rectangle {
        anchors.centerIn: parent
        width: YTheme.logoMarkCompact
        height: width
        radius: 6
        color: "transparent"
        border.width: YTheme.strokeControl
        border.color: Qt.rgba(1, 1, 1, YTheme.dark ? 0.16 : 0.72)
    }
}
