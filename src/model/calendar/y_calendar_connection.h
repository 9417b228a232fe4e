#pragma once

// What the backend reports about calendar accounts: the providers it knows, the person's connections, and the
// results of importing events and of making a task or a reminder from one.

#include "model/calendar/calendar_provider.h"
#include "model/calendar/y_calendar_import_event.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace yorvane {

struct YCalendarConnection {
    QUuid id;
    YCalendarProvider provider = YCalendarProvider::apple;
    std::optional<QString> accountEmail;
    YCalendarConnectionStatus status = YCalendarConnectionStatus::connected;
    QStringList scopes;
    std::optional<QString> calendarId;
    std::optional<QDateTime> lastSyncedAt;
    // The last failure the backend recorded for the connection.
    std::optional<QString> lastError;
    bool linkedAuthAccount = false;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YCalendarConnection&) const = default;
};

// The flags hold exactly what the backend sends; the label is the backend's own name of the provider.
struct YCalendarProviderSummary {
    YCalendarProvider provider = YCalendarProvider::apple;
    QString label;
    bool configured = false;
    bool connectable = false;
    bool nativeOnly = false;
    bool linkedAuthAccount = false;
    QStringList notes;

    bool operator==(const YCalendarProviderSummary&) const = default;
};

// An import of local events: the connection they were filed under, the backend's counts, and its copies of the
// events (each a backend event).
struct YCalendarSyncResult {
    YCalendarConnection connection;
    int imported = 0;
    int updated = 0;
    int skipped = 0;
    QList<YCalendarImportEvent> events;

    bool operator==(const YCalendarSyncResult&) const = default;
};

// `alreadyLinked`: the backend found a task (or reminder) made from the event earlier and made none.
struct YCalendarCreateTaskResult {
    QUuid eventId;
    QUuid taskId;
    bool alreadyLinked = false;

    bool operator==(const YCalendarCreateTaskResult&) const = default;
};

struct YCalendarCreateReminderResult {
    QUuid eventId;
    QUuid reminderId;
    bool alreadyLinked = false;

    bool operator==(const YCalendarCreateReminderResult&) const = default;
};

} // namespace yorvane
