#pragma once

// The calendars on this computer that the person chose: iCalendar files and vdir folders (one event per .ics
// file, the folder being the calendar). Read only; an event leaves the computer only when the person imports
// it. Implementations are thread-safe and block, so callers run them off the GUI thread.

#include "core/error.h"
#include "model/calendar/y_calendar_import_event.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

namespace yorvane {

// What the program may read, in the words the calendar page shows. `restricted` and `writeOnly` never arise
// from files; they stay so that a state of the page has one meaning whatever it is read from.
enum class CalendarAccessState { notDetermined, authorized, denied, restricted, writeOnly, unknown };

// Raised when events are asked for while no chosen source can be read.
class CalendarReadError : public Error {
public:
    using Error::Error;
};

class CalendarReader {
public:
    CalendarReader() = default;
    virtual ~CalendarReader() = default;
    CalendarReader(const CalendarReader&) = delete;
    CalendarReader& operator=(const CalendarReader&) = delete;

    // notDetermined when nothing is chosen, authorized when at least one source reads, denied when none does.
    virtual CalendarAccessState accessState(const QStringList& sources) const = 0;

    // The occurrences that overlap [from, to] of every readable source, as local events, ordered by start (an
    // event without one last), then by title ignoring letter case, then as read. Throws CalendarReadError
    // unless the state is authorized.
    virtual QList<YCalendarImportEvent> loadEvents(const QStringList& sources, const QDateTime& from,
                                                   const QDateTime& to) const = 0;
};

// The order loadEvents() promises, for readers and their fakes alike: a stable sort of `events`.
void sortCalendarEvents(QList<YCalendarImportEvent>& events);

} // namespace yorvane
