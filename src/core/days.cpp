/*
 * Converts dates to and from fixed-width text keys and works out the person's current day. The
 * person functions take an instant, move it into the person's zone and read the date there. The
 * current clock and the two zones are process-wide state: replacing or moving the clock notifies
 * the alarms, and setting a zone notifies NewDayNotice, in both cases after the new value is
 * stored.
 */
#include "core/days.h"

#include "core/clock_alarm.h"
#include "core/new_day_notice.h"

#include <QMutex>

namespace yorvane {
namespace days {

// Gives -1 for a bad range or a character that is not an ASCII digit. The limit of nine digits
// keeps the value within an int, as 999,999,999 still fits.
int digits(QStringView text, qsizetype from, qsizetype count)
{
    if (from < 0 || count < 1 || count > 9 || from + count > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

namespace {
// Pads with zeros on the left, so 7 at width 2 becomes "07"; a longer number is appended whole.
void appendPadded(QString& out, int value, int width)
{
    QString text = QString::number(value);
    if (text.size() < width)
        out.append(QString(width - text.size(), QLatin1Char('0')));
    out.append(text);
}
} // namespace

// An invalid date or a year outside the key range gives an empty string, which addDays relies on.
// The fixed width makes keys sort as text in date order.
QString dayKey(QDate date)
{
    if (!date.isValid() || !isKeyYear(date.year()))
        return {};
    QString out;
    out.reserve(10);
    appendPadded(out, date.year(), 4);
    out.append(QLatin1Char('-'));
    appendPadded(out, date.month(), 2);
    out.append(QLatin1Char('-'));
    appendPadded(out, date.day(), 2);
    return out;
}

std::optional<QDate> parseDayKey(QStringView key)
{
    if (key.size() != 10 || key[4] != u'-' || key[7] != u'-')
        return std::nullopt;
    const int y = digits(key, 0, 4), m = digits(key, 5, 2), d = digits(key, 8, 2);
    // A field that failed to read is -1. QDate refuses that as a month or day but knows a year -1,
    // so the year depends on isKeyYear refusing it.
    if (!isKeyYear(y) || !QDate::isValid(y, m, d))
        return std::nullopt;
    return QDate(y, m, d);
}

// The first seven characters of "2024-05-17" are "2024-05"; the empty key of an invalid date stays
// empty.
QString monthKey(QDate date) { return dayKey(date).left(7); }

std::optional<QDate> parseMonthKey(QStringView key)
{
    if (key.size() != 7 || key[4] != u'-')
        return std::nullopt;
    const int y = digits(key, 0, 4), m = digits(key, 5, 2);
    if (!isKeyYear(y) || m < 1 || m > 12)
        return std::nullopt;
    return QDate(y, m, 1);
}

std::optional<QString> addDays(QStringView key, qint64 count)
{
    // Keys span fewer than four million days; a larger step lands outside them whatever the key.
    const std::optional<QDate> date = parseDayKey(key);
    if (!date || count > 4'000'000 || count < -4'000'000)
        return std::nullopt;
    // The sum may still leave the key years, which shows as an empty key. Within them,
    // "2024-02-28" plus 2 gives "2024-03-01".
    QString out = dayKey(date->addDays(count));
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

// Negative when `to` is the earlier day: from "2024-03-01" to "2024-02-28" is -2.
std::optional<qint64> daysBetween(QStringView from, QStringView to)
{
    const std::optional<QDate> a = parseDayKey(from), b = parseDayKey(to);
    if (!a || !b)
        return std::nullopt;
    return a->daysTo(*b);
}

// A day the target month lacks becomes its last day: 31 January 2024 plus one month is 29
// February.
QDate addMonthsClamped(QDate date, int months) { return date.addMonths(months); }

QDate dayIn(const QDateTime& instant, const QTimeZone& zone) { return instant.toTimeZone(zone).date(); }

// The first moment of the day in that zone, which is not 00:00 where a clock change skips
// midnight.
QDateTime startOfDay(QDate day, const QTimeZone& zone) { return day.startOfDay(zone); }

} // namespace days

namespace {
SystemClock g_systemClock;
// Null stands for the system clock. The pointer is not owned, so a clock must outlive its time as
// the current one.
std::atomic<const Clock*> g_clock{nullptr};
QMutex g_zoneMutex;
std::optional<QTimeZone> g_zoneOverride;
} // namespace

const Clock& Clock::current()
{
    const Clock* clock = g_clock.load();
    return clock ? *clock : g_systemClock;
}

void Clock::setCurrent(const Clock* clock)
{
    // Setting the clock that is already set rings nothing.
    if (g_clock.exchange(clock) != clock)
        ClockAlarm::clockReplaced();
}

void FixedClock::set(const QDateTime& instant)
{
    const qint64 before = msecs_.exchange(instant.toMSecsSinceEpoch());
    // A clock that is not the current one only stores its new time, since the alarms do not follow
    // it.
    if (&Clock::current() != this)
        return;
    // A clock set back leaves the alarms waiting for moments counted from the later time: they ring once, and
    // their owners count again, as after a change of the system's time.
    if (instant.toMSecsSinceEpoch() < before)
        ClockAlarm::clockReplaced();
    else
        ClockAlarm::clockMoved();
}

void FixedClock::advanceSeconds(qint64 seconds) { set(now().addSecs(seconds)); }

QTimeZone DeviceTimeZone::current()
{
    {
        QMutexLocker lock(&g_zoneMutex);
        if (g_zoneOverride)
            return *g_zoneOverride;
    }
    return QTimeZone::systemTimeZone();
}

void DeviceTimeZone::setOverride(const std::optional<QTimeZone>& zone)
{
    {
        QMutexLocker lock(&g_zoneMutex);
        g_zoneOverride = zone;
    }
    // Called after the lock is released, so that code it reaches can read the zone again without
    // deadlocking on g_zoneMutex.
    NewDayNotice::zonesMayHaveChanged();
}

namespace {
QMutex g_personZoneMutex;
std::optional<QTimeZone> g_personZone;
} // namespace

QTimeZone PersonTimeZone::current()
{
    std::optional<QTimeZone> own;
    {
        QMutexLocker lock(&g_personZoneMutex);
        // Copied out so that this lock is free before `of` may take the device zone's lock; the
        // two are never held together here.
        own = g_personZone;
    }
    return of(own);
}

QTimeZone PersonTimeZone::of(const std::optional<QTimeZone>& own) { return own ? *own : DeviceTimeZone::current(); }

void PersonTimeZone::set(const std::optional<QTimeZone>& zone)
{
    {
        QMutexLocker lock(&g_personZoneMutex);
        // An invalid zone is stored as none, so the person then follows the device's zone.
        g_personZone = zone && zone->isValid() ? zone : std::nullopt;
    }
    NewDayNotice::zonesMayHaveChanged();
}

// Reads the clock and the zone anew on each call, so two calls around midnight can give different
// days. Code that needs one consistent day should keep the result.
QDate personToday() { return personDayOf(Clock::current().now()); }

QString personTodayKey() { return days::dayKey(personToday()); }

QDate personDayOf(const QDateTime& instant) { return days::dayIn(instant, PersonTimeZone::current()); }

QString personDayKeyOf(const QDateTime& instant) { return days::dayKey(personDayOf(instant)); }

QDateTime personStartOfDay(QDate day) { return days::startOfDay(day, PersonTimeZone::current()); }

// The instant stays the same; only the zone it is expressed in changes.
QDateTime inPersonZone(const QDateTime& instant) { return instant.toTimeZone(PersonTimeZone::current()); }

} // namespace yorvane
