// The calendar store against the loopback backend: the requests it sends (window days, provider, bodies and
// paths) and what it makes of the replies (unknown records dropped, a missing key failing the reply).

#include "backend/cloud_calendar_integration_store.h"
#include "backend_fixture.h"

#include <QJsonArray>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// QUuid keeps the value and not the spelling, so the lower-case ids in the replies below compare
// equal to these two constants.
const QUuid kEvent = QUuid::fromString(QStringLiteral("A1B2C3D4-0000-4000-8000-00000000000A"));
const QUuid kProject = QUuid::fromString(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));

// Provider and status are plain text, so a test can pass a value outside the program's enums, such
// as "outlook" or "paused". The keys here are in snake case while eventJson writes camel case, so
// between them the tests cover both key forms.
QJsonObject connectionJson(const char* provider = "apple", const char* status = "connected")
{
    QJsonObject o = object(R"({"id":"6f1b2e2c-3a4d-4e5f-8a9b-0c1d2e3f4a5b","scopes":["read"],
        "linked_auth_account":false,"created_at":"2025-03-01T09:00:00Z","updated_at":"2025-03-01T09:30:00.250Z"})");
    o.insert(QStringLiteral("provider"), QString::fromLatin1(provider));
    o.insert(QStringLiteral("status"), QString::fromLatin1(status));
    return o;
}

// A complete event apart from its optional parts: it has no end and no calendar name, and the
// tests rely on both being absent. The blanks around the title are there to show whether reading
// trims it.
QJsonObject eventJson(const char* id, const char* provider, const char* eventId = "uid-1")
{
    QJsonObject o = object(R"({"connectionId":"6f1b2e2c-3a4d-4e5f-8a9b-0c1d2e3f4a5b","calendarId":"cal",
        "title":" Standup ","allDay":false,"startsAt":"2025-03-02T09:00:00Z","lastSeenAt":"2025-03-01T00:00:00Z",
        "createdAt":"2025-03-01T00:00:00Z","updatedAt":"2025-03-01T00:00:00Z"})");
    o.insert(QStringLiteral("id"), QString::fromLatin1(id));
    o.insert(QStringLiteral("provider"), QString::fromLatin1(provider));
    o.insert(QStringLiteral("providerEventId"), QString::fromLatin1(eventId));
    return o;
}

class CalendarStoreTest : public BackendTest {
protected:
    // Each call builds a new store over the fixture's client, so nothing a store might hold passes
    // from one request to the next.
    CloudCalendarIntegrationStore store()
    {
        api();
        return CloudCalendarIntegrationStore(client);
    }
};

// The store sends whole UTC days, so the time of day falls away: noon on 16 April goes out as
// 2025-04-16. The same window is loaded twice, and only the provider argument differs.
TEST_F(CalendarStoreTest, EventWindowIsSentAsUtcDaysWithTheProviderThird)
{
    backend.on(QStringLiteral("GET"), QStringLiteral("calendar/events"),
               ScriptedReply::envelope(object(R"({"events":[]})")));
    // 00:30 on the 2nd in Helsinki is still the 1st in UTC.
    const QDateTime from(QDate(2025, 3, 2), QTime(0, 30), QTimeZone("Europe/Helsinki"));
    const QDateTime to(QDate(2025, 4, 16), QTime(12, 0), QTimeZone::utc());
    store().loadEvents(from, to, std::nullopt);
    store().loadEvents(from, to, YCalendarProvider::apple);

    const auto sent = backend.requests(QStringLiteral("GET"), QStringLiteral("calendar/events"));
    ASSERT_EQ(sent.size(), 2);
    using Items = QList<std::pair<QString, QString>>;
    // These are lists, so the order of the query items counts as well as their values. Without a
    // provider the item is left out, not sent empty.
    EXPECT_EQ(sent[0].query, (Items{{"from", "2025-03-01"}, {"to", "2025-04-16"}}));
    EXPECT_EQ(sent[1].query, (Items{{"from", "2025-03-01"}, {"to", "2025-04-16"}, {"provider", "apple"}}));
}

