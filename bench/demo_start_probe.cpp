// One of the programs bench_demo_start starts and measures: it shows a bare Qt Quick window of the
// application's size and, when its first frame has been drawn, prints "first frame" and quits, as the
// application does with --first-frame-exit; with "--seed-only" it first clears and
// seeds the demo workspace on a worker thread (as the application does) and counts the first frame drawn
// once that is done, to tell how much of a demo start the seeding is.

#include "demo/demo_workspace.h"
#include "demo/marketing_demo_content.h"
#include "demo/marketing_demo_mode.h"
#include "store/local/local_project_data_store.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <thread>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    const QStringList arguments = QGuiApplication::arguments();
    const bool seeding = arguments.contains(QStringLiteral("--seed-only"));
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
    engine.loadData("import QtQuick\nimport QtQuick.Window\nWindow { width: 1440; height: 900; visible: true }");
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 2;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&ready, window] {
        if (ready) {
            std::fputs("first frame\n", stdout);
            std::fflush(stdout);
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
