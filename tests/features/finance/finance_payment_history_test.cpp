// The payment history section's model and lists: the debounced search, the filters and the year, the month
// kept or dropped after a load, the three failure sentences, the newest answer winning, and the rows, totals,
// labels and rail entries derived from a reply. Then the same on the store of this computer and on the
// loopback backend. Berlin, 14 March 2025.

#include "features/finance/finance_payment_history_model.h"

#include "finance_store_fixtures.h"
#include "support/mock_finance_store.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include "backend/backend_fixture.h"
#include "core/error.h"
#include "model/finance/money_format.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/local/local_project_data_store.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QJsonArray>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>

using namespace Qt::StringLiterals;
using ::testing::_;
using ::testing::Eq;
using ::testing::Invoke;
using ::testing::NiceMock;
using ::testing::Return;

namespace yorvane::test {
namespace {

using Period = YFinancePaymentHistoryPeriod;
using Type = YFinancePaymentHistoryEntryType;
using Kind = YFinancePaymentHistoryEntryKind;
using Source = YFinancePaymentHistorySource;
namespace L = FinancePaymentHistoryLists;

// Title and item key are the same text, and the date is the 7th of the month, so "2025-03" gives
// "2025-03-07". The amount is positive for an expense too, because the sign shown comes from the
// kind.
YFinancePaymentHistoryEntry row(const QString& id, const QString& month, const QString& itemKey,
                                Kind kind = Kind::expense, qint64 amount = 1000)
{
    YFinancePaymentHistoryEntry r;
    r.id = id;
    r.month = month;
    r.date = month + u"-07"_s;
    r.itemKey = itemKey;
    r.title = itemKey;
    r.entryType = kind;
    r.amountMinor = amount;
    r.currency = u"EUR"_s;
    return r;
}

// Expense and subscription are fixed at 300 and 200, so the spend of any such total is 500
// whatever net is passed in.
YFinancePaymentHistoryReferenceTotal refTotal(const QString& currency, qint64 net)
{
    YFinancePaymentHistoryReferenceTotal t;
    t.currency = currency;
    t.netMinor = net;
    t.expenseMinor = 300;
    t.subscriptionMinor = 200;
    return t;
}

// The count is taken as given and nothing ties it to the rows of a reply; a test that compares the
// two has to keep them in step itself.
YFinancePaymentHistoryMonthSummary month(const QString& key, qint64 count,
                                         QList<YFinancePaymentHistoryReferenceTotal> totals = {})
{
    YFinancePaymentHistoryMonthSummary s;
    s.month = key;
    s.count = count;
    s.referenceTotals = std::move(totals);
    return s;
}

// The range is the twelve months that end with March 2025. Tests that read a range label without
// setting their own dates rely on it for "Apr 2024 - Mar 2025".
YFinancePaymentHistoryResponse reply(QList<YFinancePaymentHistoryMonthSummary> months = {},
                                     QList<YFinancePaymentHistoryEntry> rows = {})
{
    YFinancePaymentHistoryResponse r;
    r.period = Period::twelveMonths;
    r.from = u"2024-04-01"_s;
    r.to = u"2025-03-31"_s;
    r.referenceCurrencies = {u"EUR"_s, u"USD"_s};
    r.monthSummaries = std::move(months);
    r.rows = std::move(rows);
    return r;
}

// Runs the model against a mock store. The tests look at the result straight after load(), so a
// store call has to be finished by the time load() returns; only the search, which waits on a
// timer, needs the event loop.
class PaymentHistory : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        // Answers each load a test does not script. A test that sets its own ON_CALL later
        // overrides this one, since gMock uses the newest that matches.
        ON_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _)).WillByDefault(Return(reply()));
    }

    // Builds the model on first use, so a test can put its expectations on the store before the
    // model exists. The tester watches the row model from then on and checks each change the test
    // causes.
    FinancePaymentHistoryModel& model()
    {
        if (!model_) {
            model_ = std::make_unique<FinancePaymentHistoryModel>(FinanceContext::personal(), finance);
            tester_ = std::make_unique<QAbstractItemModelTester>(model_->rowModel());
        }
        return *model_;
    }

    // Members are destroyed in reverse order: the tester goes first, then the model it watches,
    // then the store and this scope. Moving this line below the model would end the scope while
    // the model still lives.
    InlineAsyncScope inlineCalls;
    std::shared_ptr<NiceMock<MockFinanceStore>> finance = std::make_shared<NiceMock<MockFinanceStore>>();
    std::unique_ptr<FinancePaymentHistoryModel> model_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

