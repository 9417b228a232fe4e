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

    implicitHeight: column.implicitHeight + 28

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 14
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            YIcon { name: "chart.line.uptrend.xyaxis"; size: 14; color: YTheme.accent }
            YText {
                Layout.fillWidth: true
                text: root.editing ? Loc.t("Edit holding") : Loc.t("New holding")
                size: 13.5
                weight: Font.DemiBold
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
            spacing: 10

            FinanceLedgerField {
                id: assetInput
                objectName: "assetField"
                width: 200
                title: "Asset"
                placeholder: "Asset name"
                text: root.model.draftAssetName
                onEdited: text => root.model.draftAssetName = text
            }
            FinanceLedgerField {
                width: 96
                title: "Symbol"
                placeholder: "AAPL"
                text: root.model.draftAssetSymbol
                onEdited: text => root.model.draftAssetSymbol = text
            }
            FinanceLedgerField {
                width: 140
                title: "TradingView"
                placeholder: "NASDAQ:AAPL"
                text: root.model.draftTradingViewSymbol
                onEdited: text => root.model.draftTradingViewSymbol = text
            }
            ColumnLayout {
                spacing: 4
                YText { text: Loc.t("Class"); size: 11; weight: Font.Medium; color: YTheme.textTertiary }
                STMenuPicker {
                    id: classPicker
                    objectName: "assetClassPicker"
                    implicitHeight: 34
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
                width: 70
                title: "Currency"
                text: root.model.draftCurrency
                onEdited: text => root.model.draftCurrency = text
            }
            FinanceLedgerField {
                objectName: "quantityField"
                width: 96
                title: "Quantity"
                placeholder: "0"
                text: root.model.draftQuantity
                onEdited: text => root.model.draftQuantity = text
            }
            FinanceLedgerField {
                objectName: "buyPriceField"
                width: 110
                title: "Buy price"
                placeholder: "0.00"
                text: root.model.draftBuyPrice
                onEdited: text => root.model.draftBuyPrice = text
            }
            FinanceLedgerField {
                width: 110
                title: "Current price"
                placeholder: "Optional"
                text: root.model.draftCurrentPrice
                onEdited: text => root.model.draftCurrentPrice = text
            }
            FinanceLedgerField {
                width: 90
                title: "Fees"
                placeholder: "Optional"
                text: root.model.draftFees
                onEdited: text => root.model.draftFees = text
            }
            FinanceDateField {
                title: Loc.t("Bought")
                selection: root.model.draftPurchaseDate
                onSelectionEdited: selection => root.model.draftPurchaseDate = selection
            }
            FinanceLedgerField {
                width: 200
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
