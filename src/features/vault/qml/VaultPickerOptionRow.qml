import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// One option of a vault picker's list: a symbol tile, the title and an optional subtitle, and a check mark on
// the current choice. The texts come ready to show.
AbstractButton {
    id: root

    property string systemImage
    property string title
    property string subtitle
    property bool isSelected: false

    implicitHeight: Math.max(22, texts.implicitHeight) + 14
    leftPadding: 8
    rightPadding: 8
    Accessible.name: title

    background: Rectangle {
        radius: 8
        color: root.isSelected ? Qt.alpha(YTheme.accent, YTheme.dark ? 0.12 : 0.08) : "transparent"
    }
    // Not the button's content item, which Qt builds late: the rows' parts are named.
    Item {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height
        Rectangle {
            id: tile
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 6
            color: root.isSelected ? Qt.alpha(YTheme.accent, 0.16) : Qt.alpha(YTheme.controlSurface, 0.78)
            YIcon {
                anchors.centerIn: parent
                name: root.systemImage
                size: 12.5
                color: root.isSelected ? YTheme.accent : YTheme.textTertiary
            }
        }
        Column {
            id: texts
            anchors.left: tile.right
            anchors.leftMargin: 10
            anchors.right: check.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            YText {
                width: parent.width
                text: root.title
                size: 12.5
                weight: Font.DemiBold
                color: YTheme.textSecondary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            YText {
                width: parent.width
                visible: root.subtitle.length > 0
                text: root.subtitle
                size: 10.5
                weight: Font.Medium
                color: YTheme.textTertiary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        YIcon {
            id: check
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.isSelected
            width: visible ? implicitWidth : 0
            name: "checkmark"
            size: 10.5
            color: YTheme.accent
        }
    }
}