// Three changes in a row restart one wait, since the event loop does not run between them. Only
// the last text, " abc ", reaches the store, as "abc".
TEST_F(PaymentHistory, TypingLoadsOnceAfterTheLastKeystrokeWithTheTrimmedText)
{
    // Once a method has an expectation, a call with other arguments fails the test even on a
    // NiceMock, so a load for "a" or "ab" would be noticed.
    EXPECT_CALL(*finance, loadFinancePaymentHistory(_, Period::twelveMonths, Type::all, Eq(u"abc"_s), Eq(std::nullopt)))
        .Times(1);
    model().updateSearchText(u" a"_s);
    model().updateSearchText(u" ab"_s);
    model().updateSearchText(u" abc "_s);
    EXPECT_EQ(model().searchText(), u" abc "_s) << "the field keeps what was typed";
    // The timer cannot fire until the event loop runs, so typing alone must not have brought a
    // reply.
    EXPECT_FALSE(model().hasResponse());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model().hasResponse(); }));
    // Waits one more full delay plus 50 ms, so that a second load left on the timer would still
    // arrive inside the test and break the Times(1).
    QTest::qWait(FinancePaymentHistoryModel::kSearchDelayMs + 50);
}

// Three spaces still cause one load, but the search goes out as no value rather than as an empty
// string.
TEST_F(PaymentHistory, BlanksSearchForNothing)
{
    EXPECT_CALL(*finance, loadFinancePaymentHistory(_, _, _, Eq(std::nullopt), _)).Times(1);
    model().updateSearchText(u"   "_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model().hasResponse(); }));
}

TEST_F(PaymentHistory, TheYearStaysWithinItsRangeAndLoadsOnlyForOneYear)
{
    EXPECT_EQ(model().selectedYear(), 2025);
    // The period is still twelve months here, so moving the year is only remembered. 1999 is
    // raised to 2000 and 2150 is lowered to 2100.
    EXPECT_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _)).Times(0);
    model().setYear(1999);
    EXPECT_EQ(model().selectedYear(), 2000);
    model().setYear(2150);
    EXPECT_EQ(model().selectedYear(), 2100);
    ::testing::Mock::VerifyAndClearExpectations(finance.get());

    // The year remembered above, 2100, goes out with the switch to one year. Clearing the
    // expectations left the ON_CALL of SetUp in place, so that default reply answers here.
    EXPECT_CALL(*finance, loadFinancePaymentHistory(_, Period::year, _, _, Eq(std::optional<qint64>(2100)))).Times(1);
    model().setPeriod(Period::year);
    EXPECT_CALL(*finance, loadFinancePaymentHistory(_, Period::year, _, _, Eq(std::optional<qint64>(2024)))).Times(1);
    model().setYear(2024);
    // Setting the same year again must not load; a second request for 2024 would exceed the
    // Times(1).
    model().setYear(2024);
    // The filter is on the year 2024, but the scripted reply says twelve months, and the label
    // goes by the reply's own period and dates.
    EXPECT_EQ(model().rangeLabel(), u"Apr 2024 - Mar 2025"_s) << "the reply's range once it came";
}

// Setting a filter to the value it has leaves everything as it was. A real change loads and drops
// the chosen month.
TEST_F(PaymentHistory, AnUnchangedFilterNeitherLoadsNorDropsTheMonth)
{
    ON_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _))
        .WillByDefault(Return(reply({month(u"2025-02"_s, 1)}, {row(u"a"_s, u"2025-02"_s, u"x"_s)})));
    model().load();
    model().selectMonth(u"2025-02"_s);
    // Set only after load(), which would otherwise count against the Times(0).
    EXPECT_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _)).Times(0);
    model().setPeriod(Period::twelveMonths);
    model().setEntryType(Type::all);
    EXPECT_EQ(model().selectedMonth(), u"2025-02"_s);
    ::testing::Mock::VerifyAndClearExpectations(finance.get());

    EXPECT_CALL(*finance, loadFinancePaymentHistory(_, _, Type::expense, _, _)).Times(1);
    model().setEntryType(Type::expense);
    // The reply to this load still has February 2025, so it is the change of filter that drops the
    // month and not its absence from the reply.
    EXPECT_EQ(model().selectedMonth(), std::nullopt);
}

