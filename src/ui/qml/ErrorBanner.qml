import QtQuick
import QtQuick.Layouts
import Yorvane.UI

// An inline warning under a table or a header, in every feature that has one. The message is shown as it
// came, never translated.
Item {
    id: root

    property string message

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 18

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: YTheme.opacity(YTheme.warning, 0.08)
        border.width: 0.6
        border.color: YTheme.opacity(YTheme.warning, 0.25)
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 9
        anchors.bottomMargin: 9
        spacing: 8

        YIcon {
            name: "exclamationmark.triangle.fill"
            size: 11
            color: YTheme.warning
        }
        YText {
            Layout.fillWidth: true
            text: root.message
            size: 11.5
            color: YTheme.textSecondary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
