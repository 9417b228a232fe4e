// The changes a task board makes: tasks, their status and occurrences, checklists and the CSV import and
// export. State, loading, derived values and categories are in task_board_model.cpp.

#include "features/tasks/task_board_model.h"

#include "core/days.h"
#include "core/file_io.h"
#include "features/kit/chosen_file.h"
#include "features/kit/import_wording.h"
#include "features/kit/store_wording.h"
#include "features/tasks/task_csv.h"
#include "localization/app_localization.h"
#include "store/csv_import_limits.h"

#include <QHash>

#include <algorithm>
#include <exception>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The store's answers of a change made of several calls, up to the first failure.
template <class T> struct Steps {
    // Answers stand in the order of the calls, and a failed call adds none. Beside an error, a
    // non-empty list therefore means part of the change has already reached the store.
    QList<T> returned;
    std::optional<QString> error;

    // Returns true only when the call was made and succeeded, so a caller can make the next step
    // depend on it. The exception stops here instead of reaching the failure handler; that way the
    // answers already collected still get to the success handler together with the error.
    template <class F> bool run(F&& call)
    {
        // After a failure later calls are skipped altogether, since each step builds on the one
        // before.
        if (error)
            return false;
        try {
            returned.append(call());
            return true;
        } catch (...) {
            // Has to be read inside the handler: outside a catch block std::current_exception()
            // returns null.
            error = errorMessageFor(std::current_exception());
            return false;
        }
    }
};

// A new task, then its checklist lines, one after another.
struct Creation {
    // Empty only until the store has answered. If creating the task itself throws, no Creation is
    // returned and the failure handler runs instead.
    std::optional<YTask> task;
    // Set only when a checklist line fails after the task was created.
    std::optional<QString> error;
};

// Fills in the status alone and leaves the other fields of the body as they are by default.
UpdateTaskBody statusBody(YTaskStatus status)
{
    UpdateTaskBody body;
    body.status = status;
    return body;
}

// Overwrites the item in place, so the list order is untouched. An id the task no longer holds is
// ignored and not appended: an item deleted while its update was under way does not come back.
void replaceItem(YTask& task, const YChecklistItem& item)
{
    for (YChecklistItem& existing : task.checklistItems) {
        if (existing.id == item.id) {
            existing = item;
            return;
        }
    }
}

} // namespace

// ---- Shared routines ----

void TaskBoardModel::replace(const QList<YTask>& returned)
{
    // An empty answer changes nothing, so the derived state is not refreshed either.
    if (returned.isEmpty())
        return;
    // One pass over the list, however many tasks came back: a reorder returns every task it renumbered.
    QHash<QUuid, qsizetype> pending;
    pending.reserve(returned.size());
    // When an id occurs twice the later index overwrites the earlier one, so the newest answer
    // wins. Undoing an occurrence and then setting the status returns the same task at 0 and 1;
    // the hash keeps 1.
    for (qsizetype index = 0; index < returned.size(); ++index)
        pending.insert(returned.at(index).id, index);
    for (YTask& task : tasks_) {
        if (pending.isEmpty())
            break;
        const auto it = pending.constFind(task.id);
        if (it == pending.constEnd())
            continue;
        task = returned.at(*it);
        // Taking out each task that was found leaves in the hash just those the list lacks, and
        // lets the loop stop early once it is empty.
        pending.erase(it);
    }
    // Tasks the list no longer holds come back at its end, in the order they were returned.
    QList<qsizetype> missing(pending.cbegin(), pending.cend());
    // A hash has no order of its own, so the indexes are sorted to get back the order of the
    // answer.
    std::sort(missing.begin(), missing.end());
    for (const qsizetype index : std::as_const(missing))
        tasks_.append(returned.at(index));
    tasksDidChange();
}

// Changes the task now in the list, found by id, and not a copy a caller held while the store was
// working. If the task has gone meanwhile, the change is not run and nothing is refreshed.
void TaskBoardModel::mutateTask(const QUuid& id, const std::function<void(YTask&)>& change)
{
    const auto it = std::find_if(tasks_.begin(), tasks_.end(), [&](const YTask& t) { return t.id == id; });
    if (it == tasks_.end())
        return;
    change(*it);
    tasksDidChange();
}

