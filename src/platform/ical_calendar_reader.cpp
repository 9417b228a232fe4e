#include "platform/ical_calendar_reader.h"

#include "core/days.h"
#include "model/local_recurrence_engine.h"
#include "model/local_recurrence_error.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTimeZone>

#include <libical/ical.h>

#include <algorithm>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace yorvane {

void sortCalendarEvents(QList<YCalendarImportEvent>& events)
{
    std::stable_sort(events.begin(), events.end(), [](const YCalendarImportEvent& a, const YCalendarImportEvent& b) {
        if (a.startsAt.has_value() != b.startsAt.has_value())
            return a.startsAt.has_value();
        return a.startsAt && *a.startsAt < *b.startsAt;
    });
    // Titles decide only within a run of equal starts, which keeps the costly collation to a few comparisons.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (auto begin = events.begin(); begin != events.end();) {
        auto end = std::next(begin);
        while (end != events.end() && end->startsAt == begin->startsAt)
            ++end;
        if (std::distance(begin, end) > 1) {
            std::stable_sort(begin, end, [&](const YCalendarImportEvent& a, const YCalendarImportEvent& b) {
                return collator.compare(a.title, b.title) < 0;
            });
        }
        begin = end;
    }
}

// Named rather than anonymous: the unity build joins this file with others of the library.
namespace icalread {

// libical keeps global state (its error slot, the zone tables); one document is read at a time.
std::mutex& libicalMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The device zone of the read under way: asking the system for it costs a look at the file system each time.
thread_local QTimeZone currentDeviceZone;

const QTimeZone& deviceZone() { return currentDeviceZone; }

// A runaway rule (every second for years) is cut here; no calendar a person keeps comes near it.
constexpr int kMaxOccurrencesPerEvent = 100000;

struct ComponentDeleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentDeleter>;

QString icalText(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

std::optional<QString> presentText(const char* text)
{
    if (!text || !*text)
        return std::nullopt;
    return QString::fromUtf8(text);
}

// The zone a time of the file is written in.
struct IcalZone {
    icaltimezone* definition = nullptr;
    std::optional<QTimeZone> named;
    bool utc = false;
    QString id;

    QDateTime instant(const QDate& date, const QTime& time) const
    {
        if (utc)
            return QDateTime(date, time, Qt::UTC);
        if (definition) {
            icaltimetype wall = icaltime_null_time();
            wall.year = date.year();
            wall.month = date.month();
            wall.day = date.day();
            wall.hour = time.hour();
            wall.minute = time.minute();
            wall.second = time.second();
            wall.zone = definition;
            return QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(wall, definition)), Qt::UTC);
        }
        return QDateTime(date, time, named ? *named : deviceZone()).toUTC();
    }
};

QDate dateOf(const icaltimetype& t) { return QDate(t.year, t.month, t.day); }
QTime timeOf(const icaltimetype& t) { return QTime(t.hour, t.minute, t.second); }

// Zones by name, kept per thread: building a QTimeZone reads the zone database each time.
using NamedZones = QHash<QString, std::optional<QTimeZone>>;

NamedZones& namedZones()
{
    thread_local NamedZones zones;
    return zones;
}

IcalZone zoneOf(icalcomponent* calendar, icalproperty* property, const icaltimetype& value)
{
    IcalZone zone;
    if (icaltime_is_utc(value)) {
        zone.utc = true;
        zone.id = u"UTC"_s;
        return zone;
    }
    icalparameter* tzid = property ? icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER) : nullptr;
    const char* tzidText = tzid ? icalparameter_get_tzid(tzid) : nullptr;
    if (!tzidText || !*tzidText) {
        zone.id = QString::fromUtf8(deviceZone().id());
        return zone;
    }
    zone.id = QString::fromUtf8(tzidText);
    if (calendar)
        zone.definition = icalcomponent_get_timezone(calendar, tzidText);
    if (!zone.definition) {
        NamedZones& zones = namedZones();
        auto known = zones.constFind(zone.id);
        if (known == zones.cend()) {
            const QTimeZone named{QByteArray(tzidText)};
            known = zones.insert(zone.id, named.isValid() ? std::optional<QTimeZone>(named) : std::nullopt);
        }
        zone.named = *known;
    }
    return zone;
}

