/*
 * Works out a task row's checklist and date cells from the held task each time they are read, so
 * nothing here is cached and a row that is never read costs nothing.
 */
#include "features/tasks/task_table_entry.h"

using namespace Qt::StringLiterals;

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
    // The casts keep the fraction: 3 of 4 done gives 0.75, where integer division would give 0.
    return double(taskrow::checklistDone(task)) / double(task.checklistItems.size());
}

QString TaskTableEntry::progressText() const
{
    if (task.checklistItems.isEmpty())
        return {};
    return QString::number(taskrow::checklistPercent(taskrow::checklistDone(task), int(task.checklistItems.size())))
           + u'%';
}

QVariantMap TaskTableEntry::dateCell() const
{
    const taskrow::DateCell cell = date();
    return {{u"icon"_s, cell.icon},
            {u"line1"_s, cell.line1},
            {u"line2"_s, cell.line2.value_or(QString())},
            {u"tint"_s, cell.tint},
            {u"urgent"_s, cell.urgent}};
}

} // namespace yorvane
