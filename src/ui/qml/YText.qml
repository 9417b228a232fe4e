import QtQuick
import Yorvane.UI

// Text in the application's text face. `size` is in the design's points (our logical pixels, fractions kept).
Text {
    property real size: YTheme.textBody
    property int weight: Font.Normal

    font.family: YTheme.fontFamily
    font.pointSize: YTheme.pt(size)
    font.weight: weight
    color: YTheme.textPrimary
}