// One moment of the file: an instant, or a day for all-day values.
struct Moment {
    QDateTime instant;
    bool allDay = false;
    QDate day;
    IcalZone zone;
    icaltimetype wall = icaltime_null_time();
};

Moment momentOf(icalcomponent* calendar, icalproperty* property, const icaltimetype& value)
{
    Moment m;
    m.wall = value;
    m.zone = zoneOf(calendar, property, value);
    m.day = dateOf(value);
    if (value.is_date) {
        m.allDay = true;
        m.instant = QDateTime(m.day, QTime(0, 0), deviceZone()).toUTC();
    } else {
        m.instant = m.zone.instant(m.day, timeOf(value));
    }
    return m;
}

// The key an occurrence is known by: its original start.
QString occurrenceKey(const Moment& start)
{
    if (start.allDay)
        return start.day.toString(u"yyyyMMdd"_s);
    return start.instant.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
}

struct SourceCalendar {
    QString calendarId;
    // A vdir collection's "displayname"; the file's own name otherwise.
    std::optional<QString> fixedName;
    QString fallbackName;
    QList<QByteArray> documents;
};

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<SourceCalendar> readSource(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        const QDir dir(path);
        if (!info.isReadable() || !info.isExecutable())
            return std::nullopt;
        SourceCalendar source;
        source.calendarId = QFileInfo(info.canonicalFilePath()).fileName();
        source.fallbackName = source.calendarId;
        if (const std::optional<QByteArray> name = readAll(dir.filePath(u"displayname"_s))) {
            const QString trimmed = QString::fromUtf8(*name).trimmed();
            if (!trimmed.isEmpty())
                source.fixedName = trimmed;
        }
        const QStringList items = dir.entryList({u"*.ics"_s}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString& item : items) {
            if (std::optional<QByteArray> bytes = readAll(dir.filePath(item)))
                source.documents.append(std::move(*bytes));
        }
        return source;
    }
    std::optional<QByteArray> bytes = info.isFile() ? readAll(path) : std::nullopt;
    if (!bytes)
        return std::nullopt;
    SourceCalendar source;
    source.calendarId = IcalCalendarReader::fileCalendarId(path);
    source.fallbackName = info.completeBaseName();
    source.documents.append(std::move(*bytes));
    return source;
}

std::optional<QString> calendarNameProperty(icalcomponent* calendar)
{
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY)) {
        if (qstrcmp(icalproperty_get_x_name(p), "X-WR-CALNAME") == 0) {
            const QString name = icalText(icalproperty_get_x(p)).trimmed();
            if (!name.isEmpty())
                return name;
        }
    }
    return std::nullopt;
}

// What one VEVENT says, its start and length read.
struct EventFacts {
    icalcomponent* component = nullptr;
    Moment start;
    bool hasStart = false;
    // Seconds for timed events, days for all-day ones; nothing when the event has no end.
    std::optional<qint64> length;
};

EventFacts factsOf(icalcomponent* calendar, icalcomponent* event)
{
    EventFacts facts;
    facts.component = event;
    icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!dtstart)
        return facts;
    facts.start = momentOf(calendar, dtstart, icalproperty_get_dtstart(dtstart));
    facts.hasStart = true;
    if (icalproperty* dtend = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const Moment end = momentOf(calendar, dtend, icalproperty_get_dtend(dtend));
        facts.length = facts.start.allDay ? facts.start.day.daysTo(end.day)
                                          : facts.start.instant.secsTo(end.instant);
    } else if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        const qint64 seconds = icaldurationtype_as_int(icalproperty_get_duration(duration));
        facts.length = facts.start.allDay ? seconds / 86400 : seconds;
    } else if (facts.start.allDay) {
        facts.length = 1;
    }
    return facts;
}

struct Occurrence {
    Moment start;
    // The component that describes it: the series' or a RECURRENCE-ID override's.
    const EventFacts* facts = nullptr;
    QString key;
};

Moment shifted(const Moment& base, const QDate& day, const QTime& time)
{
    Moment m = base;
    m.day = day;
    if (base.allDay)
        m.instant = QDateTime(day, QTime(0, 0), deviceZone()).toUTC();
    else
        m.instant = base.zone.instant(day, time);
    return m;
}

