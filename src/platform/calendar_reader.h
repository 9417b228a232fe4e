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

// Why a chosen source gave no events: it is gone, may not be read, is too large to read, holds no
// iCalendar text, holds iCalendar text that cannot be read, or is a folder without calendar files.
enum class CalendarSourceProblem { none, missing, unreadable, tooLarge, notCalendar, damaged, noCalendars };

// Where a load stopped before the end of a source: at the occurrences one source may give, at the events one
// load may give, or at the time one load may take. A runaway rule (every second for years) meets these, no
// calendar a person keeps does.
enum class CalendarCut { none, occurrences, events, time };

// What one chosen source gave in a load.
struct CalendarSourceReport {
    QString path;
    bool folder = false;
    CalendarSourceProblem problem = CalendarSourceProblem::none;
    // The occurrences in the window it gave.
    int events = 0;
    // Entries (lines, values) of the files read that were passed over, and what the first of them was, in the
    // words of the file's parser (English, quoting the file); and how many of those files had any.
    int skipped = 0;
    QString firstSkipped;
    int filesWithSkipped = 0;
    // A folder's items that gave nothing (unreadable, not calendars, damaged), and the name of the first.
    int unreadFiles = 0;
    QString firstUnreadFile;
    CalendarCut cut = CalendarCut::none;

    bool operator==(const CalendarSourceReport&) const = default;
};

// One load: the events, ordered as sortCalendarEvents() orders them, and a report for each chosen source in
// the order given.
struct CalendarLoad {
    QList<YCalendarImportEvent> events;
    QList<CalendarSourceReport> sources;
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
    // event without one last), then by title ignoring letter case, then as read; and how each source read.
    // Never throws for a source that cannot be read: its report says why.
    virtual CalendarLoad load(const QStringList& sources, const QDateTime& from, const QDateTime& to) const = 0;

    // The events of load(). Throws CalendarReadError unless the state is authorized.
    QList<YCalendarImportEvent> loadEvents(const QStringList& sources, const QDateTime& from,
                                           const QDateTime& to) const;
};

// The order loadEvents() promises, for readers and their fakes alike: a stable sort of `events`.
void sortCalendarEvents(QList<YCalendarImportEvent>& events);

} // namespace yorvane
