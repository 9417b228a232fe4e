/*
 * Tests fill the fake store with built tasks, ask for a board over it, then read tasks back by
 * title, either as the store holds them or as the board shows them. A builder turns into a task by
 * itself, so a chain can stand where a task is expected. The test base sets the zone and clock
 * before each test and takes them back after it. The store has to be filled before board() runs,
 * because the load happens there, and shown() needs a board to read from.
 */
#pragma once

// Task board tests: tasks and categories built in one line, and a board on the fake store with calls
// running inline, "today" fixed at 2026-03-10 in Berlin.

#include "support/fake_task_store.h"

#include "core/async.h"
#include "core/days.h"
#include "features/tasks/task_board_model.h"
#include "support/mock_team_store.h"
#include "support/printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTimeZone>

#include <memory>

namespace yorvane::test {

inline const QTimeZone kBerlin(QByteArrayLiteral("Europe/Berlin"));
// Creation and update time of each built task, so two of them tie on age unless created() sets one
// apart.
inline const QDateTime kCreated(QDate(2026, 1, 5), QTime(8, 0), QTimeZone::utc());

// A task in one line: T("Walk", 2).rule("FREQ=DAILY").completedOn("2026-03-10").
struct T {
    YTask task;

    explicit T(const QString& title, qint64 position = 0)
    {
        task.id = QUuid::createUuid();
        task.title = title;
        task.position = position;
        task.createdAt = kCreated;
        task.updatedAt = kCreated;
    }
    // Belongs before completedOn() and item() in a chain: both copy task.id when they run, so a
    // later id() leaves their entries with the old one. The comma assigns first, then returns the
    // builder.
    T& id(const QUuid& value) { return task.id = value, *this; }
    T& status(YTaskStatus value) { return task.status = value, *this; }
    T& category(const QUuid& value) { return task.categoryId = value, *this; }
    T& rule(const QString& value) { return task.recurrence = value, *this; }
    T& due(const QDateTime& value) { return task.dueAt = value, *this; }
    // Moves the creation time alone; updatedAt stays at kCreated.
    T& created(const QDateTime& value) { return task.createdAt = value, *this; }
    T& completedOn(const QString& day) { return task.completions.append({task.id, day}), *this; }
    T& next(const QString& day) { return task.nextOccurrenceAt = day, *this; }
    T& assignee(const QUuid& value) { return task.assigneeUserId = value, *this; }
    // Scope and id change together, so the task never carries a project id under another scope.
    T& project(const QUuid& value)
    {
        task.scope = YTaskScope::project;
        task.projectId = value;
        return *this;
    }
    T& item(const QString& title, qint64 position, bool done = false)
    {
        task.checklistItems.append({QUuid::createUuid(), task.id, title, done, position});
        return *this;
    }
    T& description(const QString& value) { return task.description = value, *this; }
    // Hands out a copy: a builder used twice gives two tasks with the same id.
    operator YTask() const { return task; }
};

inline YTaskCategory category(const QString& label)
{
    YTaskCategory c;
    c.id = QUuid::createUuid();
    c.label = label;
    return c;
}

inline YProjectMember member(YProjectMemberRole role, const QString& name = {}, const QString& email = {})
{
    YProjectMember m;
    m.userId = QUuid::createUuid();
    m.role = role;
    m.name = name;
    m.email = email;
    return m;
}

// Keeps the order of the list, so comparing the result checks sorting as well as content.
inline QStringList titles(const QList<YTask>& tasks)
{
    QStringList out;
    for (const YTask& task : tasks)
        out.append(task.title);
    return out;
}

inline QStringList labels(const QList<YTaskCategory>& categories)
{
    QStringList out;
    for (const YTaskCategory& c : categories)
        out.append(c.label);
    return out;
}

class TaskBoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeviceTimeZone::setOverride(kBerlin);
        // 09:00 in Berlin is 08:00 UTC on this day, before summer time starts.
        setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 0), kBerlin));
        Clock::setCurrent(&clock);
        ON_CALL(*team, loadProjectTeam(::testing::_)).WillByDefault(::testing::Return(YProjectTeam()));
    }
    void TearDown() override
    {
        // The clock is a member registered by address, so it is taken back before the fixture is
        // destroyed.
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
    }

    void setNow(const QDateTime& now) { clock.set(now); }

    // A board of the personal list (or of `projectId`) over the fake store, loaded.
    TaskBoardModel& board(const std::optional<QUuid>& projectId = std::nullopt)
    {
        const TaskListContext context = projectId ? TaskListContext::project(*projectId) : TaskListContext::personal();
        model = std::make_unique<TaskBoardModel>(context, store, team);
        model->load();
        // Forgets the calls of the load, so a test sees just those it causes itself. A second
        // board() destroys the first model, and references to it with it.
        store->clearCalls();
        return *model;
    }

    const YTask& stored(const QString& title) const
    {
        for (const YTask& task : store->tasks) {
            if (task.title == title)
                return task;
        }
        // Records the failure without leaving the test; the empty static task gives the caller a
        // valid reference to go on with.
        ADD_FAILURE() << "no stored task " << title.toStdString();
        static const YTask none;
        return none;
    }

    const YTask& shown(const QString& title) const
    {
        for (const YTask& task : model->tasks()) {
            if (task.title == title)
                return task;
        }
        ADD_FAILURE() << "no task " << title.toStdString() << " on the board";
        static const YTask none;
        return none;
    }

    // Declared first and so destroyed last: the model, store and team go while calls still run
    // inline.
    InlineAsyncScope inlineCalls;
    FixedClock clock;
    std::shared_ptr<FakeTaskStore> store = std::make_shared<FakeTaskStore>();
    std::shared_ptr<::testing::NiceMock<MockTeamStore>> team = std::make_shared<::testing::NiceMock<MockTeamStore>>();
    std::unique_ptr<TaskBoardModel> model;
};

} // namespace yorvane::test
