import QtQuick
import QtQuick.Layouts
import Yorvane.UI

// A warning line of the category manager: the limit, or the board's last category message.
Item {
    id: root

    property string text
    property color tint: YTheme.warning

    implicitWidth: row.implicitWidth + 20
    implicitHeight: Math.max(34, row.implicitHeight + 12)

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 8
        fill: root.tint
        fillOpacity: 0.08
        stroke: true
        lineWidth: 0.5
    }
    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 8

        YIcon {
            name: "exclamationmark.triangle"
            size: 11
            color: root.tint
        }
        YText {
            Layout.fillWidth: true
            text: root.text
            size: 11.5
            weight: Font.Medium
            color: root.tint
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
