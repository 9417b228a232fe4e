/*
 * Checks the task values: JSON reading and writing, equality, the recurring flag, a list's
 * progress on a day, and categories with their label keys. Most JSON cases start from minimalTask,
 * which holds just what a task needs, and edit it; the round trip and equality cases start from
 * fullTask. The reader fills in defaults for some missing fields and throws DecodingError for
 * broken ones. The label key test changes the current locale and has to put it back itself.
 */
#include "core/days.h"
#include "core/json.h"
#include "model/current_locale.h"
#include "model/task_category_policy.h"
#include "model/y_task.h"
#include "model/y_task_category.h"
#include "model/y_task_progress.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

QJsonObject object(const char* text) { return json::parseObject(QByteArray(text)); }

// The id of minimalTask in upper case. Ids are read in either case but written in upper case, so
// comparing output with this text checks the spelling too.
const char* const kTaskId = "6F1C2E0A-3B7D-4C11-9A55-0123456789AB";

// Holds the six keys a task is given in these tests at the least; position, lists and optional
// fields are left to the reader's defaults.
QJsonObject minimalTask()
{
    return object(R"({"id":"6f1c2e0a-3b7d-4c11-9a55-0123456789ab","scope":"personal","title":"Pay rent",
                      "status":"todo","createdAt":"2026-03-01T09:30:00Z","updatedAt":"2026-03-02T10:00:00.250Z"})");
}

YTask fullTask()
{
    YTask t;
    t.id = QUuid::fromString(QLatin1String(kTaskId));
    t.scope = YTaskScope::project;
    t.projectId = QUuid::fromString(QLatin1String("11111111-2222-3333-4444-555555555555"));
    t.assigneeUserId = QUuid::fromString(QLatin1String("aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee"));
    t.categoryId = QUuid::fromString(QLatin1String("99999999-8888-7777-6666-555555555555"));
    t.title = "Ship release";
    t.description = "Notes";
    t.status = YTaskStatus::inProgress;
    t.position = 7;
    t.dueAt = QDateTime(QDate(2026, 3, 5), QTime(17, 0, 0, 125), Qt::UTC);
    t.recurrence = "FREQ=WEEKLY;BYDAY=MO";
    // Item ids are random, so two calls give unequal tasks. Compare copies of one result instead
    // of calling this twice.
    t.checklistItems = {{QUuid::createUuid(), t.id, "First", true, 0}, {QUuid::createUuid(), t.id, "Second", false, 1}};
    t.completions = {{t.id, "2026-03-02"}};
    t.nextOccurrenceAt = "2026-03-09";
    t.createdAt = QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    t.updatedAt = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
    return t;
}

TEST(TaskValues, StatusStringsAreExact)
{
    EXPECT_EQ(fromWireString<YTaskStatus>(u"in_progress"), YTaskStatus::inProgress);
    EXPECT_EQ(wireString(YTaskStatus::inProgress), "in_progress");
    for (const char* text : {"inProgress", "IN_PROGRESS", "", "Done"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(fromWireString<YTaskStatus>(QString::fromUtf8(text)), std::nullopt);
        // The same text must also fail inside a whole task: the reader throws and does not fall
        // back to a default status.
        QJsonObject o = minimalTask();
        o.insert("status", QString::fromUtf8(text));
        EXPECT_THROW(YTask::fromJson(o), DecodingError);
    }
}

TEST(TaskValues, FullTaskRoundTripsWithUpperCaseIds)
{
    const YTask task = fullTask();
    const QJsonObject written = task.toJson();
    EXPECT_EQ(written.value("id").toString(), QString::fromLatin1(kTaskId));
    EXPECT_EQ(written.value("status").toString(), "in_progress");
    // The .125 must survive, so the time is written with milliseconds and in UTC.
    EXPECT_EQ(written.value("dueAt").toString(), "2026-03-05T17:00:00.125Z");
    EXPECT_EQ(written.value("checklistItems").toArray().at(0).toObject().value("taskId").toString(),
              QString::fromLatin1(kTaskId));
    EXPECT_EQ(YTask::fromJson(written), task);
}

TEST(TaskValues, DefaultsAndAbsentOptionals)
{
    // An explicit null must read like a missing key, also for position and the two lists, which
    // are not optional values in YTask.
    QJsonObject withNulls = minimalTask();
    for (const char* key : {"position", "checklistItems", "completions", "dueAt", "recurrence", "projectId"})
        withNulls.insert(QString::fromLatin1(key), QJsonValue::Null);

    for (const QJsonObject& o : {minimalTask(), withNulls}) {
        const YTask task = YTask::fromJson(o);
        EXPECT_EQ(task.id, QUuid::fromString(QLatin1String(kTaskId)));
        EXPECT_EQ(task.position, 0);
        EXPECT_TRUE(task.checklistItems.isEmpty());
        EXPECT_TRUE(task.completions.isEmpty());
        EXPECT_EQ(task.dueAt, std::nullopt);
        EXPECT_EQ(task.recurrence, std::nullopt);
        EXPECT_EQ(task.updatedAt, QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0, 250), Qt::UTC));

        const QJsonObject written = task.toJson();
        // Position and the two lists are written even when they hold defaults, whereas optional
        // fields without a value are left out and not written as null.
        EXPECT_EQ(written.value("position"), QJsonValue(0));
        EXPECT_EQ(written.value("checklistItems"), QJsonValue(QJsonArray{}));
        EXPECT_EQ(written.value("completions"), QJsonValue(QJsonArray{}));
        for (const char* absent : {"dueAt", "recurrence", "projectId", "assigneeUserId", "categoryId", "description",
                                   "nextOccurrenceAt"})
            EXPECT_FALSE(written.contains(QString::fromLatin1(absent))) << absent;
    }
}

