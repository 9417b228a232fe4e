#include "features/tasks/task_table_entry.h"

namespace yorvane {

QString TaskTableEntry::checklistText() const
{
    if (task.checklistItems.isEmpty())
        return {};
    return QString::number(taskrow::checklistDone(task)) + u'/' + QString::number(task.checklistItems.size());
}

double TaskTableEntry::progress() const
{
    if (task.checklistItems.isEmpty())
        return 0;
    return double(taskrow::checklistDone(task)) / double(task.checklistItems.size());
}

QString TaskTableEntry::progressText() const
{
    if (task.checklistItems.isEmpty())
        return {};
    return QString::number(taskrow::checklistPercent(taskrow::checklistDone(task), int(task.checklistItems.size())))
           + u'%';
}

} // namespace yorvane