// The common path for a change of one task that shows only after the store has answered: the whole
// returned task replaces the listed one, so fields the store set itself come along. On failure the
// list stays as it was and only the message changes.
void TaskBoardModel::applyUpdate(const QUuid& taskId, const UpdateTaskBody& body, const QString& action)
{
    if (!hasStore())
        return;
    beginAction(action);
    // The work captures its own store handle, id and body and not the model; the model's members
    // are touched in the two handlers.
    run(
        [store = taskStore_, taskId, body] { return store->updateTask(taskId, body); },
        [this](const YTask& task) {
            replace(task);
            setErrorMessage(std::nullopt);
        },
        [this, action](const QString& message) { failAction(action, message); });
}

// No category and a category outside the current catalog give the same result, so callers cannot
// tell the two apart.
std::optional<QUuid> TaskBoardModel::validCategoryId(const std::optional<QUuid>& id) const
{
    if (id && isCategoryInCurrentCatalog(*id))
        return id;
    return std::nullopt;
}

// ---- Tasks ----

void TaskBoardModel::createTask(const QString& title, const std::optional<QUuid>& categoryId,
                                const std::optional<QDateTime>& dueAt, const std::optional<QString>& recurrence,
                                const QStringList& checklist)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty() || !hasStore())
        return;

    CreateTaskBody body;
    body.id = QUuid::createUuid();
    body.context = context_;
    body.title = trimmed;
    // One past the highest position of the whole list, including completed tasks and those a
    // filter hides. Positions 0, 1 and 5 give 6; an empty list gives 0.
    body.position = 0;
    for (const YTask& task : std::as_const(tasks_))
        body.position = std::max(body.position, task.position + 1);
    // Created while the board is filtered, a task lands in the filter's category unless told otherwise; a
    // category the list does not hold is dropped rather than replaced by the filter's.
    body.categoryId = validCategoryId(categoryId ? categoryId : categoryFilter_);
    body.dueAt = dueAt;
    body.recurrence = recurrence;

    // Blank lines keep their place in the numbering, so positions follow the lines as typed.
    QList<CreateChecklistItemBody> lines;
    // The lines "a", blank and "b" give two items, at positions 0 and 2.
    for (qsizetype index = 0; index < checklist.size(); ++index) {
        const QString line = checklist.at(index).trimmed();
        if (!line.isEmpty())
            lines.append({QUuid(), body.id, line, index});
    }

    run(
        [store = taskStore_, body, lines]() mutable {
            Creation creation;
            creation.task = store->createTask(body);
            for (CreateChecklistItemBody& line : lines) {
                line.id = QUuid::createUuid();
                // Uses the id of the task the store answered with, which replaces the one put in
                // when the line was prepared.
                line.taskId = creation.task->id;
                // Caught here so that the created task is still returned. Thrown further, the
                // error would reach the failure handler, which sets a message but does not reload,
                // and the new task would not show.
                try {
                    creation.task->checklistItems.append(store->createChecklistItem(line));
                } catch (...) {
                    creation.error = errorMessageFor(std::current_exception());
                    // The lines after the failed one are not tried.
                    break;
                }
            }
            return creation;
        },
        [this](Creation creation) {
            if (creation.error) {
                // The task exists without all its lines; show what the store holds.
                setErrorMessage(creation.error);
                reloadAfterPartialChange();
                return;
            }
            // The task is set whenever this handler runs, because a failed createTask goes to the
            // failure handler.
            tasks_.append(std::move(*creation.task));
            tasksDidChange();
            setErrorMessage(std::nullopt);
        },
        [this](const QString& message) { setErrorMessage(message); });
}

