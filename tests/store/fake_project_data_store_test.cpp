/*
 * Runs the fake project store through create, list, update and delete calls and through its
 * scripted failures and delays. The tests share a fixture that installs a fixed clock and creates
 * one project, so a test starts with that project present and its creation already in the call
 * log. Expected errors are mostly compared by message through failureOf; one test catches the
 * exception itself to read its kind. Scripts are set with failNext or delayNext before the call
 * they are meant for.
 */
#include "core/days.h"
#include "support/fake_project_data_store.h"
#include "support/printers.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace yorvane {
namespace {

using namespace std::chrono_literals;

// The message of what `call` throws; fails the test when it throws nothing or something else.
QString failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Error& error) {
        // An exception that is not an Error passes this handler and reaches googletest, which
        // fails the test.
        return error.message();
    }
    // ADD_FAILURE records the failure and carries on, which a function with a return value needs:
    // the fatal FAIL() contains a bare return and would not compile here.
    ADD_FAILURE() << "the call did not throw";
    return {};
}

class FakeProjectDataStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before the first store call, so a time read through Clock during createProject
        // already comes from clock_.
        Clock::setCurrent(&clock_);
        store_.createProject(project_, "Launch", ProjectMode::local);
    }
    // Clock was given the address of a fixture member. TearDown runs before the fixture is
    // destroyed, so resetting here keeps that pointer from outliving clock_.
    void TearDown() override { Clock::setCurrent(nullptr); }

    FixedClock clock_{QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC)};
    test::FakeProjectDataStore store_;
    const QUuid project_ = QUuid::createUuid();
};

TEST_F(FakeProjectDataStoreTest, TaskRoundTrip)
{
    const TaskListContext list = TaskListContext::project(project_);
    const QUuid id = QUuid::createUuid();
    const YTask created = store_.createTask(id, list, "Draft plan", std::nullopt, std::nullopt, 2, std::nullopt,
                                            QString("FREQ=WEEKLY"));
    EXPECT_EQ(created.scope, YTaskScope::project);
    EXPECT_EQ(created.projectId, project_);
    EXPECT_EQ(created.status, YTaskStatus::todo);
    EXPECT_EQ(store_.listTasks(list), QList<YTask>{created});
    EXPECT_TRUE(store_.listTasks(TaskListContext::personal()).isEmpty());

    // Moves the clock from 09:00 to 09:01. Without the step, an updatedAt left over from creation
    // could equal now() and the check below would prove nothing.
    clock_.advanceSeconds(60);
    UpdateTaskBody body;
    body.title = "Final plan";
    // A patch has three states: null() clears the field, value() replaces it, and a field left
    // alone, such as position here, keeps what was stored.
    body.recurrence = Patch<QString>::null();
    body.description = Patch<QString>::value("Reviewed");
    const YTask updated = store_.updateTask(id, body);
    EXPECT_EQ(updated.title, "Final plan");
    EXPECT_EQ(updated.recurrence, std::nullopt);
    EXPECT_EQ(updated.description, QString("Reviewed"));
    EXPECT_EQ(updated.position, 2) << "an absent field stays";
    EXPECT_EQ(updated.updatedAt, clock_.now());
    EXPECT_EQ(store_.listTasks(list), QList<YTask>{updated});

    store_.deleteTask(id);
    EXPECT_TRUE(store_.listTasks(list).isEmpty());
    EXPECT_EQ(failureOf([&] { store_.deleteTask(id); }), "Task not found.");
}

TEST_F(FakeProjectDataStoreTest, MissingRecordsAndClashingIds)
{
    const QUuid unknown = QUuid::createUuid();
    EXPECT_EQ(failureOf([&] { store_.listTasks(TaskListContext::project(unknown)); }), "Project not found.");
    EXPECT_EQ(failureOf([&] { store_.updateTask(unknown, {}); }), "Task not found.");
    EXPECT_EQ(failureOf([&] { store_.updateNote(unknown, "x"); }), "Note not found.");
    EXPECT_EQ(failureOf([&] { store_.listNotes(NoteListContext::task(unknown)); }), "Task not found.");
    EXPECT_EQ(failureOf([&] { store_.deleteRoadmapItem(unknown); }), "Roadmap item not found.");
    EXPECT_EQ(failureOf([&] { store_.createProject(project_, "Again", ProjectMode::local); }),
              "Project already exists.");
    // The refused duplicate id must not have added a second project beside the one from SetUp.
    EXPECT_EQ(store_.listProjects().size(), 1);
}