struct RuleParts {
    QString engineText;
    std::optional<int> count;
    std::optional<QString> until;
    bool mondayWeeks = true;
};

RuleParts splitRule(const QString& text)
{
    RuleParts parts;
    QStringList kept;
    for (const QString& piece : text.split(u';', Qt::SkipEmptyParts)) {
        const QString key = piece.section(u'=', 0, 0).trimmed().toUpper();
        const QString value = piece.section(u'=', 1);
        if (key == u"COUNT")
            parts.count = value.toInt();
        else if (key == u"UNTIL")
            parts.until = value;
        else if (key == u"WKST")
            parts.mondayWeeks = value.trimmed().toUpper() == u"MO";
        else
            kept.append(piece);
    }
    parts.engineText = kept.join(u';');
    return parts;
}

std::optional<LocalRecurrenceRule> engineRule(const RuleParts& parts)
{
    if (!parts.mondayWeeks)
        return std::nullopt;
    try {
        return LocalRecurrenceEngine::parse(parts.engineText);
    } catch (const LocalRecurrenceError&) {
        return std::nullopt;
    }
}

QString dayKey(const QDate& d) { return d.toString(u"yyyy-MM-dd"_s); }

// The starts a series' rule gives up to `windowEnd`, DTSTART first.
QList<Moment> ruleStarts(icalproperty* rrule, const EventFacts& series, const QDateTime& windowStart,
                         const QDateTime& windowEnd)
{
    QList<Moment> out;
    const Moment& first = series.start;
    const QTime wallTime = timeOf(first.wall);
    const RuleParts parts = splitRule(icalText(icalproperty_get_value_as_string(rrule)));
    std::optional<QDateTime> until;
    if (parts.until) {
        const icaltimetype u = icaltime_from_string(parts.until->toUtf8().constData());
        if (!icaltime_is_null_time(u)) {
            until = u.is_date ? QDateTime(dateOf(u), QTime(23, 59, 59), deviceZone()).toUTC()
                    : icaltime_is_utc(u) ? QDateTime(dateOf(u), timeOf(u), Qt::UTC)
                                         : first.zone.instant(dateOf(u), timeOf(u));
        }
    }
    const auto keep = [&](const Moment& m) {
        if (until && m.instant > *until)
            return false;
        out.append(m);
        return true;
    };

    if (const std::optional<LocalRecurrenceRule> rule = engineRule(parts)) {
        const QString anchor = dayKey(first.day);
        // A day either side of the window in UTC covers every zone the event can be written in.
        const QString end = dayKey(windowEnd.toUTC().date().addDays(1));
        QString begin = parts.count ? anchor : dayKey(std::max(first.day, windowStart.toUTC().date().addDays(-1)));
        if (series.length && !parts.count) {
            const qint64 backDays = first.allDay ? *series.length : *series.length / 86400 + 1;
            begin = dayKey(std::max(first.day, windowStart.toUTC().date().addDays(-1 - backDays)));
        }
        const qint64 limit = parts.count ? qint64(*parts.count) : qint64(kMaxOccurrencesPerEvent);
        QStringList days = LocalRecurrenceEngine::occurrences(*rule, anchor, begin, end, limit);
        // DTSTART is the series' first occurrence even where the rule would not fall on it.
        if (!days.contains(anchor) && (parts.count || begin == anchor)) {
            days.prepend(anchor);
            if (parts.count && days.size() > *parts.count)
                days.removeLast();
        }
        for (const QString& day : days) {
            if (!keep(shifted(first, QDate::fromString(day, u"yyyy-MM-dd"_s), wallTime)))
                break;
        }
        return out;
    }

    icaltimetype wall = first.wall;
    wall.zone = nullptr;
    icalrecur_iterator* iterator = icalrecur_iterator_new(icalproperty_get_rrule(rrule), wall);
    if (!iterator) {
        out.append(first);
        return out;
    }
    for (int i = 0; i < kMaxOccurrencesPerEvent; ++i) {
        const icaltimetype next = icalrecur_iterator_next(iterator);
        if (icaltime_is_null_time(next))
            break;
        const Moment m = shifted(first, dateOf(next), timeOf(next));
        if (m.instant > windowEnd || !keep(m))
            break;
    }
    icalrecur_iterator_free(iterator);
    if (out.isEmpty() || out.first().instant != first.instant)
        out.prepend(first);
    return out;
}

