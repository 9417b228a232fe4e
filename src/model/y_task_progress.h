#pragma once

#include "model/y_task.h"

#include <QList>
#include <QString>

namespace yorvane {

// How far a task list has come on one day: how many tasks it holds and how many of them count as done.
struct YTaskProgress {
    int done = 0;
    int total = 0;

    bool operator==(const YTaskProgress&) const = default;

    // A repeating task counts as done when its occurrence of `day` (a day key) is completed; any other task
    // by its status. A repeating task is never done as a whole, whatever its status says.
    static YTaskProgress of(const QList<YTask>& tasks, const QString& day);
};

} // namespace yorvane
