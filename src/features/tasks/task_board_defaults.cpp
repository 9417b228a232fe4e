/*
 * Reads and writes single values in the application's default QSettings store, through a fresh
 * QSettings object per call.
 */
#include "features/tasks/task_board_defaults.h"

#include <QSettings>

namespace yorvane {

QVariant TaskBoardDefaults::value(const QString& key, const QVariant& fallback)
{
    return QSettings().value(key, fallback);
}

void TaskBoardDefaults::setValue(const QString& key, const QVariant& value) { QSettings().setValue(key, value); }

} // namespace yorvane
