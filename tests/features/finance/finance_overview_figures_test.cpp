// The overview section's figures: the income footnote and percent rounding, the balance tile, the ranked and
// recent expenses, the subscription count, the tiles of a project, the cash-flow buckets of the overview and
// of the records, and all of them worked out together against each worked out on its own. Berlin, 14 March 2025.

#include "features/finance/finance_overview_figures.h"

#include "finance_fixture.h"
#include "support/printers.h"

#include "model/finance/money_format.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using Type = YFinanceRecordType;
namespace F = FinanceOverviewFigures;

// The amount comes without a sign, so tests that expect a negative figure put "-" in front
// themselves.
QString usd(qint64 minor) { return MoneyFormat::displayMinor(minor, u"USD"_s, MoneyFormatSign::none); }

// The record is taken by value and returned, so a call can wrap a fixture record right inside a
// list without changing any other copy.
YFinanceRecord titled(YFinanceRecord r, const QString& title)
{
    r.title = title;
    return r;
}

// Only the two months' totals are filled. The lists of top expenses, upcoming payments and month
// buckets stay as a new overview has them, so a test using this one exercises the totals alone.
YFinanceOverview overviewWith(const QList<YFinanceCurrencyTotal>& current, const QList<YFinanceCurrencyTotal>& previous = {})
{
    YFinanceOverview o;
    o.currentMonth.totalsByCurrency = current;
    o.previousMonth.totalsByCurrency = previous;
    return o;
}

// GoogleTest builds a new fixture object for every test, so changes to the inputs do not carry
// over from one test to the next. A test fills only the lists its figure reads.
class OverviewFigures : public FinanceTest {
protected:
    FinanceOverviewInputs in;
    // The base set-up has to be called by hand, because this override replaces it. The preferred
    // currency is set afterwards and is what most figures below are worked out in.
    void SetUp() override
    {
        FinanceTest::SetUp();
        in.preferredCurrency = u"USD"_s;
    }
};

