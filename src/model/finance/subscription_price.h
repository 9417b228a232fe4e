#pragma once

// One entry of a subscription's price history: the price per billing period from `effectiveFrom` on.

#include "model/finance/finance_record.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>

namespace yorvane {

struct YSubscriptionPrice {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QUuid subscriptionId MEMBER subscriptionId)
    Q_PROPERTY(qint64 amountMinor MEMBER amountMinor)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString effectiveFrom MEMBER effectiveFrom)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    QUuid subscriptionId;
    qint64 amountMinor = 0;
    QString currency;
    // "yyyy-MM-dd", kept as text.
    QString effectiveFrom;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YSubscriptionPrice&) const = default;

    // Keys are the field names, all required.
    static YSubscriptionPrice fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

inline size_t qHash(const YSubscriptionPrice& p, size_t seed = 0)
{
    return qHashMulti(seed, p.id, p.subscriptionId, p.amountMinor, p.currency, p.effectiveFrom, p.createdAt,
                      p.updatedAt);
}

} // namespace yorvane
