#include "platform/ical_calendar_reader.h"

#include "core/days.h"
#include "model/local_recurrence_engine.h"
#include "model/local_recurrence_error.h"

#include <QCollator>
#include <QDeadlineTimer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTimeZone>

#include <libical/ical.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace yorvane {

QList<YCalendarImportEvent> CalendarReader::loadEvents(const QStringList& sources, const QDateTime& from,
                                                       const QDateTime& to) const
{
    if (accessState(sources) != CalendarAccessState::authorized)
        throw CalendarReadError(u"No calendar files are chosen for Yorvane."_s);
    return load(sources, from, to).events;
}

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

// The person's zone for the read under way, in which floating times and date-only ends are read: asking
// for it costs a lock (and, without a profile zone, a look at the file system) each time.
thread_local QTimeZone currentPersonZone;

const QTimeZone& personZone() { return currentPersonZone; }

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
        return QDateTime(date, time, named ? *named : personZone()).toUTC();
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

// Programs of another desktop write their own zone names ("W. Europe Standard Time"); the zone database's
// table of them gives the IANA zone of the name's main region.
std::optional<QTimeZone> windowsZone(const QString& name)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString id;
    icu::TimeZone::getIDForWindowsID(icu::UnicodeString(reinterpret_cast<const char16_t*>(name.utf16()),
                                                        int32_t(name.size())),
                                     nullptr, id, status);
    if (U_FAILURE(status) || id.isEmpty())
        return std::nullopt;
    std::string utf8;
    id.toUTF8String(utf8);
    const QTimeZone zone{QByteArray::fromStdString(utf8)};
    return zone.isValid() ? std::optional<QTimeZone>(zone) : std::nullopt;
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
        zone.id = QString::fromUtf8(personZone().id());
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
            known = zones.insert(zone.id, named.isValid() ? std::optional<QTimeZone>(named) : windowsZone(zone.id));
        }
        zone.named = *known;
        if (zone.named)
            zone.id = QString::fromUtf8(zone.named->id());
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
    // The length of this occurrence alone (an RDATE given as a period), in seconds.
    std::optional<qint64> ownLength;
};

