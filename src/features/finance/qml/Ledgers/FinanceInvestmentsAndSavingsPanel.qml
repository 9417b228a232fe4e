pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Finance

// The investments section of personal finance: the Portfolio of manual holdings and the Savings ledger of
// goals and contributions. Each side is one column; a selected holding or goal adds its detail panel on the
// right. Archiving asks first: the store has no way back.
ColumnLayout {
    id: root

    required property dataStoreHandle store
    property string preferredCurrency: "USD"

    property string subsection: "portfolio"
    property bool investmentComposerExpanded: false
    property string investmentDetailTab: "actions"
    property bool savingsGoalComposerExpanded: false
    property bool savingsContributionExpanded: false
    property string savingsDetailTab: "actions"
    readonly property alias investments: investmentsModel
    readonly property alias savings: savingsModel

    readonly property bool savingsActionsInline: !savingsGoalComposerExpanded && savingsModel.editingGoalId.length === 0
        && !savingsContributionExpanded

    spacing: FinanceMetrics.cardGap

    component Head: YText {
        property real span: -1
        Layout.preferredWidth: span
        Layout.minimumWidth: span < 0 ? 0 : span
        Layout.maximumWidth: span < 0 ? 100000 : span
        size: FinanceMetrics.textDetail
        weight: Font.Medium
        color: YTheme.textTertiary
        horizontalAlignment: Text.AlignRight
    }

    FinanceInvestmentsModel {
        id: investmentsModel
        store: root.store
        languageCode: Loc.languageCode
    }
    FinanceSavingsModel {
        id: savingsModel
        store: root.store
        localePreferences: Loc.localePreferences
        languageCode: Loc.languageCode
    }
    Component.onCompleted: {
        investmentsModel.applyPreferredCurrencyIfEmpty(root.preferredCurrency);
        savingsModel.applyPreferredCurrencyIfEmpty(root.preferredCurrency);
        investmentsModel.load();
        savingsModel.load();
    }

    function selectHolding(holdingId) {
        root.investmentDetailTab = "actions";
        root.investmentComposerExpanded = false;
        investmentsModel.select(holdingId);
    }
    function openInvestmentComposer(resetDraft) {
        investmentsModel.clearSelection();
        if (resetDraft)
            investmentsModel.resetDraft();
        root.investmentComposerExpanded = true;
        composerFocus.restart();
    }
    function selectGoal(goalId) {
        root.savingsDetailTab = "actions";
        root.savingsGoalComposerExpanded = false;
        root.savingsContributionExpanded = false;
        savingsModel.select(goalId);
    }
    function openGoalComposer(resetDraft) {
        savingsModel.clearSelection();
        if (resetDraft)
            savingsModel.resetGoalDraft();
        root.savingsGoalComposerExpanded = true;
    }
    function askArchive(kind, itemId, name) {
        archiveDialog.kind = kind;
        archiveDialog.itemId = itemId;
        archiveDialog.title = Loc.t("Archive %1?").arg(name);
        archiveDialog.open();
    }

    // The asset field takes the focus once the opening composer has been laid out.
    Timer {
        id: composerFocus
        interval: 80
        onTriggered: holdingComposer.assetField.forceActiveFocus()
    }

    SegmentChoice {
        objectName: "subsectionTabs"
        options: [{ value: "portfolio", title: "Portfolio", symbol: "chart.xyaxis.line" },
            { value: "savings", title: "Savings", symbol: "tray.and.arrow.down" }]
        selectedValue: root.subsection
        onPicked: value => root.subsection = value
    }
    STInfoRow {
        objectName: "investmentsNeedCloud"
        visible: !investmentsModel.cloudAvailable
        icon: "internaldrive"
        text: "Holdings and savings goals need a Yorvane Cloud account. The demo keeps its data on this computer."
    }

    // ---- Portfolio ----
    // The detail panel stands beside the holdings where the table keeps every column and a readable asset name
    // next to it; in a narrower page it goes under the table.
    GridLayout {
        id: portfolioLayout
        objectName: "portfolioLayout"
        readonly property bool detailBeside: width >= holdingsHead.implicitWidth + 2 * FinanceMetrics.cardPadding
                                                      + FinanceMetrics.holdingAssetMinWidth + columnSpacing
                                                      + FinanceMetrics.ledgerDetailWidth
        visible: root.subsection === "portfolio"
        Layout.fillWidth: true
        columns: detailBeside ? 2 : 1
        columnSpacing: FinanceMetrics.cardGap
        rowSpacing: FinanceMetrics.cardGap

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: FinanceMetrics.cardGap

            RowLayout {
                objectName: "investmentSummaryStrip"
                Layout.fillWidth: true
                spacing: YTheme.spaceL
                FinanceTotalCard {
                    Layout.fillWidth: true
                    title: Loc.t("Current Value")
                    value: investmentsModel.currentValueText
                    systemImage: "chart.line.uptrend.xyaxis"
                    tint: YTheme.accent
                }
                FinanceTotalCard {
                    Layout.fillWidth: true
                    title: Loc.t("Total Cost")
                    value: investmentsModel.totalCostText
                    systemImage: "sum"
                    tint: YTheme.textSecondary
                }
                FinanceTotalCard {
                    Layout.fillWidth: true
                    title: Loc.t("Unrealized P/L")
                    value: investmentsModel.unrealizedText
                    systemImage: "arrow.up.arrow.down"
                    tint: investmentsModel.unrealizedIsLoss ? YTheme.warning : YTheme.success
                }
            }
            FinanceInvestmentHoldingComposer {
                id: holdingComposer
                objectName: "holdingComposer"
                visible: investmentsModel.cloudAvailable
                Layout.fillWidth: true
                model: investmentsModel
                expanded: root.investmentComposerExpanded
                onOpenRequested: root.openInvestmentComposer(true)
                onCloseRequested: {
                    root.investmentComposerExpanded = false;
                    investmentsModel.resetDraft();
                }
            }
            FinanceStatusBanner {
                visible: investmentsModel.statusMessage.length > 0
                Layout.fillWidth: true
                message: investmentsModel.statusMessage
            }
            FinanceErrorBanner {
                visible: investmentsModel.errorMessage.length > 0
                Layout.fillWidth: true
                message: investmentsModel.errorMessage
                onRetry: investmentsModel.load()
            }

            // The holdings card.
            Item {
                objectName: "holdingsCard"
                Layout.fillWidth: true
                implicitHeight: holdingsColumn.implicitHeight
                YSurface {
                    anchors.fill: parent
                    kind: YTheme.Card
                    radius: YTheme.radiusCard
                }
                ColumnLayout {
                    id: holdingsColumn
                    width: parent.width
                    spacing: 0
                    FinanceCardHeader {
                        Layout.fillWidth: true
                        title: Loc.t("Holdings")
                        subtitle: Loc.t("%1 manual").arg(investmentsModel.holdingCount)
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }
                    RowLayout {
                        id: holdingsHead
                        Layout.fillWidth: true
                        Layout.leftMargin: FinanceMetrics.cardPadding
                        Layout.rightMargin: FinanceMetrics.cardPadding
                        Layout.topMargin: YTheme.spaceL
                        Layout.bottomMargin: YTheme.spaceL
                        spacing: YTheme.spaceXl
                        Head { Layout.fillWidth: true; Layout.preferredWidth: 0; horizontalAlignment: Text.AlignLeft; text: Loc.t("Asset") }
                        Head { span: FinanceMetrics.holdingQuantityWidth; text: Loc.t("Qty") }
                        Head { span: FinanceMetrics.holdingFigureWidth; text: Loc.t("Cost") }
                        Head { span: FinanceMetrics.holdingFigureWidth; text: Loc.t("Value") }
                        Head { span: FinanceMetrics.holdingFigureWidth; text: Loc.t("P/L") }
                        Head { span: FinanceMetrics.holdingPriceWidth; text: Loc.t("Current price") }
                        Item { Layout.preferredWidth: FinanceMetrics.rowMenuWidth; Layout.minimumWidth: FinanceMetrics.rowMenuWidth }
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }
                    ColumnLayout {
                        visible: investmentsModel.isLoading && investmentsModel.holdingCount === 0
                        Layout.fillWidth: true
                        Layout.minimumHeight: FinanceMetrics.stateMinHeight
                        BusyIndicator { Layout.alignment: Qt.AlignHCenter; implicitWidth: FinanceMetrics.spinnerSize; implicitHeight: FinanceMetrics.spinnerSize }
                        YText { Layout.alignment: Qt.AlignHCenter; text: Loc.t("Loading investments"); size: YTheme.textSubtitle; weight: Font.Medium; color: YTheme.textSecondary }
                    }
                    EmptyState {
                        objectName: "holdingsError"
                        visible: !investmentsModel.isLoading && investmentsModel.holdingCount === 0
                            && investmentsModel.errorMessage.length > 0
                        Layout.fillWidth: true
                        Layout.minimumHeight: FinanceMetrics.listMinHeight
                        systemImage: "exclamationmark.triangle"
                        title: Loc.t("Could not load investments")
                        message: Loc.t(investmentsModel.errorMessage)
                        actionLabel: Loc.t("Retry")
                        action: Action {
                            onTriggered: investmentsModel.load()
                        }
                    }
                    EmptyState {
                        objectName: "holdingsEmpty"
                        visible: !investmentsModel.isLoading && investmentsModel.holdingCount === 0
                            && investmentsModel.errorMessage.length === 0
                        Layout.fillWidth: true
                        Layout.minimumHeight: FinanceMetrics.listMinHeight
                        systemImage: "chart.xyaxis.line"
                        title: Loc.t("No manual investments")
                        // Without the cloud there is no composer above to point to, and the notice above says why.
                        message: investmentsModel.cloudAvailable
                                 ? Loc.t("Add a holding above. Prices are manual until a provider is added.") : ""
                    }
                    Repeater {
                        objectName: "holdingRows"
                        model: investmentsModel.rows
                        delegate: ColumnLayout {
                            id: holdingDelegate
                            required property financeHoldingEntry modelData
                            Layout.fillWidth: true
                            spacing: 0
                            FinanceInvestmentHoldingRow {
                                Layout.fillWidth: true
                                entry: holdingDelegate.modelData
                                selected: investmentsModel.selectedHoldingId === holdingDelegate.modelData.id
                                onPicked: root.selectHolding(holdingDelegate.modelData.id)
                                onEditRequested: {
                                    investmentsModel.edit(holdingDelegate.modelData.id);
                                    root.openInvestmentComposer(false);
                                }
                                onArchiveRequested: root.askArchive("holding", holdingDelegate.modelData.id,
                                                                    holdingDelegate.modelData.assetName)
                            }
                            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }
                        }
                    }
                }
            }
        }

        FinanceInvestmentHoldingDetailPanel {
            objectName: "holdingDetail"
            visible: investmentsModel.hasSelection
            Layout.preferredWidth: FinanceMetrics.ledgerDetailWidth
            Layout.fillWidth: !portfolioLayout.detailBeside
            Layout.alignment: Qt.AlignTop
            model: investmentsModel
            tab: root.investmentDetailTab
            onTabPicked: tab => root.investmentDetailTab = tab
            onCloseRequested: investmentsModel.clearSelection()
        }
    }

    // ---- Savings ----
    RowLayout {
        objectName: "savingsLayout"
        visible: root.subsection === "savings"
        Layout.fillWidth: true
        spacing: FinanceMetrics.cardGap

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: FinanceMetrics.cardGap

            RowLayout {
                objectName: "savingsSummaryStrip"
                Layout.fillWidth: true
                spacing: YTheme.spaceL
                FinanceTotalCard {
                    Layout.fillWidth: true
                    title: Loc.t("Total Savings")
                    value: savingsModel.totalSavingsText
                    systemImage: "tray.and.arrow.down"
                    tint: YTheme.success
                }
                FinanceTotalCard {
                    Layout.fillWidth: true
                    title: Loc.t("Cash Savings")
                    value: savingsModel.cashSavingsText
                    systemImage: "banknote"
                    tint: YTheme.accent
                }
                FinanceTotalCard {
                    Layout.fillWidth: true
                    title: Loc.t("Investment Savings")
                    value: savingsModel.investmentSavingsText
                    systemImage: "chart.line.uptrend.xyaxis"
                    tint: YTheme.textSecondary
                }
            }
            GridLayout {
                objectName: "savingsComposers"
                visible: savingsModel.cloudAvailable
                Layout.fillWidth: true
                columns: root.savingsActionsInline && width >= 720 ? 2 : 1
                columnSpacing: YTheme.spaceL
                rowSpacing: FinanceMetrics.cardGap
                FinanceSavingsGoalComposer {
                    objectName: "goalComposer"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    model: savingsModel
                    expanded: root.savingsGoalComposerExpanded
                    onOpenRequested: root.openGoalComposer(true)
                    onCloseRequested: {
                        root.savingsGoalComposerExpanded = false;
                        savingsModel.resetGoalDraft();
                    }
                }
                FinanceSavingsContributionCard {
                    objectName: "contributionCard"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    model: savingsModel
                    expanded: root.savingsContributionExpanded
                    onOpenRequested: {
                        savingsModel.clearSelection();
                        root.savingsContributionExpanded = true;
                    }
                    onCloseRequested: root.savingsContributionExpanded = false
                }
            }
            FinanceStatusBanner {
                visible: savingsModel.statusMessage.length > 0
                Layout.fillWidth: true
                message: savingsModel.statusMessage
            }
            FinanceErrorBanner {
                visible: savingsModel.errorMessage.length > 0
                Layout.fillWidth: true
                message: savingsModel.errorMessage
                onRetry: savingsModel.load()
            }

            Item {
                objectName: "goalsCard"
                Layout.fillWidth: true
                implicitHeight: goalsColumn.implicitHeight
                YSurface {
                    anchors.fill: parent
                    kind: YTheme.Card
                    radius: YTheme.radiusCard
                }
                ColumnLayout {
                    id: goalsColumn
                    width: parent.width
                    spacing: 0
                    FinanceCardHeader {
                        Layout.fillWidth: true
                        title: Loc.t("Savings goals")
                        subtitle: Loc.t("%1 active").arg(savingsModel.goalCount)
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }
                    ColumnLayout {
                        visible: savingsModel.isLoading && savingsModel.goalCount === 0
                        Layout.fillWidth: true
                        Layout.minimumHeight: FinanceMetrics.stateMinHeight
                        BusyIndicator { Layout.alignment: Qt.AlignHCenter; implicitWidth: FinanceMetrics.spinnerSize; implicitHeight: FinanceMetrics.spinnerSize }
                        YText { Layout.alignment: Qt.AlignHCenter; text: Loc.t("Loading savings"); size: YTheme.textSubtitle; weight: Font.Medium; color: YTheme.textSecondary }
                    }
                    EmptyState {
                        objectName: "goalsError"
                        visible: !savingsModel.isLoading && savingsModel.goalCount === 0
                            && savingsModel.errorMessage.length > 0
                        Layout.fillWidth: true
                        Layout.minimumHeight: FinanceMetrics.listMinHeight
                        systemImage: "exclamationmark.triangle"
                        title: Loc.t("Could not load savings")
                        message: Loc.t(savingsModel.errorMessage)
                        actionLabel: Loc.t("Retry")
                        action: Action {
                            onTriggered: savingsModel.load()
                        }
                    }
                    EmptyState {
                        objectName: "goalsEmpty"
                        visible: !savingsModel.isLoading && savingsModel.goalCount === 0
                            && savingsModel.errorMessage.length === 0
                        Layout.fillWidth: true
                        Layout.minimumHeight: FinanceMetrics.listMinHeight
                        systemImage: "tray.and.arrow.down"
                        title: Loc.t("No savings goals")
                        message: investmentsModel.cloudAvailable ? Loc.t("Create a cash savings goal above.") : ""
                    }
                    GridLayout {
                        objectName: "goalGrid"
                        visible: savingsModel.goalCount > 0
                        Layout.fillWidth: true
                        Layout.margins: FinanceMetrics.cardPadding
                        columns: Math.max(1, Math.floor((width + 10) / 250))
                        columnSpacing: YTheme.spaceL
                        rowSpacing: YTheme.spaceL
                        Repeater {
                            model: savingsModel.goalRows
                            delegate: FinanceSavingsGoalCard {
                                id: goalDelegate
                                required property financeGoalEntry modelData
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignTop
                                entry: modelData
                                selected: savingsModel.selectedGoalId === modelData.id
                                onPicked: root.selectGoal(goalDelegate.modelData.id)
                                onEditRequested: {
                                    savingsModel.edit(goalDelegate.modelData.id);
                                    root.openGoalComposer(false);
                                }
                                onArchiveRequested: root.askArchive("goal", goalDelegate.modelData.id,
                                                                    goalDelegate.modelData.name)
                            }
                        }
                    }
                }
            }
        }

        FinanceSavingsGoalDetailPanel {
            objectName: "goalDetail"
            visible: savingsModel.hasSelection
            Layout.preferredWidth: FinanceMetrics.ledgerDetailWidth
            Layout.alignment: Qt.AlignTop
            model: savingsModel
            tab: root.savingsDetailTab
            onTabPicked: tab => root.savingsDetailTab = tab
            onCloseRequested: savingsModel.clearSelection()
        }
    }

    Popup {
        id: archiveDialog
        objectName: "archiveDialog"
        property string kind
        property string itemId
        property string title
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        width: FinanceMetrics.ledgerDialogWidth
        padding: FinanceMetrics.dialogPadding
        background: YRoundedSurfaceBackground { kind: YTheme.Card; radius: YTheme.radiusCard; fill: YTheme.popupSurface; fillOpacity: 1; stroke: true; shadow: true }
        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, YTheme.dark ? 0.45 : 0.25) }
        contentItem: ColumnLayout {
            spacing: FinanceMetrics.cardGap
            YText { Layout.fillWidth: true; text: archiveDialog.title; size: FinanceMetrics.textPanelTitle; weight: Font.DemiBold; wrapMode: Text.Wrap }
            YText {
                Layout.fillWidth: true
                text: Loc.t("An archived item cannot be brought back.")
                size: YTheme.textSubtitle
                color: YTheme.textSecondary
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: YTheme.spaceM
                YButton {
                    objectName: "cancelArchive"
                    text: Loc.t("Cancel")
                    variant: YButtonStyle.Secondary
                    controlSize: YButtonStyle.Small
                    onClicked: archiveDialog.close()
                }
                YButton {
                    objectName: "confirmArchive"
                    text: Loc.t("Archive")
                    tint: YTheme.danger
                    controlSize: YButtonStyle.Small
                    onClicked: {
                        if (archiveDialog.kind === "holding")
                            investmentsModel.archive(archiveDialog.itemId);
                        else
                            savingsModel.archive(archiveDialog.itemId);
                        archiveDialog.close();
                    }
                }
            }
        }
    }
}
