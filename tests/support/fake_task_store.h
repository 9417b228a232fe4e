/*
 * Answers task, checklist and category calls from plain lists that a test fills and reads
 * directly. Each override starts with `enter`, which runs the gate, takes the lock, writes the log
 * line and throws if a refusal is due, so a refused call shows in the log but changes nothing.
 * After that the call looks up its target by id and changes it in place. Checklist items and
 * completions live inside their task, while categories form a list of their own that tasks point
 * to by id.
 */
#pragma once

// An in-memory task list for model tests: it keeps tasks, checklist items and categories, answers like a
// store, writes down every call that changes or reads something, and can be told to refuse a call. Calls are
// logged with the titles and labels of what they touch, so a test reads
//   "updateTask B {\"position\":0}"   "completeOccurrence Walk 2026-03-10"   "createChecklistItem Pack 2 Socks"
// Safe to use from the worker pool: tests that keep a call in flight set `gate`, which runs first in every call.

#include "core/days.h"
#include "core/error.h"
#include "core/json.h"
#include "store/local_project_store_error.h"
#include "store/task_store.h"

#include <QJsonDocument>

#include <functional>

#include "support/fake_store_calls.h"

namespace yorvane::test {

// Keep the result of `enter` in a named local: it owns the lock, and a discarded result would
// release the mutex before the body runs. Overrides must not call each other, since the mutex is
// not recursive and a second `enter` on the same thread would deadlock.
class FakeTaskStore : public TaskStore, public FakeStoreCalls {
public:
    // Direct access from a test takes no lock, so fill or read these lists only while no call is
    // running on another thread.
    QList<YTask> tasks;
    QList<YTaskCategory> categories;
    YImportApplyResult importResult;
    // False: like the store of this computer, updates leave the assignee as it was.
    bool keepsAssignees = true;


    // The context is ignored: a test gets the whole list in the order it was filled, whatever
    // project it asks for.
    QList<YTask> listTasks(const TaskListContext&) override
    {
        auto lock = enter(QStringLiteral("listTasks"));
        return tasks;
    }

    // Every project holds `tasks`.
    QHash<QUuid, YTaskProgress> taskProgress(const QList<QUuid>& projectIds, const QString& day) override
    {
        auto lock = enter(QStringLiteral("taskProgress"));
        QHash<QUuid, YTaskProgress> progress;
        for (const QUuid& id : projectIds)
            progress.insert(id, YTaskProgress::of(tasks, day));
        return progress;
    }

    YTask createTask(const CreateTaskBody& body) override
    {
        auto lock = enter(QStringLiteral("createTask"), [&] { return body.title + u' ' + compact(body.toJson()); });
        YTask task;
        task.id = body.id;
        task.scope = body.context.isProject() ? YTaskScope::project : YTaskScope::personal;
        task.projectId = body.context.projectId();
        task.title = body.title;
        task.categoryId = body.categoryId;
        task.assigneeUserId = body.assigneeUserId;
        task.position = body.position;
        task.dueAt = body.dueAt;
        task.recurrence = body.recurrence;
        task.createdAt = Clock::current().now();
        // Copied from `createdAt` rather than read from the clock again, so a new task has two
        // equal times even if the clock moves.
        task.updatedAt = task.createdAt;
        tasks.append(task);
        return task;
    }

    YTask updateTask(const QUuid& id, const UpdateTaskBody& body) override
    {
        // The title is read before the change, so a rename is logged under the old title.
        auto lock = enter(QStringLiteral("updateTask"), [&] { return titleOf(id) + u' ' + compact(body.toJson()); });
        YTask& task = taskRef(id);
        if (body.title)
            task.title = *body.title;
        if (body.status)
            task.status = *body.status;
        if (body.position)
            task.position = *body.position;
        // A patch has three states: null clears the field, a value replaces it, and an unset patch
        // leaves it alone. Title, status and position above can only be replaced, not cleared.
        apply(body.categoryId, task.categoryId);
        if (keepsAssignees)
            apply(body.assigneeUserId, task.assigneeUserId);
        apply(body.description, task.description);
        apply(body.dueAt, task.dueAt);
        apply(body.recurrence, task.recurrence);
        task.updatedAt = Clock::current().now();
        return task;
    }

    void deleteTask(const QUuid& id) override
    {
        auto lock = enter(QStringLiteral("deleteTask"), [&] { return titleOf(id); });
        // Called only for its throw: `removeIf` would pass over an unknown id in silence.
        taskRef(id);
        tasks.removeIf([&](const YTask& t) { return t.id == id; });
    }

    YTask completeOccurrence(const QUuid& taskId, const QString& day) override
    {
        auto lock = enter(QStringLiteral("completeOccurrence"), [&] { return titleOf(taskId) + u' ' + day; });
        YTask& task = taskRef(taskId);
        // Days are not checked for repeats: completing 2026-03-10 twice stores two entries, and
        // one `uncompleteOccurrence` for that day removes both.
        task.completions.append({taskId, day});
        return task;
    }

    YTask uncompleteOccurrence(const QUuid& taskId, const QString& day) override
    {
        auto lock = enter(QStringLiteral("uncompleteOccurrence"), [&] { return titleOf(taskId) + u' ' + day; });
        YTask& task = taskRef(taskId);
        task.completions.removeIf([&](const YTaskCompletion& c) { return c.occurrenceDate == day; });
        return task;
    }

