/*
 * Converts a recorded holding price to and from JSON, with accessors for its two optional fields
 * and a hash over all eight. The snapshot refers to its holding by id only and carries no
 * currency, so showing the price properly needs the holding as well.
 */
#include "model/finance/investment_price_snapshot.h"

#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YFinanceInvestmentPriceSnapshot YFinanceInvestmentPriceSnapshot::fromJson(const QJsonObject& object)
{
    YFinanceInvestmentPriceSnapshot s;
    s.id = json::required<QUuid>(object, u"id"_s);
    s.holdingId = json::required<QUuid>(object, u"holdingId"_s);
    s.workspaceId = json::optional<QUuid>(object, u"workspaceId"_s);
    s.userId = json::optional<QString>(object, u"userId"_s);
    s.price = json::required<QString>(object, u"price"_s);
    // Required, so an object without a source is not taken as manual even though that is the
    // struct's default.
    s.source = json::required<YFinanceInvestmentPriceSnapshotSource>(object, u"source"_s);
    // Two separate instants, both required; neither is filled in from the other.
    s.capturedAt = valuejson::requiredInstant(object, u"capturedAt"_s);
    s.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    return s;
}

QJsonObject YFinanceInvestmentPriceSnapshot::toJson() const
{
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"holdingId"_s, valuejson::uuid(holdingId)},
                       {u"price"_s, price},
                       {u"source"_s, wireString(source)},
                       {u"capturedAt"_s, valuejson::instant(capturedAt)},
                       {u"createdAt"_s, valuejson::instant(createdAt)}};
    // workspaceId and userId are the only keys that may be left out.
    valuejson::putUuid(object, u"workspaceId"_s, workspaceId);
    json::putOptional(object, u"userId"_s, userId);
    return object;
}

QVariant YFinanceInvestmentPriceSnapshot::workspaceIdValue() const { return optionalVariant(workspaceId); }
QVariant YFinanceInvestmentPriceSnapshot::userIdValue() const { return optionalVariant(userId); }

size_t qHash(const YFinanceInvestmentPriceSnapshot& s, size_t seed)
{
    seed = qHashMulti(seed, s.id, s.holdingId, s.price, wireString(s.source), s.capturedAt, s.createdAt);
    // Chains the two optionals onto the seed from the required fields, so snapshots differing only
    // in userId still feed different input to the hash.
    seed = valuehash::optional(s.workspaceId, seed);
    return valuehash::optional(s.userId, seed);
}

} // namespace yorvane