TEST_F(PaymentHistory, ALoadKeepsTheChosenMonthOnlyWhenTheReplyHasIt)
{
    const YFinancePaymentHistoryResponse both = reply({month(u"2025-01"_s, 1), month(u"2025-02"_s, 1)});
    // The replies are handed out in this order: load() and the first refresh() get both months,
    // and the second refresh() gets January alone, which leaves the chosen February without a
    // match.
    EXPECT_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _))
        .WillOnce(Return(both))
        .WillOnce(Return(both))
        .WillOnce(Return(reply({month(u"2025-01"_s, 1)})));
    model().load();
    model().selectMonth(u"2025-02"_s);
    model().refresh();
    EXPECT_EQ(model().selectedMonth(), u"2025-02"_s);
    model().refresh();
    EXPECT_EQ(model().selectedMonth(), std::nullopt);
}

TEST_F(PaymentHistory, FailuresBecomeOneOfThreeSentencesAndKeepTheRows)
{
    struct Case {
        const char* name;
        QString error;
        QString expected;
    };
    // The sentence is picked from the words of the error. "OFFLINE" in capitals counts as offline,
    // so case does not matter, while "Cannot connect" gets the general sentence and not the one
    // about reaching the service.
    const Case cases[] = {
        {"refused", u"The server refused the request (403)."_s, u"You do not have access to this finance history."_s},
        {"timed out", u"The request timed out."_s, u"Could not reach Yorvane. Your existing payment history is kept on screen."_s},
        {"offline", u"You appear to be OFFLINE."_s, u"Could not reach Yorvane. Your existing payment history is kept on screen."_s},
        {"cannot connect", u"Cannot connect to the Yorvane API. Check your connection and try again."_s,
         u"Could not load payment history. Try again in a moment."_s},
        {"mapping", u"Finance payment history response could not be mapped."_s,
         u"Could not load payment history. Try again in a moment."_s},
        {"refused by the cloud", u"The cloud does not allow this for your account."_s,
         u"You do not have access to this finance history."_s},
        {"no answer from the cloud", u"The cloud did not answer in time."_s,
         u"Could not reach Yorvane. Your existing payment history is kept on screen."_s},
        {"the cloud's own trouble", u"The cloud ran into a problem. Try again later."_s,
         u"Could not load payment history. Try again in a moment."_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(L::friendlyErrorMessage(c.error), c.expected) << c.name;

    // Rows, then a failure, then an empty reply. The throwing lambda names its return type because
    // it has no return statement; it would otherwise be deduced as void and not fit the mocked
    // method.
    EXPECT_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _))
        .WillOnce(Return(reply({}, {row(u"a"_s, u"2025-02"_s, u"x"_s)})))
        .WillOnce(Invoke([](auto&&...) -> YFinancePaymentHistoryResponse { throw Error(u"The request timed out."_s); }))
        .WillOnce(Return(reply()));
    model().load();
    model().refresh();
    EXPECT_EQ(model().errorMessage(), u"Could not reach Yorvane. Your existing payment history is kept on screen."_s);
    EXPECT_EQ(model().paymentCount(), 1) << "the earlier rows stay";
    // The failure has to end the loading state as well, or the section would go on showing a load
    // that is over.
    EXPECT_FALSE(model().isLoading());
    // The next good reply clears the sentence of the failure before it.
    model().refresh();
    EXPECT_EQ(model().errorMessage(), std::nullopt);
}

