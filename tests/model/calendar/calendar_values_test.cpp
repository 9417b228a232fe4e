// The calendar import values: provider and status words, the shown title, and what makes two events or two
// sources the same.

#include "model/calendar/y_calendar_connection.h"
#include "model/calendar/y_calendar_import_event.h"
#include "support/wire_enum_checks.h"

#include <QSet>

#include <gtest/gtest.h>

namespace yorvane {
namespace {

TEST(CalendarValues, ProviderAndStatusReadOnlyTheirExactWords)
{
    test::expectConsistentWireStrings<YCalendarProvider>();
    test::expectConsistentWireStrings<YCalendarConnectionStatus>();
    // Pins the order in which the providers are listed. It differs from the merged event list,
    // which sorts by the provider's word and so puts apple first.
    EXPECT_EQ(allCases<YCalendarProvider>(),
              (QList{YCalendarProvider::google, YCalendarProvider::microsoft, YCalendarProvider::apple}));
    // Reading is sensitive to case and knows no aliases. The status word is spelled with an
    // underscore, and the C++ name needsReconnect isn't accepted in its place.
    EXPECT_EQ(fromWireString<YCalendarProvider>(u"Google"), std::nullopt);
    EXPECT_EQ(fromWireString<YCalendarProvider>(u"outlook"), std::nullopt);
    EXPECT_EQ(fromWireString<YCalendarProvider>(u"microsoft"), YCalendarProvider::microsoft);
    EXPECT_EQ(fromWireString<YCalendarConnectionStatus>(u"needs_reconnect"), YCalendarConnectionStatus::needsReconnect);
    EXPECT_EQ(fromWireString<YCalendarConnectionStatus>(u"needsReconnect"), std::nullopt);
}

TEST(CalendarValues, DisplayTitleTrimsAndFallsBack)
{
    // Tabs and line breaks are trimmed like blanks, and a title with nothing left gets the
    // fallback. Double blanks between words stay.
    const struct {
        const char* name;
        QString title;
        QString shown;
    } rows[] = {
        {"blanksAndBreaks", QStringLiteral("  \n\t \r\n"), QStringLiteral("(No title)")},
        {"empty", QString(), QStringLiteral("(No title)")},
        {"wordsKept", QStringLiteral("  Team sync \n"), QStringLiteral("Team sync")},
        {"innerSpacesKept", QStringLiteral("a  b"), QStringLiteral("a  b")},
    };
    for (const auto& row : rows) {
        YCalendarImportEvent event;
        event.title = row.title;
        EXPECT_EQ(event.displayTitle(), row.shown) << row.name;
        // The title itself must stay as received; trimming and fallback belong to the shown text
        // alone.
        EXPECT_EQ(event.title, row.title) << row.name;
    }
}

// The bare id goes into the source and providerEventId, while the row's own id gets the "apple-"
// prefix.
YCalendarImportEvent localEvent(const QString& id, const QString& title)
{
    YCalendarImportEvent event;
    event.id = QStringLiteral("apple-") + id;
    event.source = YCalendarImportSource::localEvent(id);
    event.providerEventId = id;
    event.title = title;
    return event;
}

TEST(CalendarValues, EventsCompareEveryFieldWhileTheIdNamesTheRow)
{
    const YCalendarImportEvent a = localEvent(QStringLiteral("x"), QStringLiteral("One"));
    YCalendarImportEvent b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // Changes one field and leaves the id alone, so the two values name the same row but are no
    // longer equal. Code that compares events by == therefore notices a changed title.
    b.title = QStringLiteral("Two");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.id, b.id);
    // Unequal values are allowed to share a hash in general; this check holds because the title
    // feeds into the hash and these two inputs don't collide.
    EXPECT_NE(qHash(a), qHash(b));

    // An absent text and an empty one are different values and hash apart.
    YCalendarImportEvent c = a;
    // Assigning a null QString still gives the optional a value, whereas the location of a was
    // never set.
    c.location = QString();
    EXPECT_NE(a, c);
    EXPECT_NE(qHash(a), qHash(c));
}

TEST(CalendarValues, SourcesOfTheTwoKindsNeverMatch)
{
    // Both sources are built from the same UUID, written without braces for the local one. Their
    // texts are thus the same, and the kind alone must keep them apart in both comparison and
    // hash.
    const QUuid id = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    const auto backend = YCalendarImportSource::backendEvent(id);
    const auto local = YCalendarImportSource::localEvent(id.toString(QUuid::WithoutBraces));
    EXPECT_NE(backend, local);
    EXPECT_NE(qHash(backend), qHash(local));
    EXPECT_EQ(backend.backendId(), id);
    // Each accessor answers for its own kind and returns nullopt for the other, so a caller can't
    // take a local id for a backend one.
    EXPECT_EQ(backend.localId(), std::nullopt);
    EXPECT_EQ(local.backendId(), std::nullopt);
    EXPECT_EQ(local, YCalendarImportSource::localEvent(id.toString(QUuid::WithoutBraces)));
    EXPECT_TRUE(local.isLocalEvent());
    EXPECT_TRUE(backend.isBackendEvent());
}

} // namespace
} // namespace yorvane
