#pragma once

// Day keys ("yyyy-MM-dd") and month keys ("yyyy-MM") are ASCII, Gregorian and independent of any person's
// locale, so they compare as strings. Day arithmetic is civil: a day is a day, whatever daylight saving does.
// Only the years 1 to 9999 have keys: a key always has four year digits and no sign, so keys of other years
// could not be written, or would be written as text that reads back as another day.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTimeZone>

#include <atomic>
#include <mutex>
#include <optional>

namespace yorvane {

namespace days {

constexpr int firstYear = 1;
constexpr int lastYear = 9999;
constexpr bool isKeyYear(int year) { return year >= firstYear && year <= lastYear; }

// The value of `count` ASCII digits (at most nine) from `from`; -1 when the text ends before them or one of
// them is no digit. Every fixed-width number of a key or an instant is read with it.
int digits(QStringView text, qsizetype from, qsizetype count);

// The empty text for an invalid date or a year outside 1..9999.
QString dayKey(QDate date);
// Strict: four-digit year from 0001, two-digit month and day, a real calendar day, nothing around it.
std::optional<QDate> parseDayKey(QStringView key);
QString monthKey(QDate date);
// The first day of the month of a "yyyy-MM" key; the same strictness as parseDayKey.
std::optional<QDate> parseMonthKey(QStringView key);

// Adds whole days to a day key; an unreadable key, or a day outside the years of keys, gives nullopt.
std::optional<QString> addDays(QStringView key, qint64 days);
// Whole days from `from` to `to` (negative when `to` is earlier).
std::optional<qint64> daysBetween(QStringView from, QStringView to);

// Adds months keeping the day of month when it exists, else the month's last day (31 Jan + 1 = 28/29 Feb).
QDate addMonthsClamped(QDate date, int months);

// The civil day of an instant in a zone.
QDate dayIn(const QDateTime& instant, const QTimeZone& zone);
// Midnight at the start of a civil day in a zone (the first valid moment if midnight is skipped).
QDateTime startOfDay(QDate day, const QTimeZone& zone);

} // namespace days

// The source of "now". The application uses the system clock; tests install a fixed one and move it. What
// waits for a time of day waits on a `ClockAlarm` (core/clock_alarm.h), which asks the current clock when.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Whether time passes by itself on this clock (the system's); one that is moved by hand tells the alarms
    // when it moves.
    virtual bool passesByItself() const { return true; }

    // The process-wide clock (the system clock unless a test replaced it).
    static const Clock& current();
    // Replaces the process-wide clock; nullptr restores the system clock. The caller keeps ownership.
    static void setCurrent(const Clock* clock);
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
};

// A clock that stands until it is moved. Moving it, while it is the current clock, rings every alarm whose
// moment it reached, from the alarm's event loop.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime instant = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC))
        : msecs_(instant.toMSecsSinceEpoch())
    {
    }
    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(msecs_.load(), Qt::UTC); }
    bool passesByItself() const override { return false; }
    void set(const QDateTime& instant);
    void advanceSeconds(qint64 seconds);

private:
    std::atomic<qint64> msecs_;
};

// The device's time zone: the system zone (TZ is honoured) unless a test set an override. It names the zone a
// new profile starts with and stands in for the person's zone when their profile names none; no day is
// counted in it directly (cmake/check_day_zone.py keeps it so).
class DeviceTimeZone {
public:
    static QTimeZone current();
    static void setOverride(const std::optional<QTimeZone>& zone);
};

// The zone every day of the application is counted in: the person's profile zone (saved "for due dates and
// reminders") once the application set it from their profile; the device's zone until then or when the
// profile names none. Stores, imports, editors and views all take their days from here, so that a due day,
// a repeat's anchor, "Today" and the clock time beside a day never disagree.
class PersonTimeZone {
public:
    static QTimeZone current();
    static void set(const std::optional<QTimeZone>& zone);
    // The zone of a person whose profile gives `own`, before it is set: their own, else the device's.
    static QTimeZone of(const std::optional<QTimeZone>& own);
};

// The same instant as the person's clock shows it.
QDateTime inPersonZone(const QDateTime& instant);

// Today's day key and date in the person's zone, from the current clock.
QDate personToday();
QString personTodayKey();

// The person's civil day of an instant, and its key.
QDate personDayOf(const QDateTime& instant);
QString personDayKeyOf(const QDateTime& instant);

// The first moment of a civil day in the person's zone.
QDateTime personStartOfDay(QDate day);

} // namespace yorvane
