/*
 * Turns the backend's calendar JSON into model values and writes the JSON for calendar requests. A
 * reply passes through two stages: fromJson() checks its shape and leaves provider and status as
 * plain text, then toModel() looks those words up and answers nothing where a needed one is
 * unknown. That split lets one unfamiliar provider cost a single record instead of the whole
 * reply. In the other direction fromEvent() flattens an import event into a body, and toJson()
 * writes it out. The functions share no state, so a record can be converted at any time after it
 * was read.
 */
#include "store/wire/calendar_wire.h"

#include "core/json.h"
#include "store/wire/backend_values.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The first call is made for its check alone and its value is dropped; the date itself goes
// through the same reader as the optional dates. The check has to stay first, because the second
// line dereferences the optional without testing it.
QDateTime calendarRequiredDate(const QJsonObject& object, const QString& key)
{
    json::required<QJsonValue>(object, key);
    return *optionalBackendDate(object, key);
}

// Reads the list in one piece, without skipping single entries. Leaving out records is the work of
// toModel(), which can do so because the provider is still text at this point.
template <class T> QList<T> calendarRecords(const QJsonObject& object, const QString& key)
{
    return json::required<QList<T>>(object, key);
}

} // namespace

CalendarProviderSummaryDTO CalendarProviderSummaryDTO::fromJson(const QJsonObject& o)
{
    // The values fill the fields by position, so their order must follow the struct's declaration.
    // The four flags in a row are all bool: swapping two of them would still compile. Braces also
    // fix the evaluation from left to right, so the keys are read in the order written.
    return {json::required<QString>(o, u"provider"_s),       json::required<QString>(o, u"label"_s),
            json::required<bool>(o, u"configured"_s),        json::required<bool>(o, u"connectable"_s),
            json::required<bool>(o, u"nativeOnly"_s),        json::required<bool>(o, u"linkedAuthAccount"_s),
            json::required<QStringList>(o, u"notes"_s)};
}

std::optional<YCalendarProviderSummary> CalendarProviderSummaryDTO::toModel() const
{
    // The lookup runs here and not in fromJson(), so an unknown word gives an empty result for
    // this provider while its neighbours in the list stay usable.
    const std::optional<YCalendarProvider> known = fromWireString<YCalendarProvider>(provider);
    if (!known)
        return std::nullopt;
    return YCalendarProviderSummary{*known, label, configured, connectable, nativeOnly, linkedAuthAccount, notes};
}

CalendarConnectionSummaryDTO CalendarConnectionSummaryDTO::fromJson(const QJsonObject& o)
{
    CalendarConnectionSummaryDTO dto;
    dto.id = json::required<QUuid>(o, u"id"_s);
    dto.provider = json::required<QString>(o, u"provider"_s);
    dto.accountEmail = json::optional<QString>(o, u"accountEmail"_s);
    dto.status = json::required<QString>(o, u"status"_s);
    dto.scopes = json::required<QStringList>(o, u"scopes"_s);
    dto.calendarId = json::optional<QString>(o, u"calendarId"_s);
    dto.lastSyncedAt = optionalBackendDate(o, u"lastSyncedAt"_s);
    dto.lastError = json::optional<QString>(o, u"lastError"_s);
    dto.linkedAuthAccount = json::required<bool>(o, u"linkedAuthAccount"_s);
    // Both times are demanded, unlike lastSyncedAt above, which may be missing. The model receives
    // them as plain dates, and no default is put in their place.
    dto.createdAt = calendarRequiredDate(o, u"createdAt"_s);
    dto.updatedAt = calendarRequiredDate(o, u"updatedAt"_s);
    return dto;
}

std::optional<YCalendarConnection> CalendarConnectionSummaryDTO::toModel() const
{
    const std::optional<YCalendarProvider> knownProvider = fromWireString<YCalendarProvider>(provider);
    const std::optional<YCalendarConnectionStatus> knownStatus = fromWireString<YCalendarConnectionStatus>(status);
    // There is no default for either word: a known provider with an unknown status is dropped just
    // like an unknown provider.
    if (!knownProvider || !knownStatus)
        return std::nullopt;
    // Filled by position. createdAt and updatedAt have the same type, as have accountEmail,
    // calendarId and lastError, so a mix-up among them would not be caught by the compiler.
    return YCalendarConnection{id,         *knownProvider, accountEmail,      *knownStatus, scopes,   calendarId,
                               lastSyncedAt, lastError,    linkedAuthAccount, createdAt,    updatedAt};
}

