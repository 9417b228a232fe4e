#include "app/app_info.h"
#include "app/production_setup.h"
#include "app/qml_plugins.h"
#include "app/state/app_state.h"
#include "platform/link_intake.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    yorvane::AppInfo::apply();
    // Our controls draw themselves; the Basic style is the one that takes custom backgrounds everywhere.
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    // One instance per user: a later start (the browser opening a yorvane:// link) hands its links to the
    // running one and ends here. The links wait in `links` until the application state takes them.
    yorvane::LinkIntake links(yorvane::LinkIntake::defaultSocketPath());
    if (links.start(yorvane::LinkIntake::linksIn(QGuiApplication::arguments())) == yorvane::LinkIntake::Role::forwarded)
        return 0;

    // The state begins its start-up load here; the links that came with this start wait until the window
    // is up, as do those of later starts.
    yorvane::AppState state(yorvane::productionSetup());
    state.start();

    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.setInitialProperties({{QStringLiteral("appState"), QVariant::fromValue(&state)}});
    engine.load(QUrl(QString::fromLatin1(yorvane::mainWindowUrl)));
    // Another start of the application brings the window forward.
    QObject::connect(&links, &yorvane::LinkIntake::activated, &engine, [&engine] {
        for (QObject* root : engine.rootObjects())
            QMetaObject::invokeMethod(root, "bringForward");
    });
    links.setReceiver([&state](const QString& link) { state.handleExternalURL(link); });

    // For start-up measurements: at the first frame drawn once the start-up load has finished, say so on the
    // standard output (the moment a measurement stops its clock) and quit.
    if (QGuiApplication::arguments().contains(QStringLiteral("--first-frame-exit"))) {
        auto* window = engine.rootObjects().isEmpty() ? nullptr
                                                      : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        if (!window)
            return 2;
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&state, window] {
            if (!state.isBootstrapping()) {
                std::fputs("first frame\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }
        });
        QObject::connect(&state, &yorvane::AppState::screenChanged, window, &QQuickWindow::update);
    }
    return QGuiApplication::exec();
}
