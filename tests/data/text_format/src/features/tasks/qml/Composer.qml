import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.Basic as QQC
import QtQuick.Templates as T

Item {
    // Basic's field and area: their placeholders guess.
    TextField { placeholderText: "Add a task to " + parent.name }
    QQC.TextArea { placeholderText: "Notes" }
    // Basic's tip, declared and qualified.
    ToolTip { text: parent.name }
    QQC.ToolTip { text: parent.name }
    // A template's tip whose content is no plain text.
    T.ToolTip {
        contentItem: Column {
            Text { textFormat: Text.PlainText }
        }
    }
}
