/*
 * Turns a task list, a category filter and a day into the open and completed lists and the
 * progress count of a board. A read through lists() recomputes when the cache was invalidated or
 * the day differs; compute() then filters, sorts each task into open or completed, and orders both
 * groups by small keys instead of whole tasks. For a repeating task that split needs its target
 * occurrence, which passes through two further caches: one per task and one per rule text. Both
 * outlive an invalidation, so a recompute repeats recurrence work just where a schedule or the day
 * changed.
 */
#include "features/tasks/task_board_lists.h"

#include "core/async.h"
#include "core/days.h"
#include "model/local_recurrence_engine.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace yorvane {

namespace {

// The order of the ids' upper-case hyphenated texts: the text writes data1, data2, data3 and the bytes of
// data4 as fixed-width hex digits, and hex digits sort by value in ASCII, so comparing the fields in that
// order gives the same answer without building any text.
int compareIdText(const QUuid& a, const QUuid& b)
{
    if (a.data1 != b.data1)
        return a.data1 < b.data1 ? -1 : 1;
    if (a.data2 != b.data2)
        return a.data2 < b.data2 ? -1 : 1;
    if (a.data3 != b.data3)
        return a.data3 < b.data3 ? -1 : 1;
    // memcmp compares unsigned bytes, which matches the order of their hex digits; callers may
    // rely on the sign of the result alone.
    return std::memcmp(a.data4, b.data4, sizeof a.data4);
}

// A task's board-order key, taken once per task rather than once per comparison.
struct OrderKey {
    qint64 position;
    qint64 created;
    QUuid id;
    // Takes no part in the comparison; it leads from a sorted key back to its task.
    qsizetype index; // into the task list

    bool operator<(const OrderKey& other) const
    {
        if (position != other.position)
            return position < other.position;
        if (created != other.created)
            return created < other.created;
        return compareIdText(id, other.id) < 0;
    }
};

OrderKey orderKey(const YTask& task, qsizetype index)
{
    // Milliseconds since the epoch compare as instants, whatever time zone each createdAt carries.
    return {task.position, task.createdAt.toMSecsSinceEpoch(), task.id, index};
}

// The keys must have been made from this same list, since their indexes are used on it. Sorting
// moves the small keys about, and each task is copied once, straight to its final place.
QList<YTask> pick(const QList<YTask>& tasks, std::vector<OrderKey>& keys)
{
    std::stable_sort(keys.begin(), keys.end());
    QList<YTask> out;
    out.reserve(qsizetype(keys.size()));
    for (const OrderKey& key : keys)
        out.append(tasks.at(key.index));
    return out;
}

} // namespace

QString TaskBoardLists::categoryKey(const QString& label)
{
    return YTaskCategory::labelKey(label);
}

std::optional<QSet<QUuid>> TaskBoardLists::categoryFilterIds(const QList<YTaskCategory>& categories,
                                                             const std::optional<QUuid>& filter)
{
    if (!filter)
        return std::nullopt;
    const auto chosen = std::find_if(categories.cbegin(), categories.cend(),
                                     [&](const YTaskCategory& c) { return c.id == *filter; });
    // A filter id without a listed category still filters: the set holds that id alone, so tasks
    // that carry it stay visible.
    if (chosen == categories.cend())
        return QSet<QUuid>{*filter};
    const QString key = categoryKey(chosen->label);
    QSet<QUuid> ids;
    // Categories with equivalent labels filter as one: with "Work" under id 1 and "work" under id
    // 2, choosing either yields both ids.
    for (const YTaskCategory& category : categories) {
        if (categoryKey(category.label) == key)
            ids.insert(category.id);
    }
    return ids;
}

bool TaskBoardLists::hasCompletion(const YTask& task, const QString& day)
{
    return std::any_of(task.completions.cbegin(), task.completions.cend(),
                       [&](const YTaskCompletion& c) { return c.occurrenceDate == day; });
}

// The index 0 is a filler, as the order ignores it.
bool TaskBoardLists::boardOrderLess(const YTask& a, const YTask& b) { return orderKey(a, 0) < orderKey(b, 0); }

QList<YTask> TaskBoardLists::sortedInBoardOrder(QList<YTask> tasks)
{
    std::stable_sort(tasks.begin(), tasks.end(), boardOrderLess);
    return tasks;
}

QString TaskBoardLists::calendarDay(const QDateTime& instant)
{
    // The zone decides the day: 23:30 UTC is already 01:30 of the next day for a person at UTC+2.
    return days::dayKey(days::dayIn(instant, PersonTimeZone::current()));
}

TaskBoardLists::~TaskBoardLists()
{
    // A long board's lists go on the worker: leaving the board costs the next screen nothing.
    releaseInBackground(std::move(lists_));
    releaseInBackground(std::move(lookups_));
}

// Of the inputs, the day alone is compared here; a change to the others is seen only after
// invalidate(). The returned reference points at the cache, whose contents the next recompute
// replaces.
const TaskBoardLists::Lists& TaskBoardLists::lists(const Inputs& inputs)
{
    if (!valid_ || validToday_ != inputs.today) {
        compute(inputs);
        valid_ = true;
        validToday_ = inputs.today;
    }
    return lists_;
}