// A percentage needs a positive month to compare with. When last month is zero or negative, the
// label falls back to naming last month's amount.
TEST_F(OverviewFigures, TheIncomeFootnoteComparesWithLastMonthRoundingHalvesAwayFromZero)
{
    struct Case {
        const char* name;
        qint64 current;
        qint64 previous;
        QString expected;
    };
    // 10050 against 10000 is +0.5%, which becomes +1%, and 9950 is -0.5%, which becomes -1%;
    // rounding halves upward would have given 0 for the second. An unchanged income keeps the
    // plus, and last month's -2500 is shown without its sign.
    const Case cases[] = {
        {"no income last month", 5000, 0, u"Last month: "_s + usd(0)},
        {"half again", 15000, 10000, u"+50% vs last month"_s},
        {"half", 5000, 10000, u"-50% vs last month"_s},
        {"half a percent up", 10050, 10000, u"+1% vs last month"_s},
        {"half a percent down", 9950, 10000, u"-1% vs last month"_s},
        {"equal", 10000, 10000, u"+0% vs last month"_s},
        {"a refund last month", 100, -2500, u"Last month: "_s + usd(2500)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(F::deltaLabel(c.current, c.previous, u"USD"_s, u"en"_s), c.expected) << c.name;
}

// The sign belongs to the rounded number: -0.04 rounds to zero and reads "+0.0%", not "-0.0%".
// Halves go away from zero here too, so -3.25 becomes "-3.3%".
TEST_F(OverviewFigures, APercentKeepsOneDigitWithTheSignInFront)
{
    struct Case {
        double value;
        QString expected;
    };
    const Case cases[] = {{12.345, u"+12.3%"_s}, {-0.04, u"+0.0%"_s}, {-3.25, u"-3.3%"_s},
                          {0.0, u"+0.0%"_s},     {7.0, u"+7.0%"_s},   {-0.05, u"-0.1%"_s}};
    for (const Case& c : cases)
        EXPECT_EQ(F::percentLabel(c.value), c.expected) << c.value;
}

TEST_F(OverviewFigures, TheBalanceIsIncomeLessSpendingWithItsSignAndTint)
{
    // March: 1000.00 in, 1025.00 out (an expense and a pending payment that no record books yet).
    in.records = {income(100000, u"USD"_s, u"2025-03-02"_s), expense(100000, u"USD"_s, u"2025-03-03"_s),
                  income(80000, u"USD"_s, u"2025-02-02"_s)};
    // No record books this payment, so spending becomes 100000 + 2500 = 102500 and the balance
    // 100000 - 102500 = -2500.
    in.occurrences = {occurrence(2500, u"USD"_s, u"2025-03-20"_s, YSubscriptionPaymentOccurrenceStatus::pending)};
    QList<FinanceOverviewTile> tiles = F::tiles(in);
    // ASSERT stops the test when the list is shorter, because the indexing below would otherwise
    // read past its end.
    ASSERT_EQ(tiles.size(), 5);
    EXPECT_EQ(tiles[0].value, u"-"_s + usd(2500));
    EXPECT_EQ(tiles[0].tint, u"warning"_s);
    EXPECT_EQ(tiles[1].value, usd(102500));
    EXPECT_EQ(tiles[2].value, usd(100000));
    // Income is compared as 100000 against February's 80000, a rise of a quarter.
    EXPECT_EQ(tiles[2].footnote, u"+25% vs last month"_s);

    // Without the payment, income and spending are both 100000. Zero belongs to the "success"
    // side, so "warning" begins only below it. The tiles are worked out again because the list is
    // a result, not a view of the inputs.
    in.occurrences.clear();
    tiles = F::tiles(in);
    EXPECT_EQ(tiles[0].value, usd(0));
    EXPECT_EQ(tiles[0].tint, u"success"_s) << "a balance of zero";
}

TEST_F(OverviewFigures, APaidPaymentWithItsRecordIsSpentOnce)
{
    // The record and the payment stand for the same 9.99. Counting both would give 1998.
    in.records = {expense(999, u"USD"_s, u"2025-03-10"_s)};
    in.occurrences = {occurrence(999, u"USD"_s, u"2025-03-10"_s, YSubscriptionPaymentOccurrenceStatus::paid, true)};
    EXPECT_EQ(F::spending(in, u"USD"_s), 999);
}

// The overview replaces the records as the source of income and expense, but payments that no
// record books are still added on top: 20000 + 1500 = 21500.
TEST_F(OverviewFigures, WithAnOverviewSpendingStillAddsThePaymentsOfThisMonth)
{
    in.overview = overviewWith({total(u"usd"_s, 50000, 20000, 30000)}, {total(u"USD"_s, 40000, 0, 0)});
    // This amount appears in no expected figure, so any use of the records while an overview is
    // present shows up at once.
    in.records = {expense(77777, u"USD"_s, u"2025-03-01"_s)};
    in.occurrences = {occurrence(1500, u"USD"_s, u"2025-03-20"_s, YSubscriptionPaymentOccurrenceStatus::pending)};
    EXPECT_EQ(F::currentMonthIncome(in, u"USD"_s), 50000) << "codes match upper-cased";
    EXPECT_EQ(F::previousMonthIncome(in, u"USD"_s), 40000);
    EXPECT_EQ(F::spending(in, u"USD"_s), 21500) << "the overview's expense, not the records'";
}

// Three states are walked through in turn: no overview while loading, no overview and not loading,
// and an overview that has arrived. The first two differ only in the flag.
TEST_F(OverviewFigures, SavingsAndInvestmentsSayWhetherTheOverviewIsComing)
{
    in.isOverviewLoading = true;
    QList<FinanceOverviewTile> tiles = F::tiles(in);
    ASSERT_EQ(tiles.size(), 5);
    EXPECT_EQ(tiles[3].value, u"Loading"_s);
    EXPECT_EQ(tiles[3].footnote, u"Loading the cloud overview"_s);
    // While the overview is on its way, the investments footnote keeps its neutral text; it names
    // the unavailable API only once loading has ended without a result.
    EXPECT_EQ(tiles[4].footnote, u"Manual portfolio"_s);

    in.isOverviewLoading = false;
    tiles = F::tiles(in);
    EXPECT_EQ(tiles[3].value, u"Unavailable"_s);
    EXPECT_EQ(tiles[4].footnote, u"Overview API unavailable"_s);

    YFinanceOverview o;
    // The savings tile shows the third figure, 150.5. These amounts are decimal strings, so the
    // expected text comes from the decimal formatter and not from the one for minor units.
    o.savings = {u"100"_s, u"50.5"_s, u"150.5"_s};
    o.investments.totalCurrentValue = u"1200"_s;
    o.investments.unrealizedGainLoss = u"-25"_s;
    o.investments.unrealizedGainLossPercent = -3.25;
    in.overview = o;
    tiles = F::tiles(in);
    EXPECT_EQ(tiles[3].tint, u"success"_s);
    EXPECT_EQ(tiles[3].value, FinanceDecimalInput::displayDecimal(u"150.5"_s, u"USD"_s));
    EXPECT_EQ(tiles[4].tint, u"warning"_s) << "a loss";
    // Only the end of the footnote is checked: the percentage -3.25 passed through the one-digit
    // rounding, after the separator.
    EXPECT_TRUE(tiles[4].footnote.endsWith(u" · -3.3%"_s)) << tiles[4].footnote.toStdString();
}

// Setting the personal flag to false drops the savings and investments tiles from the end, so
// Income keeps the index it has in the personal list.
TEST_F(OverviewFigures, AProjectHasThreeTiles)
{
    in.isPersonal = false;
    const QList<FinanceOverviewTile> tiles = F::tiles(in);
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles[2].title, u"Income"_s);
}

// Titles are grouped after trimming but with their case kept: "Rent" and " Rent " add up to 1500,
// while "rent" stays apart with 1200. The euro flight and the income titled "Rent" are left out,
// and a title of blanks becomes "Untitled".
TEST_F(OverviewFigures, TopExpensesGroupTrimmedTitlesExactlyAndRankBySum)
{
    in.records = {titled(expense(1000, u"USD"_s), u"Rent"_s), titled(expense(500, u"USD"_s), u" Rent "_s),
                  titled(expense(1200, u"USD"_s), u"rent"_s), titled(expense(90000, u"EUR"_s), u"Flight"_s),
                  titled(expense(100, u"USD"_s), u"  "_s), titled(income(99999, u"USD"_s), u"Rent"_s)};
    const QList<FinanceTopItem> items = F::topExpenses(in, u"USD"_s);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].title, u"Rent"_s);
    EXPECT_EQ(items[0].amountMinor, 1500);
    // The largest sum fills the whole track and the others are measured against it. The last is
    // 100 of 1500, and its width is raised to the minimum.
    EXPECT_EQ(items[0].barWidth, F::kTopItemTrack);
    EXPECT_EQ(items[1].title, u"rent"_s);
    EXPECT_EQ(items[2].title, u"Untitled"_s);
    EXPECT_EQ(items[2].rank, 3);
    EXPECT_EQ(items[2].barWidth, F::kTopItemMinimum) << "a small amount keeps the shortest bar";
}

