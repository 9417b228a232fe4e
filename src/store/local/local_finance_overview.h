#pragma once

// The finance overview of a context computed from its records and subscriptions on this computer: month
// windows, deltas, buckets, the largest and latest expenses, the next subscription payments and the run rate.
// Pure: it reads no store, so the store's lock is not held while it runs.
//
// Spending is what the finance records say. A paid subscription occurrence has its own expense record, so
// occurrences are never added to any total; a record whose payment was set back from paid counts nowhere.
// Subscriptions give only the run rate (a forecast) and the list of next unpaid payments.

#include "model/finance/finance_overview.h"
#include "model/finance/finance_record.h"
#include "model/finance/scope_context.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_payment_occurrence.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace yorvane {

class LocalFinanceOverview {
public:
    static constexpr qsizetype maxUpcomingPayments = 12;
    // The largest expenses are kept per currency, the latest ones across all.
    static constexpr qsizetype maxExpenses = 8;

    // `records` as the record list orders them (newest day first), `subscriptions` as the subscription list
    // does, `occurrences` their stored payments; `today` is the person's day key at `now`.
    static YFinanceOverview build(const FinanceContext& context, YFinanceOverviewMonths months,
                                  const QList<YFinanceRecord>& records, const QList<YSubscription>& subscriptions,
                                  const QList<YSubscriptionPaymentOccurrence>& occurrences, const QDateTime& now,
                                  const QString& today);

    // The last day of the month of a day key ("2024-02-10" gives "2024-02-29"); a text that is no day counts
    // as `today`.
    static QString endOfMonth(const QString& day, const QString& today);
    // The day key that many months later (earlier when negative), the day clamped to the month's length.
    static QString addMonths(const QString& day, int months, const QString& today);
};

} // namespace yorvane