TEST(TaskValues, RefusesBrokenTasks)
{
    // Each edit breaks one thing in a task that is otherwise valid, so the exception can only come
    // from that edit.
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> edit;
    };
    const std::vector<Case> cases{
        {"no createdAt", [](QJsonObject& o) { o.remove("createdAt"); }},
        {"null title", [](QJsonObject& o) { o.insert("title", QJsonValue::Null); }},
        {"unknown status", [](QJsonObject& o) { o.insert("status", "blocked"); }},
        {"id not a uuid", [](QJsonObject& o) { o.insert("id", "task-1"); }},
        {"timestamp without zone", [](QJsonObject& o) { o.insert("createdAt", "2026-03-01T09:30:00"); }},
        {"position as text", [](QJsonObject& o) { o.insert("position", "3"); }},
        {"checklist item without done",
         [](QJsonObject& o) {
             // An item's "done" has no default: the item is complete but for that key, and the
             // whole task is refused.
             o.insert("checklistItems", QJsonArray{object(R"({"id":"6f1c2e0a-3b7d-4c11-9a55-0123456789ab",
                 "taskId":"6f1c2e0a-3b7d-4c11-9a55-0123456789ab","title":"x","position":0})")});
         }},
        {"checklist item without position",
         [](QJsonObject& o) {
             // Position may be missing on a task, where it reads as 0, but not on a checklist
             // item.
             o.insert("checklistItems", QJsonArray{object(R"({"id":"6f1c2e0a-3b7d-4c11-9a55-0123456789ab",
                 "taskId":"6f1c2e0a-3b7d-4c11-9a55-0123456789ab","title":"x","done":false})")});
         }},
        {"completion without date",
         [](QJsonObject& o) { o.insert("completions", QJsonArray{object(R"({"taskId":"6f1c2e0a-3b7d-4c11-9a55-0123456789ab"})")}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject o = minimalTask();
        c.edit(o);
        EXPECT_THROW(YTask::fromJson(o), DecodingError);
    }
}

TEST(TaskValues, IsRecurringCountsAnyNonEmptyText)
{
    // Only emptiness counts and the rule is not parsed, so a single space or "nonsense" still
    // makes the task recurring.
    YTask task = fullTask();
    const std::vector<std::pair<std::optional<QString>, bool>> cases{
        {std::nullopt, false}, {QString(), false}, {QStringLiteral("FREQ=DAILY"), true}, {QStringLiteral(" "), true},
        {QStringLiteral("nonsense"), true}};
    for (const auto& [rule, expected] : cases) {
        task.recurrence = rule;
        EXPECT_EQ(task.isRecurring(), expected) << (rule ? rule->toStdString() : "<absent>");
    }
}

// A list's progress on a day: plain tasks by status, repeating ones by that day's completion only.
TEST(TaskValues, ProgressCountsPlainTasksByStatusAndRepeatingOnesByTheDaysCompletion)
{
    const QString day = "2026-03-10";
    // Builds a task with just the fields progress looks at. Without a rule it is a plain task;
    // each day in completedOn becomes a completion carrying the task's own id.
    auto task = [](YTaskStatus status, const std::optional<QString>& rule = {}, const QStringList& completedOn = {}) {
        YTask t;
        t.id = QUuid::createUuid();
        t.status = status;
        t.recurrence = rule;
        for (const QString& completed : completedOn)
            t.completions.append({t.id, completed});
        return t;
    };
    // The expected pair is the number done, then the total. With two daily tasks, one completed on
    // 2026-03-10 and one on 2026-03-09, the result for 2026-03-10 is {1, 2}. An empty rule makes a
    // task plain, so its status decides and a completion on that day does not count.
    const struct {
        const char* name;
        QList<YTask> tasks;
        YTaskProgress expected;
    } cases[] = {
        {"plain tasks count by status",
         {task(YTaskStatus::done), task(YTaskStatus::todo), task(YTaskStatus::inProgress)}, {1, 3}},
        {"a repeating task is done when completed that day",
         {task(YTaskStatus::todo, "FREQ=DAILY", {day}), task(YTaskStatus::todo, "FREQ=DAILY", {"2026-03-09"})}, {1, 2}},
        {"a repeating task marked done without that day's completion is open",
         {task(YTaskStatus::done, "FREQ=DAILY")}, {0, 1}},
        {"an empty rule is a plain task", {task(YTaskStatus::done, ""), task(YTaskStatus::todo, "", {day})}, {1, 2}},
        {"no tasks", {}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YTaskProgress::of(c.tasks, day), c.expected) << c.name;
}

TEST(TaskValues, EqualityIsFieldByFieldAndOrdered)
{
    const YTask task = fullTask();
    YTask reordered = task;
    // Same items in another order: the list is compared by position, not as a set.
    std::swap(reordered.checklistItems[0], reordered.checklistItems[1]);
    EXPECT_NE(task, reordered);
    YTask touched = task;
    // One millisecond is enough to make tasks unequal.
    touched.updatedAt = touched.updatedAt.addMSecs(1);
    EXPECT_NE(task, touched);
    EXPECT_EQ(task, YTask(task));
}

TEST(TaskValues, CategoryScopeIsOptionalButStrict)
{
    // A null scope reads as absent, and writing leaves the key out instead of repeating the null.
    const YTaskCategory bare =
        YTaskCategory::fromJson(object(R"({"id":"6f1c2e0a-3b7d-4c11-9a55-0123456789ab","scope":null,"label":"Home"})"));
    EXPECT_EQ(bare.scope, std::nullopt);
    EXPECT_EQ(bare.projectId, std::nullopt);
    EXPECT_FALSE(bare.toJson().contains("scope"));
    EXPECT_FALSE(bare.toJson().contains("projectId"));

    YTaskCategory full = bare;
    full.scope = YTaskScope::project;
    full.projectId = QUuid::createUuid();
    EXPECT_EQ(YTaskCategory::fromJson(full.toJson()), full);

    // An unknown scope is an error and is not treated as absent, although the scope itself is
    // optional.
    EXPECT_THROW(YTaskCategory::fromJson(object(R"({"id":"6f1c2e0a-3b7d-4c11-9a55-0123456789ab","scope":"team","label":"x"})")),
                 DecodingError);
    EXPECT_THROW(YTaskCategory::fromJson(object(R"({"id":"6f1c2e0a-3b7d-4c11-9a55-0123456789ab"})")), DecodingError);
}

TEST(TaskValues, CategoryLimitMessage)
{
    // Compares the whole sentence, so changing either the wording or the 12 fails here.
    EXPECT_EQ(TaskCategoryPolicy::limitMessage(), "Task category limit reached. You can keep up to 12 categories.");
}

TEST(TaskValues, CategoryLabelKeyIsTheSameInEveryLocale)
{
    // The key trims the label, joins each run of white space into one space, lowers the case,
    // drops accents and spells "ß" as "ss". So "  Über   Café " becomes "uber cafe", and a label
    // of white space alone gives an empty key.
    const struct {
        const char* label;
        const char* key;
    } cases[] = {
        {"", ""},
        {" \t\n ", ""},
        {"  Über   Café ", "uber cafe"},
        {"Deep\tWork", "deep work"},
        {"Straße", "strasse"},
        // Turkish case rules would lower "I" to a dotless "ı" and keep "İ" apart from "i".
        {"INVOICES", "invoices"},
        {"Invoices", "invoices"},
        {"İstanbul", "istanbul"},
        {"ISTANBUL", "istanbul"},
    };
    // A failed EXPECT does not end the test, so the call after the loops still restores this
    // locale.
    const QString before = currentLocaleId();
    for (const char* locale : {"en_US", "tr_TR", "az_AZ", "de_DE"}) {
        SCOPED_TRACE(locale);
        setCurrentLocaleId(QString::fromLatin1(locale));
        for (const auto& c : cases)
            EXPECT_EQ(YTaskCategory::labelKey(QString::fromUtf8(c.label)), QString::fromUtf8(c.key)) << c.label;
    }
    setCurrentLocaleId(before);
}

} // namespace
} // namespace yorvane
