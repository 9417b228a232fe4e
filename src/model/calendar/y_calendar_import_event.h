#pragma once

// One calendar event offered for import: either a copy the backend already holds, or an event read from the
// calendar files on this computer and not imported yet. The provider, calendar id and event id together name
// the same event whichever side delivered it, which is how the two lists are merged.

#include "model/calendar/calendar_provider.h"
#include "model/value_hash.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>
#include <variant>

namespace yorvane {

// Where an event comes from and the id needed to act on it. The backend's id and a local event id are
// distinct kinds even when their texts look alike.
class YCalendarImportSource {
public:
    static YCalendarImportSource backendEvent(const QUuid& id) { return YCalendarImportSource(id); }
    static YCalendarImportSource localEvent(const QString& id) { return YCalendarImportSource(id); }

    bool isBackendEvent() const { return std::holds_alternative<QUuid>(value_); }
    bool isLocalEvent() const { return !isBackendEvent(); }
    // The backend's id; nothing for a local event.
    std::optional<QUuid> backendId() const;
    // The local event's id; nothing for a backend event.
    std::optional<QString> localId() const;

    bool operator==(const YCalendarImportSource&) const = default;

private:
    explicit YCalendarImportSource(std::variant<QUuid, QString> value) : value_(std::move(value)) {}

    std::variant<QUuid, QString> value_;
};

struct YCalendarImportEvent {
    // "apple-" + the local event id, or "backend-" + the backend's id in lower case.
    QString id;
    YCalendarImportSource source = YCalendarImportSource::localEvent(QString());
    YCalendarProvider provider = YCalendarProvider::apple;
    std::optional<QString> providerCalendarId;
    QString providerEventId;
    std::optional<QString> iCalUid;
    // What to call the calendar; the backend sends no name, so its events carry the calendar id here.
    std::optional<QString> calendarName;
    // As the source gave it; trimmed only where it is shown or sent.
    QString title;
    std::optional<QString> description;
    std::optional<QString> location;
    std::optional<QDateTime> startsAt;
    std::optional<QDateTime> endsAt;
    bool allDay = false;
    std::optional<QString> timezone;
    std::optional<QString> status;
    std::optional<QString> htmlLink;

    bool operator==(const YCalendarImportEvent&) const = default;

    // The title without blanks and line breaks at either end; "(No title)" when nothing is left.
    QString displayTitle() const;
};

// The same words as displayTitle(), for a title on its own.
QString calendarDisplayTitle(const QString& title);

inline size_t qHash(const YCalendarImportSource& source, size_t seed = 0) noexcept
{
    if (const std::optional<QUuid> id = source.backendId())
        return qHashMulti(seed, 0, *id);
    return qHashMulti(seed, 1, source.localId().value_or(QString()));
}

inline size_t qHash(const YCalendarImportEvent& e, size_t seed = 0) noexcept
{
    using valuehash::optional;
    size_t h = qHashMulti(seed, e.id, qHash(e.source));
    h = valuehash::wire(e.provider, h);
    h = optional(e.providerCalendarId, h);
    h = qHashMulti(h, e.providerEventId);
    h = optional(e.iCalUid, h);
    h = optional(e.calendarName, h);
    h = qHashMulti(h, e.title);
    h = optional(e.description, h);
    h = optional(e.location, h);
    h = optional(e.startsAt, h);
    h = optional(e.endsAt, h);
    h = qHashMulti(h, e.allDay);
    h = optional(e.timezone, h);
    h = optional(e.status, h);
    return optional(e.htmlLink, h);
}

} // namespace yorvane

// Every member moves by its bytes alone, so lists of events grow without constructing each one anew.
Q_DECLARE_TYPEINFO(yorvane::YCalendarImportSource, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(yorvane::YCalendarImportEvent, Q_RELOCATABLE_TYPE);
