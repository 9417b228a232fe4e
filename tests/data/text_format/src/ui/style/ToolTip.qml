import QtQuick
import QtQuick.Controls.Basic as B

// Basic's own tip under the style's name: its text is read as markup.
B.ToolTip {
    id: control

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
    }
}