TEST_F(CalendarStoreTest, EventRepliesKeepKnownProvidersInOrder)
{
    // The outlook event is otherwise well formed, so its provider alone gets it dropped, and it
    // must not take its neighbours with it. The first id is in upper case to test the spelling of
    // the resulting id.
    QJsonArray events{eventJson("A1B2C3D4-0000-4000-8000-000000000001", "google"),
                      eventJson("a1b2c3d4-0000-4000-8000-000000000002", "outlook"),
                      eventJson("a1b2c3d4-0000-4000-8000-000000000003", "apple", "uid-3")};
    backend.on(QStringLiteral("GET"), QStringLiteral("calendar/events"),
               ScriptedReply::envelope(QJsonObject{{QStringLiteral("events"), events}}));
    const QList<YCalendarImportEvent> got = store().loadEvents(QDateTime::currentDateTimeUtc(),
                                                               QDateTime::currentDateTimeUtc(), std::nullopt);
    // An ASSERT, because a shorter list would make the indexing below run past its end.
    ASSERT_EQ(got.size(), 2);
    // The id is the prefix "backend-" and the UUID in lower case, although the reply spelled it
    // A1B2C3D4.
    EXPECT_EQ(got[0].id, "backend-a1b2c3d4-0000-4000-8000-000000000001");
    EXPECT_EQ(got[0].provider, YCalendarProvider::google);
    EXPECT_TRUE(got[0].source.isBackendEvent());
    // The reply names no calendar, so the calendar's id "cal" stands in for the name.
    EXPECT_EQ(got[0].calendarName, got[0].providerCalendarId);
    // Reading keeps the blanks around a title; trimming happens only when a local event is sent
    // for import, as the last test shows.
    EXPECT_EQ(got[0].title, " Standup ");
    EXPECT_EQ(got[0].startsAt, QDateTime(QDate(2025, 3, 2), QTime(9, 0), QTimeZone::utc()));
    EXPECT_EQ(got[0].endsAt, std::nullopt);
    EXPECT_EQ(got[1].providerEventId, "uid-3");
}

TEST_F(CalendarStoreTest, ConnectionsDropUnknownProvidersAndStatuses)
{
    // The first provider uses snake-case keys and the second camel case. The yahoo entry has every
    // key the google one has, so only its unknown name can explain its absence from the result.
    QJsonObject reply = object(R"({"providers":[
        {"provider":"google","label":"Google","configured":true,"connectable":true,"native_only":false,
         "linked_auth_account":true,"notes":["n1"]},
        {"provider":"yahoo","label":"Y","configured":true,"connectable":true,"nativeOnly":false,
         "linkedAuthAccount":false,"notes":[]}]})");
    // One good record, then one with an unknown status and one with an unknown provider, so each
    // reason for dropping a connection is tested apart from the other.
    reply.insert(QStringLiteral("connections"),
                 QJsonArray{connectionJson("apple", "connected"), connectionJson("apple", "paused"),
                            connectionJson("outlook", "connected")});
    backend.on(QStringLiteral("GET"), QStringLiteral("calendar/connections"), ScriptedReply::envelope(reply));
    const YCalendarConnectionsSnapshot got = store().loadConnections();
    ASSERT_EQ(got.providers.size(), 1);
    EXPECT_EQ(got.providers[0],
              (YCalendarProviderSummary{YCalendarProvider::google, "Google", true, true, false, true, {"n1"}}));
    ASSERT_EQ(got.connections.size(), 1);
    EXPECT_EQ(got.connections[0].status, YCalendarConnectionStatus::connected);
    EXPECT_EQ(got.connections[0].accountEmail, std::nullopt);
    // The fraction .250 in updated_at has to survive as 250 milliseconds, while created_at in the
    // same record has no fraction and must be readable too.
    EXPECT_EQ(got.connections[0].updatedAt, QDateTime(QDate(2025, 3, 1), QTime(9, 30, 0, 250), QTimeZone::utc()));
}