// Puts the dragged task in the target's place, renumbers the open tasks from 0 and shows the new
// order at once. Only the tasks whose number changed are then written; if that fails, the old
// numbers are put back.
void TaskBoardModel::moveTask(const QUuid& draggedTaskId, const QUuid& targetTaskId)
{
    if (draggedTaskId == targetTaskId || !hasStore())
        return;
    // Every open task of the list, whatever the filter shows: without a filter that is the board's own open
    // list, already in board order. Only ids and places are moved about, not copies of the tasks.
    QList<YTask> unfiltered;
    // With a filter on, lists().open holds only part of the open tasks. Numbering that part from 0
    // would hand out positions that hidden tasks hold as well, so the full open list is built and
    // sorted here.
    if (lists().categoryFilterIds) {
        for (const YTask& task : std::as_const(tasks_)) {
            if (!isTaskCompletedForDisplay(task))
                unfiltered.append(task);
        }
        unfiltered = TaskBoardLists::sortedInBoardOrder(std::move(unfiltered));
    }
    const QList<YTask>& open = lists().categoryFilterIds ? unfiltered : lists().open;
    QList<std::pair<QUuid, qint64>> order;
    order.reserve(open.size());
    for (const YTask& task : open)
        order.append({task.id, task.position});
    const auto indexOf = [&](const QUuid& id) {
        const auto it = std::find_if(order.cbegin(), order.cend(), [&](const auto& entry) { return entry.first == id; });
        return it == order.cend() ? qsizetype(-1) : qsizetype(it - order.cbegin());
    };
    const qsizetype from = indexOf(draggedTaskId);
    const qsizetype to = indexOf(targetTaskId);
    // An index of -1 means the task is not open or no longer in the list; such a drop is ignored.
    if (from < 0 || to < 0)
        return;
    // The dragged task ends at the index the target had, and those between shift by one. In A B C
    // D, dropping A on C gives B C A D, while dropping D on B gives A D B C.
    order.move(from, to);

    QList<std::pair<QUuid, qint64>> changes;
    QHash<QUuid, qint64> positions;
    for (qsizetype index = 0; index < order.size(); ++index) {
        const auto& [id, position] = order.at(index);
        // Comparing with the index keeps the write small and also closes gaps. With A B C D at 0
        // to 3 and A dropped on C, B becomes 0, C becomes 1 and A becomes 2; D stays at 3 and is
        // not sent.
        if (position != index) {
            changes.append({id, index});
            positions.insert(id, index);
        }
    }
    if (changes.isEmpty())
        return;

    // What the drop changes of each renumbered task, to put back if the write fails: only those fields, so that
    // a long list is not copied whole and a change that lands meanwhile is kept.
    QHash<QUuid, std::pair<qint64, QDateTime>> before;
    before.reserve(changes.size());
    // Read once, so all the tasks renumbered by one drop carry the same time.
    const QDateTime now = Clock::current().now();
    // One pass over the list, however many tasks were renumbered.
    for (YTask& task : tasks_) {
        if (const auto it = positions.constFind(task.id); it != positions.constEnd()) {
            // Must be saved before the two assignments below, which overwrite both values.
            before.insert(task.id, {task.position, task.updatedAt});
            task.position = *it;
            task.updatedAt = now;
        }
    }
    // Holds both hashes by value because it runs after this method has returned. The position the
    // drop set serves as a marker: a task moved from 5 to 2 goes back to 5 only while it still
    // reads 2; if it now reads 7, it is left alone.
    const auto putBack = [this, before, positions] {
        for (YTask& task : tasks_) {
            const auto it = before.constFind(task.id);
            // A task the store answered for meanwhile shows that answer.
            if (it != before.constEnd() && task.position == positions.value(task.id))
                std::tie(task.position, task.updatedAt) = *it;
        }
        tasksDidChange();
    };
    // Shows the new order before the store has been asked, so the drop does not wait for the
    // write.
    tasksDidChange();

    run(
        [store = taskStore_, changes] {
            // In list order, up to the first failure; a store may write them all at once.
            QList<std::pair<QUuid, UpdateTaskBody>> updates;
            updates.reserve(changes.size());
            for (const auto& [id, position] : changes) {
                UpdateTaskBody body;
                body.position = position;
                updates.append({id, body});
            }
            // A failure comes back beside the tasks already written, not instead of them; the
            // handler needs both to decide whether to reload.
            TaskStore::TaskUpdates written = store->updateTasks(updates);
            Steps<YTask> steps;
            steps.returned = std::move(written.returned);
            if (written.failure)
                steps.error = errorMessageFor(written.failure);
            return steps;
        },
        [this, putBack](const Steps<YTask>& steps) {
            if (steps.error) {
                // Runs before the reload, so the board does not go on showing an order that was
                // not stored even when there is nothing to reload.
                putBack();
                setErrorMessage(steps.error);
                // Positions written before the failure stay written; the board shows them.
                if (!steps.returned.isEmpty())
                    reloadAfterPartialChange();
                return;
            }
            // The stored tasks replace the local ones, and with them the time set above gives way
            // to the store's own.
            replace(steps.returned);
            setErrorMessage(std::nullopt);
        },
        [](const QString&) {});
}

