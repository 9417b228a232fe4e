#include "app/app_info.h"
#include "app/production_setup.h"
#include "app/qml_plugins.h"
#include "app/state/app_state.h"
#include "platform/link_intake.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QThreadPool>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    yorvane::AppInfo::apply();
    // Our controls draw themselves; the Basic style is the one that takes custom backgrounds everywhere.
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    // One instance per user: a later start (the browser opening a yorvane:// link) hands its links to the
    // running one and ends here. The links wait in `links` until the application state takes them.
    yorvane::LinkIntake links(yorvane::LinkIntake::defaultSocketPath());
    switch (links.start(yorvane::LinkIntake::linksIn(QGuiApplication::arguments()))) {
    case yorvane::LinkIntake::Role::forwarded:
        return 0;
    case yorvane::LinkIntake::Role::unanswered:
        // The running instance is stuck; a second one beside it would only handle links twice.
        return 1;
    case yorvane::LinkIntake::Role::primary:
    case yorvane::LinkIntake::Role::alone:
        break;
    }

    // What the first frame needs and the window's QML does not wait for is made ready on a worker meanwhile:
    // the font list (read from the system's font configuration) and the image readers (the controls draw a
    // few images).
    QThreadPool::globalInstance()->start([] {
        QFontDatabase::families();
        QImageReader::supportedImageFormats();
    });

    // The state begins its start-up load here; the links that came with this start wait until the window
    // is up, as do those of later starts.
    yorvane::AppState state(yorvane::productionSetup());
    state.start();
    // A build staged while the application ran becomes the one started next, once the person has quit.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &state, [&state] { state.updates()->finishOnQuit(); });

    // A plain engine: the application engine's file selectors would look for variants of every QML file,
    // and there are none.
    QQmlEngine engine;
    QObject::connect(&engine, &QQmlEngine::quit, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&engine, &QQmlEngine::exit, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    QQmlComponent component(&engine, QUrl(QString::fromLatin1(yorvane::mainWindowUrl)));
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{QStringLiteral("appState"), QVariant::fromValue(&state)}}));
    if (!root) {
        qCritical().noquote() << component.errorString();
        return 1;
    }
    // Another start of the application brings the window forward.
    QObject::connect(&links, &yorvane::LinkIntake::activated, root.get(),
                     [window = root.get()] { QMetaObject::invokeMethod(window, "bringForward"); });
    links.setReceiver([&state](const QStringList& received) { state.handleExternalURLs(received); });

    // For start-up measurements: at the first frame drawn once the start-up load has finished, say so on the
    // standard output (the moment a measurement stops its clock) and quit.
    if (QGuiApplication::arguments().contains(QStringLiteral("--first-frame-exit"))) {
        auto* window = qobject_cast<QQuickWindow*>(root.get());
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
