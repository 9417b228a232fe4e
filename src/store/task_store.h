#pragma once

// Task lists: tasks and the completion of single occurrences of repeating ones, checklist items, task
// categories and the task CSV import. One area of ProjectDataStore (project_data_store.h holds the
// conventions every area follows).

#include "model/finance/scope_context.h"
#include "model/imports/y_import_apply_result.h"
#include "model/y_checklist_item.h"
#include "model/y_task.h"
#include "model/y_task_category.h"
#include "model/y_task_progress.h"
#include "store/wire/task_wire.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <exception>
#include <utility>

namespace yorvane {

class TaskStore {
public:
    virtual ~TaskStore() = default;

    TaskStore(const TaskStore&) = delete;
    TaskStore& operator=(const TaskStore&) = delete;

    // ---- Tasks and occurrences ----

    // Each task with its checklist items and completions; a repeating task carries its next occurrence day
    // on or after today. Route: project; demo: local.
    virtual QList<YTask> listTasks(const TaskListContext& in) = 0;
    // Whether the tasks of that list keep the assignee chosen for them: only a project's tasks have one, and
    // only a store that holds the project's team keeps it. Route: project; demo: local.
    virtual bool keepsAssignees(const TaskListContext& in) const { return in.isProject(); }
    // The progress of each project's task list on `day` (a day key), for many projects in one call, so that a
    // list of projects costs one read and not one task list each. A project without tasks is 0 of 0; one that
    // the store does not hold or cannot read is missing from the answer. Route: project (each of them); demo:
    // local.
    virtual QHash<QUuid, YTaskProgress> taskProgress(const QList<QUuid>& projectIds, const QString& day) = 0;
    // A new task in status todo in the body's list; `recurrence` is repeat-rule text. Route: project (of the
    // body's context); demo: local.
    virtual YTask createTask(const CreateTaskBody& body) = 0;
    // Route: record (task).
    virtual YTask updateTask(const QUuid& id, const UpdateTaskBody& body) = 0;
    // Several updates, made in order as updateTask makes each, up to the first that fails: what the store holds
    // afterwards is what those calls one by one would leave. A store may make them in one write (a reorder
    // of a long list renumbers every task). Route: record (task), each.
    struct TaskUpdates {
        QList<YTask> returned;      // the answers of the updates that went in, in order
        std::exception_ptr failure; // the first failure; none when every update went in
    };
    virtual TaskUpdates updateTasks(const QList<std::pair<QUuid, UpdateTaskBody>>& updates)
    {
        TaskUpdates out;
        for (const auto& [id, body] : updates) {
            try {
                out.returned.append(updateTask(id, body));
            } catch (...) {
                out.failure = std::current_exception();
                break;
            }
        }
        return out;
    }
    // Removes the task with its checklist items, completions and task notes. Route: record (task).
    virtual void deleteTask(const QUuid& id) = 0;
    // Marks one occurrence (a day key) of a repeating task done. Route: record (task).
    virtual YTask completeOccurrence(const QUuid& taskId, const QString& occurrenceDate) = 0;
    // Route: record (task).
    virtual YTask uncompleteOccurrence(const QUuid& taskId, const QString& occurrenceDate) = 0;

    // ---- Checklist items ----

    // An unchecked item of the body's task. Route: record (task).
    virtual YChecklistItem createChecklistItem(const CreateChecklistItemBody& body) = 0;
    // Route: record (checklistItem).
    virtual YChecklistItem updateChecklistItem(const QUuid& id, const UpdateChecklistItemBody& body) = 0;
    // Route: record (checklistItem).
    virtual void deleteChecklistItem(const QUuid& id) = 0;

    // ---- Task categories ----

    // Route: project; demo: local.
    virtual QList<YTaskCategory> listCategories(const TaskListContext& in) = 0;
    // Route: project; demo: local.
    virtual YTaskCategory createCategory(const QUuid& id, const TaskListContext& context, const QString& label) = 0;
    // Route: project; demo: local.
    virtual YTaskCategory renameCategory(const QUuid& id, const TaskListContext& context, const QString& label) = 0;
    // The category's tasks stay and lose their category. Route: project; demo: local.
    virtual void deleteCategory(const QUuid& id, const TaskListContext& context) = 0;

    // ---- CSV import (the whole file as text) ----

    // Route: project; demo: local.
    virtual YImportApplyResult importTasksCSV(const TaskListContext& context, const QString& csv) = 0;

protected:
    TaskStore() = default;
};

} // namespace yorvane