// A blank title is dropped without a message and the old one stays. A title that differs from the
// present one only by outer spaces counts as unchanged and is not sent.
void TaskBoardModel::updateTitle(const YTask& task, const QString& title)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty() || trimmed == task.title)
        return;
    UpdateTaskBody body;
    body.title = trimmed;
    applyUpdate(task.id, body);
}

void TaskBoardModel::updateCategory(const YTask& task, const std::optional<QUuid>& categoryId)
{
    const QString action = u"category"_s;
    // A category outside the catalog is reported and nothing is sent, whereas createTask drops
    // such a category and goes on. No category at all passes this check.
    if (categoryId && !isCategoryInCurrentCatalog(*categoryId)) {
        failAction(action, AppLocalization::localized(foreignCategoryMessage(), languageCode_));
        return;
    }
    UpdateTaskBody body;
    body.categoryId = Patch<QUuid>::fromOptional(categoryId);
    applyUpdate(task.id, body, action);
}

void TaskBoardModel::updateAssignee(const YTask& task, const std::optional<QUuid>& assigneeUserId)
{
    // A task outside a project has no assignee to change here; the call returns without a message.
    if (task.scope != YTaskScope::project || !hasStore())
        return;
    UpdateTaskBody body;
    body.assigneeUserId = Patch<QUuid>::fromOptional(assigneeUserId);
    const QString action = u"assignee"_s;
    beginAction(action);
    runAsync(
        this, [store = taskStore_, id = task.id, body] { return store->updateTask(id, body); },
        [this, assigneeUserId, action](const YTask& updated) {
            // The answer is put in the list whether or not it holds the chosen assignee, so the
            // row shows what the store has even when a message follows.
            replace(updated);
            // A store that keeps no assignee answers with the task as it was: the person is told so rather
            // than left to watch the choice vanish.
            if (updated.assigneeUserId == assigneeUserId)
                setErrorMessage(std::nullopt);
            else
                failAction(action, AppLocalization::localized(assigneeNotKeptMessage(), languageCode_));
        },
        [this, action](const QString& message) { failAction(action, message); });
}

// Both values go into the body on each call, so a caller that changes one must pass the present
// value of the other.
void TaskBoardModel::updateSchedule(const YTask& task, const std::optional<QDateTime>& dueAt,
                                   const std::optional<QString>& recurrence)
{
    UpdateTaskBody body;
    body.dueAt = Patch<QDateTime>::fromOptional(dueAt);
    body.recurrence = Patch<QString>::fromOptional(recurrence);
    // A repeating task is never done as a whole: giving a finished task a rule opens it again.
    if (recurrence && task.status == YTaskStatus::done)
        body.status = YTaskStatus::todo;
    applyUpdate(task.id, body, u"schedule"_s);
}

void TaskBoardModel::deleteTask(const YTask& task)
{
    if (!hasStore())
        return;
    // The task stays in the list until the store has confirmed the deletion, so a failure needs
    // nothing put back.
    beginAction(u"delete"_s);
    run(
        [store = taskStore_, id = task.id] { store->deleteTask(id); },
        [this, id = task.id] {
            tasks_.removeIf([&](const YTask& t) { return t.id == id; });
            tasksDidChange();
            // Compared when the answer arrives: a selection that has moved to another task
            // meanwhile is kept.
            if (selectedTaskId_ == id)
                setSelectedTaskId(std::nullopt);
            setErrorMessage(std::nullopt);
        },
        [this](const QString& message) { failAction(u"delete"_s, message); });
}

