#pragma once

// The calendar reader over libical. A file source is one iCalendar file; a folder source is a vdir
// collection, its .ics files the items and its "displayname" file the calendar's name.
//
// Times: a TZID with a VTIMEZONE in the file follows that definition, a TZID without one is read as an IANA
// zone, a time without zone is floating and read in the person's zone, a DATE is an all-day event starting at
// local midnight. Recurring events are expanded into their occurrences in the window: EXDATE removes one,
// RDATE adds one, a RECURRENCE-ID component replaces one. Rules the program's own recurrence engine can
// take (frequency, interval, weekdays, day of month and month, weeks starting on Monday; COUNT and UNTIL
// applied here) go through that engine, which agrees with the rest of the program; other rules through
// libical's iterator.
//
// A TZID that names no VTIMEZONE of the file and no IANA zone is looked up as a Windows zone name.
//
// Identity: an event's id is its series id, an occurrence's is the series id + "/" + its original start in
// UTC ("20250302T090000Z", a bare date for an all-day one). The series id is the UID; an event without UID
// gets "no-uid-" and a hash of the item file, the event's place in it and its DTSTART; a second series under
// a UID already taken in the same source gets "#2", "#3", ... after it. An occurrence moved or changed in a
// file that lacks its series (an invitation to one occurrence) is an event of its own under the id the
// occurrence would have. No local path leaves the computer as the calendar id: a folder's own name, else a
// hash of the file's canonical path.
//
// A load is bounded, whatever the files say: each source gives at most so many occurrences and so many steps
// of its rules, a load so many events and so much time; a report says where a source was cut short.

#include "platform/calendar_reader.h"

#include <chrono>

namespace yorvane {

struct CalendarReadLimits {
    qint64 fileBytes = qint64(64) << 20;
    int eventsPerLoad = 20000;
    int occurrencesPerSource = 5000;
    // Occurrences a source's rules may give before the window and in it, counted together.
    qint64 stepsPerSource = 200000;
    std::chrono::milliseconds time{8000};
};

class IcalCalendarReader final : public CalendarReader {
public:
    IcalCalendarReader() = default;
    explicit IcalCalendarReader(CalendarReadLimits limits) : limits_(limits) {}

    CalendarAccessState accessState(const QStringList& sources) const override;
    CalendarLoad load(const QStringList& sources, const QDateTime& from, const QDateTime& to) const override;

    // The calendar id of a file source; exposed so that tests can name it.
    static QString fileCalendarId(const QString& path);

private:
    CalendarReadLimits limits_;
};

} // namespace yorvane
