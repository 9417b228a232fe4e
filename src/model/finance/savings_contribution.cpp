/*
 * Converts a savings contribution to and from JSON, and provides its QVariant readers and its
 * hash. fromJson and toJson use the same keys and must change together, or a written contribution
 * would not read back as an equal value.
 */
#include "model/finance/savings_contribution.h"

#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YFinanceSavingsContribution YFinanceSavingsContribution::fromJson(const QJsonObject& object)
{
    YFinanceSavingsContribution c;
    c.id = json::required<QUuid>(object, u"id"_s);
    c.goalId = json::optional<QUuid>(object, u"goalId"_s);
    c.workspaceId = json::optional<QUuid>(object, u"workspaceId"_s);
    c.userId = json::optional<QString>(object, u"userId"_s);
    // Kept as text, so no digits are lost to floating point. Equality and hash therefore compare
    // the spelling: "5.0" and "5.00" are different amounts here.
    c.amount = json::required<QString>(object, u"amount"_s);
    c.currency = json::required<QString>(object, u"currency"_s);
    c.contributedAt = valuejson::requiredInstant(object, u"contributedAt"_s);
    c.note = json::optional<QString>(object, u"note"_s);
    c.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    return c;
}

QJsonObject YFinanceSavingsContribution::toJson() const
{
    // Holds exactly the fields that fromJson requires; the four optional ones are added afterwards
    // by helpers that leave out an absent value.
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"amount"_s, amount},
                       {u"currency"_s, currency},
                       {u"contributedAt"_s, valuejson::instant(contributedAt)},
                       {u"createdAt"_s, valuejson::instant(createdAt)}};
    valuejson::putUuid(object, u"goalId"_s, goalId);
    valuejson::putUuid(object, u"workspaceId"_s, workspaceId);
    json::putOptional(object, u"userId"_s, userId);
    json::putOptional(object, u"note"_s, note);
    return object;
}

QVariant YFinanceSavingsContribution::goalIdValue() const { return optionalVariant(goalId); }
QVariant YFinanceSavingsContribution::workspaceIdValue() const { return optionalVariant(workspaceId); }
QVariant YFinanceSavingsContribution::userIdValue() const { return optionalVariant(userId); }
QVariant YFinanceSavingsContribution::noteValue() const { return optionalVariant(note); }

size_t qHash(const YFinanceSavingsContribution& c, size_t seed)
{
    // The required fields go in first, then each optional is mixed into the seed returned so far.
    // Dropping the seed argument from one of the later calls would lose everything hashed before
    // it.
    seed = qHashMulti(seed, c.id, c.amount, c.currency, c.contributedAt, c.createdAt);
    seed = valuehash::optional(c.goalId, seed);
    seed = valuehash::optional(c.workspaceId, seed);
    seed = valuehash::optional(c.userId, seed);
    return valuehash::optional(c.note, seed);
}

} // namespace yorvane