TEST_F(PaymentHistory, AnOlderAnswerArrivingLastIsDroppedAndACancelledOneSaysNothing)
{
    // The second request starts and answers while the first is still with the store.
    int calls = 0;
    // The store call itself changes the filter, so the second request runs from start to end
    // inside the first. The first then returns its "old" row as the last answer to arrive.
    ON_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _))
        .WillByDefault(Invoke([&](auto&&...) {
            // Counted before the nested call, so that the inner request sees 2 and returns instead
            // of changing the filter again.
            if (++calls == 1) {
                model().setEntryType(Type::expense);
                return reply({}, {row(u"old"_s, u"2025-01"_s, u"x"_s)});
            }
            return reply({}, {row(u"new"_s, u"2025-02"_s, u"y"_s), row(u"new2"_s, u"2025-02"_s, u"z"_s)});
        }));
    model().load();
    EXPECT_EQ(calls, 2);
    // The old answer has one row and the new one two, so the count alone tells which of them was
    // kept.
    EXPECT_EQ(model().paymentCount(), 2) << "the newer answer stays";
    // The dropped answer is the last to finish, and it must not leave the model loading.
    EXPECT_FALSE(model().isLoading());
    EXPECT_EQ(model().errorMessage(), std::nullopt);

    // A failure of the superseded request says nothing either.
    calls = 0;
    ON_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _))
        .WillByDefault(Invoke([&](auto&&...) -> YFinancePaymentHistoryResponse {
            if (++calls == 1) {
                // The type is expense since the first half of the test, so it has to change to
                // something else here; the same value would start no second request.
                model().setEntryType(Type::income);
                throw Error(u"The request was cancelled."_s);
            }
            return reply();
        }));
    model().load();
    EXPECT_EQ(model().errorMessage(), std::nullopt);
    EXPECT_FALSE(model().isLoading());
}

// Nothing is loaded in this test. The first of the three fallback currencies, USD, is also the
// currency of the zero total, and the range label is the short name of the chosen period.
TEST_F(PaymentHistory, WithoutAReplyTheFiguresHaveTheirFallbacks)
{
    EXPECT_EQ(model().displayCurrencies(), (QStringList{u"USD"_s, u"EUR"_s, u"GBP"_s}));
    EXPECT_TRUE(model().selectedRows().isEmpty());
    EXPECT_EQ(model().itemCount(), 0);
    EXPECT_EQ(model().selectedReferenceTotal().currency, u"USD"_s);
    EXPECT_EQ(model().selectedReferenceTotal().netMinor, 0);
    EXPECT_EQ(model().rangeLabel(), u"12M"_s);
    EXPECT_EQ(model().typeLabel(), u"All entries"_s);
    EXPECT_EQ(model().headerSubtitle(), u"Search item, provider or note"_s);
}

TEST_F(PaymentHistory, AChosenMonthNarrowsRowsItemsAndTotals)
{
    // The months come out of order, March has a USD total ahead of its EUR one, and February has
    // USD only. Each of these decides one of the checks below.
    YFinancePaymentHistoryResponse r =
        reply({month(u"2025-01"_s, 1), month(u"2025-03"_s, 3, {refTotal(u"USD"_s, 5), refTotal(u"EUR"_s, -1250)}),
               month(u"2025-02"_s, 0, {refTotal(u"USD"_s, 9)})},
              {row(u"1"_s, u"2025-03"_s, u"rent"_s), row(u"2"_s, u"2025-03"_s, u"rent"_s),
               row(u"3"_s, u"2025-03"_s, u"cloud"_s), row(u"4"_s, u"2025-01"_s, u"rent"_s)});
    // The blank code is dropped from the display currencies, which leaves EUR as the one whose
    // totals are shown.
    r.referenceCurrencies = {QString(), u"EUR"_s};
    r.referenceTotals = {refTotal(u"EUR"_s, 777)};
    ON_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _)).WillByDefault(Return(r));
    model().load();

    EXPECT_EQ(model().displayCurrencies(), QStringList{u"EUR"_s});
    EXPECT_EQ(model().paymentCount(), 4);
    EXPECT_EQ(model().selectedReferenceTotal().netMinor, 777);
    // The first entry has an empty key and stands for all months; the rest are sorted by month,
    // whatever their order in the reply.
    QStringList keys;
    for (const FinancePaymentHistoryMonthEntry& m : model().monthEntries())
        keys.append(m.key);
    EXPECT_EQ(keys, (QStringList{QString(), u"2025-03"_s, u"2025-02"_s, u"2025-01"_s})) << "newest first";
    EXPECT_EQ(model().monthEntries().first().count, 4);
    EXPECT_TRUE(model().monthEntries().first().selected);

    model().selectMonth(u"2025-03"_s);
    EXPECT_EQ(model().paymentCount(), 3);
    // Three March rows share two item keys, "rent" twice and "cloud" once, so they make two items.
    EXPECT_EQ(model().itemCount(), 2);
    EXPECT_EQ(model().rowEntries().size(), 3);
    // March's EUR total is found by its currency. Taking the first total of the month would give
    // the 5 in USD.
    EXPECT_EQ(model().selectedReferenceTotal().netMinor, -1250);
    // The minus is put in front of the text of the bare amount: a net of -1250 is written as "-"
    // and then 1250 formatted.
    EXPECT_EQ(model().netText(), u"-"_s + MoneyFormat::displayMinor(1250, u"EUR"_s));
    EXPECT_TRUE(model().netNegative());
    // Spend is expense plus subscription, 300 + 200.
    EXPECT_EQ(model().spendText(), MoneyFormat::displayMinor(500, u"EUR"_s));
    // Index 1 is March, because index 0 is the entry for all months.
    EXPECT_TRUE(model().monthEntries()[1].selected);
    EXPECT_EQ(model().listSubtitle(), u"March 2025 - All entries"_s);
    EXPECT_EQ(model().headerSubtitle(), u"4 payments - Apr 2024 - Mar 2025 - All entries"_s) << "all rows of the reply";

    // February has rows in no currency but a total of 9 in USD. That is not the shown currency, so
    // the figure falls back to the EUR total of the whole reply.
    model().selectMonth(u"2025-02"_s);
    EXPECT_EQ(model().selectedReferenceTotal().netMinor, 777) << "no EUR total that month: the reply's";
}

