pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The selected holding beside the portfolio: its figures, then Actions (the manual price, a buy or a sale with
// the sale's preview) or History (its movements, newest first).
Item {
    id: root

    required property FinanceInvestmentsModel model
    property string tab: "actions"
    readonly property financeHoldingEntry entry: model.selectedEntry
    readonly property bool selling: model.transactionType === "sell"

    signal closeRequested()
    signal tabPicked(string tab)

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
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                YText { Layout.fillWidth: true; text: root.entry.assetName; size: 15; weight: Font.DemiBold; elide: Text.ElideRight }
                YText { text: Loc.t(root.entry.classLabel) + (root.entry.symbols.length > 0 ? "  " + root.entry.symbols : ""); size: 11; color: YTheme.textTertiary }
            }
            ToolButton {
                objectName: "closeDetail"
                implicitWidth: 28
                implicitHeight: 28
                onClicked: root.closeRequested()
                contentItem: YIcon { name: "xmark"; size: 12; color: YTheme.textTertiary }
                background: Item {}
                Accessible.name: Loc.t("Close")
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            rowSpacing: 6
            columnSpacing: 12
            YText { text: Loc.t("Quantity"); size: 11.5; color: YTheme.textSecondary }
            YText { Layout.alignment: Qt.AlignRight; text: root.entry.quantityText; weight: Font.DemiBold }
            YText { text: Loc.t("Cost"); size: 11.5; color: YTheme.textSecondary }
            YText { Layout.alignment: Qt.AlignRight; text: root.entry.costText }
            YText { text: Loc.t("Value"); size: 11.5; color: YTheme.textSecondary }
            YText { Layout.alignment: Qt.AlignRight; text: root.entry.valueText }
            YText { text: Loc.t("P/L"); size: 11.5; color: YTheme.textSecondary }
            YText {
                Layout.alignment: Qt.AlignRight
                text: root.entry.resultText
                weight: Font.Bold
                color: root.entry.isLoss ? YTheme.warning : YTheme.success
            }
        }

        FinanceLedgerDetailTabs {
            objectName: "holdingDetailTabs"
            selection: root.tab
            onPicked: value => root.tabPicked(value)
        }

        // ---- Actions ----
        ColumnLayout {
            objectName: "holdingActions"
            visible: root.tab === "actions"
            Layout.fillWidth: true
            spacing: 10

            YText { text: Loc.t("Manual price"); size: 12.5; weight: Font.DemiBold }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                FinanceLedgerField {
                    objectName: "priceField"
                    Layout.fillWidth: true
                    title: "Current price"
                    placeholder: "0.00"
                    text: root.model.selectedPriceDraft
                    onEdited: text => root.model.selectedPriceDraft = text
                }
                FinanceLedgerSubmitButton {
                    objectName: "updatePrice"
                    Layout.alignment: Qt.AlignBottom
                    title: "Update"
                    systemImage: "arrow.clockwise"
                    enabled: root.model.canUpdateSelectedPrice
                    onClicked: root.model.updateSelectedPrice()
                }
            }
            STDivider { Layout.fillWidth: true }
            SegmentChoice {
                objectName: "movementType"
                options: [{ value: "buy", title: "Buy", symbol: "plus" }, { value: "sell", title: "Sell", symbol: "minus" }]
                selectedValue: root.model.transactionType
                onPicked: value => root.model.prepareSelectedTransaction(value)
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 8
                rowSpacing: 8
                FinanceLedgerField {
                    objectName: "movementQuantity"
                    Layout.fillWidth: true
                    title: "Quantity"
                    placeholder: "0"
                    text: root.model.transactionQuantity
                    onEdited: text => root.model.transactionQuantity = text
                }
                FinanceLedgerField {
                    Layout.fillWidth: true
                    title: "Unit price"
                    placeholder: "0.00"
                    text: root.model.transactionUnitPrice
                    onEdited: text => root.model.transactionUnitPrice = text
                }
                FinanceLedgerField {
                    Layout.fillWidth: true
                    title: "Fees"
                    placeholder: "Optional"
                    text: root.model.transactionFees
                    onEdited: text => root.model.transactionFees = text
                }
                FinanceLedgerField {
                    Layout.fillWidth: true
                    title: "Note"
                    placeholder: "Only if needed"
                    text: root.model.transactionNote
                    onEdited: text => root.model.transactionNote = text
                }
            }
            FinanceDateField {
                title: Loc.t("Date")
                selection: root.model.transactionDate
                onSelectionEdited: selection => root.model.transactionDate = selection
            }
            GridLayout {
                objectName: "salePreview"
                visible: root.model.hasSalePreview
                Layout.fillWidth: true
                columns: 2
                rowSpacing: 4
                YText { text: Loc.t("Proceeds"); size: 11.5; color: YTheme.textSecondary }
                YText { Layout.alignment: Qt.AlignRight; text: root.model.previewProceedsText }
                YText { text: Loc.t("Cost basis"); size: 11.5; color: YTheme.textSecondary }
                YText { Layout.alignment: Qt.AlignRight; text: root.model.previewCostBasisText }
                YText { text: Loc.t("Realized"); size: 11.5; color: YTheme.textSecondary }
                YText {
                    Layout.alignment: Qt.AlignRight
                    text: root.model.previewRealizedText
                    weight: Font.Bold
                    color: root.model.previewIsLoss ? YTheme.warning : YTheme.success
                }
            }
            YText {
                visible: root.model.transactionErrorMessage.length > 0
                Layout.fillWidth: true
                text: Loc.t(root.model.transactionErrorMessage)
                size: 11.5
                color: YTheme.warning
                wrapMode: Text.Wrap
            }
            FinanceLedgerSubmitButton {
                objectName: "recordMovement"
                Layout.fillWidth: true
                title: root.selling ? "Record sale" : "Record buy"
                systemImage: root.selling ? "minus" : "plus"
                fill: root.selling ? "#86520B" : "#197A52"
                enabled: root.model.canCreateTransaction
                onClicked: root.model.createSelectedTransaction()
            }
        }

        // ---- History ----
        ColumnLayout {
            objectName: "holdingHistory"
            visible: root.tab === "history"
            Layout.fillWidth: true
            spacing: 6

            YText {
                visible: root.model.isLoadingTransactions && historyRepeater.count === 0
                text: Loc.t("Loading history")
                size: 12
                color: YTheme.textSecondary
            }
            YText {
                visible: root.model.transactionErrorMessage.length > 0
                Layout.fillWidth: true
                text: Loc.t(root.model.transactionErrorMessage)
                size: 11.5
                color: YTheme.warning
                wrapMode: Text.Wrap
            }
            YText {
                visible: !root.model.isLoadingTransactions && historyRepeater.count === 0
                text: Loc.t("No movements yet")
                size: 12
                color: YTheme.textTertiary
            }
            Repeater {
                id: historyRepeater
                model: root.model.historyRows
                delegate: FinanceLedgerMovementRow {}
            }
        }
    }
}
