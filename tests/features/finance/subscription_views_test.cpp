// The subscription row's texts and payment states, and the subscriptions section on a board over store mocks:
// totals strip, add button, rows and their payment controls, without a QML warning; pictures of the section in
// a light and a dark preset go to YORVANE_UI_RENDER_DIR when it is set.

#include "finance_store_fixtures.h"

#include "core/async.h"
#include "features/finance/subscription_board_model.h"
#include "features/finance/subscription_row_presentation.h"
#include "model/finance/finance_catalog_defaults.h"
#include "model/finance/money_format.h"
#include "model/wire_enum.h"
#include "support/mock_finance_store.h"
#include "support/mock_subscription_store.h"
#include "support/printers.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/y_theme.h"

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>

using namespace Qt::StringLiterals;
using ::testing::_;
using ::testing::Invoke;
using ::testing::NiceMock;
using ::testing::Return;

namespace yorvane::test {
namespace {

using Status = YSubscriptionPaymentOccurrenceStatus;
using Interval = YSubscriptionBillingInterval;

// The fixed 999 USD bill leaves only day, status and paid day to vary. An unset paidOn is a case
// of its own: a bill can be paid with no day recorded. The subscription id is not set here;
// SubscriptionViews::add fills it when the bill belongs to a row.
YSubscriptionPaymentOccurrence shown(const QString& day, Status status, std::optional<QString> paidOn = std::nullopt)
{
    YSubscriptionPaymentOccurrence o = occurrence(999, u"USD"_s, day, status);
    o.paidOn = std::move(paidOn);
    return o;
}

// Language is an argument, so English and German labels are checked in one run without switching
// any global state.
TEST(SubscriptionRowTexts, IntervalLabelsNameTheCountOnlyWhenItIsNotOne)
{
    struct Case {
        qint64 count;
        Interval interval;
        const char* language;
        const char* label;
    };
    // A count of 0 reads like 1 and gives the plain name, "Yearly", while 3 weekly becomes "Every
    // 3 weeks". A custom interval has no unit of its own and is counted in cycles. The labels hold
    // UTF-8 text such as "Wöchentlich", which is why they go through fromUtf8.
    const Case cases[] = {
        {1, Interval::monthly, "en", "Monthly"},       {3, Interval::weekly, "en", "Every 3 weeks"},
        {2, Interval::custom, "en", "Every 2 cycles"}, {0, Interval::yearly, "en", "Yearly"},
        {2, Interval::monthly, "de", "Alle 2 Monate"}, {1, Interval::weekly, "de", "Wöchentlich"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubscriptionRowTexts::intervalLabel(c.count, c.interval, QString::fromUtf8(c.language)),
                  QString::fromUtf8(c.label));
}

// The occurrence decides first: a pending one gives markOccurrence, a paid or skipped one gives
// statusMenu. Without an occurrence the subscription's next billing day decides between markNext
// and noBillDate.
TEST(SubscriptionRowTexts, ThePaymentControlAndDatesFollowTheShownOccurrence)
{
    // The two subscriptions differ only in the next billing day, so a different result for the
    // same kind of occurrence comes from that day alone.
    YSubscription withDay = subscription(999, u"USD"_s);
    withDay.nextBillingOn = u"2025-04-01"_s;
    const YSubscription noDay = subscription(999, u"USD"_s);
    struct Case {
        const char* name;
        YSubscription subscription;
        std::optional<YSubscriptionPaymentOccurrence> occurrence;
        SubscriptionPaymentControl control;
        // Takes neither language nor preferences: it is the occurrence's day in ISO form, else the
        // next billing day, else the English words "No bill date".
        const char* displayDate;
        const char* dateLabel; // of the occurrence; "" without one
        const char* next;      // the next bill still to pay
        const char* germanDateLabel;
        const char* germanNext;
    };
    // Traced for "paid on a day": the bill of 20 March was paid on the 18th, so displayDate stays
    // 2025-03-20 while the date label reads "Paid 18/03/2025". With no paid day the label falls
    // back to the bill's own day, "Paid 20/03/2025". A pending bill is itself the next one, so it
    // reads "Next 20/03/2025" even when the subscription has no billing day.
    const Case cases[] = {
        {"nothing known, no day", noDay, std::nullopt, SubscriptionPaymentControl::noBillDate, "No bill date", "",
         "No bill date", "", "Kein Rechnungsdatum"},
        {"nothing known, a day", withDay, std::nullopt, SubscriptionPaymentControl::markNext, "2025-04-01", "",
         "Next 01/04/2025", "", "Nächste: 01/04/2025"},
        {"pending without a billing day", noDay, shown(u"2025-03-20"_s, Status::pending),
         SubscriptionPaymentControl::markOccurrence, "2025-03-20", "Due 20/03/2025", "Next 20/03/2025",
         "Fällig 20/03/2025", "Nächste: 20/03/2025"},
        // A paid or skipped bill keeps its pill to be set back; Next names the bill after it.
        {"paid on a day", withDay, shown(u"2025-03-20"_s, Status::paid, u"2025-03-18"_s),
         SubscriptionPaymentControl::statusMenu, "2025-03-20", "Paid 18/03/2025", "Next 01/04/2025",
         "Bezahlt am 18/03/2025", "Nächste: 01/04/2025"},
        {"paid, no paid day", withDay, shown(u"2025-03-20"_s, Status::paid), SubscriptionPaymentControl::statusMenu,
         "2025-03-20", "Paid 20/03/2025", "Next 01/04/2025", "Bezahlt am 20/03/2025", "Nächste: 01/04/2025"},
        {"skipped", withDay, shown(u"2025-03-20"_s, Status::skipped), SubscriptionPaymentControl::statusMenu,
         "2025-03-20", "Skipped 20/03/2025", "Next 01/04/2025", "Übersprungen am 20/03/2025", "Nächste: 01/04/2025"},
        {"paid, no later day", noDay, shown(u"2025-03-20"_s, Status::paid), SubscriptionPaymentControl::statusMenu,
         "2025-03-20", "Paid 20/03/2025", "No bill date", "Bezahlt am 20/03/2025", "Kein Rechnungsdatum"},
    };
    // Both preferences are set to day, month, year, so the digits match in the two languages and
    // only the words around them differ.
    LocalePreferences british = preferences(u"GB"_s);
    british.dateFormat = DateFormatStyle::dmy;
    LocalePreferences german = preferences(u"DE"_s);
    german.dateFormat = DateFormatStyle::dmy;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SubscriptionRowTexts::paymentControl(c.subscription, c.occurrence), c.control);
        EXPECT_EQ(SubscriptionRowTexts::displayDate(c.subscription, c.occurrence), QString::fromUtf8(c.displayDate));
        EXPECT_EQ(SubscriptionRowTexts::nextLabel(c.subscription, c.occurrence, u"en"_s, british),
                  QString::fromUtf8(c.next));
        EXPECT_EQ(SubscriptionRowTexts::nextLabel(c.subscription, c.occurrence, u"de"_s, german),
                  QString::fromUtf8(c.germanNext));
        // paymentDateLabel takes an occurrence and not an optional, so the cases without one must
        // skip it; their empty dateLabel is never compared.
        if (c.occurrence) {
            EXPECT_EQ(SubscriptionRowTexts::paymentDateLabel(*c.occurrence, u"en"_s, british),
                      QString::fromUtf8(c.dateLabel));
            EXPECT_EQ(SubscriptionRowTexts::paymentDateLabel(*c.occurrence, u"de"_s, german),
                      QString::fromUtf8(c.germanDateLabel));
        }
    }
    // These two labels are built from a bare ISO day, without an occurrence, and still follow the
    // language and the date format.
    EXPECT_EQ(SubscriptionRowTexts::markPaidLabel(u"2025-03-20"_s, u"de"_s, german), u"20/03/2025 als bezahlt markieren"_s);
    EXPECT_EQ(SubscriptionRowTexts::statusMenuLabel(u"2025-03-20"_s, u"en"_s, british),
              u"Change payment status for 20/03/2025"_s);
}

TEST(SubscriptionRowTexts, TheTotalsStripShowsThreeCurrenciesAtMostThenTheActiveCount)
{
    // Flattens each card to "title=value", so that order, title and value can be checked with one
    // string.
    auto titles = [](const QList<SubscriptionTotalCard>& cards) {
        QStringList out;
        for (const SubscriptionTotalCard& card : cards)
            out.append(card.title + u'=' + card.value);
        return out;
    };
    using SubscriptionRowTexts::totalCards;
    // Four currencies are one more than the strip shows. The result is USD, EUR, GBP and the
    // active count, and JPY is left out.
    const QList<YSubscriptionMonthlyTotal> four{runRate(u"USD"_s, 100), runRate(u"EUR"_s, 200),
                                                runRate(u"GBP"_s, 300), runRate(u"JPY"_s, 400)};
    const QStringList cards = titles(totalCards(four, 2, false, u"USD"_s));
    ASSERT_EQ(cards.size(), 4);
    EXPECT_TRUE(cards[0].startsWith(u"USD Monthly="_s));
    EXPECT_TRUE(cards[2].startsWith(u"GBP Monthly="_s));
    EXPECT_EQ(cards[3], u"Active=2"_s);
    // The person's own currency always shows, first, even with no subscription of its own.
    const QList<YSubscriptionMonthlyTotal> others{runRate(u"EUR"_s, 200), runRate(u"GBP"_s, 300),
                                                  runRate(u"JPY"_s, 400), runRate(u"USD"_s, 100)};
    // The own currency is given as "usd" and still matches the USD total, which moves from fourth
    // place to first. EUR and GBP follow in their given order, and JPY falls off because the limit
    // of three includes the own currency.
    QStringList mine = titles(totalCards(others, 4, false, u"EUR"_s, u"usd"_s));
    ASSERT_EQ(mine.size(), 4);
    EXPECT_EQ(mine[0], u"USD Monthly="_s + MoneyFormat::displayMinor(100, u"USD"_s, MoneyFormatSign::none));
    EXPECT_TRUE(mine[1].startsWith(u"EUR Monthly="_s));
    EXPECT_TRUE(mine[2].startsWith(u"GBP Monthly="_s));
    // mid(0, 3) takes the USD total away and leaves EUR, GBP and JPY. CHF has no total among them,
    // so its card is made with an amount of 0 and still comes first.
    mine = titles(totalCards(others.mid(0, 3), 3, false, u"EUR"_s, u"CHF"_s));
    EXPECT_EQ(mine[0], u"CHF Monthly="_s + MoneyFormat::displayMinor(0, u"CHF"_s, MoneyFormatSign::none));
    // With no totals and the loading flag set, a single placeholder card stands in for the
    // currencies, and the active count is still appended.
    EXPECT_EQ(titles(totalCards({}, 0, true, u"eur"_s)), (QStringList{u"Monthly Run Rate=Loading"_s, u"Active=0"_s}));
}

// The suggestions are indexes into the given list and not items, so they hold only as long as that
// list keeps its order.
TEST(SubscriptionRowTexts, IdentitySuggestionsFilterByLabelOrKeyAndOfferAddingANewName)
{
    QList<YFinanceCatalogItem> items;
    for (int i = 0; i < 10; ++i)
        items.append(catalogItem(u"key%1"_s.arg(i), u"Item %1"_s.arg(i), YFinanceCatalogKind::subscriptionProvider));
    // Appended after key0 to key9, so this item has index 10. Its key is spelled without the
    // accent, which lets the query "CAFE" reach it whatever is done with the é of the label.
    items.append(catalogItem(u"cafe_plus"_s, u"Café Plus"_s, YFinanceCatalogKind::subscriptionProvider));
    // An empty query matches all eleven items, and the result is cut to eight.
    EXPECT_EQ(SubscriptionRowTexts::identitySuggestions(items, QString()).size(), 8);
    EXPECT_EQ(SubscriptionRowTexts::identitySuggestions(items, u"CAFE"_s), QList<int>{10});
    // The labels read "Item 3" and so on, so "key3" can match through the key only.
    EXPECT_EQ(SubscriptionRowTexts::identitySuggestions(items, u"key3"_s), QList<int>{3});
    // A new name is offered only when no item already has it: "cafe plus" is taken by Café Plus,
    // while "Cafe" is just a part of that name and may still be added. An empty name is never
    // offered.
    EXPECT_FALSE(SubscriptionRowTexts::canCreateProvider(items, u"cafe plus"_s));
    EXPECT_FALSE(SubscriptionRowTexts::canCreateProvider(items, QString()));
    EXPECT_TRUE(SubscriptionRowTexts::canCreateProvider(items, u"Cafe"_s));
    // A blank first text counts as none, so the second one is used, trimmed.
    EXPECT_EQ(SubscriptionRowTexts::identityQuery(u"  "_s, u" Music "_s), u"Music"_s);
}



// Tests describe rows with add(), hand them to the store mock with serve(), then call show(),
// which loads the board and puts the section in a window. The order matters: serve() copies the
// rows as they are at that moment, so rows added or changed afterwards need another serve() and
// another load of the board.
class SubscriptionViews : public FinanceTest {
protected:
    // The graphics API has to be chosen before the first window starts its scene graph. The
    // suite's setup runs before any fixture, and so before the window member, is constructed. The
    // software renderer lets the windows be drawn and grabbed without a GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        FinanceTest::SetUp();
        // An empty catalog is only the default. A test that needs suggestions sets its own ON_CALL
        // later, and gmock lets the newest matching one win.
        ON_CALL(*finance, listFinanceCatalogItems(_)).WillByDefault(Return(QList<YFinanceCatalogItem>{}));
    }

