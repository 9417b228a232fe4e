// The merged event list: a local event the backend holds is listed once, as the backend's copy; the order is
// start, provider word, title ignoring case, then backend before local.

#include "model/calendar/calendar_event_merge.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace yorvane {
namespace {

// Shared by most rows so that the events tie on their start and the later sort keys decide.
const QDateTime kNine(QDate(2025, 3, 1), QTime(9, 0), QTimeZone::utc());

// The provider's event id is everything after the first hyphen of the id. "apple-u1" and
// "backend-u1" thus both stand for event "u1", and with the default calendar "cal" on both sides
// they count as one event if the provider is the same too.
YCalendarImportEvent event(const char* id, YCalendarProvider provider, std::optional<QDateTime> start,
                           const char* title = "Event", std::optional<QString> calendar = QStringLiteral("cal"))
{
    YCalendarImportEvent e;
    e.id = QString::fromUtf8(id);
    e.provider = provider;
    e.providerEventId = QString::fromUtf8(id).section(QLatin1Char('-'), 1);
    e.providerCalendarId = std::move(calendar);
    e.title = QString::fromUtf8(title);
    e.startsAt = std::move(start);
    return e;
}

// Local events always carry the apple provider here, so a backend copy has to be built with
// P::apple to match one.
YCalendarImportEvent local(const char* id, std::optional<QDateTime> start, const char* title = "Event",
                           std::optional<QString> calendar = QStringLiteral("cal"))
{
    YCalendarImportEvent e = event(id, YCalendarProvider::apple, std::move(start), title, std::move(calendar));
    // Reads the id that event() has already derived, so the source and providerEventId agree.
    e.source = YCalendarImportSource::localEvent(e.providerEventId);
    return e;
}

// The source gets a fresh random UUID on each call, so no expected result may depend on it.
YCalendarImportEvent backend(const char* id, YCalendarProvider provider, std::optional<QDateTime> start,
                             const char* title = "Event", std::optional<QString> calendar = QStringLiteral("cal"))
{
    YCalendarImportEvent e = event(id, provider, std::move(start), title, std::move(calendar));
    e.source = YCalendarImportSource::backendEvent(QUuid::createUuid());
    return e;
}

// Reduces the result to its ids, which is enough to show a lost, doubled or misplaced event and
// keeps failure messages short.
QStringList ids(const QList<YCalendarImportEvent>& events)
{
    QStringList out;
    for (const auto& e : events)
        out.append(e.id);
    return out;
}

TEST(CalendarEventMerge, Cases)
{
    using P = YCalendarProvider;
    // A null calendar text matches an absent one, so that pair collapses into the backend copy. In
    // the title row, " ALPHA " ties with "alpha", so blanks at the ends don't count, and the two
    // keep the order they were given in, ahead of "Beta". An event without a start goes last, even
    // behind one 30 days later. The last row gives the backend event another calendar; without
    // that the two would match and the local one would vanish instead of showing the order of a
    // tie.
    const struct {
        const char* name;
        QList<YCalendarImportEvent> backendEvents, localEvents;
        QStringList expected;
    } rows[] = {
        {"importedEventListedOnceAsBackendCopy",
         {backend("backend-u1", P::apple, kNine)},
         {local("apple-u1", kNine), local("apple-u2", kNine)},
         {"backend-u1", "apple-u2"}},
        {"absentCalendarMatchesEmptyCalendar",
         {backend("backend-u1", P::apple, kNine, "Event", QString())},
         {local("apple-u1", kNine, "Event", std::nullopt)},
         {"backend-u1"}},
        {"otherProviderSameIdsIsAnotherEvent",
         {backend("backend-u1", P::google, kNine)},
         {local("apple-u1", kNine)},
         {"apple-u1", "backend-u1"}},
        {"appleBeforeGoogleBeforeMicrosoftAtOneStart",
         {backend("backend-m", P::microsoft, kNine), backend("backend-g", P::google, kNine)},
         {local("apple-a", kNine)},
         {"apple-a", "backend-g", "backend-m"}},
        {"titleIgnoringCase",
         {},
         {local("apple-b", kNine, "Beta"), local("apple-a", kNine, "alpha"), local("apple-c", kNine, " ALPHA ")},
         {"apple-a", "apple-c", "apple-b"}},
        {"undatedAfterDated",
         {backend("backend-x", P::google, std::nullopt)},
         {local("apple-late", kNine.addDays(30)), local("apple-early", kNine)},
         {"apple-early", "apple-late", "backend-x"}},
        {"completeTiesKeepBackendFirst",
         {backend("backend-t", P::apple, kNine, "Same", QStringLiteral("other"))},
         {local("apple-t", kNine, "Same")},
         {"backend-t", "apple-t"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ids(mergeCalendarEvents(row.backendEvents, row.localEvents)), row.expected) << row.name;
}

TEST(CalendarEventMerge, KeyJoinsProviderCalendarAndEvent)
{
    // The title, the start and the source take no part in the key, which is what lets a local
    // event meet its backend copy. An absent calendar leaves its place empty but keeps both bars,
    // so the event id can't slip into the calendar's position.
    EXPECT_EQ(calendarMatchKey(local("apple-u1", kNine)), QStringLiteral("apple|cal|u1"));
    EXPECT_EQ(calendarMatchKey(backend("backend-u1", YCalendarProvider::google, kNine, "x", std::nullopt)),
              QStringLiteral("google||u1"));
}

} // namespace
} // namespace yorvane