// Gives the trimmed name, or the email when the name is blank. There is no label for a missing id
// or for a user who is not among the loaded team members.
std::optional<QString> TaskBoardModel::assigneeLabel(const std::optional<QUuid>& userId) const
{
    if (!userId)
        return std::nullopt;
    for (const YProjectMember& member : teamMembers_) {
        if (member.userId == *userId) {
            const QString name = member.name.trimmed();
            return name.isEmpty() ? member.email : name;
        }
    }
    return std::nullopt;
}

// ---- Status and occurrences ----

void TaskBoardModel::toggleCompletion(const YTask& task)
{
    // One change at a time for each task: until the mark is taken off, another tap on it is
    // ignored. Each way out below must therefore clear the mark, either itself or through the
    // handlers of runBusyTaskChange.
    if (mutatingTaskIds_.contains(task.id) || !hasStore())
        return;
    const Publication publication(publisher_);
    mutatingTaskIds_.mark(task.id);
    // A tap on a row drawn from older data acts on the latest state.
    const YTask current = taskWithId(task.id).value_or(task);

    std::function<YTask()> work;
    if (!current.isRecurring()) {
        const YTaskStatus next = current.status == YTaskStatus::done ? YTaskStatus::todo : YTaskStatus::done;
        work = [store = taskStore_, id = current.id, next] { return store->updateTask(id, statusBody(next)); };
    } else {
        // A repeating task is toggled for a single day and its own status is not sent. If the
        // target day is already completed, that completion is undone; otherwise it is added.
        const std::optional<QString> target = completionTargetDate(current);
        if (!target) {
            setErrorMessage(AppLocalization::localized(noOccurrenceMessage(), languageCode_));
            // No work is started on this path, so no handler would release the task.
            mutatingTaskIds_.mark(task.id, false);
            return;
        }
        if (TaskBoardLists::hasCompletion(current, *target))
            work = [store = taskStore_, id = current.id, day = *target] { return store->uncompleteOccurrence(id, day); };
        else
            work = [store = taskStore_, id = current.id, day = *target] { return store->completeOccurrence(id, day); };
    }
    runBusyTaskChange(task.id, std::move(work));
}

// Expects the task to be marked busy already and releases it when the work succeeds or fails.
void TaskBoardModel::runBusyTaskChange(const QUuid& id, std::function<YTask()> work)
{
    // The work is copied and not moved, because the failure handler keeps it for a retry.
    run(
        work,
        [this, id](const YTask& returned) {
            replace(returned);
            setErrorMessage(std::nullopt);
            mutatingTaskIds_.mark(id, false);
        },
        [this, id, work](const QString& message) {
            mutatingTaskIds_.mark(id, false);
            setErrorMessage(message);
            // The same change again: a store that was busy (the data file in use by another copy) takes it
            // once it is free.
            retry_ = [this, id, work] {
                const Publication publication(publisher_);
                // The failure released the task, so it is marked again before the same work is
                // repeated. The work holds the outcome chosen at the tap: a change to done is
                // tried again as done and is not toggled afresh.
                mutatingTaskIds_.mark(id);
                runBusyTaskChange(id, work);
            };
            // Sent after retry_ has been filled, so that whoever reacts to it can find the retry
            // in place.
            Q_EMIT errorMessageChanged();
        });
}

void TaskBoardModel::retry()
{
    if (!canRetry())
        return;
    // Emptied before the call, so one failure is retried once. A repeat that fails can then store
    // its own retry without replacing the function that is still running.
    const std::function<void()> again = std::exchange(retry_, nullptr);
    again();
}

// Compares with the task as the caller passed it and goes through applyUpdate, without the busy
// mark and the look-up of the latest state that setDisplayStatus uses.
void TaskBoardModel::setStatus(const YTask& task, YTaskStatus status)
{
    if (status == task.status)
        return;
    // A repeating task reaches done only through its occurrences.
    if (task.isRecurring() && status == YTaskStatus::done)
        return;
    applyUpdate(task.id, statusBody(status));
}

