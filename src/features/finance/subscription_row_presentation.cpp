/*
 * Turns a subscription and, where one exists, the payment occurrence shown with it into row
 * labels, a payment control choice, provider search results and the cards of the totals strip. The
 * free functions in SubscriptionRowTexts do the work on typed values. The QObject class is a thin
 * layer over them for QML: it unpacks the occurrence from a QVariant, forwards the call and turns
 * the control enum into a string. One choice of day, the occurrence's due day before the next
 * billing day, runs through displayDate and the labels built on it. Nothing is stored between
 * calls, so results depend on the arguments and the localization lookups, and calls need no order.
 */
#include "features/finance/subscription_row_presentation.h"

#include "features/finance/finance_date_helper.h"
#include "features/finance/finance_draft_currency.h"
#include "features/finance/finance_ledger_rules.h"
#include "localization/app_localization.h"
#include "model/finance/money_format.h"
#include "model/finance/subscription_list.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Bridges QML's loosely typed argument to the optional the text functions expect. Null, undefined
// and values of another type become nullopt.
std::optional<YSubscriptionPaymentOccurrence> occurrenceOf(const QVariant& value)
{
    // Without this check, value<T>() on an unconvertible variant would return a
    // default-constructed occurrence, and the row would treat it as a real payment.
    if (!value.canConvert<YSubscriptionPaymentOccurrence>() || value.isNull())
        return std::nullopt;
    return value.value<YSubscriptionPaymentOccurrence>();
}

} // namespace

namespace SubscriptionRowTexts {

// Picks a fixed word for a count of one or less, negatives included, and a counted sentence above
// that: 1 with monthly gives "Monthly", 3 gives "Every 3 months".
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
    // The pattern is looked up with its %1 still in place and the number goes in afterwards, so
    // one translation serves every count. A translation has to keep the %1 or the number is lost.
    const QString n = QString::number(count);
    switch (interval) {
    case YSubscriptionBillingInterval::weekly: return tr(u"Every %1 weeks"_s).arg(n);
    case YSubscriptionBillingInterval::monthly: return tr(u"Every %1 months"_s).arg(n);
    case YSubscriptionBillingInterval::yearly: return tr(u"Every %1 years"_s).arg(n);
    case YSubscriptionBillingInterval::custom: return tr(u"Every %1 cycles"_s).arg(n);
    }
    // Reached only by an interval value outside the enumerators, at any count; the bare number is
    // then the label.
    return n;
}

QString shownDay(const QString& dayText, const QString& languageCode, const LocalePreferences& preferences)
{
    return FinanceLedgerRules::styledDayText(dayText, preferences.dateFormat,
                                             FinanceDateHelper::localeId(languageCode, preferences));
}

QString paymentDateLabel(const YSubscriptionPaymentOccurrence& occurrence, const QString& languageCode,
                         const LocalePreferences& preferences)
{
    // Translates the sentence first and inserts the formatted day second, so the lookup key stays
    // free of dates.
    auto say = [&](const QString& sentence, const QString& day) {
        return AppLocalization::localized(sentence, languageCode).arg(shownDay(day, languageCode, preferences));
    };
    switch (occurrence.status) {
    case YSubscriptionPaymentOccurrenceStatus::pending: return say(u"Due %1"_s, occurrence.dueOn);
    case YSubscriptionPaymentOccurrenceStatus::paid: return say(u"Paid %1"_s, occurrence.paidOn.value_or(occurrence.dueOn));
    case YSubscriptionPaymentOccurrenceStatus::skipped: return say(u"Skipped %1"_s, occurrence.dueOn);
    }
    // A status outside the three cases still shows its due day, without a verb.
    return shownDay(occurrence.dueOn, languageCode, preferences);
}

QString nextLabel(const YSubscription& subscription, const std::optional<YSubscriptionPaymentOccurrence>& shown,
                  const QString& languageCode, const LocalePreferences& preferences)
{
    // A shown payment overrides the stored next billing day only while it is pending. With one due
    // on 2025-03-01 and nextBillingOn at 2025-04-01, a pending payment gives the March day; once
    // it is paid or skipped, the April day is used.
    const std::optional<QString> next = shown && shown->status == YSubscriptionPaymentOccurrenceStatus::pending
                                            ? std::optional(shown->dueOn)
                                            : subscription.nextBillingOn;
    if (!next)
        return AppLocalization::localized(u"No bill date"_s, languageCode);
    return AppLocalization::localized(u"Next %1"_s, languageCode).arg(shownDay(*next, languageCode, preferences));
}

QString markPaidLabel(const QString& day, const QString& languageCode, const LocalePreferences& preferences)
{
    return AppLocalization::localized(u"Mark %1 as paid"_s, languageCode).arg(shownDay(day, languageCode, preferences));
}

QString dueLabel(const QString& day, const QString& languageCode, const LocalePreferences& preferences)
{
    return AppLocalization::localized(u"Due %1"_s, languageCode).arg(shownDay(day, languageCode, preferences));
}