void TaskBoardLists::compute(const Inputs& in)
{
    Lists out;
    out.categoryFilterIds = categoryFilterIds(in.categories, in.categoryFilter);
    if (out.categoryFilterIds) {
        for (const YTask& task : in.tasks) {
            // A task without a category never passes an active filter.
            if (task.categoryId && out.categoryFilterIds->contains(*task.categoryId))
                out.filtered.append(task);
        }
    }
    // Refers to a list inside out or to the caller's, so it must not be used once out has been
    // moved away below. The keys' indexes count in this list.
    const QList<YTask>& filtered = out.categoryFilterIds ? out.filtered : in.tasks;

    std::vector<OrderKey> open;
    std::vector<OrderKey> completed;
    open.reserve(size_t(filtered.size()));
    for (qsizetype i = 0; i < filtered.size(); ++i) {
        const YTask& task = filtered.at(i);
        (isCompletedForDisplay(task, in.today) ? completed : open).push_back(orderKey(task, i));
    }
    // Without tasks there is no progress at all rather than 0 of 0; five tasks with two completed
    // give 2 of 5.
    if (!filtered.isEmpty())
        out.progress = Progress{int(completed.size()), int(filtered.size())};
    out.open = pick(filtered, open);
    out.completed = pick(filtered, completed);
    lists_ = std::move(out);

    // Look-ups of tasks that are gone are dropped now and then, not on every change.
    if (lookups_.size() > 2 * in.tasks.size() + 64) {
        // With 100 tasks the limit is 264, so the 265th look-up triggers this sweep. The live ids
        // come from all tasks, not the filtered ones, so changing the filter does not discard
        // usable look-ups.
        QSet<QUuid> live;
        for (const YTask& task : in.tasks)
            live.insert(task.id);
        lookups_.removeIf([&](const auto& entry) { return !live.contains(entry.key()); });
    }
}

const std::optional<LocalRecurrenceRule>& TaskBoardLists::parsedRule(const QString& text)
{
    auto it = rules_.constFind(text);
    if (it == rules_.constEnd()) {
        std::optional<LocalRecurrenceRule> rule;
        try {
            rule = LocalRecurrenceEngine::parse(text);
        } catch (...) {
            // A rule nobody can read leaves the task with the store's next occurrence.
        }
        // A failed parse is stored as an empty rule, so an unreadable text is parsed, and throws,
        // once rather than at each look-up.
        it = rules_.insert(text, rule);
    }
    return *it;
}

QString TaskBoardLists::anchorDay(const YTask& task)
{
    // A stored anchor that is no valid day key is passed over, and the due day or, failing that,
    // the creation day takes its place.
    if (task.anchorDay && days::parseDayKey(*task.anchorDay))
        return *task.anchorDay;
    return calendarDay(task.dueAt ? *task.dueAt : task.createdAt);
}

// The task must have a recurrence, which is dereferenced unchecked; both callers test
// isRecurring() first. The reference points into the hash, so use or copy it before another
// look-up inserts.
const std::optional<QString>& TaskBoardLists::lookupTarget(const YTask& task, const QString& today)
{
    auto it = lookups_.find(task.id);
    // Everything the target is computed from is compared here, so a new input to the calculation
    // belongs in Lookup and in this test too. Completions are left out because they do not move
    // the target: ticking a task reuses its look-up.
    if (it != lookups_.end() && it->recurrence == *task.recurrence && it->dueAt == task.dueAt
        && it->anchorDay == task.anchorDay
        && it->createdAt == task.createdAt && it->nextOccurrenceAt == task.nextOccurrenceAt && it->today == today)
        return it->target;

    Lookup lookup{*task.recurrence, task.dueAt, task.anchorDay, task.createdAt, task.nextOccurrenceAt, today, std::nullopt};
    if (const std::optional<LocalRecurrenceRule>& rule = parsedRule(*task.recurrence)) {
        lookup.target = LocalRecurrenceEngine::nextOccurrence(*rule, anchorDay(task), today);
    }
    // An empty stored occurrence counts as none, and the target then stays unset.
    if (!lookup.target && task.nextOccurrenceAt && !task.nextOccurrenceAt->isEmpty())
        lookup.target = task.nextOccurrenceAt;
    it = lookups_.insert(task.id, std::move(lookup));
    return it->target;
}

std::optional<QString> TaskBoardLists::completionTargetDate(const YTask& task, const QString& today)
{
    if (!task.isRecurring())
        return std::nullopt;
    return lookupTarget(task, today);
}

bool TaskBoardLists::isCompletedForDisplay(const YTask& task, const QString& today)
{
    if (!task.isRecurring())
        return task.status == YTaskStatus::done;
    const std::optional<QString>& target = lookupTarget(task, today);
    // A daily task completed yesterday is open again today, because its target has moved to today
    // and has no completion yet. Without a target the task counts as open.
    return target && hasCompletion(task, *target);
}

} // namespace yorvane