// An unknown provider costs a single record, but a missing key or a malformed id makes the call
// throw, even when the rest of the reply is sound.
TEST_F(CalendarStoreTest, AMissingRequiredKeyFailsTheWholeReply)
{
    const struct {
        const char* name;
        const char* path;
        QJsonObject reply;
    } rows[] = {
        {"connectionsWithoutProviders", "calendar/connections", object(R"({"connections":[]})")},
        {"eventWithoutLastSeen", "calendar/events",
         QJsonObject{{QStringLiteral("events"), QJsonArray{[] {
                          // Starting from a complete event and removing one key makes lastSeenAt
                          // the only possible cause of the failure.
                          QJsonObject e = eventJson("a1b2c3d4-0000-4000-8000-000000000001", "google");
                          e.remove(QStringLiteral("lastSeenAt"));
                          return e;
                      }()}}}},
        {"eventIdNotUuid", "calendar/events",
         QJsonObject{{QStringLiteral("events"), QJsonArray{eventJson("nope", "google")}}}},
    };
    for (const auto& row : rows) {
        backend.on(QStringLiteral("GET"), QString::fromLatin1(row.path), ScriptedReply::envelope(row.reply));
        const QString message = errorOf([&] {
            if (QString::fromLatin1(row.path) == "calendar/connections")
                store().loadConnections();
            else
                store().loadEvents(QDateTime::currentDateTimeUtc(), QDateTime::currentDateTimeUtc(), std::nullopt);
        });
        // The error must open with the path of the request whose reply could not be read, as in
        // "calendar/events: "; the wording after that is left open.
        EXPECT_TRUE(message.startsWith(QString::fromLatin1(row.path) + u": "_s))
            << row.name << ": " << message.toStdString();
    }
}