// A new set of comparison currencies needs new figures from the store, while a new date style only
// changes how the present ones are written. Before the first load there is nothing to renew, so
// the change is just kept.
TEST_F(PaymentHistory, OnlyAChangeOfTheComparisonCurrenciesAsksAgainAndOnlyOnceAsked)
{
    LocalePreferences euros;
    euros.setPriceHistoryCurrencies({u"EUR"_s, u"USD"_s});
    LocalePreferences francs = euros;
    francs.setPriceHistoryCurrencies({u"CHF"_s});
    LocalePreferences otherDays = euros;
    otherDays.dateFormat = DateFormatStyle::ymd;
    struct Case {
        const char* name;
        bool loadedBefore;
        // A reference to one of the preferences above, which therefore have to outlive the table.
        const LocalePreferences& next;
        int loads;
    };
    // The number counts the first load() too: 2 means that load and one more after the change, 1
    // means the change asked for nothing.
    const Case cases[] = {
        {"other currencies after a load", true, francs, 2},
        {"another date style", true, otherDays, 1},
        {"the same preferences", true, euros, 1},
        {"other currencies before the section was shown", false, francs, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::testing::Mock::VerifyAndClearExpectations(finance.get());
        // The counter lives for one round and the action captures it by reference, so both are set
        // up afresh each time round.
        int loads = 0;
        ON_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _)).WillByDefault(Invoke([&](auto&&...) {
            ++loads;
            return reply();
        }));
        // A model of its own for each round, since the shared one would carry the "already loaded"
        // state into the last case.
        FinancePaymentHistoryModel history(FinanceContext::personal(), finance);
        history.setLocalePreferences(euros);
        if (c.loadedBefore)
            history.load();
        history.setLocalePreferences(c.next);
        EXPECT_EQ(loads, c.loads);
        // The preferences are taken over in every case, also where no load follows.
        EXPECT_EQ(history.localePreferences(), c.next);
    }
}

TEST_F(PaymentHistory, AProjectOnThisComputerSaysWhereHistoryComesFrom)
{
    model().load();
    ASSERT_TRUE(model().hasResponse());
    EXPECT_EQ(model().emptyTitle(), u"No payments found"_s);
    // Created after the load, so that it counts only the signal of the switch below.
    QSignalSpy changed(&model(), &FinancePaymentHistoryModel::changed);
    model().setStoredOnThisComputer(true);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(model().emptyTitle(), u"Payment history is kept in the cloud"_s);
    EXPECT_TRUE(model().emptyMessage().contains(u"stored on this computer"_s));
}

