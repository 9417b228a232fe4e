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
    // Whether the cards below the fold are made: in the first frame when their top is in sight, else after it.
    property bool secondaryWanted: false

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

    // A Grid, not a layout: a publish with another number of tiles adds or takes some. The columns share the
    // width evenly.
    Grid {
        id: tiles
        objectName: "overviewTiles"
        readonly property int count: tileRepeater.count
        Layout.fillWidth: true
        // Every tile in one row while each keeps 140; else as many columns of 168 as fit.
        columns: width >= count * FinanceMetrics.tileMinWidth + (count - 1) * columnSpacing ? Math.max(count, 1)
                                                         : Math.max(1, Math.floor((width + columnSpacing) / (FinanceMetrics.tileColumnWidth + columnSpacing)))
        columnSpacing: YTheme.spaceL
        rowSpacing: YTheme.spaceL
        // The tiles keep one height, that of the tallest: a footnote that wraps makes no tile stand out.
        readonly property real tileHeight: {
            let tallest = 0;
            for (let i = 0; i < tileRepeater.count; ++i) {
                const tile = tileRepeater.itemAt(i);
                if (tile)
                    tallest = Math.max(tallest, tile.implicitHeight);
            }
            return tallest;
        }
        Repeater {
            id: tileRepeater
            model: panelModel.tiles
            delegate: FinanceMetricTile {
                required property financeOverviewTile modelData
                objectName: "overviewTile"
                width: (tiles.width - tiles.columnSpacing * (tiles.columns - 1)) / tiles.columns
                height: Math.max(implicitHeight, tiles.tileHeight)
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
            panel: panelModel
        }
        FinanceTopItemsCard {
            id: topItemsCard
            objectName: "topItemsCard"
            Layout.fillWidth: !primaryCards.sideBySide
            Layout.preferredWidth: primaryCards.sideBySide ? FinanceMetrics.sideCardWidth : -1
            Layout.preferredHeight: primaryCards.sideBySide ? Math.max(FinanceMetrics.primaryCardMinHeight, implicitHeight, trendCard.implicitHeight)
                                                            : Math.max(FinanceMetrics.primaryCardMinHeight, implicitHeight)
            panel: panelModel
        }
    }

    // The upcoming payments and the recent expenses sit below the fold of a usual window: they are made right
    // after the first frame, unless the parts above them leave their top in sight. They are made in a Column the
    // layout keeps.
    Column {
        id: secondarySlot
        Layout.fillWidth: true
        visible: secondaryRepeater.count > 0
        Repeater {
            id: secondaryRepeater
            model: root.secondaryWanted ? 1 : 0
            delegate: GridLayout {
                id: secondaryCards
                readonly property bool sideBySide: width >= 2 * FinanceMetrics.listCardWidth + FinanceMetrics.cardGap
                width: secondarySlot.width
                columns: sideBySide ? 2 : 1
                columnSpacing: FinanceMetrics.cardGap
                rowSpacing: FinanceMetrics.cardGap
                FinanceUpcomingSubscriptionsCard {
                    objectName: "upcomingCard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    panel: panelModel
                }
                FinanceRecentExpensesCard {
                    objectName: "recentExpensesCard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    panel: panelModel
                }
            }
        }
    }

    // Only the first frame's polish knows where the parts are: the layouts above are arranged first, from the
    // outermost in. Hidden, so that the layout leaves it out.
    FirstFrameWatch {
        visible: false
        onAboutToDraw: {
            const chain = [];
            for (let item = root; item; item = item.parent)
                chain.unshift(item);
            for (const item of chain)
                item.ensurePolished();
            // In sight: above the bottom of the window and of every clipping view it is in.
            const window = root.Window.window;
            let fold = window ? window.height : 0;
            for (let item = root.parent; item; item = item.parent) {
                if (item.clip)
                    fold = Math.min(fold, item.mapToItem(null, 0, item.height).y);
            }
            // The hidden slot has no place yet: its top is where the cards above end.
            const top = primaryCards.mapToItem(null, 0, primaryCards.height).y + root.spacing;
            if (top < fold)
                root.secondaryWanted = true;
        }
        onPassedChanged: root.secondaryWanted = true
    }
}
