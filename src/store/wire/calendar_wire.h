#pragma once

// The backend's calendar records and the bodies sent to it. Replies are read after the backend client turned
// snake_case keys into camelCase; a required key that is missing or of another type fails the whole reply,
// while a provider or status the program does not know only drops its own record in toModel(). Bodies leave
// out every absent value (never null), write ids in lower case and instants as UTC without fractions.

#include "model/calendar/y_calendar_connection.h"
#include "model/calendar/y_calendar_import_event.h"
#include "model/y_task_scope.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace yorvane {

struct CalendarProviderSummaryDTO {
    QString provider;
    QString label;
    bool configured = false;
    bool connectable = false;
    bool nativeOnly = false;
    bool linkedAuthAccount = false;
    QStringList notes;

    bool operator==(const CalendarProviderSummaryDTO&) const = default;
    static CalendarProviderSummaryDTO fromJson(const QJsonObject& object);
    // Nothing for a provider other than the three known ones.
    std::optional<YCalendarProviderSummary> toModel() const;
};

struct CalendarConnectionSummaryDTO {
    QUuid id;
    QString provider;
    std::optional<QString> accountEmail;
    QString status;
    QStringList scopes;
    std::optional<QString> calendarId;
    std::optional<QDateTime> lastSyncedAt;
    std::optional<QString> lastError;
    bool linkedAuthAccount = false;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const CalendarConnectionSummaryDTO&) const = default;
    static CalendarConnectionSummaryDTO fromJson(const QJsonObject& object);
    // Nothing unless both the provider and the status are known words.
    std::optional<YCalendarConnection> toModel() const;
};

struct CalendarConnectionsResponseDTO {
    QList<CalendarProviderSummaryDTO> providers;
    QList<CalendarConnectionSummaryDTO> connections;

    bool operator==(const CalendarConnectionsResponseDTO&) const = default;
    static CalendarConnectionsResponseDTO fromJson(const QJsonObject& object);
};

struct CalendarExternalEventDTO {
    QUuid id;
    QUuid connectionId;
    QString provider;
    QString calendarId;
    QString providerEventId;
    std::optional<QString> iCalUid;
    QString title;
    std::optional<QString> description;
    std::optional<QString> location;
    std::optional<QDateTime> startsAt;
    std::optional<QDateTime> endsAt;
    bool allDay = false;
    std::optional<QString> timezone;
    std::optional<QString> status;
    std::optional<QString> htmlLink;
    QDateTime lastSeenAt;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const CalendarExternalEventDTO&) const = default;
    static CalendarExternalEventDTO fromJson(const QJsonObject& object);
    // A backend event; nothing for an unknown provider. The backend names no calendar, so its id stands in.
    std::optional<YCalendarImportEvent> toModel() const;
};

struct CalendarEventsResponseDTO {
    QList<CalendarExternalEventDTO> events;

    bool operator==(const CalendarEventsResponseDTO&) const = default;
    static CalendarEventsResponseDTO fromJson(const QJsonObject& object);
    // The known providers' events in the order received.
    QList<YCalendarImportEvent> toModel() const;
};

// One local event as the backend files it.
struct CalendarNativeEventBody {
    QString providerEventId;
    std::optional<QString> calendarId;
    std::optional<QString> iCalUid;
    QString title;
    std::optional<QString> description;
    std::optional<QString> location;
    std::optional<QDateTime> startsAt;
    std::optional<QDateTime> endsAt;
    bool allDay = false;
    std::optional<QString> timezone;
    std::optional<QString> status;

    bool operator==(const CalendarNativeEventBody&) const = default;
    // The title is sent as shown: trimmed, or "(No title)".
    static CalendarNativeEventBody fromEvent(const YCalendarImportEvent& event);
    QJsonObject toJson() const;
};

struct CalendarNativeImportBody {
    QList<CalendarNativeEventBody> events;

    bool operator==(const CalendarNativeImportBody&) const = default;
    QJsonObject toJson() const;
};

struct CalendarNativeImportResponseDTO {
    CalendarConnectionSummaryDTO connection;
    int imported = 0;
    int updated = 0;
    int skipped = 0;
    QList<CalendarExternalEventDTO> events;

    bool operator==(const CalendarNativeImportResponseDTO&) const = default;
    static CalendarNativeImportResponseDTO fromJson(const QJsonObject& object);
    // Nothing when the connection does not convert; events of unknown providers are left out.
    std::optional<YCalendarSyncResult> toModel() const;
};

// The body of create-task and create-reminder: the scope, and the project id whenever one is given (whatever
// the scope). The backend also reads a title, notes and a due time; the program never sends them.
struct CalendarCreateFromEventBody {
    YTaskScope scope = YTaskScope::personal;
    std::optional<QUuid> projectId;

    bool operator==(const CalendarCreateFromEventBody&) const = default;
    QJsonObject toJson() const;
};

struct CalendarCreateTaskResponseDTO {
    QUuid eventId;
    QUuid taskId;
    bool alreadyLinked = false;

    bool operator==(const CalendarCreateTaskResponseDTO&) const = default;
    static CalendarCreateTaskResponseDTO fromJson(const QJsonObject& object);
    YCalendarCreateTaskResult toModel() const { return {eventId, taskId, alreadyLinked}; }
};

struct CalendarCreateReminderResponseDTO {
    QUuid eventId;
    QUuid reminderId;
    bool alreadyLinked = false;

    bool operator==(const CalendarCreateReminderResponseDTO&) const = default;
    static CalendarCreateReminderResponseDTO fromJson(const QJsonObject& object);
    YCalendarCreateReminderResult toModel() const { return {eventId, reminderId, alreadyLinked}; }
};

} // namespace yorvane