    // The price doubles as the monthly equivalent, so a row's run rate is simply its price. The
    // returned subscription is a copy: to change a row later, edit it in listed.
    YSubscription add(const QString& name, const QString& currency, qint64 price, YSubscriptionStatus status,
                      std::optional<QString> next, std::optional<YSubscriptionPaymentOccurrence> o = std::nullopt)
    {
        YSubscription s = subscription(price, currency, status);
        s.name = name;
        s.providerName = name;
        s.nextBillingOn = std::move(next);
        s.monthlyEquivalentMinor = price;
        listed.append(s);
        if (o) {
            // The occurrence lookup in serve() filters by this id. Without it the occurrence would
            // match no row, and its payment control would not show.
            o->subscriptionId = s.id;
            occurrences.append(*o);
        }
        return s;
    }

    void serve(QList<YSubscriptionMonthlyTotal> totals = {})
    {
        // Return keeps its own copy of the list and the totals, so editing listed has no effect on
        // the mock until serve() runs again.
        ON_CALL(*subs, listSubscriptions(_)).WillByDefault(Return(YSubscriptionList{listed, std::move(totals)}));
        ON_CALL(*subs, listSubscriptionPaymentOccurrences(_, _, _))
            .WillByDefault(Invoke([this](const QUuid& id, const auto&, const auto&) {
                QList<YSubscriptionPaymentOccurrence> out;
                for (const auto& o : occurrences)
                    if (o.subscriptionId == id)
                        out.append(o);
                return out;
            }));
    }

