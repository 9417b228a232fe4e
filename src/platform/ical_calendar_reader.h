#pragma once

// The calendar reader over libical. A file source is one iCalendar file; a folder source is a vdir
// collection, its .ics files the items and its "displayname" file the calendar's name.
//
// Times: a TZID with a VTIMEZONE in the file follows that definition, a TZID without one is read as an IANA
// zone, a time without zone is floating and read in the device zone, a DATE is an all-day event starting at
// local midnight. Recurring events are expanded into their occurrences in the window: EXDATE removes one,
// RDATE adds one, a RECURRENCE-ID component replaces one. Rules the program's own recurrence engine can
// take (frequency, interval, weekdays, day of month and month, weeks starting on Monday; COUNT and UNTIL
// applied here) go through that engine, which agrees with the rest of the program; other rules through
// libical's iterator.
//
// Identity: an event's id is its UID, an occurrence's is UID + "/" + its original start in UTC
// ("20250302T090000Z", a bare date for an all-day one); an event without UID cannot be named again and is left
// out. No local path leaves the computer as the calendar id: a folder's own name, else a hash of the file's
// canonical path.

#include "platform/calendar_reader.h"

namespace yorvane {

class IcalCalendarReader final : public CalendarReader {
public:
    CalendarAccessState accessState(const QStringList& sources) const override;
    QList<YCalendarImportEvent> loadEvents(const QStringList& sources, const QDateTime& from,
                                           const QDateTime& to) const override;

    // The calendar id of a file source; exposed so that tests can name it.
    static QString fileCalendarId(const QString& path);
};

} // namespace yorvane
