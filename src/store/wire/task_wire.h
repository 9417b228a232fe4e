#pragma once

// The backend's JSON for tasks, checklist items, task categories and completed occurrences. Replies are
// read after the backend client has turned snake_case keys into camelCase (json::camelCaseKeys); a reply
// missing a required key, or carrying any key with a value of another JSON type, fails as a whole. Ids and
// dates stay text until toModel(). Request bodies are written with the keys exactly as named here, ids in
// lower case and instants as UTC ISO 8601 with milliseconds.

#include "core/patch.h"
#include "model/finance/scope_context.h"
#include "model/wire_enum.h"
#include "model/y_checklist_item.h"
#include "model/y_task.h"
#include "model/y_task_category.h"
#include "model/y_task_scope.h"
#include "store/wire/wire_reply.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// Every key required: id, taskId, title (text), done (boolean), position (whole number).
struct ChecklistItemDTO {
    QString id;
    QString taskId;
    QString title;
    bool done = false;
    qint64 position = 0;

    bool operator==(const ChecklistItemDTO&) const = default;

    static ChecklistItemDTO fromJson(const QJsonObject& object);
    // Nothing when id or taskId is not a UUID.
    std::optional<YChecklistItem> toModel() const;
};

// Both keys required. Converted only as part of its task.
struct TaskCompletionDTO {
    QString taskId;
    // Day key of the completed occurrence, kept as sent.
    QString occurrenceDate;

    bool operator==(const TaskCompletionDTO&) const = default;

    static TaskCompletionDTO fromJson(const QJsonObject& object);
};

// Requires id, scope, title and status as text; every other key may be missing or null.
struct TaskDTO {
    QString id;
    QString scope;
    std::optional<QString> projectId;
    std::optional<QString> assigneeUserId;
    std::optional<QString> categoryId;
    QString title;
    std::optional<QString> description;
    QString status;
    std::optional<qint64> position;
    std::optional<QString> dueAt;
    std::optional<QString> recurrence;
    std::optional<QList<ChecklistItemDTO>> checklistItems;
    std::optional<QList<TaskCompletionDTO>> completions;
    std::optional<QString> nextOccurrenceAt;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const TaskDTO&) const = default;

    static TaskDTO fromJson(const QJsonObject& object);
    // Nothing when the id is not a UUID or the scope is not exactly "personal" or "project". Otherwise an
    // optional id that is not a UUID only leaves that field absent, an unknown status reads as todo, a
    // missing position as 0, an unreadable due date as none and an unreadable creation or update time as
    // the current time. Checklist items and completions whose ids are not UUIDs are dropped; the rest keep
    // the order received. Texts are copied untrimmed and the rule text is not checked.
    std::optional<YTask> toModel() const;
};

// Requires id and label.
struct TaskCategoryDTO {
    QString id;
    std::optional<QString> scope;
    std::optional<QString> projectId;
    QString label;

    bool operator==(const TaskCategoryDTO&) const = default;

    static TaskCategoryDTO fromJson(const QJsonObject& object);
    // Nothing when the id is not a UUID; an unknown scope or a project id that is not a UUID is left out.
    std::optional<YTaskCategory> toModel() const;
};

// Reply of the list request. One task that fails to decode fails the reply.
using TaskListResponseDTO = wire::ListReply<TaskDTO, u"tasks">;

// Reply of create, update, complete and uncomplete.
using TaskResponseDTO = wire::Reply<TaskDTO, u"task">;

using ChecklistItemResponseDTO = wire::Reply<ChecklistItemDTO, u"item">;

using TaskCategoryListResponseDTO = wire::ListReply<TaskCategoryDTO, u"categories">;

using TaskCategoryResponseDTO = wire::Reply<TaskCategoryDTO, u"category">;

// Unset optionals are left out, never written as null; the position is always written.
struct CreateTaskBody {
    QUuid id;
    // Gives "scope", and "projectId" for a project context.
    TaskListContext context = TaskListContext::personal();
    std::optional<QUuid> assigneeUserId;
    std::optional<QUuid> categoryId;
    QString title;
    std::optional<QString> description;
    qint64 position = 0;
    std::optional<QDateTime> dueAt;
    std::optional<QString> recurrence;

    bool operator==(const CreateTaskBody&) const = default;

    QJsonObject toJson() const;
};

// A partial update, also the argument the local store applies: an absent field leaves the task's value
// as it is, a null one clears it, a value replaces it. title, status and position cannot be cleared.
struct UpdateTaskBody {
    Patch<QUuid> categoryId;
    Patch<QUuid> assigneeUserId;
    std::optional<QString> title;
    Patch<QString> description;
    std::optional<YTaskStatus> status;
    std::optional<qint64> position;
    Patch<QDateTime> dueAt;
    Patch<QString> recurrence;

    bool operator==(const UpdateTaskBody&) const = default;

    // A body with nothing set is an empty object.
    QJsonObject toJson() const;
};

struct CreateChecklistItemBody {
    QUuid id;
    QUuid taskId;
    QString title;
    qint64 position = 0;

    bool operator==(const CreateChecklistItemBody&) const = default;

    QJsonObject toJson() const;
};

// Each field is left out when unset; none can be cleared.
struct UpdateChecklistItemBody {
    std::optional<QString> title;
    std::optional<bool> done;
    std::optional<qint64> position;

    bool operator==(const UpdateChecklistItemBody&) const = default;

    QJsonObject toJson() const;
};

struct CompleteOccurrenceBody {
    // Day key of the occurrence.
    QString occurrenceDate;

    bool operator==(const CompleteOccurrenceBody&) const = default;

    QJsonObject toJson() const;
};

struct CreateTaskCategoryBody {
    QUuid id;
    QString label;

    bool operator==(const CreateTaskCategoryBody&) const = default;

    QJsonObject toJson() const;
};

// Renaming is the only change a category takes.
struct UpdateTaskCategoryBody {
    QString label;

    bool operator==(const UpdateTaskCategoryBody&) const = default;

    QJsonObject toJson() const;
};

} // namespace yorvane
