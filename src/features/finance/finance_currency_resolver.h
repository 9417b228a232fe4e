#pragma once

// Where a screen has room for one figure it shows one currency: the person's preferred one whenever the data
// uses it at all, else the one that carries the most money. No amount is ever converted.

#include "core/saturating.h"
#include "features/finance/finance_draft_currency.h"
#include "model/finance/finance_record.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_list.h"
#include "model/finance/subscription_payment_occurrence.h"

#include <QList>
#include <QString>

#include <vector>

namespace yorvane {

// The resolver's sums per upper-cased code, for a caller that walks the lists itself and wants each element's
// code as a small number too. The texts met are remembered with their entry, so a list in a few currencies
// costs a text comparison or two per element rather than an upper-casing and a hash.
class FinanceCurrencyWeights {
public:
    static constexpr size_t npos = size_t(-1);

    // The entry of a text's upper-cased code, made on first sight; entries count from 0 in that order.
    size_t entryOf(const QString& currency)
    {
        for (size_t i = 0; i < texts_.size(); ++i)
            if (sameText(texts_[i], currency))
                return textEntries_[i];
        return learn(currency);
    }
    void add(size_t entry, qint64 weight) { sums_[entry] = saturating::add(sums_[entry], weight); }
    void add(const QString& currency, qint64 weight) { add(entryOf(currency), weight); }

    size_t size() const { return codes_.size(); }
    // The entry of an upper-cased code, npos when nothing used it.
    size_t find(const QString& code) const;
    // The preferred code when usable and used, else the heaviest code; see primaryCurrency() below.
    QString primaryCurrency(const QString& preferredCurrency) const;

private:
    size_t learn(const QString& currency);

    std::vector<QString> codes_;
    std::vector<qint64> sums_;
    std::vector<QString> texts_;
    std::vector<size_t> textEntries_;
};

} // namespace yorvane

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