    // The section in a shown window over a loaded board.
    QQuickItem* show()
    {
        // The board is made once and kept, so a test may call show() again for a fresh root over
        // the same board and its state.
        if (!board) {
            board = std::make_unique<SubscriptionBoardModel>(FinanceContext::personal(), subs, finance);
            board->load();
        }
        // The QML root declares board as a required property, so it has to be there when the
        // object is created. The cast to QObject* fits the QtObject type it is declared with.
        loader.setInitialProperties({{u"board"_s, QVariant::fromValue(static_cast<QObject*>(board.get()))}});
        // With a margin of 24 on both sides the section is 1280 - 48 = 1232 wide. No height is
        // given to it, so it takes the height it asks for itself.
        const QByteArray qml = "import QtQuick\nimport QtQuick.Layouts\nimport Yorvane.UI\nimport Yorvane.Finance\n"
                               "Rectangle {\n color: YTheme.background\n width: 1280; height: 820\n"
                               " required property QtObject board\n"
                               " SubscriptionsSection { objectName: \"section\"; x: 24; y: 24; width: parent.width - 48;"
                               " board: parent.board }\n}\n";
        root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        if (!root)
            return nullptr;
        window.resize(1280, 820);
        // A loaded item belongs to no window until it has a visual parent in one; only then can it
        // be drawn and receive clicks.
        root->setParentItem(window.contentItem());
        window.show();
        settle();
        return root;
    }
    void settle() { settleWindow(window); }
    // The window is declared after the loader and is destroyed before it. Taking the root out of
    // the window's item tree first keeps the two from being tied together while the members go
    // down.
    void TearDown() override
    {
        if (root)
            root->setParentItem(nullptr);
        FinanceTest::TearDown();
    }