// The store names a payment's record in English; shown, it reads in the person's language with the
// subscription's name, while a title the person wrote, or a record no payment booked, shows as written.
TEST_F(OverviewFigures, APaymentsRecordUnderTheStoresTitleReadsInThePersonsLanguage)
{
    // This is the one record that meets both conditions for the translated title: a payment points
    // to it, and it still has the store's wording.
    const YFinanceRecord booked = titled(expense(1200, u"USD"_s, u"2025-03-12"_s), u"Subscription payment: Notegrove"_s);
    const YFinanceRecord renamed = titled(expense(900, u"USD"_s, u"2025-03-11"_s), u"Notegrove, team plan"_s);
    // The title has the store's wording, but no payment refers to this record, so it stays in
    // English.
    const YFinanceRecord unbooked = titled(expense(500, u"USD"_s, u"2025-03-10"_s), u"Subscription payment: Cash"_s);
    YSubscriptionPaymentOccurrence paid = occurrence(1200, u"USD"_s, u"2025-03-12"_s, YSubscriptionPaymentOccurrenceStatus::paid);
    paid.financeRecordId = booked.id;
    // Set back to pending, a payment keeps its record.
    YSubscriptionPaymentOccurrence setBack = occurrence(900, u"USD"_s, u"2025-03-11"_s, YSubscriptionPaymentOccurrenceStatus::pending);
    // The link alone is not enough to change a title: this record is tied to a payment, yet its
    // own wording must be kept.
    setBack.financeRecordId = renamed.id;
    in.records = {booked, renamed, unbooked};
    in.occurrences = {paid, setBack};
    in.languageCode = u"de"_s;
    // One list serves both cards because the days 12, 11, 10 and the amounts 1200, 900, 500 fall
    // in the same order, so ranking by sum and sorting by latest day agree.
    const QStringList expected{u"Abozahlung: Notegrove"_s, u"Notegrove, team plan"_s, u"Subscription payment: Cash"_s};
    // The parameter types are left open, since the recent rows and the top items are different
    // types that both have a title.
    const auto titles = [](const auto& rows) {
        QStringList out;
        for (const auto& row : rows)
            out.append(row.title);
        return out;
    };
    EXPECT_EQ(titles(F::recentExpenses(in)), expected);
    EXPECT_EQ(titles(F::topExpenses(in, u"USD"_s)), expected);
    // The combined calculation is checked as well, so the renaming cannot be right in the single
    // figures and missing there.
    const FinanceOverviewResult together = F::compute(in);
    EXPECT_EQ(titles(together.recentExpenses), expected);
    EXPECT_EQ(titles(together.topItems), expected);
}

// A non-empty list from the overview settles the source before the currency filter runs. The hotel
// is then filtered out, and the dollar rent in the records is not brought in to fill the gap.
TEST_F(OverviewFigures, TheOverviewsTopExpensesInAnotherCurrencyLeaveTheCardEmpty)
{
    YFinanceOverview o;
    o.topExpenses = {titled(expense(5000, u"EUR"_s), u"Hotel"_s)};
    in.overview = o;
    in.records = {titled(expense(1000, u"USD"_s), u"Rent"_s)};
    EXPECT_TRUE(F::topExpenses(in, u"USD"_s).isEmpty());
}

