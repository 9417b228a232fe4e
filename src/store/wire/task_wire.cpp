/*
 * Carries tasks, checklist items, completions and categories between the backend's JSON and the
 * app's models. Incoming objects pass through fromJson, which checks keys and JSON types and
 * throws on a fault, and then, except for completions, through their own toModel, which parses ids
 * and enum strings and returns nothing when a row cannot be identified. Outgoing bodies go
 * straight to JSON through toJson, where the way a field is written decides whether it can be
 * cleared or just left out. The conversions share no state of their own, but reading checklist
 * items also reports skipped rows to the log and to RecordsLeftOut.
 */
#include "store/wire/task_wire.h"

#include "core/ids.h"
#include "store/wire/backend_values.h"
#include "store/wire/wire_reply.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

ChecklistItemDTO ChecklistItemDTO::fromJson(const QJsonObject& object)
{
    ChecklistItemDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.taskId = json::required<QString>(object, u"taskId"_s);
    // A title past its limit throws like other faults, but readRows recognises that case and skips
    // this one item; a missing title still fails the read.
    dto.title = wire::requiredText(object, u"title"_s);
    dto.done = json::required<bool>(object, u"done"_s);
    dto.position = json::required<qint64>(object, u"position"_s);
    return dto;
}

std::optional<YChecklistItem> ChecklistItemDTO::toModel() const
{
    const std::optional<QUuid> parsedId = ids::parse(id);
    if (!parsedId)
        return std::nullopt;
    const std::optional<QUuid> parsedTaskId = ids::parse(taskId);
    if (!parsedTaskId)
        return std::nullopt;
    return YChecklistItem{*parsedId, *parsedTaskId, title, done, position};
}

TaskCompletionDTO TaskCompletionDTO::fromJson(const QJsonObject& object)
{
    TaskCompletionDTO dto;
    dto.taskId = json::required<QString>(object, u"taskId"_s);
    dto.occurrenceDate = json::required<QString>(object, u"occurrenceDate"_s);
    return dto;
}

