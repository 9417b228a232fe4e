// The overview section's figures: the income footnote and percent rounding, the balance tile, the ranked and
// recent expenses, the subscription count, the tiles of a project, and the cash-flow buckets of the overview
// and of the records. Berlin, 14 March 2025.

#include "features/finance/finance_overview_figures.h"

#include "finance_fixture.h"
#include "support/printers.h"

#include "model/finance/money_format.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using Type = YFinanceRecordType;
namespace F = FinanceOverviewFigures;

QString usd(qint64 minor) { return MoneyFormat::displayMinor(minor, u"USD"_s, MoneyFormatSign::none); }

YFinanceRecord titled(YFinanceRecord r, const QString& title)
{
    r.title = title;
    return r;
}

YFinanceOverview overviewWith(const QList<YFinanceCurrencyTotal>& current, const QList<YFinanceCurrencyTotal>& previous = {})
{
    YFinanceOverview o;
    o.currentMonth.totalsByCurrency = current;
    o.previousMonth.totalsByCurrency = previous;
    return o;
}

class OverviewFigures : public FinanceTest {
protected:
    FinanceOverviewInputs in;
    void SetUp() override
    {
        FinanceTest::SetUp();
        in.preferredCurrency = u"USD"_s;
    }
};

TEST_F(OverviewFigures, TheIncomeFootnoteComparesWithLastMonthRoundingHalvesAwayFromZero)
{
    struct Case {
        const char* name;
        qint64 current;
        qint64 previous;
        QString expected;
    };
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
    in.occurrences = {occurrence(2500, u"USD"_s, u"2025-03-20"_s, YSubscriptionPaymentOccurrenceStatus::pending)};
    QList<FinanceOverviewTile> tiles = F::tiles(in);
    ASSERT_EQ(tiles.size(), 5);
    EXPECT_EQ(tiles[0].value, u"-"_s + usd(2500));
    EXPECT_EQ(tiles[0].tint, u"warning"_s);
    EXPECT_EQ(tiles[1].value, usd(102500));
    EXPECT_EQ(tiles[2].value, usd(100000));
    EXPECT_EQ(tiles[2].footnote, u"+25% vs last month"_s);

    in.occurrences.clear();
    tiles = F::tiles(in);
    EXPECT_EQ(tiles[0].value, usd(0));
    EXPECT_EQ(tiles[0].tint, u"success"_s) << "a balance of zero";
}

TEST_F(OverviewFigures, APaidPaymentWithItsRecordIsSpentOnce)
{
    in.records = {expense(999, u"USD"_s, u"2025-03-10"_s)};
    in.occurrences = {occurrence(999, u"USD"_s, u"2025-03-10"_s, YSubscriptionPaymentOccurrenceStatus::paid, true)};
    EXPECT_EQ(F::spending(in, u"USD"_s), 999);
}

TEST_F(OverviewFigures, WithAnOverviewSpendingStillAddsThePaymentsOfThisMonth)
{
    in.overview = overviewWith({total(u"usd"_s, 50000, 20000, 30000)}, {total(u"USD"_s, 40000, 0, 0)});
    in.records = {expense(77777, u"USD"_s, u"2025-03-01"_s)};
    in.occurrences = {occurrence(1500, u"USD"_s, u"2025-03-20"_s, YSubscriptionPaymentOccurrenceStatus::pending)};
    EXPECT_EQ(F::currentMonthIncome(in, u"USD"_s), 50000) << "codes match upper-cased";
    EXPECT_EQ(F::previousMonthIncome(in, u"USD"_s), 40000);
    EXPECT_EQ(F::spending(in, u"USD"_s), 21500) << "the overview's expense, not the records'";
}

