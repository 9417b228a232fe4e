import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// One count: a small label over its value (a number, or a word when the backend reported none).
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
            Layout.fillWidth: true
            text: Loc.t(root.label)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            size: 10.2
            weight: Font.DemiBold
            color: YTheme.textTertiary
        }
        YText {
            Layout.fillWidth: true
            text: Loc.t(root.value)
            elide: Text.ElideRight
            maximumLineCount: 1
            size: 14
            weight: Font.Bold
            color: YTheme.textPrimary
        }
    }
}
