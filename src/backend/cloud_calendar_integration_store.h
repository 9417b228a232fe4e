/*
 * Implements the calendar store interface by forwarding each operation to a shared client, whose
 * replies come back as model types.
 */
#pragma once

// The calendar store over the backend client.

#include "store/calendar_integration_store.h"

#include <memory>

namespace yorvane {

// A declaration is enough for the shared pointer below and spares includers the client's header.
class APIClient;

class CloudCalendarIntegrationStore final : public CalendarIntegrationStore {
public:
    explicit CloudCalendarIntegrationStore(std::shared_ptr<const APIClient> client);

    YCalendarConnectionsSnapshot loadConnections() override;
    QList<YCalendarImportEvent> loadEvents(const QDateTime& from, const QDateTime& to,
                                           std::optional<YCalendarProvider> provider) override;
    YCalendarSyncResult importLocalEvents(const QList<YCalendarImportEvent>& events) override;
    YCalendarCreateTaskResult createTask(const QUuid& eventId, YTaskScope scope,
                                         const std::optional<QUuid>& projectId) override;
    YCalendarCreateReminderResult createReminder(const QUuid& eventId, YTaskScope scope,
                                                 const std::optional<QUuid>& projectId) override;

private:
    // Must not be null, since the methods use it unchecked. Shared ownership keeps the client
    // alive as long as this store.
    std::shared_ptr<const APIClient> client_;
};

} // namespace yorvane
