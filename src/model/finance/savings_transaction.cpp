/*
 * Converts a savings movement to and from a JSON object, wraps its optional fields as QVariants
 * for the property getters, and hashes it. fromJson and toJson handle the same eleven keys and
 * have to change together, because a key that one writes and the other ignores is lost on a round
 * trip. The hash visits the same fields, in line with the struct's defaulted equality.
 */
#include "model/finance/savings_transaction.h"

#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YFinanceSavingsTransaction YFinanceSavingsTransaction::fromJson(const QJsonObject& object)
{
    YFinanceSavingsTransaction t;
    t.id = json::required<QUuid>(object, u"id"_s);
    t.goalId = json::required<QUuid>(object, u"goalId"_s);
    t.workspaceId = json::optional<QUuid>(object, u"workspaceId"_s);
    t.userId = json::optional<QString>(object, u"userId"_s);
    t.type = json::required<YFinanceSavingsTransactionType>(object, u"type"_s);
    // Stays text in both directions, so "10.50" comes back as "10.50" and not as the number 10.5.
    t.amount = json::required<QString>(object, u"amount"_s);
    t.currency = json::required<QString>(object, u"currency"_s);
    t.occurredAt = valuejson::requiredInstant(object, u"occurredAt"_s);
    t.note = json::optional<QString>(object, u"note"_s);
    t.archivedAt = valuejson::optionalInstant(object, u"archivedAt"_s);
    t.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    return t;
}

QJsonObject YFinanceSavingsTransaction::toJson() const
{
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"goalId"_s, valuejson::uuid(goalId)},
                       {u"type"_s, wireString(type)},
                       {u"amount"_s, amount},
                       {u"currency"_s, currency},
                       {u"occurredAt"_s, valuejson::instant(occurredAt)},
                       {u"createdAt"_s, valuejson::instant(createdAt)}};
    // The optional fields are added after the literal, because an entry in the initializer list
    // would put its key in the object whether or not the field is set.
    valuejson::putUuid(object, u"workspaceId"_s, workspaceId);
    json::putOptional(object, u"userId"_s, userId);
    json::putOptional(object, u"note"_s, note);
    valuejson::putInstant(object, u"archivedAt"_s, archivedAt);
    return object;
}

QVariant YFinanceSavingsTransaction::workspaceIdValue() const { return optionalVariant(workspaceId); }
QVariant YFinanceSavingsTransaction::userIdValue() const { return optionalVariant(userId); }
QVariant YFinanceSavingsTransaction::noteValue() const { return optionalVariant(note); }
QVariant YFinanceSavingsTransaction::archivedAtValue() const { return optionalVariant(archivedAt); }

size_t qHash(const YFinanceSavingsTransaction& t, size_t seed)
{
    seed = qHashMulti(seed, t.id, t.goalId, wireString(t.type), t.amount, t.currency, t.occurredAt, t.createdAt);
    // Each step takes the seed that the previous one returned; passing the original seed again
    // would drop everything hashed before it.
    seed = valuehash::optional(t.workspaceId, seed);
    seed = valuehash::optional(t.userId, seed);
    seed = valuehash::optional(t.note, seed);
    return valuehash::optional(t.archivedAt, seed);
}

} // namespace yorvane
