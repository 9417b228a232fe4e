// The calendar page's rules as tables: destinations, the projects offered, failure sentences, the status pill,
// the button words, the provider badge and an event's date text.

#include "calendar_fixture.h"

#include "features/calendar/calendar_rules.h"

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// An id is either the word personal or the prefix project- followed by a UUID in lower case
// without braces. Reading is strict, and text of another form gives nullopt instead of falling
// back to personal.
TEST(CalendarRules, DestinationIdsReadBackAndRejectOtherText)
{
    // The UUID is read in upper case with braces, so the expected id also shows that both are
    // normalised when it is written.
    const QUuid id = QUuid::fromString(u"{0F8FAD5B-D9CB-469F-A165-70867728950E}"_s);
    EXPECT_EQ(CalendarImportDestination::personal().id(), u"personal"_s);
    EXPECT_EQ(CalendarImportDestination::project(id).id(), u"project-0f8fad5b-d9cb-469f-a165-70867728950e"_s);
    EXPECT_EQ(CalendarImportDestination::fromId(u"personal"_s), CalendarImportDestination::personal());
    EXPECT_EQ(CalendarImportDestination::fromId(u"project-0f8fad5b-d9cb-469f-a165-70867728950e"_s),
              CalendarImportDestination::project(id));
    // In turn: empty text, wrong case, a prefix with no UUID, a prefix with something that is no
    // UUID, and a UUID with no prefix.
    for (const QString& text : {u""_s, u"Personal"_s, u"project-"_s, u"project-nope"_s, u"0f8fad5b-d9cb-469f-a165-70867728950e"_s})
        EXPECT_EQ(CalendarImportDestination::fromId(text), std::nullopt) << text.toStdString();
}

TEST(CalendarRules, OnlyCloudProjectsNotArchivedAreOfferedByNameIgnoringCase)
{
    // The local project 2 and the archived project 4 drop out. The rest arrive as beta, Alpha,
    // alpha and must leave sorted, which a comparison minding case would order differently.
    const QList<YProject> all{project(1, u"beta"_s), project(2, u"Local"_s, ProjectMode::local),
                              project(3, u"Alpha"_s), project(4, u"Old"_s, ProjectMode::cloud, true),
                              project(5, u"alpha"_s)};
    QStringList names;
    for (const YProject& p : calendar::destinationProjects(all, u"en_GB"_s))
        names.append(p.name);
    // Equal names ignoring case keep the store's order.
    EXPECT_EQ(names, (QStringList{u"Alpha"_s, u"alpha"_s, u"beta"_s}));

    EXPECT_EQ(calendar::destinationTitle(CalendarImportDestination::personal(), all), u"Personal"_s);
    // The title is found by id, not by name: uuid(903) belongs to the project made with number 3.
    // An id that is in no project of the list, as in the next check, gets the general word
    // Project.
    EXPECT_EQ(calendar::destinationTitle(CalendarImportDestination::project(uuid(903)), all), u"Alpha"_s);
    EXPECT_EQ(calendar::destinationTitle(CalendarImportDestination::project(uuid(42)), all), u"Project"_s);
}

TEST(CalendarRules, AFailureShowsTheSentenceOfItsKindNeverTheBackendsWords)
{
    // What once was matched in the backend's words no longer reaches the page: each failure arrives as the
    // sentence of its kind and stands as it came.
    for (const char* description : {"The cloud could not find what was asked for.",
                                    "You are signed out. Sign in again, then try once more.",
                                    "No calendar files are chosen for Yorvane."}) {
        // The text must come back unchanged, so the function may neither reword nor replace a
        // sentence already fit to show.
        EXPECT_EQ(calendar::userFacingError(QString::fromUtf8(description)), QString::fromUtf8(description));
    }
}

TEST(CalendarRules, StatusPillWordsAndTints)
{
    using S = CalendarAccessState;
    // The label depends on both the file access state and the connection, the tint on the state
    // alone. Denied files with a connection therefore read Connected in the danger tint.
    const struct {
        S state;
        bool connected;
        const char* label;
        const char* tint;
    } rows[] = {
        {S::notDetermined, false, "Not chosen", "warning"},
        {S::authorized, false, "Ready", "success"},
        {S::denied, false, "Unreadable", "danger"},
        {S::restricted, false, "Restricted", "danger"},
        {S::writeOnly, false, "Write only", "danger"},
        {S::unknown, false, "Unknown", "textTertiary"},
        // A connection on the backend names the pill; the tint still follows the files.
        {S::denied, true, "Connected", "danger"},
        {S::authorized, true, "Connected", "success"},
    };
    // Expectations that don't stop the test let the remaining rows run after a mismatch, and the
    // label in the message tells which row it was.
    for (const auto& row : rows) {
        EXPECT_EQ(calendar::statusLabel(row.state, row.connected), QString::fromUtf8(row.label)) << row.label;
        EXPECT_EQ(calendar::statusTint(row.state), QString::fromUtf8(row.tint)) << row.label;
    }
}

