/*
 * Carries out calendar operations as single blocking calls to the backend client: each method
 * builds a path with a query or a JSON body, has the reply decoded as a wire record and converts
 * that to model types. No result is kept between calls, so every load asks the backend again.
 * Errors thrown by the client pass through to the caller, and the import adds two of its own.
 */
#include "backend/cloud_calendar_integration_store.h"

#include "backend/api_client.h"
#include "backend/http_methods.h"
#include "core/json.h"
#include "store/wire/calendar_wire.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The backend's window is a range of calendar days; the UTC day keeps it the same wherever the computer is.
QString calendarUtcDay(const QDateTime& instant) { return instant.toUTC().date().toString(u"yyyy-MM-dd"_s); }

// The id without braces is only hex digits and hyphens, so it fits into the path without escaping.
QString calendarEventActionPath(const QUuid& eventId, const QString& action)
{
    return u"calendar/events/"_s + eventId.toString(QUuid::WithoutBraces).toLower() + u'/' + action;
}

QByteArray calendarBodyBytes(const QJsonObject& body) { return json::compact(body); }

} // namespace

CloudCalendarIntegrationStore::CloudCalendarIntegrationStore(std::shared_ptr<const APIClient> client)
    : client_(std::move(client))
{
}

YCalendarConnectionsSnapshot CloudCalendarIntegrationStore::loadConnections()
{
    const auto reply = client_->request<CalendarConnectionsResponseDTO>(u"calendar/connections"_s, http::get);
    YCalendarConnectionsSnapshot out;
    // A record that has no model counterpart is left out instead of failing the load; the others
    // keep the order of the reply. The connections below are treated alike.
    for (const CalendarProviderSummaryDTO& record : reply.providers) {
        if (std::optional<YCalendarProviderSummary> summary = record.toModel())
            out.providers.append(std::move(*summary));
    }
    for (const CalendarConnectionSummaryDTO& record : reply.connections) {
        if (std::optional<YCalendarConnection> connection = record.toModel())
            out.connections.append(std::move(*connection));
    }
    return out;
}

QList<YCalendarImportEvent> CloudCalendarIntegrationStore::loadEvents(const QDateTime& from, const QDateTime& to,
                                                                      std::optional<YCalendarProvider> provider)
{
    // The time of day is dropped from both ends: 23:30 on 1 March at UTC-5 is 04:30 on 2 March in
    // UTC and is sent as the second.
    QueryItems query{{u"from"_s, calendarUtcDay(from)}, {u"to"_s, calendarUtcDay(to)}};
    if (provider)
        query.append({u"provider"_s, wireString(*provider)});
    return client_->request<CalendarEventsResponseDTO>(u"calendar/events"_s, http::get, query).toModel();
}

YCalendarSyncResult CloudCalendarIntegrationStore::importLocalEvents(const QList<YCalendarImportEvent>& events)
{
    CalendarNativeImportBody body;
    for (const YCalendarImportEvent& event : events) {
        // Events from other sources are skipped silently, so of three selected events with one
        // local, one is sent.
        if (event.source.isLocalEvent())
            body.events.append(CalendarNativeEventBody::fromEvent(event));
    }
    // Tested after the filter, so a selection without local events fails like an empty one, before
    // any request goes out.
    if (body.events.isEmpty())
        throw APIClientError::rule(u"Select at least one calendar event to import."_s);
    const auto reply = client_->request<CalendarNativeImportResponseDTO>(u"calendar/native/apple/events"_s,
                                                                         http::post, {}, calendarBodyBytes(body.toJson()));
    std::optional<YCalendarSyncResult> result = reply.toModel();
    // The backend has already answered the POST here, so this error does not mean that nothing was
    // imported.
    if (!result)
        throw APIClientError::decoding(u"Calendar import response could not be mapped."_s);
    return std::move(*result);
}

YCalendarCreateTaskResult CloudCalendarIntegrationStore::createTask(const QUuid& eventId, YTaskScope scope,
                                                                    const std::optional<QUuid>& projectId)
{
    const CalendarCreateFromEventBody body{scope, projectId};
    return client_
        ->request<CalendarCreateTaskResponseDTO>(calendarEventActionPath(eventId, u"create-task"_s), http::post, {},
                                                 calendarBodyBytes(body.toJson()))
        .toModel();
}

YCalendarCreateReminderResult CloudCalendarIntegrationStore::createReminder(const QUuid& eventId, YTaskScope scope,
                                                                            const std::optional<QUuid>& projectId)
{
    // Takes the same body as createTask; the last path segment and the reply type make the
    // difference.
    const CalendarCreateFromEventBody body{scope, projectId};
    return client_
        ->request<CalendarCreateReminderResponseDTO>(calendarEventActionPath(eventId, u"create-reminder"_s), http::post,
                                                     {}, calendarBodyBytes(body.toJson()))
        .toModel();
}

} // namespace yorvane
