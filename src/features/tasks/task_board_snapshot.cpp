/*
 * Sorts a board's tasks into the rows to draw and the counts beside them. The result depends only
 * on the arguments, so a new day needs a new call with a later startOfToday.
 */
#include "features/tasks/task_board_snapshot.h"

namespace yorvane {

TaskBoardSnapshot TaskBoardSnapshot::resolve(const QList<YTask>& open, const QList<YTask>& completed,
                                             bool usesProjectStatusFilters, Filter filter, bool isShowingCompleted,
                                             const QDateTime& startOfToday)
{
    TaskBoardSnapshot out;
    // The filter argument is ignored here, and overdueCount stays 0 because open tasks are not
    // split by date.
    if (!usesProjectStatusFilters) {
        out.visibleTasks = isShowingCompleted ? completed : open;
        out.upcomingCount = int(open.size());
        out.completedCount = int(completed.size());
        out.displaysCompletedRows = isShowingCompleted;
        return out;
    }
    QList<YTask> upcoming;
    QList<YTask> overdue;
    upcoming.reserve(open.size());
    // A task due exactly at startOfToday stays upcoming; one due a millisecond earlier is overdue.
    for (const YTask& task : open)
        (task.dueAt && *task.dueAt < startOfToday ? overdue : upcoming).append(task);
    // Counted before the switch, which moves one of these lists away.
    out.upcomingCount = int(upcoming.size());
    out.overdueCount = int(overdue.size());
    out.completedCount = int(completed.size());
    out.displaysCompletedRows = filter == Filter::completed;
    switch (filter) {
    case Filter::upcoming: out.visibleTasks = std::move(upcoming); break;
    case Filter::overdue: out.visibleTasks = std::move(overdue); break;
    case Filter::completed: out.visibleTasks = completed; break;
    }
    return out;
}

TaskBoardSnapshot::Filter TaskBoardSnapshot::filterFromRaw(const QString& raw)
{
    if (raw == u"overdue")
        return Filter::overdue;
    if (raw == u"completed")
        return Filter::completed;
    // Empty or unknown text also ends here.
    return Filter::upcoming;
}

} // namespace yorvane
