import QtQuick
import Yorvane.UI

// Text in the application's text face. `size` is in the design's points (our logical pixels, fractions kept).
// Drawn as it stands: what it shows is mostly what someone typed or a file held, and markup in it must neither
// style the line nor fetch an image.
Text {
    textFormat: Text.PlainText
    property real size: YTheme.textBody
    property int weight: Font.Normal

    font.family: YTheme.fontFamily
    font.pointSize: YTheme.pt(size)
    font.weight: weight
    color: YTheme.textPrimary
}
