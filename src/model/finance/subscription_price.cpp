/*
 * Maps one price history entry to and from a JSON object with seven keys. No field is optional, so
 * toJson can return a single literal with nothing added afterwards. A new field has to go into
 * both functions, or it falls back to its default after a round trip.
 */
#include "model/finance/subscription_price.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YSubscriptionPrice YSubscriptionPrice::fromJson(const QJsonObject& object)
{
    YSubscriptionPrice p;
    p.id = json::required<QUuid>(object, u"id"_s);
    p.subscriptionId = json::required<QUuid>(object, u"subscriptionId"_s);
    p.amountMinor = json::required<qint64>(object, u"amountMinor"_s);
    p.currency = json::required<QString>(object, u"currency"_s);
    // A calendar day kept as text, while the two fields below are instants and go through the
    // instant reader.
    p.effectiveFrom = json::required<QString>(object, u"effectiveFrom"_s);
    p.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    p.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return p;
}

QJsonObject YSubscriptionPrice::toJson() const
{
    return {{u"id"_s, valuejson::uuid(id)},
            {u"subscriptionId"_s, valuejson::uuid(subscriptionId)},
            {u"amountMinor"_s, amountMinor},
            {u"currency"_s, currency},
            {u"effectiveFrom"_s, effectiveFrom},
            {u"createdAt"_s, valuejson::instant(createdAt)},
            {u"updatedAt"_s, valuejson::instant(updatedAt)}};
}

} // namespace yorvane
