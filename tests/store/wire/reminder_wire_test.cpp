/*
 * Checks how reminder replies become ManualReminder models and how the bodies that create, update
 * and snooze a reminder are written. A reply is first decoded, which throws DecodingError on
 * missing or mistyped fields, and then converted by toModel, which returns an empty optional when
 * the id, scope or status is not understood and otherwise falls back field by field. Bodies go the
 * other way, and their tests pin down which keys are left out, which are written as null and how
 * times and ids are spelled. The fixture fixes the clock, since missing creation and update times
 * are filled from it.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/reminder_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace yorvane {
namespace {

const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
const QUuid kReminder = QUuid::fromString(QString("0f8fad5b-d9cb-469f-a165-70867728950e"));
const QUuid kProject = QUuid::fromString(QString("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
const QUuid kWorkspace = QUuid::fromString(QString("a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d"));
const QUuid kUser = QUuid::fromString(QString("11111111-1111-4111-8111-111111111111"));

// Used for nested metadata in the edits and for the expected bodies, so both can be written as
// plain JSON text.
QJsonObject object(const char* text) { return json::parseObject(QByteArray(text)); }

// Holds just the four fields that decoding insists on: id, scope, title and status. Whatever a row
// edits is therefore the one difference from a reply that reads.
QJsonObject minimalReminder()
{
    return object(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","scope":"personal","title":"Call","status":"active"})");
}

// Clock::setCurrent receives a pointer into the fixture, so SetUp and TearDown must stay paired;
// without the reset the pointer would outlive clock_.
class ReminderWire : public ::testing::Test {
protected:
    void SetUp() override { Clock::setCurrent(&clock_); }
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

TEST_F(ReminderWire, DecodingFailsTheWholeReply)
{
    using Edit = std::function<void(QJsonObject&)>;
    // Optional fields such as notes and dueAt may be absent, but a value of the wrong type still
    // throws. metadata must be an object of plain values: a list or an object inside it is
    // refused, while numbers, booleans and null are accepted and turned into text.
    const std::vector<std::pair<const char*, Edit>> cases{
        {"no id", [](QJsonObject& r) { r.remove("id"); }},
        {"id as number", [](QJsonObject& r) { r.insert("id", 7); }},
        {"no scope", [](QJsonObject& r) { r.remove("scope"); }},
        {"title null", [](QJsonObject& r) { r.insert("title", QJsonValue::Null); }},
        {"no status", [](QJsonObject& r) { r.remove("status"); }},
        {"notes as number", [](QJsonObject& r) { r.insert("notes", 1); }},
        {"due at as number", [](QJsonObject& r) { r.insert("dueAt", 1767323045); }},
        {"workspace as boolean", [](QJsonObject& r) { r.insert("workspaceId", true); }},
        {"metadata as text", [](QJsonObject& r) { r.insert("metadata", "priority=high"); }},
        {"metadata as array", [](QJsonObject& r) { r.insert("metadata", QJsonArray{"high"}); }},
        {"metadata value an array", [](QJsonObject& r) { r.insert("metadata", object(R"({"tags":["a"]})")); }},
        {"metadata value an object", [](QJsonObject& r) { r.insert("metadata", object(R"({"x":{"y":1}})")); }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        QJsonObject r = minimalReminder();
        edit(r);
        EXPECT_THROW(ReminderResponseDTO::fromJson({{"reminder", r}}), DecodingError);
    }
    // The outer reminder key is needed too, and a null there does not count as an empty reminder.
    EXPECT_THROW(ReminderResponseDTO::fromJson({}), DecodingError);
    EXPECT_THROW(ReminderResponseDTO::fromJson({{"reminder", QJsonValue::Null}}), DecodingError);
}

TEST_F(ReminderWire, FullReminderReadsAlikeInSnakeAndCamelCase)
{
    // The two texts hold the same values and differ only in how keys of two words are spelled, so
    // one expected model serves both. The unknown key "extra" must be ignored.
    const char* camel = R"({"reminder":{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E",
        "workspaceId":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d","userId":"11111111-1111-4111-8111-111111111111",
        "scope":"project","projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","title":" Call ","notes":"",
        "dueAt":"2025-03-01T09:00:00Z","timezone":"Europe/Berlin","recurrence":"FREQ=DAILY","status":"snoozed",
        "snoozedUntil":"2025-03-01T10:00:00.250Z","completedAt":null,
        "metadata":{"priority":"high","source":"elsewhere","count":3,"ratio":0.5,"flag":true,"gone":null},
        "createdAt":"2025-02-01T08:00:00+01:00","updatedAt":"2025-02-02T08:00:00Z","extra":1}})";
    const char* snake = R"({"reminder":{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E",
        "workspace_id":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d","user_id":"11111111-1111-4111-8111-111111111111",
        "scope":"project","project_id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","title":" Call ","notes":"",
        "due_at":"2025-03-01T09:00:00Z","timezone":"Europe/Berlin","recurrence":"FREQ=DAILY","status":"snoozed",
        "snoozed_until":"2025-03-01T10:00:00.250Z","completed_at":null,
        "metadata":{"priority":"high","source":"elsewhere","count":3,"ratio":0.5,"flag":true,"gone":null},
        "created_at":"2025-02-01T08:00:00+01:00","updated_at":"2025-02-02T08:00:00Z","extra":1}})";

    ManualReminder expected;
    expected.id = kReminder;
    expected.workspaceId = kWorkspace;
    expected.userId = kUser;
    expected.scope = YTaskScope::project;
    expected.projectId = kProject;
    expected.title = " Call ";
    // Empty notes stay an empty text, which is not the same as unset notes. The title above
    // likewise keeps its spaces.
    expected.notes = QString("");
    expected.dueAt = QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC);
    expected.timezone = QString("Europe/Berlin");
    expected.recurrence = QString("FREQ=DAILY");
    // Taken from the "priority" entry of the metadata. That entry also stays in the map below.
    expected.priority = ManualReminderPriority::high;
    expected.status = ManualReminderStatus::snoozed;
    expected.snoozedUntil = QDateTime(QDate(2025, 3, 1), QTime(10, 0, 0, 250), Qt::UTC);
    // 08:00 at an offset of +01:00 is 07:00 UTC.
    expected.createdAt = QDateTime(QDate(2025, 2, 1), QTime(7, 0), Qt::UTC);
    expected.updatedAt = QDateTime(QDate(2025, 2, 2), QTime(8, 0), Qt::UTC);
    // Values become text: the number 3 is "3", 0.5 is "0.5" and true is "true". A null keeps its
    // key and becomes an empty text.
    expected.metadata = {{"priority", "high"}, {"source", "elsewhere"}, {"count", "3"},
                         {"ratio", "0.5"},     {"flag", "true"},        {"gone", ""}};

    for (const char* text : {camel, snake}) {
        SCOPED_TRACE(text);
        // toModel returns an optional, and an empty one compares unequal to a plain reminder, so
        // no separate check for a value is needed.
        EXPECT_EQ(wire::decodeReply<ReminderResponseDTO>(text).toModel(), expected);
    }
}

TEST_F(ReminderWire, ReminderConversion)
{
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        std::function<void(const std::optional<ManualReminder>&)> check;
    };
    // Comparing with nullopt does not dereference the result, so this check also works when no
    // reminder came out.
    auto none = [](const std::optional<ManualReminder>& r) { EXPECT_EQ(r, std::nullopt); };
    // Builds a check for one priority. p is captured by value because the returned lambda runs
    // later, in the loop, when the parameter of this call no longer exists.
    auto priority = [](ManualReminderPriority p) {
        return [p](const std::optional<ManualReminder>& r) {
            // ASSERT returns from this lambda alone: it keeps an empty optional from being
            // dereferenced below, while the remaining rows still run.
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->priority, p);
        };
    };
    // Status and scope names are matched by exact case, and an unknown one costs the whole
    // reminder. Priority is more lenient: "URGENT" is not recognised either, but gives normal.
    const Case cases[] = {
        {"status done", [](QJsonObject& r) { r.insert("status", "done"); }, none},
        {"status with a capital", [](QJsonObject& r) { r.insert("status", "Active"); }, none},
        {"scope with a capital", [](QJsonObject& r) { r.insert("scope", "Personal"); }, none},
        {"id not a UUID", [](QJsonObject& r) { r.insert("id", "r-1"); }, none},
        {"no metadata", [](QJsonObject&) {}, priority(ManualReminderPriority::normal)},
        {"priority urgent", [](QJsonObject& r) { r.insert("metadata", object(R"({"priority":"urgent"})")); },
         priority(ManualReminderPriority::urgent)},
        {"priority in capitals", [](QJsonObject& r) { r.insert("metadata", object(R"({"priority":"URGENT"})")); },
         priority(ManualReminderPriority::normal)},
        {"priority as a number",
         [](QJsonObject& r) { r.insert("metadata", object(R"({"priority":3})")); },
         [](const std::optional<ManualReminder>& r) {
             ASSERT_TRUE(r.has_value());
             EXPECT_EQ(r->priority, ManualReminderPriority::normal);
             // The number turns into "3", which names no priority, so the field falls back to
             // normal while the entry itself is kept.
             EXPECT_EQ(r->metadata, (QMap<QString, QString>{{"priority", "3"}}));
         }},
        {"metadata null", [](QJsonObject& r) { r.insert("metadata", QJsonValue::Null); },
         [](const std::optional<ManualReminder>& r) {
             ASSERT_TRUE(r.has_value());
             // null in place of the metadata reads as an empty map, whereas text or an array there
             // fails decoding.
             EXPECT_TRUE(r->metadata.isEmpty());
         }},
        {"ids that are not UUIDs",
         [](QJsonObject& r) {
             // Unlike the reminder's own id, these three may fail to read: each becomes unset and
             // the reminder is still converted.
             r.insert("workspaceId", "w1");
             r.insert("userId", "");
             r.insert("projectId", "p1");
         },
         [](const std::optional<ManualReminder>& r) {
             ASSERT_TRUE(r.has_value());
             EXPECT_EQ(r->workspaceId, std::nullopt);
             EXPECT_EQ(r->userId, std::nullopt);
             EXPECT_EQ(r->projectId, std::nullopt);
         }},
        {"project scope without a project", [](QJsonObject& r) { r.insert("scope", "project"); },
         [](const std::optional<ManualReminder>& r) {
             ASSERT_TRUE(r.has_value());
             // Conversion does not tie the scope to the project id. The scope stays project with
             // no id beside it, so code that uses the model has to allow for that pair.
             EXPECT_EQ(r->scope, YTaskScope::project);
             EXPECT_EQ(r->projectId, std::nullopt);
         }},
        {"dates that do not read",
         [](QJsonObject& r) {
             // None of the three reads as a time: the first has no time of day, the second is
             // empty, and the third has a space in place of the T and no zone.
             r.insert("dueAt", "2025-03-01");
             r.insert("snoozedUntil", "");
             r.insert("completedAt", "2025-03-01 09:00:00");
         },
         [](const std::optional<ManualReminder>& r) {
             ASSERT_TRUE(r.has_value());
             EXPECT_EQ(r->dueAt, std::nullopt);
             EXPECT_EQ(r->snoozedUntil, std::nullopt);
             EXPECT_EQ(r->completedAt, std::nullopt);
             // The edit leaves createdAt and updatedAt out, and unlike the three optional times
             // above they are filled from the clock.
             EXPECT_EQ(r->createdAt, kNow);
             EXPECT_EQ(r->updatedAt, kNow);
         }},
        {"update time read on its own", [](QJsonObject& r) { r.insert("createdAt", "2025-03-01T09:00:00Z"); },
         [](const std::optional<ManualReminder>& r) {
             ASSERT_TRUE(r.has_value());
             EXPECT_EQ(r->createdAt, QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC));
             // updatedAt is not copied from createdAt. Each of the two falls back to the clock on
             // its own.
             EXPECT_EQ(r->updatedAt, kNow);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject r = minimalReminder();
        // The edit must come before the reply is built, because the braces below put a copy of r
        // into the outer object.
        c.edit(r);
        c.check(ReminderResponseDTO::fromJson({{"reminder", r}}).toModel());
    }
}

TEST_F(ReminderWire, BodiesTellUnchangedFromClearedFromSet)
{
    // Parsed from capitals, while the expected bodies have the id in lower case.
    const QUuid upper = QUuid::fromString(QString("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    // 10:00 at a fixed offset of 3600 seconds east of UTC, which is 09:00 UTC. The bodies must
    // write the UTC time, with three digits of milliseconds and a Z.
    const QDateTime due(QDate(2025, 3, 1), QTime(10, 0), QTimeZone(3600));
    const QMap<QString, QString> metadata{{"priority", "high"}, {"source", "yorvane-mac"}};
    // actual is finished JSON, since each body is built and written while the table is set up.
    // expected is parsed before the comparison, so the order of its keys and its line breaks do
    // not count.
    struct Case {
        const char* name;
        QJsonObject actual;
        const char* expected;
    };
    const Case cases[] = {
        {"update: nothing", UpdateReminderBody{}.toJson(), "{}"},
        {"update: notes cleared", [] {
             UpdateReminderBody b;
             // A Patch that is left alone writes no key, null() writes the key with null to clear
             // the field, and value() writes a new value.
             b.notes = Patch<QString>::null();
             return b.toJson();
         }(),
         R"({"notes":null})"},
        {"update: status only", [] {
             UpdateReminderBody b;
             // Assigned directly, as title and metadata are, and not through a Patch. That is why
             // the row that clears fields below names none of these three.
             b.status = ManualReminderStatus::completed;
             return b.toJson();
         }(),
         R"({"status":"completed"})"},
        {"update: every clearable field cleared", [] {
             UpdateReminderBody b;
             b.notes = Patch<QString>::null();
             b.dueAt = Patch<QDateTime>::null();
             b.timezone = Patch<QString>::null();
             b.recurrence = Patch<QString>::null();
             b.snoozedUntil = Patch<QDateTime>::null();
             return b.toJson();
         }(),
         R"({"notes":null,"dueAt":null,"timezone":null,"recurrence":null,"snoozedUntil":null})"},
        {"update: every field set", [&] {
             // The lambda captures by reference to reach due and metadata. It is called on the
             // spot, so both still exist.
             UpdateReminderBody b;
             b.title = QString("T");
             b.notes = Patch<QString>::value("n");
             b.dueAt = Patch<QDateTime>::value(due);
             b.timezone = Patch<QString>::value("Europe/Berlin");
             b.recurrence = Patch<QString>::value("FREQ=DAILY");
             b.status = ManualReminderStatus::active;
             // 60 seconds after due, so 09:00 becomes 09:01 in UTC.
             b.snoozedUntil = Patch<QDateTime>::value(due.addSecs(60));
             b.metadata = metadata;
             return b.toJson();
         }(),
         R"({"title":"T","notes":"n","dueAt":"2025-03-01T09:00:00.000Z","timezone":"Europe/Berlin",
             "recurrence":"FREQ=DAILY","status":"active","snoozedUntil":"2025-03-01T09:01:00.000Z",
             "metadata":{"priority":"high","source":"yorvane-mac"}})"},
        {"update: empty metadata set", [] {
             UpdateReminderBody b;
             // Assigning an empty map differs from assigning none: it is written as {}, while the
             // first row, which leaves metadata alone, writes no key.
             b.metadata = QMap<QString, QString>{};
             return b.toJson();
         }(),
         R"({"metadata":{}})"},
        {"create: personal minimal", [&] {
             // The scope is left at its default, personal. Unset optional fields are left out, but
             // a create body writes metadata as {} even when nobody assigned it, unlike an update
             // body.
             CreateReminderBody b;
             b.id = upper;
             b.title = "Call";
             return b.toJson();
         }(),
         R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","scope":"personal","title":"Call","metadata":{}})"},
        {"create: personal never names a project", [&] {
             CreateReminderBody b;
             b.id = upper;
             b.title = "Call";
             // Dropped without an error because the scope is personal: the expected JSON is the
             // same as in the row before. The project id is written only together with the project
             // scope, as in the next row.
             b.projectId = kProject;
             return b.toJson();
         }(),
         R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","scope":"personal","title":"Call","metadata":{}})"},
        {"create: project with everything", [&] {
             CreateReminderBody b;
             b.id = upper;
             b.scope = YTaskScope::project;
             b.projectId = QUuid::fromString(QString("6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40"));
             b.title = "Call";
             b.notes = QString("n");
             b.dueAt = due;
             b.timezone = QString("Europe/Berlin");
             b.recurrence = QString("FREQ=WEEKLY");
             b.metadata = metadata;
             return b.toJson();
         }(),
         R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","scope":"project",
             "projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","title":"Call","notes":"n",
             "dueAt":"2025-03-01T09:00:00.000Z","timezone":"Europe/Berlin","recurrence":"FREQ=WEEKLY",
             "metadata":{"priority":"high","source":"yorvane-mac"}})"},
        {"snooze", SnoozeReminderBody{due}.toJson(), R"({"snoozedUntil":"2025-03-01T09:00:00.000Z"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, object(c.expected));
    }
}

} // namespace
} // namespace yorvane
