#include "features/finance/finance_currency_resolver.h"

#include "core/saturating.h"
#include "model/currency_code.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace yorvane::FinanceCurrencyResolver {

namespace {

qint64 magnitude(qint64 amount)
{
    if (amount == std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::max();
    return amount < 0 ? -amount : amount;
}

// Weights per upper-cased code. The texts met are remembered with their entry, so a list in one or two
// currencies costs a text comparison per element rather than an upper-casing and a hash.
class Weights {
public:
    void add(const QString& currency, qint64 weight)
    {
        qsizetype entry = -1;
        if (lastText_ && *lastText_ == currency) {
            entry = lastEntry_;
        } else {
            for (qsizetype i = 0; i < texts_.size(); ++i) {
                if (texts_[i] == currency) {
                    entry = textEntries_[i];
                    break;
                }
            }
            if (entry < 0) {
                entry = entryFor(CurrencyCode::upperCased(currency));
                if (texts_.size() < 16) {
                    texts_.append(currency);
                    textEntries_.append(entry);
                }
            }
            lastText_ = &currency;
            lastEntry_ = entry;
        }
        sums_[entry] = saturating::add(sums_[entry], weight);
    }

    bool contains(const QString& code) const { return codes_.contains(code); }
    bool isEmpty() const { return codes_.isEmpty(); }

    QString heaviest() const
    {
        qsizetype best = 0;
        for (qsizetype i = 1; i < codes_.size(); ++i) {
            if (sums_[i] > sums_[best] || (sums_[i] == sums_[best] && codes_[i] < codes_[best]))
                best = i;
        }
        return codes_.value(best);
    }

private:
    qsizetype entryFor(const QString& code)
    {
        const qsizetype found = codes_.indexOf(code);
        if (found >= 0)
            return found;
        codes_.append(code);
        sums_.append(0);
        return codes_.size() - 1;
    }

    QList<QString> codes_;
    QList<qint64> sums_;
    QList<QString> texts_;
    QList<qsizetype> textEntries_;
    const QString* lastText_ = nullptr;
    qsizetype lastEntry_ = -1;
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
