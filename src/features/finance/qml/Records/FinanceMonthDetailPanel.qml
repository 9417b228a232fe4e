pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// Everything the book knows about one month: its records, the subscription payments due in it and, in personal
// finance, the holdings bought in it, under three totals taken in the rail's currency only. It only reads.
ScrollView {
    id: root

    required property FinanceBoardScreen screen

    readonly property bool income: screen.monthDetailType === "income"

    implicitWidth: FinanceMetrics.monthSheetWidth
    implicitHeight: FinanceMetrics.monthSheetHeight
    contentWidth: availableWidth
    clip: true
    ScrollBar.vertical.policy: ScrollBar.AlwaysOn
    background: YSurface { kind: YTheme.Card; radius: YTheme.radiusCard; shadow: false }

    ColumnLayout {
        width: root.availableWidth
        spacing: FinanceMetrics.cardGap

        Item { implicitHeight: YTheme.spaceXs }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: YTheme.cardPadding
            Layout.rightMargin: YTheme.cardPadding
            spacing: YTheme.spaceXl
            Item {
                Layout.alignment: Qt.AlignTop
                implicitWidth: FinanceMetrics.sheetIconTile
                implicitHeight: FinanceMetrics.sheetIconTile
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: FinanceMetrics.controlRadius
                    fill: root.income ? YTheme.success : YTheme.warning
                    fillOpacity: 0.12
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
                YIcon {
                    objectName: "monthIcon"
                    anchors.centerIn: parent
                    name: root.income ? "arrow.down.left.circle" : "cart"
                    size: FinanceMetrics.sheetIcon
                    color: root.income ? YTheme.success : YTheme.warning
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: FinanceMetrics.titleSpacing
                YText {
                    objectName: "monthTitle"
                    Layout.fillWidth: true
                    text: root.screen.monthDetailTitle
                    size: FinanceMetrics.textSheetTitle
                    weight: Font.DemiBold
                }
                YText {
                    Layout.fillWidth: true
                    text: Loc.t("Records, subscription payments and investment movements of this month.")
                    size: YTheme.textSubtitle
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    wrapMode: Text.Wrap
                }
                YText {
                    objectName: "monthCurrencyNote"
                    Layout.fillWidth: true
                    text: Loc.t("Totals use %1; rows in other currencies stay visible as their own real amounts.")
                              .arg(root.screen.monthDetailCurrency)
                    size: FinanceMetrics.textSheetNote
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    wrapMode: Text.Wrap
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: YTheme.cardPadding
            Layout.rightMargin: YTheme.cardPadding
            spacing: YTheme.spaceL
            FinanceTotalCard {
                objectName: "monthIncome"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: Loc.t("Income")
                value: root.screen.monthDetailIncomeText
                systemImage: "arrow.down.left.circle"
                tint: YTheme.success
            }
            FinanceTotalCard {
                objectName: "monthSpending"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: Loc.t("Spending")
                value: root.screen.monthDetailSpendingText
                systemImage: "cart"
                tint: YTheme.warning
            }
            FinanceTotalCard {
                objectName: "monthRecurring"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: Loc.t("Recurring")
                value: root.screen.monthDetailRecurringText
                systemImage: "repeat.circle"
                tint: YTheme.accent
            }
        }

        MonthSection {
            objectName: "monthIncomeSection"
            title: Loc.t("Income records")
            countOne: "%1 row"
            countOther: "%1 rows"
            lines: root.screen.monthIncomeLines
            emptyImage: "tray"
            emptyTitle: Loc.t("No income records")
            emptyMessage: Loc.t("No real rows exist for this month.")
        }
        MonthSection {
            objectName: "monthExpenseSection"
            title: Loc.t("Expense records")
            countOne: "%1 row"
            countOther: "%1 rows"
            lines: root.screen.monthExpenseLines
            emptyImage: "tray"
            emptyTitle: Loc.t("No one-time expenses")
            emptyMessage: Loc.t("No real rows exist for this month.")
        }
        MonthSection {
            objectName: "monthPaymentSection"
            title: Loc.t("Subscription payments")
            countOne: "%1 payment"
            countOther: "%1 payments"
            lines: root.screen.monthPaymentLines
            emptyImage: "calendar.badge.clock"
            emptyTitle: Loc.t("No subscription occurrences")
            emptyMessage: Loc.t("Payments of your subscriptions that fall in this month show here.")
        }
        MonthSection {
            objectName: "monthHoldingSection"
            visible: root.screen.isPersonal
            title: Loc.t("Investment holdings")
            countOne: "%1 active"
            countOther: "%1 active"
            lines: root.screen.monthHoldingLines
            emptyImage: "chart.xyaxis.line"
            emptyTitle: Loc.t("No investment purchases")
            emptyMessage: Loc.t("Open Savings & Investments and select a holding to see buy and sell movement history.")
        }

        Item {
            objectName: "monthLedgerBox"
            visible: root.screen.isPersonal
            Layout.fillWidth: true
            Layout.leftMargin: YTheme.cardPadding
            Layout.rightMargin: YTheme.cardPadding
            implicitHeight: ledger.implicitHeight + 2 * YTheme.spaceXl
            YSurface { anchors.fill: parent; kind: YTheme.Card; radius: FinanceMetrics.controlRadius; shadow: false }
            ColumnLayout {
                id: ledger
                anchors.fill: parent
                anchors.margins: YTheme.spaceXl
                spacing: YTheme.spaceM
                FinanceContractGapRow {
                    Layout.fillWidth: true
                    title: Loc.t("Savings movements")
                    message: Loc.t("Select a savings goal to review deposit and spend history from the live savings ledger.")
                }
                FinanceContractGapRow {
                    Layout.fillWidth: true
                    title: Loc.t("Investment movements")
                    message: Loc.t("Select a portfolio holding to review buy and sell history, including realized P/L when the cloud returns it.")
                }
            }
        }

        Item { implicitHeight: YTheme.spaceXs }
    }

    // A card of one kind of row: header with the row count, the rows each over a divider, or its empty state.
    component MonthSection: Item {
        id: section

        property string title
        // The count's English forms, for one and for any other count; the language picks its own form.
        property string countOne
        property string countOther
        property var lines
        property string emptyImage
        property string emptyTitle
        property string emptyMessage

        Layout.fillWidth: true
        Layout.leftMargin: YTheme.cardPadding
        Layout.rightMargin: YTheme.cardPadding
        implicitHeight: column.implicitHeight

        YSurface { anchors.fill: parent; kind: YTheme.Card; radius: YTheme.radiusCard }
        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            FinanceCardHeader {
                objectName: "sectionHeader"
                Layout.fillWidth: true
                title: section.title
                subtitle: Loc.count(rows.count, section.countOne, section.countOther)
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }
            // A Column: the rows are made anew with every publish.
            Column {
                id: lineRows
                Layout.fillWidth: true
                visible: rows.count > 0
                Repeater {
                    id: rows
                    model: section.lines
                    delegate: ColumnLayout {
                        id: lineCell
                        required property financeMonthLine modelData
                        width: lineRows.width
                        spacing: 0
                        FinanceMonthLineRow {
                            objectName: "monthLine"
                            Layout.fillWidth: true
                            line: lineCell.modelData
                        }
                        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }
                    }
                }
            }
            EmptyState {
                objectName: "sectionEmpty"
                visible: rows.count === 0
                Layout.fillWidth: true
                Layout.minimumHeight: FinanceMetrics.cardStateMinHeight
                systemImage: section.emptyImage
                title: section.emptyTitle
                message: section.emptyMessage
            }
        }
    }
}
