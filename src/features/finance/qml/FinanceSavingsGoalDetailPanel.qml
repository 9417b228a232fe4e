pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The selected goal beside the savings ledger: its figures, then Actions (add money or record a spend) or
// History (its deposits and spends, newest first).
Item {
    id: root

    required property FinanceSavingsModel model
    property string tab: "actions"
    readonly property financeGoalEntry entry: model.selectedEntry
    readonly property bool spending: model.transactionType === "withdrawal"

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
            YText { Layout.fillWidth: true; text: root.entry.name; size: 15; weight: Font.DemiBold; elide: Text.ElideRight }
            ToolButton {
                objectName: "closeGoalDetail"
                implicitWidth: 28
                implicitHeight: 28
                onClicked: root.closeRequested()
                contentItem: YIcon { name: "xmark"; size: 12; color: YTheme.textTertiary }
                background: Item {}
                Accessible.name: Loc.t("Close")
            }
        }
        RowLayout {
            Layout.fillWidth: true
            YText { text: root.entry.savedText; size: 17; weight: Font.Bold }
            Item { Layout.fillWidth: true }
            YText {
                text: root.entry.targetText.length > 0 ? root.entry.percentText + "%" : Loc.t("No target")
                size: 12
                weight: Font.DemiBold
                color: YTheme.accent
            }
        }
        YProgressBar {
            Layout.fillWidth: true
            visible: root.entry.targetText.length > 0
            value: root.entry.progress
        }

        FinanceLedgerDetailTabs {
            objectName: "goalDetailTabs"
            selection: root.tab
            onPicked: value => root.tabPicked(value)
        }

        ColumnLayout {
            objectName: "goalActions"
            visible: root.tab === "actions"
            Layout.fillWidth: true
            spacing: 10

            SegmentChoice {
                objectName: "savingsMovementType"
                options: [{ value: "deposit", title: "Add money", symbol: "plus" },
                    { value: "withdrawal", title: "Record spend", symbol: "minus" }]
                selectedValue: root.model.transactionType
                onPicked: value => root.model.prepareSelectedTransaction(value)
            }
            FinanceLedgerField {
                objectName: "savingsAmount"
                Layout.fillWidth: true
                title: "Amount"
                placeholder: "0.00"
                text: root.model.transactionAmount
                onEdited: text => root.model.transactionAmount = text
            }
            FinanceLedgerField {
                Layout.fillWidth: true
                title: "Note"
                placeholder: "Only if needed"
                text: root.model.transactionNote
                onEdited: text => root.model.transactionNote = text
            }
            FinanceDateField {
                title: Loc.t("Date")
                selection: root.model.transactionDate
                onSelectionEdited: selection => root.model.transactionDate = selection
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
                objectName: "recordSavingsMovement"
                Layout.fillWidth: true
                title: root.spending ? "Record spend" : "Add money"
                systemImage: root.spending ? "minus" : "plus"
                fill: root.spending ? "#86520B" : "#197A52"
                enabled: root.model.canCreateTransaction
                onClicked: root.model.createSelectedTransaction()
            }
        }

        ColumnLayout {
            objectName: "goalHistory"
            visible: root.tab === "history"
            Layout.fillWidth: true
            spacing: 6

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
