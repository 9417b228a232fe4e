/*
 * Exercises the finance side of the local store through its public calls: catalog items, records
 * with their totals, fixed replies for features that the backend alone keeps, and the monthly
 * overview. Two seeded projects, kP and kQ, let the tests show that one project's data doesn't
 * reach the other, and later() moves the store's clock where creation order or update times
 * matter. Records and subscriptions are made by the fixture helpers, then read back through lists
 * or loadFinanceOverview. Plain day arithmetic is tested without a store.
 */
#include "local_seed.h"
#include "local_store_fixture.h"

#include "store/local/local_demo_access.h"
#include "store/local/local_finance_overview.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

using test::expectStoreError;
using test::seed;
using test::utc;

// A constant id that belongs to nothing seeded here; it stands in for an unknown project as well
// as an unknown record, holding or goal.
const QUuid kMissing = QUuid::fromString(QLatin1String("99999999-9999-4999-8999-999999999999"));

class LocalFinanceTest : public test::TwoProjectsTest {
protected:
    // Local days depend on the device's zone, so it is pinned for the life of the fixture and the
    // results don't vary between machines.
    test::ScopedDeviceZone zone_{"UTC"};

    // The title is made from the day, which lets titles() show the order of a list at a glance.
    // The notes are filled so that an update can be seen to keep or clear them. Amounts are in
    // minor units and stay positive for expenses; the type decides which side of the totals they
    // fall on.
    YFinanceRecord record(const FinanceContext& context, const QString& day, qint64 amount,
                          YFinanceRecordType type = YFinanceRecordType::expense, const QString& currency = "EUR",
                          const QUuid& id = QUuid::createUuid())
    {
        CreateFinanceRecordBody body;
        body.id = id;
        body.context = context;
        body.type = type;
        body.title = "T" + day;
        body.amountMinor = amount;
        body.currency = currency;
        body.occurredOn = day;
        body.notes = QString("n");
        return store().createFinanceRecord(body);
    }
    QStringList titles(const FinanceContext& context)
    {
        QStringList out;
        for (const YFinanceRecord& r : store().listFinanceRecords(context).records)
            out << r.title;
        return out;
    }
};

