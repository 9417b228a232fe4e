#pragma once

// One month's total of one currency from the client-side lists, where no overview from the store says it.
// Codes match when equal upper-cased (nothing trimmed); a day is in a month when its text begins with the
// month key. Sums stop at the ends of the 64-bit range.

#include "model/finance/finance_record.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_payment_occurrence.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace yorvane::FinanceOverviewCalculator {

// The signed sum of the records of that type, currency and month.
qint64 total(const QList<YFinanceRecord>& records, YFinanceRecordType type, const QString& currency,
             const QString& monthKey);

// The income and expense sums of one currency in each of several months, as total() gives them, in one pass
// over the records: a trend of many months costs no more than one month.
struct MonthTotals {
    qint64 incomeMinor = 0;
    qint64 expenseMinor = 0;
};
QList<MonthTotals> monthTotals(const QList<YFinanceRecord>& records, const QString& currency,
                               const QStringList& monthKeys);

// The subscription spending of a currency and month that no counted record books. Each subscription stands for
// itself: the payments due in the month count (pending ones and paid ones no record books; skipped ones nothing),
// and in the current month a subscription with no payment there counts its monthly run rate instead (active ones
// with a run rate). A paid payment with its record is counted by total(), once, in the month of the record's
// day (its paidOn where the record is not among `records`); that month has its payment too.
qint64 subscriptionExpense(const QList<YSubscriptionPaymentOccurrence>& occurrences,
                           const QList<YSubscription>& subscriptions, const QList<YFinanceRecord>& records,
                           const QString& currency, const QString& monthKey, const QString& currentMonthKey);

} // namespace yorvane::FinanceOverviewCalculator
