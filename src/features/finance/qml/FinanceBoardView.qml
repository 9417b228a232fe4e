// The subscriptions section is a component of this file that its Loader makes in this file's context; the
// linter is told that the names it reaches from this file are meant.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Finance

// The Finance screen of personal finance or of one project: the section tabs with the import and export
// actions, and the chosen section below them. The screen model loads each section's data the first time it
// is shown; deletions are confirmed here, files are chosen here.
Item {
    id: root

    required property dataStoreHandle store
    // Empty for personal finance.
    property string projectId
    // The project's mode ("local", "cloud"); empty for personal finance.
    property string projectMode
    property real contentPadding: FinanceMetrics.pagePaddingX
    readonly property alias screen: screenModel

    FinanceBoardScreen {
        id: screenModel
        store: root.store
        projectId: root.projectId
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
        preferredCurrency: Loc.localePreferences.currency.rawValue
    }

    property bool made: false
    Component.onCompleted: {
        made = true;
        screenModel.start();
    }
    onProjectIdChanged: {
        if (made)
            screenModel.start();
    }

    property string pendingRecordId
    property string pendingSubscriptionId
    property string importTarget

    function askDeleteRecord(recordId) {
        root.pendingRecordId = recordId;
        recordDeleteDialog.open();
    }
    function askCancelSubscription(subscription) {
        subscriptionCancelDialog.subscriptionId = subscription.id;
        subscriptionCancelDialog.title = Loc.t("Cancel %1?").arg(subscription.name);
        subscriptionCancelDialog.open();
    }
    function askDeleteSubscription(subscriptionId) {
        root.pendingSubscriptionId = subscriptionId;
        subscriptionDeleteDialog.open();
    }
    function startImport(target) {
        root.importTarget = target;
        importDialog.open();
    }
    function startExport() {
        if (screenModel.isExporting)
            return;
        exportDialog.selectedFile = exportDialog.currentFolder + "/" + screenModel.exportFileName();
        exportDialog.open();
    }

    Flickable {
        id: page
        objectName: "financeScroll"
        anchors.fill: parent
        contentWidth: width
        // The column's offset above it and the page's padding below it.
        contentHeight: column.implicitHeight + column.y + root.contentPadding
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        ColumnLayout {
            id: column
            x: root.contentPadding
            y: YTheme.spaceL
            width: page.width - 2 * root.contentPadding
            spacing: FinanceMetrics.cardGap

            Item {
                objectName: "sectionPicker"
                Layout.fillWidth: true
                readonly property bool wide: tabs.implicitWidth + actionBar.implicitWidth + 2 * YTheme.spaceXl <= width
                implicitHeight: pickerLayout.implicitHeight + 2 * YTheme.spaceS
                YSurface {
                    anchors.fill: parent
                    kind: YTheme.Card
                    radius: YTheme.radiusCard
                }
                GridLayout {
                    id: pickerLayout
                    anchors.fill: parent
                    anchors.margins: YTheme.spaceS
                    columns: parent.wide ? 2 : 1
                    columnSpacing: YTheme.spaceXl
                    rowSpacing: YTheme.spaceL
                    FinanceSectionTabs {
                        id: tabs
                        objectName: "sectionTabs"
                        Layout.fillWidth: true
                        sections: screenModel.sections
                        selection: screenModel.section
                        onSelected: section => screenModel.section = section
                    }
                    FinanceSectionActionBar {
                        id: actionBar
                        objectName: "actionBar"
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        section: screenModel.section
                        isExporting: screenModel.isExporting
                        exportAvailable: screenModel.exportAvailable
                        wholeProjectExport: root.projectMode === "local"
                        onImportRequested: target => root.startImport(target)
                        onExportRequested: root.startExport()
                    }
                }
            }

            // An import's outcome right under the tabs, in view where the file was chosen.
            KeptSection {
                shown: screenModel.importReport.shown
                Layout.fillWidth: true
                sourceComponent: FinanceImportReportCard {
                    objectName: "importReport"
                    report: screenModel.importReport
                    onDismissed: screenModel.dismissImportReport()
                }
            }

            // ---- Overview ----
            Item {
                visible: overviewLoader.active
                Layout.fillWidth: true
                implicitWidth: overviewLoader.implicitWidth
                implicitHeight: overviewLoader.implicitHeight
                Loader {
                    id: overviewLoader
                    width: parent.width
                    objectName: "overviewLoader"
                    active: screenModel.section === "overview"
                    sourceComponent: FinanceOverviewPanel {
                        objectName: "overviewSection"
                        screen: screenModel
                    }
                }
            }
            // The banners, notes and messages below are made the first time they are shown: most openings of
            // the screen show none of them.
            KeptSection {
                shown: screenModel.section === "overview" && screenModel.overviewErrorMessage.length > 0
                Layout.fillWidth: true
                sourceComponent: FinanceErrorBanner {
                    message: screenModel.overviewErrorMessage
                    onRetry: screenModel.retryOverview()
                }
            }
            KeptSection {
                shown: screenModel.section === "investments" && !screenModel.isPersonal
                Layout.fillWidth: true
                sourceComponent: FinanceScopeBoundaryCard {
                    objectName: "investmentsScope"
                    title: Loc.t("Personal investments only")
                    message: Loc.t("Investments and savings belong to your personal finance. A project's Finance shows its income, expenses and subscriptions.")
                }
            }
            Item {
                visible: investmentsLoader.active
                Layout.fillWidth: true
                implicitWidth: investmentsLoader.implicitWidth
                implicitHeight: investmentsLoader.implicitHeight
                Loader {
                    id: investmentsLoader
                    width: parent.width
                    objectName: "investmentsSection"
                    active: screenModel.section === "investments" && screenModel.isPersonal
                    sourceComponent: FinanceInvestmentsAndSavingsPanel {
                        store: root.store
                        preferredCurrency: Loc.localePreferences.currency.rawValue
                    }
                }
            }
            // ---- Payment history ----
            Item {
                visible: screenModel.section === "paymentHistory"
                Layout.fillWidth: true
                implicitWidth: paymentHistoryLoader.implicitWidth
                implicitHeight: paymentHistoryLoader.implicitHeight
                Loader {
                    id: paymentHistoryLoader
                    width: parent.width
                    objectName: "paymentHistoryLoader"
                    // Kept once made: coming back shows the reply already held instead of asking again.
                    active: screenModel.section === "paymentHistory" || status === Loader.Ready
                    sourceComponent: FinancePaymentHistoryPanel {
                        objectName: "paymentHistorySection"
                        store: root.store
                        projectId: root.projectId
                        storedOnThisComputer: root.projectMode === "local"
                        onChangeCurrenciesRequested: FinanceNavigation.requestCurrencySettings()
                    }
                }
            }

            // ---- Income and expenses ----
            // Each part is made on the first visit of a section that shows it and kept: opening the screen
            // builds only the section shown.
            // The tiles share the width in a Row: the Repeater makes them anew whenever the figures change.
            KeptSection {
                shown: screenModel.section === "income" || screenModel.section === "expenses"
                Layout.fillWidth: true
                sourceComponent: Item {
                    id: statsStrip
                    objectName: "statsStrip"
                    readonly property bool income: screenModel.section === "income"
                    implicitHeight: statsRow.implicitHeight
                                    + (spendingNote.visible ? spendingNote.implicitHeight + YTheme.spaceS : 0)
                    Row {
                        id: statsRow
                        width: parent.width
                        spacing: YTheme.spaceL
                        Repeater {
                            id: statTiles
                            model: statsStrip.income ? screenModel.incomeStats : screenModel.expenseStats
                            delegate: FinanceTotalCard {
                                required property financeStatTile modelData
                                objectName: "statTile"
                                width: (statsRow.width - statsRow.spacing * (statTiles.count - 1)) / Math.max(1, statTiles.count)
                                title: modelData.title
                                value: modelData.value
                                systemImage: modelData.symbol
                                tint: modelData.tint === "income" ? YTheme.success
                                      : modelData.tint === "expense" ? YTheme.warning
                                      : modelData.tint === "neutral" ? YTheme.textSecondary : YTheme.accent
                            }
                        }
                    }
                    // The Overview's Spending counts otherwise; each says what it counts.
                    YText {
                        id: spendingNote
                        objectName: "spendingNote"
                        visible: !statsStrip.income
                        anchors.top: statsRow.bottom
                        anchors.topMargin: YTheme.spaceS
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: Loc.t("Spending counts the period's expense records and its subscription payments, paid or due.")
                        size: FinanceMetrics.textDetail
                        color: YTheme.textTertiary
                    }
                }
            }
            KeptSection {
                shown: screenModel.section === "income"
                Layout.fillWidth: true
                sourceComponent: FinanceRecordEditorCard {
                    objectName: "incomeEditor"
                    board: screenModel.board
                    type: "income"
                }
            }
            KeptSection {
                shown: screenModel.section === "expenses"
                Layout.fillWidth: true
                sourceComponent: FinanceRecordEditorCard {
                    objectName: "expenseEditor"
                    board: screenModel.board
                    type: "expense"
                }
            }
            // The history card with the month rail beside it, or above it when the section is narrow. Placed by
            // hand: the rail is never narrower than its own width, also while the section is hidden.
            KeptSection {
                shown: screenModel.section === "income" || screenModel.section === "expenses"
                Layout.fillWidth: true
                sourceComponent: Item {
                    id: history
                    objectName: "historyWithRail"
                    readonly property bool income: screenModel.section === "income"
                    readonly property bool hasRail: (income ? screenModel.incomeSummaries : screenModel.expenseSummaries).length > 0
                    readonly property bool wide: width >= FinanceMetrics.historyCardMinWidth + FinanceMetrics.cardGap + FinanceMetrics.monthRailWidth
                    implicitHeight: !hasRail ? historyCard.implicitHeight
                                    : wide ? Math.max(historyCard.implicitHeight, rail.implicitHeight)
                                    : rail.implicitHeight + FinanceMetrics.cardGap + historyCard.implicitHeight

                    FinanceMonthSummaryRail {
                        id: rail
                        objectName: "monthRail"
                        visible: history.hasRail
                        x: history.wide ? history.width - width : 0
                        width: history.wide ? FinanceMetrics.monthRailWidth : Math.max(history.width, FinanceMetrics.monthRailWidth)
                        height: implicitHeight
                        title: history.income ? Loc.t("Past income") : Loc.t("Past expenses")
                        currency: history.income ? screenModel.incomeCurrency : screenModel.expenseCurrency
                        rail.summaries: history.income ? screenModel.incomeSummaries : screenModel.expenseSummaries
                        isLoading: screenModel.board.isLoading && screenModel.board.recordCount === 0
                        onMonthSelected: summary => {
                            screenModel.openMonthDetail(history.income ? "income" : "expense", summary.key);
                            monthSheet.open();
                        }
                    }
                    FinanceRecordTableCard {
                        id: historyCard
                        objectName: "historyCard"
                        y: history.hasRail && !history.wide ? rail.height + FinanceMetrics.cardGap : 0
                        width: history.hasRail && history.wide ? history.width - FinanceMetrics.monthRailWidth - FinanceMetrics.cardGap : history.width
                        height: implicitHeight
                        screen: screenModel
                        type: history.income ? "income" : "expense"
                        onDeleteRequested: recordId => root.askDeleteRecord(recordId)
                    }
                }
            }

            // ---- Subscriptions ----
            // Made while its tab is shown: its model lives in the screen, the view keeps nothing of its own.
            Item {
                visible: subscriptionsLoader.active
                Layout.fillWidth: true
                implicitWidth: subscriptionsLoader.implicitWidth
                implicitHeight: subscriptionsLoader.implicitHeight
                Loader {
                    id: subscriptionsLoader
                    width: parent.width
                    objectName: "subscriptionsLoader"
                    active: screenModel.section === "subscriptions"
                    sourceComponent: SubscriptionsSection {
                        objectName: "subscriptionsSection"
                        board: screenModel.subscriptions
                        onDeleteRequested: subscription => root.askDeleteSubscription(subscription.id)
                        onCancelRequested: subscription => root.askCancelSubscription(subscription)
                        onPaymentChanged: screenModel.reloadRecordsAfterPayments()
                    }
                }
            }

            // ---- Messages ----
            KeptSection {
                shown: screenModel.section !== "investments" && screenModel.section !== "paymentHistory"
                       && (screenModel.exportStatusMessage.length > 0 || screenModel.exportErrorMessage.length > 0)
                Layout.fillWidth: true
                sourceComponent: FinanceMessageStrip {
                    objectName: "exportMessages"
                    status: Loc.t(screenModel.exportStatusMessage)
                    error: Loc.t(screenModel.exportErrorMessage)
                    onRetry: root.startExport()
                }
            }
            KeptSection {
                shown: (screenModel.section === "overview" || screenModel.section === "income" || screenModel.section === "expenses")
                       && (screenModel.board.statusMessage.length > 0 || screenModel.board.recordsLeftOutNotice.length > 0
                           || screenModel.board.errorMessage.length > 0)
                Layout.fillWidth: true
                sourceComponent: FinanceMessageStrip {
                    objectName: "financeMessages"
                    status: Loc.t(screenModel.board.statusMessage)
                    leftOut: screenModel.board.recordsLeftOutNotice
                    error: Loc.t(screenModel.board.errorMessage)
                    offersRetry: screenModel.board.errorRetries
                    onRetry: screenModel.board.load()
                }
            }
            KeptSection {
                shown: (screenModel.section === "overview" || screenModel.section === "expenses" || screenModel.section === "subscriptions")
                       && (screenModel.subscriptions.statusMessage.length > 0
                           || screenModel.subscriptions.recordsLeftOutNotice.length > 0
                           || screenModel.subscriptions.errorMessage.length > 0)
                Layout.fillWidth: true
                sourceComponent: FinanceMessageStrip {
                    objectName: "subscriptionMessages"
                    status: screenModel.subscriptions.statusMessage
                    leftOut: screenModel.subscriptions.recordsLeftOutNotice
                    error: Loc.t(screenModel.subscriptions.errorMessage)
                    offersRetry: screenModel.subscriptions.errorRetries
                    onRetry: screenModel.subscriptions.load()
                }
            }
        }
    }

    // ---- Month detail ----
    FinanceMonthDetailSheet {
        id: monthSheet
        objectName: "monthDetailSheet"
        screen: screenModel
        onClosed: screenModel.closeMonthDetail()
    }

    // A part of the page made the first time it is shown and kept from then on, so that coming back finds it
    // as it was left. Its item takes the part's width and gives it its height.
    component KeptSection: Item {
        id: kept
        property bool shown
        property alias sourceComponent: keptLoader.sourceComponent
        visible: shown
        implicitHeight: keptLoader.implicitHeight
        Loader {
            id: keptLoader
            width: parent.width
            active: kept.shown || status === Loader.Ready
        }
    }

    // ---- Confirmations ----
    component ConfirmDialog: Popup {
        id: dialog
        property string title
        property string confirmLabel
        property string dismissLabel: Loc.t("Cancel")
        signal confirmed()
        parent: T.Overlay.overlay
        // Escape and a press outside close it and leave everything as it was.
        focus: true
        anchors.centerIn: parent
        modal: true
        width: FinanceMetrics.confirmDialogWidth
        padding: FinanceMetrics.dialogPadding
        background: YRoundedSurfaceBackground { kind: YTheme.Card; radius: YTheme.radiusCard; fill: YTheme.popupSurface; fillOpacity: 1; stroke: true; shadow: true }
        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, YTheme.dark ? 0.45 : 0.25) }
        contentItem: ColumnLayout {
            spacing: FinanceMetrics.cardGap
            YText { text: dialog.title; Layout.fillWidth: true; wrapMode: Text.Wrap; size: FinanceMetrics.textPanelTitle; weight: Font.DemiBold }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: YTheme.spaceM
                YButton {
                    objectName: "cancelDelete"
                    text: dialog.dismissLabel
                    variant: YButtonStyle.Secondary
                    controlSize: YButtonStyle.Small
                    onClicked: dialog.close()
                }
                YButton {
                    objectName: "confirmDelete"
                    text: dialog.confirmLabel
                    tint: YTheme.danger
                    controlSize: YButtonStyle.Small
                    onClicked: {
                        dialog.confirmed();
                        dialog.close();
                    }
                }
            }
        }
    }

    ConfirmDialog {
        id: recordDeleteDialog
        objectName: "recordDeleteDialog"
        title: Loc.t("Delete finance record?")
        confirmLabel: Loc.t("Delete")
        onClosed: root.pendingRecordId = ""
        onConfirmed: {
            const recordId = root.pendingRecordId;
            root.pendingRecordId = "";
            if (recordId.length > 0)
                screenModel.board.deleteRecord(recordId);
        }
    }
    ConfirmDialog {
        id: subscriptionDeleteDialog
        objectName: "subscriptionDeleteDialog"
        title: Loc.t("Delete subscription?")
        confirmLabel: Loc.t("Delete")
        onClosed: root.pendingSubscriptionId = ""
        onConfirmed: {
            const subscriptionId = root.pendingSubscriptionId;
            root.pendingSubscriptionId = "";
            if (subscriptionId.length > 0)
                screenModel.subscriptions.deleteSubscription(subscriptionId);
        }
    }

    ConfirmDialog {
        id: subscriptionCancelDialog
        objectName: "subscriptionCancelDialog"
        property string subscriptionId
        confirmLabel: Loc.t("Cancel subscription")
        dismissLabel: Loc.t("Keep subscription")
        onClosed: subscriptionId = ""
        onConfirmed: {
            const id = subscriptionId;
            subscriptionId = "";
            if (id.length > 0)
                screenModel.subscriptions.setStatus(id, "canceled");
        }
    }

    // ---- Files ----
    YFileDialog {
        id: exportDialog
        objectName: "financeJsonExportDialog"
        currentFolder: DialogFolders.start
        // A window title: short enough for the dialog's header.
        title: Loc.t("Export JSON")
        fileMode: YFileDialog.SaveFile
        defaultSuffix: "json"
        nameFilters: [Loc.t("JSON files") + " (*.json)"]
        onAccepted: screenModel.exportTo(selectedFile)
    }
    YFileDialog {
        id: importDialog
        objectName: "financeCsvImportDialog"
        currentFolder: DialogFolders.start
        title: Loc.t("Import CSV")
        fileMode: YFileDialog.OpenFile
        nameFilters: [Loc.t("CSV files") + " (*.csv)", Loc.t("Text files") + " (*.txt)"]
        onAccepted: screenModel.importFrom(selectedFile, root.importTarget)
    }
}
