import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The holding composer: collapsed, a title with the button that opens it; open, the holding's fields, which
// wrap into a second row in a narrow column, and the add or save button.
Item {
    id: root

    required property FinanceInvestmentsModel model
    property bool expanded: false
    readonly property bool editing: model.editingHoldingId.length > 0
    readonly property bool open: expanded || editing
    readonly property alias assetField: assetInput

    signal openRequested()
    signal closeRequested()

    implicitHeight: column.implicitHeight + 2 * FinanceMetrics.cardPadding

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: FinanceMetrics.cardPadding
        spacing: YTheme.spaceXl

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceL
            YIcon { name: "chart.line.uptrend.xyaxis"; size: YTheme.iconTile; color: YTheme.accent }
            // The title gives way to the button beside it, which must read whole.
            YText {
                Layout.fillWidth: true
                text: root.editing ? Loc.t("Edit holding") : Loc.t("New holding")
                size: YTheme.textPopoverTitle
                weight: Font.DemiBold
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            YButton {
                objectName: "composerToggle"
                text: root.open ? (root.editing ? Loc.t("Cancel edit") : Loc.t("Close")) : Loc.t("Add holding")
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Small
                onClicked: root.open ? root.closeRequested() : root.openRequested()
            }
        }

        Flow {
            id: fields
            objectName: "composerFields"
            visible: root.open
            Layout.fillWidth: true
            spacing: YTheme.spaceL

            FinanceLedgerField {
                id: assetInput
                objectName: "assetField"
                width: FinanceMetrics.ledgerFieldWide
                title: "Asset"
                placeholder: "Asset name"
                text: root.model.draftAssetName
                onEdited: text => root.model.draftAssetName = text
            }
            FinanceLedgerField {
                width: FinanceMetrics.ledgerFieldNumber
                title: "Symbol"
                placeholder: "AAPL"
                text: root.model.draftAssetSymbol
                onEdited: text => root.model.draftAssetSymbol = text
            }
            FinanceLedgerField {
                width: FinanceMetrics.ledgerFieldTicker
                title: "TradingView"
                placeholder: "NASDAQ:AAPL"
                text: root.model.draftTradingViewSymbol
                onEdited: text => root.model.draftTradingViewSymbol = text
            }
            ColumnLayout {
                spacing: YTheme.spaceXs
                YText { text: Loc.t("Class"); size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
                STMenuPicker {
                    id: classPicker
                    objectName: "assetClassPicker"
                    implicitHeight: FinanceMetrics.fieldHeight
                    selectedValue: root.model.draftAssetClass
                    title: ({ stock: "Stock", crypto: "Crypto", fund: "Fund", commodity: "Commodity", fx: "FX",
                              other: "Other" })[root.model.draftAssetClass] ?? "Other"
                    options: [{ value: "stock", title: "Stock", symbol: "" }, { value: "crypto", title: "Crypto", symbol: "" },
                        { value: "fund", title: "Fund", symbol: "" }, { value: "commodity", title: "Commodity", symbol: "" },
                        { value: "fx", title: "FX", symbol: "" }, { value: "other", title: "Other", symbol: "" }]
                    onPicked: value => root.model.draftAssetClass = value
                }
            }
            FinanceLedgerField {
                width: FinanceMetrics.ledgerFieldCurrency
                title: "Currency"
                text: root.model.draftCurrency
                onEdited: text => root.model.draftCurrency = text
            }
            FinanceLedgerField {
                objectName: "quantityField"
                width: FinanceMetrics.ledgerFieldNumber
                title: "Quantity"
                placeholder: "0"
                text: root.model.draftQuantity
                problem: FinancePresentation.ledgerAmountProblem(root.model.draftQuantity, root.model.draftCurrency, Loc.languageCode, false)
                onEdited: text => root.model.draftQuantity = text
            }
            FinanceLedgerField {
                objectName: "buyPriceField"
                width: FinanceMetrics.ledgerFieldAmount
                title: "Buy price"
                placeholder: "0.00"
                text: root.model.draftBuyPrice
                problem: FinancePresentation.ledgerAmountProblem(root.model.draftBuyPrice, root.model.draftCurrency, Loc.languageCode, false)
                onEdited: text => root.model.draftBuyPrice = text
            }
            FinanceLedgerField {
                width: FinanceMetrics.ledgerFieldOptional
                title: "Current price"
                placeholder: "Optional"
                text: root.model.draftCurrentPrice
                problem: FinancePresentation.ledgerAmountProblem(root.model.draftCurrentPrice, root.model.draftCurrency, Loc.languageCode, false)
                onEdited: text => root.model.draftCurrentPrice = text
            }
            FinanceLedgerField {
                width: FinanceMetrics.ledgerFieldOptional
                title: "Fees"
                placeholder: "Optional"
                text: root.model.draftFees
                problem: FinancePresentation.ledgerAmountProblem(root.model.draftFees, root.model.draftCurrency, Loc.languageCode, true)
                onEdited: text => root.model.draftFees = text
            }
            FinanceDateField {
                title: Loc.t("Bought")
                selection: root.model.draftPurchaseDate
                onSelectionEdited: selection => root.model.draftPurchaseDate = selection
            }
            FinanceLedgerField {
                width: FinanceMetrics.ledgerFieldWide
                title: "Notes"
                placeholder: "Optional notes"
                text: root.model.draftNotes
                onEdited: text => root.model.draftNotes = text
            }
            FinanceLedgerToggle {
                objectName: "includeInSavings"
                title: "Count toward savings"
                checked: root.model.draftIncludeInSavings
                onToggled: root.model.draftIncludeInSavings = checked
            }
            FinanceLedgerSubmitButton {
                objectName: "saveHolding"
                title: root.editing ? "Save" : "Add"
                systemImage: root.editing ? "checkmark" : "plus"
                fill: "#197A52"
                enabled: root.model.canSaveDraft && !root.model.isSaving
                onClicked: root.model.saveDraft()
            }
        }
    }
}