    // Declared first, so it is in force before the stores and the board are built and ends after
    // all of them are gone.
    InlineAsyncScope inlineCalls;
    std::shared_ptr<NiceMock<MockSubscriptionStore>> subs = std::make_shared<NiceMock<MockSubscriptionStore>>();
    std::shared_ptr<NiceMock<MockFinanceStore>> finance = std::make_shared<NiceMock<MockFinanceStore>>();
    QList<YSubscription> listed;
    QList<YSubscriptionPaymentOccurrence> occurrences;
    // The QML holds a bare pointer to the board. Members are destroyed in reverse order, so the
    // board must stay declared before the loader to outlive the items that are bound to it.
    std::unique_ptr<SubscriptionBoardModel> board;
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = nullptr;
};

TEST_F(SubscriptionViews, RowsShowTheirPaymentControlAndTheTotalsStripItsCards)
{
    // The four rows cover the four payment controls: a pending bill, a paid one, no bill but a
    // next day, and neither a bill nor a day.
    add(u"Cloud backup"_s, u"USD"_s, 999, YSubscriptionStatus::active, u"2025-04-01"_s,
        shown(u"2025-03-20"_s, Status::pending));
    add(u"Music"_s, u"EUR"_s, 1099, YSubscriptionStatus::active, u"2025-04-02"_s,
        shown(u"2025-03-02"_s, Status::paid, u"2025-03-01"_s));
    add(u"News"_s, u"GBP"_s, 500, YSubscriptionStatus::paused, u"2025-04-03"_s);
    add(u"Domain"_s, u"JPY"_s, 1500, YSubscriptionStatus::canceled, std::nullopt);
    serve({runRate(u"USD"_s, 999), runRate(u"EUR"_s, 1099), runRate(u"GBP"_s, 500), runRate(u"JPY"_s, 125)});
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();

    EXPECT_EQ(visibleItems(root, u"totalCard"_s).size(), 4); // three currencies and the active count
    const QList<QQuickItem*> rows = visibleItems(root, u"subscriptionRow"_s);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0]->property("paymentControl").toString(), u"markOccurrence"_s);
    EXPECT_EQ(rows[1]->property("paymentControl").toString(), u"statusMenu"_s);
    EXPECT_EQ(rows[2]->property("paymentControl").toString(), u"markNext"_s);
    EXPECT_EQ(rows[3]->property("paymentControl").toString(), u"noBillDate"_s);
    // Nothing in this test selects a row, so the first one is selected by loading alone.
    EXPECT_TRUE(rows[0]->property("selected").toBool());
    // The text shows the day of payment, 1 March, and not the bill's own day, 2 March.
    EXPECT_EQ(findItem(rows[1], u"paymentDateText"_s)->property("text").toString(), u"Paid 1 Mar 2025"_s);
    EXPECT_EQ(findItem(rows[3], u"nextText"_s)->property("text").toString(), u"No bill date \u00b7 Monthly"_s);
    // The button must be found and be invisible: a row without a bill day keeps it in its item
    // tree and hides it.
    EXPECT_FALSE(findItem(rows[3], u"markPaidButton"_s)->isVisible());

    // The pending payment of the first row is paid through its button.
    EXPECT_CALL(*subs, paySubscriptionPaymentOccurrence(occurrences[0].id, listed[0].id, _))
        .WillOnce(Return(YSubscriptionPaymentPayResult{}));
    QQuickItem* button = findItem(rows[0], u"markPaidButton"_s);
    // The button's centre is in its own coordinates, while mouseClick wants a position in the
    // window, hence the mapping through the scene.
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    settle();
    // The message names the bill's day, 20 March, and not the day on which it was paid.
    EXPECT_EQ(board->statusMessage(), u"Cloud backup marked paid for 20 Mar 2025."_s);
    loader.expectClean();
}

