#pragma once

// The texts and states of a subscription row and of the subscriptions section, computed from what the view
// passes. Sentences about a day come back whole in the language given, the day in the person's date format;
// the view looks up the other texts that are keys (card titles) and shows displayDate as stored.

#include "features/finance/subscription_entries.h"
#include "model/finance/finance_catalog_item.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_list.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "model/locale_preferences.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// What the payment column of a row offers.
enum class SubscriptionPaymentControl {
    noBillDate,     // neither an occurrence nor a next billing day: a hint, no button
    markNext,       // no occurrence, a next billing day: mark-paid creates the day's occurrence
    markOccurrence, // a pending occurrence: mark-paid pays it
    statusMenu,     // a paid or skipped occurrence: its status menu
};

namespace SubscriptionRowTexts {

// "Every monthly", "Every 3 weekly": the prefix and the lower-cased interval word, a lookup key.
// "Monthly" for one month, "Every 3 months" for more (0 counts as one), in the language given.
QString intervalLabel(qint64 count, YSubscriptionBillingInterval interval, const QString& languageCode = QStringLiteral("en"));
// A stored day in the person's date format and language; the text as it came when it is no day.
QString shownDay(const QString& dayText, const QString& languageCode, const LocalePreferences& preferences);
// "Due 1 Mar 2025", "Paid 2 Mar 2025" (the due day when no paid day is known), "Skipped 1 Mar 2025", whole
// sentences in the language given.
QString paymentDateLabel(const YSubscriptionPaymentOccurrence& occurrence, const QString& languageCode,
                         const LocalePreferences& preferences);
// The next bill still to pay: a pending shown payment's day, else (nothing shown, or the shown one paid or
// skipped) the next billing day; "Next 2 Feb 2027", or "No bill date" without one.
QString nextLabel(const YSubscription& subscription, const std::optional<YSubscriptionPaymentOccurrence>& shown,
                  const QString& languageCode, const LocalePreferences& preferences);
// The sentences about the day the payment control acts on (displayDate): "Mark 1 Mar 2025 as paid",
// "Due 1 Mar 2025", "Change payment status for 1 Mar 2025".
QString markPaidLabel(const QString& day, const QString& languageCode, const LocalePreferences& preferences);
QString dueLabel(const QString& day, const QString& languageCode, const LocalePreferences& preferences);
QString statusMenuLabel(const QString& day, const QString& languageCode, const LocalePreferences& preferences);
// The occurrence's due day, else the next billing day, else "No bill date".
QString displayDate(const YSubscription& subscription, const std::optional<YSubscriptionPaymentOccurrence>& shown);
SubscriptionPaymentControl paymentControl(const YSubscription& subscription,
                                          const std::optional<YSubscriptionPaymentOccurrence>& shown);

// Provider names compare with case and accents folded away: "Cafe" is "CAFÉ".
QString folded(const QString& text);
// What the identity field searches for: the trimmed provider text, else the trimmed name.
QString identityQuery(const QString& providerName, const QString& name);
// The indexes of the catalog rows the identity field lists: the first eight, or the first eight whose label
// (else key) contains the query.
QList<int> identitySuggestions(const QList<YFinanceCatalogItem>& items, const QString& query);
// Whether the query may be added as a provider: not empty and no label is the same name.
bool canCreateProvider(const QList<YFinanceCatalogItem>& items, const QString& query);
// The catalog row whose label names the provider text as typed; -1 for none.
int selectedProviderIndex(const QList<YFinanceCatalogItem>& items, const QString& providerName);
// The cards of the totals strip. At most three currencies, the preferred one first (zero when no subscription
// is in it), else one run-rate card ("Loading" while loading, else zero in the draft currency); then the count
// of active subscriptions. Titles are lookup keys except the currency code in front.
QList<SubscriptionTotalCard> totalCards(const QList<YSubscriptionMonthlyTotal>& monthlyTotals, int activeCount,
                                        bool loading, const QString& draftCurrency,
                                        const QString& preferredCurrency = {});

} // namespace SubscriptionRowTexts

class SubscriptionRowPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SubscriptionRowPresentation(QObject* parent = nullptr);

    // `occurrence` is a YSubscriptionPaymentOccurrence or null.
    Q_INVOKABLE QString intervalLabel(const yorvane::YSubscription& subscription, const QString& languageCode) const;
    // Texts in the language given, days in the person's date format; an undefined occurrence counts as none.
    Q_INVOKABLE QString paymentDateLabel(const QVariant& occurrence, const QString& languageCode,
                                         const yorvane::LocalePreferences& preferences) const;
    Q_INVOKABLE QString nextLabel(const yorvane::YSubscription& subscription, const QVariant& occurrence,
                                  const QString& languageCode, const yorvane::LocalePreferences& preferences) const;
    Q_INVOKABLE QString markPaidLabel(const yorvane::YSubscription& subscription, const QVariant& occurrence,
                                      const QString& languageCode, const yorvane::LocalePreferences& preferences) const;
    Q_INVOKABLE QString dueLabel(const yorvane::YSubscription& subscription, const QVariant& occurrence,
                                 const QString& languageCode, const yorvane::LocalePreferences& preferences) const;
    Q_INVOKABLE QString statusMenuLabel(const QVariant& occurrence, const QString& languageCode,
                                        const yorvane::LocalePreferences& preferences) const;
    Q_INVOKABLE QString displayDate(const yorvane::YSubscription& subscription, const QVariant& occurrence) const;
    // "noBillDate", "markNext", "markOccurrence" or "statusMenu".
    Q_INVOKABLE QString paymentControl(const yorvane::YSubscription& subscription, const QVariant& occurrence) const;
    // The amount without a sign in the currency's format.
    Q_INVOKABLE QString amount(qint64 amountMinor, const QString& currency) const;
    // The monthly equivalent, or "Custom" when the store gave none.
    Q_INVOKABLE QString monthlyAmount(const yorvane::YSubscription& subscription) const;
    Q_INVOKABLE QString identityQuery(const QString& providerName, const QString& name) const;
};

} // namespace yorvane
