#pragma once

#include "model/y_task.h"

#include <QDateTime>
#include <QList>

namespace yorvane {

// The rows a board shows and the counts of a project's status chips. With the project status filters the
// open tasks split at the start of today into upcoming (no due date, or due today or later) and overdue;
// without them the board shows its open or its completed tasks.
struct TaskBoardSnapshot {
    enum class Filter { upcoming, overdue, completed };

    QList<YTask> visibleTasks;
    int upcomingCount = 0;
    int overdueCount = 0;
    int completedCount = 0;
    bool displaysCompletedRows = false;

    static TaskBoardSnapshot resolve(const QList<YTask>& open, const QList<YTask>& completed,
                                     bool usesProjectStatusFilters, Filter filter, bool isShowingCompleted,
                                     const QDateTime& startOfToday);
    static Filter filterFromRaw(const QString& raw);
};

} // namespace yorvane
