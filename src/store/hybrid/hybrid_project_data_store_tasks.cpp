/*
 * Routes task, checklist and task category calls to the store concerned. Lists, new tasks and
 * categories go by their context, existing tasks and checklist items by their id. Two calls can
 * involve both stores: taskProgress hands its projects to readProjects, and updateTasks cuts a
 * batch into runs of neighbouring tasks on the same side. A batch reports its failure in the
 * result beside the tasks already returned, instead of throwing.
 */
#include "store/hybrid/hybrid_project_data_store.h"

#include <QLoggingCategory>

#include <optional>

namespace yorvane {

namespace {

// The name by which Qt's logging rules can switch these messages on or off.
Q_LOGGING_CATEGORY(lcStoreRouting, "yorvane.store.routing")

} // namespace

QList<YTask> HybridProjectDataStore::listTasks(const TaskListContext& in)
{
    return byContext(in, [&](ProjectDataStore& store) { return store.listTasks(in); });
}

bool HybridProjectDataStore::keepsAssignees(const TaskListContext& in) const
{
    return byContext(in, [&](const ProjectDataStore& store) { return store.keepsAssignees(in); });
}

QHash<QUuid, YTaskProgress> HybridProjectDataStore::taskProgress(const QList<QUuid>& projectIds, const QString& day)
{
    // The lambda must use the ids it is given, not projectIds, since a store may be asked for only
    // some of the projects.
    return readProjects<YTaskProgress>(projectIds, "The task progress", [&](ProjectDataStore& store, const QList<QUuid>& ids) {
        return store.taskProgress(ids, day);
    });
}

// The label opens the logged sentence, as in "The task progress of local projects could not be
// read:" followed by the error. The stream puts the spaces between the parts.
void HybridProjectDataStore::projectsUnread(const char* what, StoreSide side, const std::exception& error)
{
    qCInfo(lcStoreRouting).noquote() << what << (side == StoreSide::local ? "of local projects" : "of cloud projects")
                                     << "could not be read:" << error.what();
}

YTask HybridProjectDataStore::createTask(const CreateTaskBody& body)
{
    return byContext(body.context, [&](ProjectDataStore& store) { return store.createTask(body); });
}

YTask HybridProjectDataStore::updateTask(const QUuid& id, const UpdateTaskBody& body)
{
    return byRecord(RoutedRecord::task, id, [&](ProjectDataStore& store) { return store.updateTask(id, body); });
}

// Updates the tasks in the order given, one store call for each run of neighbours on the same
// side. Sides local, local, cloud, local make three calls, for tasks 0 to 1, 2 and 3; the last is
// not joined to the first two, as that would change the order.
ProjectDataStore::TaskUpdates HybridProjectDataStore::updateTasks(const QList<std::pair<QUuid, UpdateTaskBody>>& updates)
{
    // A task whose place cannot be told ends the run before it; it fails on its own turn.
    const auto sideOf = [&](qsizetype at) -> std::optional<StoreSide> {
        try {
            return routeRecord(RoutedRecord::task, updates.at(at).first).side;
        } catch (...) {
            return std::nullopt;
        }
    };
    TaskUpdates out;
    qsizetype first = 0;
    while (first < updates.size() && !out.failure) {
        try {
            // Asked again here, outside sideOf, so that an error in finding this task's place is
            // kept as the failure instead of being swallowed.
            const Route route = routeRecord(RoutedRecord::task, updates.at(first).first);
            qsizetype end = first + 1;
            // An empty side never equals a real one, so a task whose lookup failed stops the run
            // here.
            while (end < updates.size() && sideOf(end) == route.side)
                ++end;
            TaskUpdates run = storeOf(route).updateTasks(updates.mid(first, end - first));
            // Added before the failure is looked at, so tasks a store updated ahead of a failing
            // one are still reported.
            out.returned.append(std::move(run.returned));
            out.failure = run.failure;
            // Always moves on by at least one task, because end starts at first + 1; the loop
            // therefore ends.
            first = end;
        } catch (...) {
            // Ends the loop. Results of earlier runs stay in the answer, and later tasks are not
            // tried.
            out.failure = std::current_exception();
        }
    }
    return out;
}

void HybridProjectDataStore::deleteTask(const QUuid& id)
{
    byRecord(RoutedRecord::task, id, [&](ProjectDataStore& store) { store.deleteTask(id); });
}

YTask HybridProjectDataStore::completeOccurrence(const QUuid& taskId, const QString& occurrenceDate)
{
    return byRecord(RoutedRecord::task, taskId,
                    [&](ProjectDataStore& store) { return store.completeOccurrence(taskId, occurrenceDate); });
}

YTask HybridProjectDataStore::uncompleteOccurrence(const QUuid& taskId, const QString& occurrenceDate)
{
    return byRecord(RoutedRecord::task, taskId,
                    [&](ProjectDataStore& store) { return store.uncompleteOccurrence(taskId, occurrenceDate); });
}

YChecklistItem HybridProjectDataStore::createChecklistItem(const CreateChecklistItemBody& body)
{
    // The item goes where its task is; its own new id is not asked about.
    return byRecord(RoutedRecord::task, body.taskId,
                    [&](ProjectDataStore& store) { return store.createChecklistItem(body); });
}

YChecklistItem HybridProjectDataStore::updateChecklistItem(const QUuid& id, const UpdateChecklistItemBody& body)
{
    // An existing item is found by its own id, with no need to know its task.
    return byRecord(RoutedRecord::checklistItem, id,
                    [&](ProjectDataStore& store) { return store.updateChecklistItem(id, body); });
}

void HybridProjectDataStore::deleteChecklistItem(const QUuid& id)
{
    byRecord(RoutedRecord::checklistItem, id, [&](ProjectDataStore& store) { store.deleteChecklistItem(id); });
}

QList<YTaskCategory> HybridProjectDataStore::listCategories(const TaskListContext& in)
{
    return byContext(in, [&](ProjectDataStore& store) { return store.listCategories(in); });
}

YTaskCategory HybridProjectDataStore::createCategory(const QUuid& id, const TaskListContext& context,
                                                     const QString& label)
{
    return byContext(context, [&](ProjectDataStore& store) { return store.createCategory(id, context, label); });
}

YTaskCategory HybridProjectDataStore::renameCategory(const QUuid& id, const TaskListContext& context,
                                                     const QString& label)
{
    // By the list the category belongs to, not by the category's id.
    return byContext(context, [&](ProjectDataStore& store) { return store.renameCategory(id, context, label); });
}

void HybridProjectDataStore::deleteCategory(const QUuid& id, const TaskListContext& context)
{
    // The context decides here too, so it must be the one the category was listed under.
    byContext(context, [&](ProjectDataStore& store) { store.deleteCategory(id, context); });
}

} // namespace yorvane
