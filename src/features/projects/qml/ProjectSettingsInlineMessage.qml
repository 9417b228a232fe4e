import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Projects

// One success or error line under a settings row; only an error tints its text.
RowLayout {
    id: root

    property string message
    property bool isError: false

    spacing: YTheme.spaceS

    YIcon {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 1
        name: root.isError ? "exclamationmark.triangle.fill" : "checkmark.circle.fill"
        size: ProjectSettingsMetrics.messageIcon
        color: root.isError ? YTheme.danger : YTheme.success
    }
    YText {
        objectName: "messageText"
        Layout.fillWidth: true
        text: root.message
        size: ProjectSettingsMetrics.messageText
        weight: Font.Medium
        color: root.isError ? YTheme.danger : YTheme.textTertiary
        wrapMode: Text.WordWrap
    }
}