// Each list of the section tells a change of one row as that row: the delegates of the others stay, and the
// changed one shows its new value.
TEST_F(SubscriptionViews, AChangeOfOneRowKeepsTheOtherDelegates)
{
    add(u"Cloud backup"_s, u"USD"_s, 999, YSubscriptionStatus::active, u"2025-04-01"_s);
    add(u"Music"_s, u"EUR"_s, 1099, YSubscriptionStatus::active, u"2025-04-02"_s);
    add(u"News"_s, u"GBP"_s, 500, YSubscriptionStatus::active, u"2025-04-03"_s);
    serve({runRate(u"USD"_s, 999), runRate(u"EUR"_s, 1099)});
    QList<YFinanceCatalogItem> catalog;
    for (const char* label : {"Netflix Plus", "News Daily", "Newsletter"})
        catalog.append(catalogItem(QString::fromUtf8(label).toLower(), QString::fromUtf8(label),
                                   YFinanceCatalogKind::subscriptionProvider));
    // The catalog is copied into this action, so a change of it needs a new ON_CALL before the
    // board loads again.
    ON_CALL(*finance, listFinanceCatalogItems(_)).WillByDefault(Return(catalog));
    QList<YFinanceProviderIconSearchResult> hits;
    for (const char* label : {"Nebula", "Nextcloud", "Newsy"}) {
        YFinanceProviderIconSearchResult hit;
        hit.key = QString::fromUtf8(label).toLower();
        hit.label = QString::fromUtf8(label);
        hits.append(hit);
    }
    // The hits are captured by reference, so a later edit shows up in the next search without
    // setting the mock again. The query is ignored, and each search returns all three.
    ON_CALL(*finance, searchFinanceProviderIcons(_, _, _)).WillByDefault(Invoke([&](auto&&...) { return hits; }));
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    // "Ne" occurs in all three catalog labels, so the suggestion list has three rows. The later
    // rename to "News Weekly" still matches, which keeps the count at three.
    board->setDraftProviderName(u"Ne"_s);
    board->queueProviderIconSearch(u"Ne"_s);
    // The queued search does not finish within the call, so the test waits for its hits before it
    // opens the suggestions.
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->providerIconSearchResults().size() == 3; }, 5000));
    findItem(root, u"identityField"_s)->setProperty("showsSuggestions", true);
    settle();

    struct Case {
        const char* name;
        const char* delegate;
        // Visible delegates before and after the change. For the totals it is 3: two currencies
        // and the active count.
        int count;
        const char* textItem; // below the changed delegate; "" for the delegate's own "title"
        std::function<void()> change;
        const char* shown;
    };
    const Case cases[] = {
        {"a subscription renamed", "subscriptionRow", 3, "nameText",
         [&] {
             // The row is edited in place and keeps its id, so the board can see it as the same
             // subscription with a new name.
             listed[1].name = u"Music Family"_s;
             serve({runRate(u"USD"_s, 999), runRate(u"EUR"_s, 1099)});
             board->load();
         },
         "Music Family"},
        {"a currency's total changed", "totalCard", 3, "",
         [&] {
             // Only the EUR amount changes, from 1099 to 2199. The card's title stays "EUR
             // Monthly", so the new amount is checked after the loop.
             serve({runRate(u"USD"_s, 999), runRate(u"EUR"_s, 2199)});
             board->load();
         },
         "EUR Monthly"},
        {"a suggested provider renamed", "catalogRow", 3, "",
         [&] {
             // Only the label changes and the key stays, so this is the same provider under
             // another name.
             catalog[1].label = u"News Weekly"_s;
             ON_CALL(*finance, listFinanceCatalogItems(_)).WillByDefault(Return(catalog));
             board->load();
         },
         "News Weekly"},
        {"an icon hit renamed", "iconRow", 3, "",
         [&] {
             hits[1].label = u"Nextcloud Hub"_s;
             // The number of hits stays at three, so a wait on the size would end at once. Waiting
             // for the new label proves that the second search has arrived.
             board->queueProviderIconSearch(u"Nex"_s);
             EXPECT_TRUE(QTest::qWaitFor(
                 [&] { return board->providerIconSearchResults().value(1).label == hits[1].label; }, 5000));
         },
         "Nextcloud Hub"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The search starts at the window's content item, which also reaches items placed outside
        // the section's root. QPointer turns null when its item is destroyed, so a delegate made
        // anew cannot pass for the old one by having the same address.
        const auto shownNow = [&] {
            QList<QPointer<QQuickItem>> out;
            for (QQuickItem* item : visibleItems(window.contentItem(), QString::fromUtf8(c.delegate)))
                out.append(item);
            return out;
        };
        const QList<QPointer<QQuickItem>> before = shownNow();
        ASSERT_EQ(before.size(), c.count);
        c.change();
        settle();
        const QList<QPointer<QQuickItem>> after = shownNow();
        EXPECT_EQ(after, before) << "the same delegates, none made anew";
        for (const QPointer<QQuickItem>& kept : before)
            EXPECT_FALSE(kept.isNull());
        ASSERT_EQ(after.size(), c.count);
        // Each case changes the second entry of its list, hence index 1. The size check before it
        // keeps the access in range.
        QQuickItem* changed = after[1];
        const QString text = QByteArray(c.textItem).isEmpty()
                                 ? changed->property("title").toString()
                                 : findItem(changed, QString::fromUtf8(c.textItem))->property("text").toString();
        EXPECT_EQ(text, QString::fromUtf8(c.shown));
    }
    // The loop compared only this card's title, which the change leaves as it was; its value shows
    // whether the new total reached the kept delegate.
    EXPECT_EQ(visibleItems(root, u"totalCard"_s)[1]->property("value").toString(),
              MoneyFormat::displayMinor(2199, u"EUR"_s, MoneyFormatSign::none));
    loader.expectClean();
}