void TaskBoardModel::setDisplayStatus(const YTask& task, YTaskStatus status)
{
    if (mutatingTaskIds_.contains(task.id) || !hasStore())
        return;
    const Publication publication(publisher_);
    mutatingTaskIds_.mark(task.id);
    const YTask current = taskWithId(task.id).value_or(task);
    // The busy mark is handed over with the call; setRepeatingDisplayStatus has to clear it on
    // each of its paths.
    if (current.isRecurring()) {
        setRepeatingDisplayStatus(current, status);
        return;
    }
    // Nothing to send: the chosen status is already there, so any earlier message is cleared and
    // the task released.
    if (current.status == status) {
        setErrorMessage(std::nullopt);
        mutatingTaskIds_.mark(task.id, false);
        return;
    }
    runBusyTaskChange(current.id,
                      [store = taskStore_, id = current.id, status] { return store->updateTask(id, statusBody(status)); });
}

// Sets what is shown for one occurrence. Done completes the target day. Any other status first
// undoes a completion of that day, if there is one, and then sets the task's own status where it
// differs. The caller must have marked the task busy.
void TaskBoardModel::setRepeatingDisplayStatus(const YTask& current, YTaskStatus status)
{
    const QUuid id = current.id;
    const std::optional<QString> target = completionTargetDate(current);
    if (!target) {
        setErrorMessage(AppLocalization::localized(noOccurrenceMessage(), languageCode_));
        mutatingTaskIds_.mark(id, false);
        return;
    }
    const bool completed = TaskBoardLists::hasCompletion(current, *target);
    std::function<Steps<YTask>()> work;
    if (status == YTaskStatus::done) {
        if (completed) {
            // Already done: nothing to send, and an earlier message stays.
            mutatingTaskIds_.mark(id, false);
            return;
        }
        work = [store = taskStore_, id, day = *target] {
            Steps<YTask> steps;
            steps.run([&] { return store->completeOccurrence(id, day); });
            return steps;
        };
    } else if (completed) {
        work = [store = taskStore_, id, day = *target, status] {
            Steps<YTask> steps;
            if (steps.run([&] { return store->uncompleteOccurrence(id, day); })
                && steps.returned.last().status != status)
                steps.run([&] { return store->updateTask(id, statusBody(status)); });
            return steps;
        };
    } else if (current.status == status) {
        setErrorMessage(std::nullopt);
        mutatingTaskIds_.mark(id, false);
        return;
    } else {
        work = [store = taskStore_, id, status] {
            Steps<YTask> steps;
            steps.run([&] { return store->updateTask(id, statusBody(status)); });
            return steps;
        };
    }
    // The work returns store failures inside the steps, so they arrive in the success handler.
    // Unlike runBusyTaskChange, neither handler here sets a retry.
    run(
        std::move(work),
        [this, id](const Steps<YTask>& steps) {
            // What the store returned before a failure is what it holds now.
            replace(steps.returned);
            // Empty after full success, which clears the message. If the first call failed, the
            // list above was empty and replace did nothing.
            setErrorMessage(steps.error);
            mutatingTaskIds_.mark(id, false);
        },
        [this, id](const QString& message) {
            setErrorMessage(message);
            mutatingTaskIds_.mark(id, false);
        });
}

// ---- Checklist ----

QList<YChecklistItem> TaskBoardModel::sortedInChecklistOrder(QList<YChecklistItem> items)
{
    // Items that share a position are ordered by title, and those that also share the title keep
    // their given order, so the display does not jump between refreshes.
    std::stable_sort(items.begin(), items.end(), [](const YChecklistItem& a, const YChecklistItem& b) {
        if (a.position != b.position)
            return a.position < b.position;
        return a.title < b.title;
    });
    return items;
}

// Returns a copy of the item as the board holds it now, whichever task it belongs to.
std::optional<YChecklistItem> TaskBoardModel::checklistItem(const QUuid& id) const
{
    for (const YTask& task : tasks_) {
        for (const YChecklistItem& item : task.checklistItems) {
            if (item.id == id)
                return item;
        }
    }
    return std::nullopt;
}

