import QtQuick
import QtQuick.Layouts
import Yorvane.UI

// The outcome line under a form: errors and hints alike, exactly as the flow stored them (never translated),
// wrapped over as many lines as they need. Absent when there is nothing to say.
RowLayout {
    id: root

    property string message

    Layout.fillWidth: true
    visible: message.length > 0
    spacing: 6

    YIcon {
        Layout.alignment: Qt.AlignTop
        name: "exclamationmark.triangle"
        size: 11.5
        color: YTheme.warning
    }
    YText {
        objectName: "statusText"
        Layout.fillWidth: true
        text: root.message
        size: 11.5
        color: YTheme.warning
        wrapMode: Text.Wrap
    }
}