TEST_F(OverviewFigures, RecentExpensesAreTheSixLatestOfEveryCurrency)
{
    // Odd days are in dollars and even days in euros, so a filter by currency would leave gaps in
    // the expected titles.
    for (int day = 1; day <= 7; ++day)
        in.records.append(titled(expense(100 * day, day % 2 ? u"USD"_s : u"EUR"_s, u"2025-03-0%1"_s.arg(day)),
                                 u"E%1"_s.arg(day)));
    // This shares its day with E7 and is appended later. The expected order puts E7 first, so
    // equal days must keep the order of the records.
    in.records.append(titled(expense(1, u"USD"_s, u"2025-03-07"_s), u"same day"_s));
    in.records.append(titled(income(1, u"USD"_s, u"2025-03-09"_s), u"income"_s));
    const QList<YFinanceRecord> recent = F::recentExpenseRecords(in);
    QStringList titles;
    for (const YFinanceRecord& r : recent)
        titles.append(r.title);
    // Eight expenses compete for six places, so E2 and E1 fall off. The income of 9 March is the
    // latest record of all but is no expense.
    EXPECT_EQ(titles, (QStringList{u"E7"_s, u"same day"_s, u"E6"_s, u"E5"_s, u"E4"_s, u"E3"_s}));

    // A day that cannot be read does not remove the row; only its badge turns to "--". The
    // placeholder title here is "Untitled expense", not the "Untitled" of the ranked card.
    in.records = {titled(expense(4200, u"USD"_s, u"not a day"_s), QString())};
    const QList<FinanceRecentExpenseRow> rows = F::recentExpenses(in);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].badge, u"--"_s);
    EXPECT_EQ(rows[0].title, u"Untitled expense"_s);
    EXPECT_EQ(rows[0].amountText, MoneyFormat::displayMinor(4200, u"USD"_s, MoneyFormatSign::minus));
}

// The count has an order of sources: active subscriptions first, and the overview's upcoming
// payments only when there are none.
TEST_F(OverviewFigures, WithoutActiveSubscriptionsTheHeaderCountsThoseOfTheUpcomingPayments)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    YFinanceOverview o;
    // Two of the three payments share a subscription, so counting distinct ids gives 2 where
    // counting payments would give 3.
    for (const QUuid& id : {a, a, b}) {
        YFinanceOverviewSubscriptionPayment p;
        p.id = QUuid::createUuid().toString();
        p.subscriptionId = id;
        p.dueOn = u"2025-03-20"_s;
        o.upcomingSubscriptionPayments.append(p);
    }
    in.subscriptions = {subscription(100, u"USD"_s, YSubscriptionStatus::paused)};
    EXPECT_EQ(F::subscriptionCount(in), 0);
    in.overview = o;
    EXPECT_EQ(F::subscriptionCount(in), 2);
    in.subscriptions.append(subscription(100, u"USD"_s));
    // One active subscription outweighs the two found in the payments, so the count goes down from
    // 2 to 1.
    EXPECT_EQ(F::subscriptionCount(in), 1);
    // The currency shown is the one passed in, not the preferred dollar set for the fixture. The
    // subscription count of 1 takes the singular.
    EXPECT_EQ(F::headerSubtitle(in, u"TRY"_s), u"Primary currency: TRY · 0 records · 1 subscription"_s);
    in.languageCode = u"ru"_s;
    in.subscriptions.append(subscription(100, u"USD"_s));
    // Russian picks the noun form by number, so 0 and 2 need different endings, which a simple
    // singular and plural pair would not give.
    EXPECT_EQ(F::headerSubtitle(in, u"TRY"_s), u"Основная валюта: TRY · 0 записей · 2 подписки"_s);
    // The badge accepts a lower-case code and shows its own short form for it instead of the code.
    EXPECT_EQ(F::currencyBadge(u"try"_s), u"TL"_s);
}

// The rows have two sources. Without an overview, they are built from active subscriptions that
// have a next billing day, sorted by that day; once the overview has payments, those take over.
TEST_F(OverviewFigures, UpcomingPrefersThePaymentsElseActiveSubscriptionsWithADay)
{
    auto withDay = [](YSubscription s, const QString& name, std::optional<QString> day) {
        s.name = name;
        s.nextBillingOn = std::move(day);
        return s;
    };
    // They are listed out of order so that the sort is visible. The paused one has the earliest
    // day and would come first if the status were ignored; the undated one gives no row.
    in.subscriptions = {withDay(subscription(100, u"USD"_s), u"Later"_s, u"2025-03-10"_s),
                        withDay(subscription(100, u"USD"_s), u"Sooner"_s, u"2025-03-02"_s),
                        withDay(subscription(100, u"USD"_s, YSubscriptionStatus::paused), u"Paused"_s, u"2025-03-01"_s),
                        withDay(subscription(100, u"USD"_s), u"Undated"_s, std::nullopt)};
    QList<FinanceUpcomingRow> rows = F::upcoming(in);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].name, u"Sooner"_s);
    EXPECT_TRUE(rows[0].detail.startsWith(u"Monthly · "_s)) << rows[0].detail.toStdString();

    YFinanceOverview o;
    for (const QString& day : {u"2025-03-30"_s, u"2025-03-15"_s, u"2025-04-01"_s, u"2025-03-15"_s, u"2025-03-16"_s,
                               u"2025-03-01"_s}) {
        YFinanceOverviewSubscriptionPayment p;
        // The id is the day followed by the position in the list, so two payments due on the same
        // day can still be told apart in the result.
        p.id = day + QString::number(o.upcomingSubscriptionPayments.size());
        p.subscriptionName = p.id;
        p.dueOn = day;
        p.status = YSubscriptionPaymentOccurrenceStatus::paid;
        o.upcomingSubscriptionPayments.append(p);
    }
    // The subscriptions stay in the inputs, so the new rows also show that the two sources are not
    // mixed.
    in.overview = o;
    rows = F::upcoming(in);
    QStringList ids;
    for (const FinanceUpcomingRow& r : rows)
        ids.append(r.id);
    // "2025-03-015" is 1 March with position 5. Of six payments the four earliest remain, and the
    // two of 15 March keep their order, position 1 before position 3.
    EXPECT_EQ(ids, (QStringList{u"2025-03-015"_s, u"2025-03-151"_s, u"2025-03-153"_s, u"2025-03-164"_s}));
    EXPECT_TRUE(rows[0].detail.startsWith(u"Paid"_s));
}

