// The overview and payment history sections on screen: a project's overview from its records on the store of
// this computer, the personal overview's five tiles, and a payment history reply held by its model listed with
// its rail, in a light and a dark preset without a QML warning. Pictures go to YORVANE_UI_RENDER_DIR when set.

#include "finance_store_fixtures.h"

#include "core/async.h"
#include "features/finance/finance_board_screen.h"
#include "features/finance/finance_metrics.h"
#include "features/finance/finance_navigation.h"
#include "features/finance/finance_overview_panel_model.h"
#include "features/finance/finance_payment_history_model.h"
#include "features/kit/view_ids.h"
#include "localization/localization_environment.h"
#include "model/wire_enum.h"
#include "store/data_store_handle.h"
#include "store/local/local_project_data_store.h"
#include "support/mock_finance_store.h"
#include "support/printers.h"
#include "support/qml_loader.h"
#include "support/temp_dir.h"
#include "ui/y_theme.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace yorvane::test {
namespace {

using Type = YFinanceRecordType;

// Fixture for the tests below. A test writes its records with add(), opens a board with
// showBoard(), then looks items up by object name and compares them with the models behind them.
// Each test ends on loader.expectClean(), so a QML warning raised along the way fails it even when
// the items look right.
class FinanceSectionViews : public FinanceViewsTest<FinanceLocalTest> {
protected:
    // Records go to the project's context, so tests that open the personal board do not use this.
    // Amounts are in minor units, 240000 being 2400.00 euros, and a single currency keeps the
    // expected figures free of exchange rates.
    void add(Type type, const QString& title, qint64 amount, const QString& day)
    {
        CreateFinanceRecordBody body;
        body.id = QUuid::createUuid();
        body.context = FinanceContext::project(project);
        body.type = type;
        body.title = title;
        body.amountMinor = amount;
        body.currency = u"EUR"_s;
        body.occurredOn = day;
        store->createFinanceRecord(body);
    }

    // A hidden window is shown by the test, which may watch its first frame.
    QQuickWindow* showBoard(bool personal, const QString& mode = QString(), QSize size = {1280, 820}, bool visible = true)
    {
        // The values a test varies are required properties of the window, so they must be in the
        // map passed along with the source: a window with a required property left unset is not
        // created. An empty project id stands for personal finance.
        showInline(
            "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Kit\nimport Yorvane.Finance\n"
            "Window {\n id: shown; width: shown.theSize.width; height: shown.theSize.height; visible: shown.theVisible\n"
            " color: YTheme.background\n"
            " required property dataStoreHandle theStore\n required property string theProject\n"
            " required property string theMode\n required property size theSize\n required property bool theVisible\n"
            " FinanceBoardView { objectName: \"board\"; anchors.fill: parent; store: shown.theStore;"
            " projectId: shown.theProject; projectMode: shown.theMode }\n}\n",
            {{u"theStore"_s, QVariant::fromValue(DataStoreHandle(store))},
             {u"theProject"_s, personal ? QString() : viewIdText(project)},
             {u"theMode"_s, mode},
             {u"theSize"_s, QSizeF(size)},
             {u"theVisible"_s, visible}});
        // A failed load leaves no window to wait for, and a hidden one has no frame to settle on
        // yet; the test that asks for a hidden window shows and settles it itself.
        if (window && visible)
            settle();
        // Null when the QML did not load, which is why callers assert on the result and print the
        // loader's warnings.
        return window;
    }
    // The item's rectangle in scene coordinates, so that items with different parents can be
    // compared directly.
    static QRectF sceneRect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

