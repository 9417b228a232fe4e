#pragma once

// A calendar reader for callers' tests: readable sources are the keys of `calendars`; every other chosen
// source is missing, or reports the problem `problems` gives it. Events are filtered to the window by their
// start (undated events always pass).

#include "platform/calendar_reader.h"

#include <QMap>

namespace yorvane {

class InMemoryCalendarReader final : public CalendarReader {
public:
    QMap<QString, QList<YCalendarImportEvent>> calendars;
    QMap<QString, CalendarSourceProblem> problems;

    CalendarAccessState accessState(const QStringList& sources) const override
    {
        if (sources.isEmpty())
            return CalendarAccessState::notDetermined;
        for (const QString& source : sources) {
            // A file that holds no calendar still opens.
            const CalendarSourceProblem problem = problems.value(source, CalendarSourceProblem::missing);
            if (calendars.contains(source)
                || (problem != CalendarSourceProblem::missing && problem != CalendarSourceProblem::unreadable))
                return CalendarAccessState::authorized;
        }
        return CalendarAccessState::denied;
    }

    CalendarLoad load(const QStringList& sources, const QDateTime& from, const QDateTime& to) const override
    {
        CalendarLoad out;
        for (const QString& source : sources) {
            CalendarSourceReport report;
            report.path = source;
            const auto found = calendars.constFind(source);
            if (found == calendars.cend()) {
                report.problem = problems.value(source, CalendarSourceProblem::missing);
            } else {
                for (const YCalendarImportEvent& event : *found) {
                    if (!event.startsAt || (*event.startsAt >= from && *event.startsAt <= to)) {
                        out.events.append(event);
                        ++report.events;
                    }
                }
            }
            out.sources.append(report);
        }
        sortCalendarEvents(out.events);
        return out;
    }
};

} // namespace yorvane
