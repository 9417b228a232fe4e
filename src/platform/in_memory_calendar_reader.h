#pragma once

// A calendar reader for callers' tests: readable sources are the keys of `calendars`; every other chosen
// source is unreadable. Events are filtered to the window by their start (undated events always pass).

#include "platform/calendar_reader.h"

#include <QMap>

namespace yorvane {

class InMemoryCalendarReader final : public CalendarReader {
public:
    QMap<QString, QList<YCalendarImportEvent>> calendars;

    CalendarAccessState accessState(const QStringList& sources) const override
    {
        if (sources.isEmpty())
            return CalendarAccessState::notDetermined;
        for (const QString& source : sources) {
            if (calendars.contains(source))
                return CalendarAccessState::authorized;
        }
        return CalendarAccessState::denied;
    }

    QList<YCalendarImportEvent> loadEvents(const QStringList& sources, const QDateTime& from,
                                           const QDateTime& to) const override
    {
        if (accessState(sources) != CalendarAccessState::authorized)
            throw CalendarReadError(QStringLiteral("No calendar files are chosen for Yorvane."));
        QList<YCalendarImportEvent> out;
        for (const QString& source : sources) {
            for (const YCalendarImportEvent& event : calendars.value(source)) {
                if (!event.startsAt || (*event.startsAt >= from && *event.startsAt <= to))
                    out.append(event);
            }
        }
        sortCalendarEvents(out);
        return out;
    }
};

} // namespace yorvane
