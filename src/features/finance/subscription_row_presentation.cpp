#include "features/finance/subscription_row_presentation.h"

#include "features/finance/finance_draft_currency.h"
#include "localization/app_localization.h"
#include "model/finance/money_format.h"
#include "model/finance/subscription_list.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

std::optional<YSubscriptionPaymentOccurrence> occurrenceOf(const QVariant& value)
{
    if (!value.canConvert<YSubscriptionPaymentOccurrence>() || value.isNull())
        return std::nullopt;
    return value.value<YSubscriptionPaymentOccurrence>();
}

} // namespace

namespace SubscriptionRowTexts {

QString intervalLabel(qint64 count, YSubscriptionBillingInterval interval, const QString& languageCode)
{
    auto tr = [&](const QString& text) { return AppLocalization::localized(text, languageCode); };
    if (count <= 1) {
        switch (interval) {
        case YSubscriptionBillingInterval::weekly: return tr(u"Weekly"_s);
        case YSubscriptionBillingInterval::monthly: return tr(u"Monthly"_s);
        case YSubscriptionBillingInterval::yearly: return tr(u"Yearly"_s);
        case YSubscriptionBillingInterval::custom: return tr(u"Custom"_s);
        }
    }
    const QString n = QString::number(count);
    switch (interval) {
    case YSubscriptionBillingInterval::weekly: return tr(u"Every %1 weeks"_s).arg(n);
    case YSubscriptionBillingInterval::monthly: return tr(u"Every %1 months"_s).arg(n);
    case YSubscriptionBillingInterval::yearly: return tr(u"Every %1 years"_s).arg(n);
    case YSubscriptionBillingInterval::custom: return tr(u"Every %1 cycles"_s).arg(n);
    }
    return n;
}

QString paymentDateLabel(const YSubscriptionPaymentOccurrence& occurrence)
{
    switch (occurrence.status) {
    case YSubscriptionPaymentOccurrenceStatus::pending:
        return u"Due "_s + occurrence.dueOn;
    case YSubscriptionPaymentOccurrenceStatus::paid:
        return u"Paid "_s + occurrence.paidOn.value_or(occurrence.dueOn);
    case YSubscriptionPaymentOccurrenceStatus::skipped:
        return u"Skipped "_s + occurrence.dueOn;
    }
    return occurrence.dueOn;
}

QString displayDate(const YSubscription& subscription, const std::optional<YSubscriptionPaymentOccurrence>& shown)
{
    if (shown)
        return shown->dueOn;
    return subscription.nextBillingOn.value_or(u"No bill date"_s);
}

SubscriptionPaymentControl paymentControl(const YSubscription& subscription,
                                          const std::optional<YSubscriptionPaymentOccurrence>& shown)
{
    if (!shown)
        return subscription.nextBillingOn ? SubscriptionPaymentControl::markNext
                                          : SubscriptionPaymentControl::noBillDate;
    return shown->status == YSubscriptionPaymentOccurrenceStatus::pending ? SubscriptionPaymentControl::markOccurrence
                                                                          : SubscriptionPaymentControl::statusMenu;
}

QString folded(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    return out.toCaseFolded();
}

QString identityQuery(const QString& providerName, const QString& name)
{
    const QString provider = providerName.trimmed();
    return provider.isEmpty() ? name.trimmed() : provider;
}

QList<int> identitySuggestions(const QList<YFinanceCatalogItem>& items, const QString& query)
{
    constexpr int limit = 8;
    const QString term = folded(query);
    QList<int> out;
    for (int i = 0; i < items.size() && out.size() < limit; ++i)
        if (term.isEmpty() || folded(items.at(i).label).contains(term) || folded(items.at(i).key).contains(term))
            out.append(i);
    return out;
}

bool canCreateProvider(const QList<YFinanceCatalogItem>& items, const QString& query)
{
    if (query.isEmpty())
        return false;
    const QString term = folded(query);
    return std::none_of(items.cbegin(), items.cend(), [&](const auto& item) { return folded(item.label) == term; });
}

} // namespace SubscriptionRowTexts

namespace {

QList<YFinanceCatalogItem> catalogOf(const QVariantList& values)
{
    QList<YFinanceCatalogItem> out;
    out.reserve(values.size());
    for (const QVariant& v : values)
        out.append(v.value<YFinanceCatalogItem>());
    return out;
}

} // namespace

QVariantList SubscriptionRowPresentation::identitySuggestions(const QVariantList& items, const QString& providerName,
                                                              const QString& name) const
{
    QVariantList out;
    for (int index : SubscriptionRowTexts::identitySuggestions(catalogOf(items),
                                                               SubscriptionRowTexts::identityQuery(providerName, name)))
        out.append(QVariantMap{{u"index"_s, index}, {u"item"_s, items.at(index)}});
    return out;
}