CalendarConnectionsResponseDTO CalendarConnectionsResponseDTO::fromJson(const QJsonObject& o)
{
    return {calendarRecords<CalendarProviderSummaryDTO>(o, u"providers"_s),
            calendarRecords<CalendarConnectionSummaryDTO>(o, u"connections"_s)};
}

CalendarExternalEventDTO CalendarExternalEventDTO::fromJson(const QJsonObject& o)
{
    CalendarExternalEventDTO dto;
    dto.id = json::required<QUuid>(o, u"id"_s);
    dto.connectionId = json::required<QUuid>(o, u"connectionId"_s);
    dto.provider = json::required<QString>(o, u"provider"_s);
    dto.calendarId = json::required<QString>(o, u"calendarId"_s);
    dto.providerEventId = json::required<QString>(o, u"providerEventId"_s);
    dto.iCalUid = json::optional<QString>(o, u"iCalUid"_s);
    dto.title = json::required<QString>(o, u"title"_s);
    dto.description = json::optional<QString>(o, u"description"_s);
    dto.location = json::optional<QString>(o, u"location"_s);
    // An event may come without a start or an end and still be read; the three record times at the
    // end of this method are required.
    dto.startsAt = optionalBackendDate(o, u"startsAt"_s);
    dto.endsAt = optionalBackendDate(o, u"endsAt"_s);
    dto.allDay = json::required<bool>(o, u"allDay"_s);
    dto.timezone = json::optional<QString>(o, u"timezone"_s);
    dto.status = json::optional<QString>(o, u"status"_s);
    dto.htmlLink = json::optional<QString>(o, u"htmlLink"_s);
    dto.lastSeenAt = calendarRequiredDate(o, u"lastSeenAt"_s);
    dto.createdAt = calendarRequiredDate(o, u"createdAt"_s);
    dto.updatedAt = calendarRequiredDate(o, u"updatedAt"_s);
    return dto;
}

// Only the provider decides whether the event is kept; its status stays free text, unlike a
// connection's. connectionId, lastSeenAt, createdAt and updatedAt are not handed on to the model.
std::optional<YCalendarImportEvent> CalendarExternalEventDTO::toModel() const
{
    const std::optional<YCalendarProvider> known = fromWireString<YCalendarProvider>(provider);
    if (!known)
        return std::nullopt;
    YCalendarImportEvent event;
    // The prefix marks the text id as one made from a backend record, and the fixed lower case
    // gives the same event the same id each time. The UUID 3F2504E0-4F89-11D3-9A0C-0305E82C3301
    // becomes "backend-3f2504e0-4f89-11d3-9a0c-0305e82c3301".
    event.id = u"backend-"_s + id.toString(QUuid::WithoutBraces).toLower();
    // The source is built from the UUID itself, so nothing here depends on parsing the prefixed
    // text back.
    event.source = YCalendarImportSource::backendEvent(id);
    event.provider = *known;
    event.providerCalendarId = calendarId;
    event.providerEventId = providerEventId;
    event.iCalUid = iCalUid;
    event.calendarName = calendarId;
    event.title = title;
    event.description = description;
    event.location = location;
    event.startsAt = startsAt;
    event.endsAt = endsAt;
    event.allDay = allDay;
    event.timezone = timezone;
    event.status = status;
    event.htmlLink = htmlLink;
    return event;
}

namespace {

// Shared by the event list and the native import reply, so both drop the same records and keep the
// received order.
QList<YCalendarImportEvent> knownCalendarEvents(const QList<CalendarExternalEventDTO>& records)
{
    QList<YCalendarImportEvent> out;
    // Room for the case where every record converts; the list ends up shorter when some are
    // dropped.
    out.reserve(records.size());
    for (const CalendarExternalEventDTO& record : records) {
        if (std::optional<YCalendarImportEvent> event = record.toModel())
            out.append(std::move(*event));
    }
    return out;
}

} // namespace

