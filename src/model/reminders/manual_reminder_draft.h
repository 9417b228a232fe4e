#pragma once

#include "model/reminders/manual_reminder_priority.h"
#include "model/y_task_scope.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

// What the person edits when composing or changing a manual reminder.
struct ManualReminderDraft {
    YTaskScope scope = YTaskScope::personal;
    std::optional<QUuid> projectId;
    QString title;
    std::optional<QString> notes;
    std::optional<QDateTime> dueAt;
    std::optional<QString> timezone;
    // Repeat rule text.
    std::optional<QString> recurrence;
    ManualReminderPriority priority = ManualReminderPriority::normal;

    bool operator==(const ManualReminderDraft&) const = default;

    // A personal draft with nothing filled in but the device's time zone, read once on first use.
    static const ManualReminderDraft& emptyPersonal();
};

} // namespace yorvane
