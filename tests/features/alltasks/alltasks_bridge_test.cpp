// A work task of All Tasks opened in the task board's own detail panel, on a store of this computer: the
// board is read once however often the task changes, and the panel's close button and a deletion from the
// panel each close the bridge once; a task the board does not hold says so and stays open.

#include "alltasks_fixture.h"

#include "store/local/local_project_data_store.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"

#include "core/async.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSemaphore>
#include <QThreadPool>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Each macro pulls a statically linked QML module into the test binary. Without them the inline
// QML could not resolve its import of Yorvane.AllTasks or the modules that one builds on.
Q_IMPORT_QML_PLUGIN(Yorvane_AllTasksPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_TasksPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_NotesPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace yorvane::test {
namespace {

// The "xmark" symbols on screen in the bridge: each is a close button.
int visibleCloseButtons(QQuickItem* item)
{
    int count = 0;
    for (QQuickItem* child : item->childItems()) {
        // An item under a hidden parent is not visible either, so the whole branch can be skipped.
        if (!child->isVisible())
            continue;
        // The symbol is matched by its "name" property and not by the button's object name, so the
        // panel's own button and the bridge's are counted alike.
        if (child->property("name").toString() == QLatin1String("xmark"))
            ++count;
        count += visibleCloseButtons(child);
    }
    return count;
}

// Adds a real SQLite store in a temporary directory to the base fixture, holding one local project
// with two tasks. The tests here read and change this store, not the recording one.
class AllTasksBridgeTest : public AllTasksTest {
protected:
    // The graphics API must be chosen before a window is set up. This runs ahead of the first
    // fixture object, which has a window as a member.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        AllTasksTest::SetUp();
        local = std::make_shared<LocalProjectDataStore>(QStringLiteral("alltasks-bridge"),
                                                        dir.filePath(QStringLiteral("store.sqlite")));
        project = local->createProject(QUuid::createUuid(), QStringLiteral("Launch"), ProjectMode::local).id;
        first = addTask(QStringLiteral("Draft the press kit"));
        second = addTask(QStringLiteral("Ship the newsletter"));
    }

    QUuid addTask(const QString& title)
    {
        CreateTaskBody body;
        body.id = QUuid::createUuid();
        body.context = TaskListContext::project(project);
        body.title = title;
        return local->createTask(body).id;
    }

    // The bridge on `taskId`, in a window, its board read.
    QQuickItem* open(const QUuid& taskId)
    {
        // Set before loadInline(), which creates the bridge, so that it starts with its store,
        // project and task already known.
        loader.setInitialProperties({{"store", QVariant::fromValue(DataStoreHandle(local))},
                                     {"projectId", project.toString(QUuid::WithoutBraces)},
                                     {"taskId", taskId.toString(QUuid::WithoutBraces)}});
        auto* bridge = qobject_cast<QQuickItem*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.AllTasks\nAllTasksTaskBridge { width: 420; height: 760 }\n"));
        // A null result means either that the QML did not load or that the board was not read in
        // time. Callers print the loader's warnings to tell the two apart.
        if (!bridge)
            return nullptr;
        window.resize(420, 760);
        bridge->setParentItem(window.contentItem());
        window.show();
        // The board is read asynchronously, so the event loop has to run until the bridge reports
        // it, for five seconds at most.
        if (!QTest::qWaitFor([&] { return bridge->property("loaded").toBool(); }, 5000))
            return nullptr;
        QCoreApplication::processEvents();
        return bridge;
    }

    QString shownTitle(QQuickItem* bridge) const
    {
        auto* panel = bridge->findChild<QQuickItem*>(QStringLiteral("bridgeDetailPanel"));
        auto* title = panel ? panel->findChild<QObject*>(QStringLiteral("titleField")) : nullptr;
        // A hidden panel counts as showing nothing, even if its title field still holds the text
        // of an earlier task.
        return panel && panel->isVisible() && title ? title->property("text").toString() : QString();
    }

    // The panel fills its fields as the events of the read arrive.
    bool shows(QQuickItem* bridge, const QString& title) const
    {
        return QTest::qWaitFor([&] { return shownTitle(bridge) == title; }, 2000);
    }

    QObject* panelModel(QQuickItem* bridge) const
    {
        // The object behind the panel is reached through its "panel" property. The tests call its
        // close and deleteTask by name, as QML would.
        auto* panel = bridge->findChild<QObject*>(QStringLiteral("bridgeDetailPanel"));
        return panel ? panel->property("panel").value<QObject*>() : nullptr;
    }

    // Members are destroyed in reverse order: the window and the loader go first, then the store,
    // and the directory with the database file last.
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> local;
    QUuid project;
    QUuid first;
    QUuid second;
    QmlLoader loader;
    QQuickWindow window;
};

TEST_F(AllTasksBridgeTest, AnotherTaskOfTheProjectNeedsNoSecondReadAndClosingClosesOnce)
{
    QQuickItem* bridge = open(first);
    ASSERT_NE(bridge, nullptr) << loader.warnings().join(u'\n').toStdString();
    EXPECT_TRUE(shows(bridge, QStringLiteral("Draft the press kit")));
    // The spy starts after open() has seen the first read finish, so a single change of isLoading
    // would mean a second read. The signal is given as text because the board is only known here
    // as a QObject.
    QSignalSpy reads(bridge->findChild<QObject*>(QStringLiteral("bridgeBoard")), SIGNAL(isLoadingChanged()));
    QSignalSpy closed(bridge, SIGNAL(closeRequested()));

    bridge->setProperty("taskId", second.toString(QUuid::WithoutBraces));
    EXPECT_TRUE(shows(bridge, QStringLiteral("Ship the newsletter")));
    EXPECT_EQ(reads.count(), 0);
    EXPECT_EQ(closed.count(), 0);

    // One close button: the panel's own, which ends the board's selection.
    EXPECT_EQ(visibleCloseButtons(bridge), 1);
    EXPECT_FALSE(bridge->findChild<QQuickItem*>(QStringLiteral("closeTaskPanelButton"))->isVisible());
    QObject* panel = panelModel(bridge);
    ASSERT_NE(panel, nullptr);
    // The call stays within one thread and runs directly, so the signal can be counted on the next
    // line.
    QMetaObject::invokeMethod(panel, "close");
    EXPECT_EQ(closed.count(), 1);
    // The loader made the bridge and the window only displays it, so it is taken out of the window
    // before the warnings are checked and the window goes away.
    bridge->setParentItem(nullptr);
    loader.expectClean();
}

TEST_F(AllTasksBridgeTest, DeletingTheTaskFromThePanelClosesTheBridgeOnce)
{
    QQuickItem* bridge = open(second);
    ASSERT_NE(bridge, nullptr) << loader.warnings().join(u'\n').toStdString();
    QSignalSpy closed(bridge, SIGNAL(closeRequested()));
    QMetaObject::invokeMethod(panelModel(bridge), "deleteTask");
    // The deletion finishes later, so the first close has to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() > 0; }, 5000));
    // One more round of events gives a second closeRequested the chance to show up before the
    // count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(closed.count(), 1);
    // Two tasks were seeded, so one left means that the deletion reached the store and took only
    // the opened task.
    EXPECT_EQ(local->listTasks(TaskListContext::project(project)).size(), 1);
    bridge->setParentItem(nullptr);
    loader.expectClean();
}

TEST_F(AllTasksBridgeTest, ATaskTheBoardDoesNotHoldIsNamedMissingAndStaysOpen)
{
    // A random id that no task has. open() still succeeds, because "loaded" speaks of the board
    // and not of the task.
    QQuickItem* bridge = open(QUuid::createUuid());
    ASSERT_NE(bridge, nullptr) << loader.warnings().join(u'\n').toStdString();
    QSignalSpy closed(bridge, SIGNAL(closeRequested()));
    auto* message = bridge->findChild<QQuickItem*>(QStringLiteral("taskBridgeMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("Task detail could not be found."));
    EXPECT_EQ(shownTitle(bridge), QString());
    // Without the panel, the bridge's own button is the way out.
    EXPECT_EQ(visibleCloseButtons(bridge), 1);
    auto* close = bridge->findChild<QQuickItem*>(QStringLiteral("closeTaskPanelButton"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isVisible());
    // Lets pending events run first, so a close that was merely queued would be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(closed.count(), 0);
    bridge->setParentItem(nullptr);
    loader.expectClean();
}

// A store of this computer whose task reads wait until the test lets them through.
class HeldTaskReads : public LocalProjectDataStore {
public:
    using LocalProjectDataStore::LocalProjectDataStore;
    QList<YTask> listTasks(const TaskListContext& context) override
    {
        // The semaphore starts with no permits, so each read blocks its calling thread until
        // release(). The test thread must therefore not read tasks itself before that point, or it
        // would wait for itself.
        held.acquire();
        return LocalProjectDataStore::listTasks(context);
    }
    QSemaphore held;
};

// While the board's read is under way the bridge says so in words beside its spinner, then shows the panel.
TEST(AllTasksBridgeLoading, TheReadUnderWaySaysLoadingTaskThenShowsThePanel)
{
    // A plain TEST has no suite setup from the fixture, so the graphics API is chosen here, again
    // before the window exists.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QTemporaryDir dir;
    auto local = std::make_shared<HeldTaskReads>(QStringLiteral("alltasks-bridge-held"),
                                                 dir.filePath(QStringLiteral("store.sqlite")));
    const QUuid project = local->createProject(QUuid::createUuid(), QStringLiteral("Launch"), ProjectMode::local).id;
    CreateTaskBody body;
    body.id = QUuid::createUuid();
    body.context = TaskListContext::project(project);
    body.title = QStringLiteral("Draft the press kit");
    local->createTask(body);

    QmlLoader loader;
    loader.setInitialProperties({{"store", QVariant::fromValue(DataStoreHandle(local))},
                                 {"projectId", project.toString(QUuid::WithoutBraces)},
                                 {"taskId", body.id.toString(QUuid::WithoutBraces)}});
    auto* bridge = qobject_cast<QQuickItem*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.AllTasks\nAllTasksTaskBridge { width: 420; height: 760 }\n"));
    ASSERT_NE(bridge, nullptr) << loader.warnings().join(u'\n').toStdString();
    QQuickWindow window;
    window.resize(420, 760);
    bridge->setParentItem(window.contentItem());
    window.show();
    // open() cannot be used here: it waits for "loaded", which stays false as long as the read is
    // held.
    settleWindow(window);

    auto* message = bridge->findChild<QQuickItem*>(QStringLiteral("taskBridgeMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("Loading task"));
    EXPECT_FALSE(bridge->findChild<QQuickItem*>(QStringLiteral("bridgeDetailPanel"))->isVisible());

    // Each read uses up one permit. A hundred leaves plenty of room, so the test does not depend
    // on how many reads the board makes.
    local->held.release(100);
    auto* panel = bridge->findChild<QQuickItem*>(QStringLiteral("bridgeDetailPanel"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 5000));
    settleWindow(window);
    EXPECT_FALSE(message->isVisible());
    EXPECT_EQ(visibleCloseButtons(bridge), 1);
    bridge->setParentItem(nullptr);
    // Waits for the pool's work to end, so no task is still running there when the store and its
    // directory go out of scope.
    ASSERT_TRUE(asyncPool().waitForDone(5000));
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
