#pragma once

// The backend's JSON for manual reminders. Replies are read after the backend client has turned snake_case
// keys into camelCase (json::camelCaseKeys); a required key that is missing or null, or any key with a
// value of another JSON type, fails the whole reply. Ids and dates stay text until toModel(). Request
// bodies are written with the keys exactly as named here, ids in lower case and instants as UTC ISO 8601
// with milliseconds.

#include "core/patch.h"
#include "model/reminders/manual_reminder.h"
#include "model/reminders/manual_reminder_status.h"
#include "model/y_task_scope.h"
#include "store/wire/wire_reply.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

// Requires id, scope, title and status as text. Each metadata value may be any JSON scalar and is kept as
// text: a string unchanged, a number as its decimal text, a boolean as "true" or "false", null as the empty
// text; an array or object as a value fails the reply.
struct ReminderDTO {
    QString id;
    std::optional<QString> workspaceId;
    std::optional<QString> userId;
    QString scope;
    std::optional<QString> projectId;
    QString title;
    std::optional<QString> notes;
    std::optional<QString> dueAt;
    std::optional<QString> timezone;
    std::optional<QString> recurrence;
    QString status;
    std::optional<QString> snoozedUntil;
    std::optional<QString> completedAt;
    std::optional<QMap<QString, QString>> metadata;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const ReminderDTO&) const = default;

    static ReminderDTO fromJson(const QJsonObject& object);
    // Nothing when the id is not a UUID or the scope or status is not exactly a known word. Otherwise ids
    // that are not UUIDs are left out, the priority comes from the metadata entry "priority" (normal when
    // missing or unknown), unreadable dates are left out and an unreadable creation or update time becomes
    // the current time, each read separately. No check ties the scope to the project id.
    std::optional<ManualReminder> toModel() const;
};

// Reply of get, create, update, complete and snooze.
using ReminderResponseDTO = wire::Reply<ReminderDTO, u"reminder">;

// Unset optionals are left out, never written as null; metadata is always written. projectId is written
// only for the project scope.
struct CreateReminderBody {
    QUuid id;
    YTaskScope scope = YTaskScope::personal;
    std::optional<QUuid> projectId;
    QString title;
    std::optional<QString> notes;
    std::optional<QDateTime> dueAt;
    std::optional<QString> timezone;
    std::optional<QString> recurrence;
    QMap<QString, QString> metadata;

    bool operator==(const CreateReminderBody&) const = default;

    QJsonObject toJson() const;
};

// A partial update: notes, dueAt, timezone, recurrence and snoozedUntil can be left unchanged, cleared
// (null) or set; title, status and metadata are only left out or set, and metadata when set replaces the
// whole map.
struct UpdateReminderBody {
    std::optional<QString> title;
    Patch<QString> notes;
    Patch<QDateTime> dueAt;
    Patch<QString> timezone;
    Patch<QString> recurrence;
    std::optional<ManualReminderStatus> status;
    Patch<QDateTime> snoozedUntil;
    std::optional<QMap<QString, QString>> metadata;

    bool operator==(const UpdateReminderBody&) const = default;

    // A body with nothing set is an empty object.
    QJsonObject toJson() const;
};

struct SnoozeReminderBody {
    QDateTime snoozedUntil;

    bool operator==(const SnoozeReminderBody&) const = default;

    QJsonObject toJson() const;
};

} // namespace yorvane