    // Outlives the views that show it.
    std::shared_ptr<NiceMock<MockFinanceStore>> finance = std::make_shared<NiceMock<MockFinanceStore>>();
    // Must stay declared after finance: members are initialized in declaration order, and the
    // model is handed that pointer as it is built. It is also destroyed first.
    std::unique_ptr<FinancePaymentHistoryModel> historyModel =
        std::make_unique<FinancePaymentHistoryModel>(FinanceContext::personal(), finance);
};

// March 2025 plays the current month and February the one before it. The dates therefore decide
// what is counted where: the March rent alone is ranked, while all three expenses are listed as
// recent.
TEST_F(FinanceSectionViews, AProjectsOverviewShowsItsRecordsInThreeTilesAndFourCards)
{
    add(Type::income, u"Invoice 12"_s, 240000, u"2025-03-03"_s);
    add(Type::income, u"Invoice 11"_s, 180000, u"2025-02-10"_s);
    add(Type::expense, u"Studio rent"_s, 120000, u"2025-03-05"_s);
    add(Type::expense, u" Studio rent "_s, 120000, u"2025-02-05"_s);
    add(Type::expense, u"Cables"_s, 4599, u"2025-02-12"_s);
    ASSERT_NE(showBoard(false), nullptr) << loader.warnings().join(u'\n').toStdString();
    QQuickItem* board = findItem(window->contentItem(), u"board"_s);
    // Both presets run on the same window, so the second pass also checks that items already on
    // screen take a new theme without a warning.
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        SCOPED_TRACE(wireString(preset).toStdString());
        YTheme::setCurrentPreset(preset);
        settle();
        ASSERT_NE(findItem(board, u"overviewSection"_s), nullptr);
        const QList<QQuickItem*> tiles = visibleItems(board, u"overviewTile"_s);
        ASSERT_EQ(tiles.size(), 3);
        // Income of the two months: 240000 / 180000 = 1.333, hence +33%.
        EXPECT_EQ(tiles[2]->property("footnote").toString(), u"+33% vs last month"_s);
        EXPECT_EQ(visibleItems(board, u"topItem"_s).size(), 1) << "the overview ranks this month's expenses";
        EXPECT_EQ(visibleItems(board, u"recentRow"_s).size(), 3);
        // The number of chart slots is compared with the overview the screen holds rather than
        // with a fixed number, so the check holds whatever length the default window has.
        const auto& overview = board->property("screen").value<FinanceBoardScreen*>()->overview()->overview();
        ASSERT_TRUE(overview.has_value()) << "the store of this computer works the overview out";
        EXPECT_EQ(visibleItems(board, u"chartSlot"_s).size(), overview->monthBuckets.size());
        // None of the records added above is an upcoming payment, so the card has to show its
        // empty state.
        EXPECT_TRUE(findItem(board, u"upcomingEmpty"_s)->isVisible());
        shoot(u"overview"_s);
    }
    loader.expectClean();
}

// Five ranked rows make a tall Top expenses card and seven-digit income makes wide chart figures;
// the cards must hold both as the same window is resized.
TEST_F(FinanceSectionViews, FiveTopExpensesAndTheCashFlowStayInsideTheirCardsAtEachWidth)
{
    // Amounts fall as i grows, so the ranking has no ties: i = 0 gives 50000 + 144100 = 194100 on
    // 2025-03-01, and i = 4 gives 10000 + 144100 = 154100 on 2025-03-05. The day is built with a
    // literal 0 in front, so it is valid for up to nine expenses.
    for (int i = 0; i < 5; ++i)
        add(Type::expense, u"Expense %1"_s.arg(i + 1), 10000 * (5 - i) + 144100, u"2025-03-0%1"_s.arg(i + 1));
    add(Type::income, u"Invoice"_s, 1441000, u"2025-03-02"_s);
    ASSERT_NE(showBoard(false), nullptr) << loader.warnings().join(u'\n').toStdString();
    QQuickItem* board = findItem(window->contentItem(), u"board"_s);
    // The window is resized, not made again, so the cards have to lay themselves out anew both
    // when it grows and when it shrinks.
    for (int width : {1280, 1440, 900}) {
        SCOPED_TRACE(width);
        window->resize(width, 820);
        settle();
        QQuickItem* card = findItem(board, u"topItemsCard"_s);
        QQuickItem* trend = findItem(board, u"trendCard"_s);
        ASSERT_TRUE(card && trend);
        const QList<QQuickItem*> items = visibleItems(card, u"topItem"_s);
        // A row that was dropped could not overflow, so the count is asserted before the positions
        // are compared.
        ASSERT_EQ(items.size(), 5);
        const QRectF cardRect = sceneRect(card);
        for (QQuickItem* item : items)
            EXPECT_LE(sceneRect(item).bottom(), cardRect.bottom() + 0.5) << "a top expense drawn below its card";
        const QRectF trendRect = sceneRect(trend);
        // Equal tops mean the two cards stand side by side, and only then must the cash flow end
        // where Top expenses begins. When they are stacked, their left and right edges may overlap
        // freely.
        if (trendRect.top() == cardRect.top()) {
            EXPECT_LE(trendRect.right(), cardRect.left()) << "the cash-flow card runs under Top expenses";
        }
        for (QQuickItem* part : allItems(trend, u"chartSlot"_s))
            EXPECT_LE(sceneRect(part).right(), trendRect.right() + 0.5) << "a month of the chart outside its card";
    }
    loader.expectClean();
}