CalendarEventsResponseDTO CalendarEventsResponseDTO::fromJson(const QJsonObject& o)
{
    return {calendarRecords<CalendarExternalEventDTO>(o, u"events"_s)};
}

QList<YCalendarImportEvent> CalendarEventsResponseDTO::toModel() const { return knownCalendarEvents(events); }

CalendarNativeEventBody CalendarNativeEventBody::fromEvent(const YCalendarImportEvent& e)
{
    // Filled by position. The body's calendarId comes from providerCalendarId and not from the
    // calendar's name; the event's own id, source, provider and link are not sent.
    return {e.providerEventId, e.providerCalendarId, e.iCalUid, e.displayTitle(), e.description, e.location,
            e.startsAt,        e.endsAt,             e.allDay,  e.timezone,       e.status};
}

QJsonObject CalendarNativeEventBody::toJson() const
{
    QJsonObject o;
    // This id, the title and the all-day flag are written unconditionally, so an empty text or
    // false still appears in the body. The optional values appear only when present.
    o.insert(u"providerEventId"_s, providerEventId);
    json::putOptional(o, u"calendarId"_s, calendarId);
    json::putOptional(o, u"iCalUid"_s, iCalUid);
    o.insert(u"title"_s, title);
    json::putOptional(o, u"description"_s, description);
    json::putOptional(o, u"location"_s, location);
    // The dates need their own test because they are formatted before they are inserted. A start
    // of 09:30 at UTC+2 goes out as 07:30 UTC.
    if (startsAt)
        o.insert(u"startsAt"_s, json::isoSeconds(*startsAt));
    if (endsAt)
        o.insert(u"endsAt"_s, json::isoSeconds(*endsAt));
    o.insert(u"allDay"_s, allDay);
    json::putOptional(o, u"timezone"_s, timezone);
    json::putOptional(o, u"status"_s, status);
    return o;
}

QJsonObject CalendarNativeImportBody::toJson() const
{
    // With no events the list stays empty and the body is still an object holding "events" with an
    // empty array.
    QJsonArray list;
    for (const CalendarNativeEventBody& event : events)
        list.append(event.toJson());
    return QJsonObject{{u"events"_s, list}};
}

CalendarNativeImportResponseDTO CalendarNativeImportResponseDTO::fromJson(const QJsonObject& o)
{
    return {json::required<CalendarConnectionSummaryDTO>(o, u"connection"_s), json::required<int>(o, u"imported"_s),
            json::required<int>(o, u"updated"_s), json::required<int>(o, u"skipped"_s),
            calendarRecords<CalendarExternalEventDTO>(o, u"events"_s)};
}

std::optional<YCalendarSyncResult> CalendarNativeImportResponseDTO::toModel() const
{
    // Without a usable connection the counts and events are given up as well, since the result
    // cannot be built without one.
    std::optional<YCalendarConnection> known = connection.toModel();
    if (!known)
        return std::nullopt;
    // The counts are the backend's and are not adjusted to the filtered list: imported 3 with one
    // event of an unknown provider gives a count of 3 beside two events.
    return YCalendarSyncResult{std::move(*known), imported, updated, skipped, knownCalendarEvents(events)};
}

QJsonObject CalendarCreateFromEventBody::toJson() const
{
    // The scope is written for every request, and the project id does not depend on it.
    QJsonObject o{{u"scope"_s, wireString(scope)}};
    json::putOptional(o, u"projectId"_s, projectId);
    return o;
}

CalendarCreateTaskResponseDTO CalendarCreateTaskResponseDTO::fromJson(const QJsonObject& o)
{
    // Both ids are QUuid and are placed by position, so eventId must stay ahead of taskId.
    return {json::required<QUuid>(o, u"eventId"_s), json::required<QUuid>(o, u"taskId"_s),
            json::required<bool>(o, u"alreadyLinked"_s)};
}

CalendarCreateReminderResponseDTO CalendarCreateReminderResponseDTO::fromJson(const QJsonObject& o)
{
    return {json::required<QUuid>(o, u"eventId"_s), json::required<QUuid>(o, u"reminderId"_s),
            json::required<bool>(o, u"alreadyLinked"_s)};
}

} // namespace yorvane
