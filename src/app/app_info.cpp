#include "app/app_info.h"

#include <QGuiApplication>
#include <QIcon>

namespace yorvane {

void AppInfo::apply()
{
    applyNames();
    applyIcon();
}

void AppInfo::applyNames()
{
    QGuiApplication::setOrganizationName(QStringLiteral("Yorvane"));
    QGuiApplication::setApplicationName(QStringLiteral("Yorvane"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Yorvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("yorvane"));
}

void AppInfo::applyIcon()
{
    // The installed icon theme's entry first (what the desktop shows in its launcher), our own mark otherwise.
    QGuiApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("yorvane"), QIcon(QStringLiteral(":/yorvane/ui/logo/yorvane_mark.svg"))));
}

} // namespace yorvane
