#include "app/first_screen_gate.h"
#include "app/qml_plugins.h"
#include "app/state/app_state_fixture.h"
#include "app/state/navigation_state.h"
#include "notifications/overview_notification_scheduler.h"
#include "support/qml_loader.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSGRendererInterface>
#include <QTest>

#include <functional>
#include <mutex>

namespace yorvane::test {
namespace {

// The main window made hidden, as the application makes it, with the gate over it.
class FirstScreenGateTest : public AppStateTest {
public:
    using AppStateTest::path;

    QQuickWindow* makeWindow(std::chrono::milliseconds limit)
    {
        loader.setInitialProperties(
            {{QStringLiteral("appState"), QVariant::fromValue(&app())}, {QStringLiteral("visible"), false}});
        window = qobject_cast<QQuickWindow*>(loader.load(QUrl(QString::fromLatin1(mainWindowUrl))));
        if (window)
            gate = std::make_unique<FirstScreenGate>(window, app(), limit);
        return window;
    }

    // Whether an item of that name is on the window's screen.
    bool shows(const QString& name)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QQuickItem* item = findNamedItem(window->contentItem(), name);
        return item && item->isVisible();
    }

    QmlLoader loader;
    QQuickWindow* window = nullptr;
    std::unique_ptr<FirstScreenGate> gate;
};

struct GateCase {
    const char* name;
    std::function<void(FirstScreenGateTest&)> start;
    // What the window shows once it opens.
    QString screen;
};

void PrintTo(const GateCase& row, std::ostream* os) { *os << row.name; }

class FirstScreenGateCaseTest : public FirstScreenGateTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(FirstScreenGateCaseTest, TheWindowStaysHiddenUntilItsFirstRealScreenIsThere)
{
    const GateCase& row = GetParam();
    ASSERT_NE(makeWindow(std::chrono::milliseconds(300)), nullptr);
    // The start-up load has not run: nothing real to show yet.
    QTest::qWait(30);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(gate->isOpen());

    row.start(*this);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isVisible(); }, 2000));
    EXPECT_TRUE(shows(row.screen)) << row.screen.toStdString();
    loader.expectClean();
}

INSTANTIATE_TEST_SUITE_P(
    Starts, FirstScreenGateCaseTest,
    ::testing::Values(
        // Home on the demo workspace, its first load come back.
        GateCase{"demo",
                 [](FirstScreenGateTest& t) {
                     t.demo = true;
                     t.app().start();
                 },
                 "homeModule"},
        // A store file that is no database: Home's failed read is the first screen, with its error.
        GateCase{"storeUnreadable",
                 [](FirstScreenGateTest& t) {
                     QFile file(t.path(QStringLiteral("local.store")));
                     ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                     file.write(QByteArray(8192, 'x'));
                     file.close();
                     t.demo = true;
                     t.app().start();
                 },
                 "homeError"},
        GateCase{"signedOut", [](FirstScreenGateTest& t) { t.app().start(); }, "signIn"},
        // A start-up load that does not end: the status, once the time limit is over.
        GateCase{"loadStillRunning", [](FirstScreenGateTest&) {}, "startupStatus"}),
    [](const auto& info) { return std::string(info.param.name); });

// The window opens no larger than the free area of its screen, and never under its minimum (the test's screen
// is smaller than that).
TEST_F(FirstScreenGateTest, TheWindowOpensWithinItsScreenAndNeverUnderItsMinimum)
{
    ASSERT_NE(makeWindow(std::chrono::milliseconds(5000)), nullptr);
    const QSize free = window->screen()->availableGeometry().size();
    const QSize minimum(1280, 820);
    EXPECT_EQ(window->minimumSize(), minimum);
    EXPECT_EQ(window->size(), minimum.expandedTo(QSize(1440, 900).boundedTo(free)))
        << free.width() << "x" << free.height();
    loader.expectClean();
}

// With the software renderer the scene is drawn once before the window is mapped, so that the mapped window
// does not stand blank while its first frame is made.
class FirstScreenGateSoftwareTest : public FirstScreenGateTest {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
};

TEST_F(FirstScreenGateSoftwareTest, TheScreenIsDrawnBeforeTheWindowIsMapped)
{
    demo = true;
    ASSERT_NE(makeWindow(std::chrono::milliseconds(5000)), nullptr);
    int drawnHidden = 0;
    QObject::connect(window, &QQuickWindow::afterRendering, window, [&] { drawnHidden += !window->isVisible(); },
                     Qt::DirectConnection);
    app().start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isVisible(); }, 3000));
    EXPECT_TRUE(shows(QStringLiteral("homeModule")));
    EXPECT_GE(drawnHidden, 1) << "drawn while still hidden";
    loader.expectClean();
}

