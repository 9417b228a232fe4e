#include "app/app_info.h"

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

    const yorvane::LaunchOptions options = yorvane::LaunchOptions::fromArguments(QGuiApplication::arguments());
    Q_UNUSED(options);

    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Yorvane/App/qml/Main.qml")));
    return QGuiApplication::exec();
}
