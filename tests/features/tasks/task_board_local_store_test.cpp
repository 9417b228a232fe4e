// The task board on the store of this computer, in a real SQLite file: a drop's renumbering is what the store
// keeps, and the board shows the same order when the store is opened again.

#include "task_board_fixture.h"

#include "model/scoped_device_zone.h"
#include "store/local/local_project_data_store.h"

#include <QTemporaryDir>

#include <algorithm>

namespace yorvane::test {
namespace {

class TaskBoardOnTheLocalStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        open();
        project = local->createProject(QUuid::createUuid(), QStringLiteral("Long board"), ProjectMode::local).id;
        for (const char* title : {"A", "B", "C", "D", "E"}) {
            CreateTaskBody body;
            body.id = QUuid::createUuid();
            body.context = TaskListContext::project(project);
            body.title = QString::fromLatin1(title);
            body.position = ids.size();
            ids.append(local->createTask(body).id);
        }
    }

    void open()
    {
        local.reset();
        local = std::make_shared<LocalProjectDataStore>(QStringLiteral("signed-out"), dir.filePath(QStringLiteral("local.store")));
        ASSERT_TRUE(local->isAvailable());
    }
    std::unique_ptr<TaskBoardModel> loadedBoard()
    {
        auto board = std::make_unique<TaskBoardModel>(TaskListContext::project(project), local, local);
        board->load();
        return board;
    }
    static QStringList order(const TaskBoardModel& board)
    {
        QStringList out;
        for (const YTask& task : board.openTasks())
            out.append(task.title + u':' + QString::number(task.position));
        return out;
    }

    InlineAsyncScope inlineCalls;
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> local;
    QUuid project;
    QList<QUuid> ids;
};

TEST_F(TaskBoardOnTheLocalStore, TheLastTaskDroppedOnTheFirstStaysFirstAfterTheStoreIsOpenedAgain)
{
    const QStringList moved{"E:0", "A:1", "B:2", "C:3", "D:4"};
    {
        std::unique_ptr<TaskBoardModel> board = loadedBoard();
        ASSERT_EQ(board->openTasks().size(), 5);
        board->moveTask(ids.last(), ids.first());
        EXPECT_EQ(order(*board), moved);
        EXPECT_EQ(board->errorMessage(), std::nullopt);
    }
    open();
    EXPECT_EQ(order(*loadedBoard()), moved);
}

// A yearly task due just before midnight on New Year's Eve in Berlin, ticked there: after the person's zone and
// the computer's change to Tokyo, where that moment is already New Year's Day, the board ticks the series' own
// next day, one the store takes, and the earlier tick stays.
TEST_F(TaskBoardOnTheLocalStore, AfterAChangeOfZoneTheBoardTicksTheSeriesOwnDay)
{
    QUuid id;
    {
        const ScopedDeviceZone berlin("Europe/Berlin");
        const ScopedClock clock(QDateTime(QDate(2026, 12, 31), QTime(12, 0), QTimeZone("Europe/Berlin")).toUTC());
        CreateTaskBody body;
        body.id = QUuid::createUuid();
        body.context = TaskListContext::project(project);
        body.title = QStringLiteral("Yearly near midnight");
        body.dueAt = QDateTime(QDate(2026, 12, 31), QTime(23, 30), QTimeZone("Europe/Berlin"));
        body.recurrence = QStringLiteral("FREQ=YEARLY");
        id = local->createTask(body).id;
        local->completeOccurrence(id, QStringLiteral("2026-12-31"));
    }
    const ScopedDeviceZone tokyoDevice("Asia/Tokyo");
    const ScopedPersonZone tokyo("Asia/Tokyo");
    const ScopedClock clock(QDateTime(QDate(2027, 12, 31), QTime(18, 0), QTimeZone("Asia/Tokyo")).toUTC());
    std::unique_ptr<TaskBoardModel> board = loadedBoard();
    const auto task = std::find_if(board->tasks().cbegin(), board->tasks().cend(), [&](const YTask& t) { return t.id == id; });
    ASSERT_NE(task, board->tasks().cend());
    board->toggleCompletion(*task);
    EXPECT_EQ(board->errorMessage(), std::nullopt);
    QStringList ticks;
    for (const YTask& stored : local->listTasks(TaskListContext::project(project))) {
        if (stored.id != id)
            continue;
        for (const YTaskCompletion& completion : stored.completions)
            ticks.append(completion.occurrenceDate);
    }
    EXPECT_EQ(ticks, (QStringList{QStringLiteral("2026-12-31"), QStringLiteral("2027-12-31")}));
}

} // namespace
} // namespace yorvane::test
