pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The overview section: the header with the window picker, the metric tiles, the cash-flow and top-expense
// cards, then the upcoming payments and the recent expenses. Its figures come from the screen it is given.
ColumnLayout {
    id: root

    required property FinanceBoardScreen screen
    readonly property alias panel: panelModel

    spacing: FinanceMetrics.cardGap

    FinanceOverviewPanelModel {
        id: panelModel
        screen: root.screen
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }

    FinanceOverviewHeader {
        objectName: "overviewHeader"
        Layout.fillWidth: true
        subtitle: panelModel.headerSubtitle
        currencyBadge: panelModel.currencyBadge
        selectedMonths: panelModel.selectedMonths
        isLoading: panelModel.isOverviewLoading
        onMonthsSelected: months => panelModel.selectMonths(months)
    }

    // A Grid, not a layout: every publish makes the tiles anew. The columns share the width evenly.
    Grid {
        id: tiles
        objectName: "overviewTiles"
        readonly property int count: panelModel.tiles.length
        Layout.fillWidth: true
        // Every tile in one row while each keeps 140; else as many columns of 168 as fit.
        columns: width >= count * FinanceMetrics.tileMinWidth + (count - 1) * columnSpacing ? Math.max(count, 1)
                                                         : Math.max(1, Math.floor((width + columnSpacing) / (FinanceMetrics.tileColumnWidth + columnSpacing)))
        columnSpacing: YTheme.spaceL
        rowSpacing: YTheme.spaceL
        Repeater {
            model: panelModel.tiles
            delegate: FinanceMetricTile {
                required property financeOverviewTile modelData
                objectName: "overviewTile"
                width: (tiles.width - tiles.columnSpacing * (tiles.columns - 1)) / tiles.columns
                title: modelData.title
                value: modelData.value
                systemImage: modelData.systemImage
                footnote: modelData.footnote
                tint: modelData.tint === "success" ? YTheme.success
                      : modelData.tint === "warning" ? YTheme.warning : YTheme.textTertiary
            }
        }
    }

    GridLayout {
        id: primaryCards
        // Side by side only while the cash flow keeps all it needs beside the ranked expenses.
        readonly property bool sideBySide: width >= trendCard.implicitWidth + FinanceMetrics.cardGap + FinanceMetrics.sideCardWidth
        Layout.fillWidth: true
        columns: sideBySide ? 2 : 1
        columnSpacing: FinanceMetrics.cardGap
        rowSpacing: FinanceMetrics.cardGap
        FinanceTrendCard {
            id: trendCard
            objectName: "trendCard"
            Layout.fillWidth: true
            Layout.minimumWidth: primaryCards.sideBySide ? implicitWidth : 0
            // Beside Top expenses both grow to the taller one; five expenses do not fit the usual height.
            Layout.preferredHeight: primaryCards.sideBySide ? Math.max(implicitHeight, topItemsCard.implicitHeight)
                                                            : implicitHeight
            buckets: panelModel.trendBuckets
            rows: panelModel.trendRows
            maxValue: panelModel.trendMaxValue
            currency: panelModel.currency
            netText: panelModel.trendNetText
            netNegative: panelModel.trendNetNegative
            periodLabel: panelModel.trendPeriodLabel
        }
        FinanceTopItemsCard {
            id: topItemsCard
            objectName: "topItemsCard"
            Layout.fillWidth: !primaryCards.sideBySide
            Layout.preferredWidth: primaryCards.sideBySide ? FinanceMetrics.sideCardWidth : -1
            Layout.preferredHeight: primaryCards.sideBySide ? Math.max(FinanceMetrics.primaryCardMinHeight, implicitHeight, trendCard.implicitHeight)
                                                            : Math.max(FinanceMetrics.primaryCardMinHeight, implicitHeight)
            items: panelModel.topItems
            currency: panelModel.currency
        }
    }

    GridLayout {
        id: secondaryCards
        readonly property bool sideBySide: width >= 2 * FinanceMetrics.listCardWidth + FinanceMetrics.cardGap
        Layout.fillWidth: true
        columns: sideBySide ? 2 : 1
        columnSpacing: FinanceMetrics.cardGap
        rowSpacing: FinanceMetrics.cardGap
        FinanceUpcomingSubscriptionsCard {
            objectName: "upcomingCard"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            rows: panelModel.upcomingRows
        }
        FinanceRecentExpensesCard {
            objectName: "recentExpensesCard"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            rows: panelModel.recentRows
        }
    }
}
