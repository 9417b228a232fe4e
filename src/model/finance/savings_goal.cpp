/*
 * Converts a savings goal to and from JSON, and provides its QVariant readers and its hash. The
 * amounts and the target date pass through as the text they arrive in; nothing here parses them or
 * compares the saved amount with the target.
 */
#include "model/finance/savings_goal.h"

#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YFinanceSavingsGoal YFinanceSavingsGoal::fromJson(const QJsonObject& object)
{
    YFinanceSavingsGoal g;
    g.id = json::required<QUuid>(object, u"id"_s);
    g.workspaceId = json::optional<QUuid>(object, u"workspaceId"_s);
    g.userId = json::optional<QString>(object, u"userId"_s);
    g.name = json::required<QString>(object, u"name"_s);
    // Optional, unlike currentAmount: a goal may have no target, which is a different value from a
    // target of "0.00". Code that works out progress has to handle the absent case first.
    g.targetAmount = json::optional<QString>(object, u"targetAmount"_s);
    g.currentAmount = json::required<QString>(object, u"currentAmount"_s);
    g.currency = json::required<QString>(object, u"currency"_s);
    g.targetDate = json::optional<QString>(object, u"targetDate"_s);
    g.notes = json::optional<QString>(object, u"notes"_s);
    // Absence is what marks a goal as live, so this must not become a required field.
    g.archivedAt = valuejson::optionalInstant(object, u"archivedAt"_s);
    g.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    g.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return g;
}

QJsonObject YFinanceSavingsGoal::toJson() const
{
    // These six keys are the ones fromJson requires, so they are written unconditionally. A new
    // required field belongs in this list, a new optional one among the calls below.
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"name"_s, name},
                       {u"currentAmount"_s, currentAmount},
                       {u"currency"_s, currency},
                       {u"createdAt"_s, valuejson::instant(createdAt)},
                       {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    valuejson::putUuid(object, u"workspaceId"_s, workspaceId);
    json::putOptional(object, u"userId"_s, userId);
    json::putOptional(object, u"targetAmount"_s, targetAmount);
    json::putOptional(object, u"targetDate"_s, targetDate);
    json::putOptional(object, u"notes"_s, notes);
    valuejson::putInstant(object, u"archivedAt"_s, archivedAt);
    return object;
}

QVariant YFinanceSavingsGoal::workspaceIdValue() const { return optionalVariant(workspaceId); }
QVariant YFinanceSavingsGoal::userIdValue() const { return optionalVariant(userId); }
QVariant YFinanceSavingsGoal::targetAmountValue() const { return optionalVariant(targetAmount); }
QVariant YFinanceSavingsGoal::targetDateValue() const { return optionalVariant(targetDate); }
QVariant YFinanceSavingsGoal::notesValue() const { return optionalVariant(notes); }
QVariant YFinanceSavingsGoal::archivedAtValue() const { return optionalVariant(archivedAt); }

size_t qHash(const YFinanceSavingsGoal& g, size_t seed)
{
    // Each step passes its seed on to the next, so the order of the fields affects the number but
    // not whether equal goals hash alike. Archiving a goal or updating its amount changes the
    // value being hashed, so a goal used as a hash key must not be edited in place.
    seed = qHashMulti(seed, g.id, g.name, g.currentAmount, g.currency, g.createdAt, g.updatedAt);
    seed = valuehash::optional(g.workspaceId, seed);
    seed = valuehash::optional(g.userId, seed);
    seed = valuehash::optional(g.targetAmount, seed);
    seed = valuehash::optional(g.targetDate, seed);
    seed = valuehash::optional(g.notes, seed);
    return valuehash::optional(g.archivedAt, seed);
}

} // namespace yorvane