// The button follows the draft both ways: a provider name and an amount enable it, and an interval
// count that is not a number disables it again although the other two are still filled in.
TEST_F(SubscriptionViews, TheAddButtonIsEnabledOnlyForASavableDraft)
{
    serve();
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    QQuickItem* addButton = findItem(root, u"addButton"_s);
    ASSERT_NE(addButton, nullptr);
    EXPECT_FALSE(addButton->isEnabled());
    // serve() ran without any add(), so the list is empty and the section shows its empty state.
    EXPECT_TRUE(findItem(root, u"emptyState"_s)->isVisible());
    board->setDraftProviderName(u"Acme"_s);
    board->setDraftAmount(u"5"_s);
    settle();
    EXPECT_TRUE(addButton->isEnabled());
    board->setDraftIntervalCount(u"x"_s);
    settle();
    EXPECT_FALSE(addButton->isEnabled());
    loader.expectClean();
}

TEST_F(SubscriptionViews, TheSectionRendersInALightAndADarkPreset)
{
    // Without the directory the four pictures are still drawn and checked for QML warnings; only
    // the saving is skipped.
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    add(u"Cloud backup"_s, u"USD"_s, 999, YSubscriptionStatus::active, u"2025-04-01"_s,
        shown(u"2025-03-20"_s, Status::pending));
    add(u"Music"_s, u"EUR"_s, 1099, YSubscriptionStatus::active, u"2025-04-02"_s,
        shown(u"2025-03-02"_s, Status::paid, u"2025-03-01"_s));
    add(u"News"_s, u"USD"_s, 500, YSubscriptionStatus::paused, u"2025-04-03"_s,
        shown(u"2025-03-03"_s, Status::skipped));
    add(u"Domain"_s, u"USD"_s, 1500, YSubscriptionStatus::canceled, std::nullopt);
    serve({runRate(u"USD"_s, 2999), runRate(u"EUR"_s, 1099)});
    // The built-in providers replace the empty catalog, so the editor picture has real suggestions
    // to show for "Ne".
    ON_CALL(*finance, listFinanceCatalogItems(_))
        .WillByDefault(Return(FinanceCatalogDefaults::items(YFinanceCatalogKind::subscriptionProvider)));
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        for (const char* shot : {"section", "editor"}) {
            SCOPED_TRACE(std::string(shot) + " in " + wireString(preset).toStdString());
            // The preset is static state of YTheme and is not tied to this window, so each pass
            // puts back the one it found for the passes and tests after it.
            const ThemePreset previous = YTheme::currentPreset();
            YTheme::setCurrentPreset(preset);
            // show() loads a new root in each pass. The old one is taken out of the window first,
            // otherwise both would lie on top of each other in the picture.
            if (root)
                root->setParentItem(nullptr);
            ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
            board->select(listed[1]);
            const bool editor = QByteArray(shot) == "editor";
            // The section picture needs an empty draft. The board is shared by all passes, so the
            // texts of an earlier editor picture have to be cleared explicitly.
            board->setDraftProviderName(editor ? u"Ne"_s : QString());
            board->setDraftName(editor ? u"Ne"_s : QString());
            board->setDraftAmount(editor ? u"12.5"_s : QString());
            settle();
            findItem(root, u"identityField"_s)->setProperty("showsSuggestions", editor);
            settle();
            const QImage image = window.grabWindow();
            ASSERT_FALSE(image.isNull());
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                // Shot and preset are both part of the name, so the four pictures do not overwrite
                // each other.
                image.save(dir + u"/subscriptions-"_s + QString::fromUtf8(shot) + u'-' + wireString(preset) + u".png"_s);
            }
            loader.expectClean();
            YTheme::setCurrentPreset(previous);
        }
    }
}

} // namespace
} // namespace yorvane::test