// The tiles of a row keep one height at every width, in English and German, though a footnote may wrap in one.
TEST_F(FinanceSectionViews, TheOverviewsTilesOfARowKeepOneHeight)
{
    ASSERT_NE(showBoard(true), nullptr) << loader.warnings().join(u'\n').toStdString();
    // Fetches the engine's own instance of the QML singleton, the one the bindings on screen read.
    // Another instance made in C++ would not change their language. An unregistered type gives
    // null, which the assertion below catches.
    auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    // Puts English back when the test's scope ends. A destructor does this because a failing
    // ASSERT returns from the function at once and would skip a plain call at the end.
    const struct Restore {
        LocalizationEnvironment* localization;
        ~Restore() { localization->setLanguageCode(u"en"_s); }
    } restore{localization};
    QQuickItem* board = findItem(window->contentItem(), u"board"_s);
    for (const QString& language : {u"en"_s, u"de"_s}) {
        localization->setLanguageCode(language);
        for (int width : {760, 900, 1000, 1280}) {
            SCOPED_TRACE(language.toStdString() + " at " + std::to_string(width));
            window->resize(width, 820);
            settle();
            const QList<QQuickItem*> tiles = visibleItems(board, u"overviewTile"_s);
            ASSERT_EQ(tiles.size(), 5);
            for (QQuickItem* tile : tiles) {
                for (QQuickItem* other : tiles) {
                    // Tiles whose tops differ by less than half a pixel count as one row. Working
                    // the rows out from the positions means the test need not know how many of the
                    // five tiles fit side by side at a given width. A tile is also compared with
                    // itself, which changes nothing.
                    if (qAbs(sceneRect(tile).top() - sceneRect(other).top()) < 0.5) {
                        EXPECT_NEAR(tile->height(), other->height(), 0.5)
                            << tile->property("title").toString().toStdString() << " beside "
                            << other->property("title").toString().toStdString();
                    }
                }
            }
        }
    }
    loader.expectClean();
}

// Follows the choice from the pointer to the model: a click on the twelve-month option must reach
// the overview model that the screen owns, not only alter the look of the picker.
TEST_F(FinanceSectionViews, TheWindowPickerAsksTheScreensOverviewAgain)
{
    ASSERT_NE(showBoard(true), nullptr) << loader.warnings().join(u'\n').toStdString();
    QQuickItem* board = findItem(window->contentItem(), u"board"_s);
    EXPECT_EQ(visibleItems(board, u"overviewTile"_s).size(), 5) << "personal finance adds savings and investments";
    auto* screen = board->property("screen").value<FinanceBoardScreen*>();
    ASSERT_NE(screen, nullptr);
    QQuickItem* twelve = findItem(board, u"window12"_s);
    ASSERT_NE(twelve, nullptr);
    // The click is sent to the window at the centre of the option, as mapToScene() gives it, so it
    // passes through the normal event delivery and would miss if another item covered that point.
    QTest::mouseClick(window, Qt::LeftButton, {}, twelve->mapToScene(QPointF(twelve->width() / 2, twelve->height() / 2)).toPoint());
    settle();
    EXPECT_EQ(screen->overview()->months(), YFinanceOverviewMonths::twelve);
    loader.expectClean();
}

