// The subscription board against store mocks: loading and selection, the shown occurrence, saving the draft,
// the provider catalog and icon search, the import, status changes and payments.

#include "features/finance/subscription_board_model.h"

#include "finance_fixture.h"
#include "support/mock_finance_store.h"
#include "support/mock_subscription_store.h"
#include "support/printers.h"

#include "core/async.h"
#include "core/error.h"
#include "model/finance/finance_catalog_defaults.h"

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>

using namespace Qt::StringLiterals;
using ::testing::_;
using ::testing::Eq;
using ::testing::Invoke;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrictMock;
using ::testing::Throw;

namespace yorvane::test {
namespace {

using Status = YSubscriptionPaymentOccurrenceStatus;

// Builds a subscription of 999 minor units in USD with the given name. Without a second argument
// it has no next billing day, which MarkPaidWithoutAnyDayAsksForOneAndCallsNothing depends on. The
// tests compare ids, so two calls must not yield the same one.
YSubscription named(const QString& name, std::optional<QString> nextBillingOn = std::nullopt)
{
    YSubscription s = subscription(999, u"USD"_s);
    s.name = name;
    s.nextBillingOn = std::move(nextBillingOn);
    return s;
}

// Ties the payment to `s` by overwriting the subscription id the helper gave it. Without that, the
// id filter in serve() would drop it and the board would never see it.
YSubscriptionPaymentOccurrence due(const YSubscription& s, const QString& day, Status status = Status::pending)
{
    YSubscriptionPaymentOccurrence o = occurrence(999, u"USD"_s, day, status);
    o.subscriptionId = s.id;
    return o;
}

// Uses the slug as key and the label as title, so a test names one text for each pair. A missing
// colour stands for a hit that brings none.
YFinanceProviderIconSearchResult iconHit(const QString& label, const QString& slug, std::optional<QString> color)
{
    YFinanceProviderIconSearchResult hit;
    hit.key = slug;
    hit.label = label;
    hit.slug = slug;
    hit.title = label;
    hit.color = std::move(color);
    return hit;
}

// Flattens payments to "day name" strings, such as "2025-04-01 A", so one comparison checks order,
// day and owner together. The name comes from the board, so an id it does not list reads
// "Subscription".
QStringList names(const QList<YSubscriptionPaymentOccurrence>& occurrences, const SubscriptionBoardModel& board)
{
    QStringList out;
    for (const auto& o : occurrences)
        out.append(o.dueOn + u' ' + board.subscriptionName(o.subscriptionId));
    return out;
}

class SubscriptionBoard : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        // The default is an empty stored catalog. Tests about providers override it with a later
        // ON_CALL, which gMock prefers over an earlier one.
        ON_CALL(*finance, listFinanceCatalogItems(_)).WillByDefault(Return(QList<YFinanceCatalogItem>{}));
    }

    // The model is built on the first call, not in SetUp, so a test can set the clock and the
    // mocks beforehand. Table tests reset `board_` to start the next case with a fresh model.
    SubscriptionBoardModel& board()
    {
        if (!board_)
            board_ = std::make_unique<SubscriptionBoardModel>(FinanceContext::personal(), subs, finance);
        return *board_;
    }

    // The listing answers `list` and every subscription's payments are `occurrences` (filtered by id).
    void serve(const QList<YSubscription>& list, const QList<YSubscriptionPaymentOccurrence>& occurrences = {})
    {
        // May be called again at any time, even from inside a mock action, because the newest
        // ON_CALL wins. Tests use this to change what the board's next reload reads.
        ON_CALL(*subs, listSubscriptions(_)).WillByDefault(Return(YSubscriptionList{list, {}}));
        // The lambda holds its own copy of the payments, since it runs long after serve() has
        // returned and its arguments may be temporaries.
        ON_CALL(*subs, listSubscriptionPaymentOccurrences(_, _, _))
            .WillByDefault(Invoke([occurrences](const QUuid& id, const auto&, const auto&) {
                QList<YSubscriptionPaymentOccurrence> out;
                for (const auto& o : occurrences)
                    if (o.subscriptionId == id)
                        out.append(o);
                return out;
            }));
    }

    // Lets the tests check the board right after load() or saveDraft(), with no waiting. The icon
    // search still has to be waited for, because it starts after a pause in typing.
    InlineAsyncScope inlineCalls;
    std::shared_ptr<NiceMock<MockSubscriptionStore>> subs = std::make_shared<NiceMock<MockSubscriptionStore>>();
    std::shared_ptr<NiceMock<MockFinanceStore>> finance = std::make_shared<NiceMock<MockFinanceStore>>();
    // Declared last so that it is destroyed first, while the mocks and the inline scope it works
    // with still exist.
    std::unique_ptr<SubscriptionBoardModel> board_;
};

// ---- Loading and selection ----

