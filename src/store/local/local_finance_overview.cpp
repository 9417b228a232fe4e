/*
 * Turns a context's records, subscriptions and payment occurrences into one overview value, with
 * the clock passed in as well. `build` first reduces the records to the ones that count, and its
 * totals, buckets and expense lists are all cut from that reduced list. Months are handled as
 * day-key text: helpers derive a month's first and last day, and records are picked by comparing
 * text with those two bounds. Payments take a separate path, where each active subscription yields
 * at most one entry. The order of the input lists matters, since the stable sorts here leave ties
 * as they arrived.
 */
#include "store/local/local_finance_overview.h"

#include "core/days.h"
#include "core/ids.h"
#include "model/currency_code.h"
#include "store/local/local_store_helpers.h"

#include <QDate>
#include <QMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// A text that is no day key gives `today` instead; if `today` does not parse either, the result is
// an invalid date, so callers must pass a real day key there.
QDate parseDay(const QString& day, const QString& today)
{
    if (const std::optional<QDate> date = days::parseDayKey(day))
        return *date;
    return days::parseDayKey(today).value_or(QDate());
}

// Works on the text alone, without parsing: "2024-03-15" gives "2024-03-01".
QString monthStart(const QString& day) { return day.left(7) + u"-01"_s; }

// The records of a day range, both ends included, compared as text; in their list order.
QList<YFinanceRecord> recordsBetween(const QList<YFinanceRecord>& records, const QString& from, const QString& to)
{
    QList<YFinanceRecord> out;
    for (const YFinanceRecord& record : records) {
        // Text order equals date order because day keys put the year first and pad month and day
        // with zeros: "2024-09-30" sorts before "2024-10-01".
        if (record.occurredOn >= from && record.occurredOn <= to)
            out.append(record);
    }
    return out;
}

YFinanceOverviewMonthWindow window(const QList<YFinanceRecord>& records, const QString& from, const QString& to)
{
    return {from, to, LocalStoreHelpers::financeTotals(recordsBetween(records, from, to))};
}

// Subtracts the previous month from the current one per currency. A currency present in just one
// list still gets an entry: 500 spent last month and nothing now gives an expense delta of -500.
// The map returns the entries in the order of their currency codes.
QList<YFinanceOverviewComparisonByCurrency> comparison(const QList<YFinanceCurrencyTotal>& current,
                                                       const QList<YFinanceCurrencyTotal>& previous)
{
    QMap<QString, YFinanceOverviewComparisonByCurrency> byCurrency;
    for (const YFinanceCurrencyTotal& total : current) {
        YFinanceOverviewComparisonByCurrency& delta = byCurrency[total.currency];
        delta.currency = total.currency;
        delta.incomeDeltaMinor += total.incomeMinor;
        delta.expenseDeltaMinor += total.expenseMinor;
        delta.balanceDeltaMinor += total.balanceMinor;
    }
    for (const YFinanceCurrencyTotal& total : previous) {
        YFinanceOverviewComparisonByCurrency& delta = byCurrency[total.currency];
        delta.currency = total.currency;
        delta.incomeDeltaMinor -= total.incomeMinor;
        delta.expenseDeltaMinor -= total.expenseMinor;
        delta.balanceDeltaMinor -= total.balanceMinor;
    }
    return byCurrency.values();
}