void TaskBoardModel::addChecklistItem(const YTask& task, const QString& title)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty() || !hasStore())
        return;
    // Below every existing item, also after deletions left gaps.
    qint64 position = 0;
    // Taken from the highest position and not from the count: items at 0 and 3 give 4, where the
    // count would give 2 and place the new item between them.
    for (const YChecklistItem& item : task.checklistItems)
        position = std::max(position, item.position + 1);
    beginAction(u"checklist"_s);
    run(
        [store = taskStore_, body = CreateChecklistItemBody{QUuid::createUuid(), task.id, trimmed, position}] {
            return store->createChecklistItem(body);
        },
        [this, taskId = task.id](const YChecklistItem& item) {
            // Appended to the task as it is when the answer arrives; if the task has been removed
            // by then, mutateTask does nothing.
            mutateTask(taskId, [&](YTask& t) { t.checklistItems.append(item); });
            setErrorMessage(std::nullopt);
        },
        [this](const QString& message) { failAction(u"checklist"_s, message); });
}

void TaskBoardModel::toggleChecklistItem(const YChecklistItem& item)
{
    if (mutatingChecklistItemIds_.contains(item.id) || !hasStore())
        return;
    const Publication publication(publisher_);
    // A tap on a row drawn from older data flips the latest state, not the one the row shows.
    const YChecklistItem current = checklistItem(item.id).value_or(item);
    // Held until either handler has run, so a quick second tap does not send another change for
    // the same item.
    mutatingChecklistItemIds_.mark(item.id);
    UpdateChecklistItemBody body;
    body.done = !current.done;
    beginAction(u"checklist"_s);
    run(
        [store = taskStore_, id = current.id, body] { return store->updateChecklistItem(id, body); },
        [this, id = item.id, taskId = current.taskId](const YChecklistItem& returned) {
            mutateTask(taskId, [&](YTask& t) { replaceItem(t, returned); });
            setErrorMessage(std::nullopt);
            mutatingChecklistItemIds_.mark(id, false);
        },
        [this, id = item.id](const QString& message) {
            failAction(u"checklist"_s, message);
            mutatingChecklistItemIds_.mark(id, false);
        });
}

void TaskBoardModel::renameChecklistItem(const YChecklistItem& item, const QString& title)
{
    const QString trimmed = title.trimmed();
    // Blank and unchanged titles are not sent, and the item keeps its title.
    if (trimmed.isEmpty() || trimmed == item.title || !hasStore())
        return;
    UpdateChecklistItemBody body;
    body.title = trimmed;
    beginAction(u"checklist"_s);
    run(
        [store = taskStore_, id = item.id, body] { return store->updateChecklistItem(id, body); },
        [this, taskId = item.taskId](const YChecklistItem& returned) {
            mutateTask(taskId, [&](YTask& t) { replaceItem(t, returned); });
            setErrorMessage(std::nullopt);
        },
        [this](const QString& message) { failAction(u"checklist"_s, message); });
}

void TaskBoardModel::moveChecklistItem(const YChecklistItem& item, bool up)
{
    const std::optional<YTask> task = taskWithId(item.taskId);
    if (!task || !hasStore())
        return;
    // Neighbours are taken in the order shown, since the stored list need not be sorted.
    const QList<YChecklistItem> ordered = sortedInChecklistOrder(task->checklistItems);
    const auto it = std::find_if(ordered.cbegin(), ordered.cend(), [&](const YChecklistItem& i) { return i.id == item.id; });
    if (it == ordered.cend())
        return;
    // Moving the first item up gives -1 and moving the last one down gives the size of the list;
    // both are ignored below.
    const qsizetype neighbourIndex = (it - ordered.cbegin()) + (up ? -1 : 1);
    if (neighbourIndex < 0 || neighbourIndex >= ordered.size())
        return;
    const YChecklistItem neighbour = ordered.at(neighbourIndex);

    beginAction(u"checklist"_s);
    // The two items trade positions and the others are left alone: an item at 2 moved up past one
    // at 1 is written as 1, then the neighbour as 2.
    run(
        [store = taskStore_, itemId = item.id, oldPosition = item.position, neighbour] {
            Steps<YChecklistItem> steps;
            UpdateChecklistItemBody first;
            first.position = neighbour.position;
            UpdateChecklistItemBody second;
            second.position = oldPosition;
            // If the first write fails the second is not tried, so both items keep their old
            // positions.
            if (steps.run([&] { return store->updateChecklistItem(itemId, first); }))
                steps.run([&] { return store->updateChecklistItem(neighbour.id, second); });
            return steps;
        },
        [this, taskId = item.taskId](const Steps<YChecklistItem>& steps) {
            if (steps.error) {
                failAction(u"checklist"_s, *steps.error);
                // Half a swap leaves both items on one position in the store; show it as it is.
                if (!steps.returned.isEmpty())
                    reloadAfterPartialChange();
                return;
            }
            // Both items are replaced within one change, so the derived state is refreshed once
            // and not with only half of the swap in place.
            mutateTask(taskId, [&](YTask& t) {
                for (const YChecklistItem& returned : steps.returned)
                    replaceItem(t, returned);
            });
            setErrorMessage(std::nullopt);
        },
        [](const QString&) {});
}

