import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// A titled one-line input of the investment and savings composers: the small caption above, the text below.
// The text goes back to the model through `edited`; the field never holds a value of its own.
ColumnLayout {
    id: root

    property string title
    property string text
    property string placeholder
    // Why the text is refused, shown under it as every money field says it; empty for none.
    property string problem

    signal edited(string text)

    spacing: YTheme.spaceXs

    YText {
        text: Loc.t(root.title)
        size: FinanceMetrics.textDetail
        weight: Font.Medium
        color: YTheme.textTertiary
    }
    TextField {
        objectName: "ledgerInput"
        Accessible.name: Loc.t(root.title)
        Layout.fillWidth: true
        implicitHeight: FinanceMetrics.fieldHeight
        text: root.text
        placeholderText: Loc.t(root.placeholder)
        placeholderTextColor: YTheme.textTertiary
        font: YTheme.font(FinanceMetrics.textRow, Font.Medium)
        color: YTheme.textPrimary
        leftPadding: YTheme.spaceL
        rightPadding: YTheme.spaceL
        onTextEdited: root.edited(text)
        background: YSurface { kind: YTheme.Control; radius: FinanceMetrics.tileRadius }
    }
    YText {
        objectName: "amountProblemText"
        visible: text.length > 0
        Layout.fillWidth: true
        text: root.problem
        size: FinanceMetrics.textDetail
        color: YTheme.warning
        wrapMode: Text.Wrap
    }
}