TEST(CalendarRules, ButtonWords)
{
    const auto local = localEvent(u"u1"_s, u"A"_s, utc(2025, 3, 10));
    const auto backend = backendEvent(1, u"A"_s, utc(2025, 3, 10));
    // Having no selection and having a file event selected give the same words; just an event from
    // the backend counts as imported. Work in progress comes before both, so a backend event still
    // reads Importing while the flag is set.
    EXPECT_EQ(calendar::importButtonTitle(false, std::nullopt), u"Import Event"_s);
    EXPECT_EQ(calendar::importButtonTitle(false, local), u"Import Event"_s);
    EXPECT_EQ(calendar::importButtonTitle(false, backend), u"Imported"_s);
    EXPECT_EQ(calendar::importButtonTitle(true, backend), u"Importing"_s);

    const auto personal = CalendarImportDestination::personal();
    const auto team = CalendarImportDestination::project(uuid(1));
    // The destination picks the words only while nothing is running. Once the busy flag is set,
    // personal and project share the same text, for tasks and reminders alike.
    EXPECT_EQ(calendar::taskButtonTitle(false, personal), u"Create Personal Task"_s);
    EXPECT_EQ(calendar::taskButtonTitle(false, team), u"Create Project Task"_s);
    EXPECT_EQ(calendar::taskButtonTitle(true, team), u"Creating"_s);
    EXPECT_EQ(calendar::reminderButtonTitle(false, personal), u"Create Personal Reminder"_s);
    EXPECT_EQ(calendar::reminderButtonTitle(false, team), u"Create Project Reminder"_s);
    EXPECT_EQ(calendar::reminderButtonTitle(true, personal), u"Creating"_s);

    // The count is the total less the limit, held at zero: 132 - 120 = 12, while 3 events under a
    // limit of 120 give 0 and not -117.
    EXPECT_EQ(calendar::hiddenEventCount(132, 120), 12);
    EXPECT_EQ(calendar::hiddenEventCount(120, 120), 0);
    EXPECT_EQ(calendar::hiddenEventCount(3, 120), 0);
}

TEST(CalendarRules, ProviderBadges)
{
    using P = YCalendarProvider;
    EXPECT_EQ(calendar::providerLook(P::google).name, u"Google"_s);
    EXPECT_EQ(calendar::providerLook(P::google).color, u"#4285F4"_s);
    EXPECT_EQ(calendar::providerLook(P::microsoft).name, u"Outlook"_s);
    EXPECT_EQ(calendar::providerLook(P::microsoft).symbol, u"envelope"_s);
    EXPECT_EQ(calendar::providerLook(P::apple).name, u"Device"_s);
    EXPECT_EQ(calendar::providerLook(P::apple).symbol, u"calendar"_s);
    // An empty colour means this provider brings none of its own, so a caller must be ready for a
    // badge without one.
    EXPECT_TRUE(calendar::providerLook(P::apple).color.isEmpty());
}

TEST(CalendarRules, DateTexts)
{
    const QTimeZone berlin("Europe/Berlin");
    // Start and end are both optional here because a missing one is a case of its own in the
    // table. The end and the all-day mark are set afterwards, over whatever the fixture's event
    // holds.
    auto timed = [](std::optional<QDateTime> start, std::optional<QDateTime> end, bool allDay = false) {
        YCalendarImportEvent e = localEvent(u"u"_s, u"T"_s, start);
        e.endsAt = end;
        e.allDay = allDay;
        return e;
    };
    using F = TimeFormatStyle;
    // The start takes its hours from the locale and the end from the format, so each timed row
    // gives the two in agreement, such as hours=h12 with F::h12. The all-day row starts at
    // midnight in Berlin, which is 23:00 UTC on 3 March; reading it in UTC would show the wrong
    // day. In the last row the missing start decides the text, although an end and the all-day
    // mark are present.
    const struct {
        const char* name;
        YCalendarImportEvent event;
        const char* locale;
        F format;
        const char* text;
    } rows[] = {
        // 08:00 and 09:30 UTC are 09:00 and 10:30 in Berlin in March.
        {"h24", timed(utc(2025, 3, 4, 8), utc(2025, 3, 4, 9, 30)), "en_GB@hours=h23", F::h24, "4 Mar 2025, 09:00 - 10:30"},
        {"h12", timed(utc(2025, 3, 4, 8), utc(2025, 3, 4, 9, 30)), "en_US@hours=h12", F::h12,
         // The locale's own time keeps its narrow space; the end's fixed pattern has a plain one.
         "Mar 4, 2025, 9:00\u202fAM - 10:30 AM"},
        {"noEnd", timed(utc(2025, 3, 4, 8), std::nullopt), "en_GB@hours=h23", F::h24, "4 Mar 2025, 09:00"},
        // The end's date is never shown.
        {"endsNextDay", timed(utc(2025, 3, 4, 20), utc(2025, 3, 5, 7)), "en_GB@hours=h23", F::h24,
         "4 Mar 2025, 21:00 - 08:00"},
        {"allDay", timed(QDateTime(QDate(2025, 3, 4), QTime(0, 0), berlin), std::nullopt, true), "en_GB", F::h24,
         "Tue, 4 Mar"},
        {"noStart", timed(std::nullopt, utc(2025, 3, 4, 9), true), "en_GB", F::h24, "No date"},
    };
    // The zone is passed in rather than taken from the computer, so the texts are the same
    // wherever the test runs.
    for (const auto& row : rows) {
        EXPECT_EQ(calendar::eventDateText(row.event, QString::fromUtf8(row.locale), row.format, berlin),
                  QString::fromUtf8(row.text))
            << row.name;
    }
}

} // namespace
} // namespace yorvane::test
