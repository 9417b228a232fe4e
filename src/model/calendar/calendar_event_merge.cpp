/*
 * Joins backend and local calendar events into one sorted list, using a shared key to leave out
 * local events the backend already holds.
 */
#include "model/calendar/calendar_event_merge.h"

#include <QCollator>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

QString calendarMatchKey(const YCalendarImportEvent& event)
{
    return wireString(event.provider) + u'|' + event.providerCalendarId.value_or(QString()) + u'|'
           + event.providerEventId;
}

QList<YCalendarImportEvent> mergeCalendarEvents(const QList<YCalendarImportEvent>& backend,
                                                const QList<YCalendarImportEvent>& local)
{
    // Filled from the backend only and not extended in the loop below, so local events are checked
    // against the backend and not against each other.
    QSet<QString> held;
    held.reserve(backend.size());
    for (const YCalendarImportEvent& event : backend)
        held.insert(calendarMatchKey(event));
    QList<YCalendarImportEvent> out;
    out.reserve(backend.size() + local.size());
    out.append(backend);
    for (const YCalendarImportEvent& event : local) {
        if (!held.contains(calendarMatchKey(event)))
            out.append(event);
    }

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Titles are compared only between events of the same start and provider, which are few.
    std::stable_sort(out.begin(), out.end(), [&](const YCalendarImportEvent& a, const YCalendarImportEvent& b) {
        // Settles dated against undated first. Past this test both events have a start or neither
        // has, so checking a.startsAt alone is enough before both are dereferenced.
        if (a.startsAt.has_value() != b.startsAt.has_value())
            return a.startsAt.has_value();
        if (a.startsAt && *a.startsAt != *b.startsAt)
            return *a.startsAt < *b.startsAt;
        // Compares the wire words, not the enum order: "apple" comes before "google", then
        // "microsoft".
        if (a.provider != b.provider)
            return wireString(a.provider) < wireString(b.provider);
        return collator.compare(a.displayTitle(), b.displayTitle()) < 0;
    });
    return out;
}

} // namespace yorvane