TEST_F(OverviewFigures, TrendBucketsComeFromTheOverviewMonthsWithThePaymentsAdded)
{
    YFinanceOverview o;
    for (int m = 1; m <= 12; ++m) {
        YFinanceOverviewMonthTotals t;
        // The twelve keys run without a gap: m from 1 to 9 gives 2024-04 to 2024-12, and m from 10
        // to 12 gives 2025-01 to 2025-03.
        t.month = m <= 9 ? u"2024-%1"_s.arg(m + 3, 2, 10, QChar(u'0')) : u"2025-%1"_s.arg(m - 9, 2, 10, QChar(u'0'));
        // Only March has totals. The large euro figure is there to raise the chart's maximum if
        // the currency filter were missed.
        if (m == 12)
            t.totalsByCurrency = {total(u"usd"_s, 10000, 4000, 6000), total(u"EUR"_s, 99999, 0, 0)};
        o.monthBuckets.append(t);
    }
    in.overview = o;
    // The pending payment raises March's expense from 4000 to 5000. The skipped one falls in
    // February, which is bucket 10, and leaves it at zero.
    in.occurrences = {occurrence(1000, u"USD"_s, u"2025-03-20"_s, YSubscriptionPaymentOccurrenceStatus::pending),
                      occurrence(700, u"USD"_s, u"2025-02-20"_s, YSubscriptionPaymentOccurrenceStatus::skipped)};
    const FinanceTrend trend = F::trend(in, u"USD"_s);
    ASSERT_EQ(trend.buckets.size(), 12);
    EXPECT_EQ(trend.buckets.last().key, u"2025-03"_s);
    EXPECT_TRUE(trend.buckets.last().current);
    EXPECT_EQ(trend.buckets.last().incomeMinor, 10000);
    EXPECT_EQ(trend.buckets.last().expenseMinor, 5000);
    EXPECT_EQ(trend.buckets[10].expenseMinor, 0) << "a skipped payment adds nothing";
    // The scale comes from the largest single bucket value, here the income of 10000, and not from
    // a net sum.
    EXPECT_EQ(trend.maxValue, 10000);
    EXPECT_EQ(trend.periodLabel, u"Last 12 months"_s);
    ASSERT_EQ(trend.rows.size(), 3);
    EXPECT_EQ(trend.rows[2].label, u"12 mo net"_s);
    // March alone nets 10000 - 5000 = 5000, and with the other months empty the twelve-month net
    // is the same. A row with a net of zero gets a width of its own, while the largest net fills
    // the track.
    EXPECT_EQ(trend.rows[0].amountMinor, 5000);
    EXPECT_EQ(trend.rows[1].amountMinor, 0);
    EXPECT_EQ(trend.rows[1].barWidth, F::kSummaryZero);
    EXPECT_EQ(trend.rows[2].barWidth, F::kSummaryTrack);
}

TEST_F(OverviewFigures, WithoutOverviewMonthsTheTrendReadsSevenMonthsOfRecords)
{
    // The overview is present but has no month buckets, so its presence alone must not select it
    // as the source for the trend.
    in.overview = YFinanceOverview{};
    FinanceTrend trend = F::trend(in, u"USD"_s);
    ASSERT_EQ(trend.buckets.size(), 7);
    EXPECT_EQ(trend.buckets.first().key, u"2024-09"_s);
    // With nothing to show, the maximum is 1 and not 0, so a bar's share of it can still be
    // divided out.
    EXPECT_EQ(trend.maxValue, 1) << "all zero";
    EXPECT_EQ(trend.periodLabel, u"Last 7 months"_s);
    EXPECT_EQ(trend.rows[2].label, u"7 mo net"_s);

    // Counting from September 2024 as bucket 0, January is 4 and March is 6. The euro expense
    // falls in the same month as the dollar one and must not be added to it.
    in.records = {income(1, u"usd"_s, u"2025-01-04"_s), expense(123400, u"USD"_s, u"2025-03-01"_s),
                  expense(99999, u"EUR"_s, u"2025-03-01"_s)};
    trend = F::trend(in, u"USD"_s);
    EXPECT_EQ(trend.buckets[4].incomeMinor, 1) << "a lower-case code counts";
    EXPECT_EQ(trend.buckets[6].expenseMinor, 123400);
    EXPECT_EQ(trend.netMinor, 1 - 123400);
    // The net is 1 - 123400 = -123399, and the minus is expected directly before the unsigned
    // amount.
    EXPECT_EQ(F::signedMoney(trend.netMinor, u"USD"_s), u"-"_s + usd(123399));
}