TEST_F(FirstScreenGateTest, HomeCountsOnlyOnceItsDataIsIn)
{
    demo = true;
    app().start();
    ASSERT_NE(makeWindow(std::chrono::milliseconds(5000)), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return shows(QStringLiteral("homeModule")); }, 2000));
    QQuickItem* home = findNamedItem(window->contentItem(), QStringLiteral("homeModule"));
    auto* model = home->property("model").value<QObject*>();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([model] { return model->property("hasSnapshot").toBool(); }, 2000));
    EXPECT_TRUE(FirstScreenGate::firstScreenReady(window, app()));

    // Home made anew on the same workspace starts without its data: its spinner is no first screen.
    inlineAsync.reset();
    app().navigation()->setSelectedModule(QStringLiteral("allTasks"));
    app().navigation()->setSelectedModule(QStringLiteral("home"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QQuickItem* fresh = findNamedItem(window->contentItem(), QStringLiteral("homeModule"));
    ASSERT_NE(fresh, nullptr);
    auto* freshModel = fresh->property("model").value<QObject*>();
    ASSERT_NE(freshModel, nullptr);
    EXPECT_EQ(FirstScreenGate::firstScreenReady(window, app()), freshModel->property("hasSnapshot").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return FirstScreenGate::firstScreenReady(window, app()); }, 2000));
}

// Home is ready once its overview and every card's own read are in, or once its load failed; the weather, from
// the network, is not waited for.
TEST_F(FirstScreenGateTest, HomeIsReadyOnceEveryCardsReadIsIn)
{
    demo = true;
    app().start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !app().isBootstrapping(); }, 5000));
    ASSERT_EQ(app().screen(), QStringLiteral("shell"));
    ASSERT_EQ(app().navigation()->selectedModule(), QStringLiteral("home"));
    struct Case {
        const char* what;
        bool hasSnapshot;
        bool storeBlocksIn;
        bool isLoading;
        const char* error;
        bool ready;
    };
    const Case cases[] = {
        {"everything in", true, true, false, "", true},
        {"all but the weather", true, true, true, "", true},
        {"the overview in, the finance still on its way", true, false, true, "", false},
        {"nothing in yet", false, false, true, "", false},
        {"the load failed", false, true, false, "The store could not be read.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QQuickWindow window;
        QQuickItem home(window.contentItem());
        home.setObjectName(QStringLiteral("homeModule"));
        QObject model;
        model.setProperty("hasSnapshot", c.hasSnapshot);
        model.setProperty("storeBlocksIn", c.storeBlocksIn);
        model.setProperty("isLoading", c.isLoading);
        model.setProperty("errorMessage", QString::fromLatin1(c.error));
        home.setProperty("model", QVariant::fromValue(&model));
        EXPECT_EQ(FirstScreenGate::firstScreenReady(&window, app()), c.ready);
    }
}

// At a start on Home the first screen is read first, the window shows it, and only then is the whole window
// read that the reminders need: read before, it would hold back the first frame of a large account.
TEST_F(FirstScreenGateTest, HomeReadsTheRemindersWindowAfterTheFirstFrame)
{
    demo = true;
    std::mutex guard;
    QStringList order;
    const auto record = [&](const QString& step) {
        const std::lock_guard lock(guard);
        order.append(step);
    };
    app().overviewNotificationScheduler()->setPlanningHook(
        [&](const YOverviewWindow&) { record(QStringLiteral("whole")); });
    // As the application starts: Home's reads begin as soon as the start-up load ends on it.
    readFirstScreenAhead(app());
    ASSERT_NE(makeWindow(std::chrono::milliseconds(5000)), nullptr);
    bool drawn = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (drawn || !window->isVisible())
            return;
        drawn = true;
        QQuickItem* home = findNamedItem(window->contentItem(), QStringLiteral("homeModule"));
        auto* model = home ? home->property("model").value<QObject*>() : nullptr;
        if (model && model->property("hasSnapshot").toBool())
            record(QStringLiteral("first"));
        record(QStringLiteral("frame"));
    });
    app().start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::lock_guard lock(guard);
            return order.contains(QStringLiteral("whole"));
        },
        3000));
    const std::lock_guard lock(guard);
    EXPECT_EQ(order, (QStringList{QStringLiteral("first"), QStringLiteral("frame"), QStringLiteral("whole")}));
    loader.expectClean();
}

// While the window is hidden its screens are made without their entrance: when it opens, what it shows is
// drawn in full, not half faded in.
TEST_F(FirstScreenGateTest, TheScreensOfAHiddenWindowAreNotFadedIn)
{
    ASSERT_NE(makeWindow(std::chrono::milliseconds(5000)), nullptr);
    auto* screen = qobject_cast<QQuickItem*>(window->findChild<QObject*>(QStringLiteral("screen")));
    ASSERT_NE(screen, nullptr);
    QTest::qWait(40);
    EXPECT_TRUE(shows(QStringLiteral("startupStatus")));
    EXPECT_DOUBLE_EQ(screen->opacity(), 1.0);

    demo = true;
    app().start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return shows(QStringLiteral("mainShell")); }, 2000));
    EXPECT_DOUBLE_EQ(screen->opacity(), 1.0);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