TEST_F(PaymentHistory, RowsAreFormattedWhenShownAndAfreshForEachReply)
{
    // Amounts run from 1000 to 1049, so the row at index 2 has 1002 and can be told from its
    // neighbours.
    QList<YFinancePaymentHistoryEntry> rows;
    for (int i = 0; i < 50; ++i)
        rows.append(row(u"r%1"_s.arg(i), u"2025-03"_s, u"Rent"_s, Kind::expense, 1000 + i));
    ON_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _)).WillByDefault(Return(reply({month(u"2025-03"_s, 50)}, rows)));
    model().load();
    FinancePaymentHistoryRowModel* list = model().rowModel();
    ASSERT_EQ(list->rowCount(), 50);
    EXPECT_EQ(list->formattedCount(), 0) << "nothing is formatted before a view asks";
    const auto shown = [&](int r) {
        return list->data(list->index(r), FinancePaymentHistoryRowModel::ModelDataRole).value<FinancePaymentHistoryRowEntry>();
    };
    EXPECT_EQ(shown(2).originalAmount, u"-"_s + MoneyFormat::displayMinor(1002, u"EUR"_s, MoneyFormatSign::none));
    EXPECT_EQ(list->formattedCount(), 1);
    // The display role holds nothing and formats nothing: the count is still 1 in the check that
    // follows.
    EXPECT_FALSE(list->data(list->index(2), Qt::DisplayRole).isValid());

    model().selectMonth(u"2025-03"_s);
    EXPECT_EQ(list->formattedCount(), 1) << "the same reply keeps what was formatted";

    // Only the amount changes and the id stays "r2". Formatted rows that were kept by id across
    // replies would go on showing 1002.
    rows[2].amountMinor = 9900;
    ON_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _)).WillByDefault(Return(reply({month(u"2025-03"_s, 50)}, rows)));
    model().refresh();
    EXPECT_EQ(shown(2).originalAmount, u"-"_s + MoneyFormat::displayMinor(9900, u"EUR"_s, MoneyFormatSign::none))
        << "a row that kept its id but changed shows its new amount";
    EXPECT_EQ(model().rowEntries().size(), 50);
}

TEST_F(PaymentHistory, RangeLabelsFollowTheReply)
{
    const LocalePreferences prefs = preferences();
    // The same reply is changed step by step below, so each check builds on the fields set before
    // it.
    YFinancePaymentHistoryResponse r = reply();
    r.period = Period::all;
    // The reply has dates, but a history without rows is labelled "All time" instead of by a
    // range.
    EXPECT_EQ(L::rangeLabel(r, Period::all, 2025, u"en"_s, prefs), u"All time"_s);
    r.rows = {row(u"1"_s, u"2023-04"_s, u"x"_s)};
    r.from = u"2023-04-02"_s;
    r.to = u"2025-01-31"_s;
    EXPECT_EQ(L::rangeLabel(r, Period::all, 2025, u"en"_s, prefs), u"Apr 2023 - Jan 2025"_s);
    // Both ends now fall in January 2025, so the range shrinks to one month.
    r.from = u"2025-01-02"_s;
    EXPECT_EQ(L::rangeLabel(r, Period::all, 2025, u"en"_s, prefs), u"Jan 2025"_s);
    // "2025" is no full day, so this end is shown as written while the other is still formatted.
    r.from = u"2025"_s;
    EXPECT_EQ(L::rangeLabel(r, Period::all, 2025, u"en"_s, prefs), u"2025 - Jan 2025"_s);
    // For one year the reply's own year, 2024, wins over the 2025 passed in. That argument is used
    // only when there is no reply, as in the check after it.
    r.period = Period::year;
    r.year = 2024;
    EXPECT_EQ(L::rangeLabel(r, Period::year, 2025, u"en"_s, prefs), u"2024"_s);
    EXPECT_EQ(L::rangeLabel(std::nullopt, Period::year, 2024, u"en"_s, prefs), u"2024"_s);
    EXPECT_EQ(L::rangeLabel(std::nullopt, Period::ytd, 2024, u"en"_s, prefs), u"YTD"_s);
}

