#pragma once

#include "model/reminders/manual_reminder_priority.h"
#include "model/reminders/manual_reminder_status.h"
#include "model/wire_enum.h"
#include "model/y_task_scope.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

// A dated entry written by hand, kept in the cloud in the personal space or in a project.
struct ManualReminder {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QVariant workspaceId READ workspaceIdValue)
    Q_PROPERTY(QVariant userId READ userIdValue)
    Q_PROPERTY(QString scope READ scopeText)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariant notes READ notesValue)
    Q_PROPERTY(QVariant dueAt READ dueAtValue)
    Q_PROPERTY(QVariant timezone READ timezoneValue)
    Q_PROPERTY(QVariant recurrence READ recurrenceValue)
    Q_PROPERTY(QString priority READ priorityText)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(QVariant snoozedUntil READ snoozedUntilValue)
    Q_PROPERTY(QVariant completedAt READ completedAtValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    std::optional<QUuid> workspaceId;
    std::optional<QUuid> userId;
    YTaskScope scope = YTaskScope::personal;
    std::optional<QUuid> projectId;
    // As stored, not trimmed.
    QString title;
    std::optional<QString> notes;
    std::optional<QDateTime> dueAt;
    // Zone identifier of the due time, as the creator's system named it.
    std::optional<QString> timezone;
    // Repeat rule text.
    std::optional<QString> recurrence;
    // Travels only as the metadata entry "priority".
    ManualReminderPriority priority = ManualReminderPriority::normal;
    ManualReminderStatus status = ManualReminderStatus::active;
    std::optional<QDateTime> snoozedUntil;
    std::optional<QDateTime> completedAt;
    QDateTime createdAt;
    QDateTime updatedAt;
    // Every metadata entry of the backend object, "priority" included.
    QMap<QString, QString> metadata;

    bool operator==(const ManualReminder&) const = default;

    QString scopeText() const { return wireString(scope); }
    QString priorityText() const { return wireString(priority); }
    QString statusText() const { return wireString(status); }
    QVariant workspaceIdValue() const;
    QVariant userIdValue() const;
    QVariant projectIdValue() const;
    QVariant notesValue() const;
    QVariant dueAtValue() const;
    QVariant timezoneValue() const;
    QVariant recurrenceValue() const;
    QVariant snoozedUntilValue() const;
    QVariant completedAtValue() const;
};

} // namespace yorvane