// A publish with other figures, a longer window or another record, changes the items on screen in place: the
// tiles, the months of the chart and the ranked expenses are the items made when the overview opened.
TEST_F(FinanceSectionViews, NewFiguresUpdateTheOverviewsItemsInPlace)
{
    add(Type::income, u"Invoice 12"_s, 240000, u"2025-03-03"_s);
    add(Type::expense, u"Studio rent"_s, 120000, u"2025-03-05"_s);
    ASSERT_NE(showBoard(false), nullptr) << loader.warnings().join(u'\n').toStdString();
    QQuickItem* board = findItem(window->contentItem(), u"board"_s);
    auto* screen = board->property("screen").value<FinanceBoardScreen*>();
    auto* panel = findItem(board, u"overviewSection"_s)->property("panel").value<FinanceOverviewPanelModel*>();
    ASSERT_TRUE(screen && panel);
    // These pointers are kept as the identity of the items: a delegate destroyed and made again
    // would show the same text but be another object.
    const QList<QQuickItem*> tiles = visibleItems(board, u"overviewTile"_s);
    const QList<QQuickItem*> months = visibleItems(board, u"chartSlot"_s);
    QQuickItem* topItem = findItem(board, u"topItem"_s);
    ASSERT_EQ(tiles.size(), 3);
    ASSERT_FALSE(months.isEmpty());
    ASSERT_NE(topItem, nullptr);
    // Read as text now, since the tile itself will show the new value later.
    const QString spending = tiles[1]->property("value").toString();

    // Twelve months: the chart gains months, the ones it had stay where they were made.
    click(findItem(board, u"window12"_s));
    ASSERT_EQ(screen->overview()->months(), YFinanceOverviewMonths::twelve);
    const QList<QQuickItem*> longer = visibleItems(board, u"chartSlot"_s);
    // The months on screen must match the panel's buckets, and be more than before; without that
    // second check the loop below would pass even if the click had changed nothing.
    ASSERT_EQ(longer.size(), panel->trendBuckets().size());
    ASSERT_GT(longer.size(), months.size());
    for (QQuickItem* month : months)
        EXPECT_TRUE(longer.contains(month)) << "a month of the chart was made anew";
    EXPECT_EQ(findItem(board, u"trendPeriod"_s)->property("text").toString(), panel->trendPeriodLabel());

    // A larger expense read again: the same tiles and ranked row show the new figures.
    add(Type::expense, u"Camera"_s, 360000, u"2025-03-07"_s);
    // The expense was written straight to the store, so the test asks for both reads itself: the
    // board's records, then the overview.
    screen->board()->load();
    screen->retryOverview();
    settle();
    // Compares the pointers and their order, so it passes only if the same tiles still stand in
    // the same places.
    EXPECT_EQ(visibleItems(board, u"overviewTile"_s), tiles);
    // March spending goes from 120000 to 120000 + 360000 = 480000, so the text has to differ.
    EXPECT_NE(tiles[1]->property("value").toString(), spending);
    for (int i = 0; i < tiles.size(); ++i)
        EXPECT_EQ(tiles[i]->property("value").toString(), panel->tiles().at(i).value) << "tile " << i;
    const QList<QQuickItem*> ranked = visibleItems(board, u"topItem"_s);
    // Rows belong to a rank, not to a record. The row that showed Studio rent now shows Camera,
    // 360000 against 120000, and a second row is added for the rent.
    ASSERT_EQ(ranked.size(), 2);
    EXPECT_EQ(ranked[0], topItem) << "the first ranked row takes the larger expense in its place";
    EXPECT_EQ(panel->topItems().at(0).title, u"Camera"_s);
    loader.expectClean();
}