Moment momentOf(icalcomponent* calendar, icalproperty* property, const icaltimetype& value)
{
    Moment m;
    m.wall = value;
    m.zone = zoneOf(calendar, property, value);
    m.day = dateOf(value);
    if (value.is_date) {
        m.allDay = true;
        m.instant = QDateTime(m.day, QTime(0, 0), personZone()).toUTC();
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

// One file to parse: a file source's file or an item of a folder (`item` its file name there).
struct Document {
    QByteArray bytes;
    QString item;
};

struct SourceCalendar {
    QString calendarId;
    // A vdir collection's "displayname"; the file's own name otherwise.
    std::optional<QString> fixedName;
    QString fallbackName;
    QList<Document> documents;
};

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<SourceCalendar> readSource(const QString& path, qint64 maxBytes, CalendarSourceReport& report)
{
    const QFileInfo info(path);
    report.folder = info.isDir();
    if (!info.exists()) {
        report.problem = CalendarSourceProblem::missing;
        return std::nullopt;
    }
    if (info.isDir()) {
        const QDir dir(path);
        if (!info.isReadable() || !info.isExecutable()) {
            report.problem = CalendarSourceProblem::unreadable;
            return std::nullopt;
        }
        SourceCalendar source;
        source.calendarId = QFileInfo(info.canonicalFilePath()).fileName();
        source.fallbackName = source.calendarId;
        if (const std::optional<QByteArray> name = readAll(dir.filePath(u"displayname"_s))) {
            const QString trimmed = QString::fromUtf8(*name).trimmed();
            if (!trimmed.isEmpty())
                source.fixedName = trimmed;
        }
        const QFileInfoList items = dir.entryInfoList({u"*.ics"_s}, QDir::Files, QDir::Name);
        if (items.isEmpty()) {
            report.problem = CalendarSourceProblem::noCalendars;
            return std::nullopt;
        }
        for (const QFileInfo& item : items) {
            std::optional<QByteArray> bytes = item.size() <= maxBytes ? readAll(item.filePath()) : std::nullopt;
            if (!bytes) {
                if (report.unreadFiles++ == 0)
                    report.firstUnreadFile = item.fileName();
                continue;
            }
            source.documents.append({std::move(*bytes), item.fileName()});
        }
        return source;
    }
    if (!info.isFile() || !info.isReadable()) {
        report.problem = CalendarSourceProblem::unreadable;
        return std::nullopt;
    }
    if (info.size() > maxBytes) {
        report.problem = CalendarSourceProblem::tooLarge;
        return std::nullopt;
    }
    std::optional<QByteArray> bytes = readAll(path);
    if (!bytes) {
        report.problem = CalendarSourceProblem::unreadable;
        return std::nullopt;
    }
    SourceCalendar source;
    source.calendarId = IcalCalendarReader::fileCalendarId(path);
    source.fallbackName = info.completeBaseName();
    source.documents.append({std::move(*bytes), info.fileName()});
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
        const icaldurationtype value = icalproperty_get_duration(duration);
        const qint64 seconds = icaldurationtype_is_bad_duration(value) ? 0 : icaldurationtype_as_int(value);
        facts.length = facts.start.allDay ? seconds / 86400 : seconds;
    } else if (facts.start.allDay) {
        facts.length = 1;
    }
    // An end before the start is no length the event can have: it ends where it starts.
    if (facts.length && *facts.length < 0)
        facts.length = 0;
    return facts;
}

Moment shifted(const Moment& base, const QDate& day, const QTime& time)
{
    Moment m = base;
    m.day = day;
    m.ownLength.reset();
    if (base.allDay)
        m.instant = QDateTime(day, QTime(0, 0), personZone()).toUTC();
    else
        m.instant = base.zone.instant(day, time);
    return m;
}

struct RuleParts {
    QString engineText;
    std::optional<int> count;
    std::optional<QString> until;
    bool mondayWeeks = true;
    // Days between two occurrences when that is fixed: daily, or weekly on DTSTART's weekday alone.
    std::optional<qint64> fixedStepDays;
    bool setPositions = false;
};

RuleParts splitRule(const QString& text)
{
    RuleParts parts;
    QStringList kept;
    QString frequency;
    qint64 interval = 1;
    bool onlyFrequency = true;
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
        if (key == u"FREQ")
            frequency = value.trimmed().toUpper();
        else if (key == u"INTERVAL")
            interval = value.trimmed().toLongLong();
        else if (key == u"BYSETPOS")
            parts.setPositions = true;
        else if (key != u"COUNT" && key != u"UNTIL" && key != u"WKST")
            onlyFrequency = false;
    }
    if (onlyFrequency && interval >= 1 && interval <= 999) {
        if (frequency == u"DAILY")
            parts.fixedStepDays = interval;
        else if (frequency == u"WEEKLY")
            parts.fixedStepDays = interval * 7;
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

std::optional<qint64> lengthAt(const EventFacts& facts, const Moment& start)
{
    return start.ownLength ? start.ownLength : facts.length;
}

// Whether an occurrence starting at `start` touches [from, to]; checked before the event is built, since most
// occurrences of a long series fall outside.
bool overlaps(const EventFacts& facts, const Moment& start, const QDateTime& from, const QDateTime& to)
{
    if (!facts.hasStart)
        return true;
    if (start.instant > to)
        return false;
    const std::optional<qint64> length = lengthAt(facts, start);
    if (!length || *length <= 0)
        return start.instant >= from;
    const QDateTime end = start.allDay ? QDateTime(start.day.addDays(*length), QTime(0, 0), personZone())
                                       : start.instant.addSecs(*length);
    return end > from;
}

// One load under way: the window, its bounds and what it gave so far.
struct Reading {
    QDateTime from;
    QDateTime to;
    QDeadlineTimer deadline;
    int eventsLeft = 0;
    QList<YCalendarImportEvent> events;

    // Of the source being read.
    CalendarSourceReport* report = nullptr;
    int occurrencesLeft = 0;
    qint64 stepsLeft = 0;
    QSet<QString> seriesIds;

    bool stopped() const { return report->cut != CalendarCut::none; }

    // One occurrence a rule gave, in the window or not; false once the source may take no more.
    bool step()
    {
        if (stopped())
            return false;
        if (--stepsLeft < 0) {
            report->cut = CalendarCut::occurrences;
            return false;
        }
        if ((stepsLeft & 63) == 0 && deadline.hasExpired()) {
            report->cut = CalendarCut::time;
            return false;
        }
        return true;
    }

    // How many more occurrences in the window the source may give.
    int room() const { return std::min(eventsLeft, occurrencesLeft); }

    bool take()
    {
        if (stopped())
            return false;
        if (eventsLeft <= 0 || occurrencesLeft <= 0) {
            report->cut = eventsLeft <= 0 ? CalendarCut::events : CalendarCut::occurrences;
            return false;
        }
        if ((report->events & 63) == 63 && deadline.hasExpired()) {
            report->cut = CalendarCut::time;
            return false;
        }
        --eventsLeft;
        --occurrencesLeft;
        ++report->events;
        return true;
    }

    // `base`, or a variant of it no other series of the source has.
    QString freshSeriesId(const QString& base)
    {
        QString id = base;
        for (int n = 2; seriesIds.contains(id); ++n)
            id = base + u'#' + QString::number(n);
        seriesIds.insert(id);
        return id;
    }
};

// The starts a series' rule gives up to the window's end, DTSTART first; it stops once the starts in the
// window pass what the source may still take, so that the cut shows.
QList<Moment> ruleStarts(icalproperty* rrule, const EventFacts& series, Reading& reading)
{
    QList<Moment> out;
    const Moment& first = series.start;
    const QTime wallTime = timeOf(first.wall);
    const RuleParts parts = splitRule(icalText(icalproperty_get_value_as_string(rrule)));
    std::optional<QDateTime> until;
    if (parts.until) {
        const icaltimetype u = icaltime_from_string(parts.until->toUtf8().constData());
        if (!icaltime_is_null_time(u)) {
            until = u.is_date ? QDateTime(dateOf(u), QTime(23, 59, 59), personZone()).toUTC()
                    : icaltime_is_utc(u) ? QDateTime(dateOf(u), timeOf(u), Qt::UTC)
                                         : first.zone.instant(dateOf(u), timeOf(u));
        }
    }
    const int room = reading.room();
    int inWindow = 0;
    // False once the rule has given all it may.
    const auto keep = [&](const Moment& m) {
        if (until && m.instant > *until)
            return false;
        out.append(m);
        if (overlaps(series, m, reading.from, reading.to) && ++inWindow > room)
            return false;
        return true;
    };
    // Where a rule's starts are looked for: a day either side of the window in UTC covers every zone the event
    // can be written in, and the series' length more before it covers an occurrence that began earlier.
    const qint64 backDays = !series.length ? 0 : first.allDay ? *series.length : *series.length / 86400 + 1;
    const QDate searchStart = reading.from.toUTC().date().addDays(-1 - backDays);
    const QDate searchEnd = reading.to.toUTC().date().addDays(1);

    if (const std::optional<LocalRecurrenceRule> rule = engineRule(parts)) {
        QDate anchorDay = first.day;
        qint64 count = parts.count.value_or(0);
        // A counted rule runs from DTSTART; one whose occurrences lie a fixed number of days apart can jump
        // over those that end before the window instead of walking through them.
        if (parts.count && parts.fixedStepDays && first.day < searchStart) {
            const qint64 passed = std::min<qint64>(count, first.day.daysTo(searchStart) / *parts.fixedStepDays);
            anchorDay = first.day.addDays(passed * *parts.fixedStepDays);
            count -= passed;
            if (count <= 0)
                return out;
        }
        const QString anchor = dayKey(anchorDay);
        const QString begin = parts.count ? anchor : dayKey(std::max(first.day, searchStart));
        // One more than the steps left, so that a rule that would give more shows as cut.
        const qint64 steps = std::max<qint64>(0, reading.stepsLeft) + 1;
        const qint64 limit = parts.count ? std::min(count, steps) : steps;
        QStringList days = LocalRecurrenceEngine::occurrences(*rule, anchor, begin, dayKey(searchEnd), limit);
        // DTSTART is the series' first occurrence even where the rule would not fall on it.
        if (anchorDay == first.day && !days.contains(anchor) && (parts.count || begin == anchor)) {
            days.prepend(anchor);
            if (parts.count && days.size() > count)
                days.removeLast();
        }
        for (const QString& day : days) {
            if (!reading.step() || !keep(shifted(first, QDate::fromString(day, u"yyyy-MM-dd"_s), wallTime)))
                break;
        }
        return out;
    }

    icaltimetype wall = first.wall;
    wall.zone = nullptr;
    // libical walks the floating wall time, and would hold an UNTIL in UTC against it: east of UTC the last
    // occurrence (10:00 Berlin against 09:00Z) would end the walk one early. So it walks without the UNTIL and
    // `keep` ends the series on instants, where both sides are in one frame; a COUNT stays with libical.
    icalrecurrencetype recurrence = icalproperty_get_rrule(rrule);
    recurrence.until = icaltime_null_time();
    icalrecur_iterator* iterator = icalrecur_iterator_new(recurrence, wall);
    if (!iterator) {
        out.append(first);
        return out;
    }
    // The iterator can start near the window unless the rule counts its occurrences or picks positions in a
    // set, which both need every occurrence from DTSTART. Two days before the search start cover the clock
    // time the iterator keeps from DTSTART.
    const QDate jumpTo = searchStart.addDays(-2);
    if (!parts.count && !parts.setPositions && jumpTo > first.day) {
        icaltimetype start = wall;
        start.year = jumpTo.year();
        start.month = jumpTo.month();
        start.day = jumpTo.day();
        if (!start.is_date)
            start.hour = start.minute = start.second = 0;
        icalrecur_iterator_set_start(iterator, start);
    }
    while (reading.step()) {
        const icaltimetype next = icalrecur_iterator_next(iterator);
        if (icaltime_is_null_time(next))
            break;
        const Moment m = shifted(first, dateOf(next), timeOf(next));
        if (m.instant > reading.to || !keep(m))
            break;
    }
    icalrecur_iterator_free(iterator);
    if (out.isEmpty() || out.first().instant != first.instant)
        out.prepend(first);
    return out;
}

// The events of one calendar that share a series id: the series itself and the occurrences it moved or
// changed. A series is missing from a file that carries only one changed occurrence.
struct Series {
    QString id;
    QString uid;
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
    if (!uid.isEmpty())
        e.iCalUid = uid;
    e.calendarName = calendarName;
    const std::optional<QString> summary = presentText(icalcomponent_get_summary(c));
    e.title = summary.value_or(u"(No title)"_s);
    e.description = presentText(icalcomponent_get_description(c));
    e.location = presentText(icalcomponent_get_location(c));
    if (icalproperty* url = icalcomponent_get_first_property(c, ICAL_URL_PROPERTY))
        e.htmlLink = presentText(icalproperty_get_url(url));
    e.timezone = facts.hasStart ? facts.start.zone.id : QString::fromUtf8(personZone().id());
    if (!facts.hasStart)
        return e;
    e.allDay = start.allDay;
    e.startsAt = start.instant;
    if (const std::optional<qint64> length = lengthAt(facts, start)) {
        if (start.allDay)
            e.endsAt = QDateTime(start.day.addDays(*length), QTime(0, 0), personZone()).toUTC();
        else
            e.endsAt = start.instant.addSecs(*length);
    }
    return e;
}

// The id of an event without UID: the item file, the event's place in it and its DTSTART as written.
QString anonymousSeriesId(const Document& document, int calendarIndex, int position, icalcomponent* event)
{
    icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    const QByteArray start = dtstart ? QByteArray(icalproperty_get_value_as_string(dtstart)) : QByteArray();
    const QByteArray seed = document.item.toUtf8() + '\n' + QByteArray::number(calendarIndex) + '\n' +
                            QByteArray::number(position) + '\n' + start;
    return u"no-uid-"_s +
           QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().left(16));
}

void noteSkipped(CalendarSourceReport& report, const QString& what);

// Whether a start was written that names no real day or time (month 13, day 32, hour 25): the parser keeps such a
// value without a note of its own.
bool impossibleStart(const EventFacts& facts)
{
    // The time as written: a day's instant made of an invalid time would be its midnight.
    return facts.hasStart
           && (!facts.start.day.isValid()
               || (!facts.start.allDay && (!timeOf(facts.start.wall).isValid() || !facts.start.instant.isValid())));
}

QList<Series> seriesOf(icalcomponent* calendar, const Document& document, int calendarIndex, Reading& reading)
{
    QList<Series> all;
    // The series each UID's changed occurrences belong to: the first of that UID.
    QHash<QString, qsizetype> firstOfUid;
    int position = 0;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT), ++position) {
        const QString uid = icalText(icalcomponent_get_uid(event)).trimmed();
        const EventFacts facts = factsOf(calendar, event);
        // Left out, and told among the file's skipped entries, as a start the parser could not read is.
        if (impossibleStart(facts)) {
            icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
            noteSkipped(*reading.report, u"DTSTART:"_s + QString::fromUtf8(icalproperty_get_value_as_string(dtstart))
                                             + u" is not a real date and time"_s);
            continue;
        }
        if (uid.isEmpty()) {
            all.append({reading.freshSeriesId(anonymousSeriesId(document, calendarIndex, position, event)), {},
                        facts, {}});
            continue;
        }
        const bool changedOccurrence = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
        const auto found = firstOfUid.constFind(uid);
        if (found == firstOfUid.cend()) {
            firstOfUid.insert(uid, all.size());
            Series series{reading.freshSeriesId(uid), uid, std::nullopt, {}};
            if (changedOccurrence)
                series.overrides.append(facts);
            else
                series.master = facts;
            all.append(std::move(series));
        } else if (changedOccurrence) {
            all[*found].overrides.append(facts);
        } else if (!all[*found].master) {
            all[*found].master = facts;
        } else {
            all.append({reading.freshSeriesId(uid), uid, facts, {}});
        }
    }
    return all;
}

