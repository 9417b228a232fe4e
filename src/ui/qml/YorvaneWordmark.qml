import QtQuick
import Yorvane.UI

// The product name set in type.
Text {
    property real size: 17

    text: qsTr("Yorvane")
    font.family: YTheme.fontFamily
    font.pointSize: YTheme.pt(size)
    font.weight: Font.Bold
    font.letterSpacing: -0.4
    color: YTheme.textPrimary
}