TEST_F(LocalFinanceTest, CatalogItemKeysComeFromTheLabelAndTheItemIsKept)
{
    struct Case {
        const char* label;
        const char* key;
        const char* storedLabel;
    };
    // The key is the label in lower case, with runs of other characters turned into one underscore
    // and none left at the ends: the plus sign and space in Office+ Rent give a single one.
    // Letters outside ASCII don't survive, so Café gives caf, and a label with nothing left gives
    // item. The stored label is merely trimmed, and may end up empty.
    const Case cases[] = {
        {"  Home Office+ Rent!! ", "home_office_rent", "Home Office+ Rent!!"},
        {"Café", "caf", "Café"},
        {"Tea 2 go", "tea_2_go", "Tea 2 go"},
        {"+++", "item", "+++"},
        {"東京", "item", "東京"},
        {"  \n", "item", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const YFinanceCatalogItem item = store().createFinanceCatalogItem(
            YFinanceCatalogKind::incomeSource, QString::fromUtf8(c.label), QString("icon"), std::nullopt);
        EXPECT_EQ(item.key, QString(c.key));
        EXPECT_EQ(item.label, QString::fromUtf8(c.storedLabel));
        EXPECT_EQ(item.source, YFinanceCatalogSource::user);
        EXPECT_EQ(item.status, YFinanceCatalogStatus::active);
        EXPECT_EQ(item.iconKey, QString("icon"));
        EXPECT_EQ(item.createdAt, kNow);
        // Checked straight after each create, so it says nothing about earlier items whose labels
        // led to the same key, item.
        EXPECT_TRUE(store().listFinanceCatalogItems(YFinanceCatalogKind::incomeSource).contains(item));
    }
}

TEST_F(LocalFinanceTest, RecordsListByContextNewestDayFirstWithTotals)
{
    record(FinanceContext::project(kP), "2025-02-01", 100, YFinanceRecordType::expense, "eur");
    // The clock moves on so that the second record of 1 February has a later creation time than
    // the first, which decides their order within the day.
    later("2025-03-01T10:00:00Z");
    record(FinanceContext::project(kP), "2025-02-01", 50);
    record(FinanceContext::project(kP), "2025-02-10", 1000, YFinanceRecordType::income, "usd");
    record(FinanceContext::project(kQ), "2025-02-11", 7);
    record(FinanceContext::personal(), "2025-02-12", 9);
    // A stray scope text never counts as personal.
    LocalFinanceRecordRecord stray{QUuid::createUuid(), "Personal", {}, "expense", "stray", 1, "EUR", "2025-02-13",
                                   {},                   kNow,       kNow, {}};
    // Written directly, because a record created through the store gets its scope from a
    // FinanceContext. Its day is the newest here, so it would head the personal list if it were
    // taken for personal.
    seed(store(), stray);

    const YFinanceRecordList list = store().listFinanceRecords(FinanceContext::project(kP));
    EXPECT_EQ(titles(FinanceContext::project(kP)), QStringList({"T2025-02-10", "T2025-02-01", "T2025-02-01"}));
    EXPECT_EQ(list.records[1].amountMinor, 100) << "same day: the earlier created first";
    EXPECT_EQ(list.records[1].currency, QString("EUR"));
    // The fields are currency, income, expense and net. EUR has expenses of 100 + 50 = 150 and so
    // a net of -150, and the record entered as eur is counted in it; USD has its income alone.
    const QList<YFinanceCurrencyTotal> totals{{"EUR", 0, 150, -150}, {"USD", 1000, 0, 1000}};
    EXPECT_EQ(list.totalsByCurrency, totals);
    EXPECT_EQ(titles(FinanceContext::personal()), QStringList({"T2025-02-12"}));

    // An unknown project is an error and not an empty list.
    expectStoreError([&] { store().listFinanceRecords(FinanceContext::project(kMissing)); }, "Project not found.");
}

// The records of many projects in one read are each project's own list as listFinanceRecords gives it: no
// deleted, personal or other project's record, the same order; a project without records has an empty entry,
// one that does not exist none.
TEST_F(LocalFinanceTest, RecordsOfManyProjectsAreEachProjectsOwnList)
{
    // A project that exists but has no records, to be told apart from kMissing, which doesn't
    // exist.
    const QUuid empty = QUuid::fromString(QLatin1String("33333333-3333-4333-8333-333333333333"));
    test::seedProject(store(), empty, kBefore);
    record(FinanceContext::project(kQ), "2025-02-01", 3);
    record(FinanceContext::project(kP), "2025-02-01", 100);
    later("2025-03-01T10:00:00Z");
    record(FinanceContext::project(kP), "2025-02-01", 50);
    record(FinanceContext::project(kP), "2025-02-10", 1000, YFinanceRecordType::income, "usd");
    // Created and deleted at once, so kP has a deleted record that the read must skip.
    store().deleteFinanceRecord(record(FinanceContext::project(kP), "2025-02-11", 8).id);
    record(FinanceContext::project(kQ), "2025-02-11", 7);
    record(FinanceContext::personal(), "2025-02-12", 9);

    // kP is asked for twice and kMissing is unknown, so five ids lead to three entries.
    const QHash<QUuid, QList<YFinanceRecord>> read = store().listFinanceRecordsOfProjects({kP, kMissing, empty, kQ, kP});
    EXPECT_EQ(read.keys().size(), 3);
    EXPECT_FALSE(read.contains(kMissing));
    for (const QUuid& id : {kP, kQ, empty}) {
        SCOPED_TRACE(id.toString().toStdString());
        // QHash::value() gives an empty list for an absent key too, so this comparison alone
        // couldn't tell the empty project's entry from a missing one; the key count and the
        // contains check above are needed for that.
        EXPECT_EQ(read.value(id), store().listFinanceRecords(FinanceContext::project(id)).records);
    }
    EXPECT_EQ(read.value(kP).size(), 3);
    EXPECT_TRUE(store().listFinanceRecordsOfProjects({}).isEmpty());
}

TEST_F(LocalFinanceTest, CreateStoresWhatItIsGivenAndRefusesTakenIds)
{
    CreateFinanceRecordBody body;
    body.id = QUuid::createUuid();
    body.context = FinanceContext::project(kP);
    body.savedItemId = QUuid::createUuid();
    body.title = "  Rent ";
    // A negative amount, a padded title and a day that is no date are stored as they come: the
    // store doesn't validate them here, so callers can't rely on it to do so.
    body.amountMinor = -5;
    body.currency = " usd";
    body.occurredOn = "not a day";
    const YFinanceRecord created = store().createFinanceRecord(body);
    EXPECT_EQ(created.scope, YTaskScope::project);
    EXPECT_EQ(created.projectId, kP);
    EXPECT_EQ(created.savedItemId, std::nullopt) << "saved items are the backend's";
    EXPECT_EQ(created.title, QString("  Rent "));
    EXPECT_EQ(created.currency, QString(" USD")) << "upper-cased, not trimmed";
    EXPECT_EQ(created.occurredOn, QString("not a day"));
    // Creating a record also stamps its project with the current time, and leaves the other
    // project's timestamp alone.
    EXPECT_EQ(projectUpdatedAt(kP), kNow);
    EXPECT_EQ(projectUpdatedAt(kQ), kBefore);

    // Deleting hides the record but doesn't free its id, so creating it again is refused as a
    // duplicate.
    store().deleteFinanceRecord(body.id);
    expectStoreError([&] { store().createFinanceRecord(body); }, "Finance record already exists.");
    // A fresh id, so that the next refusal can come from the unknown project and not from the
    // taken id.
    body.id = QUuid::createUuid();
    body.context = FinanceContext::project(kMissing);
    expectStoreError([&] { store().createFinanceRecord(body); }, "Project not found.");
    body.context = FinanceContext::personal();
    // Reuses the id of the refused attempt, which works because that attempt stored nothing.
    EXPECT_EQ(store().createFinanceRecord(body).scope, YTaskScope::personal);
}

TEST_F(LocalFinanceTest, UpdateAppliesPresentFieldsAndDeleteHidesTheRecord)
{
    const YFinanceRecord created = record(FinanceContext::project(kP), "2025-02-01", 100);
    later("2025-03-02T00:00:00Z");

    // Fields that aren't set stay as they are: the notes and title survive this update, while the
    // currency is upper-cased as on creation.
    UpdateFinanceRecordBody keepNotes;
    keepNotes.type = YFinanceRecordType::income;
    keepNotes.currency = QString("gbp");
    YFinanceRecord updated = store().updateFinanceRecord(created.id, keepNotes);
    EXPECT_EQ(updated.type, YFinanceRecordType::income);
    EXPECT_EQ(updated.currency, QString("GBP"));
    EXPECT_EQ(updated.notes, QString("n"));
    EXPECT_EQ(updated.title, created.title);
    EXPECT_EQ(updated.updatedAt, utc("2025-03-02T00:00:00Z"));
    // An update stamps the project along with the record, at the moved clock's time.
    EXPECT_EQ(projectUpdatedAt(kP), utc("2025-03-02T00:00:00Z"));

    UpdateFinanceRecordBody clearNotes;
    // A Patch tells three cases apart: not set keeps the value, null clears it, and a value
    // replaces it.
    clearNotes.notes = Patch<QString>::null();
    // A value is sent for the saved item, but the local store keeps none, so the field still reads
    // back empty.
    clearNotes.savedItemId = Patch<QUuid>::value(QUuid::createUuid());
    updated = store().updateFinanceRecord(created.id, clearNotes);
    EXPECT_EQ(updated.notes, std::nullopt);
    EXPECT_EQ(updated.savedItemId, std::nullopt);

    store().deleteFinanceRecord(created.id);
    EXPECT_TRUE(store().listFinanceRecords(FinanceContext::project(kP)).records.isEmpty());
    // The totals have to leave out deleted records as the list does; otherwise EUR would remain
    // here with an amount.
    EXPECT_TRUE(store().listFinanceRecords(FinanceContext::project(kP)).totalsByCurrency.isEmpty());
    // A deleted record answers just like an unknown one, for a second delete as well as for an
    // update.
    expectStoreError([&] { store().deleteFinanceRecord(created.id); }, "Finance record not found.");
    expectStoreError([&] { store().updateFinanceRecord(created.id, keepNotes); }, "Finance record not found.");
    expectStoreError([&] { store().updateFinanceRecord(kMissing, keepNotes); }, "Finance record not found.");
}

// What only the backend keeps answers at once, the same with or without the demo except for four reads.
TEST_F(LocalFinanceTest, BackendOnlyFinanceAnswersFixedReplies)
{
    const QString investments = "Investments are personal cloud finance only in the current backend contract.";
    const QString savings = "Savings are personal cloud finance only in the current backend contract.";
    const QString investmentTx
        = "Investment transactions are personal cloud finance only in the current backend contract.";
    const QString savingsTx = "Savings transactions are personal cloud finance only in the current backend contract.";
    struct Case {
        const char* name;
        // The expectations inside a call take effect when it returns. Where a refusal is due, the
        // store throws before the comparison is reached.
        std::function<void()> call;
        // Left empty, it means the call has to succeed in both rounds; otherwise it is the exact
        // message expected.
        QString refusal;
        // Whether the demo answers it empty instead.
        bool emptyInDemo;
    };
    const FinanceContext p = FinanceContext::project(kP);
    const Case cases[] = {
        {"icons", [&] { EXPECT_TRUE(store().searchFinanceProviderIcons("", 5).isEmpty()); }, {}, false},
        {"saved items", [&] { EXPECT_TRUE(store().listFinanceSavedItems(p, {}, {}).isEmpty()); }, {}, false},
        {"saved item history",
         [&] { EXPECT_TRUE(store().listFinanceSavedItemValueHistory(kMissing, {}, {}).isEmpty()); }, {}, false},
        {"create saved item", [&] { store().createFinanceSavedItem({}); },
         "Local project finance saved items are not backed by the current local store.", false},
        {"income transfer", [&] { store().transferProjectIncomeToPersonal({kP, kMissing, {}, {}}); },
         "Move this local project to Cloud before transferring income to Personal Finance.", false},
        {"investment summary",
         [&] { EXPECT_EQ(store().loadFinanceInvestmentSummary(p), YFinanceInvestmentSummary::empty()); }, investments,
         true},
        {"holding", [&] { store().createFinanceInvestmentHolding(p, {}); }, investments, false},
        {"archive holding", [&] { store().archiveFinanceInvestmentHolding(kMissing); }, investments, false},
        {"investment transactions",
         [&] { EXPECT_TRUE(store().listFinanceInvestmentTransactions(kMissing).isEmpty()); }, investmentTx, true},
        {"investment transaction", [&] { store().createFinanceInvestmentTransaction({}); }, investmentTx, false},
        {"savings summary",
         [&] { EXPECT_EQ(store().loadFinanceSavingsSummary(FinanceContext::personal()), YFinanceSavingsSummary::empty()); },
         savings, true},
        {"savings goal", [&] { store().createFinanceSavingsGoal(p, {}); }, savings, false},
        {"savings goal update", [&] { store().updateFinanceSavingsGoal(kMissing, {}); }, savings, false},
        {"contribution", [&] { store().createFinanceSavingsContribution(p, {}); }, savings, false},
        {"savings transactions", [&] { EXPECT_TRUE(store().listFinanceSavingsTransactions(kMissing).isEmpty()); },
         savingsTx, true},
        {"savings transaction", [&] { store().createFinanceSavingsTransaction({}); }, savingsTx, false},
    };
    // The round without the demo has to come first, because the demo ids stay set from the second
    // round until they are cleared below.
    for (const bool demo : {false, true}) {
        // The demo holds kP alone, yet the savings summary is asked for personal finance and the
        // transactions for kMissing, and they answer empty too. For these reads it counts that a
        // demo is set, not which project it names.
        if (demo)
            LocalDemoAccess::setDemoProjectIds({kP});
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (demo ? " (demo)" : ""));
            // Three outcomes share this line: a call without a refusal succeeds in both rounds, a
            // read marked emptyInDemo succeeds in the second, and the remaining calls are refused
            // in both.
            if (c.refusal.isEmpty() || (demo && c.emptyInDemo))
                EXPECT_NO_THROW(c.call());
            else
                expectStoreError(c.call, c.refusal);
        }
    }
    // The demo ids are static state that outlives the store, so they would change the answers in
    // later tests.
    LocalDemoAccess::clear();
}