void TaskBoardModel::deleteChecklistItem(const YChecklistItem& item)
{
    if (!hasStore())
        return;
    beginAction(u"checklist"_s);
    run(
        [store = taskStore_, id = item.id] { store->deleteChecklistItem(id); },
        [this, id = item.id, taskId = item.taskId] {
            // The remaining items keep their positions, so a gap may be left; sorting and adding
            // both cope with that.
            mutateTask(taskId, [&](YTask& t) { t.checklistItems.removeIf([&](const YChecklistItem& i) { return i.id == id; }); });
            setErrorMessage(std::nullopt);
        },
        [this](const QString& message) { failAction(u"checklist"_s, message); });
}

// ---- CSV ----

void TaskBoardModel::importTasksCSV(const QString& csv)
{
    if (!hasStore())
        return;
    // The text, context and language are captured by value, as the work may run after the caller's
    // string has gone.
    run(
        [store = taskStore_, context = context_, csv, language = languageCode_] {
            return storewording::withRefusalsIn(language, [&] { return store->importTasksCSV(context, csv); });
        },
        [this](const YImportApplyResult& result) {
            // Created tasks and categories show whatever the counts say; the rows that need fixes stay in the
            // error banner through that reload, beside the import's line.
            const std::optional<QString> rowErrors = importRowErrorsMessage(result, languageCode_);
            setErrorMessage(rowErrors);
            setImportMessage(importSummaryMessage(result, languageCode_),
                             importwording::warningSentences(result, languageCode_));
            startLoad(rowErrors.has_value());
        },
        [this](const QString& message) { setErrorMessage(message); });
}

// Exports what the filter lets through, in board order, with categories written as their labels
// and not as ids.
QString TaskBoardModel::exportTasksCSV() const
{
    return TaskCsv::document(TaskBoardLists::sortedInBoardOrder(filteredTasks()),
                             [this](const std::optional<QUuid>& id) { return categoryLabel(id); });
}

void TaskBoardModel::importTasksCSVFile(const QUrl& file)
{
    if (!hasStore())
        return;
    // Reads the file first, up to the size limit, and starts the import from the success handler
    // as a second run. A file that cannot be read sets the message and no import begins.
    run(
        [path = chosenFilePath(file), language = languageCode_] {
            return importwording::withFileErrorsIn(language, [&] { return readUtf8File(path, maxCsvImportFileBytes); });
        },
        [this](const QString& text) { importTasksCSV(text); },
        [this](const QString& message) { setErrorMessage(message); });
}

void TaskBoardModel::exportTasksCSVFile(const QUrl& file)
{
    // The document is built here, while the work is being set up, so the file holds the board as
    // it was at the request even if tasks change before it is written. No store is needed, since
    // the tasks come from memory.
    run(
        [path = chosenFilePath(file), bytes = exportTasksCSV().toUtf8(), language = languageCode_] {
            importwording::withFileErrorsIn(language, [&] { writeFileAtomically(path, bytes); });
        },
        [this] {
            setErrorMessage(std::nullopt);
            setImportMessage(AppLocalization::localized(u"Tasks CSV exported."_s, languageCode_));
        },
        [this](const QString& message) { setErrorMessage(message); });
}

QString TaskBoardModel::csvExportFileName() const
{
    // The name depends only on the kind of board, so all projects get the same one.
    return context_.isPersonal() ? u"personal-tasks.csv"_s : u"project-tasks.csv"_s;
}

} // namespace yorvane
