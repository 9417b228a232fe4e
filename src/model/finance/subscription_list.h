#pragma once

// What listing a context's subscriptions gives: the subscriptions and their monthly run rate per currency.

#include "model/finance/subscription.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

namespace yorvane {

// The monthly run rate of the listed subscriptions in one currency, as the store summed it. Its identity is the
// currency, so a list holds at most one total per currency.
struct YSubscriptionMonthlyTotal {
    Q_GADGET
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(qint64 monthlyExpenseMinor MEMBER monthlyExpenseMinor)

public:
    QString currency;
    qint64 monthlyExpenseMinor = 0;

    bool operator==(const YSubscriptionMonthlyTotal&) const = default;

    const QString& id() const { return currency; }

    static YSubscriptionMonthlyTotal fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

inline size_t qHash(const YSubscriptionMonthlyTotal& t, size_t seed = 0)
{
    return qHashMulti(seed, t.currency, t.monthlyExpenseMinor);
}

// Both lists in the order the store delivered them.
struct YSubscriptionList {
    QList<YSubscription> subscriptions;
    QList<YSubscriptionMonthlyTotal> monthlyTotals;
};

} // namespace yorvane
