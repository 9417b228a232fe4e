import QtQuick
import QtQuick.Layouts
import Yorvane.UI

// A kind of movement the month sheet does not list, and where it can be reviewed instead.
RowLayout {
    id: root

    property string title
    property string message

    spacing: 10

    Item {
        Layout.alignment: Qt.AlignTop
        implicitWidth: 24
        implicitHeight: 24
        YCircleSurfaceBackground { anchors.fill: parent; kind: YTheme.Control; stroke: true; lineWidth: 0.6 }
        YIcon { anchors.centerIn: parent; name: "info.circle"; size: 12; color: YTheme.accent }
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 2
        YText { Layout.fillWidth: true; text: root.title; size: 12.5; weight: Font.DemiBold }
        YText {
            Layout.fillWidth: true
            text: root.message
            size: 11.5
            weight: Font.Medium
            color: YTheme.textTertiary
            wrapMode: Text.Wrap
        }
    }
}