TEST_F(FakeProjectDataStoreTest, NotesFollowTheirListAndTheShorthandKeepsTheTitle)
{
    const QUuid task = QUuid::createUuid();
    store_.createTask(task, TaskListContext::project(project_), "Call", std::nullopt, std::nullopt, 0, std::nullopt,
                      std::nullopt);
    const QUuid taskNote = QUuid::createUuid();
    const QUuid personalNote = QUuid::createUuid();
    store_.createNote(taskNote, NoteListContext::task(task), "Agenda");
    store_.createNote(personalNote, NoteListContext::personal(), "Mine", QString("Title"), true);

    EXPECT_EQ(store_.listNotes(NoteListContext::task(task)).size(), 1);
    // The task belongs to this project, yet its note shows up only in the task's own list.
    EXPECT_TRUE(store_.listNotes(NoteListContext::project(project_)).isEmpty());
    const YNote edited = store_.updateNote(personalNote, "Mine, edited");
    EXPECT_EQ(edited.title, QString("Title"));
    EXPECT_TRUE(edited.pinned);
    EXPECT_EQ(edited.body, "Mine, edited");

    // A task takes its notes along, a project its tasks and roadmap.
    const QUuid item = QUuid::createUuid();
    store_.createRoadmapItem(item, project_, YRoadmapItemKind::milestone, "Beta", std::nullopt, std::nullopt,
                             std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    // taskNote goes in two steps, project to task to note. Listing the deleted project's tasks
    // would throw "Project not found.", so the checks go by id, and the personal list shows that
    // the task was not moved there.
    store_.deleteProject(project_);
    EXPECT_TRUE(store_.listTasks(TaskListContext::personal()).isEmpty());
    EXPECT_EQ(failureOf([&] { store_.updateNote(taskNote, "x"); }), "Note not found.");
    EXPECT_EQ(failureOf([&] { store_.deleteRoadmapItem(item); }), "Roadmap item not found.");
    EXPECT_EQ(store_.listNotes(NoteListContext::personal()).size(), 1);
}

TEST_F(FakeProjectDataStoreTest, RoadmapDefaultsAndOrder)
{
    // Items are created at positions 5, 1 and 3, so a list in creation order would fail the front
    // and back checks below.
    const auto create = [&](qint64 position, std::optional<YRoadmapItemStatus> status,
                            std::optional<qint64> progress) {
        return store_.createRoadmapItem(QUuid::createUuid(), project_, YRoadmapItemKind::phase, "Phase", std::nullopt,
                                        status, position, std::nullopt, std::nullopt, progress);
    };
    const YRoadmapItem late = create(5, YRoadmapItemStatus::done, std::nullopt);
    const YRoadmapItem early = create(1, YRoadmapItemStatus::inProgress, 150);
    // No progress was given for this item; the done status alone yields 100.
    EXPECT_EQ(late.progressPercent, 100);
    EXPECT_EQ(early.progressPercent, 100) << "clamped";
    EXPECT_EQ(create(3, std::nullopt, std::nullopt).status, YRoadmapItemStatus::planned);

    const QList<YRoadmapItem> items = store_.listRoadmapItems(project_);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.front().id, early.id);
    EXPECT_EQ(items.back().id, late.id);

    UpdateRoadmapItemBody body;
    body.targetOn = Patch<QString>::value("2026-04-01");
    // Clamping applies to updates too: -3 becomes 0, although the item is still done and stood at
    // 100.
    body.progressPercent = -3;
    const YRoadmapItem updated = store_.updateRoadmapItem(late.id, body);
    EXPECT_EQ(updated.targetOn, QString("2026-04-01"));
    EXPECT_EQ(updated.progressPercent, 0);
}

TEST_F(FakeProjectDataStoreTest, ScriptedFailureHitsOnlyTheNextCallOfItsOperation)
{
    store_.failNext("listProjects", LocalProjectStoreError::unavailable("Offline."));
    EXPECT_TRUE(store_.listTasks(TaskListContext::personal()).isEmpty()) << "another operation is untouched";
    EXPECT_EQ(failureOf([&] { store_.listProjects(); }), "Offline.");
    // The script was used up by the call before, so the same operation now succeeds.
    EXPECT_EQ(store_.listProjects().size(), 1);

    // The kind survives the script: a model can tell a refusal from a missing record.
    store_.failNext("createTask", LocalProjectStoreError::conflict("Clash."));
    // Caught by hand because failureOf returns only the message and drops the kind.
    try {
        store_.createTask(QUuid::createUuid(), TaskListContext::personal(), "t", std::nullopt, std::nullopt, 0,
                          std::nullopt, std::nullopt);
        ADD_FAILURE() << "createTask did not throw";
    } catch (const LocalProjectStoreError& error) {
        EXPECT_EQ(error.kind(), LocalProjectStoreError::Kind::conflict);
    }
    EXPECT_TRUE(store_.listTasks(TaskListContext::personal()).isEmpty()) << "a failed call stores nothing";
    // The log holds calls in order, failed ones included: listProjects appears once for the
    // scripted error and once for the success. Setting a script with failNext leaves no entry.
    EXPECT_EQ(store_.calls(), (QStringList{"createProject", "listTasks", "listProjects", "listProjects", "createTask",
                                           "listTasks"}));
}

TEST_F(FakeProjectDataStoreTest, OperationsOutsideTheFakeAreRefused)
{
    EXPECT_EQ(failureOf([&] { store_.listFinanceRecords(FinanceContext::personal()); }),
              "The test store does not offer listFinanceRecords.");
    // A scripted error is what the caller gets here, not the refusal message.
    store_.failNext("loadOverview", LocalProjectStoreError::unavailable("Scripted."));
    EXPECT_EQ(failureOf([&] { store_.loadOverview("2026-03-01", "2026-03-07"); }), "Scripted.");
}

TEST_F(FakeProjectDataStoreTest, MisspeltOperationFailsTheTest)
{
    // EXPECT_NONFATAL_FAILURE passes only if the statement records exactly one non-fatal failure
    // whose text contains the given string, so the report must quote the misspelt name.
    EXPECT_NONFATAL_FAILURE(store_.failNext("listTask", LocalProjectStoreError::unavailable("x")), "listTask");
    EXPECT_NONFATAL_FAILURE(store_.delayNext("listProject", 1ms), "listProject");
}

TEST_F(FakeProjectDataStoreTest, ScriptedDelayHoldsTheAnswerBack)
{
    store_.delayNext("listProjects", 50ms);
    // Real time is measured, since clock_ moves only when told to. Only a lower bound is checked,
    // so a slow machine cannot fail the test.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(store_.listProjects().size(), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
}

} // namespace
} // namespace yorvane
