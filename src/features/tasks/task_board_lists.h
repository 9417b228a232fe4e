#pragma once

// What a task board shows, derived from its tasks, categories, category filter and today's day: the tasks
// the filter lets through, their split into open and completed tasks in board order, the progress count, and
// for every repeating task the occurrence its check button acts on.
//
// Views read these on every redraw, so they are computed once per change of an input, not per read: the
// owner calls invalidate() whenever tasks, categories or the filter change, and a new day is noticed by
// comparing the day passed in. Recurrence look-ups (rule parsing and the next occurrence) are kept per task
// and reused while the task's schedule and the day stay the same, so one changed task costs one look-up.
// Used on one thread only.

#include "model/local_recurrence_rule.h"
#include "model/y_task.h"
#include "model/y_task_category.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>
#include <utility>

namespace yorvane {

class TaskBoardLists {
public:
    struct Inputs {
        const QList<YTask>& tasks;
        const QList<YTaskCategory>& categories;
        const std::optional<QUuid>& categoryFilter;
        const QString& today; // day key
    };

    struct Progress {
        int done = 0;
        int total = 0;
        bool operator==(const Progress&) const = default;
    };

    struct Lists {
        std::optional<QSet<QUuid>> categoryFilterIds;
        // The tasks the filter lets through, in stored order; left empty without a filter, when every task
        // passes, so that the caller's own list is never shared with it (a change to it then copies nothing).
        QList<YTask> filtered;
        QList<YTask> open;     // board order
        QList<YTask> completed;
        std::optional<Progress> progress;
    };

    TaskBoardLists() = default;
    ~TaskBoardLists();
    TaskBoardLists(const TaskBoardLists&) = delete;
    TaskBoardLists& operator=(const TaskBoardLists&) = delete;

    // One of the inputs changed; the next read computes again.
    void invalidate() { valid_ = false; }

    // The lists for these inputs; computed at the first read after a change, then returned as they are.
    const Lists& lists(const Inputs& inputs);

    // The occurrence (day key) a repeating task's check button completes or reopens: the rule's first
    // occurrence on or after the later of the task's anchor day (due day, else creation day) and today; when
    // the rule does not parse or yields none, the task's next occurrence as the store gave it. None for a
    // task that does not repeat.
    std::optional<QString> completionTargetDate(const YTask& task, const QString& today);
    // A repeating task is done when its target occurrence is completed; another task when its status is done.
    bool isCompletedForDisplay(const YTask& task, const QString& today);

    // The comparison key of category labels: white space runs become one space, ends are trimmed, case and
    // accents are folded ("  Café\tBar " and "cafe bar" share a key).
    static QString categoryKey(const QString& label);
    // The ids of every category whose label has the key of the filter category's label; only the filter id
    // when the filter names no listed category; none without a filter.
    static std::optional<QSet<QUuid>> categoryFilterIds(const QList<YTaskCategory>& categories,
                                                        const std::optional<QUuid>& filter);
    // Whether the occurrence of that day (a day key) is completed.
    static bool hasCompletion(const YTask& task, const QString& day);
    // Board order: position, then creation time, then the id's upper-case text.
    static bool boardOrderLess(const YTask& a, const YTask& b);
    static QList<YTask> sortedInBoardOrder(QList<YTask> tasks);
    // The day key of an instant in the person's time zone.
    static QString calendarDay(const QDateTime& instant);
    // The day a repeating task's occurrences count from: the one its store keeps, else its due day.
    static QString anchorDay(const YTask& task);

private:
    // A repeating task's target and what it was computed from; reused while all of these stay equal.
    struct Lookup {
        QString recurrence;
        std::optional<QDateTime> dueAt;
        std::optional<QString> anchorDay;
        QDateTime createdAt;
        std::optional<QString> nextOccurrenceAt;
        QString today;
        std::optional<QString> target;
    };
    const std::optional<QString>& lookupTarget(const YTask& task, const QString& today);
    const std::optional<LocalRecurrenceRule>& parsedRule(const QString& text);
    void compute(const Inputs& inputs);

    bool valid_ = false;
    QString validToday_;
    Lists lists_;
    QHash<QUuid, Lookup> lookups_;
    // Rule texts are few and repeat across tasks; nothing in a parse depends on the day.
    QHash<QString, std::optional<LocalRecurrenceRule>> rules_;
};

} // namespace yorvane
