import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A titled one-line input of the investment and savings composers: the small caption above, the text below.
// The text goes back to the model through `edited`; the field never holds a value of its own.
ColumnLayout {
    id: root

    property string title
    property string text
    property string placeholder

    signal edited(string text)

    spacing: 4

    YText {
        text: Loc.t(root.title)
        size: 11
        weight: Font.Medium
        color: YTheme.textTertiary
    }
    TextField {
        objectName: "ledgerInput"
        Accessible.name: Loc.t(root.title)
        Layout.fillWidth: true
        implicitHeight: 34
        text: root.text
        placeholderText: Loc.t(root.placeholder)
        placeholderTextColor: YTheme.textTertiary
        font: YTheme.font(12.5, Font.Medium)
        color: YTheme.textPrimary
        leftPadding: 10
        rightPadding: 10
        onTextEdited: root.edited(text)
        background: YSurface { kind: YTheme.Control; radius: 9 }
    }
}
