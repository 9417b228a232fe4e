// The program bench_demo_start starts and measures: it shows one window and quits when its first frame has
// been drawn. "--seeded" starts as the application does in demo mode (the demo workspace is cleared and
// seeded, the demo account built, the application's root view loaded); without it, a bare Qt Quick window
// of the same size started the same way. "--seed-only" and "--shell-only" run one half of "--seeded", to
// tell where its time goes.

#include "demo/demo_workspace.h"
#include "demo/marketing_demo_content.h"
#include "demo/marketing_demo_mode.h"
#include "store/local/local_project_data_store.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <atomic>
#include <thread>

Q_IMPORT_QML_PLUGIN(Yorvane_AppPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    const QStringList arguments = QGuiApplication::arguments();
    const bool seeded = arguments.contains(QStringLiteral("--seeded"));
    const bool seeding = seeded || arguments.contains(QStringLiteral("--seed-only"));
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
    if (seeded || arguments.contains(QStringLiteral("--shell-only"))) {
        engine.load(QUrl(QStringLiteral("qrc:/Yorvane/App/qml/Main.qml")));
    } else {
        engine.loadData("import QtQuick\nimport QtQuick.Window\nWindow { width: 1440; height: 900; visible: true }");
    }
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 2;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&ready, window] {
        if (ready)
            QCoreApplication::exit(0);
        else
            QTimer::singleShot(1, window, &QQuickWindow::update);
    });
    const int status = QGuiApplication::exec();
    if (worker.joinable())
        worker.join();
    return status;
}
