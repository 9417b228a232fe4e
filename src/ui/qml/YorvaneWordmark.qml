import QtQuick
import Yorvane.UI

// The product name set in type.
Text {
    property real size: YTheme.logoWordmarkFull

    text: qsTr("Yorvane")
    textFormat: Text.PlainText
    font.family: YTheme.fontFamily
    font.pointSize: YTheme.pt(size)
    font.weight: Font.Bold
    font.letterSpacing: YTheme.trackingWordmark
    color: YTheme.textPrimary
}