void readCalendar(icalcomponent* calendar, const SourceCalendar& source, const Document& document, int calendarIndex,
                  Reading& reading)
{
    const QString name = source.fixedName ? *source.fixedName
                                          : calendarNameProperty(calendar).value_or(source.fallbackName);
    for (const Series& series : seriesOf(calendar, document, calendarIndex, reading)) {
        if (reading.stopped())
            return;
        const auto emitEvent = [&](const EventFacts& facts, const Moment& start, const QString& eventId) {
            if (overlaps(facts, start, reading.from, reading.to) && reading.take())
                reading.events.append(toEvent(facts, start, series.uid, eventId, source.calendarId, name));
        };
        const auto keyOf = [&](const EventFacts& override, bool allDay) {
            icalproperty* rid = icalcomponent_get_first_property(override.component, ICAL_RECURRENCEID_PROPERTY);
            const Moment m = momentOf(calendar, rid, icalproperty_get_recurrenceid(rid));
            return allDay ? m.day.toString(u"yyyyMMdd"_s) : occurrenceKey(m);
        };
        const auto cancelled = [](const EventFacts& facts) {
            return icalcomponent_get_status(facts.component) == ICAL_STATUS_CANCELLED;
        };
        if (!series.master) {
            // Changed occurrences of a series the file does not hold, each under the id it has in the series.
            for (const EventFacts& override : series.overrides) {
                if (!cancelled(override))
                    emitEvent(override, override.start, series.id + u'/' + keyOf(override, false));
            }
            continue;
        }
        const EventFacts& master = *series.master;
        icalcomponent* masterComponent = master.component;
        const bool recurring = master.hasStart
                               && (icalcomponent_get_first_property(masterComponent, ICAL_RRULE_PROPERTY)
                                   || icalcomponent_get_first_property(masterComponent, ICAL_RDATE_PROPERTY));
        if (!recurring) {
            emitEvent(master, master.start, series.id);
            continue;
        }

        QList<Moment> starts;
        if (icalproperty* rrule = icalcomponent_get_first_property(masterComponent, ICAL_RRULE_PROPERTY))
            starts = ruleStarts(rrule, master, reading);
        else
            starts.append(master.start);
        for (icalproperty* p = icalcomponent_get_first_property(masterComponent, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(masterComponent, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
            const bool period = icaltime_is_null_time(rdate.time);
            const icaltimetype value = period ? rdate.period.start : rdate.time;
            if (icaltime_is_null_time(value))
                continue;
            Moment m = momentOf(calendar, p, value);
            if (master.start.allDay && !m.allDay)
                m = shifted(master.start, m.day, QTime());
            if (period && !m.allDay) {
                if (!icaltime_is_null_time(rdate.period.end))
                    m.ownLength = std::max<qint64>(0, m.instant.secsTo(momentOf(calendar, p, rdate.period.end).instant));
                else if (!icaldurationtype_is_bad_duration(rdate.period.duration))
                    m.ownLength = std::max<qint64>(0, icaldurationtype_as_int(rdate.period.duration));
            }
            starts.append(m);
        }

        QSet<QString> excluded;
        for (icalproperty* p = icalcomponent_get_first_property(masterComponent, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(masterComponent, ICAL_EXDATE_PROPERTY)) {
            const Moment m = momentOf(calendar, p, icalproperty_get_exdate(p));
            excluded.insert(master.start.allDay ? m.day.toString(u"yyyyMMdd"_s) : occurrenceKey(m));
        }
        QHash<QString, const EventFacts*> replaced;
        for (const EventFacts& override : series.overrides)
            replaced.insert(keyOf(override, master.start.allDay), &override);

        QSet<QString> seen;
        for (const Moment& start : std::as_const(starts)) {
            const QString key = occurrenceKey(start);
            if (excluded.contains(key) || seen.contains(key))
                continue;
            seen.insert(key);
            if (const EventFacts* override = replaced.value(key)) {
                if (!cancelled(*override))
                    emitEvent(*override, override->start, series.id + u'/' + key);
                continue;
            }
            emitEvent(master, start, series.id + u'/' + key);
        }
        // An override whose original start the rule no longer gives still stands on its own.
        for (auto it = replaced.cbegin(); it != replaced.cend(); ++it) {
            if (!seen.contains(it.key()) && !excluded.contains(it.key()) && !cancelled(*it.value()))
                emitEvent(*it.value(), it.value()->start, series.id + u'/' + it.key());
        }
    }
}

void noteSkipped(CalendarSourceReport& report, const QString& what)
{
    if (report.skipped++ == 0)
        report.firstSkipped = what;
}

// The document's lines as the parser should see them. libical reports an END that closes nothing on stderr,
// and gives nothing at all for a file that stops inside a component (a download cut short): such an END is
// dropped, what is left open is closed at the end, and both are noted in the report instead.
QByteArray balanced(const QByteArray& bytes, CalendarSourceReport& report)
{
    QByteArray out;
    out.reserve(bytes.size() + 64);
    QList<QByteArray> open;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        // Names are never folded in practice; a folded BEGIN or END line is read as it stands.
        const bool continued = !line.isEmpty() && (line.at(0) == ' ' || line.at(0) == '\t');
        const QByteArray text = line.trimmed();
        if (!continued && text.size() > 4 && text.left(4).toUpper() == "END:") {
            const QByteArray name = text.mid(4).trimmed().toUpper();
            const qsizetype at = open.lastIndexOf(name);
            if (at < 0) {
                noteSkipped(report, QString::fromUtf8(text) + u" without BEGIN:"_s + QString::fromUtf8(name));
                continue;
            }
            // An END that closes an outer component closes the ones inside it as well.
            while (open.size() > at + 1)
                out += "END:" + open.takeLast() + "\r\n";
            open.removeLast();
        } else if (!continued && text.size() > 6 && text.left(6).toUpper() == "BEGIN:") {
            open.append(text.mid(6).trimmed().toUpper());
        }
        out += line;
        if (i + 1 < lines.size())
            out += '\n';
    }
    if (!open.isEmpty()) {
        noteSkipped(report, u"The file ends before END:"_s + QString::fromUtf8(open.last()));
        if (!out.endsWith('\n'))
            out += "\r\n";
        while (!open.isEmpty())
            out += "END:" + open.takeLast() + "\r\n";
    }
    return out;
}

// The parser's own notes of what it passed over (X-LIC-ERROR), anywhere in the tree.
void noteParserErrors(icalcomponent* component, CalendarSourceReport& report)
{
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY))
        noteSkipped(report, icalText(icalproperty_get_xlicerror(p)).simplified());
    for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
        noteParserErrors(c, report);
}

