import QtQuick
import Yorvane.UI

// A short month above the day of month, small in a day card's header and larger on a compact card.
Item {
    id: root

    property string monthShort
    property string dayShort
    property bool compact: false

    implicitWidth: compact ? 32 : 42
    implicitHeight: compact ? 28 : 42

    YSurface {
        anchors.fill: parent
        kind: YTheme.Control
        radius: root.compact ? 8 : 10
        stroke: true
        shadow: false
    }
    Column {
        anchors.centerIn: parent
        spacing: root.compact ? 0 : 1
        YText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.monthShort
            size: root.compact ? 7.5 : 8.5
            weight: Font.Bold
            color: YTheme.textTertiary
        }
        YText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.dayShort
            size: root.compact ? 11 : 15
            weight: Font.Bold
            color: YTheme.textPrimary
        }
    }
}
