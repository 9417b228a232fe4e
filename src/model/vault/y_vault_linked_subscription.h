#pragma once

#include "model/finance/subscription.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

// The Finance subscription linked to a vault record, as delivered with the record.
struct YVaultLinkedSubscription {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant providerName READ providerNameValue)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(QString billingInterval READ billingIntervalText)
    Q_PROPERTY(qint64 billingIntervalCount MEMBER billingIntervalCount)
    Q_PROPERTY(qint64 currentAmountMinor MEMBER currentAmountMinor)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QVariant nextBillingOn READ nextBillingOnValue)

public:
    // The subscription's id.
    QUuid id;
    QString name;
    std::optional<QString> providerName;
    YSubscriptionStatus status = YSubscriptionStatus::active;
    YSubscriptionBillingInterval billingInterval = YSubscriptionBillingInterval::monthly;
    qint64 billingIntervalCount = 1;
    // Per billing period, minor units of `currency`.
    qint64 currentAmountMinor = 0;
    // Three letters, upper case.
    QString currency;
    // "yyyy-MM-dd".
    std::optional<QString> nextBillingOn;

    bool operator==(const YVaultLinkedSubscription&) const = default;

    // Every field but providerName and nextBillingOn is required; absent optionals are left out.
    static YVaultLinkedSubscription fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString statusText() const { return wireString(status); }
    QString billingIntervalText() const { return wireString(billingInterval); }
    QVariant providerNameValue() const;
    QVariant nextBillingOnValue() const;
};

} // namespace yorvane