QString statusMenuLabel(const QString& day, const QString& languageCode, const LocalePreferences& preferences)
{
    return AppLocalization::localized(u"Change payment status for %1"_s, languageCode)
        .arg(shownDay(day, languageCode, preferences));
}

// Returns the day in its stored form. The markPaidLabel and dueLabel methods of the class pass
// this result on to shownDay for formatting, so formatting it here would hand them text that is no
// longer a day key.
QString displayDate(const YSubscription& subscription, const std::optional<YSubscriptionPaymentOccurrence>& shown)
{
    if (shown)
        return shown->dueOn;
    return subscription.nextBillingOn.value_or(u"No bill date"_s);
}

// The occurrence decides first, and nextBillingOn is consulted only when there is none. This is
// the same precedence as displayDate, so the control and the day named in its label refer to the
// same payment; change both together.
SubscriptionPaymentControl paymentControl(const YSubscription& subscription,
                                          const std::optional<YSubscriptionPaymentOccurrence>& shown)
{
    if (!shown)
        return subscription.nextBillingOn ? SubscriptionPaymentControl::markNext
                                          : SubscriptionPaymentControl::noBillDate;
    return shown->status == YSubscriptionPaymentOccurrenceStatus::pending ? SubscriptionPaymentControl::markOccurrence
                                                                          : SubscriptionPaymentControl::statusMenu;
}

// Canonical decomposition splits "É" into "E" and a combining accent, the loop drops the accent,
// and case folding turns "CAFÉ" into "cafe". Letters without such a decomposition, for example
// "ø", keep their shape. Both sides of a comparison must go through this function.
QString folded(const QString& text)
{
    // Decomposing has to come before the loop: a precomposed "É" is a single letter, not a mark,
    // and would pass through with its accent.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    return out.toCaseFolded();
}

// A provider text of nothing but spaces counts as empty and gives way to the name. If both are
// blank, the result is an empty string, which identitySuggestions and canCreateProvider treat
// specially.
QString identityQuery(const QString& providerName, const QString& name)
{
    const QString provider = providerName.trimmed();
    return provider.isEmpty() ? name.trimmed() : provider;
}

// Results are positions in `items`, in catalog order and not ranked by closeness, so they hold
// only as long as that list is unchanged. The query is not trimmed here; identityQuery does that.
QList<int> identitySuggestions(const QList<YFinanceCatalogItem>& items, const QString& query)
{
    constexpr int limit = 8;
    const QString term = folded(query);
    QList<int> out;
    // The size test ends the scan at the eighth match, so the rest of a long catalog is not
    // folded. An empty term short-circuits and accepts each row.
    for (int i = 0; i < items.size() && out.size() < limit; ++i)
        if (term.isEmpty() || folded(items.at(i).label).contains(term) || folded(items.at(i).key).contains(term))
            out.append(i);
    return out;
}

// Compares whole folded labels, where identitySuggestions looks for a part. With "Café Nord" in
// the catalog, "cafe" still lists that row and may also be created, while "CAFE NORD" may not.
// Keys are not considered.
bool canCreateProvider(const QList<YFinanceCatalogItem>& items, const QString& query)
{
    if (query.isEmpty())
        return false;
    const QString term = folded(query);
    return std::none_of(items.cbegin(), items.cend(), [&](const auto& item) { return folded(item.label) == term; });
}

// When several labels fold to the same text, the first in catalog order wins. The name is compared
// untrimmed, so a trailing space prevents a match.
int selectedProviderIndex(const QList<YFinanceCatalogItem>& items, const QString& providerName)
{
    const QString key = folded(providerName);
    for (int i = 0; i < items.size(); ++i)
        if (folded(items.at(i).label) == key)
            return i;
    return -1;
}

