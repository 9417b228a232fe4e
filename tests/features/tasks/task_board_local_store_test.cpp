// The task board on the store of this computer, in a real SQLite file: a drop's renumbering is what the store
// keeps, and the board shows the same order when the store is opened again.

#include "task_board_fixture.h"

#include "store/local/local_project_data_store.h"

#include <QTemporaryDir>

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

} // namespace
} // namespace yorvane::test
