import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// A ledger's tick with its label: the design system's checkbox, whose empty box reads on the card in every
// preset, its label looked up. Return and Enter tick it as Space does.
YCheckBox {
    id: root

    property string title

    text: Loc.t(root.title)
    Accessible.name: Loc.t(root.title)
    focusPolicy: Qt.TabFocus
    font: YTheme.font(FinanceMetrics.textRow, Font.Medium)
    implicitHeight: Math.max(FinanceMetrics.fieldHeight, implicitContentHeight + topPadding + bottomPadding)
    Keys.onReturnPressed: { root.toggle(); root.toggled(); }
    Keys.onEnterPressed: { root.toggle(); root.toggled(); }
}
