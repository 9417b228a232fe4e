// Loading a task board: what a load publishes when each read succeeds or fails, and that a load overtaken by
// a newer one publishes nothing.

#include "task_board_fixture.h"

#include "support/qml_loader.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

namespace yorvane::test {
namespace {

using ::testing::_;
using ::testing::Return;
using ::testing::Throw;

const QUuid kProject = QUuid::createUuid();

TEST_F(TaskBoardTest, ALoadPublishesWhatEachReadGaveAndKeepsWhatAFailedReadWouldHaveReplaced)
{
    // The expected values are those after the second load; members counts the owner too.
    struct Case {
        const char* name;
        bool project;
        const char* failing; // operation that fails, or ""
        bool teamFails;
        QStringList tasks;
        QStringList categories;
        int members;
        const char* error;
    };
    // Each failure keeps a different part. A failed task read keeps everything; a failed category
    // read lets the new tasks in but keeps categories and team; an unreadable team empties the
    // members without a message. Two members are the owner and "Bo", as the third has no access to
    // tasks.
    const Case cases[] = {
        {"personal list", false, "", false, {"New"}, {"Fresh"}, 0, ""},
        {"project list", true, "", false, {"New"}, {"Fresh"}, 2, ""},
        {"project team unreadable", true, "", true, {"New"}, {"Fresh"}, 0, ""},
        {"task read fails", true, "listTasks", false, {"Old"}, {"Stale"}, 1, "The store said no."},
        {"category read fails", true, "listCategories", false, {"New"}, {"Stale"}, 1, "The store said no."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new store and mock, or a failure set for one case and its expected
        // calls would reach the next.
        store = std::make_shared<FakeTaskStore>();
        team = std::make_shared<::testing::NiceMock<MockTeamStore>>();
        YProjectTeam firstTeam;
        firstTeam.owner = member(YProjectMemberRole::owner, "Ada");
        YProjectTeam secondTeam = firstTeam;
        YProjectMember writer = member(YProjectMemberRole::member, "Bo");
        writer.sections.tasks = true;
        secondTeam.members = {writer, member(YProjectMemberRole::member, "No tasks")};
        // The expectation must be complete before board() is called, because that already does the
        // first load. Two WillOnce actions demand exactly two calls, so in a project the team is
        // read even when the task read fails; a personal list must not ask for it.
        auto& teamCall = EXPECT_CALL(*team, loadProjectTeam(kProject));
        if (!c.project)
            teamCall.Times(0);
        else if (c.teamFails)
            teamCall.WillOnce(Return(firstTeam)).WillOnce(Throw(Error("Team is available for cloud projects.")));
        else
            teamCall.WillOnce(Return(firstTeam)).WillOnce(Return(secondTeam));

        store->tasks = {T("Old")};
        store->categories = {category("Stale")};
        TaskBoardModel& b = board(c.project ? std::optional(kProject) : std::nullopt);
        // The store changes between the two loads, so "Old" and "Stale" can only be what the board
        // kept.
        store->tasks = {T("New")};
        store->categories = {category("Fresh")};
        if (*c.failing)
            store->failOn(c.failing);
        // Watching starts after the first load, so the two signals counted below belong to the
        // second one.
        QSignalSpy loading(&b, &TaskBoardModel::isLoadingChanged);
        b.load();

        EXPECT_EQ(titles(b.tasks()), c.tasks);
        EXPECT_EQ(labels(b.categories()), c.categories);
        EXPECT_EQ(b.teamMembers().size(), c.members);
        EXPECT_EQ(b.errorMessage(), *c.error ? std::optional<QString>(c.error) : std::nullopt);
        EXPECT_FALSE(b.isLoading());
        EXPECT_EQ(loading.count(), 2) << "on, then off";
        ::testing::Mock::VerifyAndClearExpectations(team.get());
    }
}

TEST_F(TaskBoardTest, ALoadClearsAnOldMessageAndAFilterWhoseCategoryIsGoneButNeverTheSelection)
{
    const YTaskCategory kept = category("Kept");
    const YTaskCategory dropped = category("Dropped");
    store->tasks = {T("A"), T("B")};
    store->categories = {kept, dropped};
    TaskBoardModel& b = board();
    // The selection is made once, before the loop, and has to outlast the four loads of the first
    // round and those of the second.
    b.setSelectedTaskId(b.tasks().first().id);

    struct Case {
        const char* name;
        QUuid filter;
        bool filterSurvives;
    };
    for (const Case& c : {Case{"listed category", kept.id, true}, Case{"deleted category", dropped.id, false}}) {
        SCOPED_TRACE(c.name);
        // The board still lists the dropped category at this point; only a load that succeeds can
        // find out that it is gone.
        store->categories = {kept};
        b.setCategoryFilter(c.filter);
        // The failure is set for one read, so the next load gets through without any reset.
        store->failOn("listTasks", 1, "Offline.");
        b.load();
        ASSERT_EQ(b.errorMessage(), "Offline.");
        EXPECT_EQ(b.categoryFilter(), c.filter) << "a failed load keeps the filter";

        // The spy starts with the message already set, so the single change it counts is the
        // clearing.
        QSignalSpy error(&b, &TaskBoardModel::errorMessageChanged);
        store->tasks = {T("C")};
        b.load();
        EXPECT_EQ(error.count(), 1);
        EXPECT_EQ(b.errorMessage(), std::nullopt);
        EXPECT_EQ(b.categoryFilter(), c.filterSurvives ? std::optional(c.filter) : std::nullopt);
        EXPECT_TRUE(b.selectedTaskId().has_value());
        EXPECT_EQ(b.selectedTask(), std::nullopt) << "the selected task is gone, its id stays";
        // Puts the deleted category back on the board, so that the second round again starts with
        // a filter that is listed.
        store->categories = {kept, dropped};
        b.load();
    }
}

TEST_F(TaskBoardTest, ASelectedTaskThatComesBackIsSelectedAgain)
{
    // One value is stored both times, so the id stays the same; a second T("Back") could not show
    // that the kept id finds its task again.
    const YTask task = T("Back");
    store->tasks = {task};
    TaskBoardModel& b = board();
    b.setSelectedTaskId(task.id);
    store->tasks = {};
    b.load();
    EXPECT_EQ(b.selectedTask(), std::nullopt);
    store->tasks = {task};
    b.load();
    ASSERT_TRUE(b.selectedTask().has_value());
    EXPECT_EQ(b.selectedTask()->title, "Back");
}

// A load whose reads end after those of a newer load must not overwrite what the newer one published, and
// the board stays "loading" until the newest load is done.
TEST(TaskBoardLoads, ALoadOvertakenByANewerOneIsDropped)
{
    auto store = std::make_shared<FakeTaskStore>();
    store->tasks = {T("First answer")};
    QSemaphore firstHeld;
    QSemaphore releaseFirst;
    // Atomic because the gate runs on the pool's threads. fetch_add returns the count before
    // adding, so only the first listTasks call sees 0 and waits; the newer load passes straight
    // through.
    std::atomic<int> listCalls{0};
    store->gate = [&](const QString& operation) {
        if (operation == "listTasks" && listCalls.fetch_add(1) == 0) {
            firstHeld.release();
            releaseFirst.acquire();
        }
    };
    auto team = std::make_shared<::testing::NiceMock<MockTeamStore>>();
    TaskBoardModel board(TaskListContext::personal(), store, team);

    board.load();
    // Waits until the first read is really held. Without this the newer load could reach the gate
    // first and be the one stopped.
    ASSERT_TRUE(firstHeld.tryAcquire(1, 5000));
    {
        // The store's data is only read under its own lock; the first read waits before taking it.
        store->tasks = {T("Second answer")};
    }
    board.load();
    // Results reach the board through this thread's event loop, so it has to keep running while
    // waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board.tasks().isEmpty(); }, 5000));
    EXPECT_EQ(titles(board.tasks()), QStringList{"Second answer"});
    // The older read is still held here, yet loading has ended: only the newest load decides.
    EXPECT_FALSE(board.isLoading());

    // A third title, so that a list published by the released read would differ from the one
    // already shown.
    store->tasks = {T("Late answer")};
    releaseFirst.release();
    QThreadPool& pool = asyncPool();
    // First the worker has to end, then the event loop has to run; otherwise the checks below
    // would pass merely because a late result had not been delivered yet.
    ASSERT_TRUE(pool.waitForDone(5000));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(board.tasks()), QStringList{"Second answer"});
    EXPECT_FALSE(board.isLoading());
}

// A view creates the model with the store handle and the project id, and reads its rows.
TEST_F(TaskBoardTest, AViewMakesTheModelFromTheStoreHandle)
{
    QmlLoader loader;
    // Views only ever see a handle and pass it on; the registration lets them type and hand it over.
    const DataStoreHandle handle;
    loader.setInitialProperties({{"storeHandle", QVariant::fromValue(handle)}});
    // The alias lets the test reach the model from the root item. The project id arrives as text,
    // and the model must turn it into the context checked below.
    QObject* root = loader.loadInline(R"(
        import QtQuick
        import Yorvane.Kit
        import Yorvane.Tasks
        Item {
            id: root
            property dataStoreHandle storeHandle
            property alias board: board
            TaskBoardModel { id: board; store: root.storeHandle; projectId: "0f8fad5b-d9cb-469f-a165-70867728950e" }
        })");
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    // Checked besides the root, since a failed binding gives a warning and still leaves an object
    // behind.
    loader.expectClean();
    auto* board = root->property("board").value<TaskBoardModel*>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->context(), TaskListContext::project(QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"))));
    EXPECT_EQ(board->store(), handle);
}

} // namespace
} // namespace yorvane::test
