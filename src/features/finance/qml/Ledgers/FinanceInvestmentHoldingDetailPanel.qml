pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The selected holding beside the portfolio: its figures, then Actions (the manual price, a buy or a sale with
// the sale's preview) or History (its movements, newest first). Everything it shows and keeps is the model's.
Item {
    id: root

    required property FinanceInvestmentsModel model
    property string tab: "actions"
    readonly property financeHoldingEntry entry: model.selectedEntry
    readonly property bool selling: model.transactionType === "sell"
    readonly property bool hasHistory: historyRepeater.count > 0

    signal closeRequested()
    signal tabPicked(string tab)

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

        // ---- Header ----
        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceL
            Item {
                Layout.alignment: Qt.AlignTop
                implicitWidth: FinanceMetrics.panelIconBox
                implicitHeight: FinanceMetrics.panelIconBox
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: FinanceMetrics.tileRadius
                    fill: YTheme.accent
                    fillOpacity: 0.12
                    stroke: true
                    lineWidth: YTheme.strokeControl
                    shadow: false
                }
                YIcon { anchors.centerIn: parent; name: root.entry.classSymbol; size: YTheme.iconTile; color: YTheme.accent }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: FinanceMetrics.titleSpacing
                YText {
                    Layout.fillWidth: true
                    text: root.entry.assetName
                    size: FinanceMetrics.textPanelTitle
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                YText {
                    objectName: "holdingSubtitle"
                    Layout.fillWidth: true
                    text: (root.entry.ticker.length > 0 ? root.entry.ticker + " · " : "") + Loc.t(root.entry.classLabel)
                    size: FinanceMetrics.textDetail
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            CornerIconButton {
                objectName: "closeDetail"
                Layout.alignment: Qt.AlignTop
                systemImage: "xmark"
                helpText: Loc.t("Close")
                onClicked: root.closeRequested()
            }
        }
        GridLayout {
            objectName: "holdingFigures"
            Layout.fillWidth: true
            columns: 2
            rowSpacing: YTheme.spaceM
            columnSpacing: YTheme.spaceM
            FinanceLedgerMetricPill { title: "Quantity"; value: root.entry.quantityText }
            FinanceLedgerMetricPill { title: "Avg buy"; value: root.entry.avgBuyText }
            FinanceLedgerMetricPill { title: "Value"; value: root.entry.valueText; tint: YTheme.accent }
            FinanceLedgerMetricPill {
                objectName: "holdingResult"
                title: "Unrealized P/L"
                value: root.entry.resultText
                tint: root.entry.isLoss ? YTheme.warning : YTheme.success
            }
        }

        FinanceLedgerDetailTabs {
            objectName: "holdingDetailTabs"
            selection: root.tab
            tint: YTheme.accent
            onPicked: value => root.tabPicked(value)
        }

        // ---- Actions ----
        ColumnLayout {
            objectName: "holdingActions"
            visible: root.tab === "actions"
            Layout.fillWidth: true
            spacing: YTheme.spaceL

            FinanceLedgerBlock {
                Layout.fillWidth: true
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: FinanceMetrics.factGroupSpacing
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: YTheme.spaceM
                        YText { text: Loc.t("Price update"); size: FinanceMetrics.textRow; weight: Font.DemiBold }
                        Item { Layout.fillWidth: true }
                        YText {
                            objectName: "priceUpdated"
                            text: root.entry.priceUpdatedDay.length > 0
                                ? Loc.t("Updated %1").arg(root.entry.priceUpdatedDay) : Loc.t("No price")
                            size: YTheme.textSectionTitle
                            weight: Font.DemiBold
                            color: YTheme.textTertiary
                            maximumLineCount: 1
                        }
                    }
                    RowLayout {
                        spacing: FinanceMetrics.factSpacing
                        YIcon { name: "sum"; size: FinanceMetrics.iconTag; color: YTheme.textTertiary }
                        YText {
                            text: Loc.t("Market price (%1)").arg(root.model.selectedCurrency.toUpperCase())
                            size: YTheme.textSectionTitle
                            weight: Font.DemiBold
                            color: YTheme.textTertiary
                        }
                    }
                    FinanceLedgerIconTextField {
                        objectName: "priceField"
                        systemImage: "sum"
                        placeholder: "0.00"
                        text: root.model.selectedPriceDraft
                        onEdited: text => root.model.selectedPriceDraft = text
                    }
                    FinanceLedgerSubmitButton {
                        objectName: "updatePrice"
                        Layout.fillWidth: true
                        title: "Update"
                        systemImage: "checkmark"
                        enabled: root.model.canUpdateSelectedPrice
                        onClicked: root.model.updateSelectedPrice()
                        ToolTip.visible: hovered
                        ToolTip.text: Loc.t("Update manual market price")
                        ToolTip.delay: 600
                    }
                }
            }
            STDivider { Layout.fillWidth: true }
            FinanceLedgerBlock {
                Layout.fillWidth: true
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: YTheme.spaceM
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: YTheme.spaceM
                        YText { text: Loc.t("Movement"); size: FinanceMetrics.textRow; weight: Font.DemiBold }
                        // Takes what the title leaves and wraps there, rather than running past the block.
                        YText {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            wrapMode: Text.Wrap
                            text: Loc.t("%1 held").arg(root.entry.quantityText)
                            size: YTheme.textSectionTitle
                            weight: Font.DemiBold
                            color: YTheme.textTertiary
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: YTheme.spaceM
                        FinanceLedgerModeButton {
                            objectName: "buyMode"
                            Layout.fillWidth: true
                            title: "Add buy"
                            systemImage: "plus.circle"
                            tint: YTheme.success
                            selected: !root.selling
                            onClicked: root.model.prepareSelectedTransaction("buy")
                        }
                        FinanceLedgerModeButton {
                            objectName: "sellMode"
                            Layout.fillWidth: true
                            title: "Sell"
                            systemImage: "minus.circle"
                            tint: YTheme.warning
                            selected: root.selling
                            onClicked: root.model.prepareSelectedTransaction("sell")
                        }
                    }
                    // The two fields share the row evenly, whatever each holds, so that neither hint is cut.
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: YTheme.spaceM
                        FinanceLedgerIconTextField {
                            objectName: "movementQuantity"
                            Layout.preferredWidth: 1
                            systemImage: "number.square"
                            placeholder: "Quantity"
                            text: root.model.transactionQuantity
                            onEdited: text => root.model.transactionQuantity = text
                        }
                        FinanceLedgerIconTextField {
                            objectName: "movementUnitPrice"
                            Layout.preferredWidth: 1
                            systemImage: "creditcard"
                            placeholder: "Unit price"
                            text: root.model.transactionUnitPrice
                            onEdited: text => root.model.transactionUnitPrice = text
                        }
                    }
                    FinanceLedgerIconTextField {
                        objectName: "movementFees"
                        systemImage: "receipt"
                        placeholder: "Fees"
                        tint: YTheme.textSecondary
                        text: root.model.transactionFees
                        onEdited: text => root.model.transactionFees = text
                    }
                    FinanceDateField {
                        title: Loc.t("Date")
                        selection: root.model.transactionDate
                        onSelectionEdited: selection => root.model.transactionDate = selection
                    }
                    FinanceLedgerIconTextField {
                        objectName: "movementNote"
                        note: true
                        textKind: YTextLimits.Name
                        systemImage: "note.text"
                        placeholder: root.selling ? "Partial sale, rebalance..." : "Dividend reinvest, additional lot..."
                        text: root.model.transactionNote
                        onEdited: text => root.model.transactionNote = text
                    }
                    RowLayout {
                        objectName: "salePreview"
                        visible: root.selling && root.model.hasSalePreview
                        Layout.fillWidth: true
                        spacing: YTheme.spaceM
                        FinanceLedgerMetricPill { title: "Proceeds"; value: root.model.previewProceedsText }
                        FinanceLedgerMetricPill { title: "Cost basis"; value: root.model.previewCostBasisText }
                        FinanceLedgerMetricPill {
                            title: "Realized P/L"
                            value: root.model.previewRealizedText
                            tint: root.model.previewIsLoss ? YTheme.warning : YTheme.success
                        }
                    }
                    FinanceLedgerInlineNotice {
                        objectName: "saleHint"
                        visible: root.selling && !root.model.hasSalePreview
                        message: "Enter a sale quantity and unit price to preview proceeds, cost basis, and realized P/L."
                        tint: YTheme.textTertiary
                    }
                    FinanceLedgerInlineNotice {
                        objectName: "saleTooLarge"
                        visible: root.model.saleExceedsHolding
                        message: "Sale quantity cannot be higher than the current holding quantity."
                    }
                    FinanceLedgerInlineNotice {
                        objectName: "movementError"
                        visible: root.model.transactionErrorMessage.length > 0
                        message: root.model.transactionErrorMessage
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
            }
        }

        // ---- History ----
        FinanceLedgerBlock {
            objectName: "holdingHistory"
            visible: root.tab === "history"
            radius: YTheme.radiusSurface
            padding: 0
            columnSpacing: 0

            FinanceLedgerLoadingState {
                objectName: "historyLoading"
                visible: root.model.isLoadingTransactions && !root.hasHistory
                title: "Loading history"
            }
            FinanceLedgerInlineNotice {
                objectName: "historyLeftOutNotice"
                visible: root.model.historyLeftOutNotice.length > 0
                message: root.model.historyLeftOutNotice
            }
            FinanceLedgerErrorState {
                objectName: "historyFailed"
                visible: !root.model.isLoadingTransactions && !root.hasHistory
                         && root.model.transactionErrorMessage.length > 0
                message: root.model.transactionErrorMessage
                onRetry: root.model.reloadSelectedHistory()
            }
            // A Column: the movements are made anew with every history.
            Column {
                id: historyRows
                Layout.fillWidth: true
                visible: historyRepeater.count > 0
                Repeater {
                    id: historyRepeater
                    model: root.model.historyRows
                    delegate: FinanceLedgerMovementRow {
                        width: historyRows.width
                    }
                }
            }
            EmptyState {
                objectName: "historyEmpty"
                visible: !root.model.isLoadingTransactions && !root.hasHistory
                         && root.model.transactionErrorMessage.length === 0
                Layout.fillWidth: true
                Layout.minimumHeight: FinanceMetrics.stateMinHeight
                systemImage: "clock.arrow.circlepath"
                title: "No buy or sell movements"
                message: "Buy and sell records created from this panel will appear here."
            }
        }
    }
}