// Expenses of every currency, code spelling and title the cards tell apart, on both sides of month ends, and
// more expenses of the latest day than the recent card shows.
FinanceOverviewInputs ledger()
{
    FinanceOverviewInputs in;
    in.preferredCurrency = u"USD"_s;
    // Three days have an unusual form: a one-digit month, a month 13, and a trailing blank. They
    // separate code that compares days as text from code that parses them. The blank and the null
    // title belong to one "Untitled" group.
    in.records = {titled(expense(1000, u"USD"_s, u"2025-03-01"_s), u"Rent"_s),
                  titled(expense(500, u"usd"_s, u"2025-03-14"_s), u" Rent "_s),
                  titled(expense(1200, u"USD"_s, u"2025-03-14"_s), u"rent"_s),
                  titled(expense(90000, u"EUR"_s, u"2025-03-14"_s), u"Flight"_s),
                  titled(expense(300, u"USD"_s, u"2025-02-28"_s), u"  "_s),
                  titled(expense(50, u"USD"_s, QString()), QString()),
                  titled(expense(400, u"USD"_s, u"2025-3-05"_s), u"bad day"_s),
                  titled(expense(600, u"USD"_s, u"2025-13-01"_s), u"bad month"_s),
                  titled(expense(20, u"USD"_s, u"2025-03-14 "_s), u"late"_s),
                  titled(income(250000, u"USD"_s, u"2025-03-02"_s), u"Salary"_s),
                  titled(income(200000, u"USD"_s, u"2025-02-28"_s), u"Salary"_s),
                  titled(income(7, u"USD"_s, u"2024-09-30"_s), u"first month"_s),
                  titled(income(9, u"USD"_s, u"2024-08-31"_s), u"before the trend"_s),
                  titled(expense(800, u"USD"_s, u"2025-04-01"_s), u"next month"_s),
                  titled(expense(700, u"USD"_s, u"2025-01-31"_s), u"January"_s)};
    // All four share 14 March with earlier records, so the limit of the recent card cuts through a
    // group of equal days and makes the order among them matter.
    for (const QString& tie : {u"tie A"_s, u"tie B"_s, u"tie C"_s, u"tie D"_s})
        in.records.append(titled(expense(10, u"EUR"_s, u"2025-03-14"_s), tie));
    // These mix the conditions a payment can meet: pending, paid with a record, skipped, a
    // lower-case code and another currency. The paid one of 999 must not add to spending, since
    // its record stands for it.
    in.occurrences = {occurrence(2500, u"USD"_s, u"2025-03-20"_s, YSubscriptionPaymentOccurrenceStatus::pending),
                      occurrence(999, u"USD"_s, u"2025-03-10"_s, YSubscriptionPaymentOccurrenceStatus::paid, true),
                      occurrence(700, u"USD"_s, u"2025-02-20"_s, YSubscriptionPaymentOccurrenceStatus::skipped),
                      occurrence(800, u"usd"_s, u"2025-01-15"_s, YSubscriptionPaymentOccurrenceStatus::pending),
                      occurrence(300, u"EUR"_s, u"2025-03-03"_s, YSubscriptionPaymentOccurrenceStatus::paid)};
    in.subscriptionMonthlyTotals = {runRate(u"USD"_s, 4200), runRate(u"eur"_s, 1000)};
    YSubscription streaming = subscription(1500, u"USD"_s);
    streaming.name = u"Streaming"_s;
    streaming.nextBillingOn = u"2025-03-18"_s;
    // The paused subscription is the ledger's only use of pounds apart from a tiny total, which
    // lets a later case prefer a currency that barely occurs.
    in.subscriptions = {streaming, subscription(900, u"GBP"_s, YSubscriptionStatus::paused)};
    in.totals = {total(u"USD"_s, 250000, 3200, 246800), total(u"gbp"_s, 1, 1, 0)};
    return in;
}

// The figures as each of them is worked out on its own, reading the clock and the zone every time.
FinanceOverviewResult separately(const FinanceOverviewInputs& in)
{
    FinanceOverviewResult out;
    // The currency is settled first, because the header, the ranked expenses and the trend take it
    // as an argument.
    out.currency = F::primaryCurrency(in);
    out.headerSubtitle = F::headerSubtitle(in, out.currency);
    out.tiles = F::tiles(in);
    out.topItems = F::topExpenses(in, out.currency);
    out.upcoming = F::upcoming(in);
    out.recentExpenses = F::recentExpenses(in);
    out.trend = F::trend(in, out.currency);
    return out;
}

