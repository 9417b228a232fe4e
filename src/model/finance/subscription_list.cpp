/*
 * Reads and writes one currency's monthly total as a JSON object with two keys, both required on
 * reading and both written unconditionally.
 */
#include "model/finance/subscription_list.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YSubscriptionMonthlyTotal YSubscriptionMonthlyTotal::fromJson(const QJsonObject& object)
{
    // Aggregate initialisation: the values must stay in the order in which the struct declares its
    // fields.
    return {json::required<QString>(object, u"currency"_s), json::required<qint64>(object, u"monthlyExpenseMinor"_s)};
}

QJsonObject YSubscriptionMonthlyTotal::toJson() const
{
    return {{u"currency"_s, currency}, {u"monthlyExpenseMinor"_s, monthlyExpenseMinor}};
}

} // namespace yorvane
