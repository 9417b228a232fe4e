import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// An amount with its currency: the currency menu leads, the typed amount fills the rest. The field keeps any
// text; the draft's owner reads it. Every later change of `currency` that is not already three upper-case
// characters at most is answered with `currencyEdited` carrying the cut, upper-cased code.
FinanceSegmentedControlShell {
    id: root

    property string amount
    property string currency

    signal amountEdited(string text)
    signal currencyEdited(string code)

    property bool normalizesCurrency: false
    Component.onCompleted: normalizesCurrency = true
    // After the change has settled, so that an owner writing the code back is no loop of this binding.
    onCurrencyChanged: if (normalizesCurrency) normalizeLater.restart()
    Timer {
        id: normalizeLater
        interval: 0
        onTriggered: {
            const normalized = FinancePresentation.currencyInput(root.currency);
            if (normalized !== root.currency)
                root.currencyEdited(normalized);
        }
    }

    leadingWidth: FinanceMetrics.amountLeadingWidth
    implicitWidth: FinanceMetrics.editorAmountWidth

    leading: [
        AbstractButton {
            id: currencyButton
            objectName: "currencyButton"
            Accessible.name: Loc.t("Currency")
            Accessible.description: FinancePresentation.currencyLabel(root.currency)
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: currencyButton.clicked()
            Keys.onEnterPressed: currencyButton.clicked()
            YFocusRing { shown: currencyButton.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }
            anchors.fill: parent
            hoverEnabled: true
            onClicked: currencyMenu.open()
            ToolTip.visible: hovered && !currencyMenu.opened
            ToolTip.delay: 600
            ToolTip.text: Loc.t("Choose currency")
            contentItem: Item {
                Row {
                    anchors.centerIn: parent
                    spacing: FinanceMetrics.segmentMenuSpacing
                    YText {
                        objectName: "currencyLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: FinancePresentation.currencyLabel(root.currency)
                        size: FinanceMetrics.segmentCodeText
                        weight: Font.Bold
                        color: root.tint
                    }
                    YIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron.down"
                        size: FinanceMetrics.segmentCodeChevron
                        color: YTheme.opacity(root.tint, 0.82)
                    }
                }
            }
            background: Item {}
            FinanceCurrencyMenu {
                id: currencyMenu
                y: root.height + YTheme.spaceS
                onChosen: code => root.currencyEdited(code)
            }
        }
    ]
    content: [
        TextField {
            objectName: "amountInput"
            Accessible.name: Loc.t("Amount")
            anchors.fill: parent
            text: root.amount
            placeholderText: Loc.t("0.00")
            placeholderTextColor: YTheme.textTertiary
            horizontalAlignment: TextInput.AlignRight
            verticalAlignment: TextInput.AlignVCenter
            font: YTheme.font(FinanceMetrics.segmentText, Font.DemiBold)
            color: YTheme.textPrimary
            background: Item {}
            leftPadding: 0
            rightPadding: 0
            onTextEdited: root.amountEdited(text)
        }
    ]
}
