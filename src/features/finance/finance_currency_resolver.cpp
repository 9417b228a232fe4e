/*
 * Picks one currency out of several lists of amounts. Each element adds the size of its amount to
 * a running sum kept per upper-cased code, and the choice is made from those sums once every list
 * has been walked. The answer reflects only what has been added so far, so all weights go in
 * before the choice is asked for.
 */
#include "features/finance/finance_currency_resolver.h"

#include "core/saturating.h"
#include "features/finance/finance_draft_currency.h"
#include "model/currency_code.h"

#include <algorithm>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

qint64 magnitude(qint64 amount)
{
    // The lowest 64-bit value has no positive counterpart, so negating it would overflow; it is
    // taken as the maximum instead.
    if (amount == std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::max();
    return amount < 0 ? -amount : amount;
}

} // namespace

size_t FinanceCurrencyWeights::learn(const QString& currency)
{
    const QString code = CurrencyCode::upperCased(currency);
    size_t entry = find(code);
    if (entry == npos) {
        // Codes and sums grow together, so one entry indexes both. The sum starts at zero, and a
        // code whose amounts are all zero still counts as used.
        codes_.push_back(code);
        sums_.push_back(0);
        entry = codes_.size() - 1;
    }
    // Past a few distinct texts the scan would cost more than it saves.
    if (texts_.size() < 16) {
        texts_.push_back(currency);
        textEntries_.push_back(entry);
    }
    return entry;
}

size_t FinanceCurrencyWeights::find(const QString& code) const
{
    const auto found = std::find(codes_.begin(), codes_.end(), code);
    return found == codes_.end() ? npos : size_t(found - codes_.begin());
}

QString FinanceCurrencyWeights::primaryCurrency(const QString& preferredCurrency) const
{
    // Only the preferred text is cut to three characters; the codes met in the data keep their
    // full length and must equal it exactly.
    const QString preferred = CurrencyCode::upperCased(preferredCurrency).left(3);
    const bool preferredUsable = preferred.size() == 3;
    if (preferredUsable && find(preferred) != npos)
        return preferred;
    if (codes_.empty())
        return preferredUsable ? preferred : u"USD"_s;
    size_t best = 0;
    for (size_t i = 1; i < codes_.size(); ++i) {
        // The tie-break makes the result independent of list order: with EUR and USD both at 500,
        // EUR wins whichever came first.
        if (sums_[i] > sums_[best] || (sums_[i] == sums_[best] && codes_[i] < codes_[best]))
            best = i;
    }
    return codes_[best];
}

} // namespace yorvane

namespace yorvane::FinanceCurrencyResolver {

QString primaryCurrency(const QString& preferredCurrency, const QList<YFinanceCurrencyTotal>& totals,
                        const QList<YFinanceRecord>& records,
                        const QList<YSubscriptionMonthlyTotal>& subscriptionMonthlyTotals,
                        const QList<YSubscription>& subscriptions,
                        const QList<YSubscriptionPaymentOccurrence>& occurrences)
{
    FinanceCurrencyWeights weights;
    for (const YFinanceCurrencyTotal& total : totals) {
        // Magnitudes keep a negative balance from cancelling the rest: income 300, expense 500 and
        // balance -200 weigh 1000.
        weights.add(total.currency,
                    saturating::add(saturating::add(magnitude(total.incomeMinor), magnitude(total.expenseMinor)),
                                    magnitude(total.balanceMinor)));
    }
    for (const YFinanceRecord& record : records)
        weights.add(record.currency, magnitude(record.amountMinor));
    for (const YSubscriptionMonthlyTotal& total : subscriptionMonthlyTotals)
        weights.add(total.currency, magnitude(total.monthlyExpenseMinor));
    for (const YSubscription& subscription : subscriptions)
        weights.add(subscription.currency, magnitude(subscription.currentAmountMinor));
    for (const YSubscriptionPaymentOccurrence& occurrence : occurrences)
        weights.add(occurrence.currency, magnitude(occurrence.amountMinor));
    return weights.primaryCurrency(preferredCurrency);
}

} // namespace yorvane::FinanceCurrencyResolver
