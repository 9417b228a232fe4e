/*
 * Turns the store's task, checklist and category operations into HTTP requests and their replies
 * into model values. A write encodes its body through cloud::sentBody before the request starts,
 * so a text past its limit throws with nothing sent. A reply that carries one record passes
 * through a mapped... helper, which throws when the record cannot become its value; list replies
 * convert themselves with toModel(). Tasks and checklist items are changed by id alone, while the
 * category calls also name their list in the query. The code here keeps no copy of what it read,
 * so callers hold the state.
 */
#include "store/cloud/cloud_project_data_store.h"

#include "core/ids.h"
#include "store/cloud/cloud_context_query.h"
#include "store/cloud/cloud_project_reads.h"
#include "store/cloud/cloud_reply_mapping.h"
#include "store/cloud/cloud_sent_body.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Used for the one failure that is logged here instead of thrown: a project whose progress could
// not be read.
Q_LOGGING_CATEGORY(lcCloudTasks, "yorvane.store.cloud.tasks")

QString taskPath(const QUuid& id) { return u"tasks/"_s + ids::lower(id); }
QString checklistItemPath(const QUuid& id) { return u"task-checklist-items/"_s + ids::lower(id); }
QString categoryPath(const QUuid& id) { return u"task-categories/"_s + ids::lower(id); }

// The text becomes the start of the error, here "Task response could not be mapped."
YTask mappedTask(const TaskResponseDTO& reply) { return cloud::requireMapped(reply, u"Task"_s); }
YChecklistItem mappedChecklistItem(const ChecklistItemResponseDTO& reply)
{
    return cloud::requireMapped(reply, u"Checklist"_s);
}
YTaskCategory mappedCategory(const TaskCategoryResponseDTO& reply)
{
    return cloud::requireMapped(reply, u"Category"_s);
}

// Categories name the personal list by sending no list at all.
QueryItems categoryQuery(const TaskListContext& context)
{
    // The const reference keeps the optional alive for the whole if statement even when
    // projectId() returns it by value.
    if (const std::optional<QUuid>& projectId = context.projectId())
        return {{u"projectId"_s, ids::lower(*projectId)}};
    return {};
}

} // namespace

QList<YTask> CloudProjectDataStore::listTasks(const TaskListContext& in)
{
    // Uses the shared context query; categoryQuery serves the category routes alone.
    return apiClient_->request<TaskListResponseDTO>(u"tasks"_s, u"GET"_s, cloud::contextQuery(in.projectId()))
        .toModel();
}

// Reads up to six task lists at once and reduces each to its progress on `day`. The calling thread
// is one of the six readers, so two projects start one extra thread, and an empty list starts none
// and sends nothing. listTasks, and with it apiClient_, is therefore used from several threads at
// the same time.
QHash<QUuid, YTaskProgress> CloudProjectDataStore::taskProgress(const QList<QUuid>& projectIds, const QString& day)
{
    return cloud::readEachProject<YTaskProgress>(
        projectIds, 6, [&](const QUuid& id) { return YTaskProgress::of(listTasks(TaskListContext::project(id)), day); },
        [](const std::exception& error) {
            // Runs on the reader thread that met the error, and several may run at once. The
            // project is then absent from the hash, which is not the same as having no tasks.
            qCInfo(lcCloudTasks) << "The task progress of a project could not be read:" << error.what();
        });
}

// The caller gets the record of the reply, not an echo of the body, so it should take over what
// the backend stored.
YTask CloudProjectDataStore::createTask(const CreateTaskBody& body)
{
    return mappedTask(
        apiClient_->request<TaskResponseDTO>(u"tasks"_s, u"POST"_s, {}, cloud::sentBody(body.toJson())));
}

YTask CloudProjectDataStore::updateTask(const QUuid& id, const UpdateTaskBody& body)
{
    return mappedTask(
        apiClient_->request<TaskResponseDTO>(taskPath(id), u"PATCH"_s, {}, cloud::sentBody(body.toJson())));
}

void CloudProjectDataStore::deleteTask(const QUuid& id)
{
    apiClient_->request<EmptyAPIResponse>(taskPath(id), u"DELETE"_s);
}

// The day travels in the body here and in the path when the completion is taken back. The reply is
// the whole task, which can replace the caller's copy.
YTask CloudProjectDataStore::completeOccurrence(const QUuid& taskId, const QString& occurrenceDate)
{
    return mappedTask(
        apiClient_->request<TaskResponseDTO>(taskPath(taskId) + u"/completions"_s, u"POST"_s, {},
                                             cloud::sentBody(CompleteOccurrenceBody{occurrenceDate}.toJson())));
}

// Unlike deleteTask, this DELETE must be answered with a task; a reply without a usable one fails
// the call.
YTask CloudProjectDataStore::uncompleteOccurrence(const QUuid& taskId, const QString& occurrenceDate)
{
    // The day comes from the caller: encoded, it can only ever name one occurrence of this task.
    return mappedTask(apiClient_->request<TaskResponseDTO>(
        taskPath(taskId) + u"/completions/"_s + ids::pathSegment(occurrenceDate), u"DELETE"_s));
}

YChecklistItem CloudProjectDataStore::createChecklistItem(const CreateChecklistItemBody& body)
{
    return mappedChecklistItem(apiClient_->request<ChecklistItemResponseDTO>(u"task-checklist-items"_s, u"POST"_s, {},
                                                                             cloud::sentBody(body.toJson())));
}

YChecklistItem CloudProjectDataStore::updateChecklistItem(const QUuid& id, const UpdateChecklistItemBody& body)
{
    return mappedChecklistItem(apiClient_->request<ChecklistItemResponseDTO>(checklistItemPath(id), u"PATCH"_s, {},
                                                                             cloud::sentBody(body.toJson())));
}

void CloudProjectDataStore::deleteChecklistItem(const QUuid& id)
{
    apiClient_->request<EmptyAPIResponse>(checklistItemPath(id), u"DELETE"_s);
}

QList<YTaskCategory> CloudProjectDataStore::listCategories(const TaskListContext& in)
{
    return apiClient_->request<TaskCategoryListResponseDTO>(u"task-categories"_s, u"GET"_s, categoryQuery(in))
        .toModel();
}

// The caller chooses the id of the new category, and it goes in the body with the label; the list
// it joins goes in the query.
YTaskCategory CloudProjectDataStore::createCategory(const QUuid& id, const TaskListContext& context,
                                                    const QString& label)
{
    return mappedCategory(
        apiClient_->request<TaskCategoryResponseDTO>(u"task-categories"_s, u"POST"_s, categoryQuery(context),
                                                     cloud::sentBody(CreateTaskCategoryBody{id, label}.toJson())));
}

YTaskCategory CloudProjectDataStore::renameCategory(const QUuid& id, const TaskListContext& context,
                                                    const QString& label)
{
    return mappedCategory(
        apiClient_->request<TaskCategoryResponseDTO>(categoryPath(id), u"PATCH"_s, categoryQuery(context),
                                                     cloud::sentBody(UpdateTaskCategoryBody{label}.toJson())));
}

// The context must be the list the category belongs to, since it is sent along with the id.
void CloudProjectDataStore::deleteCategory(const QUuid& id, const TaskListContext& context)
{
    apiClient_->request<EmptyAPIResponse>(categoryPath(id), u"DELETE"_s, categoryQuery(context));
}

} // namespace yorvane