TEST_F(LocalFinanceTest, PaymentHistoryIsAnEmptyAnswerOfToday)
{
    // The project doesn't exist, but this call isn't refused for it: the reply echoes the request
    // and carries no rows.
    const YFinancePaymentHistoryResponse reply = store().loadFinancePaymentHistory(
        FinanceContext::project(kMissing), YFinancePaymentHistoryPeriod::year, YFinancePaymentHistoryEntryType::income,
        QString("rent"), 2024);
    EXPECT_EQ(reply.scope, YTaskScope::project);
    EXPECT_EQ(reply.projectId, kMissing);
    // Both ends are the fixture's current day. The requested year 2024 is echoed further down but
    // doesn't move them.
    EXPECT_EQ(reply.from, QString("2025-03-01"));
    EXPECT_EQ(reply.to, QString("2025-03-01"));
    EXPECT_EQ(reply.period, YFinancePaymentHistoryPeriod::year);
    EXPECT_EQ(reply.query, QString("rent"));
    EXPECT_EQ(reply.year, 2024);
    EXPECT_EQ(reply.baseCurrency, QString("USD"));
    EXPECT_EQ(reply.referenceCurrencies, QStringList({"USD", "EUR", "GBP"}));
    EXPECT_TRUE(reply.rows.isEmpty() && reply.totalsByCurrency.isEmpty() && reply.monthSummaries.isEmpty());
}

