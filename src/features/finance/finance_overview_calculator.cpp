#include "features/finance/finance_overview_calculator.h"

#include "core/saturating.h"
#include "features/finance/finance_draft_currency.h"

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
                           const QList<YSubscriptionMonthlyTotal>& monthlyTotals, const QString& currency,
                           const QString& monthKey, const QString& currentMonthKey)
{
    FinanceCurrencyMatcher matcher(currency);
    bool anyInMonth = false;
    qint64 sum = 0;
    for (const YSubscriptionPaymentOccurrence& occurrence : occurrences) {
        if (!startsWithText(occurrence.dueOn, monthKey) || !matcher.matches(occurrence.currency))
            continue;
        anyInMonth = true;
        if (occurrence.status != YSubscriptionPaymentOccurrenceStatus::skipped && !occurrence.financeRecordId)
            sum = saturating::add(sum, occurrence.amountMinor);
    }
    if (anyInMonth)
        return sum;
    if (monthKey != currentMonthKey)
        return 0;
    for (const YSubscriptionMonthlyTotal& total : monthlyTotals) {
        if (matcher.matches(total.currency))
            sum = saturating::add(sum, total.monthlyExpenseMinor);
    }
    return sum;
}

} // namespace yorvane::FinanceOverviewCalculator
