// The calendar page's model on a scripted store and an in-memory reader: the merge and the drawn rows, the
// selection and destination rules, the calendar files chosen and read, every import and create branch with its
// message, and the latest backend load winning over an older one.

#include "calendar_fixture.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <atomic>

using namespace Qt::StringLiterals;
using ::testing::Return;

namespace yorvane::test {
namespace {

class CalendarModel : public CalendarTest {
protected:
    // Backend events and file events loaded, in the model's lists.
    void load(QList<YCalendarImportEvent> backend, QList<YCalendarImportEvent> local = {})
    {
        // Both sides are replaced and not extended: the store's events as a whole, the file's
        // events under their one path. The file has to be chosen before the local load, since only
        // chosen sources are read.
        store->events = std::move(backend);
        reader->calendars.insert(u"/cal/home.ics"_s, std::move(local));
        choose(u"/cal/home.ics"_s);
        model().loadBackendEvents();
        model().loadLocalEvents();
    }
};

TEST_F(CalendarModel, AFileEventTheBackendHoldsIsListedOnceAsTheBackendCopy)
{
    // Gives the backend event the same provider event id as the file event below, which is what
    // makes the two one event.
    auto held = backendEvent(1, u"Held"_s, utc(2025, 3, 11, 9), u"uid-1"_s);
    // The file event has no calendar id; the backend's is empty: the same key.
    held.providerCalendarId = u""_s;
    auto same = localEvent(u"uid-1"_s, u"Held here"_s, utc(2025, 3, 11, 9));
    same.providerCalendarId.reset();
    load({held}, {same, localEvent(u"uid-2"_s, u"Only here"_s, utc(2025, 3, 11, 8))});

    // Three events go in and two come out: the file copy "Held here" is dropped, and the file
    // event at 08:00 sorts before the backend's at 09:00.
    EXPECT_EQ(titles(), (QStringList{u"Only here"_s, u"Held"_s}));
    EXPECT_EQ(model().eventEntries()[1].eventId, held.id);
}

TEST_F(CalendarModel, RowsOrderByStartThenProviderThenTitleWithUndatedLast)
{
    // This event comes first in the input and its title would sort ahead of "b apple", so its
    // place after both Apple events can only come from the provider being compared before the
    // title.
    auto google = backendEvent(1, u"A google"_s, utc(2025, 3, 11, 9));
    google.provider = YCalendarProvider::google;
    load({google, backendEvent(2, u"undated"_s, std::nullopt), backendEvent(3, u"b apple"_s, utc(2025, 3, 11, 9)),
          backendEvent(4, u"A apple"_s, utc(2025, 3, 11, 9)), backendEvent(5, u"early"_s, utc(2025, 3, 11, 7))});
    EXPECT_EQ(titles(), (QStringList{u"early"_s, u"A apple"_s, u"b apple"_s, u"A google"_s, u"undated"_s}));
}

// The count of the events past the first 120 takes the form its number asks for in the person's language.
TEST_F(CalendarModel, At120EventsAllAreDrawnAndAbovePastOnesAreCounted)
{
    // The hidden number is the count less 120, so 121 leaves 1 and 130 leaves 10. The Russian
    // cases with 1, 3 and 5 cover its three plural forms.
    const struct {
        int count;
        const char* language;
        QString hidden;
    } cases[] = {
        {120, "en", QString()},
        {130, "en", u"10 more events are available in the current import window."_s},
        {121, "en", u"1 more event is available in the current import window."_s},
        {121, "ru", u"В текущем периоде импорта доступно ещё 1 событие."_s},
        {123, "ru", u"В текущем периоде импорта доступно ещё 3 события."_s},
        {125, "ru", u"В текущем периоде импорта доступно ещё 5 событий."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        SCOPED_TRACE(c.language);
        // One model serves all cases, so each round also shows that language and list can change
        // on a live model.
        model().setLanguageCode(QString::fromLatin1(c.language));
        QList<YCalendarImportEvent> events;
        // The start minutes repeat after 60 events, so E000 and E060 begin together and the
        // zero-padded title decides their order.
        for (int n = 0; n < c.count; ++n)
            events.append(backendEvent(n, u"E%1"_s.arg(n, 3, 10, QLatin1Char('0')), utc(2025, 3, 11, 0, n % 60)));
        store->events = events;
        model().loadBackendEvents();
        EXPECT_EQ(model().eventCount(), c.count);
        // The entries stop at 120 while eventCount above still gives the full number; the sentence
        // below is about the difference.
        EXPECT_EQ(model().eventEntries().size(), 120);
        EXPECT_EQ(model().hiddenEventsText(), c.hidden);
    }
}

TEST_F(CalendarModel, TheSelectionGoesWhenAReloadNoLongerHoldsItsEvent)
{
    load({backendEvent(1, u"One"_s, utc(2025, 3, 11, 9)), backendEvent(2, u"Two"_s, utc(2025, 3, 12, 9))});
    // Built only for its id, which follows from the number 2; title and start play no part.
    const QString two = backendEvent(2, u""_s, std::nullopt).id;
    model().setSelectedEventIdText(two);
    EXPECT_TRUE(model().eventEntries()[1].selected);
    EXPECT_EQ(model().selectedEntry().title, u"Two"_s);

    store->events = {backendEvent(2, u"Two"_s, utc(2025, 3, 12, 9))};
    model().loadBackendEvents();
    // The event moved from row 1 to row 0 in this reload, so the selection is held by id and not
    // by position.
    EXPECT_EQ(model().selectedEventId(), two);

    store->events = {backendEvent(1, u"One"_s, utc(2025, 3, 11, 9))};
    model().loadBackendEvents();
    EXPECT_EQ(model().selectedEventId(), std::nullopt);
    EXPECT_FALSE(model().hasSelectedEvent());
    // With the selection gone, creating is off as well, so no action can reach an event that is no
    // longer listed.
    EXPECT_FALSE(model().canCreateFromSelectedEvent());
}

TEST_F(CalendarModel, BackendEventsAreAskedForProviderAppleOverTheWindow)
{
    model().loadBackendEvents();
    EXPECT_EQ(store->lastProvider, YCalendarProvider::apple);
    // Seven days back and 45 ahead of 13:00 in Berlin; the clock time stays over the change to summer time.
    EXPECT_EQ(store->lastWindow.first, utc(2025, 3, 3, 12));
    // 45 days after 10 March is 24 April. Berlin is two hours ahead of UTC by then, so 13:00 there
    // is 11:00 UTC, while on 3 March it was still 12:00 UTC.
    EXPECT_EQ(store->lastWindow.second, utc(2025, 4, 24, 11));
}

TEST_F(CalendarModel, AProjectDestinationThatIsNoLongerOfferedFallsBackToPersonal)
{
    // One answer for each of the three reads below, in this order: two live projects, the same
    // project archived, then a failure. A fourth read would fail the test.
    EXPECT_CALL(*projects, listProjects())
        .WillOnce(Return(QList<YProject>{project(1, u"Team"_s), project(2, u"Mine"_s, ProjectMode::local)}))
        .WillOnce(Return(QList<YProject>{project(1, u"Team"_s, ProjectMode::cloud, true)}))
        .WillOnce(::testing::Throw(Error(u"offline"_s)));
    model().loadProjects();
    // Two projects were returned but one is kept: the project in local mode is not offered as a
    // destination.
    ASSERT_EQ(model().projects().size(), 1);
    EXPECT_EQ(model().destinationOptions().size(), 2);
    // The project made with number 1 has the id uuid(901). Destinations are chosen by their text
    // id, as the page's selector would hand it over.
    model().setSelectedDestinationText(CalendarImportDestination::project(uuid(901)).id());
    EXPECT_EQ(model().taskButtonTitle(), u"Create Project Task"_s);
    EXPECT_EQ(model().selectedForText(), u"Selected for Team"_s);

    QAbstractListModel* destinations = model().destinationOptionRows();
    ASSERT_EQ(destinations->rowCount(), 2);
    // Both spies are set before the second read, to tell how the rows change: one removal and no
    // reset, so a view on this model keeps its Personal row.
    QSignalSpy reset(destinations, &QAbstractItemModel::modelReset);
    QSignalSpy removed(destinations, &QAbstractItemModel::rowsRemoved);
    model().loadProjects(); // archived since
    // The chosen project is now archived, so the destination must not go on pointing at it.
    EXPECT_TRUE(model().destination().isPersonal());
    EXPECT_EQ(reset.count(), 0) << "Personal keeps its row";
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(destinations->rowCount(), 1);
    EXPECT_EQ(model().reminderButtonTitle(), u"Create Personal Reminder"_s);

    // A failed read empties the list and says nothing.
    model().setSelectedDestinationText(u"project-garbage"_s);
    // The destination text set just before names no valid project and the read throws; neither of
    // the two may leave an error on the page.
    model().loadProjects();
    EXPECT_TRUE(model().projects().isEmpty());
    EXPECT_EQ(model().errorKey(), std::nullopt);
}

TEST_F(CalendarModel, ReadingTheFilesReportsWhatItFound)
{
    // The state tells apart nothing chosen (notDetermined), chosen but unreadable (denied) and
    // read (authorized). A file without events still counts as read.
    const struct {
        const char* name;
        QStringList chosen;
        QList<YCalendarImportEvent> events;
        const char* state;
        const char* message;
    } rows[] = {
        {"noneChosen", {}, {}, "notDetermined", "No calendar files are chosen for Yorvane."},
        {"unreadable", {u"/gone.ics"_s}, {}, "denied", "The chosen calendar files cannot be read."},
        {"empty", {u"/cal/home.ics"_s}, {}, "authorized", "No events from your calendar files in the current import window."},
        {"one", {u"/cal/home.ics"_s}, {localEvent(u"u"_s, u"T"_s, utc(2025, 3, 11))}, "authorized",
         "Loaded 1 calendar events from this computer."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // New settings for each row, or the source chosen in an earlier row would still be there.
        // Both variables must be set: choose() writes through the fixture's, while the model is
        // given the one in services.
        settings = std::make_shared<InMemoryUserDefaults>();
        services.settings = settings;
        // Replaces all the reader knows, so /gone.ics, which is never entered, stands for a file
        // that cannot be read.
        reader->calendars = {{u"/cal/home.ics"_s, row.events}};
        // Built here and not through model(), which would hand back the same model in every row.
        CalendarIntegrationsModel fresh(services, projects, [] { return utc(2025, 3, 10, 12); }, QTimeZone::utc());
        // Chosen after the model is made, so the sources have to be looked up when the files are
        // read and not only at construction.
        if (!row.chosen.isEmpty())
            choose(row.chosen.first());
        fresh.loadLocalEvents();
        EXPECT_EQ(fresh.accessStateText(), QString::fromUtf8(row.state));
        EXPECT_EQ(fresh.actionMessageText(), QString::fromUtf8(row.message));
        EXPECT_EQ(fresh.localEvents().size(), row.events.size());
    }
}

// Each chosen source's row says what its read found; a file that opens but holds no calendar is no "Ready".
TEST_F(CalendarModel, EachChosenSourceShowsWhatItsReadFound)
{
    reader->calendars.insert(u"/cal/home.ics"_s, {localEvent(u"u"_s, u"T"_s, utc(2025, 3, 11))});
    // This path opens but is marked as no calendar, whereas /cal/gone.ics is not known to the
    // reader at all. The two cases need different sentences.
    reader->problems.insert(u"/cal/list.ics"_s, CalendarSourceProblem::notCalendar);
    const struct {
        const char* name;
        QStringList chosen;
        const char* state;
        QStringList texts;
        QStringList tints;
    } rows[] = {
        {"notACalendar", {u"/cal/list.ics"_s}, "denied", {u"This is not a calendar file."_s}, {u"danger"_s}},
        {"oneGoodOneGone",
         {u"/cal/home.ics"_s, u"/cal/gone.ics"_s},
         "authorized",
         {u"1 event in the import window."_s, u"This file is no longer there."_s},
         {u"textSecondary"_s, u"danger"_s}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Written as a JSON array by hand, because choose() stores a single path and one row needs
        // two.
        settings->setText(CalendarServices::sourcesKey(),
                          QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(row.chosen)).toJson()));
        CalendarIntegrationsModel fresh(services, projects, [] { return utc(2025, 3, 10, 12); }, QTimeZone::utc());
        fresh.appear();
        ASSERT_EQ(fresh.sourceEntries().size(), row.chosen.size());
        // Appearing lists the chosen sources but does not read them, so each row starts in this
        // state until loadLocalEvents runs.
        EXPECT_EQ(fresh.sourceEntries().first().stateText, u"Not read yet"_s);
        fresh.loadLocalEvents();
        // One readable source is enough for authorized: the second row has a missing file beside a
        // good one, and only that file's own line turns to danger.
        EXPECT_EQ(fresh.accessStateText(), QString::fromUtf8(row.state));
        QStringList texts, tints, names;
        for (const CalendarSourceEntry& entry : fresh.sourceEntries()) {
            texts.append(entry.stateText);
            tints.append(entry.stateTint);
            names.append(entry.name);
        }
        EXPECT_EQ(texts, row.texts);
        EXPECT_EQ(tints, row.tints);
        EXPECT_EQ(names.first(), QFileInfo(row.chosen.first()).fileName());
    }
}

TEST(CalendarSourceState, SaysWhatWasLeftOutAndWhereAReadWasCut)
{
    // The report is filled by hand, so this checks the wording alone, without model or reader.
    CalendarSourceReport partly;
    partly.events = 3;
    partly.skipped = 2;
    partly.firstSkipped = u"END:VEVENT without BEGIN:VEVENT"_s;
    partly.cut = CalendarCut::time;
    const calendar::SourceState state = calendar::sourceState(partly);
    // Events were found, but two were skipped and the read was cut, so the tint is a warning and
    // not danger.
    EXPECT_EQ(state.tint, u"warning"_s);
    ASSERT_EQ(state.sentences.size(), 3);
    // The sentence carries its singular key, its arguments, the plural key and the count 3. It is
    // not yet put into words here, so that it can still be translated.
    EXPECT_EQ(state.sentences[0], (calendar::SourceSentence{u"%1 event in the import window."_s, {},
                                                            u"%1 events in the import window."_s, 3}));
    EXPECT_EQ(state.sentences[1].count, 2);
    // The skipped sentence quotes only the first reason, even though two entries were left out.
    EXPECT_EQ(state.sentences[1].args, (QStringList{partly.firstSkipped}));
    EXPECT_EQ(state.sentences[2].key, u"Cut short: reading took longer than %1 seconds."_s);

    CalendarSourceReport folder;
    // The flag changes the wording only: the same missing problem on a file speaks of a file.
    folder.folder = true;
    folder.problem = CalendarSourceProblem::missing;
    EXPECT_EQ(calendar::sourceState(folder).sentences.first().key, u"This folder is no longer there."_s);
    // No report means the source has not been read yet, which is shown in a muted tint and not as
    // a fault.
    EXPECT_EQ(calendar::sourceState(std::nullopt).tint, u"textTertiary"_s);
}

// Removing a chosen source forgets it in the settings and reads the rest again; its events go with it.
TEST_F(CalendarModel, RemovingASourceForgetsItAndReadsTheRest)
{
    reader->calendars.insert(u"/cal/home.ics"_s, {localEvent(u"u"_s, u"Dentist"_s, utc(2025, 3, 11))});
    // Only home.ics is known to the reader. Choosing also reads at once, so the event is listed
    // without a separate load call.
    model().chooseCalendarFiles({QUrl::fromLocalFile(u"/cal/home.ics"_s), QUrl::fromLocalFile(u"/cal/gone.ics"_s)});
    ASSERT_EQ(model().sourceCount(), 2);
    ASSERT_EQ(titles(), (QStringList{u"Dentist"_s}));

    model().removeSource(u"/cal/home.ics"_s);
    // Checked in the settings through services, not only in the model, so the removal lasts beyond
    // this model.
    EXPECT_EQ(services.sources(), (QStringList{u"/cal/gone.ics"_s}));
    EXPECT_EQ(model().sourceCount(), 1);
    EXPECT_EQ(model().sourceEntries().first().path, u"/cal/gone.ics"_s);
    EXPECT_TRUE(titles().isEmpty());
    // Only the missing file is left, so the state falls from authorized to denied.
    EXPECT_EQ(model().accessStateText(), u"denied"_s);

    // A path that is not chosen changes nothing.
    model().removeSource(u"/cal/other.ics"_s);
    EXPECT_EQ(services.sources(), (QStringList{u"/cal/gone.ics"_s}));

    model().removeSource(u"/cal/gone.ics"_s);
    EXPECT_TRUE(services.sources().isEmpty());
    EXPECT_EQ(model().sourceCount(), 0);
    // Removing the last source leads back to the state of a page where nothing was ever chosen,
    // with the same sentence.
    EXPECT_EQ(model().accessStateText(), u"notDetermined"_s);
    EXPECT_EQ(model().actionMessageText(), u"No calendar files are chosen for Yorvane."_s);
}

TEST_F(CalendarModel, ChosenFilesAreKeptOnceAndThenRead)
{
    reader->calendars.insert(u"/cal/home.ics"_s, {localEvent(u"u1"_s, u"Dentist"_s, utc(2025, 3, 11, 9))});
    // The second address is not a local file, so it is dropped without stopping the first from
    // being taken.
    model().chooseCalendarFiles({QUrl::fromLocalFile(u"/cal/home.ics"_s), QUrl(u"https://example.org/x.ics"_s)});
    // The same path arrives again, this time through the folder chooser, and must not be stored
    // twice.
    model().chooseCalendarFolder(QUrl::fromLocalFile(u"/cal/home.ics"_s));
    model().chooseCalendarFolder(QUrl::fromLocalFile(u"/cal/work"_s));

    // Four addresses were given and two are kept, in the order they were chosen.
    EXPECT_EQ(services.sources(), (QStringList{u"/cal/home.ics"_s, u"/cal/work"_s}));
    // The reader knows nothing of /cal/work, yet the state stays authorized because home.ics can
    // be read.
    EXPECT_EQ(model().accessStateText(), u"authorized"_s);
    EXPECT_EQ(titles(), (QStringList{u"Dentist"_s}));
    EXPECT_EQ(model().actionMessageText(), u"Loaded 1 calendar events from this computer."_s);
    EXPECT_FALSE(model().isChoosing());
}

TEST_F(CalendarModel, ImportFollowsTheSelectionToTheBackendCopy)
{
    const auto file = localEvent(u"uid-1"_s, u"Dentist"_s, utc(2025, 3, 11, 9));
    // Shares provider, calendar and event id with the file event, so it counts as that event's
    // backend copy. The one below has another event id and does not.
    auto copy = backendEvent(7, u"Dentist"_s, utc(2025, 3, 11, 9), u"uid-1"_s);
    auto other = backendEvent(8, u"Other"_s, utc(2025, 3, 12, 9), u"uid-9"_s);
    YCalendarConnection connection;
    connection.id = uuid(500);
    // The first row puts the unrelated event ahead of the copy, so simply taking the first of the
    // reply would fail. The second row shows that the first is taken only when none matches.
    const struct {
        const char* name;
        QList<YCalendarImportEvent> reply;
        std::optional<QString> selected;
        bool localCopyStays;
        const char* error;
    } rows[] = {
        {"matching", {other, copy}, copy.id, false, ""},
        {"firstWhenNoneMatches", {other}, other.id, false, ""},
        {"emptyReplyKeepsTheFileEvent", {}, file.id, true, "Calendar import did not return an event."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CalendarIntegrationsModel fresh(services, projects, [] { return utc(2025, 3, 10, 12); }, QTimeZone::utc());
        // The reply is the last field of the result; the connection before it is the same in each
        // row.
        store->syncResult = YCalendarSyncResult{connection, 1, 0, 0, row.reply};
        reader->calendars = {{u"/cal/home.ics"_s, {file}}};
        choose(u"/cal/home.ics"_s);
        fresh.loadLocalEvents();
        fresh.setSelectedEventIdText(file.id);
        // Importing needs a selected file event, so the test stops here if the selection did not
        // take; the checks below would then say nothing.
        ASSERT_TRUE(fresh.canImportSelectedEvent());
        fresh.importSelectedEvent();

        EXPECT_EQ(fresh.selectedEventId(), row.selected);
        // The file's copy leaves the local list once the backend has answered with an event. An
        // empty reply keeps it, or the event would vanish from the page.
        EXPECT_EQ(fresh.localEvents().size(), row.localCopyStays ? 1 : 0);
        EXPECT_EQ(fresh.backendEvents().size(), row.reply.size());
        ASSERT_EQ(fresh.connections().size(), 1) << "the connection is filed whatever the reply holds";
        EXPECT_EQ(fresh.errorMessageText(), QString::fromUtf8(row.error));
        // An empty error text starts with a zero character, so the test on its first character is
        // false and the success sentence is expected. Error and success are never shown together.
        EXPECT_EQ(fresh.actionMessageText(), *row.error ? QString() : u"Calendar event imported to Yorvane."_s);
        EXPECT_FALSE(fresh.isImporting());
        // The store collects imports over all rows, so only the last entry belongs to this one.
        EXPECT_EQ(store->imported.last(), file);
    }
}

TEST_F(CalendarModel, ASecondImportReplacesTheConnectionAndTheBackendCopy)
{
    YCalendarConnection connection;
    connection.id = uuid(500);
    const auto file = localEvent(u"uid-1"_s, u"Dentist"_s, utc(2025, 3, 11, 9));
    auto copy = backendEvent(7, u"Dentist"_s, utc(2025, 3, 11, 9), u"uid-1"_s);
    store->syncResult = YCalendarSyncResult{connection, 1, 0, 0, {copy}};
    load({copy}, {file, localEvent(u"uid-2"_s, u"Second"_s, utc(2025, 3, 11, 10))});
    // The selected file event is the second one, while the reply holds the copy of the first, so
    // the filing of the reply is seen apart from the selection.
    model().setSelectedEventIdText(u"apple-uid-2"_s);
    connection.lastError = u"slow"_s;
    // Only the title changes. The id stays, and by it the model knows that this is the event it
    // already holds.
    copy.title = u"Dentist (moved)"_s;
    store->syncResult = YCalendarSyncResult{connection, 0, 1, 0, {copy}};
    model().importSelectedEvent();
    EXPECT_EQ(model().connections(), QList<YCalendarConnection>{connection});
    // The list still has one event, now with the new title: a returned event takes the place of
    // the held one with the same id and is not appended.
    EXPECT_EQ(model().backendEvents(), QList<YCalendarImportEvent>{copy});
}

TEST_F(CalendarModel, CreateBranchesAndTheirMessages)
{
    const auto file = localEvent(u"uid-1"_s, u"Dentist"_s, utc(2025, 3, 11, 9));
    const auto held = backendEvent(3, u"Held"_s, utc(2025, 3, 12, 9), u"uid-3"_s);
    const auto copy = backendEvent(7, u"Dentist"_s, utc(2025, 3, 11, 9), u"uid-1"_s);
    // The same event as the copy, but with a local source and therefore without the UUID that
    // creating needs.
    auto localCopy = copy;
    localCopy.source = YCalendarImportSource::localEvent(u"uid-1"_s);
    // Each row names the selected event, what the backend answers and the store calls expected in
    // order. Rows that select the file event need an import before anything can be created.
    struct Row {
        const char* name;
        bool reminder;
        YCalendarImportEvent selected;
        QList<YCalendarImportEvent> importReply;
        bool alreadyLinked;
        const char* failing; // store call that fails, or ""
        const char* action;
        const char* error;
        QStringList calls;
    };
    // The import has to come first, because its reply supplies the id that the second call is made
    // with.
    const QStringList importThenTask{u"importLocalEvents"_s, u"createTask"_s};
    const QStringList importThenReminder{u"importLocalEvents"_s, u"createReminder"_s};
    const Row rows[] = {
        {"taskFromBackend", false, held, {}, false, "", "Task created from the selected calendar event.", "", {u"createTask"_s}},
        {"taskLinked", false, held, {}, true, "", "This event already has a matching task.", "", {u"createTask"_s}},
        {"taskAfterImport", false, file, {copy}, false, "", "Calendar event imported and task created.", "", importThenTask},
        {"taskLinkedAfterImport", false, file, {copy}, true, "", "This event already has a matching task.", "", importThenTask},
        {"reminderFromBackend", true, held, {}, false, "", "Reminder created from the selected calendar event.", "",
         {u"createReminder"_s}},
        {"reminderLinked", true, held, {}, true, "", "This event already has a matching reminder.", "", {u"createReminder"_s}},
        {"reminderAfterImport", true, file, {copy}, false, "", "Calendar event imported and reminder created.", "",
         importThenReminder},
        {"importWithoutBackendId", true, file, {localCopy}, false, "", "",
         "The imported calendar event did not include its cloud id.", {u"importLocalEvents"_s}},
        {"importFails", false, file, {copy}, false, "importLocalEvents", "", "Calendar connection needs reconnect",
         {u"importLocalEvents"_s}},
        {"createFails", false, held, {}, false, "createTask", "", "Request failed with status 401", {u"createTask"_s}},
    };
    // A failure shows the sentence it arrived with: words are never matched to pick another.
    const std::map<QString, QString> sentences;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new store for each row, so scripted failures and recorded creates do not carry over.
        // services must point to it before the row's model is built.
        store = std::make_shared<FakeCalendarStore>();
        services.store = store;
        store->events = {held};
        store->syncResult.events = row.importReply;
        store->taskResult.alreadyLinked = row.alreadyLinked;
        store->reminderResult.alreadyLinked = row.alreadyLinked;
        if (*row.failing)
            store->failOn[QString::fromUtf8(row.failing)] =
                QString::fromUtf8(QString::fromUtf8(row.failing) == u"createTask" ? "Request failed with status 401"
                                                                                  : "Calendar connection needs reconnect");
        reader->calendars = {{u"/cal/home.ics"_s, {file}}};
        choose(u"/cal/home.ics"_s);
        CalendarIntegrationsModel fresh(services, projects, [] { return utc(2025, 3, 10, 12); }, QTimeZone::utc());
        fresh.loadBackendEvents();
        fresh.loadLocalEvents();
        fresh.setSelectedEventIdText(row.selected.id);
        // The two loads above were logged as well; clearing leaves only the calls made by the
        // action under test.
        store->calls.clear();
        if (row.reminder)
            fresh.createReminderFromSelectedEvent();
        else
            fresh.createTaskFromSelectedEvent();

        // Compares the whole list, so a create call after a failed import, or after a reply
        // without a backend id, would fail here.
        EXPECT_EQ(store->calls, row.calls);
        EXPECT_EQ(fresh.actionMessageText(), QString::fromUtf8(row.action));
        const QString error = QString::fromUtf8(row.error);
        EXPECT_EQ(fresh.errorMessageText(), sentences.count(error) ? sentences.at(error) : error);
        // Both busy flags must be down after every outcome, failures included, or the buttons
        // would stay off.
        EXPECT_FALSE(fresh.isCreatingTask());
        EXPECT_FALSE(fresh.isCreatingReminder());
        // Two calls mean the event was imported first, so the id created from must be the one in
        // the reply; the file event has no UUID of its own.
        if (row.calls.size() == 2) {
            EXPECT_EQ(store->creates.last().eventId, uuid(7)) << "made from the backend's copy";
        }
    }
}

TEST_F(CalendarModel, ATaskGoesWhereTheDestinationPoints)
{
    EXPECT_CALL(*projects, listProjects()).WillOnce(Return(QList<YProject>{project(1, u"Team"_s)}));
    const auto held = backendEvent(3, u"Held"_s, utc(2025, 3, 12, 9));
    load({held});
    model().loadProjects();
    model().setSelectedEventIdText(held.id);
    // The destination has not been set yet, so this goes to Personal. The reminder below is made
    // after the switch and goes to the project.
    model().createTaskFromSelectedEvent();
    model().setSelectedDestinationText(CalendarImportDestination::project(uuid(901)).id());
    model().createReminderFromSelectedEvent();
    using C = FakeCalendarStore::Create;
    // Both entries have the same event and differ in scope and project: a personal item carries no
    // project id.
    EXPECT_EQ(store->creates, (QList<C>{C{uuid(3), YTaskScope::personal, std::nullopt},
                                        C{uuid(3), YTaskScope::project, uuid(901)}}));
}

// Without the backend's store (the demo workspace) the calendar files are still read, and importing or making
// a task or a reminder is off before anyone tries: nothing is sent and no failure is shown.
TEST_F(CalendarModel, WithoutAStoreTheFilesAreReadAndTheBackendActionsAreOff)
{
    // Cleared before the first model() call, because the model receives services when it is built.
    services.store.reset();
    reader->calendars.insert(u"/cal/home.ics"_s, {localEvent(u"uid-1"_s, u"Dentist"_s, utc(2025, 3, 11, 9))});
    choose(u"/cal/home.ics"_s);
    model().appear();
    model().loadLocalEvents();
    model().setSelectedEventIdText(u"apple-uid-1"_s);
    EXPECT_FALSE(model().cloudAvailable());
    EXPECT_EQ(model().eventCount(), 1);
    EXPECT_TRUE(model().hasSelectedEvent());
    // Without a store nothing may be left waiting, so both loading flags must be down after the
    // page has appeared.
    EXPECT_FALSE(model().isLoadingEvents());
    EXPECT_FALSE(model().isLoadingConnections());
    EXPECT_FALSE(model().canImportSelectedEvent());
    EXPECT_FALSE(model().canCreateFromSelectedEvent());
    // The actions are called although they are reported as off, to show that they guard themselves
    // and do not rely on a disabled button.
    model().importSelectedEvent();
    model().createTaskFromSelectedEvent();
    model().createReminderFromSelectedEvent();
    EXPECT_EQ(model().errorMessageText(), QString());
    // What the files' read said stays: nothing was imported or made.
    EXPECT_EQ(model().actionMessageText(), u"Loaded 1 calendar events from this computer."_s);
    EXPECT_FALSE(model().isImporting());
    EXPECT_FALSE(model().isCreatingTask());
    EXPECT_FALSE(model().isCreatingReminder());
}

TEST_F(CalendarModel, TheFirstAppearanceLoadsOnceAndACallbackReloads)
{
    // Exactly one read of the projects for the whole test: neither the second appearance nor the
    // callback asks for them again.
    EXPECT_CALL(*projects, listProjects()).Times(1);
    store->failOn[u"loadConnections"_s] = u"Calendar provider not configured"_s;
    model().appear();
    // The connections fail to load, and the events are still asked for: one failure does not stop
    // the other load.
    EXPECT_EQ(store->calls, (QStringList{u"loadConnections"_s, u"loadEvents"_s}));
    EXPECT_EQ(model().accessStateText(), u"notDetermined"_s);
    EXPECT_EQ(model().statusLabel(), u"Not chosen"_s);
    // A failed first load is not tried again by appearing again.
    model().appear();
    // Still the two calls of the first appearance, so the page remembers that it loaded and not
    // whether that succeeded.
    EXPECT_EQ(store->calls.size(), 2);

    store->failOn.clear();
    YCalendarConnection connection;
    connection.status = YCalendarConnectionStatus::connected;
    store->connections.connections = {connection};
    model().showConnectionCallback(u"Calendar connected. Reloading calendar connections."_s);
    // The callback adds one load of connections and one of events to the two calls already logged.
    EXPECT_EQ(store->calls.size(), 4);
    // The sentence survives the reload that the callback started, which therefore must not clear
    // or replace it.
    EXPECT_EQ(model().actionMessageText(), u"Calendar connected. Reloading calendar connections."_s);
    EXPECT_EQ(model().statusLabel(), u"Connected"_s);
    // An empty callback text removes the message that is showing.
    model().showConnectionCallback(QString());
    EXPECT_EQ(model().actionMessageText(), QString());
}

TEST_F(CalendarModel, MessagesAreShownInThePersonsLanguage)
{
    // The event has no start, so its row has to show the text for a missing date, which is checked
    // at the end.
    reader->calendars.insert(u"/cal/home.ics"_s, {localEvent(u"u"_s, u"T"_s, std::nullopt)});
    choose(u"/cal/home.ics"_s);
    model().setLanguageCode(u"de"_s);
    model().loadLocalEvents();
    // The key stays the English template with its placeholder; only the shown text is translated.
    EXPECT_EQ(model().actionKey(), u"Loaded %1 calendar events from this computer."_s);
    // Checked as different from English and not against the German words, so a reworded
    // translation does not break this test.
    EXPECT_NE(model().actionMessageText(), u"Loaded 1 calendar events from this computer."_s);
    EXPECT_TRUE(model().actionMessageText().contains(u'1'));
    EXPECT_NE(model().eventEntries()[0].dateText, u"No date"_s);
}

// Not inline: the first load is held on the worker while a second one runs to its end.
TEST(CalendarModelAsync, TheLatestBackendLoadWins)
{
    // A plain test without the fixture, whose inline scope would run both loads on this thread and
    // leave no way for them to overlap.
    auto store = std::make_shared<FakeCalendarStore>();
    CalendarServices services;
    services.store = store;
    services.reader = std::make_shared<InMemoryCalendarReader>();
    services.settings = std::make_shared<InMemoryUserDefaults>();
    CalendarIntegrationsModel model(services, nullptr, [] { return utc(2025, 3, 10, 12); }, QTimeZone::utc());

    QSemaphore entered;
    QSemaphore release;
    store->events = {backendEvent(1, u"Old"_s, utc(2025, 3, 11))};
    // Atomic because the gate runs on worker threads. The exchange hands true to one caller only,
    // so just the first load is held and later ones pass straight through.
    std::atomic_bool first{true};
    store->eventsGate = [&] {
        if (!first.exchange(false))
            return;
        entered.release();
        release.acquire();
    };
    model.loadBackendEvents();
    // Waits until the first load has reached the gate. Its answer with "Old" is copied by then, so
    // the store's events can be replaced without changing it.
    ASSERT_TRUE(entered.tryAcquire(1, 5000));
    store->events = {backendEvent(2, u"New"_s, utc(2025, 3, 11))};
    // Runs while the first load still occupies its worker, so it needs a second thread to finish.
    model.loadBackendEvents();
    // Waiting this way keeps the event loop running, which the result needs to get from the worker
    // to the model on this thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.eventEntries().isEmpty(); }, 5000));
    EXPECT_EQ(model.eventEntries()[0].title, u"New"_s);
    // The flag is down although the older load is still held, so it follows the latest load and
    // not the number still running.
    EXPECT_FALSE(model.isLoadingEvents());
    release.release();
    // Lets the held load run to its end on the worker. Its result must then be given the chance to
    // arrive, so the events are processed next; without that the last checks would pass without
    // testing anything.
    asyncPool().waitForDone(5000);
    QCoreApplication::processEvents();
    // "Old" has come back after "New" and must be dropped: the order of the calls decides, not the
    // order of the answers.
    EXPECT_EQ(model.eventEntries()[0].title, u"New"_s);
    EXPECT_FALSE(model.isLoadingEvents());
}

} // namespace
} // namespace yorvane::test