// The upcoming payments and recent expenses, below the cash flow, are made in the first frame only when their
// top is in sight; otherwise right after it, in their place, where scrolling down finds them.
TEST_F(FinanceSectionViews, TheLowerCardsAreMadeAfterTheFirstFrameUnlessTheirTopIsInSight)
{
    add(Type::expense, u"Cables"_s, 4599, u"2025-03-12"_s);
    // The window height decides whether the top of the lower cards is in sight when the board
    // opens; inFirstFrame is what the first frame must then contain.
    struct Case {
        const char* name;
        int height;
        bool inFirstFrame;
    };
    for (const Case& c : {Case{"below the fold", 560, false}, Case{"top in sight", 820, true}, Case{"whole page", 2000, true}}) {
        SCOPED_TRACE(c.name);
        // Made hidden, so the handler below is connected before any frame can be drawn.
        ASSERT_NE(showBoard(false, QString(), {1280, c.height}, false), nullptr) << loader.warnings().join(u'\n').toStdString();
        // Stays empty until a frame arrives, which keeps "no frame was drawn" apart from "the
        // first frame lacked the card".
        std::optional<bool> madeAtFirstFrame;
        // With a threaded render loop frameSwapped is emitted on the render thread. A queued call
        // would run later on the window's thread, when the card may already have been made, so the
        // connection is direct and looks at the moment of the swap.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&] {
                // Later frames are ignored: once settled, the card exists in all three cases, and
                // overwriting the answer would hide the difference.
                if (!madeAtFirstFrame)
                    madeAtFirstFrame = findItem(window->contentItem(), u"recentExpensesCard"_s) != nullptr;
            },
            Qt::DirectConnection);
        window->show();
        // Lets the first frame pass and gives cards left for later the time to be made; everything
        // below looks at the finished page.
        settle();
        ASSERT_TRUE(madeAtFirstFrame.has_value());
        EXPECT_EQ(*madeAtFirstFrame, c.inFirstFrame);

        QQuickItem* board = findItem(window->contentItem(), u"board"_s);
        QQuickItem* recent = findItem(board, u"recentExpensesCard"_s);
        QQuickItem* trend = findItem(board, u"trendCard"_s);
        ASSERT_TRUE(recent && trend);
        EXPECT_TRUE(recent->isVisible());
        EXPECT_EQ(visibleItems(recent, u"recentRow"_s).size(), 1);
        // The gap is part of the check: cards made late must take the place they would have had
        // from the start, not lie over the chart. Half a pixel allows for rounding.
        EXPECT_GE(sceneRect(recent).top(), sceneRect(trend).bottom() + FinanceMetrics().cardGap - 0.5)
            << "the cards below sit below the cash flow";
        QQuickItem* page = findItem(board, u"financeScroll"_s);
        // The bottom of the card is measured in the scrolled content's own coordinates, so the
        // result does not depend on how far the page is scrolled.
        EXPECT_GE(page->property("contentHeight").toDouble(),
                  recent->mapRectToItem(page->property("contentItem").value<QQuickItem*>(), QRectF(0, 0, recent->width(), recent->height())).bottom())
            << "scrolling down reaches them";
        window->close();
    }
    loader.expectClean();
}

