#include "features/finance/finance_currency_resolver.h"

#include "core/saturating.h"
#include "features/finance/finance_draft_currency.h"
#include "model/currency_code.h"

#include <algorithm>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane::FinanceCurrencyResolver {

namespace {

qint64 magnitude(qint64 amount)
{
    if (amount == std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::max();
    return amount < 0 ? -amount : amount;
}

// Weights per upper-cased code. The texts met are remembered with their entry, so a list in a few currencies
// costs a text comparison or two per element rather than an upper-casing and a hash.
class Weights {
public:
    void add(const QString& currency, qint64 weight)
    {
        size_t entry = npos;
        for (size_t i = 0; i < texts_.size(); ++i) {
            if (sameText(texts_[i], currency)) {
                entry = textEntries_[i];
                break;
            }
        }
        if (entry == npos) {
            entry = entryFor(CurrencyCode::upperCased(currency));
            // Past a few distinct texts the scan would cost more than it saves.
            if (texts_.size() < 16) {
                texts_.push_back(currency);
                textEntries_.push_back(entry);
            }
        }
        sums_[entry] = saturating::add(sums_[entry], weight);
    }

    bool contains(const QString& code) const { return std::find(codes_.begin(), codes_.end(), code) != codes_.end(); }
    bool isEmpty() const { return codes_.empty(); }

    QString heaviest() const
    {
        size_t best = 0;
        for (size_t i = 1; i < codes_.size(); ++i) {
            if (sums_[i] > sums_[best] || (sums_[i] == sums_[best] && codes_[i] < codes_[best]))
                best = i;
        }
        return codes_.empty() ? QString() : codes_[best];
    }

private:
    static constexpr size_t npos = size_t(-1);

    size_t entryFor(const QString& code)
    {
        const auto found = std::find(codes_.begin(), codes_.end(), code);
        if (found != codes_.end())
            return size_t(found - codes_.begin());
        codes_.push_back(code);
        sums_.push_back(0);
        return codes_.size() - 1;
    }

    std::vector<QString> codes_;
    std::vector<qint64> sums_;
    std::vector<QString> texts_;
    std::vector<size_t> textEntries_;
};

} // namespace

QString primaryCurrency(const QString& preferredCurrency, const QList<YFinanceCurrencyTotal>& totals,
                        const QList<YFinanceRecord>& records,
                        const QList<YSubscriptionMonthlyTotal>& subscriptionMonthlyTotals,
                        const QList<YSubscription>& subscriptions,
                        const QList<YSubscriptionPaymentOccurrence>& occurrences)
{
    const QString preferred = CurrencyCode::upperCased(preferredCurrency).left(3);
    const bool preferredUsable = preferred.size() == 3;

    Weights weights;
    for (const YFinanceCurrencyTotal& total : totals) {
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

    if (preferredUsable && weights.contains(preferred))
        return preferred;
    if (weights.isEmpty())
        return preferredUsable ? preferred : u"USD"_s;
    return weights.heaviest();
}

} // namespace yorvane::FinanceCurrencyResolver
