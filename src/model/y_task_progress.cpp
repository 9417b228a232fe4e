/*
 * Counts the finished tasks of a list for one day in a single pass; an empty list gives 0 of 0, so
 * check total before dividing by it.
 */
#include "model/y_task_progress.h"

#include <algorithm>

namespace yorvane {

YTaskProgress YTaskProgress::of(const QList<YTask>& tasks, const QString& day)
{
    YTaskProgress progress;
    progress.total = int(tasks.size());
    for (const YTask& task : tasks) {
        // Day keys are compared as exact text.
        const bool done = task.isRecurring()
                              ? std::any_of(task.completions.begin(), task.completions.end(),
                                            [&](const YTaskCompletion& c) { return c.occurrenceDate == day; })
                              : task.status == YTaskStatus::done;
        progress.done += done ? 1 : 0;
    }
    return progress;
}

} // namespace yorvane
