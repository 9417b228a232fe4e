#pragma once

// The backend's side of calendar import: the providers and connections it reports, the events it holds in a
// window, the import of events read on this computer, and a task or reminder made from one of its events.
// Synchronous and thread-safe like every store: callers run it off the GUI thread. Every failure is a
// yorvane::Error whose message is the sentence to show.

#include "model/calendar/y_calendar_connection.h"
#include "model/calendar/y_calendar_import_event.h"
#include "model/y_task_scope.h"

#include <QDateTime>
#include <QList>
#include <QUuid>

#include <optional>

namespace yorvane {

struct YCalendarConnectionsSnapshot {
    QList<YCalendarProviderSummary> providers;
    QList<YCalendarConnection> connections;

    bool operator==(const YCalendarConnectionsSnapshot&) const = default;
};

class CalendarIntegrationStore {
public:
    CalendarIntegrationStore() = default;
    virtual ~CalendarIntegrationStore() = default;
    CalendarIntegrationStore(const CalendarIntegrationStore&) = delete;
    CalendarIntegrationStore& operator=(const CalendarIntegrationStore&) = delete;

    // Records of a provider or status this program does not know are left out.
    virtual YCalendarConnectionsSnapshot loadConnections() = 0;
    // The events of the UTC days from `from` to `to`, of one provider when given, in the backend's order.
    virtual QList<YCalendarImportEvent> loadEvents(const QDateTime& from, const QDateTime& to,
                                                   std::optional<YCalendarProvider> provider) = 0;
    // Files the local events among `events` (backend events are passed over); fails before sending when none
    // is local.
    virtual YCalendarSyncResult importLocalEvents(const QList<YCalendarImportEvent>& events) = 0;
    virtual YCalendarCreateTaskResult createTask(const QUuid& eventId, YTaskScope scope,
                                                 const std::optional<QUuid>& projectId) = 0;
    virtual YCalendarCreateReminderResult createReminder(const QUuid& eventId, YTaskScope scope,
                                                         const std::optional<QUuid>& projectId) = 0;
};

} // namespace yorvane
