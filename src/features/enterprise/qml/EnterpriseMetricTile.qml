import QtQuick
import QtQuick.Layouts
import Yorvane.UI

// One count: a small label over its value, both shown as given.
Item {
    id: root

    property string label
    property string value

    implicitWidth: 180
    implicitHeight: column.implicitHeight + 18

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 9
        stroke: true
        shadow: false
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 9
        anchors.bottomMargin: 9
        spacing: 3

        YText {
            text: root.label
            size: 10.2
            weight: Font.DemiBold
            color: YTheme.textTertiary
        }
        YText {
            text: root.value
            size: 14
            weight: Font.Bold
            color: YTheme.textPrimary
        }
    }
}