// Both cases use the same project and the same store; only the mode passed to the board differs,
// and it alone must change the title of the empty state.
TEST_F(FinanceSectionViews, ThePaymentHistoryOfAProjectOnThisComputerSaysWhereHistoryComesFrom)
{
    struct Case {
        const char* name;
        QString mode;
        QString title;
    };
    const Case cases[] = {
        {"a project on this computer", u"local"_s, u"Payment history is kept in the cloud"_s},
        {"a project in the cloud that has no payments", u"cloud"_s, u"No payments found"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(showBoard(false, c.mode), nullptr) << loader.warnings().join(u'\n').toStdString();
        QQuickItem* board = findItem(window->contentItem(), u"board"_s);
        auto* screen = board->property("screen").value<FinanceBoardScreen*>();
        // The board opens on another section, so the history's items are looked up only after this
        // switch has settled.
        screen->setSectionText(u"paymentHistory"_s);
        settle();
        ASSERT_NE(findItem(board, u"paymentHistorySection"_s), nullptr);
        QQuickItem* empty = findItem(board, u"noPayments"_s);
        EXPECT_TRUE(empty->isVisible());
        EXPECT_EQ(empty->property("title").toString(), c.title);
        // Having nothing to list is not a failure, so the error must stay hidden beside the empty
        // state.
        EXPECT_FALSE(findItem(board, u"historyError"_s)->isVisible());
        window->close();
    }
    loader.expectClean();
}

TEST_F(FinanceSectionViews, ChangeInPaymentHistoryAsksTheApplicationForTheCurrencySettings)
{
    ASSERT_NE(showBoard(true), nullptr) << loader.warnings().join(u'\n').toStdString();
    QQuickItem* board = findItem(window->contentItem(), u"board"_s);
    board->property("screen").value<FinanceBoardScreen*>()->setSectionText(u"paymentHistory"_s);
    settle();
    // The navigation object is shared by the whole process and the spy records only what is
    // emitted after it is made. It therefore has to exist before the click, and it counts that
    // click alone.
    QSignalSpy asked(&FinanceNavigation::instance(), &FinanceNavigation::currencySettingsRequested);
    QQuickItem* change = findItem(board, u"changeCurrencies"_s);
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(change->isVisible());
    click(change);
    EXPECT_EQ(asked.size(), 1);
    loader.expectClean();
}

// Builds a reply of three months with four payments each: 12 rows, and with three reference
// currencies 36 reference amounts. The tests' expected counts rest on these numbers, so change
// them together.
YFinancePaymentHistoryResponse fixtureReply()
{
    YFinancePaymentHistoryResponse r;
    r.period = YFinancePaymentHistoryPeriod::twelveMonths;
    r.from = u"2024-04-01"_s;
    r.to = u"2025-03-31"_s;
    r.referenceCurrencies = {u"EUR"_s, u"USD"_s, u"GBP"_s};
    const QStringList months{u"2025-03"_s, u"2025-02"_s, u"2025-01"_s};
    for (const QString& m : months) {
        YFinancePaymentHistoryMonthSummary s;
        s.month = m;
        // Must equal the number of rows the inner loop adds for the month.
        s.count = 4;
        YFinancePaymentHistoryReferenceTotal t;
        t.currency = u"EUR"_s;
        t.incomeMinor = 250000;
        t.expenseMinor = 130000;
        t.subscriptionMinor = 6998;
        // Income less expenses and subscriptions: 250000 - 130000 - 6998 = 113002. These totals
        // are set by hand and are not the sum of the rows below, whose amounts come to 202000 a
        // month.
        t.netMinor = 113002;
        s.referenceTotals = {t};
        r.monthSummaries.append(s);
        for (int i = 0; i < 4; ++i) {
            YFinancePaymentHistoryEntry e;
            // Month and index together keep ids unique across the reply, for example "2025-030" to
            // "2025-033" for March.
            e.id = m + QString::number(i);
            e.month = m;
            e.date = m + u"-0%1"_s.arg(i + 2);
            // i % 3 runs 0, 1, 2, 0, so the four rows of a month cover three sources and three
            // kinds, the last row repeating those of the first.
            e.source = YFinancePaymentHistorySource(i % 3);
            e.entryType = YFinancePaymentHistoryEntryKind(i % 3);
            e.status = u"paid"_s;
            e.itemKey = u"item%1"_s.arg(i);
            e.itemLabel = QStringList{u"Invoice"_s, u"Studio rent"_s, u"Cloud storage"_s, u"Cables"_s}[i];
            e.title = e.itemLabel;
            if (i == 2)
                e.providerName = u"Nimbus"_s;
            // Gives 1000, 34000, 67000 and 100000, amounts of different widths for the column to
            // hold.
            e.amountMinor = 1000 + 33000 * i;
            e.currency = u"EUR"_s;
            for (const QString& code : r.referenceCurrencies) {
                YFinancePaymentHistoryReferenceAmount a;
                a.currency = code;
                a.amountMinor = e.amountMinor;
                // One amount a month has no rate: pounds on the fourth row. Its value is cleared
                // as well, so the view has to cope with a reference currency that carries no
                // number.
                a.missingRate = code == u"GBP"_s && i == 3;
                if (a.missingRate)
                    a.amountMinor.reset();
                e.referenceAmounts.append(a);
            }
            r.rows.append(e);
        }
    }
    return r;
}

TEST_F(FinanceSectionViews, AHeldReplyListsItsRowsBesideTheRailWideAndNarrow)
{
    // Set before load(), since a mock without this action would answer with a default value.
    // ON_CALL leaves the number of calls open, and any arguments get the same reply.
    ON_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _)).WillByDefault(Return(fixtureReply()));
    FinancePaymentHistoryModel& history = *historyModel;
    history.load();
    // theModel is a required property, so it has to be set before the window is loaded. Only a
    // pointer is passed; the fixture keeps the model.
    loader.setInitialProperties({{u"theModel"_s, QVariant::fromValue(&history)}});
    window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport QtQuick.Layouts\nimport Yorvane.UI\nimport Yorvane.Finance\n"
        "Window {\n id: shown; width: 1280; height: 820; visible: true; color: YTheme.background\n"
        " required property FinancePaymentHistoryModel theModel\n"
        " ColumnLayout { objectName: \"page\"; x: 24; y: 16; width: shown.width - 48; spacing: 14\n"
        "  FinancePaymentHistoryHeader { Layout.fillWidth: true; model: shown.theModel }\n"
        "  RowLayout { Layout.fillWidth: true; spacing: 14\n"
        "   FinancePaymentHistoryMonthRail { objectName: \"rail\"; Layout.alignment: Qt.AlignTop;"
        " Layout.preferredWidth: implicitWidth; model: shown.theModel }\n"
        "   FinancePaymentHistoryListCard { objectName: \"list\"; Layout.alignment: Qt.AlignTop; Layout.fillWidth: true;"
        " model: shown.theModel }\n  }\n }\n}\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    settle();
    QQuickItem* page = findItem(window->contentItem(), u"page"_s);
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        SCOPED_TRACE(wireString(preset).toStdString());
        YTheme::setCurrentPreset(preset);
        // Clears the month chosen by the pass before; otherwise the second preset would start with
        // 4 rows instead of 12.
        history.selectMonth({});
        settle();
        EXPECT_EQ(visibleItems(page, u"railMonth"_s).size(), 4) << "all months and three";
        EXPECT_EQ(visibleItems(page, u"paymentRow"_s).size(), 12);
        // 12 rows with 3 currencies each. Amounts without a rate are counted too, so they must
        // still get a chip.
        EXPECT_EQ(visibleItems(page, u"referenceChip"_s).size(), 36);
        shoot(u"history"_s);

        history.selectMonth(u"2025-02"_s);
        settle();
        EXPECT_EQ(visibleItems(page, u"paymentRow"_s).size(), 4);
        history.toggleMonthRail();
        settle();
        EXPECT_TRUE(findItem(page, u"railIndicator"_s)->isVisible()) << "a collapsed rail tells a month is chosen";
        EXPECT_EQ(findItem(page, u"rail"_s)->width(), 50);
        shoot(u"history-collapsed"_s);
        // Opens the rail again so the next preset starts from the same state. After the loop the
        // rail is open, the dark preset is set and February is still chosen, which is how the
        // narrow picture is taken.
        history.toggleMonthRail();
    }
    window->resize(760, 820);
    settle();
    QQuickItem* table = findItem(page, u"paymentTable"_s);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(findItem(page, u"tableScroll"_s)->property("interactive").toBool()) << "a narrow card scrolls its table sideways";
    // Scrolled to its end, the table shows its last column whole: every column, its heading the measure, ends
    // inside the table.
    for (QQuickItem* heading : visibleItems(table, u"historyHeading"_s)) {
        SCOPED_TRACE(heading->property("text").toString().toStdString());
        // A heading cut short with an ellipsis would fit any width, so it must be whole before its
        // right edge says anything about the column.
        EXPECT_FALSE(heading->property("truncated").toBool());
        EXPECT_LE(heading->mapToItem(table, QPointF(heading->width(), 0)).x(), table->width() + 0.5)
            << "the column runs past the table's end";
    }
    shoot(u"history-narrow"_s);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
