/*
 * Reads a task from a JSON object, writes it back, and offers its optional fields as variants to
 * the properties declared on the gadget. fromJson() and toJson() use the same keys, so a key
 * changed in one has to change in the other. anchorDay appears in neither: a task that had one
 * comes back from JSON without it and no longer equals the task it was written from.
 */
#include "model/y_task.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YTask YTask::fromJson(const QJsonObject& object)
{
    YTask task;
    task.id = json::required<QUuid>(object, u"id"_s);
    task.scope = json::required<YTaskScope>(object, u"scope"_s);
    task.projectId = json::optional<QUuid>(object, u"projectId"_s);
    task.assigneeUserId = json::optional<QUuid>(object, u"assigneeUserId"_s);
    task.categoryId = json::optional<QUuid>(object, u"categoryId"_s);
    task.title = json::required<QString>(object, u"title"_s);
    task.description = json::optional<QString>(object, u"description"_s);
    task.status = json::required<YTaskStatus>(object, u"status"_s);
    // No position reads as 0, the same as the field's default, so a task without one can't be told
    // from a task at 0.
    task.position = json::optional<qint64>(object, u"position"_s).value_or(0);
    task.dueAt = valuejson::optionalInstant(object, u"dueAt"_s);
    task.recurrence = json::optional<QString>(object, u"recurrence"_s);
    task.checklistItems = json::optional<QList<YChecklistItem>>(object, u"checklistItems"_s).value_or(QList<YChecklistItem>{});
    task.completions = json::optional<QList<YTaskCompletion>>(object, u"completions"_s).value_or(QList<YTaskCompletion>{});
    // Read as plain text, unlike dueAt: this is a day key, not an instant, and it must not pass
    // through a time zone.
    task.nextOccurrenceAt = json::optional<QString>(object, u"nextOccurrenceAt"_s);
    task.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    task.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return task;
}

QJsonObject YTask::toJson() const
{
    // These keys are written for each task. An object that came without position or the two lists
    // therefore goes out with 0 and empty lists, which fromJson() reads as the same values.
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"scope"_s, wireString(scope)},
                       {u"title"_s, title},
                       {u"status"_s, wireString(status)},
                       {u"position"_s, position},
                       {u"checklistItems"_s, json::toJson(checklistItems)},
                       {u"completions"_s, json::toJson(completions)},
                       {u"createdAt"_s, valuejson::instant(createdAt)},
                       {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    // The optional fields are added one by one, since the list above takes only fields that have a
    // value.
    valuejson::putUuid(object, u"projectId"_s, projectId);
    valuejson::putUuid(object, u"assigneeUserId"_s, assigneeUserId);
    valuejson::putUuid(object, u"categoryId"_s, categoryId);
    json::putOptional(object, u"description"_s, description);
    valuejson::putInstant(object, u"dueAt"_s, dueAt);
    json::putOptional(object, u"recurrence"_s, recurrence);
    json::putOptional(object, u"nextOccurrenceAt"_s, nextOccurrenceAt);
    return object;
}

QVariant YTask::projectIdValue() const { return optionalVariant(projectId); }
QVariant YTask::assigneeUserIdValue() const { return optionalVariant(assigneeUserId); }
QVariant YTask::categoryIdValue() const { return optionalVariant(categoryId); }
QVariant YTask::descriptionValue() const { return optionalVariant(description); }
QVariant YTask::dueAtValue() const { return optionalVariant(dueAt); }
QVariant YTask::recurrenceValue() const { return optionalVariant(recurrence); }
QVariant YTask::nextOccurrenceAtValue() const { return optionalVariant(nextOccurrenceAt); }

} // namespace yorvane