// The next unpaid payment of an active subscription: its earliest pending occurrence from today on, or its next
// billing day when that comes first and no paid or skipped occurrence stands on that day; none when neither.
std::optional<YFinanceOverviewSubscriptionPayment>
upcomingPayment(const YSubscription& subscription, const QList<YSubscriptionPaymentOccurrence>& occurrences,
                const QString& today)
{
    std::optional<QString> due = subscription.nextBillingOn;
    const YSubscriptionPaymentOccurrence* pending = nullptr;
    for (const YSubscriptionPaymentOccurrence& o : occurrences) {
        if (o.subscriptionId != subscription.id)
            continue;
        // A paid or skipped occurrence settles the billing day, so that day must not be announced
        // again. With next billing on 2024-03-10 already paid and a pending occurrence on
        // 2024-04-10, the result is 2024-04-10.
        if (due && o.dueOn == *due && o.status != YSubscriptionPaymentOccurrenceStatus::pending)
            due.reset();
        if (o.status == YSubscriptionPaymentOccurrenceStatus::pending && o.dueOn >= today
            && (!pending || o.dueOn < pending->dueOn))
            pending = &o;
    }
    // On a tie the pending occurrence is taken, which lets its own amount and currency be used
    // below.
    if (pending && (!due || pending->dueOn <= *due))
        due = pending->dueOn;
    if (!due)
        return std::nullopt;
    YFinanceOverviewSubscriptionPayment payment;
    // Built from the subscription and the day, so the same payment keeps its id from one build to
    // the next.
    payment.id = u"subscription:"_s + ids::upper(subscription.id) + u':' + *due;
    payment.source = u"subscription_next_billing"_s;
    payment.subscriptionId = subscription.id;
    payment.subscriptionName = subscription.name;
    payment.providerName = subscription.providerName;
    payment.scope = subscription.scope;
    payment.projectId = subscription.projectId;
    if (!subscription.linkedVaultRecords.isEmpty()) {
        payment.vaultRecordId = subscription.linkedVaultRecords.first().id;
        payment.vaultRecordType = subscription.linkedVaultRecords.first().type;
    }
    payment.dueOn = *due;
    payment.status = YSubscriptionPaymentOccurrenceStatus::pending;
    // The occurrence's amount applies just when its day was the one chosen; a billing day that
    // comes before it is priced from the subscription.
    payment.amountMinor = pending && pending->dueOn == *due ? pending->amountMinor : subscription.currentAmountMinor;
    payment.currency = pending && pending->dueOn == *due ? pending->currency : subscription.currency;
    return payment;
}

QList<YFinanceRecord> firstExpenses(const QList<YFinanceRecord>& records,
                                    bool (*before)(const YFinanceRecord&, const YFinanceRecord&))
{
    QList<YFinanceRecord> expenses;
    for (const YFinanceRecord& record : records) {
        if (record.type == YFinanceRecordType::expense)
            expenses.append(record);
    }
    std::stable_sort(expenses.begin(), expenses.end(), before);
    // The size check is needed because `resize` on a shorter list would fill it up with blank
    // records.
    if (expenses.size() > LocalFinanceOverview::maxExpenses)
        expenses.resize(LocalFinanceOverview::maxExpenses);
    return expenses;
}

// Minor units of two currencies do not compare (a yen is not a cent), and the overview converts nothing: each
// currency ranks its own expenses and keeps its own largest ones, currencies in the order of their codes.
QList<YFinanceRecord> largestExpensesOfEachCurrency(const QList<YFinanceRecord>& records)
{
    QMap<QString, QList<YFinanceRecord>> byCurrency;
    for (const YFinanceRecord& record : records) {
        // Grouping by the upper-cased code makes "eur" and "EUR" compete in one ranking.
        if (record.type == YFinanceRecordType::expense)
            byCurrency[CurrencyCode::upperCased(record.currency)].append(record);
    }
    QList<YFinanceRecord> ranked;
    for (QList<YFinanceRecord>& expenses : byCurrency) {
        std::stable_sort(expenses.begin(), expenses.end(), [](const YFinanceRecord& a, const YFinanceRecord& b) {
            return a.amountMinor > b.amountMinor;
        });
        // `first` must not be asked for more items than the list holds, hence the minimum.
        ranked.append(expenses.first(std::min(expenses.size(), LocalFinanceOverview::maxExpenses)));
    }
    return ranked;
}

} // namespace

QString LocalFinanceOverview::endOfMonth(const QString& day, const QString& today)
{
    const QDate date = parseDay(monthStart(day), today);
    // Needed for the fallback: when `day` does not parse, `date` is `today`, which can be any day
    // of its month.
    const QDate first(date.year(), date.month(), 1);
    // Going to the next month's first day and one day back avoids any table of month lengths:
    // 2024-12-01 becomes 2025-01-01, then 2024-12-31.
    return days::dayKey(days::addMonthsClamped(first, 1).addDays(-1));
}