struct Series {
    std::optional<EventFacts> master;
    QList<EventFacts> overrides;
};

YCalendarImportEvent toEvent(const EventFacts& facts, const Moment& start, const QString& uid,
                             const QString& eventId, const QString& calendarId, const QString& calendarName)
{
    icalcomponent* c = facts.component;
    YCalendarImportEvent e;
    e.providerEventId = eventId;
    e.id = u"apple-"_s + calendarId + u'/' + eventId;
    e.source = YCalendarImportSource::localEvent(calendarId + u'/' + eventId);
    e.provider = YCalendarProvider::apple;
    e.providerCalendarId = calendarId;
    e.iCalUid = uid;
    e.calendarName = calendarName;
    const std::optional<QString> summary = presentText(icalcomponent_get_summary(c));
    e.title = summary.value_or(u"(No title)"_s);
    e.description = presentText(icalcomponent_get_description(c));
    e.location = presentText(icalcomponent_get_location(c));
    if (icalproperty* url = icalcomponent_get_first_property(c, ICAL_URL_PROPERTY))
        e.htmlLink = presentText(icalproperty_get_url(url));
    e.timezone = facts.hasStart ? facts.start.zone.id : QString::fromUtf8(deviceZone().id());
    if (!facts.hasStart)
        return e;
    e.allDay = start.allDay;
    e.startsAt = start.instant;
    if (facts.length) {
        if (start.allDay)
            e.endsAt = QDateTime(start.day.addDays(*facts.length), QTime(0, 0), deviceZone()).toUTC();
        else
            e.endsAt = start.instant.addSecs(*facts.length);
    }
    return e;
}

// Whether an occurrence starting at `start` touches [from, to]; checked before the event is built, since most
// occurrences of a long series fall outside.
bool overlaps(const EventFacts& facts, const Moment& start, const QDateTime& from, const QDateTime& to)
{
    if (!facts.hasStart)
        return true;
    if (start.instant > to)
        return false;
    if (!facts.length || *facts.length <= 0)
        return start.instant >= from;
    const QDateTime end = start.allDay
                              ? QDateTime(start.day.addDays(*facts.length), QTime(0, 0), deviceZone())
                              : start.instant.addSecs(*facts.length);
    return end > from;
}

