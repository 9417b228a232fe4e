import QtQuick
import QtQuick.Controls.Basic as QQC

Item {
    // Its child sets a format; the outer Text does not.
    Text {
        text: "title"
        Text { textFormat: Text.PlainText }
    }
    QQC.Button {
        contentItem: QQC.Label { text: "name" }
    }
    TextEdit {
        textFormat: TextEdit.RichText
    }
    Text {
        textFormat: Text.StyledText
    }
    component Caption: Text {
        color: "grey"
    }
}
