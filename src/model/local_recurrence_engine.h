#pragma once

#include "model/local_recurrence_error.h"
#include "model/local_recurrence_rule.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace yorvane {

// Turns repeat rules into the days they fall on. Pure functions over day keys ("yyyy-MM-dd"), safe on any
// thread. Day arithmetic is exact civil-day arithmetic in the Gregorian calendar: no time zone or
// daylight saving touches it. Occurrences count from the anchor day; days before it never occur.
//
// Unreadable day keys stand for 1970-01-01. A rule not made by parse() whose interval lies outside
// 1..999, whose day of month is below 1 or whose month lies outside 1..12 has no occurrences. Days outside
// the years 1 to 9999 are never given: a window that starts or ends outside them holds no occurrence.
class LocalRecurrenceEngine {
public:
    // Strict reader of rule text; throws LocalRecurrenceError with a message for the person.
    static LocalRecurrenceRule parse(QStringView text);

    // The occurrence days inside [windowStart, windowEnd], ascending, at most `limit` of them.
    static QStringList occurrences(const LocalRecurrenceRule& rule, QStringView anchorDate, QStringView windowStart,
                                   QStringView windowEnd, qint64 limit);

    // The first occurrence on or after `from` (and the anchor), looking at most `horizonDays` days ahead and
    // never past 9999-12-31.
    static std::optional<QString> nextOccurrence(const LocalRecurrenceRule& rule, QStringView anchorDate,
                                                 QStringView from);
    static constexpr qint64 horizonDays = 2928;

    // Day numbers count days from 1970-01-01 (day 0, a Thursday).
    struct DateParts {
        qint64 year = 1970;
        qint64 month = 1;
        qint64 day = 1;
    };
    // Cuts at "-", drops empty pieces and pieces that are no decimal integer; exactly three numbers make a
    // date, anything else (or a number beyond a billion) stands for 1970-01-01.
    static DateParts parseDateParts(QStringView text);
    // Values beyond their range roll over: day 0 is the previous month's last day, month 13 next January.
    static qint64 epochDay(qint64 year, qint64 month, qint64 day);
    static qint64 epochDay(QStringView dayKey);
    // "%04d-%02d-%02d" of the date.
    static QString formatEpochDay(qint64 dayNumber);
    static int daysInMonth(qint64 year, int month);
    // Monday 0 ... Sunday 6.
    static int weekdayIndex(qint64 dayNumber);
};

} // namespace yorvane