TEST_F(SubscriptionBoard, ALoadKeepsAListedSelectionElseTakesTheFirst)
{
    const YSubscription a = named(u"A"_s), b = named(u"B"_s), gone = named(u"Gone"_s);
    struct Case {
        const char* name;
        std::optional<QUuid> before;
        // What the store lists on the final load. `before` is the selection made ahead of it, and
        // `after` is the selection expected once it is done.
        QList<YSubscription> listed;
        std::optional<QUuid> after;
    };
    const Case cases[] = {
        {"nothing selected", std::nullopt, {a, b}, a.id},
        {"still listed, moved", b.id, {a, b}, b.id},
        {"no longer listed", gone.id, {a, b}, a.id},
        {"empty list", a.id, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board_.reset();
        serve(c.listed);
        if (c.before) {
            // A subscription has to be listed before it can be selected in a realistic way, so all
            // three are listed first. For "no longer listed", Gone is selected, the listing
            // shrinks to A and B, and the load falls back to A.
            serve({gone, a, b});
            board().load();
            // select() takes a whole subscription while the table holds ids, so the id is mapped
            // back to its object here.
            board().select(*c.before == gone.id ? gone : (*c.before == a.id ? a : b));
            serve(c.listed);
        }
        board().load();
        EXPECT_EQ(board().selectedSubscriptionId(), c.after);
        EXPECT_FALSE(board().isLoading());
    }
}

TEST_F(SubscriptionBoard, WithoutSubscriptionsEveryDetailLoadListsAgain)
{
    serve({});
    // An empty list never counts as loaded details, so the second loadDetailsIfNeeded() lists
    // again. With nothing listed there is no subscription to ask payments for, hence zero calls on
    // the next line.
    EXPECT_CALL(*subs, listSubscriptions(_)).Times(2);
    EXPECT_CALL(*subs, listSubscriptionPaymentOccurrences(_, _, _)).Times(0);
    board().loadDetailsIfNeeded();
    board().loadDetailsIfNeeded();
    EXPECT_FALSE(board().detailsLoaded());
    EXPECT_TRUE(board().allOccurrences().isEmpty());
    // With no stored entries, the board offers the built-in provider defaults instead of an empty
    // catalog.
    EXPECT_EQ(board().providerCatalogItems(), FinanceCatalogDefaults::items(YFinanceCatalogKind::subscriptionProvider));
}

TEST_F(SubscriptionBoard, OnceDetailsAreLoadedOnlyAnExplicitLoadReadsAgain)
{
    serve({named(u"A"_s)});
    // Three calls follow but two listings are expected: the first loadDetailsIfNeeded() and the
    // explicit load(). The middle call must find the details loaded and leave the store alone.
    EXPECT_CALL(*subs, listSubscriptions(_)).Times(2);
    board().loadDetailsIfNeeded();
    EXPECT_TRUE(board().detailsLoaded());
    board().loadDetailsIfNeeded();
    board().load();
}

TEST_F(SubscriptionBoard, OccurrencesAreAskedForTheWindowFixedAtConstruction)
{
    struct Case {
        QDate today;
        const char* from;
        const char* to;
    };
    // The window runs from three months back to twelve months ahead. From 31 May, three months
    // back would be 31 February, so it is clamped to 28 February.
    const Case cases[] = {
        {QDate(2025, 3, 14), "2024-12-14", "2026-03-14"},
        {QDate(2025, 5, 31), "2025-02-28", "2026-05-31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        board_.reset();
        setNow(QDateTime(c.today, QTime(23, 30), kBerlin));
        serve({named(u"A"_s)});
        // No action is given, so the call still answers through the default that serve()
        // installed. The expectation adds the exact bounds and a count of one.
        EXPECT_CALL(*subs, listSubscriptionPaymentOccurrences(_, std::optional(QString::fromUtf8(c.from)),
                                                              std::optional(QString::fromUtf8(c.to))));
        // Called just to construct the model, which fixes the window at today's date. The clock
        // then jumps 40 days, from 14 March to 23 April in the first case. A window computed at
        // load time would start on 2025-01-23 and fail the expectation.
        board();
        setNow(QDateTime(c.today.addDays(40), QTime(12, 0), kBerlin));
        board().load();
        ::testing::Mock::VerifyAndClearExpectations(subs.get());
    }
}

TEST_F(SubscriptionBoard, AFailingOccurrenceListLeavesTheOthersAndSaysNothing)
{
    const YSubscription a = named(u"A"_s), b = named(u"B"_s), c = named(u"C"_s);
    serve({a, b, c}, {due(a, u"2025-04-01"_s), due(b, u"2025-04-02"_s), due(c, u"2025-04-03"_s)});
    // Set after serve() and matched on B's id, so it overrides the general answer for B alone. A
    // and C keep their payments.
    ON_CALL(*subs, listSubscriptionPaymentOccurrences(Eq(b.id), _, _))
        .WillByDefault(Throw(Error(u"The payments could not be read."_s)));
    board().load();
    EXPECT_EQ(names(board().allOccurrences(), board()), (QStringList{u"2025-04-01 A"_s, u"2025-04-03 C"_s}));
    // One unreadable payment list is not reported, unlike a failed listing of the subscriptions
    // themselves, which sets the error message.
    EXPECT_FALSE(board().errorMessage());
}

TEST_F(SubscriptionBoard, EqualDueDaysSortByNameInPlainTextOrder)
{
    const YSubscription alpha = named(u"alpha"_s), beta = named(u"Beta"_s), zeta = named(u"Zeta"_s),
                        alpha2 = named(u"Alpha"_s);
    // A payment whose owner the board does not know. It sorts under the fallback name
    // "Subscription", which puts it between Beta and Zeta.
    YSubscriptionPaymentOccurrence stray = due(alpha, u"2025-04-01"_s);
    stray.subscriptionId = QUuid::createUuid(); // a subscription that is not listed
    serve({alpha, beta, zeta, alpha2}, {due(alpha, u"2025-04-01"_s), due(beta, u"2025-04-01"_s),
                                        due(zeta, u"2025-04-01"_s), due(alpha2, u"2025-04-01"_s),
                                        due(beta, u"2025-03-20"_s)});
    // serve() filters by subscription id and would never hand out the stray payment, so Zeta's
    // answer is replaced by a list that carries both.
    ON_CALL(*subs, listSubscriptionPaymentOccurrences(Eq(zeta.id), _, _))
        .WillByDefault(Return(QList{due(zeta, u"2025-04-01"_s), stray}));
    board().load();
    // The day comes first, so Beta's 20 March payment leads. Within 1 April, capitals sort before
    // small letters: "Alpha" is second and "alpha" last, even after "Zeta". A locale-aware or
    // case-blind sort would break this.
    EXPECT_EQ(names(board().allOccurrences(), board()),
              (QStringList{u"2025-03-20 Beta"_s, u"2025-04-01 Alpha"_s, u"2025-04-01 Beta"_s,
                           u"2025-04-01 Subscription"_s, u"2025-04-01 Zeta"_s, u"2025-04-01 alpha"_s}));
}

TEST_F(SubscriptionBoard, TheShownOccurrenceIsTheNextPendingElseTheNextElseTheLatest)
{
    // Today is 2025-03-14.
    const YSubscription s = named(u"S"_s);
    struct Case {
        const char* name;
        QList<YSubscriptionPaymentOccurrence> occurrences;
        std::optional<QString> shown;
    };
    // Three steps are covered in order: the earliest pending payment from today on, else the
    // earliest of any status from today on, else the latest past one. Today itself counts as
    // upcoming. In the "only past" row, the skipped February payment beats the pending January
    // one, so status no longer matters there.
    const Case cases[] = {
        {"pending next month over paid today",
         {due(s, u"2025-03-14"_s, Status::paid), due(s, u"2025-04-14"_s)}, u"2025-04-14"_s},
        {"pending today counts", {due(s, u"2025-03-14"_s), due(s, u"2025-04-14"_s)}, u"2025-03-14"_s},
        {"paid next week over pending yesterday",
         {due(s, u"2025-03-13"_s), due(s, u"2025-03-21"_s, Status::paid)}, u"2025-03-21"_s},
        {"only past: the latest", {due(s, u"2025-01-14"_s), due(s, u"2025-02-14"_s, Status::skipped)}, u"2025-02-14"_s},
        {"none", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serve({s}, c.occurrences);
        // The same board serves all the cases, so each load must replace the payments of the case
        // before. The last row shows that an empty answer clears them.
        board().load();
        const auto shown = board().displayOccurrence(s);
        EXPECT_EQ(shown ? std::optional(shown->dueOn) : std::nullopt, c.shown);
    }
}

TEST_F(SubscriptionBoard, AFailedListingKeepsWhatWasShownUntilAListingSucceeds)
{
    const YSubscription a = named(u"A"_s);
    serve({a});
    board().load();
    // The actions are used up in order: the first load fails and the second succeeds. A third
    // listing would exceed the expectation and fail the test.
    EXPECT_CALL(*subs, listSubscriptions(_))
        .WillOnce(Throw(Error(u"Offline."_s)))
        .WillOnce(Return(YSubscriptionList{{a}, {}}));
    board().load();
    EXPECT_EQ(board().errorMessage(), u"Offline."_s);
    EXPECT_TRUE(board().errorRetries()) << "reading again may mend a failed read";
    // The failed load leaves the list, the selection and the loading flag as they were before it,
    // so the user keeps a usable board beside the message.
    EXPECT_EQ(board().subscriptions(), QList{a});
    EXPECT_EQ(board().selectedSubscriptionId(), a.id);
    EXPECT_FALSE(board().isLoading());
    board().load();
    // A listing that succeeds also takes down the message of the earlier failure.
    EXPECT_FALSE(board().errorMessage());
    EXPECT_EQ(board().subscriptionName(QUuid::createUuid()), u"Subscription"_s);
}

// ---- Draft and saving ----

TEST_F(SubscriptionBoard, TheDraftSavesOnlyReadableAmountsCurrenciesAndCounts)
{
    struct Case {
        const char* amount;
        const char* currency;
        const char* count;
        // Amounts are in the currency's minor units, so the same number can come from different
        // texts: 12.5 USD and 1,250 JPY both give 1250.
        std::optional<qint64> minor; // none: refused
        const char* savedCurrency;
        qint64 savedCount;
    };
    // The yen has no decimals, so 12.5 JPY is refused. A comma is read as a thousands separator,
    // which makes "1,250" valid and "12,5" not. Currency text is cut to three letters and
    // upper-cased ("euro" gives EUR), while "us" and "12$" are refused. The count must be a whole
    // number above zero, and spaces around it are ignored.
    const Case cases[] = {
        {"12.5", "usd", "1", 1250, "USD", 1},   {"1,250", "jpy", "1", 1250, "JPY", 1},
        {"12.5", "jpy", "1", std::nullopt, "", 0}, {"12,5", "usd", "1", std::nullopt, "", 0},
        {"9", "euro", "1", 900, "EUR", 1},      {"9", "us", "1", std::nullopt, "", 0},
        {"9", "12$", "1", std::nullopt, "", 0}, {"0", "USD", "1", std::nullopt, "", 0},
        {"-5", "USD", "1", std::nullopt, "", 0}, {"abc", "USD", "1", std::nullopt, "", 0},
        {"", "USD", "1", std::nullopt, "", 0},  {"9", "USD", "0", std::nullopt, "", 0},
        {"9", "USD", "-1", std::nullopt, "", 0}, {"9", "USD", "1.5", std::nullopt, "", 0},
        {"9", "USD", "x", std::nullopt, "", 0}, {"9", "USD", " 3 ", 900, "USD", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.currency + " x" + c.count);
        board_.reset();
        serve({});
        board().setDraftName(u"Music"_s);
        board().setDraftAmount(QString::fromUtf8(c.amount));
        board().setDraftCurrency(QString::fromUtf8(c.currency));
        board().setDraftIntervalCount(QString::fromUtf8(c.count));
        // canSaveDraft() and saveDraft() must agree: when the first says no, the save below must
        // not reach the store either.
        EXPECT_EQ(board().canSaveDraft(), c.minor.has_value());
        if (c.minor) {
            EXPECT_CALL(*subs, createSubscription(_)).WillOnce(Invoke([&](const CreateSubscriptionBody& body) {
                EXPECT_EQ(body.amountMinor, *c.minor);
                EXPECT_EQ(body.currency, QString::fromUtf8(c.savedCurrency));
                EXPECT_EQ(body.billingIntervalCount, c.savedCount);
                // The draft's dates were not touched, so both the next bill and the start fall on
                // the fixture's today.
                EXPECT_EQ(body.nextBillingOn, u"2025-03-14"_s);
                EXPECT_EQ(body.startedOn, u"2025-03-14"_s);
                YSubscription s = named(body.name);
                // The id is chosen by the board and sent in the body, so the answer has to carry
                // the same id back, as a store would.
                s.id = body.id;
                return s;
            }));
        } else {
            EXPECT_CALL(*subs, createSubscription(_)).Times(0);
        }
        board().saveDraft();
        ::testing::Mock::VerifyAndClearExpectations(subs.get());
    }
}

TEST_F(SubscriptionBoard, ASavedDraftIsSelectedAndEmptiedWithThePreferredCurrency)
{
    // Not const, because its id is known only once the board sends the creation body. The mock
    // action fills it in.
    YSubscription created = named(u"Acme"_s);
    serve({created});
    board().applyPreferredCurrencyIfEmpty(u"eur"_s);
    EXPECT_EQ(board().draftCurrency(), u"EUR"_s);
    // A blank name falls back to the provider name, and that is trimmed. So "   " and " Acme " end
    // up as name and provider "Acme" in the body.
    board().setDraftName(u"   "_s);
    board().setDraftProviderName(u" Acme "_s);
    board().setDraftAmount(u"5"_s);
    board().setDraftNotes(u"  "_s);
    board().setDraftInterval(YSubscriptionBillingInterval::yearly);
    EXPECT_CALL(*subs, createSubscription(_)).WillOnce(Invoke([&](const CreateSubscriptionBody& body) {
        EXPECT_EQ(body.name, u"Acme"_s);
        EXPECT_EQ(body.providerName, u"Acme"_s);
        EXPECT_EQ(body.notes, std::nullopt);
        EXPECT_EQ(body.billingInterval, YSubscriptionBillingInterval::yearly);
        created.id = body.id;
        // Runs before the creation returns, so the reload after it lists the new row second.
        // Taking the first row would then select "Other", which proves that the saved one is
        // selected on purpose.
        serve({named(u"Other"_s), created});
        return created;
    }));
    board().saveDraft();
    EXPECT_EQ(board().selectedSubscriptionId(), created.id);
    EXPECT_EQ(board().draftProviderName(), QString());
    // The emptied draft goes back to the preferred currency, not to a blank one. The interval
    // likewise returns from yearly to monthly.
    EXPECT_EQ(board().draftCurrency(), u"EUR"_s);
    EXPECT_EQ(board().draftInterval(), YSubscriptionBillingInterval::monthly);
    EXPECT_EQ(board().draftIntervalCount(), u"1"_s);
    EXPECT_FALSE(board().isSaving());
}

TEST_F(SubscriptionBoard, AFailedSaveKeepsTheDraftAndSaysWhy)
{
    serve({});
    board().setDraftName(u"Music"_s);
    board().setDraftAmount(u"5"_s);
    EXPECT_CALL(*subs, createSubscription(_)).WillOnce(Throw(Error(u"Refused."_s)));
    board().saveDraft();
    EXPECT_EQ(board().errorMessage(), u"Refused."_s);
    EXPECT_FALSE(board().errorRetries()) << "reading the list again does not save the draft";
    EXPECT_EQ(board().draftName(), u"Music"_s);
    EXPECT_FALSE(board().isSaving());
}

TEST_F(SubscriptionBoard, SavingAddsTheProviderToTheCatalogWithThePickedIcon)
{
    struct Case {
        const char* name;
        QList<YFinanceCatalogItem> catalog;
        bool creates;
    };
    // The second row has a catalog label that differs from "Acme" in case and accent. It must
    // still count as the same provider, so that saving does not add a near duplicate.
    const Case cases[] = {
        {"new provider", {catalogItem(u"zed"_s, u"Zed"_s, YFinanceCatalogKind::subscriptionProvider)}, true},
        {"ACME exists", {catalogItem(u"acme"_s, u"ACMÉ"_s, YFinanceCatalogKind::subscriptionProvider)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board_.reset();
        serve({});
        ON_CALL(*finance, listFinanceCatalogItems(_)).WillByDefault(Return(c.catalog));
        ON_CALL(*finance, searchFinanceProviderIcons(_, _, _))
            .WillByDefault(Return(QList{iconHit(u"Acme"_s, u"acme"_s, u"#FF0000"_s)}));
        // The catalog has to be loaded before saving, as the board compares the provider with the
        // entries it already holds.
        board().load();
        board().queueProviderIconSearch(u"Acm"_s);
        // The search starts after a typing pause, so the event loop has to run until the hits
        // arrive.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !board().providerIconSearchResults().isEmpty(); }));
        // Taking a hit fills the draft's name and also remembers its slug and colour. The save
        // below passes both on when it creates the catalog entry.
        board().applyProviderIconSearchResult(0);
        EXPECT_EQ(board().draftName(), u"Acme"_s);
        board().setDraftAmount(u"5"_s);
        ON_CALL(*subs, createSubscription(_)).WillByDefault(Return(named(u"Acme"_s)));
        if (c.creates) {
            YFinanceCatalogItem made = catalogItem(u"acme"_s, u"Acme"_s, YFinanceCatalogKind::subscriptionProvider);
            EXPECT_CALL(*finance, createFinanceCatalogItem(YFinanceCatalogKind::subscriptionProvider, u"Acme"_s,
                                                           std::optional(u"acme"_s), std::optional(u"#FF0000"_s)))
                .WillOnce(Return(made));
        } else {
            EXPECT_CALL(*finance, createFinanceCatalogItem(_, _, _, _)).Times(0);
        }
        board().saveDraft();
        ::testing::Mock::VerifyAndClearExpectations(finance.get());
    }
}

TEST_F(SubscriptionBoard, CreatingAProviderTakesAMatchingCatalogEntryWithoutAStoreCall)
{
    serve({});
    ON_CALL(*finance, listFinanceCatalogItems(_))
        .WillByDefault(Return(QList{catalogItem(u"acme"_s, u"Acme"_s, YFinanceCatalogKind::subscriptionProvider)}));
    board().load();
    EXPECT_CALL(*finance, createFinanceCatalogItem(_, _, _, _)).Times(0);
    // Spaces and case are ignored in the match, and the draft takes the catalog's own spelling,
    // "Acme", not the typed one.
    board().createProviderCatalogItem(u"  acme "_s);
    EXPECT_EQ(board().draftName(), u"Acme"_s);
    EXPECT_EQ(board().draftProviderName(), u"Acme"_s);

    // A new one joins the catalog in label order and names the draft.
    EXPECT_CALL(*finance, createFinanceCatalogItem(YFinanceCatalogKind::subscriptionProvider, u"Abc"_s, _, _))
        .WillOnce(Return(catalogItem(u"abc"_s, u"Abc"_s, YFinanceCatalogKind::subscriptionProvider)));
    board().createProviderCatalogItem(u" Abc "_s);
    QStringList labels;
    for (const auto& item : board().providerCatalogItems())
        labels.append(item.label);
    // The new entry goes in by label, ahead of the "Acme" loaded earlier. Appending it would give
    // the reverse order.
    EXPECT_EQ(labels, (QStringList{u"Abc"_s, u"Acme"_s}));
    EXPECT_EQ(board().draftName(), u"Abc"_s);
}

TEST_F(SubscriptionBoard, TheProviderTextPicksTheSuggestionsTheNamedEntryAndWhetherItMayBeAdded)
{
    serve({});
    const QList<YFinanceCatalogItem> catalog{
        catalogItem(u"cafe_plus"_s, u"Café Plus"_s, YFinanceCatalogKind::subscriptionProvider),
        catalogItem(u"music"_s, u"Music"_s, YFinanceCatalogKind::subscriptionProvider)};
    ON_CALL(*finance, listFinanceCatalogItems(_)).WillByDefault(Return(catalog));
    board().load();
    struct Case {
        const char* provider;
        const char* name;
        QList<int> suggested; // catalog indexes
        std::optional<int> named;
        bool canCreate;
    };
    // Suggestions match part of a label without regard to case or accents, and empty text suggests
    // everything. Adding is allowed when there is text that names no entry in full: "CAFE"
    // suggests Café Plus but may still be added, while "café plus" is that entry and may not.
    const Case cases[] = {
        {"", "", {0, 1}, std::nullopt, false},
        {"CAFE", "", {0}, std::nullopt, true},
        {"café plus", "", {0}, 0, false},
        {"", "Mus", {1}, std::nullopt, true}, // the name searches while no provider is typed
        {"Radio", "", {}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.provider) + "/" + c.name);
        // Both texts are set for each case because the board is shared, and a leftover provider
        // would hide the name as search text.
        board().setDraftProviderName(QString::fromUtf8(c.provider));
        board().setDraftName(QString::fromUtf8(c.name));
        QList<int> suggested;
        for (const SubscriptionProviderSuggestion& suggestion : board().providerSuggestions()) {
            suggested.append(suggestion.catalogIndex);
            EXPECT_EQ(suggestion.item, catalog.at(suggestion.catalogIndex));
        }
        EXPECT_EQ(suggested, c.suggested);
        EXPECT_EQ(board().selectedProvider(), c.named ? std::optional(catalog.at(*c.named)) : std::nullopt);
        EXPECT_EQ(board().canCreateProvider(), c.canCreate);
    }
}

// ---- Icon search ----

TEST_F(SubscriptionBoard, TypingSearchesOnceForTheTextAfterThePause)
{
    // One letter is too short to search. The results stay empty, and the same rule clears them at
    // once for "x" further down.
    board().queueProviderIconSearch(u"a"_s);
    EXPECT_TRUE(board().providerIconSearchResults().isEmpty());
    // gMock fails a call whose arguments match no expectation, so this also proves that "ab" never
    // reached the store. The text arrives trimmed.
    EXPECT_CALL(*finance, searchFinanceProviderIcons(u"abc"_s, 8, _))
        .WillOnce(Return(QList{iconHit(u"Abc"_s, u"abc"_s, std::nullopt)}));
    board().queueProviderIconSearch(u"ab"_s);
    board().queueProviderIconSearch(u" abc "_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board().providerIconSearchResults().isEmpty(); }));
    EXPECT_FALSE(board().isSearchingProviderIcons());
    board().queueProviderIconSearch(u"x"_s);
    EXPECT_TRUE(board().providerIconSearchResults().isEmpty());
}

// Does not use the fixture, because it needs searches on real worker threads. The first search
// blocks on purpose, and run inline it would block the test itself.
TEST(SubscriptionBoardIconSearch, ASupersededSearchIsCancelledAndItsAnswerDropped)
{
    auto subs = std::make_shared<NiceMock<MockSubscriptionStore>>();
    auto finance = std::make_shared<NiceMock<MockFinanceStore>>();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Set on the worker and polled by the test, hence atomic. The token is stored before it, so
    // the test may read the token once the flag is seen.
    std::atomic_bool firstStarted = false;
    std::optional<CancellationToken> firstToken;
    EXPECT_CALL(*finance, searchFinanceProviderIcons(u"ab"_s, 8, _))
        .WillOnce(Invoke([&](const QString&, qint64, const CancellationToken& token) {
            firstToken = token;
            firstStarted = true;
            // Holds the old search open until the newer one has delivered, so that its answer is
            // certain to come late.
            released.wait();
            return QList{iconHit(u"Old"_s, u"old"_s, std::nullopt)};
        }));
    EXPECT_CALL(*finance, searchFinanceProviderIcons(u"abc"_s, 8, _))
        .WillOnce(Return(QList{iconHit(u"New"_s, u"new"_s, std::nullopt)}));
    SubscriptionBoardModel board(FinanceContext::personal(), subs, finance);
    board.queueProviderIconSearch(u"ab"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstStarted.load(); }));
    board.queueProviderIconSearch(u"abc"_s);
    EXPECT_TRUE(firstToken->isCancelled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board.providerIconSearchResults().isEmpty(); }));
    // The order matters here. The old search is let go, then the pool is drained, then queued
    // deliveries are processed. Only after that would a late "Old" have had its chance to replace
    // "New". Draining the pool before the release would wait forever.
    release.set_value();
    asyncPool().waitForDone();
    QCoreApplication::processEvents();
    ASSERT_EQ(board.providerIconSearchResults().size(), 1);
    EXPECT_EQ(board.providerIconSearchResults().first().label, u"New"_s);
}

