/*
 * Checks how task, checklist and category JSON becomes model objects, and how request bodies
 * become JSON. Incoming data passes two stages: fromJson throws DecodingError for an unfit shape,
 * then toModel drops a row or falls back to a default when a well-typed value can't be used.
 * wire::decodeReply runs in front of these where snake_case keys must also be read, while tests
 * calling fromJson directly use camelCase keys. The fixture pins the current time, because
 * unreadable or absent creation and update times fall back to it. Most tests are tables of small
 * edits to a valid object, run in a loop that traces the case name.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/reply_decoding.h"
#include "store/wire/task_wire.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace yorvane {
namespace {

// The fixture's clock returns this moment, so a test that expects kNow in createdAt or updatedAt
// is checking the fallback to the current time.
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
// These ids repeat the UUID texts written out in the JSON literals below. Change a constant and
// its literals together, or the expected models stop matching.
const QUuid kTask = QUuid::fromString(QString("0f8fad5b-d9cb-469f-a165-70867728950e"));
const QUuid kProject = QUuid::fromString(QString("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
const QUuid kUser = QUuid::fromString(QString("a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d"));
const QUuid kCategory = QUuid::fromString(QString("99999999-8888-7777-6666-555555555555"));
const QUuid kItemA = QUuid::fromString(QString("11111111-1111-4111-8111-111111111111"));
const QUuid kItemB = QUuid::fromString(QString("22222222-2222-4222-8222-222222222222"));

// Lets expected JSON be written as text but compared as a parsed object, so key order and line
// breaks in the literals don't affect the result.
QJsonObject object(const char* text) { return json::parseObject(QByteArray(text)); }

// The smallest task that still decodes and converts. Tests start from a fresh copy and spoil or
// add one thing, so a new required field has to be added here too, or the tables would fail for
// the wrong reason.
QJsonObject minimalTask()
{
    return object(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","scope":"personal","title":"Pay rent",
                      "status":"todo"})");
}

// Builds a complete item owned by kTask. Callers that need a different owner or a broken field
// overwrite the key afterwards, since insert replaces an existing value.
QJsonObject checklistItem(const char* id, const char* title, int position)
{
    return {{"id", id}, {"taskId", "0f8fad5b-d9cb-469f-a165-70867728950e"}, {"title", title}, {"done", false},
            {"position", position}};
}

class TaskWire : public ::testing::Test {
protected:
    // The current clock is global state holding a pointer to a fixture member. TearDown runs
    // before the members are destroyed, so resetting it there keeps the pointer from outliving
    // clock_.
    void SetUp() override { Clock::setCurrent(&clock_); }
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

// Covers the first stage, where a missing required key or a wrong JSON type rejects everything. An
// id of 12 throws here, while an id such as "task-2" is a valid string and gets past fromJson, to
// be handled row by row in TaskConversion.
TEST_F(TaskWire, DecodingFailsTheWholeReply)
{
    using Edit = std::function<void(QJsonObject&)>;
    // Wraps an edit of one item into an edit of the whole task. The edit is captured by copy
    // because the returned closure outlives the parameter. The spoiled item sits after a good one,
    // so the case also shows that decoding looks past the first element.
    auto inItem = [](Edit edit) {
        return [edit](QJsonObject& t) {
            QJsonObject item = checklistItem("11111111-1111-4111-8111-111111111111", "a", 0);
            edit(item);
            t.insert("checklistItems", QJsonArray{checklistItem("22222222-2222-4222-8222-222222222222", "b", 1), item});
        };
    };
    // Same wrapping for completions, with a single row that is valid until the edit changes it.
    auto inCompletion = [](Edit edit) {
        return [edit](QJsonObject& t) {
            QJsonObject c{{"taskId", "0f8fad5b-d9cb-469f-a165-70867728950e"}, {"occurrenceDate", "2026-03-02"}};
            edit(c);
            t.insert("completions", QJsonArray{c});
        };
    };
    // Optional fields appear here too: description, dueAt and projectId may be left out, but a
    // value of the wrong type is still an error and isn't treated as absent. Numbers aren't
    // converted either, so 1.5 and "3" both fail as a position.
    const std::vector<std::pair<const char*, Edit>> cases{
        {"no id", [](QJsonObject& t) { t.remove("id"); }},
        {"id as number", [](QJsonObject& t) { t.insert("id", 12); }},
        {"no scope", [](QJsonObject& t) { t.remove("scope"); }},
        {"scope null", [](QJsonObject& t) { t.insert("scope", QJsonValue::Null); }},
        {"title as number", [](QJsonObject& t) { t.insert("title", 5); }},
        {"no status", [](QJsonObject& t) { t.remove("status"); }},
        {"position fractional", [](QJsonObject& t) { t.insert("position", 1.5); }},
        {"position as text", [](QJsonObject& t) { t.insert("position", "3"); }},
        {"description as boolean", [](QJsonObject& t) { t.insert("description", true); }},
        {"due at as number", [](QJsonObject& t) { t.insert("dueAt", 1767323045); }},
        {"project id as number", [](QJsonObject& t) { t.insert("projectId", 9); }},
        {"checklist as object", [](QJsonObject& t) { t.insert("checklistItems", QJsonObject{}); }},
        {"checklist item without done", inItem([](QJsonObject& i) { i.remove("done"); })},
        {"checklist item done as text", inItem([](QJsonObject& i) { i.insert("done", "true"); })},
        {"checklist item position null", inItem([](QJsonObject& i) { i.insert("position", QJsonValue::Null); })},
        {"checklist item as text", [](QJsonObject& t) { t.insert("checklistItems", QJsonArray{"x"}); }},
        {"completion without day", inCompletion([](QJsonObject& c) { c.remove("occurrenceDate"); })},
        {"completion task id as number", inCompletion([](QJsonObject& c) { c.insert("taskId", 1); })},
        {"created at as number", [](QJsonObject& t) { t.insert("createdAt", 1767323045); }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        QJsonObject task = minimalTask();
        edit(task);
        // The good task in front doesn't rescue the reply: one malformed task makes the list throw
        // instead of returning the remaining rows. The next check puts the same task in a
        // single-task reply.
        EXPECT_THROW(TaskListResponseDTO::fromJson({{"tasks", QJsonArray{minimalTask(), task}}}), DecodingError);
        EXPECT_THROW(TaskResponseDTO::fromJson({{"task", task}}), DecodingError);
    }
    // The envelope key is required as well. An empty object, a null list and a list sent where
    // "task" is expected all throw, so none of them can pass for an empty result.
    EXPECT_THROW(TaskListResponseDTO::fromJson({}), DecodingError);
    EXPECT_THROW(TaskListResponseDTO::fromJson({{"tasks", QJsonValue::Null}}), DecodingError);
    EXPECT_THROW(TaskResponseDTO::fromJson({{"tasks", QJsonArray{minimalTask()}}}), DecodingError);
}

TEST_F(TaskWire, ChecklistAndCategoryRepliesNeedTheirKeys)
{
    using Edit = std::function<void(QJsonObject&)>;
    // Null counts as a failure for a required field such as title, unlike the optional task
    // fields, where null means the default. A done value of 1 isn't accepted as true.
    const std::vector<std::pair<const char*, Edit>> itemCases{
        {"no id", [](QJsonObject& i) { i.remove("id"); }},
        {"no task id", [](QJsonObject& i) { i.remove("taskId"); }},
        {"title null", [](QJsonObject& i) { i.insert("title", QJsonValue::Null); }},
        {"done as number", [](QJsonObject& i) { i.insert("done", 1); }},
        {"no position", [](QJsonObject& i) { i.remove("position"); }},
    };
    for (const auto& [name, edit] : itemCases) {
        SCOPED_TRACE(name);
        QJsonObject item = checklistItem("11111111-1111-4111-8111-111111111111", "a", 0);
        edit(item);
        EXPECT_THROW(ChecklistItemResponseDTO::fromJson({{"item", item}}), DecodingError);
    }
    EXPECT_THROW(ChecklistItemResponseDTO::fromJson({}), DecodingError);

    // A category needs its id and label. Scope and projectId can be left out, as here, but the
    // last two cases show that a wrong type in them still throws.
    const QJsonObject category = object(R"({"id":"99999999-8888-7777-6666-555555555555","label":"Home"})");
    const std::vector<std::pair<const char*, Edit>> categoryCases{
        {"no id", [](QJsonObject& c) { c.remove("id"); }},
        {"no label", [](QJsonObject& c) { c.remove("label"); }},
        {"label null", [](QJsonObject& c) { c.insert("label", QJsonValue::Null); }},
        {"scope as number", [](QJsonObject& c) { c.insert("scope", 1); }},
        {"project id as boolean", [](QJsonObject& c) { c.insert("projectId", false); }},
    };
    for (const auto& [name, edit] : categoryCases) {
        SCOPED_TRACE(name);
        QJsonObject c = category;
        edit(c);
        EXPECT_THROW(TaskCategoryResponseDTO::fromJson({{"category", c}}), DecodingError);
        EXPECT_THROW(TaskCategoryListResponseDTO::fromJson({{"categories", QJsonArray{category, c}}}), DecodingError);
    }
    EXPECT_THROW(TaskCategoryListResponseDTO::fromJson({{"category", category}}), DecodingError);
}

// Both spellings must give the same model, down to the keys nested in checklist items and
// completions. The unknown key holding an object shows that unrecognised data is ignored and
// doesn't fail the decoding.
TEST_F(TaskWire, FullTaskReadsAlikeInSnakeAndCamelCase)
{
    const char* camel = R"({"tasks":[{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","scope":"project",
        "projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","assigneeUserId":"A3B9C1D2-0E4F-4A5B-8C6D-7E8F9A0B1C2D",
        "categoryId":"99999999-8888-7777-6666-555555555555","title":"  Ship  ","description":"",
        "status":"in_progress","position":7,"dueAt":"2026-03-05T17:00:00.125Z","recurrence":"FREQ=SOMETIMES",
        "checklistItems":[{"id":"11111111-1111-4111-8111-111111111111","taskId":"0f8fad5b-d9cb-469f-a165-70867728950e",
          "title":"First","done":true,"position":0}],
        "completions":[{"taskId":"0f8fad5b-d9cb-469f-a165-70867728950e","occurrenceDate":"2026-03-02"}],
        "nextOccurrenceAt":"not a day","createdAt":"2026-03-01T09:30:00Z","updatedAt":"2026-03-02T12:00:00+02:00",
        "someFutureKey":{"x":1}}]})";
    // Same values as the camelCase text with only the multi-word keys respelled. Keep the two in
    // step, because both are compared with one expected task.
    const char* snake = R"({"tasks":[{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","scope":"project",
        "project_id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","assignee_user_id":"A3B9C1D2-0E4F-4A5B-8C6D-7E8F9A0B1C2D",
        "category_id":"99999999-8888-7777-6666-555555555555","title":"  Ship  ","description":"",
        "status":"in_progress","position":7,"due_at":"2026-03-05T17:00:00.125Z","recurrence":"FREQ=SOMETIMES",
        "checklist_items":[{"id":"11111111-1111-4111-8111-111111111111","task_id":"0f8fad5b-d9cb-469f-a165-70867728950e",
          "title":"First","done":true,"position":0}],
        "completions":[{"task_id":"0f8fad5b-d9cb-469f-a165-70867728950e","occurrence_date":"2026-03-02"}],
        "next_occurrence_at":"not a day","created_at":"2026-03-01T09:30:00Z","updated_at":"2026-03-02T12:00:00+02:00",
        "some_future_key":{"x":1}}]})";

    YTask expected;
    // The id arrives in capitals and still equals kTask, since a QUuid compares by value and not
    // by the text it was read from.
    expected.id = kTask;
    expected.scope = YTaskScope::project;
    expected.projectId = kProject;
    expected.assigneeUserId = kUser;
    expected.categoryId = kCategory;
    // Texts are copied as they are: no trimming, the rule and the next occurrence are not checked.
    expected.title = "  Ship  ";
    expected.description = QString("");
    expected.status = YTaskStatus::inProgress;
    expected.position = 7;
    // The fraction .125 in the reply becomes 125 milliseconds, so sub-second precision must
    // survive the conversion.
    expected.dueAt = QDateTime(QDate(2026, 3, 5), QTime(17, 0, 0, 125), Qt::UTC);
    expected.recurrence = QString("FREQ=SOMETIMES");
    expected.checklistItems = {{kItemA, kTask, "First", true, 0}};
    expected.completions = {{kTask, "2026-03-02"}};
    expected.nextOccurrenceAt = QString("not a day");
    expected.createdAt = QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    // The reply says 12:00 at +02:00, which is 10:00 UTC. The offset has to be applied, not cut
    // off.
    expected.updatedAt = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

    for (const char* text : {camel, snake}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(wire::decodeReply<TaskListResponseDTO>(text).toModel(), QList<YTask>{expected});
    }
}

TEST_F(TaskWire, MinimalTaskTakesTheDefaults)
{
    // Explicit nulls for position and description must act like missing keys. Both are left
    // untouched in the expected task below, so they are compared with the defaults of YTask
    // itself.
    QJsonObject task = minimalTask();
    task.insert("position", QJsonValue::Null);
    task.insert("description", QJsonValue::Null);
    // A key that the client's conversion does not turn into checklistItems is simply not known.
    task.insert("checklistitems", QJsonArray{checklistItem("11111111-1111-4111-8111-111111111111", "a", 0)});
    const std::optional<YTask> t = wire::decodeReply<TaskResponseDTO>(QJsonObject{{"task", task}}).toModel();
    ASSERT_TRUE(t.has_value());
    YTask expected;
    expected.id = kTask;
    expected.scope = YTaskScope::personal;
    expected.title = "Pay rent";
    expected.status = YTaskStatus::todo;
    // The reply carries neither time, so both come from the fixture's clock.
    expected.createdAt = kNow;
    expected.updatedAt = kNow;
    EXPECT_EQ(*t, expected);
}

TEST_F(TaskWire, TaskConversion)
{
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        bool kept;
        // Left empty for rows that are dropped. Calling an empty std::function throws, so the loop
        // must test kept before using it.
        std::function<void(const YTask&)> check;
    };
    // Matching is exact: "Project" is no scope and "DONE" is no status. The braces case is
    // stricter than QUuid::fromString, which accepts that form, so swapping in a plain fromString
    // call would let the row through. A bare day isn't a time, but a full time without a fraction
    // is.
    const Case cases[] = {
        {"scope with a capital", [](QJsonObject& t) { t.insert("scope", "Project"); }, false, {}},
        {"scope outside the two", [](QJsonObject& t) { t.insert("scope", "team"); }, false, {}},
        {"id not a UUID", [](QJsonObject& t) { t.insert("id", "task-2"); }, false, {}},
        {"id in braces", [](QJsonObject& t) { t.insert("id", "{0f8fad5b-d9cb-469f-a165-70867728950e}"); }, false, {}},
        {"unknown status", [](QJsonObject& t) { t.insert("status", "archived"); }, true,
         [](const YTask& t) { EXPECT_EQ(t.status, YTaskStatus::todo); }},
        {"status in capitals", [](QJsonObject& t) { t.insert("status", "DONE"); }, true,
         [](const YTask& t) { EXPECT_EQ(t.status, YTaskStatus::todo); }},
        {"category not a UUID", [](QJsonObject& t) { t.insert("categoryId", "home"); }, true,
         [](const YTask& t) { EXPECT_EQ(t.categoryId, std::nullopt); }},
        {"assignee not a UUID", [](QJsonObject& t) { t.insert("assigneeUserId", "u1"); }, true,
         [](const YTask& t) { EXPECT_EQ(t.assigneeUserId, std::nullopt); }},
        {"created at a bare day", [](QJsonObject& t) { t.insert("createdAt", "2026-01-02"); }, true,
         [](const YTask& t) { EXPECT_EQ(t.createdAt, kNow); }},
        {"due at a bare day", [](QJsonObject& t) { t.insert("dueAt", "2026-01-02"); }, true,
         [](const YTask& t) { EXPECT_EQ(t.dueAt, std::nullopt); }},
        {"due at empty", [](QJsonObject& t) { t.insert("dueAt", ""); }, true,
         [](const YTask& t) { EXPECT_EQ(t.dueAt, std::nullopt); }},
        {"due at without fraction", [](QJsonObject& t) { t.insert("dueAt", "2026-01-02T03:04:05Z"); }, true,
         [](const YTask& t) { EXPECT_EQ(t.dueAt, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)); }},
        {"updated at read on its own",
         [](QJsonObject& t) {
             // One good and one bad time in the same task. The .5 reads as 500 milliseconds, and
             // the unreadable updatedAt falls back to the clock, not to createdAt.
             t.insert("createdAt", "2026-01-02T03:04:05.5Z");
             t.insert("updatedAt", "yesterday");
         },
         true,
         [](const YTask& t) {
             EXPECT_EQ(t.createdAt, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 500), Qt::UTC));
             EXPECT_EQ(t.updatedAt, kNow);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edited task sits between two good ones, so the titles show both that a dropped row
        // leaves its neighbours alone and that the order is kept.
        QJsonObject first = minimalTask();
        first.insert("title", "first");
        QJsonObject middle = minimalTask();
        middle.insert("title", "middle");
        c.edit(middle);
        QJsonObject last = minimalTask();
        last.insert("title", "last");
        const QList<YTask> tasks = TaskListResponseDTO::fromJson({{"tasks", QJsonArray{first, middle, last}}}).toModel();
        QStringList titles;
        for (const YTask& t : tasks)
            titles << t.title;
        EXPECT_EQ(titles, c.kept ? QStringList({"first", "middle", "last"}) : QStringList({"first", "last"}));
        // Converting the same object alone must agree with the list: an empty optional here is a
        // missing row there.
        EXPECT_EQ(TaskDTO::fromJson(middle).toModel().has_value(), c.kept);
        // The size is tested again because EXPECT_EQ doesn't stop the test. If a row went missing
        // unexpectedly, at(1) would return the wrong task or go out of range.
        if (c.kept && tasks.size() == 3)
            c.check(tasks.at(1));
    }
}

// Nested rows follow the same rule as tasks: a bad UUID drops the row and the parent survives. Of
// four items, "item-2" goes for its own id and "fourth" for its task id, leaving two.
TEST_F(TaskWire, ChecklistAndCompletionsDropRowsWithoutUuids)
{
    QJsonObject task = minimalTask();
    QJsonObject otherTask = checklistItem("22222222-2222-4222-8222-222222222222", "third", 1);
    // The owning task id is not compared with the task's own id.
    otherTask.insert("taskId", "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40");
    QJsonObject badTaskId = checklistItem("33333333-3333-4333-8333-333333333333", "fourth", 0);
    badTaskId.insert("taskId", "t-1");
    task.insert("checklistItems", QJsonArray{checklistItem("11111111-1111-4111-8111-111111111111", "first", 5),
                                             checklistItem("item-2", "second", 3), otherTask, badTaskId});
    // The array is wrapped under a throwaway key because object() parses objects. The first
    // completion is dropped for its task id, while the second stays, as the occurrence date is
    // passed on as plain text without being checked.
    task.insert("completions", object(R"({"c":[{"taskId":"x","occurrenceDate":"2026-03-01"},
        {"taskId":"0f8fad5b-d9cb-469f-a165-70867728950e","occurrenceDate":"whenever"}]})")
                                   .value("c"));
    const std::optional<YTask> t = TaskDTO::fromJson(task).toModel();
    ASSERT_TRUE(t.has_value());
    // Kept in the order received, not sorted by position.
    EXPECT_EQ(t->checklistItems,
              (QList<YChecklistItem>{{kItemA, kTask, "first", false, 5}, {kItemB, kProject, "third", false, 1}}));
    EXPECT_EQ(t->completions, (QList<YTaskCompletion>{{kTask, "whenever"}}));
}

TEST_F(TaskWire, ChecklistItemAndCategoryConversion)
{
    const ChecklistItemDTO good{"11111111-1111-4111-8111-111111111111", "0F8FAD5B-D9CB-469F-A165-70867728950E", " x ",
                                true, -2};
    // The negative position and the padded title pass through unchanged. The extra parentheses are
    // needed because the preprocessor doesn't treat braces as grouping and would split the macro
    // argument at the commas.
    EXPECT_EQ(good.toModel(), (YChecklistItem{kItemA, kTask, " x ", true, -2}));
    ChecklistItemDTO badId = good;
    badId.id = "";
    EXPECT_EQ(badId.toModel(), std::nullopt);
    ChecklistItemDTO badTask = good;
    // A shortened UUID is refused outright. The owner's id matters as much as the item's own, so
    // either one being unreadable yields no item.
    badTask.taskId = "0f8fad5b";
    EXPECT_EQ(badTask.toModel(), std::nullopt);

    struct Case {
        const char* name;
        const char* json;
        std::optional<YTaskCategory> expected;
    };
    // Scope is optional for a category, so "Personal" with a capital just leaves it empty, whereas
    // a task with an unknown scope is dropped. An unreadable id still discards the category. The
    // list check below picks rows by index, so the first case must stay convertible and the fourth
    // must not.
    const Case cases[] = {
        {"all set", R"({"id":"99999999-8888-7777-6666-555555555555","scope":"project",
                        "project_id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","label":"Ops"})",
         YTaskCategory{kCategory, YTaskScope::project, kProject, "Ops"}},
        {"unknown scope", R"({"id":"99999999-8888-7777-6666-555555555555","scope":"Personal","label":"Ops"})",
         YTaskCategory{kCategory, std::nullopt, std::nullopt, "Ops"}},
        {"project not a UUID", R"({"id":"99999999-8888-7777-6666-555555555555","projectId":"p","label":""})",
         YTaskCategory{kCategory, std::nullopt, std::nullopt, ""}},
        {"id not a UUID", R"({"id":"ops","scope":"personal","label":"Ops"})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wire::decodeReply<TaskCategoryResponseDTO>({{"category", object(c.json)}}).toModel(),
                  c.expected);
    }
    // The unusable category comes first and the good one must still be returned, so the list skips
    // rows in the same way as the task list.
    const QJsonObject list{{"categories", QJsonArray{object(cases[3].json), object(cases[0].json)}}};
    EXPECT_EQ(wire::decodeReply<TaskCategoryListResponseDTO>(list).toModel(), QList<YTaskCategory>{*cases[0].expected});
}

// A field has three states on the wire: left out when unchanged, null when cleared, and a value
// when set. Mixing up the first two would either wipe data or ignore a clear, and the object
// comparison does tell a missing key from a null one.
TEST_F(TaskWire, UpdateBodiesTellUnchangedFromClearedFromSet)
{
    const QDateTime due(QDate(2025, 3, 4), QTime(9, 0), Qt::UTC);
    // Each call starts from a fresh body, so nothing set for one case leaks into the next.
    auto update = [](std::function<void(UpdateTaskBody&)> fill) {
        UpdateTaskBody body;
        fill(body);
        return body.toJson();
    };
    struct Case {
        const char* name;
        QJsonObject actual;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing set", update([](UpdateTaskBody&) {}), "{}"},
        {"category cleared, status set",
         update([](UpdateTaskBody& b) {
             b.categoryId = Patch<QUuid>::null();
             b.status = YTaskStatus::inProgress;
         }),
         R"({"categoryId":null,"status":"in_progress"})"},
        {"every clearable field cleared",
         update([](UpdateTaskBody& b) {
             b.categoryId = Patch<QUuid>::null();
             b.assigneeUserId = Patch<QUuid>::null();
             b.description = Patch<QString>::null();
             b.dueAt = Patch<QDateTime>::null();
             b.recurrence = Patch<QString>::null();
         }),
         R"({"assigneeUserId":null,"categoryId":null,"description":null,"dueAt":null,"recurrence":null})"},
        {"every field set",
         update([&](UpdateTaskBody& b) {
             b.categoryId = Patch<QUuid>::value(kCategory);
             b.assigneeUserId = Patch<QUuid>::value(QUuid::fromString(QString("A3B9C1D2-0E4F-4A5B-8C6D-7E8F9A0B1C2D")));
             // An empty title and a position of 0 count as set and must be sent. The serialiser
             // has to ask whether a field was given, not whether its value is empty or zero.
             b.title = QString("");
             b.description = Patch<QString>::value("d");
             b.status = YTaskStatus::done;
             b.position = 0;
             b.dueAt = Patch<QDateTime>::value(due);
             b.recurrence = Patch<QString>::value("FREQ=DAILY");
         }),
         R"({"assigneeUserId":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d","categoryId":"99999999-8888-7777-6666-555555555555",
             "description":"d","dueAt":"2025-03-04T09:00:00.000Z","position":0,"recurrence":"FREQ=DAILY",
             "status":"done","title":""})"},
        {"checklist: only done", [] {
             UpdateChecklistItemBody b;
             // False is a real change here, the unticking of an item, so it must appear in the
             // body and not be taken for unset.
             b.done = false;
             return b.toJson();
         }(),
         R"({"done":false})"},
        {"checklist: nothing set", UpdateChecklistItemBody{}.toJson(), "{}"},
        {"checklist: all set", UpdateChecklistItemBody{QString("t"), true, 4}.toJson(),
         R"({"done":true,"position":4,"title":"t"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, object(c.expected));
    }
}

TEST_F(TaskWire, CreateBodies)
{
    // Parsed from capitals, yet the bodies below expect lower case: ids are written in one normal
    // form without braces, whatever the source text looked like.
    const QUuid upper = QUuid::fromString(QString("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    CreateTaskBody personal;
    personal.id = upper;
    personal.title = "Pay rent";
    personal.position = 3;
    // With no context given, the scope is personal and there is no projectId. Unset optional
    // fields are left out, not sent as null.
    EXPECT_EQ(personal.toJson(),
              object(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","position":3,"scope":"personal","title":"Pay rent"})"));

    // Copying the personal body keeps the id, title and position, so the expected JSON differs by
    // the project context and the optional fields filled in here.
    CreateTaskBody project = personal;
    project.context = TaskListContext::project(kProject);
    project.assigneeUserId = kUser;
    project.categoryId = kCategory;
    project.description = QString("why");
    // 10:00 at an offset of 3600 seconds is 09:00 UTC, which is what the body must carry, with
    // milliseconds and a trailing Z.
    project.dueAt = QDateTime(QDate(2025, 3, 4), QTime(10, 0), QTimeZone(3600));
    project.recurrence = QString("FREQ=WEEKLY;BYDAY=MO");
    EXPECT_EQ(project.toJson(), object(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","scope":"project",
        "projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","assigneeUserId":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d",
        "categoryId":"99999999-8888-7777-6666-555555555555","title":"Pay rent","description":"why","position":3,
        "dueAt":"2025-03-04T09:00:00.000Z","recurrence":"FREQ=WEEKLY;BYDAY=MO"})"));

    EXPECT_EQ((CreateChecklistItemBody{upper, upper, "Step", 2}.toJson()),
              object(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","position":2,
                         "taskId":"0f8fad5b-d9cb-469f-a165-70867728950e","title":"Step"})"));
    EXPECT_EQ(CompleteOccurrenceBody{"2026-03-02"}.toJson(), object(R"({"occurrenceDate":"2026-03-02"})"));
    EXPECT_EQ((CreateTaskCategoryBody{upper, "Ops"}.toJson()),
              object(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","label":"Ops"})"));
    EXPECT_EQ(UpdateTaskCategoryBody{""}.toJson(), object(R"({"label":""})"));
}

} // namespace
} // namespace yorvane