TaskDTO TaskDTO::fromJson(const QJsonObject& object)
{
    TaskDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.scope = json::required<QString>(object, u"scope"_s);
    dto.projectId = json::optional<QString>(object, u"projectId"_s);
    dto.assigneeUserId = json::optional<QString>(object, u"assigneeUserId"_s);
    dto.categoryId = json::optional<QString>(object, u"categoryId"_s);
    dto.title = wire::requiredText(object, u"title"_s);
    dto.description = wire::optionalText(object, u"description"_s, TextKind::body);
    dto.status = json::required<QString>(object, u"status"_s);
    dto.position = json::optional<qint64>(object, u"position"_s);
    dto.dueAt = json::optional<QString>(object, u"dueAt"_s);
    dto.recurrence = json::optional<QString>(object, u"recurrence"_s);
    // One checklist item past its limit leaves the task and its other items readable, and is counted.
    if (const QJsonValue items = object.value(u"checklistItems"_s); !items.isUndefined() && !items.isNull()) {
        // The guard above keeps a missing or null key away from readRows, which requires an array
        // and would throw. The local list can go at the end of the block because readRows has by
        // then logged and counted the skipped rows.
        QList<wire::UnreadRow> unread;
        dto.checklistItems = wire::readRows<ChecklistItemDTO>(object, u"checklistItems"_s, unread);
    }
    // Completions get no such leniency: one without its taskId or occurrenceDate fails the whole
    // task.
    dto.completions = json::optional<QList<TaskCompletionDTO>>(object, u"completions"_s);
    dto.nextOccurrenceAt = json::optional<QString>(object, u"nextOccurrenceAt"_s);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<YTask> TaskDTO::toModel() const
{
    const std::optional<QUuid> parsedId = ids::parse(id);
    if (!parsedId)
        return std::nullopt;
    const std::optional<YTaskScope> parsedScope = fromWireString<YTaskScope>(scope);
    if (!parsedScope)
        return std::nullopt;

    YTask task;
    task.id = *parsedId;
    task.scope = *parsedScope;
    task.projectId = ids::parse(projectId);
    task.assigneeUserId = ids::parse(assigneeUserId);
    task.categoryId = ids::parse(categoryId);
    task.title = title;
    task.description = description;
    task.status = fromWireString<YTaskStatus>(status).value_or(YTaskStatus::todo);
    task.position = position.value_or(0);
    task.dueAt = BackendDate::parse(dueAt);
    task.recurrence = recurrence;
    if (checklistItems)
        task.checklistItems = wire::mapRows(*checklistItems);
    // A missing list and an empty one end the same way, with task.completions left at its default.
    if (completions) {
        for (const TaskCompletionDTO& completion : *completions) {
            if (const std::optional<QUuid> taskId = ids::parse(completion.taskId))
                task.completions.append(YTaskCompletion{*taskId, completion.occurrenceDate});
        }
    }
    task.nextOccurrenceAt = nextOccurrenceAt;
    // Because this toModel takes no time argument, ListReply picks its plain mapRows branch, so a
    // missing time is filled in here per field and not from one instant shared by the list.
    task.createdAt = wire::instantOrNow(createdAt);
    task.updatedAt = wire::instantOrNow(updatedAt);
    return task;
}

TaskCategoryDTO TaskCategoryDTO::fromJson(const QJsonObject& object)
{
    TaskCategoryDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.scope = json::optional<QString>(object, u"scope"_s);
    dto.projectId = json::optional<QString>(object, u"projectId"_s);
    dto.label = wire::requiredText(object, u"label"_s);
    return dto;
}

std::optional<YTaskCategory> TaskCategoryDTO::toModel() const
{
    const std::optional<QUuid> parsedId = ids::parse(id);
    if (!parsedId)
        return std::nullopt;
    YTaskCategory category;
    category.id = *parsedId;
    // A missing scope and an unknown one both become nullopt and the category survives, whereas
    // TaskDTO::toModel refuses a task in either case.
    category.scope = scope ? fromWireString<YTaskScope>(*scope) : std::nullopt;
    category.projectId = ids::parse(projectId);
    category.label = label;
    return category;
}

QJsonObject CreateTaskBody::toJson() const
{
    QJsonObject body{{u"id"_s, ids::lower(id)}, {u"title"_s, title}, {u"position"_s, position}};
    // A personal task with no optionals set ends up with four keys: id, title, position and scope.
    // A project context adds projectId.
    wire::putScope(body, context.projectId());
    json::putOptional(body, u"assigneeUserId"_s, assigneeUserId);
    json::putOptional(body, u"categoryId"_s, categoryId);
    json::putOptional(body, u"description"_s, description);
    // The instant is converted to UTC on the way out: a due time of 10:00 at UTC+2 is written as
    // 08:00:00.000 UTC.
    wire::putInstant(body, u"dueAt"_s, dueAt);
    json::putOptional(body, u"recurrence"_s, recurrence);
    return body;
}

// Patch fields can write null, while putOptional on a plain optional writes a value or nothing.
// Setting title to "Milk" and clearing description gives {"title":"Milk","description":null}, with
// the other keys absent so that their values stay.
QJsonObject UpdateTaskBody::toJson() const
{
    QJsonObject body;
    categoryId.writeTo(body, u"categoryId"_s);
    assigneeUserId.writeTo(body, u"assigneeUserId"_s);
    json::putOptional(body, u"title"_s, title);
    description.writeTo(body, u"description"_s);
    json::putOptional(body, u"status"_s, status);
    json::putOptional(body, u"position"_s, position);
    wire::putInstant(body, u"dueAt"_s, dueAt);
    recurrence.writeTo(body, u"recurrence"_s);
    return body;
}

QJsonObject CreateChecklistItemBody::toJson() const
{
    return {{u"id"_s, ids::lower(id)}, {u"taskId"_s, ids::lower(taskId)}, {u"title"_s, title}, {u"position"_s, position}};
}

QJsonObject UpdateChecklistItemBody::toJson() const
{
    QJsonObject body;
    json::putOptional(body, u"title"_s, title);
    // The test is whether the optional is set, not its value, so unticking an item sends "done":
    // false and is not mistaken for no change.
    json::putOptional(body, u"done"_s, done);
    json::putOptional(body, u"position"_s, position);
    return body;
}

QJsonObject CompleteOccurrenceBody::toJson() const { return {{u"occurrenceDate"_s, occurrenceDate}}; }

QJsonObject CreateTaskCategoryBody::toJson() const
{
    return {{u"id"_s, ids::lower(id)}, {u"label"_s, label}};
}

QJsonObject UpdateTaskCategoryBody::toJson() const
{
    // The label is a plain string, so it is written even when empty; this update has no
    // "unchanged" state.
    return {{u"label"_s, label}};
}

} // namespace yorvane