// ---- Import ----

TEST_F(SubscriptionBoard, AnImportWithFailedRowsKeepsItsSummaryUpAfterTheReload)
{
    serve({named(u"A"_s)});
    // One import with failed rows and one without. Both reload the list once, and the outcome must
    // survive that reload.
    for (const qint64 errorRows : {2, 0}) {
        SCOPED_TRACE(errorRows);
        YImportApplyResult result;
        result.summary.importedRows = 3;
        result.summary.errorRows = errorRows;
        EXPECT_CALL(*subs, importSubscriptionsCSV(_, u"csv"_s)).WillOnce(Return(result));
        EXPECT_CALL(*subs, listSubscriptions(_));
        board().importSubscriptionsCSV(u"csv"_s);
        ASSERT_TRUE(board().importOutcome());
        EXPECT_EQ(board().importOutcome()->result, result);
        EXPECT_EQ(board().errorMessage(), std::nullopt) << "its Retry would read the list, not import";
        ::testing::Mock::VerifyAndClearExpectations(subs.get());
    }
    EXPECT_CALL(*subs, importSubscriptionsCSV(_, _)).WillOnce(Throw(Error(u"Unreadable."_s)));
    // A failed import changed nothing worth reading, so no listing follows. The reason goes into
    // the outcome, not into the board's general error message.
    EXPECT_CALL(*subs, listSubscriptions(_)).Times(0);
    board().importSubscriptionsCSV(u"csv"_s);
    ASSERT_TRUE(board().importOutcome());
    EXPECT_EQ(board().importOutcome()->failure, u"Unreadable."_s);
    EXPECT_EQ(board().errorMessage(), std::nullopt);
}