    YChecklistItem createChecklistItem(const CreateChecklistItemBody& body) override
    {
        auto lock = enter(QStringLiteral("createChecklistItem"), [&] {
            return titleOf(body.taskId) + u' ' + QString::number(body.position) + u' ' + body.title;
        });
        const YChecklistItem item{body.id, body.taskId, body.title, false, body.position};
        // Throws for an unknown task before anything is stored. The item goes to the end of the
        // list whatever its position says; nothing here sorts by position.
        taskRef(body.taskId).checklistItems.append(item);
        return item;
    }

    YChecklistItem updateChecklistItem(const QUuid& id, const UpdateChecklistItemBody& body) override
    {
        auto lock = enter(QStringLiteral("updateChecklistItem"), [&] { return itemTitleOf(id) + u' ' + compact(body.toJson()); });
        // The call carries no task id, so the item is searched for through the checklists of all
        // tasks.
        YChecklistItem& item = itemRef(id);
        if (body.title)
            item.title = *body.title;
        if (body.done)
            item.done = *body.done;
        if (body.position)
            item.position = *body.position;
        return item;
    }

    void deleteChecklistItem(const QUuid& id) override
    {
        auto lock = enter(QStringLiteral("deleteChecklistItem"), [&] { return itemTitleOf(id); });
        itemRef(id);
        for (YTask& task : tasks)
            task.checklistItems.removeIf([&](const YChecklistItem& i) { return i.id == id; });
    }

    QList<YTaskCategory> listCategories(const TaskListContext&) override
    {
        auto lock = enter(QStringLiteral("listCategories"));
        return categories;
    }

    YTaskCategory createCategory(const QUuid& id, const TaskListContext& context, const QString& label) override
    {
        auto lock = enter(QStringLiteral("createCategory"), [&] { return label; });
        YTaskCategory category;
        category.id = id;
        category.scope = context.isProject() ? YTaskScope::project : YTaskScope::personal;
        category.projectId = context.projectId();
        category.label = label;
        categories.append(category);
        return category;
    }

    YTaskCategory renameCategory(const QUuid& id, const TaskListContext&, const QString& label) override
    {
        // Renaming Home to House logs "renameCategory Home -> House"; the old label has to be read
        // before the loop overwrites it.
        auto lock = enter(QStringLiteral("renameCategory"), [&] { return labelOf(id) + QStringLiteral(" -> ") + label; });
        for (YTaskCategory& category : categories) {
            if (category.id == id) {
                category.label = label;
                return category;
            }
        }
        throw LocalProjectStoreError::notFound(QStringLiteral("Category"));
    }

    // Unlike the task and checklist deletes, an unknown id does not throw; it is logged as
    // "(unknown category)".
    void deleteCategory(const QUuid& id, const TaskListContext&) override
    {
        auto lock = enter(QStringLiteral("deleteCategory"), [&] { return labelOf(id); });
        categories.removeIf([&](const YTaskCategory& c) { return c.id == id; });
        for (YTask& task : tasks) {
            // A task without a category never matches, because an empty optional differs from
            // every id.
            if (task.categoryId == id)
                task.categoryId.reset();
        }
    }

    YImportApplyResult importTasksCSV(const TaskListContext&, const QString& csv) override
    {
        auto lock = enter(QStringLiteral("importTasksCSV"), [&] { return csv; });
        // The text is only logged, not parsed: the answer is what the test put in `importResult`,
        // and `tasks` stays as it was.
        return importResult;
    }

private:
    // The caller must hold the lock. The reference points into `tasks` and is good only until that
    // list grows, shrinks or is replaced.
    YTask& taskRef(const QUuid& id)
    {
        for (YTask& task : tasks) {
            if (task.id == id)
                return task;
        }
        throw LocalProjectStoreError::notFound(QStringLiteral("Task"));
    }

    YChecklistItem& itemRef(const QUuid& id)
    {
        for (YTask& task : tasks) {
            for (YChecklistItem& item : task.checklistItems) {
                if (item.id == id)
                    return item;
            }
        }
        throw LocalProjectStoreError::notFound(QStringLiteral("Checklist item"));
    }

    // Runs inside `enter` with the lock already held, so it must not lock. It returns a
    // placeholder instead of throwing so that a call with an unknown id is still logged and
    // counted before `taskRef` refuses it.
    QString titleOf(const QUuid& id) const
    {
        for (const YTask& task : tasks) {
            if (task.id == id)
                return task.title;
        }
        return QStringLiteral("(unknown task)");
    }

    QString itemTitleOf(const QUuid& id) const
    {
        for (const YTask& task : tasks) {
            for (const YChecklistItem& item : task.checklistItems) {
                if (item.id == id)
                    return item.title;
            }
        }
        return QStringLiteral("(unknown item)");
    }

    QString labelOf(const QUuid& id) const
    {
        for (const YTaskCategory& category : categories) {
            if (category.id == id)
                return category.label;
        }
        return QStringLiteral("(unknown category)");
    }

};

} // namespace yorvane::test
