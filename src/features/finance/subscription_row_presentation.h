#pragma once

// The texts and states of a subscription row and of the subscriptions section, computed from what the view
// passes. Texts come back in English; the view looks up the ones that are keys (interval labels, "No bill
// date") and shows day texts as stored.

#include "features/finance/subscription_entries.h"
#include "model/finance/finance_catalog_item.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_list.h"
#include "model/finance/subscription_payment_occurrence.h"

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
// "Due 2025-03-01", "Paid 2025-03-02" (the due day when no paid day is known), "Skipped 2025-03-01".
QString paymentDateLabel(const YSubscriptionPaymentOccurrence& occurrence);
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
    Q_INVOKABLE QString paymentDateLabel(const QVariant& occurrence) const;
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