// Reads one document; its problem when it gives no calendar at all.
CalendarSourceProblem readDocument(const Document& document, const SourceCalendar& source, Reading& reading)
{
    if (!document.bytes.contains("BEGIN:VCALENDAR") && !document.bytes.toUpper().contains("BEGIN:VCALENDAR"))
        return CalendarSourceProblem::notCalendar;
    const QByteArray text = balanced(document.bytes, *reading.report);
    const std::lock_guard lock(libicalMutex());
    ComponentPtr root(icalparser_parse_string(text.constData()));
    if (!root)
        return CalendarSourceProblem::damaged;
    noteParserErrors(root.get(), *reading.report);
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        readCalendar(root.get(), source, document, 0, reading);
        return CalendarSourceProblem::none;
    }
    int index = 0;
    for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
         c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
        readCalendar(c, source, document, index++, reading);
    return index > 0 ? CalendarSourceProblem::none : CalendarSourceProblem::damaged;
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

CalendarLoad IcalCalendarReader::load(const QStringList& sources, const QDateTime& from, const QDateTime& to) const
{
    currentPersonZone = PersonTimeZone::current();
    CalendarLoad out;
    Reading reading;
    reading.from = from;
    reading.to = to;
    reading.deadline = QDeadlineTimer(limits_.time);
    reading.eventsLeft = limits_.eventsPerLoad;
    out.sources.reserve(sources.size());
    for (const QString& path : sources) {
        out.sources.append(CalendarSourceReport());
        CalendarSourceReport& report = out.sources.last();
        report.path = path;
        reading.report = &report;
        reading.occurrencesLeft = limits_.occurrencesPerSource;
        reading.stepsLeft = limits_.stepsPerSource;
        reading.seriesIds.clear();
        const std::optional<SourceCalendar> source = readSource(path, limits_.fileBytes, report);
        if (!source)
            continue;
        int read = 0;
        CalendarSourceProblem last = CalendarSourceProblem::none;
        for (const Document& document : source->documents) {
            if (reading.deadline.hasExpired() && !reading.stopped())
                report.cut = CalendarCut::time;
            if (reading.stopped())
                break;
            const int skippedBefore = report.skipped;
            const CalendarSourceProblem problem = readDocument(document, *source, reading);
            if (problem == CalendarSourceProblem::none) {
                ++read;
                if (report.skipped > skippedBefore)
                    ++report.filesWithSkipped;
            } else {
                last = problem;
                // What a file that gave nothing noted of its entries is no entry passed over: the file is.
                report.skipped = skippedBefore;
                if (skippedBefore == 0)
                    report.firstSkipped.clear();
                if (report.folder && report.unreadFiles++ == 0)
                    report.firstUnreadFile = document.item;
            }
        }
        if (read == 0 && !source->documents.isEmpty() && !reading.stopped())
            report.problem = report.folder ? CalendarSourceProblem::damaged : last;
    }
    out.events = std::move(reading.events);
    sortCalendarEvents(out.events);
    return out;
}

} // namespace yorvane
