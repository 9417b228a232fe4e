#include "app/app_info.h"

#include <QGuiApplication>

namespace yorvane {

void AppInfo::apply()
{
    QGuiApplication::setOrganizationName(QStringLiteral("Yorvane"));
    QGuiApplication::setApplicationName(QStringLiteral("Yorvane"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Yorvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("yorvane"));
}

} // namespace yorvane
