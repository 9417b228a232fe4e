import QtQuick
import QtQuick.Templates as T
import Yorvane.Style
import Yorvane.Style as S

// Everything here passes: the style's field, area and tips, a tip whose content is YText or a plain Text,
// and a template's field, which draws no placeholder.
Column {
    TextField { placeholderText: "Project name" }
    S.TextArea { placeholderText: "Notes" }
    ToolTip { text: "plain" }
    ToolTip {
        contentItem: YText { text: "plain" }
    }
    S.ToolTip {
        contentItem: Text {
            textFormat: Text.PlainText
            text: "plain"
        }
    }
    T.TextField { placeholderText: "drawn by nobody" }
    Text { textFormat: Text.PlainText; text: "ToolTip { in a string }" }
}
