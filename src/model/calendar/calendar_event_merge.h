#pragma once

// The one list of calendar events the import page shows: the events the backend holds, and the events read on
// this computer that the backend does not hold yet. An event imported earlier comes back from the backend under
// the same provider, calendar id and event id, so it is listed once, as the backend's copy.

#include "model/calendar/y_calendar_import_event.h"

#include <QList>
#include <QString>

namespace yorvane {

// The rows the page draws at most; the rest are only counted.
inline constexpr qsizetype kCalendarVisibleEventLimit = 120;

// Provider word, "|", calendar id (empty when absent), "|", event id.
QString calendarMatchKey(const YCalendarImportEvent& event);

// `backend` followed by the local events whose key the backend does not have, sorted stably by start (undated
// last), then provider word, then the shown title ignoring letter case in the person's language.
QList<YCalendarImportEvent> mergeCalendarEvents(const QList<YCalendarImportEvent>& backend,
                                                const QList<YCalendarImportEvent>& local);

} // namespace yorvane
