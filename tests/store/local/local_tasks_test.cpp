#include "local_seed.h"
#include "local_store_fixture.h"

#include "core/text_limits.h"
#include "model/local_recurrence_error.h"
#include "model/scoped_device_zone.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

using test::countOf;
using test::expectStoreError;
using test::seed;
using test::utc;

const QUuid kT = QUuid::fromString(QLatin1String("0f8fad5b-d9cb-469f-a165-70867728950e"));

// Days are local days: the cases run in UTC unless they name their zone.
class LocalTasksTest : public test::TwoProjectsTest {
protected:
    test::ScopedDeviceZone zone_{"UTC"};

    static CreateTaskBody body(const QUuid& id, const TaskListContext& list, const QString& title = "T")
    {
        CreateTaskBody body;
        body.id = id;
        body.context = list;
        body.title = title;
        return body;
    }
    QUuid addCategory(const std::optional<QString>& scope, const std::optional<QUuid>& projectId)
    {
        const QUuid id = QUuid::createUuid();
        seed(store(), LocalTaskCategoryRecord{id, scope, projectId, QString("C")});
        return id;
    }
    QStringList titles(const TaskListContext& list)
    {
        QStringList out;
        for (const YTask& task : store().listTasks(list))
            out.append(task.title);
        return out;
    }
};

TEST_F(LocalTasksTest, ListsAListsOwnTasksInATotalOrder)
{
    const QUuid a = QUuid::fromString(QLatin1String("aaaaaaaa-0000-4000-8000-000000000000"));
    const QUuid b = QUuid::fromString(QLatin1String("bbbbbbbb-0000-4000-8000-000000000000"));
    auto record = [](const QUuid& id, const QUuid& project, const char* title, qint64 position, const char* created) {
        LocalTaskRecord task = test::taskRecord(id, project, QString(title), {}, {}, QString("todo"), utc(created));
        task.position = position;
        return task;
    };
    seed(store(), record(QUuid::createUuid(), kP, "third", 2, "2025-01-01T00:00:00Z"));
    seed(store(), record(b, kP, "second", 1, "2025-01-01T00:00:00Z"));
    seed(store(), record(QUuid::createUuid(), kP, "first", 1, "2024-12-01T00:00:00Z"));
    seed(store(), record(a, kP, "second by id", 1, "2025-01-01T00:00:00Z"));
    seed(store(), record(QUuid::createUuid(), kQ, "other project", 0, "2025-01-01T00:00:00Z"));
    // "personal" with a project belongs to that project; only the exact text without a project is personal.
    LocalTaskRecord personalWithProject = record(QUuid::createUuid(), kQ, "scoped personal", 1, "2025-01-01T00:00:00Z");
    personalWithProject.scopeRaw = "personal";
    seed(store(), personalWithProject);
    LocalTaskRecord personal = record(QUuid::createUuid(), kP, "mine", 0, "2025-01-01T00:00:00Z");
    personal.scopeRaw = "personal";
    personal.projectId.reset();
    seed(store(), personal);
    LocalTaskRecord capitals = personal;
    capitals.id = QUuid::createUuid();
    capitals.scopeRaw = "Personal";
    seed(store(), capitals);

    EXPECT_EQ(titles(TaskListContext::project(kP)), (QStringList{"first", "second by id", "second", "third"}));
    EXPECT_EQ(titles(TaskListContext::project(kQ)), (QStringList{"other project", "scoped personal"}));
    EXPECT_EQ(titles(TaskListContext::personal()), QStringList{"mine"});
    expectStoreError([&] { store().listTasks(TaskListContext::project(QUuid::createUuid())); }, "Project not found.");
}