// Builds between two and four cards: one to three about money, then the active count.
QList<SubscriptionTotalCard> totalCards(const QList<YSubscriptionMonthlyTotal>& monthlyTotals, int activeCount,
                                        bool loading, const QString& draftCurrency, const QString& preferredCurrency)
{
    QList<SubscriptionTotalCard> cards;
    auto card = [&](const QString& title, const QString& value, const QString& symbol, const QString& tint) {
        // The size before the append becomes the card's number, so cards are numbered 0, 1, 2 in
        // display order.
        cards.append(SubscriptionTotalCard{int(cards.size()), title, value, symbol, tint, {}, {}});
    };
    auto amount = [](qint64 minor, const QString& currency) {
        return MoneyFormat::displayMinor(minor, currency, MoneyFormatSign::none);
    };
    // The person's own currency comes first, with nothing when no subscription is in it, then the others as
    // listed; three in all.
    QList<YSubscriptionMonthlyTotal> totals = monthlyTotals;
    // Trimmed and upper-cased so that " eur " finds a total stored as "EUR" or "eur".
    const QString preferred = preferredCurrency.trimmed().toUpper();
    // An empty list is left empty even with a preferred currency. Prepending a zero total here
    // would keep the run-rate card below, and its "Loading" text, from ever appearing.
    if (!preferred.isEmpty() && !totals.isEmpty()) {
        const auto own = std::find_if(totals.begin(), totals.end(), [&](const YSubscriptionMonthlyTotal& t) {
            return t.currency.toUpper() == preferred;
        });
        // The match is copied before erase, which invalidates the iterator. With USD, EUR, GBP,
        // JPY and EUR preferred, the order becomes EUR, USD, GBP, JPY and JPY falls off the strip.
        // With CHF preferred, a zero CHF total leads, followed by USD and EUR.
        YSubscriptionMonthlyTotal first = own == totals.end() ? YSubscriptionMonthlyTotal{preferred, 0} : *own;
        if (own != totals.end())
            totals.erase(own);
        totals.prepend(first);
    }
    for (const YSubscriptionMonthlyTotal& total : totals.mid(0, 3)) {
        // The view fills the pattern's row of the person's language; the title is its English form.
        card(u"%1 Monthly"_s.arg(total.currency), amount(total.monthlyExpenseMinor, total.currency),
             u"repeat.circle"_s, u"accent"_s);
        // Must directly follow the card() call above, since last() is the card just added. The
        // run-rate and active cards do not set these two fields.
        cards.last().titlePattern = u"%1 Monthly"_s;
        cards.last().titleArgument = total.currency;
    }
    // `loading` matters only here: totals already present stay visible during a reload.
    if (cards.isEmpty())
        card(u"Monthly Run Rate"_s, loading ? u"Loading"_s : amount(0, FinanceDraftCurrency::labelCode(draftCurrency)),
             u"repeat.circle"_s, u"accent"_s);
    card(u"Active"_s, QString::number(activeCount), u"checkmark.circle"_s, u"success"_s);
    return cards;
}

} // namespace SubscriptionRowTexts

QString SubscriptionRowPresentation::identityQuery(const QString& providerName, const QString& name) const
{
    return SubscriptionRowTexts::identityQuery(providerName, name);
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

// Without an occurrence there is no status to word, so the label is an empty string.
QString SubscriptionRowPresentation::paymentDateLabel(const QVariant& occurrence, const QString& languageCode,
                                                     const LocalePreferences& preferences) const
{
    const std::optional<YSubscriptionPaymentOccurrence> o = occurrenceOf(occurrence);
    return o ? SubscriptionRowTexts::paymentDateLabel(*o, languageCode, preferences) : QString();
}

QString SubscriptionRowPresentation::nextLabel(const YSubscription& subscription, const QVariant& occurrence,
                                              const QString& languageCode, const LocalePreferences& preferences) const
{
    return SubscriptionRowTexts::nextLabel(subscription, occurrenceOf(occurrence), languageCode, preferences);
}

// Names the due day when an occurrence is given and the next billing day otherwise, which matches
// the markOccurrence and markNext controls.
QString SubscriptionRowPresentation::markPaidLabel(const YSubscription& subscription, const QVariant& occurrence,
                                                  const QString& languageCode,
                                                  const LocalePreferences& preferences) const
{
    return SubscriptionRowTexts::markPaidLabel(SubscriptionRowTexts::displayDate(subscription, occurrenceOf(occurrence)),
                                               languageCode, preferences);
}

QString SubscriptionRowPresentation::dueLabel(const YSubscription& subscription, const QVariant& occurrence,
                                             const QString& languageCode, const LocalePreferences& preferences) const
{
    return SubscriptionRowTexts::dueLabel(SubscriptionRowTexts::displayDate(subscription, occurrenceOf(occurrence)),
                                          languageCode, preferences);
}

// Has no fallback to the next billing day, unlike dueLabel: the status menu exists only for an
// occurrence, so without one the text is empty.
QString SubscriptionRowPresentation::statusMenuLabel(const QVariant& occurrence, const QString& languageCode,
                                                    const LocalePreferences& preferences) const
{
    const std::optional<YSubscriptionPaymentOccurrence> o = occurrenceOf(occurrence);
    return o ? SubscriptionRowTexts::statusMenuLabel(o->dueOn, languageCode, preferences) : QString();
}

QString SubscriptionRowPresentation::displayDate(const YSubscription& subscription, const QVariant& occurrence) const
{
    return SubscriptionRowTexts::displayDate(subscription, occurrenceOf(occurrence));
}

// The strings repeat the enumerator names and are what QML receives. A new enumerator needs its
// own case, or the result is an empty string.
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

// An absent equivalent is kept apart from zero: absent gives "Custom", while a stored 0 is
// formatted as an amount in the subscription's currency.
QString SubscriptionRowPresentation::monthlyAmount(const YSubscription& subscription) const
{
    if (!subscription.monthlyEquivalentMinor)
        return u"Custom"_s;
    return amount(*subscription.monthlyEquivalentMinor, subscription.currency);
}

} // namespace yorvane
