#include "store/local/local_project_data_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Tasks and the completion of single occurrences: not built yet. Each operation refuses with a sentence that says so.

QList<YTask> LocalProjectDataStore::listTasks(const TaskListContext& /*in*/)
{
    throw notAvailableYet(u"listTasks"_s);
}

YTask LocalProjectDataStore::createTask(const CreateTaskBody& /*body*/)
{
    throw notAvailableYet(u"createTask"_s);
}

YTask LocalProjectDataStore::updateTask(const QUuid& /*id*/, const UpdateTaskBody& /*body*/)
{
    throw notAvailableYet(u"updateTask"_s);
}

void LocalProjectDataStore::deleteTask(const QUuid& /*id*/)
{
    throw notAvailableYet(u"deleteTask"_s);
}

YTask LocalProjectDataStore::completeOccurrence(const QUuid& /*taskId*/, const QString& /*occurrenceDate*/)
{
    throw notAvailableYet(u"completeOccurrence"_s);
}

YTask LocalProjectDataStore::uncompleteOccurrence(const QUuid& /*taskId*/, const QString& /*occurrenceDate*/)
{
    throw notAvailableYet(u"uncompleteOccurrence"_s);
}

} // namespace yorvane
