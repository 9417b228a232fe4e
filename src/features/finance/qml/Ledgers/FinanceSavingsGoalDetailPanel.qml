pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The selected goal beside the savings ledger: saved and target, the bar and the due day, then Actions (add
// money or record a spend) or History (its deposits and spends, newest first). Everything it shows and keeps
// is the model's.
Item {
    id: root

    required property FinanceSavingsModel model
    property string tab: "actions"
    readonly property financeGoalEntry entry: model.selectedEntry
    readonly property bool spending: model.transactionType === "withdrawal"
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
                    fill: YTheme.success
                    fillOpacity: 0.12
                    stroke: true
                    lineWidth: YTheme.strokeControl
                    shadow: false
                }
                YIcon { anchors.centerIn: parent; name: "target"; size: YTheme.iconTile; color: YTheme.success }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: FinanceMetrics.titleSpacing
                YText {
                    Layout.fillWidth: true
                    text: root.entry.name
                    size: FinanceMetrics.textPanelTitle
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                YText { text: Loc.t("Savings ledger"); size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
            }
            CornerIconButton {
                objectName: "closeGoalDetail"
                Layout.alignment: Qt.AlignTop
                systemImage: "xmark"
                helpText: Loc.t("Close")
                onClicked: root.closeRequested()
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceM
            RowLayout {
                Layout.fillWidth: true
                spacing: YTheme.spaceM
                FinanceLedgerMetricPill { title: "Saved"; value: root.entry.savedText; tint: YTheme.success }
                FinanceLedgerMetricPill {
                    objectName: "goalTargetPill"
                    title: "Target"
                    value: root.entry.targetText.length > 0 ? root.entry.targetText : Loc.t("No target")
                }
            }
            FinanceSavingsGoalProgressBar {
                Layout.fillWidth: true
                progress: root.entry.progress
                barHeight: FinanceMetrics.goalDetailBarHeight
            }
            RowLayout {
                objectName: "goalDueLine"
                visible: root.entry.dueDay.length > 0
                spacing: FinanceMetrics.factSpacing
                YIcon { name: "calendar"; size: FinanceMetrics.iconInline; color: YTheme.textTertiary }
                YText { text: root.entry.dueDay; size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
            }
        }

        FinanceLedgerDetailTabs {
            objectName: "goalDetailTabs"
            selection: root.tab
            tint: YTheme.success
            onPicked: value => root.tabPicked(value)
        }

        // ---- Actions ----
        ColumnLayout {
            objectName: "goalActions"
            visible: root.tab === "actions"
            Layout.fillWidth: true
            spacing: YTheme.spaceL

            // One above the other: "Record spend" is a few words in several languages, which half the panel
            // would cut.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: YTheme.spaceS
                FinanceLedgerModeButton {
                    objectName: "depositMode"
                    Layout.fillWidth: true
                    title: "Add money"
                    systemImage: "plus.circle"
                    tint: YTheme.success
                    selected: !root.spending
                    onClicked: root.model.prepareSelectedTransaction("deposit")
                }
                FinanceLedgerModeButton {
                    objectName: "spendMode"
                    Layout.fillWidth: true
                    title: "Record spend"
                    systemImage: "minus.circle"
                    tint: YTheme.warning
                    selected: root.spending
                    onClicked: root.model.prepareSelectedTransaction("withdrawal")
                }
            }
            FinanceSegmentedControlShell {
                objectName: "savingsAmount"
                Layout.fillWidth: true
                tint: root.spending ? YTheme.warning : YTheme.success
                leadingWidth: FinanceMetrics.amountLeadingWidth
                leading: [
                    YText {
                        anchors.centerIn: parent
                        text: root.entry.currency.toUpperCase()
                        size: FinanceMetrics.textGoalNote
                        weight: Font.Bold
                        color: root.spending ? YTheme.warning : YTheme.success
                    }
                ]
                content: [
                    TextField {
                        objectName: "ledgerInput"
                        Accessible.name: Loc.t("Amount")
                        anchors.fill: parent
                        text: root.model.transactionAmount
                        placeholderText: "0.00"
                        placeholderTextColor: YTheme.textTertiary
                        horizontalAlignment: Text.AlignRight
                        font: YTheme.font(FinanceMetrics.segmentText, Font.DemiBold)
                        color: YTheme.textPrimary
                        background: Item {}
                        leftPadding: 0
                        rightPadding: 0
                        hoverEnabled: true
                        onTextEdited: root.model.transactionAmount = text
                        ToolTip.visible: hovered
                        ToolTip.text: Loc.t("Amount uses the selected goal currency.")
                        ToolTip.delay: 600
                    }
                ]
            }
            FinanceDateField {
                title: Loc.t("Date")
                selection: root.model.transactionDate
                onSelectionEdited: selection => root.model.transactionDate = selection
            }
            FinanceLedgerIconTextField {
                objectName: "savingsNote"
                note: true
                textKind: YTextLimits.Name
                systemImage: "note.text"
                tint: YTheme.success
                placeholder: "Optional note"
                text: root.model.transactionNote
                onEdited: text => root.model.transactionNote = text
            }
            FinanceLedgerInlineNotice {
                objectName: "spendTooLarge"
                visible: root.model.spendExceedsSaved
                message: "Spend amount cannot be higher than the current saved amount."
            }
            FinanceLedgerInlineNotice {
                objectName: "savingsMovementError"
                visible: root.model.transactionErrorMessage.length > 0
                message: root.model.transactionErrorMessage
            }
            FinanceLedgerSubmitButton {
                objectName: "recordSavingsMovement"
                Layout.fillWidth: true
                title: root.spending ? "Record spend" : "Add money"
                systemImage: root.spending ? "minus" : "plus"
                fill: root.spending ? "#86520B" : "#197A52"
                enabled: root.model.canCreateTransaction
                onClicked: root.model.createSelectedTransaction()
            }
        }

        // ---- History ----
        FinanceLedgerBlock {
            objectName: "goalHistory"
            visible: root.tab === "history"
            radius: YTheme.radiusSurface
            padding: 0
            columnSpacing: 0

            FinanceLedgerLoadingState {
                objectName: "goalHistoryLoading"
                visible: root.model.isLoadingTransactions && !root.hasHistory
                title: "Loading history"
            }
            FinanceLedgerInlineNotice {
                objectName: "historyLeftOutNotice"
                visible: root.model.historyLeftOutNotice.length > 0
                message: root.model.historyLeftOutNotice
            }
            FinanceLedgerErrorState {
                objectName: "goalHistoryFailed"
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
                objectName: "goalHistoryEmpty"
                visible: !root.model.isLoadingTransactions && !root.hasHistory
                         && root.model.transactionErrorMessage.length === 0
                Layout.fillWidth: true
                Layout.minimumHeight: FinanceMetrics.stateMinHeight
                systemImage: "clock.arrow.circlepath"
                title: "No money movements"
                message: "Deposits and spends recorded from this panel will appear here."
            }
        }
    }
}