// Turning rows into text lets a failed comparison print the rank, title, sum and width that
// differ.
QStringList topLines(const QList<FinanceTopItem>& items)
{
    QStringList lines;
    for (const FinanceTopItem& i : items)
        lines.append(u"%1 %2 %3 %4"_s.arg(i.rank).arg(i.title).arg(i.amountMinor).arg(i.barWidth));
    return lines;
}

QStringList recentTitles(const QList<FinanceRecentExpenseRow>& rows)
{
    QStringList titles;
    for (const FinanceRecentExpenseRow& r : rows)
        titles.append(r.title);
    return titles;
}

// The current month carries a " now" mark, so a trend with the right sums but the wrong month
// highlighted still differs.
QStringList bucketLines(const FinanceTrend& trend)
{
    QStringList lines;
    for (const FinanceMonthlyBucket& b : trend.buckets)
        lines.append(u"%1 %2 +%3 -%4%5"_s.arg(b.key, b.label).arg(b.incomeMinor).arg(b.expenseMinor).arg(b.current ? u" now"_s : QString()));
    return lines;
}

QStringList tileLines(const QList<FinanceOverviewTile>& tiles)
{
    QStringList lines;
    for (const FinanceOverviewTile& t : tiles)
        lines.append(t.title + u" "_s + t.value + u" "_s + t.tint + u" "_s + t.footnote);
    return lines;
}

TEST_F(OverviewFigures, WorkedOutTogetherTheFiguresEqualThoseWorkedOutOneByOne)
{
    struct Case {
        const char* name;
        // A change may edit the inputs it receives or move the clock instead; both happen before
        // either calculation starts.
        std::function<void(FinanceOverviewInputs&)> change;
    };
    // Adding any positive amount to this leaves the range of qint64, so a case using it next to
    // other rows tests the sums at their limit.
    const qint64 most = std::numeric_limits<qint64>::max();
    // The clock cases sit on the edges of months. Half past midnight on 1 March in Berlin is 23:30
    // on 28 February in UTC, so a calculation reading the month in the wrong zone would pick
    // February.
    const Case cases[] = {
        {"the ledger", [](FinanceOverviewInputs&) {}},
        {"the first minute of March in Berlin, still February in UTC",
         [&](FinanceOverviewInputs&) { setNow(QDateTime(QDate(2025, 3, 1), QTime(0, 30), kBerlin)); }},
        {"the last minute of February in Berlin",
         [&](FinanceOverviewInputs&) { setNow(QDateTime(QDate(2025, 2, 28), QTime(23, 59), kBerlin)); }},
        {"a trend reaching into the year before",
         [&](FinanceOverviewInputs&) { setNow(QDateTime(QDate(2025, 1, 31), QTime(23, 30), kBerlin)); }},
        {"the preferred code unused: the heaviest wins", [](FinanceOverviewInputs& in) { in.preferredCurrency = u"JPY"_s; }},
        {"the preferred code in lower case and too long", [](FinanceOverviewInputs& in) { in.preferredCurrency = u"eurx"_s; }},
        {"the preferred code used by a paused subscription only",
         [](FinanceOverviewInputs& in) { in.preferredCurrency = u"gbp"_s; }},
        {"equal weights: the first code in order",
         [](FinanceOverviewInputs& in) {
             in = {};
             // The inputs were emptied just before, which removes the preferred currency too. Both
             // codes weigh 100, and the case differs in letter case so that the order cannot rest
             // on the raw spelling.
             in.records = {expense(100, u"gbp"_s, u"2025-03-01"_s), expense(100, u"EUR"_s, u"2025-03-01"_s)};
         }},
        {"no payment this month: the run rate",
         [](FinanceOverviewInputs& in) { in.occurrences.removeIf([](const auto& o) { return o.dueOn.startsWith(u"2025-03"_s); }); }},
        {"each subscription: its payment this month, else its run rate",
         [](FinanceOverviewInputs& in) {
             // The run rate of 1500 differs from the payment of 2500 linked on the next line, so
             // the figure shows which of the two was used.
             in.subscriptions[0].monthlyEquivalentMinor = 1500;
             in.occurrences[0].subscriptionId = in.subscriptions[0].id;
             // This active subscription has no payment this month, so its run rate of 300 is the
             // one to be used. The paused one has a rate as well, to show whether status is
             // respected.
             YSubscription backup = subscription(300, u"usd"_s);
             backup.monthlyEquivalentMinor = 300;
             YSubscription paused = subscription(400, u"USD"_s, YSubscriptionStatus::paused);
             paused.monthlyEquivalentMinor = 400;
             in.subscriptions.append({backup, paused});
         }},
        {"nothing at all", [](FinanceOverviewInputs& in) { in = {}; }},
        {"a project", [](FinanceOverviewInputs& in) { in.isPersonal = false; }},
        {"still loading", [](FinanceOverviewInputs& in) { in.isOverviewLoading = true; }},
        {"sums at the end of the range",
         [&](FinanceOverviewInputs& in) {
             // The expense reuses the title "Rent", so the ranked group goes past the limit along
             // with the month's spending. The case requires both calculations to end in the same
             // figures and does not state which.
             in.records.append({titled(expense(most, u"USD"_s, u"2025-03-05"_s), u"Rent"_s),
                                titled(income(most, u"USD"_s, u"2025-03-05"_s), u"Salary"_s)});
             in.occurrences.append(occurrence(most, u"USD"_s, u"2025-03-21"_s, YSubscriptionPaymentOccurrenceStatus::pending));
         }},
        {"a store overview without lists of its own", [](FinanceOverviewInputs& in) { in.overview = YFinanceOverview{}; }},
        {"a store overview with its lists",
         [](FinanceOverviewInputs& in) {
             // This overview fills the totals and both expense lists but not the month buckets, so
             // one calculation has to draw on the overview and the records together.
             YFinanceOverview o;
             o.currentMonth.totalsByCurrency = {total(u"USD"_s, 1000, 500, 500)};
             o.topExpenses = {titled(expense(5000, u"USD"_s), u"Hotel"_s)};
             o.recentExpenses = {titled(expense(5000, u"USD"_s), u"Hotel"_s)};
             in.overview = o;
         }},
    };
    const FinanceOverviewInputs base = ledger();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock is shared by the cases, so it is set back before each one; a case that moves
        // it does so afterwards in its change.
        setNow(QDateTime(QDate(2025, 3, 14), QTime(0, 0), kBerlin));
        // Each case edits its own copy, which keeps the base ledger as it was for the next.
        FinanceOverviewInputs in = base;
        c.change(in);
        const FinanceOverviewResult together = F::compute(in);
        const FinanceOverviewResult apart = separately(in);
        EXPECT_EQ(together.currency, apart.currency);
        EXPECT_EQ(together.headerSubtitle, apart.headerSubtitle);
        // The text comparisons come before the full equality below, because that one reports only
        // true or false and could not say which figure differs.
        EXPECT_EQ(tileLines(together.tiles), tileLines(apart.tiles));
        EXPECT_EQ(topLines(together.topItems), topLines(apart.topItems));
        EXPECT_EQ(recentTitles(together.recentExpenses), recentTitles(apart.recentExpenses));
        EXPECT_EQ(bucketLines(together.trend), bucketLines(apart.trend));
        // Everything else: ids, badges, amounts, upcoming rows, the trend's summary rows.
        EXPECT_TRUE(together == apart);
    }
}