TEST_F(CalendarStoreTest, CreateCallsSendScopeAndLowerCaseIds)
{
    // The paths are scripted in lower case while kEvent was written in upper case, so an id sent
    // as first spelled would not match them.
    backend.on(QStringLiteral("POST"), QStringLiteral("calendar/events/a1b2c3d4-0000-4000-8000-00000000000a/create-task"),
               ScriptedReply::envelope(object(R"({"event_id":"a1b2c3d4-0000-4000-8000-00000000000a",
                   "task_id":"0f8fad5b-d9cb-469f-a165-70867728950e","already_linked":true})")));
    backend.on(QStringLiteral("POST"),
               QStringLiteral("calendar/events/a1b2c3d4-0000-4000-8000-00000000000a/create-reminder"),
               ScriptedReply::envelope(object(R"({"eventId":"a1b2c3d4-0000-4000-8000-00000000000a",
                   "reminderId":"0f8fad5b-d9cb-469f-a165-70867728950e"})")));

    const YCalendarCreateTaskResult task = store().createTask(kEvent, YTaskScope::personal, std::nullopt);
    EXPECT_EQ(task, (YCalendarCreateTaskResult{kEvent, kProject, true}));
    // A reply without alreadyLinked is not read at all.
    EXPECT_TRUE(errorOf([&] { store().createReminder(kEvent, YTaskScope::project, kProject); })
                    .startsWith(u"calendar/"_s));

    const auto sent = backend.requests();
    // Two requests, because the reminder is posted before its reply turns out to be unreadable.
    ASSERT_EQ(sent.size(), 2);
    // Whole objects are compared, so a personal task must leave projectId out altogether; sending
    // it as null would fail here.
    EXPECT_EQ(sent[0].json().toObject(), object(R"({"scope":"personal"})"));
    EXPECT_EQ(sent[1].json().toObject(),
              object(R"({"scope":"project","projectId":"0f8fad5b-d9cb-469f-a165-70867728950e"})"));
}

// A local event with the bare minimum: a blank title, no calendar and no start. Its id carries the
// prefix "apple-", but the import sends the plain uid from providerEventId.
YCalendarImportEvent local(const QString& uid)
{
    YCalendarImportEvent e;
    e.id = "apple-" + uid;
    e.source = YCalendarImportSource::localEvent(uid);
    e.providerEventId = uid;
    e.title = QStringLiteral("   ");
    e.timezone = QStringLiteral("Europe/Helsinki");
    return e;
}

TEST_F(CalendarStoreTest, ImportSendsOnlyLocalEventsAndNeedsTheConnection)
{
    // It differs from a local event only in its source, so the source alone decides that it is not
    // sent.
    YCalendarImportEvent backendCopy = local(QStringLiteral("b"));
    backendCopy.source = YCalendarImportSource::backendEvent(kEvent);
    EXPECT_EQ(errorOf([&] { store().importLocalEvents({backendCopy}); }),
              "Select at least one calendar event to import.");
    // With nothing left after filtering, the store must fail before it contacts the backend.
    EXPECT_TRUE(backend.requests().isEmpty());

    QJsonObject reply = object(R"({"imported":1,"updated":0,"skipped":0})");
    reply.insert(QStringLiteral("connection"), connectionJson());
    reply.insert(QStringLiteral("events"), QJsonArray{eventJson("a1b2c3d4-0000-4000-8000-00000000000a", "apple", "u1"),
                                                      eventJson("a1b2c3d4-0000-4000-8000-00000000000b", "outlook")});
    backend.on(QStringLiteral("POST"), QStringLiteral("calendar/native/apple/events"), ScriptedReply::envelope(reply));

    // The calendar name and the link are filled in to show that neither is sent. The title loses
    // its outer blanks and line break, and the half second in the start is cut: 09:30:00.500 goes
    // out as 09:30:00Z.
    YCalendarImportEvent full = local(QStringLiteral("u1"));
    full.title = QStringLiteral(" Dentist\n");
    full.providerCalendarId = QStringLiteral("work");
    full.calendarName = QStringLiteral("Work");
    full.htmlLink = QStringLiteral("https://example.test/e");
    full.startsAt = QDateTime(QDate(2025, 3, 1), QTime(9, 30, 0, 500), QTimeZone::utc());
    full.allDay = true;
    const YCalendarSyncResult result = store().importLocalEvents({full, backendCopy, local(QStringLiteral("u2"))});
    EXPECT_EQ(result.imported, 1);
    ASSERT_EQ(result.events.size(), 1);
    // The imported event comes back as a backend event under the id from the reply, no longer as
    // the local event "u1".
    EXPECT_EQ(result.events[0].source, YCalendarImportSource::backendEvent(kEvent));

    const auto sent = backend.requests();
    ASSERT_EQ(sent.size(), 1);
    // The raw string needs the delimiter j, because the text (No title) followed by a quote would
    // end a plain one early.
    EXPECT_EQ(sent[0].json().toObject(), object(R"j({"events":[
        {"providerEventId":"u1","calendarId":"work","title":"Dentist","startsAt":"2025-03-01T09:30:00Z",
         "allDay":true,"timezone":"Europe/Helsinki"},
        {"providerEventId":"u2","title":"(No title)","allDay":false,"timezone":"Europe/Helsinki"}]})j"));

    // The same record with a status the program does not know cannot stand as the import's connection.
    reply.insert(QStringLiteral("connection"), connectionJson("apple", "paused"));
    backend.on(QStringLiteral("POST"), QStringLiteral("calendar/native/apple/events"), ScriptedReply::envelope(reply));
    // Loading connections merely drops a paused record, but an import needs its connection, so
    // here the whole call fails although the reply also holds a usable event.
    EXPECT_EQ(errorOf([&] { store().importLocalEvents({full}); }), "Calendar import response could not be mapped.");
}

} // namespace
} // namespace yorvane::test
