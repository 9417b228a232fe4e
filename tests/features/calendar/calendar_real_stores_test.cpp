// The calendar page's model on what a person has: a calendar file on disk read with libical, the project list
// of the store on this computer (a real SQLite file), and the cloud calendar store talking to the loopback
// backend. A file event is imported and made into a task, and what the backend was sent is what the file holds.

#include "calendar_fixture.h"

#include "backend/backend_fixture.h"
#include "backend/cloud_calendar_integration_store.h"
#include "platform/ical_calendar_reader.h"
#include "store/local/local_project_data_store.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// The tests run on 10 March 2025, so the event of 12 March lies inside the import window and the
// one of 1 September outside it: a correct reading gives one row from two events. The folder test
// makes its second calendar by replacing exact pieces of this text, among them the DTSTART line
// with its CRLF and the first UID. A change to those bytes must be made there too, or the
// replacement silently matches nothing.
const char* const kCalendar = "BEGIN:VCALENDAR\r\n"
                              "VERSION:2.0\r\n"
                              "PRODID:-//test//EN\r\n"
                              "X-WR-CALNAME:Family\r\n"
                              "BEGIN:VEVENT\r\n"
                              "UID:dentist-1\r\n"
                              "DTSTAMP:20250301T000000Z\r\n"
                              "DTSTART:20250312T083000Z\r\n"
                              "DTEND:20250312T093000Z\r\n"
                              "SUMMARY:Dentist\r\n"
                              "LOCATION:Main Street 4\r\n"
                              "END:VEVENT\r\n"
                              "BEGIN:VEVENT\r\n"
                              "UID:far-away\r\n"
                              "DTSTAMP:20250301T000000Z\r\n"
                              "DTSTART:20250901T083000Z\r\n"
                              "SUMMARY:Outside the window\r\n"
                              "END:VEVENT\r\n"
                              "END:VCALENDAR\r\n";

// Each test scripts the backend's replies first and then builds its own model from the services
// and project store prepared here. The tests read the model straight after each call without
// waiting, so they count on the work having finished inside the call.
class CalendarOnRealStores : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        api();
        calendarFile = path(u"family.ics"_s);
        QFile file(calendarFile);
        // A fatal failure in SetUp keeps the test body from running, so no test meets services
        // that were never filled.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kCalendar);
        // Closing flushes the text to disk, so the reader later opens a complete file.
        file.close();
        services.store = std::make_shared<CloudCalendarIntegrationStore>(client);
        services.reader = std::make_shared<IcalCalendarReader>();
        services.settings = std::make_shared<InMemoryUserDefaults>();
        projects = std::make_shared<LocalProjectDataStore>(u"calendar-test"_s, path(u"store.sqlite"_s));
    }

    // This is the connection the import reply carries. Its id is the connectionId of the event in
    // that reply, so the two belong together and must be changed together.
    QJsonObject connectionJson() const
    {
        return object(R"({"id":"6f1b2e2c-3a4d-4e5f-8a9b-0c1d2e3f4a5b","provider":"apple","status":"connected",
            "scopes":[],"linked_auth_account":false,"created_at":"2025-03-01T09:00:00Z",
            "updated_at":"2025-03-01T09:30:00Z"})");
    }

    // Members are destroyed in reverse order, so this scope, declared first, outlives the services
    // and the project store below it.
    InlineAsyncScope inlineAsync;
    QString calendarFile;
    CalendarServices services;
    std::shared_ptr<LocalProjectDataStore> projects;
};

