// One of the programs bench_demo_start starts and measures: it shows a bare window of the application's size
// and, when its first frame has been drawn, says so on its standard output and quits, as the application does
// with --first-frame-exit. The window is a bare Qt Quick window; with "--controls-menu-bar" a Qt Quick
// Controls application window with a menu bar, in the style the application uses; with "--seed-only" the bare
// window, after the demo workspace has been cleared and seeded on a worker thread (as the application does),
// to tell how much of a demo start the seeding is.

#include "app/first_frame_report.h"
#include "demo/demo_workspace.h"
#include "demo/marketing_demo_content.h"
#include "demo/marketing_demo_mode.h"
#include "store/local/local_project_data_store.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

const char* const bareWindow = "import QtQuick\nimport QtQuick.Window\n"
                               "Window { width: 1440; height: 900; visible: true }";

// The frame the application's own window has: an application window and the menus of its menu bar.
const char* const controlsWindow = R"(import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 1440; height: 900; visible: true
    menuBar: MenuBar {
        Menu { title: "File"; MenuItem { text: "New" } MenuItem { text: "Quit" } }
        Menu { title: "Edit"; MenuItem { text: "Copy" } MenuItem { text: "Paste" } }
        Menu { title: "View"; MenuItem { text: "Sidebar" } }
        Menu { title: "Help"; MenuItem { text: "About" } }
    }
}
)";

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const bool seeding = arguments.contains(QStringLiteral("--seed-only"));
    const bool controls = arguments.contains(QStringLiteral("--controls-menu-bar"));
    // The style the application sets, without linking the controls' library into the bare windows.
    if (controls)
        qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QQmlApplicationEngine engine;
    // As the application does it: the store work on a worker thread while the window loads; the first frame
    // that counts is the first one drawn once the workspace is ready.
    std::atomic<bool> ready = !seeding;
    std::thread worker;
    if (seeding) {
        worker = std::thread([&ready] {
            yorvane::LocalProjectDataStore store(yorvane::MarketingDemoMode::localScopeKey());
            yorvane::DemoWorkspace::prepare(store);
            const yorvane::AppDataSnapshot snapshot = yorvane::MarketingDemoContent::snapshot();
            Q_UNUSED(snapshot);
            ready = true;
        });
    }
    engine.loadData(controls ? controlsWindow : bareWindow);
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 2;
    // Its mapping is seen from here: the window was made visible, and is mapped on a later turn.
    const yorvane::MappingClock mapping(window);
    // Said once: a threaded render loop may swap another frame before the event loop ends, and a second
    // report would be written to a pipe the measurement has closed.
    bool reported = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&ready, &reported, &mapping, window] {
        if (reported)
            return;
        if (ready) {
            reported = true;
            yorvane::reportFirstFrame(mapping);
            QCoreApplication::exit(0);
        }
        else
            QTimer::singleShot(1, window, &QQuickWindow::update);
    });
    const int status = QGuiApplication::exec();
    if (worker.joinable())
        worker.join();
    return status;
}