TEST_F(PaymentHistory, RowsTakeTheirSignFromTheKindAndShowThreeChips)
{
    const QString locale = u"en_GB"_s;
    YFinancePaymentHistoryEntry r = row(u"1"_s, u"2025-03"_s, u"x"_s, Kind::income, 500);
    r.currency = u"USD"_s;
    r.date = u"2025-03-07T10:00:00Z"_s;
    // Five amounts go in and three chips come out, the first three in their order.
    for (const QString& code : {u"EUR"_s, u"GBP"_s, u"CHF"_s, u"JPY"_s, u"SEK"_s}) {
        YFinancePaymentHistoryReferenceAmount a;
        a.currency = code;
        a.amountMinor = 450;
        // GBP has an amount but is marked as having no rate, and the mark wins. CHF below is the
        // opposite: no mark, but no amount either. Both read "no rate", and only the marked one
        // has the chip's flag set.
        a.missingRate = code == u"GBP"_s;
        r.referenceAmounts.append(a);
    }
    r.referenceAmounts[2].amountMinor.reset();
    FinancePaymentHistoryRowEntry e = L::rowEntry(r, locale, u"en"_s);
    EXPECT_EQ(e.originalAmount, u"+"_s + MoneyFormat::displayMinor(500, u"USD"_s));
    EXPECT_TRUE(e.income);
    EXPECT_EQ(e.dateLabel, u"7 Mar 2025"_s);
    ASSERT_EQ(e.chips.size(), 3);
    EXPECT_EQ(e.chips[0].text, u"+"_s + MoneyFormat::displayMinor(450, u"EUR"_s));
    EXPECT_EQ(e.chips[1], (FinancePaymentHistoryChip{u"GBP no rate"_s, true}));
    EXPECT_EQ(e.chips[2], (FinancePaymentHistoryChip{u"CHF no rate"_s, false}));
    EXPECT_EQ(e.itemTitle, u"x"_s);
    EXPECT_EQ(e.itemDetail, u"x"_s) << "no provider, no notes: the title twice";

    r.entryType = Kind::expense;
    // The amount is already negative and the kind is expense; the text must have one minus, so the
    // sign is taken from the kind and the number without its own.
    r.amountMinor = -500;
    r.date = u"soon"_s;
    r.providerName = u"Acme"_s;
    r.notes = u"desk"_s;
    e = L::rowEntry(r, locale, u"en"_s);
    EXPECT_EQ(e.originalAmount, u"-"_s + MoneyFormat::displayMinor(500, u"USD"_s));
    EXPECT_EQ(e.dateLabel, u"soon"_s);
    EXPECT_EQ(e.itemDetail, u"Acme - desk"_s);
}

// A full ISO day is formatted with or without a time after it. The day has to exist: 29 February
// passes in 2024, but in 2025 the text comes back unchanged.
TEST_F(PaymentHistory, DateLabelsFormatIsoDaysAndShowAnythingElseAsWritten)
{
    struct Case {
        const char* name;
        QString date;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"day", u"2025-03-07"_s, u"7 Mar 2025"_s},
        {"day with a time", u"2025-12-31T23:59:59Z"_s, u"31 Dec 2025"_s},
        {"leap day", u"2024-02-29"_s, u"29 Feb 2024"_s},
        {"no such day", u"2025-02-29"_s, u"2025-02-29"_s},
        {"no such month", u"2025-13-01"_s, u"2025-13-01"_s},
        {"letter among the digits", u"2025-0a-01"_s, u"2025-0a-01"_s},
        {"wrong separator", u"2025/03/07"_s, u"2025/03/07"_s},
        {"month only", u"2025-03"_s, u"2025-03"_s},
        {"empty", QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(L::dateLabel(c.date, u"en_GB"_s), c.expected);
    }
}

TEST_F(PaymentHistory, TheStatusFollowsTheSource)
{
    struct Case {
        Source source;
        Kind kind;
        QString status;
        QString label;
        QString tint;
    };
    // A finance record is labelled by its kind. The next billing reads "Next" even with the status
    // "paid". An occurrence goes by its status, compared exactly, so "Paid" with a capital is not
    // known and reads "Scheduled".
    const Case cases[] = {
        {Source::financeRecord, Kind::income, {}, u"Income"_s, u"success"_s},
        {Source::financeRecord, Kind::expense, {}, u"Expense"_s, u"warning"_s},
        {Source::financeRecord, Kind::subscription, {}, u"Subscription"_s, u"warning"_s},
        {Source::subscriptionNextBilling, Kind::subscription, u"paid"_s, u"Next"_s, u"accent"_s},
        {Source::subscriptionOccurrence, Kind::subscription, u"paid"_s, u"Paid"_s, u"success"_s},
        {Source::subscriptionOccurrence, Kind::subscription, u"skipped"_s, u"Skipped"_s, u"textTertiary"_s},
        {Source::subscriptionOccurrence, Kind::subscription, u"pending"_s, u"Pending"_s, u"warning"_s},
        {Source::subscriptionOccurrence, Kind::subscription, u"Paid"_s, u"Scheduled"_s, u"warning"_s},
    };
    for (const Case& c : cases) {
        YFinancePaymentHistoryEntry r = row(u"1"_s, u"2025-03"_s, u"x"_s, c.kind);
        r.source = c.source;
        r.status = c.status;
        const FinancePaymentHistoryRowEntry e = L::rowEntry(r, u"en_GB"_s, u"en"_s);
        EXPECT_EQ(e.statusLabel, c.label) << c.status.toStdString();
        EXPECT_EQ(e.statusTint, c.tint) << c.label.toStdString();
    }
}