TEST_F(CalendarOnRealStores, AFileEventIsImportedAndMadeIntoATask)
{
    // Without this project the empty list checked below would prove nothing; with it, the list is
    // empty because a local project is left out.
    projects->createProject(QUuid::createUuid(), u"Only here"_s, ProjectMode::local);
    // The backend starts with no connections and no events, so the connected state and the backend
    // row seen at the end can come only from the import.
    backend.on(u"GET"_s, u"calendar/connections"_s,
               ScriptedReply::envelope(object(R"({"providers":[],"connections":[]})")));
    backend.on(u"GET"_s, u"calendar/events"_s, ScriptedReply::envelope(object(R"({"events":[]})")));

    // The clock is fixed so that the import window doesn't move with the day the test runs. Berlin
    // is one hour ahead of UTC on these dates, which is why 08:30 UTC in the file is expected as
    // 09:30 in the row.
    CalendarIntegrationsModel model(services, projects, [] { return utc(2025, 3, 10, 12); },
                                    QTimeZone("Europe/Berlin"));
    model.appear();
    EXPECT_EQ(model.accessStateText(), u"notDetermined"_s);
    EXPECT_TRUE(model.projects().isEmpty()) << "a project on this computer takes no task the backend makes";
    EXPECT_EQ(model.errorMessageText(), QString());

    model.chooseCalendarFiles({QUrl::fromLocalFile(calendarFile)});
    EXPECT_EQ(model.accessStateText(), u"authorized"_s);
    // The size is asserted, not merely expected, because first() on an empty list is not allowed.
    ASSERT_EQ(model.eventEntries().size(), 1);
    // The row is copied, since the import further down changes the list and the file event's id is
    // still needed to select it.
    const CalendarEventEntry row = model.eventEntries().first();
    EXPECT_EQ(row.title, u"Dentist"_s);
    EXPECT_EQ(row.location, u"Main Street 4"_s);
    EXPECT_EQ(row.calendarName, u"Family"_s);
    EXPECT_EQ(row.providerName, u"Device"_s);
    EXPECT_EQ(row.dateText, u"12 Mar 2025, 09:30 - 10:30"_s);

    // The reply repeats the file event's UID and start time, so it describes the same event under
    // an id of the backend's own.
    QJsonObject reply = object(R"({"imported":1,"updated":0,"skipped":0,"events":[
        {"id":"a1b2c3d4-0000-4000-8000-00000000000a","connectionId":"6f1b2e2c-3a4d-4e5f-8a9b-0c1d2e3f4a5b",
         "provider":"apple","providerEventId":"dentist-1","title":"Dentist","allDay":false,
         "startsAt":"2025-03-12T08:30:00Z","lastSeenAt":"2025-03-10T12:00:00Z",
         "createdAt":"2025-03-10T12:00:00Z","updatedAt":"2025-03-10T12:00:00Z"}]})");
    reply.insert(u"connection"_s, connectionJson());
    // The backend's copy names the calendar the file event named.
    QJsonObject copy = reply[u"events"_s].toArray().first().toObject();
    // The calendar id is worked out from the path of this run's file, so it can't stand in the
    // JSON text above. The object is a copy taken out of the reply, and the change counts only
    // once the array is put back.
    copy.insert(u"calendarId"_s, IcalCalendarReader::fileCalendarId(calendarFile));
    reply.insert(u"events"_s, QJsonArray{copy});
    backend.on(u"POST"_s, u"calendar/native/apple/events"_s, ScriptedReply::envelope(reply));
    // The address holds the id given by the import reply, so the task request can be answered only
    // if the model imports first and then uses the backend's id, not the file event's.
    backend.on(u"POST"_s, u"calendar/events/a1b2c3d4-0000-4000-8000-00000000000a/create-task"_s,
               ScriptedReply::envelope(object(R"({"event_id":"a1b2c3d4-0000-4000-8000-00000000000a",
                   "task_id":"0f8fad5b-d9cb-469f-a165-70867728950e","already_linked":false})")));

    model.setSelectedEventIdText(row.eventId);
    // One call has to do both steps: the selected event exists only in the file, so it is imported
    // before a task can be made from it.
    model.createTaskFromSelectedEvent();
    EXPECT_EQ(model.errorMessageText(), QString());
    EXPECT_EQ(model.actionMessageText(), u"Calendar event imported and task created."_s);
    ASSERT_EQ(model.eventEntries().size(), 1) << "the file event is listed once, as the backend's copy";
    // The selection moves from the file event's id to the backend copy's, so the page still has a
    // selected event once the two are merged into one row.
    EXPECT_EQ(model.selectedEventId(), u"backend-a1b2c3d4-0000-4000-8000-00000000000a"_s);
    EXPECT_EQ(model.importButtonTitle(), u"Imported"_s);
    EXPECT_EQ(model.statusLabel(), u"Connected"_s);

    const auto imports = backend.requests(u"POST"_s, u"calendar/native/apple/events"_s);
    ASSERT_EQ(imports.size(), 1);
    const QJsonObject sent = imports[0].json().toObject()[u"events"_s].toArray().first().toObject();
    EXPECT_EQ(sent[u"providerEventId"_s].toString(), u"dentist-1"_s);
    EXPECT_EQ(sent[u"startsAt"_s].toString(), u"2025-03-12T08:30:00Z"_s);
    EXPECT_FALSE(sent[u"calendarId"_s].toString().contains(u'/')) << "no local path leaves the computer";
    const auto creates = backend.requests(u"POST"_s,
                                          u"calendar/events/a1b2c3d4-0000-4000-8000-00000000000a/create-task"_s);
    ASSERT_EQ(creates.size(), 1);
    // No destination was chosen in this test, so the body shows the default, which is personal.
    EXPECT_EQ(creates[0].json().toObject(), object(R"({"scope":"personal"})"));
}