// Agreement between the two calculations does not show that either is right, so this test holds
// the combined result to figures worked out by hand.
TEST_F(OverviewFigures, WorkedOutTogetherTheLedgerGroupsRanksAndPicksTheLatest)
{
    const FinanceOverviewResult figures = F::compute(ledger());
    EXPECT_EQ(figures.currency, u"USD"_s);
    QStringList top;
    for (const FinanceTopItem& i : figures.topItems)
        top.append(u"%1 %2"_s.arg(i.title).arg(i.amountMinor));
    // Rent is 1000 + 500. The list ends at five, leaving out "bad day" with 400 and the untitled
    // group with 300 + 50 = 350. The ranking is not limited to a month, as April and January both
    // appear.
    EXPECT_EQ(top, (QStringList{u"Rent 1500"_s, u"rent 1200"_s, u"next month 800"_s, u"January 700"_s,
                                u"bad month 600"_s}));
    // Text order: "2025-3-05" and "2025-13-01" sort after every real day; of one day, the first to come.
    EXPECT_EQ(recentTitles(figures.recentExpenses),
              (QStringList{u"bad day"_s, u"bad month"_s, u"next month"_s, u"late"_s, u" Rent "_s, u"rent"_s}));
    // March: 2,500.00 in; 27.20 of records (the day "2025-03-14 " included) and 25.00 of a pending payment.
    ASSERT_EQ(figures.tiles.size(), 5);
    EXPECT_EQ(figures.tiles[1].value, usd(2720 + 2500));
    EXPECT_EQ(figures.tiles[2].footnote, u"+25% vs last month"_s);
    ASSERT_EQ(figures.trend.buckets.size(), 7);
    EXPECT_EQ(figures.trend.buckets.first().key, u"2024-09"_s);
    // September 2024 is the first of seven months, so the income of 30 September is in and the 9
    // of 31 August is out.
    EXPECT_EQ(figures.trend.buckets.first().incomeMinor, 7) << "the trend's first day counts, the day before not";
    EXPECT_EQ(figures.trend.buckets[4].expenseMinor, 700 + 800) << "January: a record and an unpaid payment";
    EXPECT_EQ(figures.trend.buckets[5].expenseMinor, 300) << "February: a skipped payment adds nothing";
    // The ledger has no overview, so the rows come from the subscriptions, and the paused one
    // gives none.
    ASSERT_EQ(figures.upcoming.size(), 1);
    EXPECT_EQ(figures.upcoming[0].name, u"Streaming"_s);
}

} // namespace
} // namespace yorvane::test
