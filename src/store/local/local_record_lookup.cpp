#include "store/local/local_record_lookup.h"

#include "core/days.h"

using namespace Qt::StringLiterals;

namespace yorvane {

std::optional<LocalProjectRecord> LocalRecordLookup::projectRecord(const QUuid& id, LocalStoreContext& context)
{
    return byId<LocalProjectRecord>(id, context);
}

std::optional<LocalTaskCategoryRecord> LocalRecordLookup::categoryRecord(const QUuid& id, LocalStoreContext& context)
{
    return byId<LocalTaskCategoryRecord>(id, context);
}

std::optional<LocalTaskRecord> LocalRecordLookup::taskRecord(const QUuid& id, LocalStoreContext& context)
{
    return byId<LocalTaskRecord>(id, context);
}

std::optional<LocalChecklistItemRecord> LocalRecordLookup::checklistItemRecord(const QUuid& id,
                                                                               LocalStoreContext& context)
{
    return byId<LocalChecklistItemRecord>(id, context);
}

std::optional<LocalNoteRecord> LocalRecordLookup::noteRecord(const QUuid& id, LocalStoreContext& context)
{
    return byId<LocalNoteRecord>(id, context);
}

std::optional<LocalRoadmapItemRecord> LocalRecordLookup::roadmapItemRecord(const QUuid& id, LocalStoreContext& context)
{
    return byId<LocalRoadmapItemRecord>(id, context);
}

std::optional<LocalFinanceRecordRecord> LocalRecordLookup::financeRecord(const QUuid& id, LocalStoreContext& context)
{
    return byId<LocalFinanceRecordRecord>(id, context);
}

std::optional<LocalSubscriptionRecord> LocalRecordLookup::subscriptionRecord(const QUuid& id,
                                                                             LocalStoreContext& context)
{
    return byId<LocalSubscriptionRecord>(id, context);
}

std::optional<LocalSubscriptionPriceRecord> LocalRecordLookup::subscriptionPriceRecord(const QUuid& id,
                                                                                       LocalStoreContext& context)
{
    return byId<LocalSubscriptionPriceRecord>(id, context);
}

std::optional<LocalSubscriptionPaymentOccurrenceRecord>
LocalRecordLookup::subscriptionPaymentOccurrenceRecord(const QUuid& id, LocalStoreContext& context)
{
    return byId<LocalSubscriptionPaymentOccurrenceRecord>(id, context);
}

std::optional<LocalCompanyRecord> LocalRecordLookup::companyRecord(const QUuid& id, LocalStoreContext& context)
{
    return byId<LocalCompanyRecord>(id, context);
}

std::optional<LocalProjectCompanyRecord> LocalRecordLookup::projectCompanyRecord(const QUuid& id,
                                                                                 LocalStoreContext& context)
{
    return byId<LocalProjectCompanyRecord>(id, context);
}

std::optional<LocalVaultRecordRecord> LocalRecordLookup::vaultRecord(const QUuid& id, LocalStoreContext& context)
{
    return byId<LocalVaultRecordRecord>(id, context);
}

std::optional<LocalDocumentRecord> LocalRecordLookup::documentRecord(const QUuid& id, LocalStoreContext& context)
{
    return byId<LocalDocumentRecord>(id, context);
}

std::optional<LocalFolderRecord> LocalRecordLookup::localFolderRecord(const QUuid& id, LocalStoreContext& context)
{
    return byId<LocalFolderRecord>(id, context);
}

QList<LocalTaskCategoryRecord> LocalRecordLookup::fetchCategories(LocalStoreContext& context,
                                                                  const TaskListContext& list)
{
    const QList<LocalTaskCategoryRecord> all = context.fetchAll<LocalTaskCategoryRecord>();
    QList<LocalTaskCategoryRecord> own;
    for (const LocalTaskCategoryRecord& category : all) {
        if (categoryBelongs(category, list, false))
            own.append(category);
    }
    if (!own.isEmpty())
        return own;
    QList<LocalTaskCategoryRecord> legacy;
    for (const LocalTaskCategoryRecord& category : all) {
        if (categoryBelongs(category, list, true))
            legacy.append(category);
    }
    return legacy;
}

bool LocalRecordLookup::categoryBelongs(const LocalTaskCategoryRecord& category, const TaskListContext& list,
                                        bool includeLegacy)
{
    if (includeLegacy && isLegacyCategory(category))
        return true;
    const QString scope = category.scopeRaw ? category.scopeRaw->trimmed() : QString();
    if (list.isPersonal())
        return scope == u"personal"_s && !category.projectId;
    return scope == u"project"_s && category.projectId == list.projectId();
}

bool LocalRecordLookup::isLegacyCategory(const LocalTaskCategoryRecord& category)
{
    const bool noScope = !category.scopeRaw || category.scopeRaw->trimmed().isEmpty();
    return noScope && !category.projectId;
}

void LocalRecordLookup::touchProject(const QUuid& projectId, LocalStoreContext& context)
{
    if (std::optional<LocalProjectRecord> project = projectRecord(projectId, context)) {
        project->updatedAt = Clock::current().now();
        context.updateField(*project, &LocalProjectRecord::updatedAt);
    }
}

void LocalRecordLookup::touchProjectForTask(const QUuid& taskId, LocalStoreContext& context)
{
    std::optional<LocalTaskRecord> task = taskRecord(taskId, context);
    if (!task || !task->projectId)
        return;
    touchProject(*task->projectId, context);
    task->updatedAt = Clock::current().now();
    context.updateField(*task, &LocalTaskRecord::updatedAt);
}

void LocalRecordLookup::touchProjectForNote(const LocalNoteRecord& note, LocalStoreContext& context)
{
    if (note.projectId)
        touchProject(*note.projectId, context);
    else if (note.taskId)
        touchProjectForTask(*note.taskId, context);
}

} // namespace yorvane