// ---- Status, deletion and payments ----

TEST_F(SubscriptionBoard, StatusChangesSendTheCancelDayOrClearIt)
{
    const YSubscription s = named(u"A"_s);
    serve({s});
    board().load();
    // Cancelling sends today as the cancel day. Reactivating sends an explicit null, which clears
    // the stored day, whereas an unset field would not ask for that.
    for (const auto& [status, canceledOn] : {std::pair{YSubscriptionStatus::canceled, Patch<QString>::value(u"2025-03-14"_s)},
                                             std::pair{YSubscriptionStatus::active, Patch<QString>::null()}}) {
        UpdateSubscriptionBody expected;
        expected.status = status;
        expected.canceledOn = canceledOn;
        // The whole body is compared, so a field sent by mistake fails the test. It also catches
        // the nested call: an update to paused would match no expectation.
        EXPECT_CALL(*subs, updateSubscription(s.id, expected)).WillOnce(Invoke([&](const auto&, const auto&) {
            // A second change of the same subscription while this one runs is dropped.
            board().setStatus(s, YSubscriptionStatus::paused);
            return s;
        }));
        EXPECT_CALL(*subs, listSubscriptions(_));
        board().setStatus(s, status);
        EXPECT_FALSE(board().isBusy(s.id));
        ::testing::Mock::VerifyAndClearExpectations(subs.get());
    }
}

