#pragma once

// The rows the subscriptions section lists: the table's rows, the totals strip's cards and the provider
// suggestions of the identity field. Each is compared whole, so a publish tells the views only the rows whose
// value changed and they keep the delegates of the rest.

#include "model/finance/finance_catalog_item.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_payment_occurrence.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// One subscription of the table with the payment occurrence the row shows.
struct SubscriptionTableRow {
    Q_GADGET
    // The subscription's id as view text.
    Q_PROPERTY(QString subscriptionId MEMBER subscriptionId CONSTANT)
    Q_PROPERTY(yorvane::YSubscription subscription MEMBER subscription CONSTANT)
    // A YSubscriptionPaymentOccurrence, or null when the row shows none.
    Q_PROPERTY(QVariant occurrence READ occurrenceValue CONSTANT)
    // Empty when the row shows no occurrence.
    Q_PROPERTY(QString occurrenceId MEMBER occurrenceId CONSTANT)

public:
    QString subscriptionId;
    YSubscription subscription;
    std::optional<YSubscriptionPaymentOccurrence> occurrence;
    QString occurrenceId;

    QVariant occurrenceValue() const { return occurrence ? QVariant::fromValue(*occurrence) : QVariant(); }

    bool operator==(const SubscriptionTableRow&) const = default;
};

// One card of the totals strip.
struct SubscriptionTotalCard {
    Q_GADGET
    QML_VALUE_TYPE(subscriptionTotalCard)
    // The card's position: the strip keeps a card whose texts change.
    Q_PROPERTY(int slot MEMBER slot CONSTANT)
    // A lookup key, except the currency code in front of a currency's card.
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // A formatted amount or count, or "Loading" (a lookup key).
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    // "accent" or "success".
    Q_PROPERTY(QString tint MEMBER tint CONSTANT)
    // A currency's card: the lookup key with the code to fill in; empty on the other cards.
    Q_PROPERTY(QString titlePattern MEMBER titlePattern CONSTANT)
    Q_PROPERTY(QString titleArgument MEMBER titleArgument CONSTANT)

public:
    int slot = 0;
    QString title;
    QString value;
    QString symbol;
    QString tint;
    QString titlePattern;
    QString titleArgument;

    bool operator==(const SubscriptionTotalCard&) const = default;
};

// A catalog row the identity field suggests, with its index in the provider catalog.
struct SubscriptionProviderSuggestion {
    Q_GADGET
    Q_PROPERTY(int catalogIndex MEMBER catalogIndex CONSTANT)
    Q_PROPERTY(yorvane::YFinanceCatalogItem item MEMBER item CONSTANT)

public:
    int catalogIndex = 0;
    YFinanceCatalogItem item;

    bool operator==(const SubscriptionProviderSuggestion&) const = default;
};

} // namespace yorvane
