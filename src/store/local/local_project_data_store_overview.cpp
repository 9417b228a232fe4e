#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_overview_builder.h"
#include "store/local/local_record_mapper.h"
#include "store/local/local_roadmap_rules.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The tasks of one project with their completed days, as the overview needs them: checklist items are left
// out (no overview item shows them), which spares two reads per task.
QList<YTask> overviewTasks(const QUuid& projectId, const QHash<QUuid, QList<YTaskCompletion>>& completions,
                           LocalStoreContext& ctx)
{
    QList<YTask> tasks;
    for (const LocalTaskRecord& record : ctx.fetchWhere(&LocalTaskRecord::projectId, projectId)) {
        YTask task;
        task.id = record.id;
        task.scope = LocalRecordMapper::decode<YTaskScope>(record.scopeRaw);
        task.projectId = record.projectId;
        task.categoryId = record.categoryId;
        task.title = record.title;
        task.description = record.taskDescription;
        task.status = LocalRecordMapper::decode<YTaskStatus>(record.statusRaw);
        task.position = record.position;
        task.dueAt = record.dueAt;
        task.recurrence = record.recurrence;
        task.completions = completions.value(record.id);
        task.createdAt = record.createdAt;
        task.updatedAt = record.updatedAt;
        tasks.append(std::move(task));
    }
    return tasks;
}

YOverviewSnapshot buildOverview(const QString& from, const QString& to, LocalStoreContext& ctx)
{
    const QString today = todayKey();

    QList<YProject> projects;
    for (const LocalProjectRecord& record : ctx.fetchAll<LocalProjectRecord>()) {
        if (record.archivedAt)
            continue;
        if (LocalDemoAccess::isEnabled() && !LocalDemoAccess::accessFor(record.id))
            continue;
        projects.append(LocalRecordMapper::projectModel(record));
    }
    std::stable_sort(projects.begin(), projects.end(),
                     [](const YProject& a, const YProject& b) { return a.createdAt < b.createdAt; });

    QHash<QUuid, QList<YTaskCompletion>> completions;
    QHash<QUuid, QList<YSubscriptionLinkedVaultRecord>> linkedVaults;
    if (!projects.isEmpty()) {
        for (const LocalTaskCompletionRecord& record : ctx.fetchAll<LocalTaskCompletionRecord>())
            completions[record.taskId].append(LocalRecordMapper::completionModel(record));
        for (const LocalVaultRecordRecord& record : ctx.fetchAll<LocalVaultRecordRecord>()) {
            if (record.deletedAt || !record.subscriptionId)
                continue;
            YSubscriptionLinkedVaultRecord linked;
            linked.id = record.id;
            linked.type = LocalRecordMapper::decode<YVaultRecordType>(record.typeRaw);
            linked.name = record.name;
            linked.provider = record.provider;
            linked.renewsAt = record.renewsAt;
            linkedVaults[*record.subscriptionId].append(linked);
        }
    }

    QList<YOverviewItem> items;
    QList<YFinanceRecord> financeRecords;
    QList<YOverviewRecentProject> recent;
    LocalOverviewBuilder::TaskDays taskDays;
    for (const YProject& project : std::as_const(projects)) {
        recent.append(YOverviewRecentProject{project.id, project.name, project.status, project.updatedAt});

        for (const YTask& task : overviewTasks(project.id, completions, ctx))
            items.append(LocalOverviewBuilder::overviewItems(task, project, from, to, taskDays));

        for (const LocalVaultRecordRecord& record : ctx.fetchWhere(&LocalVaultRecordRecord::projectId, project.id)) {
            if (record.deletedAt)
                continue;
            if (auto item = LocalOverviewBuilder::vaultRenewalItem(LocalRecordMapper::vaultRecordModel(record),
                                                                   project, from, to))
                items.append(std::move(*item));
        }

        for (const LocalSubscriptionRecord& record :
             ctx.fetchWhere(&LocalSubscriptionRecord::projectId, project.id)) {
            if (record.deletedAt)
                continue;
            const YSubscription subscription
                = LocalRecordMapper::subscriptionModel(record, linkedVaults.value(record.id));
            QList<YSubscriptionPaymentOccurrence> occurrences;
            for (const LocalSubscriptionPaymentOccurrenceRecord& occurrence :
                 ctx.fetchWhere(&LocalSubscriptionPaymentOccurrenceRecord::subscriptionId, record.id)) {
                if (!occurrence.deletedAt && !(occurrence.dueOn < from) && !(occurrence.dueOn > to))
                    occurrences.append(LocalRecordMapper::subscriptionPaymentOccurrenceModel(occurrence));
            }
            std::stable_sort(occurrences.begin(), occurrences.end(),
                             [](const auto& a, const auto& b) { return a.dueOn < b.dueOn; });
            QSet<QString> covered;
            for (const YSubscriptionPaymentOccurrence& occurrence : std::as_const(occurrences)) {
                covered.insert(occurrence.dueOn);
                items.append(LocalOverviewBuilder::overviewItem(occurrence, subscription, project));
            }
            if (const std::optional<QString>& next = subscription.nextBillingOn;
                next && !(*next < from) && !(*next > to) && !covered.contains(*next))
                items.append(LocalOverviewBuilder::overviewItemForNextBilling(subscription, project, *next));
        }

        for (const YRoadmapItem& roadmapItem : LocalRoadmapRules::liveItems(project.id, ctx)) {
            if (auto item = LocalOverviewBuilder::roadmapTargetItem(roadmapItem, project, from, to))
                items.append(std::move(*item));
        }

        for (const LocalFinanceRecordRecord& record :
             ctx.fetchWhere(&LocalFinanceRecordRecord::projectId, project.id)) {
            if (!record.deletedAt)
                financeRecords.append(LocalRecordMapper::financeRecordModel(record));
        }
    }

    std::stable_sort(recent.begin(), recent.end(),
                     [](const auto& a, const auto& b) { return a.updatedAt > b.updatedAt; });
    if (recent.size() > YOverviewSnapshot::maxRecentProjects)
        recent.resize(YOverviewSnapshot::maxRecentProjects);

    return YOverviewSnapshot::make(YOverviewWindow{from, to, today}, std::move(items),
                                   LocalOverviewBuilder::overviewFinanceTotals(financeRecords, today),
                                   std::move(recent));
}

} // namespace

YOverviewSnapshot LocalProjectDataStore::loadOverview(const QString& from, const QString& to)
{
    return perform([&](LocalStoreContext& ctx) { return buildOverview(from, to, ctx); });
}

YOverviewSnapshot LocalProjectDataStore::loadAgenda(const QString& from, const QString& to)
{
    const YOverviewSnapshot overview = loadOverview(from, to);
    QList<YOverviewItem> dated;
    for (const YOverviewItem& item : overview.items) {
        if (item.date)
            dated.append(item);
    }
    return YOverviewSnapshot::make(overview.window, std::move(dated), {}, {});
}

} // namespace yorvane