TEST_F(SubscriptionBoard, DeletingTheSelectedSubscriptionSelectsTheFirstRemaining)
{
    const YSubscription a = named(u"A"_s), b = named(u"B"_s), c = named(u"C"_s);
    serve({a, b, c});
    board().load();
    board().select(b);
    // The deletion changes the listing in the same step, so the reload sees A and C. B was
    // selected and is gone, so the selection falls to A.
    EXPECT_CALL(*subs, deleteSubscription(b.id)).WillOnce(Invoke([&](const QUuid&) { serve({a, c}); }));
    board().deleteSubscription(b);
    EXPECT_EQ(board().selectedSubscriptionId(), a.id);

    board().select(c);
    // The refused deletion concerns A while C is selected. Both rows and the selection must stay
    // as they were.
    EXPECT_CALL(*subs, deleteSubscription(a.id)).WillOnce(Throw(Error(u"Refused."_s)));
    board().deleteSubscription(a);
    EXPECT_EQ(board().errorMessage(), u"Refused."_s);
    EXPECT_EQ(board().selectedSubscriptionId(), c.id);
    EXPECT_EQ(board().subscriptions().size(), 2);
}

TEST_F(SubscriptionBoard, PayingAPendingPaymentNamesItsSubscriptionAndDayAndRefusesAPaidOne)
{
    const YSubscription s = named(u"A"_s);
    const YSubscriptionPaymentOccurrence pending = due(s, u"2025-03-20"_s);
    serve({s}, {pending});
    board().load();
    // The store still lists the payment as pending after the first round, so it can be paid again
    // with the other `recorded` value. The pay day sent is today, 14 March, while the message
    // names the due day, 20 March.
    for (bool recorded : {true, false}) {
        EXPECT_CALL(*subs, paySubscriptionPaymentOccurrence(pending.id, s.id, std::optional(u"2025-03-14"_s)))
            .WillOnce(Return(YSubscriptionPaymentPayResult{pending, {}, recorded}));
        board().setOccurrenceStatus(pending, Status::paid);
        EXPECT_EQ(board().statusMessage(), u"A marked paid for 20 Mar 2025."_s)
            << "as every other payment change, whether it booked a record or not";
        ::testing::Mock::VerifyAndClearExpectations(subs.get());
    }
    EXPECT_CALL(*subs, paySubscriptionPaymentOccurrence(_, _, _)).Times(0);
    // The status of the payment passed in is enough to refuse it, and the store is not called.
    board().setOccurrenceStatus(due(s, u"2025-03-20"_s, Status::paid), Status::paid);
    EXPECT_EQ(board().errorMessage(), SubscriptionBoardModel::alreadyPaidMessage());
}

