#pragma once

// Tasks, occurrences, checklist items, task categories and the task CSV import as a GoogleMock: a model test of this
// area states exactly which calls it expects and what they answer.

#include "store/task_store.h"

#include <gmock/gmock.h>

namespace yorvane::test {

class MockTaskStore : public TaskStore {
public:
    // Out of line, so that the mock's machinery is compiled once rather than in every test that includes it.
    MockTaskStore();
    ~MockTaskStore() override;

    MOCK_METHOD(QList<YTask>, listTasks, (const TaskListContext&), (override));
    MOCK_METHOD((QHash<QUuid, YTaskProgress>), taskProgress, (const QList<QUuid>&, const QString&), (override));
    MOCK_METHOD(YTask, createTask, (const CreateTaskBody&), (override));
    MOCK_METHOD(YTask, updateTask, (const QUuid&, const UpdateTaskBody&), (override));
    MOCK_METHOD(void, deleteTask, (const QUuid&), (override));
    MOCK_METHOD(YTask, completeOccurrence, (const QUuid&, const QString&), (override));
    MOCK_METHOD(YTask, uncompleteOccurrence, (const QUuid&, const QString&), (override));
    MOCK_METHOD(YChecklistItem, createChecklistItem, (const CreateChecklistItemBody&), (override));
    MOCK_METHOD(YChecklistItem, updateChecklistItem, (const QUuid&, const UpdateChecklistItemBody&), (override));
    MOCK_METHOD(void, deleteChecklistItem, (const QUuid&), (override));
    MOCK_METHOD(QList<YTaskCategory>, listCategories, (const TaskListContext&), (override));
    MOCK_METHOD(YTaskCategory, createCategory, (const QUuid&, const TaskListContext&, const QString&), (override));
    MOCK_METHOD(YTaskCategory, renameCategory, (const QUuid&, const TaskListContext&, const QString&), (override));
    MOCK_METHOD(void, deleteCategory, (const QUuid&, const TaskListContext&), (override));
    MOCK_METHOD(YImportApplyResult, importTasksCSV, (const TaskListContext&, const QString&), (override));
};

} // namespace yorvane::test
