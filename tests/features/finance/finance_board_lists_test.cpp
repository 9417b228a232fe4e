// What the income and expense sections derive: periods, the period menu, the move of an empty current month,
// the section currency, month summaries and statistics with a booked payment counted once, and the timeline.

#include "features/finance/finance_board_lists.h"

#include "finance_fixture.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using Type = YFinanceRecordType;
using Status = YSubscriptionPaymentOccurrenceStatus;
using Filter = FinanceRecordListFilter;

// Passed in as the current month, so the results do not depend on the day the tests run. The
// year-month form also sorts by time when compared as text.
const QString kNow = u"2025-05"_s;

// Takes the record by value, so the caller's record keeps its own title.
YFinanceRecord titled(YFinanceRecord r, const QString& title)
{
    r.title = title;
    return r;
}

QStringList titles(const QList<YFinanceRecord>& records)
{
    QStringList out;
    for (const auto& r : records)
        out.append(r.title);
    return out;
}

QStringList ids(const QList<Filter>& filters)
{
    QStringList out;
    for (const auto& f : filters)
        out.append(f.id());
    return out;
}

// Gives every subscription the same name, so names cannot decide the order of payments in a test
// that uses it.
QString noName(const QUuid&) { return u"Subscription"_s; }

TEST(FinanceBoardLists, RecordsOfAPeriodInRecordOrder)
{
    // The input is out of order on purpose: "beta" stands before "Alpha" on the same day, and the
    // oldest expense comes before the July one. The income record shares May with two expenses and
    // must be dropped by type.
    const QList<YFinanceRecord> records{
        titled(expense(1, u"USD"_s, u"2025-03-04"_s), u"march"_s),
        titled(expense(1, u"USD"_s, u"2025-05-02"_s), u"beta"_s),
        titled(expense(1, u"USD"_s, u"2025-05-02"_s), u"Alpha"_s),
        titled(expense(1, u"USD"_s, u"2025-02-28"_s), u"february"_s),
        titled(expense(1, u"USD"_s, u"2025-07-01"_s), u"future"_s),
        titled(income(1, u"USD"_s, u"2025-05-09"_s), u"income"_s),
    };
    struct Case {
        const char* name;
        Filter filter;
        QStringList expected;
    };
    // Results run from the newest day to the oldest. Three recent months ending in May start in
    // March, so 28 February falls just outside, and the July record stays out because the span
    // ends at the current month.
    const Case cases[] = {
        {"one month, equal days by title", Filter::month(kNow), {u"Alpha"_s, u"beta"_s}},
        {"last 3 months: March to May", Filter::recentMonths(3), {u"Alpha"_s, u"beta"_s, u"march"_s}},
        {"no months", Filter::recentMonths(0), {}},
        {"all time shows the future", Filter::allTime(),
         {u"future"_s, u"Alpha"_s, u"beta"_s, u"march"_s, u"february"_s}},
        {"a future month by name", Filter::month(u"2025-07"_s), {u"future"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(titles(FinanceBoardLists::filteredRecords(records, Type::expense, c.filter, kNow)), c.expected);
    }
}

TEST(FinanceBoardLists, AnEmptyCurrentMonthMovesToTheNewestMonthWithRecords)
{
    // Income exists in February, March and August, and the one May record is an expense. May is
    // therefore empty for income but not for expenses, which lets the same filter move for one
    // type and stay for the other.
    const QList<YFinanceRecord> records{income(1, u"USD"_s, u"2025-02-10"_s), income(1, u"USD"_s, u"2025-03-10"_s),
                                        income(1, u"USD"_s, u"2025-08-01"_s), expense(1, u"USD"_s, u"2025-05-01"_s)};
    struct Case {
        const char* name;
        Type type;
        Filter filter;
        std::optional<Filter> moved;
    };
    // An empty optional means the filter is kept. April has no income either, yet it stays,
    // because the move applies to the current month alone.
    const Case cases[] = {
        {"empty current month moves, a future month ignored", Type::income, Filter::month(kNow), Filter::month(u"2025-03"_s)},
        {"a current month with records stays", Type::expense, Filter::month(kNow), std::nullopt},
        {"another month stays", Type::income, Filter::month(u"2025-04"_s), std::nullopt},
        {"recent months stay", Type::income, Filter::recentMonths(3), std::nullopt},
        {"all time stays", Type::income, Filter::allTime(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FinanceBoardLists::reconciledFilter(records, c.type, c.filter, kNow), c.moved);
    }
    EXPECT_EQ(FinanceBoardLists::reconciledFilter({}, Type::income, Filter::month(kNow), kNow), std::nullopt)
        << "no record at all: the filter stays";
}

TEST(FinanceBoardLists, TheMenuOffersTwelveMonthsAndThreeFixedChoices)
{
    QList<YFinanceRecord> spread;
    // One expense in each of twenty months, from May 2025 back to October 2023, which is more than
    // the menu offers. Counting from the first of the month keeps every date valid.
    for (int back = 0; back < 20; ++back)
        spread.append(expense(1, u"USD"_s, QDate(2025, 5, 1).addMonths(-back).toString(u"yyyy-MM-dd"_s)));
    // A later month with a record must add no entry: the size stays 15 and the first entry is
    // still the current month.
    spread.append(expense(1, u"USD"_s, u"2025-09-01"_s));
    const QList<Filter> many = FinanceBoardLists::filterOptions(spread, Type::expense, {}, kNow);
    ASSERT_EQ(many.size(), 15);
    EXPECT_EQ(many.first(), Filter::month(kNow));
    // Eleven months before May 2025 is June 2024, the last of the twelve month entries at indexes
    // 0 to 11; the fixed choices begin at index 12.
    EXPECT_EQ(many.at(11), Filter::month(u"2024-06"_s));
    EXPECT_EQ(ids(many.mid(12)), (QStringList{u"recent-3"_s, u"recent-6"_s, u"all"_s}));

    // With a single old record, the current month and the five before it are offered although they
    // are empty. The month of the record follows them, and the gap between is not filled.
    const QList<Filter> old =
        FinanceBoardLists::filterOptions({expense(1, u"USD"_s, u"2022-05-02"_s)}, Type::expense, {}, kNow);
    EXPECT_EQ(ids(old), (QStringList{u"month-2025-05"_s, u"month-2025-04"_s, u"month-2025-03"_s, u"month-2025-02"_s,
                                     u"month-2025-01"_s, u"month-2024-12"_s, u"month-2022-05"_s, u"recent-3"_s,
                                     u"recent-6"_s, u"all"_s}));
}

TEST(FinanceBoardLists, TheSectionCurrencyFollowsThePreferredCodeElseTheHeaviest)
{
    struct Case {
        const char* name;
        QList<YFinanceRecord> records;
        QString preferred;
        QString expected;
    };
    // A preferred code wins as soon as one record uses it: 1 in EUR beats 18000 in USD. Otherwise
    // amounts are compared as plain numbers without exchange rates, so 3000 in JPY outweighs 2000
    // in USD. With no matching record the preferred code is brought to a usable form, "eurx"
    // giving EUR, while "E" falls back to USD.
    const Case cases[] = {
        {"one preferred record among many", {expense(1, u"EUR"_s), expense(9000, u"USD"_s), expense(9000, u"USD"_s)},
         u"EUR"_s, u"EUR"_s},
        {"the heaviest", {expense(4000, u"USD"_s), expense(9000, u"CHF"_s)}, u"EUR"_s, u"CHF"_s},
        {"equal weights by code", {expense(500, u"USD"_s), expense(500, u"GBP"_s)}, u"EUR"_s, u"GBP"_s},
        {"a negative amount weighs its magnitude", {expense(-3000, u"JPY"_s), expense(2000, u"USD"_s)}, u"EUR"_s, u"JPY"_s},
        {"a lower-case code counts as its code", {expense(1, u"usd"_s)}, u"usd"_s, u"USD"_s},
        {"nothing: the preferred code", {}, u"eurx"_s, u"EUR"_s},
        {"nothing and no code", {}, u"E"_s, u"USD"_s},
        {"income records do not count", {income(1, u"CHF"_s)}, u"EUR"_s, u"EUR"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FinanceBoardLists::sectionCurrency(c.records, Type::expense, c.preferred), c.expected);
    }
}

// A payment its record books counts once, through the record.
class BookedPayment : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Built first because the booked payment needs its id. That link is what marks the two as
        // the same money.
        record = expense(1200, u"EUR"_s, u"2025-04-03"_s);
        YSubscriptionPaymentOccurrence booked = occurrence(1200, u"EUR"_s, u"2025-04-03"_s, Status::paid);
        booked.financeRecordId = record.id;
        // Each further payment tests one rule: a lower-case code that must still count as EUR, a
        // skipped one, one in another currency, and one due after the current month.
        payments = {booked, occurrence(500, u"eur"_s, u"2025-04-10"_s, Status::pending),
                    occurrence(700, u"EUR"_s, u"2025-04-11"_s, Status::skipped),
                    occurrence(900, u"USD"_s, u"2025-04-12"_s, Status::paid),
                    occurrence(800, u"EUR"_s, u"2025-06-01"_s, Status::pending)};
        // Keeps three of the five: the booked 1200, the pending 500 and the 900 in USD. The list
        // holds copies, so a test that edits payments must build it again.
        displayable = FinanceBoardLists::displayableOccurrences(payments, kNow);
    }

    YFinanceRecord record;
    QList<YSubscriptionPaymentOccurrence> payments;
    QList<YSubscriptionPaymentOccurrence> displayable;
};

TEST_F(BookedPayment, SkippedAndFuturePaymentsAreNeverShown)
{
    // Checked before the loop, which would pass without testing anything if the list were empty.
    ASSERT_EQ(displayable.size(), 3);
    for (const auto& o : displayable) {
        EXPECT_NE(o.status, Status::skipped);
        // The first seven characters of the due date are its year and month, so the text
        // comparison orders by time.
        EXPECT_LE(o.dueOn.left(7), kNow);
    }
}

TEST_F(BookedPayment, MonthSummariesCountItOnce)
{
    const QList<FinanceMonthSummary> summaries =
        FinanceBoardLists::monthSummaries({record}, displayable, Type::expense, u"EUR"_s, kNow);
    // Stops the test here on a wrong size, since first() needs a list that is not empty.
    ASSERT_EQ(summaries.size(), 1);
    // The record gives 1200 and the pending payment 500, so 1700 from 2 entries. Counting the
    // booked payment beside its record would give 2900 from 3, and the USD payment stays out of a
    // EUR sum.
    EXPECT_EQ(summaries.first(), (FinanceMonthSummary{u"2025-04"_s, 1700, 2}));
    EXPECT_TRUE(FinanceBoardLists::monthSummaries({record}, displayable, Type::income, u"EUR"_s, kNow).isEmpty());

    const QList<FinanceMonthSummary> zero = FinanceBoardLists::monthSummaries(
        {income(0, u"EUR"_s, u"2025-01-15"_s)}, {}, Type::income, u"EUR"_s, kNow);
    EXPECT_EQ(zero, (QList<FinanceMonthSummary>{{u"2025-01"_s, 0, 1}})) << "a month with an entry of 0 is listed";
    EXPECT_TRUE(FinanceBoardLists::monthSummaries({income(5, u"EUR"_s, u"2025-05-01"_s)}, {}, Type::income, u"EUR"_s, kNow)
                    .isEmpty())
        << "never the current month";
}

TEST_F(BookedPayment, StatisticsCountItOnceAndCompareWithThePeriodBefore)
{
    struct Case {
        const char* name;
        Filter filter;
        qint64 amount;
        qint64 count;
        QString comparisonTitle;
        qint64 comparison;
    };
    // All the money lies in April, so a comparison is 1700 just when the period before covers
    // April, as it does for May. Three recent months are March to May, set against December to
    // February. All time has no period before it and is compared with the current month, which is
    // empty.
    const Case cases[] = {
        {"April against March", Filter::month(u"2025-04"_s), 1700, 2, u"Prev Month"_s, 0},
        {"May against April", Filter::month(kNow), 0, 0, u"Prev Month"_s, 1700},
        {"last 3 months against the 3 before", Filter::recentMonths(3), 1700, 2, u"Prev 3 mo"_s, 0},
        {"all time against this month", Filter::allTime(), 1700, 2, u"This Month"_s, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FinanceRecordStats s =
            FinanceBoardLists::stats({record}, displayable, Type::expense, u"EUR"_s, c.filter, kNow, u"en"_s);
        EXPECT_EQ(s.amountMinor, c.amount);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.comparisonTitle, c.comparisonTitle);
        EXPECT_EQ(s.comparisonAmountMinor, c.comparison);
    }
    // The expense record and the payments share April and EUR with the new income record, so type
    // alone keeps them out of its total.
    const FinanceRecordStats incomeStats = FinanceBoardLists::stats({record, income(300, u"EUR"_s, u"2025-04-01"_s)},
                                                                    displayable, Type::income, u"EUR"_s,
                                                                    Filter::month(u"2025-04"_s), kNow, u"en"_s);
    EXPECT_EQ(incomeStats.amountMinor, 300) << "payments never count as income";
    EXPECT_EQ(incomeStats.count, 1);
}

TEST_F(BookedPayment, TheTimelineListsThePaymentInPlaceOfItsRecord)
{
    YSubscription cloud = subscription(1, u"EUR"_s);
    cloud.name = u"Cloud"_s;
    // Gives the payments a subscription that nameOf can resolve; without it they would be titled
    // with the fallback name.
    for (auto& o : payments)
        o.subscriptionId = cloud.id;
    // Built again because the list from SetUp still holds the payments without their subscription
    // id.
    displayable = FinanceBoardLists::displayableOccurrences(payments, kNow);
    // No payment refers to this record, so it must appear as itself, on the same day as the
    // pending payment.
    const YFinanceRecord rent = titled(expense(1, u"EUR"_s, u"2025-04-10"_s), u"Rent"_s);
    const auto nameOf = [&](const QUuid& id) { return id == cloud.id ? cloud.name : u"Subscription"_s; };
    const QList<YSubscriptionPaymentOccurrence> april =
        FinanceBoardLists::filteredOccurrences(displayable, Filter::month(u"2025-04"_s), kNow, nameOf);
    const QList<FinanceTimelineEntry> entries = FinanceBoardLists::timeline({record, rent}, april, nameOf);

    // Each entry is flattened to day, kind and title, so one comparison checks the order, the
    // choice between record and payment, and the name.
    QStringList shown;
    for (const auto& e : entries)
        shown.append(e.day + u' ' + (e.record ? u"record "_s : u"payment "_s) + e.title);
    // The booked 3 April entry appears once, as the payment and not as its record. The USD payment
    // is listed too, since the timeline, unlike the sums, is not limited to one currency.
    EXPECT_EQ(shown, (QStringList{u"2025-04-12 payment Cloud"_s, u"2025-04-10 payment Cloud"_s,
                                  u"2025-04-10 record Rent"_s, u"2025-04-03 payment Cloud"_s}));
}

TEST(FinanceBoardLists, AMonthListsEveryPaymentInOccurrenceOrder)
{
    YSubscriptionPaymentOccurrence a = occurrence(1, u"USD"_s, u"2025-04-02"_s, Status::skipped);
    YSubscriptionPaymentOccurrence b = occurrence(1, u"USD"_s, u"2025-04-20"_s, Status::paid);
    YSubscriptionPaymentOccurrence other = occurrence(1, u"USD"_s, u"2025-03-20"_s, Status::paid);
    // Takes the payments unfiltered, unlike the tests above that first pass them through
    // displayableOccurrences(), which would drop the skipped one. The March payment must fall out.
    const QList<YSubscriptionPaymentOccurrence> month =
        FinanceBoardLists::monthOccurrences({a, other, b}, u"2025-04"_s, noName);
    ASSERT_EQ(month.size(), 2);
    // The 20 April payment comes before the one of 2 April although it was passed in last, so the
    // newest day leads here as well.
    EXPECT_EQ(month.at(0).id, b.id);
    EXPECT_EQ(month.at(1).id, a.id) << "skipped payments are listed in the month";
}

} // namespace
} // namespace yorvane::test