TEST_F(SubscriptionBoard, SettingAnOccurrenceBackToPendingClearsThePaidDay)
{
    const YSubscription s = named(u"A"_s);
    const YSubscriptionPaymentOccurrence paid = due(s, u"2025-03-01"_s, Status::paid);
    serve({s}, {paid});
    board().load();
    UpdateSubscriptionPaymentOccurrenceBody expected;
    expected.status = Status::pending;
    // An explicit null is what removes the paid day. A pending payment that kept one would
    // contradict itself.
    expected.paidOn = Patch<QString>::null();
    EXPECT_CALL(*subs, updateSubscriptionPaymentOccurrence(paid.id, s.id, expected)).WillOnce(Return(paid));
    // The payments are read again once after the change, and the status message must still be
    // there afterwards.
    EXPECT_CALL(*subs, listSubscriptionPaymentOccurrences(_, _, _));
    board().setOccurrenceStatus(paid, Status::pending);
    EXPECT_EQ(board().statusMessage(), u"A set to pending for 1 Mar 2025."_s) << "the change says its own outcome";
}

TEST_F(SubscriptionBoard, MarkPaidPaysEachPaymentOnce)
{
    const QString next = u"2025-04-01"_s;
    struct Case {
        const char* name;
        std::optional<Status> shownStatus; // the occurrence of 2025-03-20, if any
        bool nextDayTaken;
        bool createFails;
        // Read only when `createFails` is set, so the rows without a failure can leave it empty.
        std::optional<Status> afterReload; // what the failed creation left for the next day
        int pays;
        bool creates;
        std::optional<QString> error;
        std::optional<QString> status;
    };
    // A pending payment is paid directly. Otherwise one is created for the next billing day, 1
    // April, and then paid, unless that day already has one. When creation fails, the reload
    // decides: a pending payment on that day is paid and the error is dropped, while a paid one
    // leaves "Conflict." standing and nothing is paid twice.
    const Case cases[] = {
        {"pending shown", Status::pending, false, false, std::nullopt, 1, false, std::nullopt,
         u"Music marked paid for 20 Mar 2025."_s},
        {"paid shown, next day free", Status::paid, false, false, std::nullopt, 1, true, std::nullopt,
         u"Music marked paid for 1 Apr 2025."_s},
        {"nothing known, next day free", std::nullopt, false, false, std::nullopt, 1, true, std::nullopt,
         u"Music marked paid for 1 Apr 2025."_s},
        {"paid shown, next day taken", Status::paid, true, false, std::nullopt, 0, false,
         SubscriptionBoardModel::alreadyPaidMessage(), std::nullopt},
        {"creation fails, reload shows it paid", std::nullopt, false, true, Status::paid, 0, true,
         u"Conflict."_s, std::nullopt},
        {"creation fails, reload shows it pending", std::nullopt, false, true, Status::pending, 1, true,
         std::nullopt, u"Music marked paid for 1 Apr 2025."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board_.reset();
        const YSubscription s = named(u"Music"_s, next);
        QList<YSubscriptionPaymentOccurrence> known;
        if (c.shownStatus)
            known.append(due(s, u"2025-03-20"_s, *c.shownStatus));
        if (c.nextDayTaken)
            known.append(due(s, next, Status::paid));
        serve({s}, known);
        board().load();
        ON_CALL(*subs, paySubscriptionPaymentOccurrence(_, _, _))
            .WillByDefault(Return(YSubscriptionPaymentPayResult{}));
        // The payment id is left open because a created payment gets its id from the board. The
        // subscription and the pay day are fixed, and the count is what proves a single payment.
        EXPECT_CALL(*subs, paySubscriptionPaymentOccurrence(_, s.id, std::optional(u"2025-03-14"_s))).Times(c.pays);
        if (c.creates) {
            EXPECT_CALL(*subs, createSubscriptionPaymentOccurrence(s.id, _))
                .WillOnce(Invoke([&](const QUuid&, const CreateSubscriptionPaymentOccurrenceBody& body) {
                    EXPECT_EQ(body.dueOn, next);
                    EXPECT_EQ(body.status, Status::pending);
                    YSubscriptionPaymentOccurrence made = due(s, next);
                    made.id = body.id;
                    if (c.createFails) {
                        // Acts as if the day had been filled by someone else in the meantime: the
                        // listing is changed first, then the creation fails, so the board's reload
                        // finds that payment.
                        serve({s}, known + QList{due(s, next, *c.afterReload)});
                        throw Error(u"Conflict."_s);
                    }
                    return made;
                }));
        } else {
            EXPECT_CALL(*subs, createSubscriptionPaymentOccurrence(_, _)).Times(0);
        }
        board().markNextPaymentPaid(s);
        EXPECT_EQ(board().errorMessage(), c.error);
        EXPECT_EQ(board().statusMessage(), c.status);
        // Both flags must be down on every path, including the failed creation, or the
        // subscription could not be acted on again.
        EXPECT_FALSE(board().isSaving());
        EXPECT_FALSE(board().isBusy(s.id));
        ::testing::Mock::VerifyAndClearExpectations(subs.get());
    }
}

TEST_F(SubscriptionBoard, MarkPaidWithoutAnyDayAsksForOneAndCallsNothing)
{
    // No next billing day and no known payments, so there is no day to create a payment for. The
    // board must ask for one before any store call.
    const YSubscription s = named(u"Music"_s);
    serve({s});
    board().load();
    EXPECT_CALL(*subs, createSubscriptionPaymentOccurrence(_, _)).Times(0);
    EXPECT_CALL(*subs, paySubscriptionPaymentOccurrence(_, _, _)).Times(0);
    board().markNextPaymentPaid(s);
    EXPECT_EQ(board().errorMessage(), SubscriptionBoardModel::missingBillingDateMessage());
}

} // namespace
} // namespace yorvane::test