TEST_F(OverviewFigures, SavingsAndInvestmentsSayWhetherTheOverviewIsComing)
{
    in.isOverviewLoading = true;
    QList<FinanceOverviewTile> tiles = F::tiles(in);
    ASSERT_EQ(tiles.size(), 5);
    EXPECT_EQ(tiles[3].value, u"Loading"_s);
    EXPECT_EQ(tiles[3].footnote, u"Loading backend overview"_s);
    EXPECT_EQ(tiles[4].footnote, u"Manual portfolio"_s);

    in.isOverviewLoading = false;
    tiles = F::tiles(in);
    EXPECT_EQ(tiles[3].value, u"Unavailable"_s);
    EXPECT_EQ(tiles[4].footnote, u"Overview API unavailable"_s);

    YFinanceOverview o;
    o.savings = {u"100"_s, u"50.5"_s, u"150.5"_s};
    o.investments.totalCurrentValue = u"1200"_s;
    o.investments.unrealizedGainLoss = u"-25"_s;
    o.investments.unrealizedGainLossPercent = -3.25;
    in.overview = o;
    tiles = F::tiles(in);
    EXPECT_EQ(tiles[3].tint, u"success"_s);
    EXPECT_EQ(tiles[3].value, FinanceDecimalInput::displayDecimal(u"150.5"_s, u"USD"_s));
    EXPECT_EQ(tiles[4].tint, u"warning"_s) << "a loss";
    EXPECT_TRUE(tiles[4].footnote.endsWith(u" · -3.3%"_s)) << tiles[4].footnote.toStdString();
}

TEST_F(OverviewFigures, AProjectHasThreeTiles)
{
    in.isPersonal = false;
    const QList<FinanceOverviewTile> tiles = F::tiles(in);
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles[2].title, u"Income"_s);
}

TEST_F(OverviewFigures, TopExpensesGroupTrimmedTitlesExactlyAndRankBySum)
{
    in.records = {titled(expense(1000, u"USD"_s), u"Rent"_s), titled(expense(500, u"USD"_s), u" Rent "_s),
                  titled(expense(1200, u"USD"_s), u"rent"_s), titled(expense(90000, u"EUR"_s), u"Flight"_s),
                  titled(expense(100, u"USD"_s), u"  "_s), titled(income(99999, u"USD"_s), u"Rent"_s)};
    const QList<FinanceTopItem> items = F::topExpenses(in, u"USD"_s);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].title, u"Rent"_s);
    EXPECT_EQ(items[0].amountMinor, 1500);
    EXPECT_EQ(items[0].barWidth, F::kTopItemTrack);
    EXPECT_EQ(items[1].title, u"rent"_s);
    EXPECT_EQ(items[2].title, u"Untitled"_s);
    EXPECT_EQ(items[2].rank, 3);
    EXPECT_EQ(items[2].barWidth, F::kTopItemMinimum) << "a small amount keeps the shortest bar";
}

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
    for (int day = 1; day <= 7; ++day)
        in.records.append(titled(expense(100 * day, day % 2 ? u"USD"_s : u"EUR"_s, u"2025-03-0%1"_s.arg(day)),
                                 u"E%1"_s.arg(day)));
    in.records.append(titled(expense(1, u"USD"_s, u"2025-03-07"_s), u"same day"_s));
    in.records.append(titled(income(1, u"USD"_s, u"2025-03-09"_s), u"income"_s));
    const QList<YFinanceRecord> recent = F::recentExpenseRecords(in);
    QStringList titles;
    for (const YFinanceRecord& r : recent)
        titles.append(r.title);
    EXPECT_EQ(titles, (QStringList{u"E7"_s, u"same day"_s, u"E6"_s, u"E5"_s, u"E4"_s, u"E3"_s}));

    in.records = {titled(expense(4200, u"USD"_s, u"not a day"_s), QString())};
    const QList<FinanceRecentExpenseRow> rows = F::recentExpenses(in);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].badge, u"--"_s);
    EXPECT_EQ(rows[0].title, u"Untitled expense"_s);
    EXPECT_EQ(rows[0].amountText, MoneyFormat::displayMinor(4200, u"USD"_s, MoneyFormatSign::minus));
}

TEST_F(OverviewFigures, WithoutActiveSubscriptionsTheHeaderCountsThoseOfTheUpcomingPayments)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    YFinanceOverview o;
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
    EXPECT_EQ(F::subscriptionCount(in), 1);
    EXPECT_EQ(F::headerSubtitle(in, u"TRY"_s), u"Primary currency: TRY · 0 records · 1 subscriptions"_s);
    EXPECT_EQ(F::currencyBadge(u"try"_s), u"TL"_s);
}

