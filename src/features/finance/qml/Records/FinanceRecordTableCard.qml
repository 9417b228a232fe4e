pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The history card of a record section: the income records, or the expense timeline of records and
// subscription payments, of the section's period, a page at a time. The screen holds the period, the page
// and the rows; the card shows them and passes every choice on.
Item {
    id: root

    required property FinanceBoardScreen screen
    // "income" or "expense"; the expense card is the timeline.
    property string type: "income"

    signal deleteRequested(string recordId)

    readonly property bool timeline: type === "expense"
    readonly property int totalCount: timeline ? screen.timelineCount : screen.incomeCount
    readonly property int page: timeline ? screen.expensePage : screen.incomePage
    readonly property bool loading: screen.board.isLoading || (timeline && screen.subscriptions.isLoading)
    readonly property color tint: timeline ? YTheme.warning : YTheme.success

    implicitHeight: card.implicitHeight

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
    }

    ColumnLayout {
        id: card
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        FinanceCardHeaderWithAccessory {
            Layout.fillWidth: true
            title: root.timeline ? Loc.t("Expense timeline") : Loc.t("Income records")
            subtitle: root.timeline
                      ? Loc.count(root.screen.timelineRecordCount, "%1 one-time", "%1 one-time") + " · "
                        + Loc.count(root.screen.timelinePaymentCount, "%1 subscription", "%1 subscriptions")
                      : Loc.count(root.screen.incomeCount, "%1 record", "%1 records")

            AbstractButton {
                id: periodButton
                objectName: "periodButton"
                Accessible.name: periodButton.ToolTip.text
                Accessible.description: FinancePresentation.filterMenuLabel(root.timeline ? root.screen.expenseFilter : root.screen.incomeFilter, Loc.languageCode, Loc.localePreferences)
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: periodButton.clicked()
                Keys.onEnterPressed: periodButton.clicked()
                YFocusRing { shown: periodButton.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }
                implicitWidth: implicitContentWidth
                implicitHeight: implicitContentHeight
                hoverEnabled: true
                ToolTip.visible: hovered && !periodMenu.opened
                ToolTip.delay: 600
                ToolTip.text: root.timeline ? Loc.t("Filter expense timeline") : Loc.t("Filter income records")
                onClicked: periodMenu.open()
                background: Item {}
                contentItem: FinanceRecordPeriodPickerLabel {
                    filter: root.timeline ? root.screen.expenseFilter : root.screen.incomeFilter
                    tint: root.tint
                }
                Menu {
                    id: periodMenu
                    objectName: "periodMenu"
                    y: periodButton.height + YTheme.spaceXs
                    Repeater {
                        model: root.timeline ? root.screen.expenseFilterLabels : root.screen.incomeFilterLabels
                        delegate: MenuItem {
                            required property string modelData
                            required property int index
                            text: modelData
                            checkable: true
                            checked: index === (root.timeline ? root.screen.expenseFilterIndex : root.screen.incomeFilterIndex)
                            onTriggered: root.screen.chooseFilter(root.type, index)
                        }
                    }
                }
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }
        RowLayout {
            objectName: "tableHeader"
            Layout.fillWidth: true
            Layout.leftMargin: root.timeline ? YTheme.spaceXl : FinanceMetrics.cardPadding
            Layout.rightMargin: root.timeline ? YTheme.spaceXl : FinanceMetrics.cardPadding
            Layout.topMargin: YTheme.spaceL
            Layout.bottomMargin: YTheme.spaceL
            spacing: root.timeline ? YTheme.spaceM : YTheme.spaceXl
            YText { Layout.preferredWidth: root.timeline ? FinanceMetrics.recordDayWidthTimeline : FinanceMetrics.recordDayWidth; text: Loc.t("Date"); size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
            YText { Layout.preferredWidth: root.timeline ? FinanceMetrics.recordTypeWidthTimeline : FinanceMetrics.recordTypeWidth; text: Loc.t("Type"); size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
            YText { Layout.fillWidth: true; text: root.timeline ? Loc.t("Expense") : Loc.t("Title"); size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
            YText { Layout.preferredWidth: root.timeline ? FinanceMetrics.recordAmountWidthTimeline : FinanceMetrics.recordAmountWidth; horizontalAlignment: Text.AlignRight; text: Loc.t("Amount"); size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
            YText { visible: root.timeline; Layout.preferredWidth: FinanceMetrics.recordStateWidth; text: Loc.t("State"); size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
            Item { Layout.preferredWidth: root.timeline ? FinanceMetrics.rowButtonSize : FinanceMetrics.rowMenuWidth; Layout.preferredHeight: 1 }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }

        ColumnLayout {
            objectName: "loadingState"
            visible: root.loading && root.totalCount === 0
            Layout.fillWidth: true
            Layout.minimumHeight: root.timeline ? FinanceMetrics.stateMinHeight : FinanceMetrics.tableLoadingMinHeight
            spacing: YTheme.spaceL
            BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: parent.visible }
            YText {
                Layout.alignment: Qt.AlignHCenter
                text: root.timeline ? Loc.t("Loading expenses") : Loc.t("Loading finance records")
                size: YTheme.textSubtitle
                color: YTheme.textTertiary
            }
        }
        EmptyState {
            objectName: "errorState"
            visible: !root.timeline && !root.loading && root.totalCount === 0 && root.screen.board.errorMessage.length > 0
            Layout.fillWidth: true
            Layout.minimumHeight: FinanceMetrics.listMinHeight
            systemImage: "exclamationmark.triangle"
            title: Loc.t("Could not load finance")
            message: Loc.t(root.screen.board.errorMessage)
            actionLabel: Loc.t("Retry")
            action: Action { onTriggered: root.screen.board.load() }
        }
        EmptyState {
            objectName: "emptyState"
            visible: !root.loading && root.totalCount === 0 && (root.timeline || root.screen.board.errorMessage.length === 0)
            Layout.fillWidth: true
            Layout.minimumHeight: FinanceMetrics.listMinHeight
            systemImage: root.timeline ? "cart" : "creditcard"
            title: root.timeline ? Loc.t("No expenses for this period") : Loc.t("No income records for this period")
            message: root.timeline ? Loc.t("Choose another month or add an expense above.")
                                   : Loc.t("Choose another month or add an income record above.")
        }
        // The rows sit in a Column: the Repeater makes them anew with every page and every switch of type.
        Column {
            id: recordRows
            visible: recordRowRepeater.count > 0
            Layout.fillWidth: true
            Repeater {
                id: recordRowRepeater
                model: root.timeline ? root.screen.timelineRows : root.screen.incomeRows
                delegate: ColumnLayout {
                    id: rowHolder
                    required property financeRecordEntry modelData
                    width: recordRows.width
                    spacing: 0
                    FinanceRecordRow {
                        objectName: "recordRow"
                        Layout.fillWidth: true
                        entry: rowHolder.modelData
                        timeline: root.timeline
                        onEditRequested: root.screen.board.edit(rowHolder.modelData.id)
                        onTransferRequested: root.screen.board.transferToPersonal(rowHolder.modelData.id)
                        onDeleteRequested: root.deleteRequested(rowHolder.modelData.id)
                        onStatusRequested: status => root.screen.setOccurrenceStatus(rowHolder.modelData.id, status)
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }
                }
            }
        }
        FinancePaginationFooter {
            objectName: "pager"
            visible: root.totalCount > root.screen.pageSize
            Layout.fillWidth: true
            page: root.page
            pageSize: root.screen.pageSize
            totalCount: root.totalCount
            onPageRequested: page => root.screen.setPage(root.type, page)
        }
    }
}