TEST_F(CalendarOnRealStores, BackendFailuresShowTheirSentence)
{
    // Only the connections request fails. The events request is given a good answer, so the
    // sentence checked below must come from the 401.
    backend.on(u"GET"_s, u"calendar/connections"_s, ScriptedReply::failure(401, u"unauthorized"_s, u"Token is no longer valid"_s));
    backend.on(u"GET"_s, u"calendar/events"_s, ScriptedReply::envelope(object(R"({"events":[]})")));
    CalendarIntegrationsModel model(services, projects, [] { return utc(2025, 3, 10, 12); }, QTimeZone::utc());
    model.reloadConnections();
    // The sentence of the kind of failure, never the backend's words.
    EXPECT_EQ(model.errorMessageText(), u"You are signed out. Sign in again, then try once more."_s);
    // The loading mark has to be cleared on failure as well as on success, or the page would stay
    // busy.
    EXPECT_FALSE(model.isLoadingConnections());
}

// A folder as people keep one: calendars, files that are no calendars, and a calendar whose parser passes
// over a line. Its row counts the files that gave nothing apart from the entries passed over, each in the
// plural form its language gives the count.
TEST_F(CalendarOnRealStores, AFolderSaysHowManyFilesGaveNothingAndHowManyEntriesWereSkipped)
{
    const QString folder = path(u"calendars"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    // The file is closed when the lambda returns, so its bytes are on disk before the folder is
    // read.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(u"family.ics"_s, kCalendar);
    write(u"notes.ics"_s, "Milk, eggs, bread\n");
    write(u"todo.ics"_s, "not a calendar either\n");
    // The copy gets an end time that can't be parsed, placed ahead of its good DTEND. That line is
    // passed over while the event itself still counts. The new UID makes it a different event from
    // the one in family.ics, so the total is 1 + 1 = 2 events.
    QByteArray noted = kCalendar;
    noted.replace("DTSTART:20250312T083000Z\r\n", "DTSTART:20250312T083000Z\r\nDTEND:not-a-time\r\n");
    noted.replace("UID:dentist-1", "UID:dentist-2");
    write(u"work.ics"_s, noted);
    backend.on(u"GET"_s, u"calendar/connections"_s,
               ScriptedReply::envelope(object(R"({"providers":[],"connections":[]})")));
    backend.on(u"GET"_s, u"calendar/events"_s, ScriptedReply::envelope(object(R"({"events":[]})")));

    // The counts are picked to need both plural forms in one sentence: two files unread, but one
    // entry skipped in one file.
    const struct {
        const char* language;
        QString text;
    } rows[] = {
        {"en", u"2 events in the import window. 2 files could not be read, the first: notes.ics. 1 entry was "
               "skipped, in 1 of the files read."_s},
        {"de", u"2 Ereignisse im Importzeitraum. 2 Dateien konnten nicht gelesen werden, die erste: notes.ics. 1 "
               "Eintrag wurde übersprungen, in 1 der gelesenen Dateien."_s},
    };
    // The model is new for each language while the services and their settings are shared, so the
    // second round chooses the same folder again and must still end with one source.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        CalendarIntegrationsModel model(services, projects, [] { return utc(2025, 3, 10, 12); },
                                        QTimeZone("Europe/Berlin"));
        model.setLanguageCode(QString::fromLatin1(row.language));
        model.appear();
        model.chooseCalendarFolder(QUrl::fromLocalFile(folder));
        model.loadLocalEvents();
        ASSERT_EQ(model.sourceEntries().size(), 1);
        EXPECT_EQ(model.sourceEntries().first().stateText, row.text);
        // Events were found, yet the tint is a warning because something in the folder was left
        // out.
        EXPECT_EQ(model.sourceEntries().first().stateTint, u"warning"_s);
    }
}

} // namespace
} // namespace yorvane::test