void readCalendar(icalcomponent* calendar, const SourceCalendar& source, const QDateTime& from, const QDateTime& to,
                  QList<YCalendarImportEvent>& out)
{
    const QString name = source.fixedName ? *source.fixedName
                                          : calendarNameProperty(calendar).value_or(source.fallbackName);
    QHash<QString, Series> byUid;
    QStringList order;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const QString uid = icalText(icalcomponent_get_uid(event)).trimmed();
        if (uid.isEmpty())
            continue;
        if (!byUid.contains(uid))
            order.append(uid);
        Series& series = byUid[uid];
        if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY))
            series.overrides.append(factsOf(calendar, event));
        else if (!series.master)
            series.master = factsOf(calendar, event);
    }

    for (const QString& uid : order) {
        const Series& series = byUid[uid];
        const auto emitEvent = [&](const EventFacts& facts, const Moment& start, const QString& eventId) {
            if (overlaps(facts, start, from, to))
                out.append(toEvent(facts, start, uid, eventId, source.calendarId, name));
        };
        icalcomponent* masterComponent = series.master ? series.master->component : nullptr;
        const bool recurring = masterComponent && series.master->hasStart
                               && (icalcomponent_get_first_property(masterComponent, ICAL_RRULE_PROPERTY)
                                   || icalcomponent_get_first_property(masterComponent, ICAL_RDATE_PROPERTY));
        if (!recurring) {
            if (series.master)
                emitEvent(*series.master, series.master->start, uid);
            continue;
        }

        const EventFacts& master = *series.master;
        QList<Moment> starts;
        if (icalproperty* rrule = icalcomponent_get_first_property(masterComponent, ICAL_RRULE_PROPERTY))
            starts = ruleStarts(rrule, master, from, to);
        else
            starts.append(master.start);
        for (icalproperty* p = icalcomponent_get_first_property(masterComponent, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(masterComponent, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
            const icaltimetype value = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
            if (icaltime_is_null_time(value))
                continue;
            Moment m = momentOf(calendar, p, value);
            if (master.start.allDay && !m.allDay)
                m = shifted(master.start, m.day, QTime());
            starts.append(m);
        }

        QSet<QString> excluded;
        for (icalproperty* p = icalcomponent_get_first_property(masterComponent, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(masterComponent, ICAL_EXDATE_PROPERTY)) {
            const Moment m = momentOf(calendar, p, icalproperty_get_exdate(p));
            excluded.insert(master.start.allDay ? m.day.toString(u"yyyyMMdd"_s) : occurrenceKey(m));
        }
        QHash<QString, const EventFacts*> replaced;
        for (const EventFacts& override : series.overrides) {
            icalproperty* rid = icalcomponent_get_first_property(override.component, ICAL_RECURRENCEID_PROPERTY);
            const Moment m = momentOf(calendar, rid, icalproperty_get_recurrenceid(rid));
            replaced.insert(master.start.allDay ? m.day.toString(u"yyyyMMdd"_s) : occurrenceKey(m), &override);
        }

        QSet<QString> seen;
        for (const Moment& start : std::as_const(starts)) {
            const QString key = occurrenceKey(start);
            if (excluded.contains(key) || seen.contains(key))
                continue;
            seen.insert(key);
            if (const EventFacts* override = replaced.value(key)) {
                if (icalcomponent_get_status(override->component) != ICAL_STATUS_CANCELLED)
                    emitEvent(*override, override->start, uid + u'/' + key);
                continue;
            }
            emitEvent(master, start, uid + u'/' + key);
        }
        // An override whose original start the rule no longer gives still stands on its own.
        for (auto it = replaced.cbegin(); it != replaced.cend(); ++it) {
            if (!seen.contains(it.key()) && !excluded.contains(it.key())
                && icalcomponent_get_status(it.value()->component) != ICAL_STATUS_CANCELLED)
                emitEvent(*it.value(), it.value()->start, uid + u'/' + it.key());
        }
    }
}

void readDocument(const QByteArray& bytes, const SourceCalendar& source, const QDateTime& from, const QDateTime& to,
                  QList<YCalendarImportEvent>& out)
{
    const std::lock_guard lock(libicalMutex());
    ComponentPtr root(icalparser_parse_string(bytes.constData()));
    if (!root)
        return;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        readCalendar(root.get(), source, from, to, out);
        return;
    }
    for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
         c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
        readCalendar(c, source, from, to, out);
}

} // namespace icalread

using namespace icalread;

QString IcalCalendarReader::fileCalendarId(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QByteArray digest = QCryptographicHash::hash((canonical.isEmpty() ? path : canonical).toUtf8(),
                                                       QCryptographicHash::Sha256);
    return u"file-"_s + QString::fromLatin1(digest.toHex().left(16));
}

CalendarAccessState IcalCalendarReader::accessState(const QStringList& sources) const
{
    if (sources.isEmpty())
        return CalendarAccessState::notDetermined;
    for (const QString& path : sources) {
        const QFileInfo info(path);
        if (info.isDir() ? info.isReadable() && info.isExecutable() : info.isFile() && info.isReadable())
            return CalendarAccessState::authorized;
    }
    return CalendarAccessState::denied;
}

QList<YCalendarImportEvent> IcalCalendarReader::loadEvents(const QStringList& sources, const QDateTime& from,
                                                           const QDateTime& to) const
{
    if (accessState(sources) != CalendarAccessState::authorized)
        throw CalendarReadError(u"No calendar files are chosen for Yorvane."_s);
    currentDeviceZone = DeviceTimeZone::current();
    QList<YCalendarImportEvent> out;
    for (const QString& path : sources) {
        const std::optional<SourceCalendar> source = readSource(path);
        if (!source)
            continue;
        for (const QByteArray& document : source->documents)
            readDocument(document, *source, from, to, out);
    }
    sortCalendarEvents(out);
    return out;
}

} // namespace yorvane
