#include "app/app_info.h"
#include "platform/link_intake.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Yorvane_AppPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Yorvane"));
    QGuiApplication::setApplicationName(QStringLiteral("Yorvane"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Yorvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("yorvane"));
    // Our controls draw themselves; the Basic style is the one that takes custom backgrounds everywhere.
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    // One instance per user: a later start (the browser opening a yorvane:// link) hands its links to the
    // running one and ends here. The links wait in `links` until the application state takes them.
    yorvane::LinkIntake links(yorvane::LinkIntake::defaultSocketPath());
    if (links.start(yorvane::LinkIntake::linksIn(QGuiApplication::arguments())) == yorvane::LinkIntake::Role::forwarded)
        return 0;

    const yorvane::LaunchOptions options = yorvane::LaunchOptions::fromArguments(QGuiApplication::arguments());
    Q_UNUSED(options);

    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Yorvane/App/qml/Main.qml")));
    return QGuiApplication::exec();
}
