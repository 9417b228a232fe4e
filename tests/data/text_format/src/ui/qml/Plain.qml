import QtQuick
import QtQuick.Controls.Basic as QQC

// Everything here passes: "Text {" in a comment or a string, a Text and a Label that set their format, a
// component made on YText, and a comparison of the format.
Item {
    property string sample: "Text { not an object }"
    /* Label {
       } */

    Text {
        textFormat: Text.PlainText
        text: parent.sample
    }
    QQC.Label { textFormat: Text.PlainText; text: "Label {" }
    YText { text: "inherits the plain default" }
    TextEdit { text: "plain unless told" }

    function styled(item) { return item.textFormat === Text.RichText }
}