QString LocalFinanceOverview::addMonths(const QString& day, int months, const QString& today)
{
    return days::dayKey(days::addMonthsClamped(parseDay(day, today), months));
}

YFinanceOverview LocalFinanceOverview::build(const FinanceContext& context, YFinanceOverviewMonths months,
                                             const QList<YFinanceRecord>& allRecords,
                                             const QList<YSubscription>& subscriptions,
                                             const QList<YSubscriptionPaymentOccurrence>& occurrences,
                                             const QDateTime& now, const QString& today)
{
    // Everything below must read `records`, not `allRecords`, or records that do not count would
    // slip back into the figures.
    const QList<YFinanceRecord> records = countedFinanceRecords(allRecords, occurrences);
    YFinanceOverview overview;
    overview.generatedAt = now;
    overview.scope = context.isProject() ? YTaskScope::project : YTaskScope::personal;
    overview.projectId = context.projectId();
    overview.selectedMonths = months;

    const QString currentFrom = monthStart(today);
    overview.currentMonth = window(records, currentFrom, endOfMonth(today, today));
    // Starting from the first of the month keeps the step clear of day clamping: for today
    // 2024-03-31 the previous window is 2024-02-01 to 2024-02-29.
    const QString previousFrom = addMonths(currentFrom, -1, today);
    overview.previousMonth = window(records, previousFrom, endOfMonth(previousFrom, today));
    overview.comparisonByCurrency
        = comparison(overview.currentMonth.totalsByCurrency, overview.previousMonth.totalsByCurrency);

    // The enum's numeric value is used directly as the number of months.
    const int count = static_cast<int>(months);
    // The current month is one of the buckets, hence `1 - count`: with a count of 6 and today in
    // March 2024, the start is 2023-10-01 and the buckets run from 2023-10 to 2024-03, oldest
    // first. A month without records still gets its bucket.
    const QDate windowStart = parseDay(addMonths(currentFrom, 1 - count, today), today);
    for (int i = 0; i < count; ++i) {
        const QString key = days::dayKey(days::addMonthsClamped(windowStart, i)).left(7);
        const QString from = key + u"-01"_s;
        overview.monthBuckets.append({key, window(records, from, endOfMonth(from, today)).totalsByCurrency});
    }

    QList<YFinanceOverviewSubscriptionPayment> upcoming;
    for (const YSubscription& subscription : subscriptions) {
        if (subscription.status != YSubscriptionStatus::active)
            continue;
        if (std::optional<YFinanceOverviewSubscriptionPayment> payment = upcomingPayment(subscription, occurrences, today))
            upcoming.append(std::move(*payment));
    }
    // Must come before the cut below, so that the soonest payments are the ones kept; payments due
    // on the same day stay in subscription order.
    std::stable_sort(upcoming.begin(), upcoming.end(),
                     [](const YFinanceOverviewSubscriptionPayment& a, const YFinanceOverviewSubscriptionPayment& b) {
                         return a.dueOn < b.dueOn;
                     });
    if (upcoming.size() > maxUpcomingPayments)
        upcoming.resize(maxUpcomingPayments);
    overview.upcomingSubscriptionPayments = std::move(upcoming);

    overview.topExpenses
        = largestExpensesOfEachCurrency(recordsBetween(records, overview.currentMonth.from, overview.currentMonth.to));
    // Not bound to the current month, unlike the largest expenses above. Expenses of the same day
    // keep the order of the record list.
    overview.recentExpenses = firstExpenses(records, [](const YFinanceRecord& a, const YFinanceRecord& b) {
        return a.occurredOn > b.occurredOn;
    });

    for (const YSubscriptionMonthlyTotal& total : LocalStoreHelpers::subscriptionMonthlyTotals(subscriptions))
        overview.subscriptionMonthlyRunRateByCurrency.append({total.currency, total.monthlyExpenseMinor});

    overview.investments = YFinanceInvestmentSummary::empty();
    overview.savings = {u"0.00"_s, u"0.00"_s, u"0.00"_s};
    return overview;
}

} // namespace yorvane