// The figures of many projects in one read follow the same rule as counting each project's listed tasks.
TEST_F(LocalTasksTest, ProgressOfManyProjectsCountsLikeTheirListedTasks)
{
    const QUuid empty = QUuid::fromString(QLatin1String("33333333-3333-4333-8333-333333333333"));
    test::seedProject(store(), empty, kBefore);
    const QString day = "2025-03-01";
    auto add = [&](const QUuid& project, const char* status, std::optional<QString> rule = {},
                   const QStringList& completedOn = {}) {
        const QUuid id = QUuid::createUuid();
        seed(store(), test::taskRecord(id, project, QString("T"), utc("2025-02-01T10:00:00Z"), rule, QString(status)));
        for (const QString& completed : completedOn)
            seed(store(), LocalTaskCompletionRecord{LocalTaskCompletionRecord::occurrenceKeyFor(id, completed),
                                                    QUuid::createUuid(), id, completed});
        return id;
    };
    add(kP, "done");
    add(kP, "todo");
    add(kP, "in_progress");
    add(kP, "todo", QString("FREQ=DAILY"), {day, "2025-02-28"});
    add(kP, "todo", QString("FREQ=DAILY"), {"2025-02-28"});
    add(kP, "done", QString("FREQ=DAILY"));
    add(kP, "done", QString(""));
    add(kP, "todo", QString(""), {day});
    // A task of the project whatever its scope text says; personal tasks belong to no project.
    LocalTaskRecord scoped = test::taskRecord(QUuid::createUuid(), kQ, QString("scoped"), {}, {}, QString("done"));
    scoped.scopeRaw = "personal";
    seed(store(), scoped);
    LocalTaskRecord personal = test::taskRecord(QUuid::createUuid(), kQ, QString("mine"), {}, {}, QString("done"));
    personal.scopeRaw = "personal";
    personal.projectId.reset();
    seed(store(), personal);
    const QUuid unknown = QUuid::createUuid();

    using Progress = QHash<QUuid, YTaskProgress>;
    const struct {
        const char* name;
        QList<QUuid> asked;
        QString day;
        Progress expected;
    } cases[] = {
        {"every project, a missing one left out", {kP, kQ, empty, unknown}, day,
         {{kP, {3, 8}}, {kQ, {1, 1}}, {empty, {0, 0}}}},
        {"only the projects asked for", {kQ}, day, {{kQ, {1, 1}}}},
        {"another day", {kP}, "2025-02-28", {{kP, {4, 8}}}},
        {"nothing asked", {}, day, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Progress progress = store().taskProgress(c.asked, c.day);
        EXPECT_EQ(progress, c.expected);
        for (auto it = progress.cbegin(); it != progress.cend(); ++it)
            EXPECT_EQ(*it, YTaskProgress::of(store().listTasks(TaskListContext::project(it.key())), c.day));
    }
}

TEST_F(LocalTasksTest, ListedTasksCarryTheirItemsCompletionsAndNextOccurrence)
{
    CreateTaskBody daily = body(kT, TaskListContext::project(kP));
    daily.recurrence = "FREQ=DAILY";
    daily.dueAt = utc("2025-02-20T09:00:00Z");
    store().createTask(daily);
    store().createChecklistItem({QUuid::createUuid(), kT, "later", 5});
    store().createChecklistItem({QUuid::createUuid(), kT, "sooner", 1});
    store().completeOccurrence(kT, "2025-02-21");
    store().createTask(body(QUuid::createUuid(), TaskListContext::project(kP), "plain"));

    // Both tasks share position and creation time, so the list order between them falls to their ids: each is
    // looked up by its own.
    const QList<YTask> tasks = store().listTasks(TaskListContext::project(kP));
    ASSERT_EQ(tasks.size(), 2);
    const qsizetype dailyAt = tasks[0].id == kT ? 0 : 1;
    const YTask& listedDaily = tasks[dailyAt];
    const YTask& plain = tasks[1 - dailyAt];
    ASSERT_EQ(listedDaily.id, kT);
    ASSERT_EQ(listedDaily.checklistItems.size(), 2);
    EXPECT_EQ(listedDaily.checklistItems[0].title, "sooner");
    EXPECT_EQ(listedDaily.completions, (QList<YTaskCompletion>{{kT, "2025-02-21"}}));
    EXPECT_EQ(listedDaily.nextOccurrenceAt, QString("2025-03-01"));
    EXPECT_TRUE(plain.checklistItems.isEmpty());
    EXPECT_FALSE(plain.nextOccurrenceAt.has_value());
}

TEST_F(LocalTasksTest, CreateChecksInOrderAndStoresAnOpenTask)
{
    const QUuid otherCategory = addCategory(QString("project"), kQ);
    const QUuid legacy = addCategory(std::nullopt, std::nullopt);

    CreateTaskBody full = body(kT, TaskListContext::project(kP), "  Title  ");
    full.categoryId = legacy;
    full.assigneeUserId = QUuid::createUuid();
    full.description = "kept";
    full.position = -4;
    full.recurrence = "FREQ=WEEKLY;BYDAY=MO";
    const YTask task = store().createTask(full);
    EXPECT_EQ(task.title, "  Title  ");
    EXPECT_EQ(task.status, YTaskStatus::todo);
    EXPECT_EQ(task.scope, YTaskScope::project);
    EXPECT_EQ(task.categoryId, legacy);
    EXPECT_FALSE(task.assigneeUserId.has_value());
    EXPECT_EQ(task.description, QString("kept"));
    EXPECT_EQ(task.position, -4);
    EXPECT_EQ(task.nextOccurrenceAt, QString("2025-03-03"));
    EXPECT_EQ(task.createdAt, kNow);
    EXPECT_EQ(task.updatedAt, kNow);
    EXPECT_EQ(projectUpdatedAt(kP), kNow);
    EXPECT_EQ(store().listTasks(TaskListContext::project(kP)), QList<YTask>{task});

    const TaskListContext unknown = TaskListContext::project(QUuid::createUuid());
    expectStoreError([&] { store().createTask(body(QUuid::createUuid(), unknown)); }, "Project not found.");
    expectStoreError([&] { store().createTask(body(kT, TaskListContext::personal())); }, "Task already exists.");
    CreateTaskBody foreign = body(QUuid::createUuid(), TaskListContext::project(kP));
    foreign.categoryId = otherCategory;
    expectStoreError([&] { store().createTask(foreign); }, "Choose a category from this project.");
    CreateTaskBody badRule = body(QUuid::createUuid(), TaskListContext::personal());
    badRule.recurrence = "";
    EXPECT_THROW(store().createTask(badRule), LocalRecurrenceError);
    EXPECT_EQ(countOf<LocalTaskRecord>(store()), 1);

    const YTask personal = store().createTask(body(QUuid::createUuid(), TaskListContext::personal()));
    EXPECT_EQ(personal.scope, YTaskScope::personal);
    EXPECT_FALSE(personal.projectId.has_value());
}

TEST_F(LocalTasksTest, UpdateAppliesEachFieldAndRefusesWithoutATrace)
{
    const QUuid own = addCategory(QString("project"), kP);
    const QUuid foreign = addCategory(QString("project"), kQ);
    CreateTaskBody create = body(kT, TaskListContext::project(kP));
    create.categoryId = own;
    create.dueAt = utc("2025-03-05T10:00:00Z");
    const YTask created = store().createTask(create);

    clock_.clock().set(utc("2025-03-02T09:00:00Z"));
    UpdateTaskBody change;
    change.title = "New";
    change.description = Patch<QString>::value("d");
    change.status = YTaskStatus::done;
    change.position = 9;
    change.categoryId = Patch<QUuid>::null();
    change.dueAt = Patch<QDateTime>::value(utc("2025-03-01T09:00:00.250Z"));
    YTask updated = store().updateTask(kT, change);
    EXPECT_EQ(updated.title, "New");
    EXPECT_EQ(updated.description, QString("d"));
    EXPECT_EQ(updated.status, YTaskStatus::done);
    EXPECT_EQ(updated.position, 9);
    EXPECT_FALSE(updated.categoryId.has_value());
    EXPECT_EQ(updated.dueAt, utc("2025-03-01T09:00:00.250Z"));
    EXPECT_EQ(updated.createdAt, created.createdAt);
    EXPECT_EQ(updated.updatedAt, utc("2025-03-02T09:00:00Z"));
    EXPECT_EQ(projectUpdatedAt(kP), utc("2025-03-02T09:00:00Z"));

    // A rule reopens a done task in the same update.
    UpdateTaskBody repeat;
    repeat.recurrence = Patch<QString>::value("FREQ=DAILY");
    updated = store().updateTask(kT, repeat);
    EXPECT_EQ(updated.status, YTaskStatus::todo);
    EXPECT_EQ(updated.nextOccurrenceAt, QString("2025-03-02"));

    // Refusals leave the stored task exactly as it was, whatever the body changed before them.
    const YTask stored = store().listTasks(TaskListContext::project(kP)).first();
    UpdateTaskBody done;
    done.title = "Lost";
    done.status = YTaskStatus::done;
    expectStoreError([&] { store().updateTask(kT, done); }, "Recurring tasks use occurrence completion.");
    UpdateTaskBody foreignCategory;
    foreignCategory.categoryId = Patch<QUuid>::value(foreign);
    expectStoreError([&] { store().updateTask(kT, foreignCategory); }, "Choose a category from this task list.");
    UpdateTaskBody emptyRule;
    emptyRule.title = "Lost";
    emptyRule.recurrence = Patch<QString>::value("");
    EXPECT_THROW(store().updateTask(kT, emptyRule), LocalRecurrenceError);
    UpdateTaskBody invalidDue;
    invalidDue.title = "Lost";
    invalidDue.dueAt = Patch<QDateTime>::value(QDateTime());
    expectStoreError([&] { store().updateTask(kT, invalidDue); }, "The due date is not a valid date and time.");
    expectStoreError([&] { store().updateTask(QUuid::createUuid(), {}); }, "Task not found.");
    EXPECT_EQ(store().listTasks(TaskListContext::project(kP)).first(), stored);

    // Taking the rule away keeps the status and the completed days.
    store().completeOccurrence(kT, "2025-03-02");
    UpdateTaskBody stop;
    stop.recurrence = Patch<QString>::null();
    stop.status = YTaskStatus::inProgress;
    updated = store().updateTask(kT, stop);
    EXPECT_FALSE(updated.recurrence.has_value());
    EXPECT_EQ(updated.status, YTaskStatus::inProgress);
    EXPECT_EQ(updated.completions.size(), 1);

    // An empty body only moves the times.
    clock_.clock().set(utc("2025-03-03T09:00:00Z"));
    const YTask touched = store().updateTask(kT, {});
    EXPECT_EQ(touched.updatedAt, utc("2025-03-03T09:00:00Z"));
    EXPECT_EQ(projectUpdatedAt(kP), utc("2025-03-03T09:00:00Z"));
}

// A reorder writes every renumbered task at once; what is stored is what the updates one by one leave, and
// it is still there after the store is opened again.
TEST_F(LocalTasksTest, UpdatesOfManyTasksGoInInOrderUpToTheFirstFailure)
{
    const TaskListContext list = TaskListContext::project(kP);
    QList<QUuid> ids;
    for (const char* title : {"a", "b", "c", "d"}) {
        CreateTaskBody create = body(QUuid::createUuid(), list, QString(title));
        create.position = ids.size();
        ids.append(store().createTask(create).id);
    }
    const auto place = [](const QUuid& id, qint64 position) {
        UpdateTaskBody change;
        change.position = position;
        return std::pair{id, change};
    };

    clock_.clock().set(utc("2025-03-02T09:00:00Z"));
    const TaskStore::TaskUpdates moved =
        store().updateTasks({place(ids[3], 0), place(ids[0], 1), place(ids[1], 2), place(ids[2], 3)});
    EXPECT_FALSE(moved.failure);
    ASSERT_EQ(moved.returned.size(), 4);
    EXPECT_EQ(moved.returned.first().id, ids[3]);
    EXPECT_EQ(moved.returned.first().position, 0);
    EXPECT_EQ(moved.returned.last().updatedAt, utc("2025-03-02T09:00:00Z"));
    EXPECT_EQ(projectUpdatedAt(kP), utc("2025-03-02T09:00:00Z"));
    reopen();
    EXPECT_EQ(titles(list), (QStringList{"d", "a", "b", "c"}));

    // A task gone in between: the updates before it stay written, the failure is told, none after it is made.
    const TaskStore::TaskUpdates stopped =
        store().updateTasks({place(ids[0], 5), place(QUuid::createUuid(), 1), place(ids[1], 9)});
    ASSERT_EQ(stopped.returned.size(), 1);
    EXPECT_EQ(stopped.returned.first().id, ids[0]);
    ASSERT_TRUE(stopped.failure);
    expectStoreError([&] { std::rethrow_exception(stopped.failure); }, "Task not found.");
    reopen();
    EXPECT_EQ(titles(list), (QStringList{"d", "b", "c", "a"}));
    EXPECT_TRUE(store().updateTasks({}).returned.isEmpty());
}

TEST_F(LocalTasksTest, DeleteRemovesWhatHangsOnTheTaskOnly)
{
    store().createTask(body(kT, TaskListContext::project(kP)));
    const QUuid other = QUuid::createUuid();
    store().createTask(body(other, TaskListContext::project(kP)));
    for (const QUuid& task : {kT, other}) {
        store().createChecklistItem({QUuid::createUuid(), task, "item", 0});
        store().createNote(QUuid::createUuid(), NoteListContext::task(task), "note");
        seed(store(), LocalTaskCompletionRecord{LocalTaskCompletionRecord::occurrenceKeyFor(task, "2025-03-01"),
                                                QUuid::createUuid(), task, "2025-03-01"});
    }
    store().createNote(QUuid::createUuid(), NoteListContext::project(kP), "project note");
    clock_.clock().set(utc("2025-03-04T00:00:00Z"));

    store().deleteTask(kT);
    EXPECT_EQ(countOf<LocalTaskRecord>(store()), 1);
    EXPECT_EQ(countOf<LocalChecklistItemRecord>(store()), 1);
    EXPECT_EQ(countOf<LocalTaskCompletionRecord>(store()), 1);
    EXPECT_EQ(countOf<LocalNoteRecord>(store()), 2);
    EXPECT_EQ(projectUpdatedAt(kP), utc("2025-03-04T00:00:00Z"));
    expectStoreError([&] { store().deleteTask(kT); }, "Task not found.");
}

// The anchor of a repeating task is the local day of its due moment; the same instant falls on different days
// in different zones, also in the week the clocks change.
TEST_F(LocalTasksTest, OccurrencesFollowTheLocalDayAcrossDaylightSavingChanges)
{
    struct Case {
        const char* zone;
        const char* dueAt;
        const char* rule;
        const char* day;
        bool generated;
    };
    const Case cases[] = {
        // Berlin moves to summer time on 30 March 2025: 22:30 UTC is already 31 March there.
        {"Europe/Berlin", "2025-03-30T22:30:00Z", "FREQ=DAILY;INTERVAL=2", "2025-03-31", true},
        {"Europe/Berlin", "2025-03-30T22:30:00Z", "FREQ=DAILY;INTERVAL=2", "2025-04-02", true},
        {"Europe/Berlin", "2025-03-30T22:30:00Z", "FREQ=DAILY;INTERVAL=2", "2025-03-30", false},
        {"Europe/Berlin", "2025-03-30T22:30:00Z", "FREQ=DAILY;INTERVAL=2", "2025-04-01", false},
        {"America/New_York", "2025-03-30T22:30:00Z", "FREQ=DAILY;INTERVAL=2", "2025-03-30", true},
        {"America/New_York", "2025-03-30T22:30:00Z", "FREQ=DAILY;INTERVAL=2", "2025-04-01", true},
        {"America/New_York", "2025-03-30T22:30:00Z", "FREQ=DAILY;INTERVAL=2", "2025-03-31", false},
        // New York moves on 9 March: 04:30 UTC is still 8 March (23:30 EST) there, 05:30 Berlin time.
        {"America/New_York", "2025-03-09T04:30:00Z", "FREQ=WEEKLY;BYDAY=SA", "2025-03-08", true},
        {"America/New_York", "2025-03-09T04:30:00Z", "FREQ=WEEKLY;BYDAY=SA", "2025-03-15", true},
        {"Europe/Berlin", "2025-03-09T04:30:00Z", "FREQ=WEEKLY;BYDAY=SA", "2025-03-08", false},
        {"Europe/Berlin", "2025-03-09T04:30:00Z", "FREQ=WEEKLY;BYDAY=SA", "2025-03-15", true},
        // Only the canonical day text is a day of the rule.
        {"Europe/Berlin", "2025-03-09T04:30:00Z", "FREQ=WEEKLY;BYDAY=SA", "2025-3-15", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.day);
        test::ScopedDeviceZone zone(c.zone);
        const QUuid id = QUuid::createUuid();
        CreateTaskBody create = body(id, TaskListContext::project(kP));
        create.dueAt = utc(c.dueAt);
        create.recurrence = QString(c.rule);
        store().createTask(create);
        if (c.generated) {
            const YTask task = store().completeOccurrence(id, QString(c.day));
            EXPECT_EQ(task.completions, (QList<YTaskCompletion>{{id, QString(c.day)}}));
        } else {
            expectStoreError([&] { store().completeOccurrence(id, QString(c.day)); },
                             "Occurrence date is not generated by this recurrence rule.");
        }
    }
}

TEST_F(LocalTasksTest, CompletingAndReopeningDays)
{
    CreateTaskBody create = body(kT, TaskListContext::project(kP));
    create.recurrence = "FREQ=DAILY"; // anchored on the creation day, 1 March
    store().createTask(create);

    clock_.clock().set(utc("2025-03-02T08:00:00Z"));
    YTask task = store().completeOccurrence(kT, "2025-03-02");
    task = store().completeOccurrence(kT, "2025-03-02");
    EXPECT_EQ(task.completions.size(), 1);
    EXPECT_EQ(task.status, YTaskStatus::todo);
    EXPECT_EQ(task.nextOccurrenceAt, QString("2025-03-02"));
    EXPECT_EQ(task.updatedAt, utc("2025-03-02T08:00:00Z"));
    expectStoreError([&] { store().completeOccurrence(kT, "2025-02-28"); },
                     "Occurrence date is not generated by this recurrence rule.");

    clock_.clock().set(utc("2025-03-03T08:00:00Z"));
    task = store().uncompleteOccurrence(kT, "2025-03-05"); // open already: no error
    EXPECT_EQ(task.completions.size(), 1);
    EXPECT_EQ(projectUpdatedAt(kP), utc("2025-03-03T08:00:00Z"));
    task = store().uncompleteOccurrence(kT, "2025-03-02");
    EXPECT_TRUE(task.completions.isEmpty());

    const QUuid plain = QUuid::createUuid();
    store().createTask(body(plain, TaskListContext::project(kP)));
    expectStoreError([&] { store().completeOccurrence(plain, "2025-03-02"); }, "Task is not recurring.");
    expectStoreError([&] { store().completeOccurrence(QUuid::createUuid(), "2025-03-02"); }, "Task not found.");
}

TEST_F(LocalTasksTest, ChecklistItems)
{
    store().createTask(body(kT, TaskListContext::project(kP)));
    const QUuid personalTask = QUuid::createUuid();
    store().createTask(body(personalTask, TaskListContext::personal()));
    const QUuid item = QUuid::createUuid();

    clock_.clock().set(utc("2025-03-02T00:00:00Z"));
    const YChecklistItem created = store().createChecklistItem({item, kT, "", 3});
    EXPECT_EQ(created, (YChecklistItem{item, kT, "", false, 3}));
    EXPECT_EQ(projectUpdatedAt(kP), utc("2025-03-02T00:00:00Z"));
    EXPECT_EQ(store().listTasks(TaskListContext::project(kP)).first().updatedAt, utc("2025-03-02T00:00:00Z"));
    expectStoreError([&] { store().createChecklistItem({item, personalTask, "x", 0}); },
                     "Checklist item already exists.");
    expectStoreError([&] { store().createChecklistItem({QUuid::createUuid(), QUuid::createUuid(), "x", 0}); },
                     "Task not found.");

    UpdateChecklistItemBody done;
    done.done = true;
    EXPECT_EQ(store().updateChecklistItem(item, done), (YChecklistItem{item, kT, "", true, 3}));
    UpdateChecklistItemBody rename;
    rename.title = "Named";
    rename.position = 0;
    EXPECT_EQ(store().updateChecklistItem(item, rename), (YChecklistItem{item, kT, "Named", true, 0}));

    // Items of a task without a project move no time stamp.
    const QUuid personalItem = QUuid::createUuid();
    clock_.clock().set(utc("2025-03-03T00:00:00Z"));
    store().createChecklistItem({personalItem, personalTask, "mine", 0});
    EXPECT_EQ(store().listTasks(TaskListContext::personal()).first().updatedAt, kNow);

    store().deleteChecklistItem(item);
    expectStoreError([&] { store().deleteChecklistItem(item); }, "Checklist item not found.");
    expectStoreError([&] { store().updateChecklistItem(item, {}); }, "Checklist item not found.");
    EXPECT_EQ(countOf<LocalChecklistItemRecord>(store()), 1);
}


// Each kind of text at its limit and one past it, through every write of a task and a project: at the limit the
// text is kept whole, one past it the write is refused with the limit and the length and leaves no trace. A
// text already kept past the limit stays whole through a write that does not set it.
TEST_F(LocalTasksTest, TextsPastTheirLimitAreRefusedAndKeptOnesStayWhole)
{
    const qsizetype name = TextLimits::limitOf(TextKind::name);
    const qsizetype longText = TextLimits::limitOf(TextKind::body);
    const auto refusal = [](const std::function<void()>& write) -> QString {
        try {
            write();
        } catch (const TextTooLongError& error) {
            return error.message();
        }
        return {};
    };
    const QString nameRefusal = u"The %1 has 301 characters; it can have at most 300."_s;
    const QString bodyRefusal = u"The description has 4194305 characters; it can have at most 4194304."_s;
    const TaskListContext list = TaskListContext::project(kP);
    const QUuid kept = QUuid::createUuid();
    store().createTask(body(kept, list));

    const struct {
        const char* name;
        std::function<void(const QString&)> write;
        qsizetype limit;
        QString refused;
    } cases[] = {
        {"a new task's title", [&](const QString& text) { store().createTask(body(QUuid::createUuid(), list, text)); },
         name, nameRefusal.arg(u"title"_s)},
        {"a new task's description",
         [&](const QString& text) {
             CreateTaskBody created = body(QUuid::createUuid(), list);
             created.description = text;
             store().createTask(created);
         },
         longText, bodyRefusal},
        {"a task's new title",
         [&](const QString& text) {
             UpdateTaskBody changed;
             changed.title = text;
             store().updateTask(kept, changed);
         },
         name, nameRefusal.arg(u"title"_s)},
        {"a task's new description",
         [&](const QString& text) {
             UpdateTaskBody changed;
             changed.description = Patch<QString>::value(text);
             store().updateTask(kept, changed);
         },
         longText, bodyRefusal},
        {"a new checklist item",
         [&](const QString& text) { store().createChecklistItem({QUuid::createUuid(), kept, text, 0}); }, name,
         nameRefusal.arg(u"title"_s)},
        {"a new project's name",
         [&](const QString& text) { store().createProject(QUuid::createUuid(), text, ProjectMode::local); }, name,
         nameRefusal.arg(u"name"_s)},
        {"a project's new name",
         [&](const QString& text) {
             UpdateProjectBody renamed;
             renamed.name = text;
             store().updateProject(kQ, renamed);
         },
         name, nameRefusal.arg(u"name"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = test::storeContent(storePath());
        EXPECT_EQ(refusal([&] { c.write(QString(c.limit + 1, u'x')); }), c.refused);
        EXPECT_EQ(test::storeContent(storePath()), before) << "a refused write leaves no trace";
        EXPECT_EQ(refusal([&] { c.write(QString(c.limit, u'x')); }), QString());
    }
    EXPECT_EQ(store().listTasks(list).size(), 3) << "the two new tasks at their limit are kept";

    // A title kept from before the limit (an older version of the store took any length).
    const QUuid old = QUuid::createUuid();
    seed(store(), LocalTaskRecord{old, u"project"_s, kP, {}, QString(20000, u'o'), {}, u"todo"_s, 9, {}, {},
                                  kNow, kNow, {}});
    UpdateTaskBody done;
    done.status = YTaskStatus::done;
    EXPECT_EQ(store().updateTask(old, done).title.size(), 20000);
    for (const YTask& task : store().listTasks(list)) {
        if (task.id == old) {
            EXPECT_EQ(task.title, QString(20000, u'o'));
        }
    }
}

} // namespace
} // namespace yorvane