bool SubscriptionRowPresentation::canCreateProvider(const QVariantList& items, const QString& providerName,
                                                    const QString& name) const
{
    return SubscriptionRowTexts::canCreateProvider(catalogOf(items),
                                                   SubscriptionRowTexts::identityQuery(providerName, name));
}

QString SubscriptionRowPresentation::identityQuery(const QString& providerName, const QString& name) const
{
    return SubscriptionRowTexts::identityQuery(providerName, name);
}

int SubscriptionRowPresentation::selectedProviderIndex(const QVariantList& items, const QString& providerName) const
{
    const QString key = SubscriptionRowTexts::folded(providerName);
    for (int i = 0; i < items.size(); ++i)
        if (SubscriptionRowTexts::folded(items.at(i).value<YFinanceCatalogItem>().label) == key)
            return i;
    return -1;
}

SubscriptionRowPresentation::SubscriptionRowPresentation(QObject* parent)
    : QObject(parent)
{
}

QString SubscriptionRowPresentation::intervalLabel(const YSubscription& subscription, const QString& languageCode) const
{
    return SubscriptionRowTexts::intervalLabel(subscription.billingIntervalCount, subscription.billingInterval,
                                               languageCode);
}

QString SubscriptionRowPresentation::paymentDateLabel(const QVariant& occurrence) const
{
    const std::optional<YSubscriptionPaymentOccurrence> o = occurrenceOf(occurrence);
    return o ? SubscriptionRowTexts::paymentDateLabel(*o) : QString();
}

QString SubscriptionRowPresentation::displayDate(const YSubscription& subscription, const QVariant& occurrence) const
{
    return SubscriptionRowTexts::displayDate(subscription, occurrenceOf(occurrence));
}

QString SubscriptionRowPresentation::paymentControl(const YSubscription& subscription, const QVariant& occurrence) const
{
    switch (SubscriptionRowTexts::paymentControl(subscription, occurrenceOf(occurrence))) {
    case SubscriptionPaymentControl::noBillDate:
        return u"noBillDate"_s;
    case SubscriptionPaymentControl::markNext:
        return u"markNext"_s;
    case SubscriptionPaymentControl::markOccurrence:
        return u"markOccurrence"_s;
    case SubscriptionPaymentControl::statusMenu:
        return u"statusMenu"_s;
    }
    return {};
}

QString SubscriptionRowPresentation::amount(qint64 amountMinor, const QString& currency) const
{
    return MoneyFormat::displayMinor(amountMinor, currency, MoneyFormatSign::none);
}

QString SubscriptionRowPresentation::monthlyAmount(const YSubscription& subscription) const
{
    if (!subscription.monthlyEquivalentMinor)
        return u"Custom"_s;
    return amount(*subscription.monthlyEquivalentMinor, subscription.currency);
}

QVariantList SubscriptionRowPresentation::totalCards(const QVariantList& monthlyTotals, int activeCount, bool loading,
                                                     const QString& draftCurrency,
                                                     const QString& preferredCurrency) const
{
    QVariantList cards;
    auto card = [](const QString& title, const QString& value, const QString& symbol, const QString& tint) {
        return QVariantMap{{u"title"_s, title}, {u"value"_s, value}, {u"symbol"_s, symbol}, {u"tint"_s, tint}};
    };
    // The person's own currency comes first, with nothing when no subscription is in it, then the others as
    // listed; three in all.
    QList<YSubscriptionMonthlyTotal> totals;
    for (const QVariant& value : monthlyTotals)
        totals.append(value.value<YSubscriptionMonthlyTotal>());
    const QString preferred = preferredCurrency.trimmed().toUpper();
    if (!preferred.isEmpty() && !totals.isEmpty()) {
        const auto own = std::find_if(totals.begin(), totals.end(), [&](const YSubscriptionMonthlyTotal& t) {
            return t.currency.toUpper() == preferred;
        });
        YSubscriptionMonthlyTotal first = own == totals.end() ? YSubscriptionMonthlyTotal{preferred, 0} : *own;
        if (own != totals.end())
            totals.erase(own);
        totals.prepend(first);
    }
    for (const YSubscriptionMonthlyTotal& total : totals.mid(0, 3)) {
        QVariantMap monthly = card(total.currency + u" Monthly"_s, amount(total.monthlyExpenseMinor, total.currency),
                                   u"repeat.circle"_s, u"accent"_s);
        // The view looks the title up by its pattern, the currency code filled in after.
        monthly.insert(u"titlePattern"_s, u"%1 Monthly"_s);
        monthly.insert(u"titleArgument"_s, total.currency);
        cards.append(monthly);
    }
    if (cards.isEmpty())
        cards.append(card(u"Monthly Run Rate"_s,
                          loading ? u"Loading"_s : amount(0, FinanceDraftCurrency::labelCode(draftCurrency)),
                          u"repeat.circle"_s, u"accent"_s));
    cards.append(card(u"Active"_s, QString::number(activeCount), u"checkmark.circle"_s, u"success"_s));
    return cards;
}

} // namespace yorvane
