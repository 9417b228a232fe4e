/*
 * Carries a buy or sell movement between its JSON form and the value type, and gives it property
 * accessors and a hash. fromJson and toJson use the same fourteen keys, so a key changed in one
 * must change in the other. Quantity, price, fees and realized result stay text in both
 * directions; no number is parsed or rounded on the way. The hash covers the same fields as the
 * defaulted equality.
 */
#include "model/finance/investment_transaction.h"

#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YFinanceInvestmentTransaction YFinanceInvestmentTransaction::fromJson(const QJsonObject& object)
{
    YFinanceInvestmentTransaction t;
    t.id = json::required<QUuid>(object, u"id"_s);
    t.holdingId = json::required<QUuid>(object, u"holdingId"_s);
    t.workspaceId = json::optional<QUuid>(object, u"workspaceId"_s);
    t.userId = json::optional<QString>(object, u"userId"_s);
    t.type = json::required<YFinanceInvestmentTransactionType>(object, u"type"_s);
    t.quantity = json::required<QString>(object, u"quantity"_s);
    t.unitPrice = json::required<QString>(object, u"unitPrice"_s);
    t.fees = json::required<QString>(object, u"fees"_s);
    t.currency = json::required<QString>(object, u"currency"_s);
    t.occurredAt = valuejson::requiredInstant(object, u"occurredAt"_s);
    t.realizedGainLoss = json::optional<QString>(object, u"realizedGainLoss"_s);
    t.note = json::optional<QString>(object, u"note"_s);
    t.archivedAt = valuejson::optionalInstant(object, u"archivedAt"_s);
    t.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    return t;
}

QJsonObject YFinanceInvestmentTransaction::toJson() const
{
    // The nine fields that have a value in every movement are listed here. The five optional ones
    // follow through the put helpers, which take the optional itself, so how an absent value is
    // written is settled there.
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"holdingId"_s, valuejson::uuid(holdingId)},
                       {u"type"_s, wireString(type)},
                       {u"quantity"_s, quantity},
                       {u"unitPrice"_s, unitPrice},
                       {u"fees"_s, fees},
                       {u"currency"_s, currency},
                       {u"occurredAt"_s, valuejson::instant(occurredAt)},
                       {u"createdAt"_s, valuejson::instant(createdAt)}};
    valuejson::putUuid(object, u"workspaceId"_s, workspaceId);
    json::putOptional(object, u"userId"_s, userId);
    json::putOptional(object, u"realizedGainLoss"_s, realizedGainLoss);
    json::putOptional(object, u"note"_s, note);
    valuejson::putInstant(object, u"archivedAt"_s, archivedAt);
    return object;
}

// The optionals reach the property system as QVariant through these getters, which the Q_PROPERTY
// lines name as READ functions.
QVariant YFinanceInvestmentTransaction::workspaceIdValue() const { return optionalVariant(workspaceId); }
QVariant YFinanceInvestmentTransaction::userIdValue() const { return optionalVariant(userId); }
QVariant YFinanceInvestmentTransaction::realizedGainLossValue() const { return optionalVariant(realizedGainLoss); }
QVariant YFinanceInvestmentTransaction::noteValue() const { return optionalVariant(note); }
QVariant YFinanceInvestmentTransaction::archivedAtValue() const { return optionalVariant(archivedAt); }

// Each step takes the seed the previous one returned. A member added to the struct joins
// operator== by itself but not this hash; left out here, values that differ only in it would
// collide.
size_t qHash(const YFinanceInvestmentTransaction& t, size_t seed)
{
    seed = qHashMulti(seed, t.id, t.holdingId, wireString(t.type), t.quantity, t.unitPrice, t.fees, t.currency,
                      t.occurredAt, t.createdAt);
    seed = valuehash::optional(t.workspaceId, seed);
    seed = valuehash::optional(t.userId, seed);
    seed = valuehash::optional(t.realizedGainLoss, seed);
    seed = valuehash::optional(t.note, seed);
    return valuehash::optional(t.archivedAt, seed);
}

} // namespace yorvane