TEST_F(OverviewFigures, UpcomingPrefersThePaymentsElseActiveSubscriptionsWithADay)
{
    auto withDay = [](YSubscription s, const QString& name, std::optional<QString> day) {
        s.name = name;
        s.nextBillingOn = std::move(day);
        return s;
    };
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
        p.id = day + QString::number(o.upcomingSubscriptionPayments.size());
        p.subscriptionName = p.id;
        p.dueOn = day;
        p.status = YSubscriptionPaymentOccurrenceStatus::paid;
        o.upcomingSubscriptionPayments.append(p);
    }
    in.overview = o;
    rows = F::upcoming(in);
    QStringList ids;
    for (const FinanceUpcomingRow& r : rows)
        ids.append(r.id);
    EXPECT_EQ(ids, (QStringList{u"2025-03-015"_s, u"2025-03-151"_s, u"2025-03-153"_s, u"2025-03-164"_s}));
    EXPECT_TRUE(rows[0].detail.startsWith(u"Paid"_s));
}

TEST_F(OverviewFigures, TrendBucketsComeFromTheOverviewMonthsWithThePaymentsAdded)
{
    YFinanceOverview o;
    for (int m = 1; m <= 12; ++m) {
        YFinanceOverviewMonthTotals t;
        t.month = m <= 9 ? u"2024-%1"_s.arg(m + 3, 2, 10, QChar(u'0')) : u"2025-%1"_s.arg(m - 9, 2, 10, QChar(u'0'));
        if (m == 12)
            t.totalsByCurrency = {total(u"usd"_s, 10000, 4000, 6000), total(u"EUR"_s, 99999, 0, 0)};
        o.monthBuckets.append(t);
    }
    in.overview = o;
    in.occurrences = {occurrence(1000, u"USD"_s, u"2025-03-20"_s, YSubscriptionPaymentOccurrenceStatus::pending),
                      occurrence(700, u"USD"_s, u"2025-02-20"_s, YSubscriptionPaymentOccurrenceStatus::skipped)};
    const FinanceTrend trend = F::trend(in, u"USD"_s);
    ASSERT_EQ(trend.buckets.size(), 12);
    EXPECT_EQ(trend.buckets.last().key, u"2025-03"_s);
    EXPECT_TRUE(trend.buckets.last().current);
    EXPECT_EQ(trend.buckets.last().incomeMinor, 10000);
    EXPECT_EQ(trend.buckets.last().expenseMinor, 5000);
    EXPECT_EQ(trend.buckets[10].expenseMinor, 0) << "a skipped payment adds nothing";
    EXPECT_EQ(trend.maxValue, 10000);
    EXPECT_EQ(trend.periodLabel, u"Last 12 months"_s);
    ASSERT_EQ(trend.rows.size(), 3);
    EXPECT_EQ(trend.rows[2].label, u"12 mo net"_s);
    EXPECT_EQ(trend.rows[0].amountMinor, 5000);
    EXPECT_EQ(trend.rows[1].amountMinor, 0);
    EXPECT_EQ(trend.rows[1].barWidth, F::kSummaryZero);
    EXPECT_EQ(trend.rows[2].barWidth, F::kSummaryTrack);
}

TEST_F(OverviewFigures, WithoutOverviewMonthsTheTrendReadsSevenMonthsOfRecords)
{
    in.overview = YFinanceOverview{};
    FinanceTrend trend = F::trend(in, u"USD"_s);
    ASSERT_EQ(trend.buckets.size(), 7);
    EXPECT_EQ(trend.buckets.first().key, u"2024-09"_s);
    EXPECT_EQ(trend.maxValue, 1) << "all zero";
    EXPECT_EQ(trend.periodLabel, u"Last 7 months"_s);
    EXPECT_EQ(trend.rows[2].label, u"7 mo net"_s);

    in.records = {income(1, u"usd"_s, u"2025-01-04"_s), expense(123400, u"USD"_s, u"2025-03-01"_s),
                  expense(99999, u"EUR"_s, u"2025-03-01"_s)};
    trend = F::trend(in, u"USD"_s);
    EXPECT_EQ(trend.buckets[4].incomeMinor, 1) << "a lower-case code counts";
    EXPECT_EQ(trend.buckets[6].expenseMinor, 123400);
    EXPECT_EQ(trend.netMinor, 1 - 123400);
    EXPECT_EQ(F::signedMoney(trend.netMinor, u"USD"_s), u"-"_s + usd(123399));
}

} // namespace
} // namespace yorvane::test