// Uses the real local store on a file in a temporary folder instead of the mock. A project there
// gives an empty reply and not an error.
TEST_F(PaymentHistory, OnTheStoreOfThisComputerAProjectAnswersEmpty)
{
    QTemporaryDir dir;
    auto store = std::make_shared<LocalProjectDataStore>(u"history-test"_s, dir.path() + u"/local.store"_s);
    // The project is created first, and its id is what the model's context points to.
    const QUuid project = store->createProject(QUuid::createUuid(), u"Studio"_s, ProjectMode::local).id;
    FinancePaymentHistoryModel local(FinanceContext::project(project), store);
    QAbstractItemModelTester tester(local.rowModel());
    local.loadIfNeeded();
    ASSERT_TRUE(local.hasResponse());
    EXPECT_EQ(local.paymentCount(), 0);
    EXPECT_EQ(local.displayCurrencies(), (QStringList{u"USD"_s, u"EUR"_s, u"GBP"_s}));
    EXPECT_EQ(local.errorMessage(), std::nullopt);
}

// ---- On the loopback backend ----

QJsonObject historyJson()
{
    // The period says "12m" although the test asks for a year: the backend answers with what it
    // was given, and the filters are checked on the request instead.
    return {{u"scope"_s, u"personal"_s},
            {u"from"_s, u"2024-04-01"_s},
            {u"to"_s, u"2025-03-31"_s},
            {u"period"_s, u"12m"_s},
            {u"entryType"_s, u"all"_s},
            {u"baseCurrency"_s, u"eur"_s},
            {u"referenceCurrencies"_s, QJsonArray{u"EUR"_s}},
            {u"totalsByCurrency"_s, QJsonArray{}},
            {u"referenceTotals"_s, QJsonArray{}},
            {u"monthSummaries"_s, QJsonArray{}},
            {u"itemSummaries"_s, QJsonArray{}},
            {u"rows"_s, QJsonArray{}}};
}

class PaymentHistoryCloud : public FinanceCloudTest {};

TEST_F(PaymentHistoryCloud, TheFiltersGoOutAsTheRequestAndARefusalSaysSo)
{
    backend.on(u"GET"_s, u"finance/payment-history"_s, ScriptedReply::envelope(historyJson()));
    FinancePaymentHistoryModel history(FinanceContext::personal(), store);
    // Changing the period loads by itself, so no load() is called, and exactly one request is
    // expected below.
    history.setPeriod(YFinancePaymentHistoryPeriod::year);
    ASSERT_TRUE(history.hasResponse()) << history.errorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(history.displayCurrencies(), QStringList{u"EUR"_s});
    const auto requests = backend.requests(u"GET"_s, u"/api/v1/finance/payment-history"_s);
    ASSERT_EQ(requests.size(), 1);
    // Looked for as parts of the query, so the order of the parameters does not matter.
    EXPECT_TRUE(requests[0].rawQuery.contains(u"period=year"_s)) << requests[0].rawQuery.toStdString();
    EXPECT_TRUE(requests[0].rawQuery.contains(u"year=2025"_s)) << requests[0].rawQuery.toStdString();

    // From here on the same route refuses. The 403 has to pass through the real cloud store and
    // still end as the sentence about access.
    backend.on(u"GET"_s, u"finance/payment-history"_s, ScriptedReply::failure(403, u"FORBIDDEN"_s, u"Forbidden"_s));
    history.refresh();
    EXPECT_EQ(history.errorMessage(), u"You do not have access to this finance history."_s);
    EXPECT_TRUE(history.hasResponse()) << "the earlier reply stays";
}

} // namespace
} // namespace yorvane::test
