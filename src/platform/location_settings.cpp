/*
 * Opens the location page by starting the settings program as a process of its own, which keeps
 * running when this application quits.
 */
#include "platform/location_settings.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {
// Searched anew on each call; empty when the program is not found.
QString settingsProgram() { return QStandardPaths::findExecutable(u"gnome-control-center"_s); }
} // namespace

LocationSettings::~LocationSettings() = default;

bool DesktopLocationSettings::canOpen() const { return !settingsProgram().isEmpty(); }

void DesktopLocationSettings::open()
{
    const QString program = settingsProgram();
    if (!program.isEmpty())
        QProcess::startDetached(program, {u"location"_s});
}

} // namespace yorvane
