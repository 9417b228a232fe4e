/*
 * Adds up income, expenses and subscription costs of one currency, for one month or several, from
 * plain lists of records, payments and subscriptions. total() and monthTotals() sum the records,
 * while subscriptionExpense() adds only what no record books, so that record expenses and
 * subscription costs can be added together without counting a paid bill twice. The functions keep
 * no state between calls.
 */
#include "features/finance/finance_overview_calculator.h"

#include "core/saturating.h"
#include "features/finance/finance_draft_currency.h"

#include <QHash>
#include <QSet>

namespace yorvane::FinanceOverviewCalculator {

qint64 total(const QList<YFinanceRecord>& records, YFinanceRecordType type, const QString& currency,
             const QString& monthKey)
{
    FinanceCurrencyMatcher matcher(currency);
    qint64 sum = 0;
    for (const YFinanceRecord& record : records) {
        if (record.type == type && startsWithText(record.occurredOn, monthKey) && matcher.matches(record.currency))
            sum = saturating::add(sum, record.amountMinor);
    }
    return sum;
}

QList<MonthTotals> monthTotals(const QList<YFinanceRecord>& records, const QString& currency,
                               const QStringList& monthKeys)
{
    // One zeroed entry for each key, at the key's position, so a month with no records still
    // reports zeros.
    QList<MonthTotals> sums(monthKeys.size());
    if (monthKeys.isEmpty())
        return sums;
    FinanceCurrencyMatcher matcher(currency);
    for (const YFinanceRecord& record : records) {
        const bool income = record.type == YFinanceRecordType::income;
        if (!income && record.type != YFinanceRecordType::expense)
            continue;
        for (qsizetype m = 0; m < monthKeys.size(); ++m) {
            if (!startsWithText(record.occurredOn, monthKeys[m]))
                continue;
            if (matcher.matches(record.currency)) {
                qint64& sum = income ? sums[m].incomeMinor : sums[m].expenseMinor;
                sum = saturating::add(sum, record.amountMinor);
            }
            // Keys may overlap ("2025" and "2025-03"), so every key is tried as total() would try it.
        }
    }
    return sums;
}

qint64 subscriptionExpense(const QList<YSubscriptionPaymentOccurrence>& occurrences,
                           const QList<YSubscription>& subscriptions, const QList<YFinanceRecord>& records,
                           const QString& currency, const QString& monthKey, const QString& currentMonthKey)
{
    FinanceCurrencyMatcher matcher(currency);
    QSet<QUuid> withPayment;
    qint64 sum = 0;
    // A bill paid early books its record in the month it was paid, not the month it is due: that month has
    // its payment, and the run rate must not count it a second time.
    QHash<QUuid, QString> bookedDays;
    // Booked payments are noted by record id, at first with the day they were paid; the pass over
    // the records then replaces that with the record's own day where the record is in the list.
    for (const YSubscriptionPaymentOccurrence& occurrence : occurrences) {
        if (occurrence.booksRecord())
            bookedDays.insert(*occurrence.financeRecordId, occurrence.paidOn.value_or(QString()));
    }
    if (!bookedDays.isEmpty()) {
        for (const YFinanceRecord& record : records) {
            const auto day = bookedDays.find(record.id);
            if (day != bookedDays.end())
                *day = record.occurredOn;
        }
    }
    for (const YSubscriptionPaymentOccurrence& occurrence : occurrences) {
        if (occurrence.booksRecord()) {
            const QString& bookedOn = bookedDays.value(*occurrence.financeRecordId);
            // A bill due 2025-04-02 and booked by a record of 2025-03-30 marks its subscription
            // here for "2025-03", and by its due day below for "2025-04". Neither month adds its
            // amount, as the record carries it.
            if (!bookedOn.isEmpty() && startsWithText(bookedOn, monthKey))
                withPayment.insert(occurrence.subscriptionId);
        }
        if (!startsWithText(occurrence.dueOn, monthKey))
            continue;
        // A payment in another currency still stands for its subscription's month: never both.
        withPayment.insert(occurrence.subscriptionId);
        if (!matcher.matches(occurrence.currency))
            continue;
        // Skipped payments cost nothing, and booked ones are left to the record sums. Both have
        // already marked their subscription above, so its run rate stays out too.
        if (occurrence.status != YSubscriptionPaymentOccurrenceStatus::skipped && !occurrence.booksRecord())
            sum = saturating::add(sum, occurrence.amountMinor);
    }
    // Run rates are an estimate for the running month alone; other months end with the payments
    // due in them.
    if (monthKey != currentMonthKey)
        return sum;
    for (const YSubscription& subscription : subscriptions) {
        if (subscription.status == YSubscriptionStatus::active && subscription.monthlyEquivalentMinor
            && !withPayment.contains(subscription.id) && matcher.matches(subscription.currency))
            sum = saturating::add(sum, *subscription.monthlyEquivalentMinor);
    }
    return sum;
}

} // namespace yorvane::FinanceOverviewCalculator
