#pragma once

// Where a screen has room for one figure it shows one currency: the person's preferred one whenever the data
// uses it at all, else the one that carries the most money. No amount is ever converted.

#include "model/finance/finance_record.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_list.h"
#include "model/finance/subscription_payment_occurrence.h"

#include <QList>
#include <QString>

namespace yorvane::FinanceCurrencyResolver {

// The preferred code (upper-cased, cut to three characters) when it has three characters and any element uses
// it; else the code of the largest summed magnitude (totals weigh income + expense + balance, subscriptions
// their current price), equal sums by code ascending; with no data at all the preferred code, or "USD" when it
// is not three characters. Codes are compared upper-cased, nothing trimmed; sums stop at the 64-bit maximum.
QString primaryCurrency(const QString& preferredCurrency, const QList<YFinanceCurrencyTotal>& totals,
                        const QList<YFinanceRecord>& records,
                        const QList<YSubscriptionMonthlyTotal>& subscriptionMonthlyTotals,
                        const QList<YSubscription>& subscriptions,
                        const QList<YSubscriptionPaymentOccurrence>& occurrences);

} // namespace yorvane::FinanceCurrencyResolver