TEST(LocalFinanceOverviewDays, MonthEndsAndShifts)
{
    struct Case {
        const char* day;
        int months;
        const char* shifted;
        const char* endOfMonth;
    };
    // Shifting keeps the day of the month where it exists and otherwise takes the month's last
    // day, so 2025-03-31 less one month is 2025-02-28. February 2024 ends on the 29th as a leap
    // year. The last column belongs to the unshifted day: for 2025-01-01 shifted by -1 it is still
    // the end of January.
    const Case cases[] = {
        {"2024-02-10", 0, "2024-02-10", "2024-02-29"},
        {"2025-02-03", 0, "2025-02-03", "2025-02-28"},
        {"2025-01-01", -1, "2024-12-01", "2025-01-31"},
        {"2025-03-31", -1, "2025-02-28", "2025-03-31"},
        {"2025-12-15", 1, "2026-01-15", "2025-12-31"},
        // Not a day: today stands in for it.
        {"garbage", 0, "2025-06-07", "2025-06-30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // Today is passed in and not read from a clock, which is why this test needs no store.
        EXPECT_EQ(LocalFinanceOverview::addMonths(c.day, c.months, "2025-06-07"), QString(c.shifted));
        EXPECT_EQ(LocalFinanceOverview::endOfMonth(c.day, "2025-06-07"), QString(c.endOfMonth));
    }
}

class LocalFinanceOverviewTest : public LocalFinanceTest {
protected:
    void SetUp() override
    {
        LocalFinanceTest::SetUp();
        // Runs after the base SetUp and moves the clock to mid-May, so that May is the current
        // month and April the one it is compared with.
        later("2025-05-15T12:00:00Z");
    }
    // Returns the new id, so a test can pause the subscription or link it to a vault record. It
    // sets no status, and a subscription made this way counts as active.
    QUuid subscription(const FinanceContext& context, const QString& name, std::optional<QString> nextBillingOn,
                       qint64 amount = 1200, const QString& currency = "EUR",
                       YSubscriptionBillingInterval interval = YSubscriptionBillingInterval::monthly)
    {
        CreateSubscriptionBody body;
        body.id = QUuid::createUuid();
        body.context = context;
        body.name = name;
        body.billingInterval = interval;
        body.amountMinor = amount;
        body.currency = currency;
        body.nextBillingOn = nextBillingOn;
        store().createSubscription(body);
        return body.id;
    }
};

TEST_F(LocalFinanceOverviewTest, WindowsBucketsAndComparisons)
{
    const FinanceContext p = FinanceContext::project(kP);
    record(p, "2025-05-31", 300);                                   // later this month still counts
    record(p, "2025-05-02", 1000, YFinanceRecordType::income);
    record(p, "2025-04-30", 200);
    record(p, "2025-04-01", 50, YFinanceRecordType::expense, "USD"); // only last month
    record(p, "2025-03-01", 40);
    record(p, "2025-02-28", 999);                                   // before the three-month window
    // Another project's large expense in the same month; if it leaked in, May's 300 would become
    // 5300.
    record(FinanceContext::project(kQ), "2025-05-03", 5000);

    // Three months means the current one and the two before it, so the window runs from 1 March to
    // 31 May.
    const YFinanceOverview overview = store().loadFinanceOverview(p, YFinanceOverviewMonths::three);
    EXPECT_EQ(overview.scope, YTaskScope::project);
    EXPECT_EQ(overview.projectId, kP);
    EXPECT_EQ(overview.selectedMonths, YFinanceOverviewMonths::three);
    EXPECT_EQ(overview.generatedAt, utc("2025-05-15T12:00:00Z"));
    EXPECT_EQ(overview.currentMonth.from, QString("2025-05-01"));
    EXPECT_EQ(overview.currentMonth.to, QString("2025-05-31"));
    EXPECT_EQ(overview.currentMonth.totalsByCurrency, QList<YFinanceCurrencyTotal>({{"EUR", 1000, 300, 700}}));
    EXPECT_EQ(overview.previousMonth.from, QString("2025-04-01"));
    EXPECT_EQ(overview.previousMonth.to, QString("2025-04-30"));
    // Current month less previous month, as income, expense and net. EUR went from 0, 200, -200 to
    // 1000, 300, 700, which gives 1000, 100, 900. USD was spent in April alone, so it has to
    // appear although May lacks it: its expense falls by 50 and its net rises by 50.
    const QList<YFinanceOverviewComparisonByCurrency> deltas{{"EUR", 1000, 100, 900}, {"USD", 0, -50, 50}};
    EXPECT_EQ(overview.comparisonByCurrency, deltas);

    ASSERT_EQ(overview.monthBuckets.size(), 3);
    EXPECT_EQ(overview.monthBuckets[0].month, QString("2025-03"));
    // Buckets run from the oldest month to the newest. March holds the 40 from its first day, and
    // the 999 spent the day before falls outside.
    EXPECT_EQ(overview.monthBuckets[0].totalsByCurrency, QList<YFinanceCurrencyTotal>({{"EUR", 0, 40, -40}}));
    EXPECT_EQ(overview.monthBuckets[2].month, QString("2025-05"));
    EXPECT_EQ(overview.investments, YFinanceInvestmentSummary::empty());
    EXPECT_EQ(overview.savings.totalSavings, QString("0.00"));

    const YFinanceOverview one = store().loadFinanceOverview(p, YFinanceOverviewMonths::one);
    ASSERT_EQ(one.monthBuckets.size(), 1);
    EXPECT_EQ(one.monthBuckets[0].month, QString("2025-05"));
    // The comparison with April doesn't depend on the chosen window, even where that covers just
    // May.
    EXPECT_EQ(one.comparisonByCurrency, deltas);

    const YFinanceOverview personal = store().loadFinanceOverview(FinanceContext::personal(), YFinanceOverviewMonths::six);
    EXPECT_EQ(personal.scope, YTaskScope::personal);
    EXPECT_EQ(personal.projectId, std::nullopt);
    EXPECT_TRUE(personal.currentMonth.totalsByCurrency.isEmpty());
    expectStoreError([&] { store().loadFinanceOverview(FinanceContext::project(kMissing), YFinanceOverviewMonths::one); },
                     "Project not found.");
}

TEST_F(LocalFinanceOverviewTest, TopAndRecentExpenses)
{
    const FinanceContext p = FinanceContext::project(kP);
    // Nine expenses from 1 to 9 May with amounts 100 to 108, one more than either list keeps per
    // currency. The day is padded to two digits so that it sorts and compares as ISO text.
    for (int i = 0; i < 9; ++i)
        record(p, QString("2025-05-%1").arg(i + 1, 2, 10, QChar('0')), 100 + i);
    record(p, "2025-05-20", 999, YFinanceRecordType::expense, "JPY");
    // Income larger than the expenses and newer than them, so it would lead both lists if the type
    // weren't checked.
    record(p, "2025-05-21", 100000, YFinanceRecordType::income);
    record(p, "2025-01-01", 5000);

    const YFinanceOverview overview = store().loadFinanceOverview(p, YFinanceOverviewMonths::one);
    QList<qint64> top;
    for (const YFinanceRecord& r : overview.topExpenses)
        top << r.amountMinor;
    // Each currency keeps its own eight largest, yen after euro cents: 999 yen outranks no cent amount.
    // January's large expense is outside the month.
    EXPECT_EQ(top, QList<qint64>({108, 107, 106, 105, 104, 103, 102, 101, 999}));
    // Unlike the top list, the recent one has a single limit of eight across currencies: the yen
    // expense of 20 May takes one place, leaving seven for 9 May back to 3 May.
    QStringList recent;
    for (const YFinanceRecord& r : overview.recentExpenses)
        recent << r.occurredOn;
    EXPECT_EQ(recent, QStringList({"2025-05-20", "2025-05-09", "2025-05-08", "2025-05-07", "2025-05-06", "2025-05-05",
                                   "2025-05-04", "2025-05-03"}));
}

TEST_F(LocalFinanceOverviewTest, UpcomingPaymentsAndRunRate)
{
    const FinanceContext p = FinanceContext::project(kP);
    // S0 to S11 fall on 10 to 21 June. Adding 10 keeps the day at two digits without padding.
    for (int i = 0; i < 12; ++i)
        subscription(p, QString("S%1").arg(i), QString("2025-06-%1").arg(i + 10));
    const QUuid past = subscription(p, "Past", QString("2025-01-01"), 5200, "usd", YSubscriptionBillingInterval::weekly);
    subscription(p, "NoDay", std::nullopt);
    // Due sooner than S0, so it would take a place near the front if its paused status were
    // ignored.
    const QUuid paused = subscription(p, "Paused", QString("2025-05-16"));
    UpdateSubscriptionBody pause;
    pause.status = YSubscriptionStatus::paused;
    store().updateSubscription(paused, pause);
    // A linked vault record names the payment's vault record.
    CreateVaultRecordBody vault;
    vault.id = QUuid::createUuid();
    vault.context = VaultContext::project(kP);
    vault.type = YVaultRecordType::email;
    vault.name = "mail";
    vault.subscriptionId = past;
    store().createVaultRecord(vault);

    const YFinanceOverview overview = store().loadFinanceOverview(p, YFinanceOverviewMonths::one);
    // Thirteen active subscriptions have a day, Past and S0 to S11, but the list stops at twelve.
    // Past comes first, so S11 is the one cut off and S10 ends the list.
    ASSERT_EQ(overview.upcomingSubscriptionPayments.size(), 12);
    const YFinanceOverviewSubscriptionPayment& first = overview.upcomingSubscriptionPayments.first();
    EXPECT_EQ(first.subscriptionId, past) << "a day in the past stays first";
    // The payment's id is made from the subscription's id in upper case and the billing day, so it
    // changes when the next billing day does.
    EXPECT_EQ(first.id, "subscription:" + ids::upper(past) + ":2025-01-01");
    EXPECT_EQ(first.source, QString("subscription_next_billing"));
    EXPECT_EQ(first.vaultRecordId, vault.id);
    EXPECT_EQ(first.vaultRecordType, YVaultRecordType::email);
    EXPECT_EQ(first.status, YSubscriptionPaymentOccurrenceStatus::pending);
    EXPECT_EQ(first.amountMinor, 5200);
    EXPECT_EQ(first.currency, QString("USD"));
    EXPECT_EQ(overview.upcomingSubscriptionPayments.last().subscriptionName, QString("S10"));
    // Monthly 1200 EUR × 13 active (the one without a day included); weekly 5200 USD → 22533.
    const QList<YFinanceOverviewRunRateByCurrency> runRate{{"EUR", 1200 * 13}, {"USD", 22533}};
    EXPECT_EQ(overview.subscriptionMonthlyRunRateByCurrency, runRate);
}

} // namespace
} // namespace yorvane
