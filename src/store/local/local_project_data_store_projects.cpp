#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "store/local/local_default_categories.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_demo_team.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_record_mapper.h"
#include "store/local/local_store_helpers.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Removes the selected records of one type outright, soft-deletable or not (also those already marked
// deleted), in row order.
template <class R, class Select> QList<R> removeSelected(LocalStoreContext& ctx, Select select)
{
    QList<R> removed;
    for (const R& record : ctx.fetchAll<R>()) {
        if (select(record)) {
            ctx.remove(record);
            removed.append(record);
        }
    }
    return removed;
}

} // namespace

QList<YProject> LocalProjectDataStore::listProjects()
{
    return perform([&](LocalStoreContext& ctx) {
        QList<YProject> projects;
        for (const LocalProjectRecord& record : ctx.fetchAll<LocalProjectRecord>())
            projects.append(LocalRecordMapper::projectModel(record));
        std::stable_sort(projects.begin(), projects.end(),
                         [](const YProject& a, const YProject& b) { return a.createdAt < b.createdAt; });
        return projects;
    });
}

YProject LocalProjectDataStore::createProject(const QUuid& id, const QString& name, ProjectMode mode)
{
    return perform([&](LocalStoreContext& ctx) {
        if (mode != ProjectMode::local)
            throw LocalProjectStoreError::unsupported(u"Local store can only create local projects."_s);
        if (ctx.fetchById<LocalProjectRecord>(id))
            throw LocalProjectStoreError::conflict(u"Project already exists."_s);
        const QDateTime now = Clock::current().now();
        LocalProjectRecord record;
        record.id = id;
        record.name = name;
        record.modeRaw = wireString(ProjectMode::local);
        record.statusRaw = wireString(YProjectStatus::planning);
        record.hasCustomIcon = false;
        record.createdAt = now;
        record.updatedAt = now;
        ctx.insert(record);
        LocalDefaultCategories::seedDefaultCategoriesIfNeeded(ctx, id);
        return LocalRecordMapper::projectModel(record);
    });
}

YProject LocalProjectDataStore::updateProject(const QUuid& id, const UpdateProjectBody& body)
{
    return perform([&](LocalStoreContext& ctx) {
        LocalProjectRecord record = LocalRecordLookup::required<LocalProjectRecord>(id, ctx);
        const QDateTime now = Clock::current().now();
        if (body.name)
            record.name = *body.name;
        if (body.status)
            record.statusRaw = wireString(*body.status);
        if (body.archived)
            record.archivedAt = *body.archived ? std::optional<QDateTime>(now) : std::nullopt;
        record.updatedAt = now;
        ctx.update(record);
        return LocalRecordMapper::projectModel(record);
    });
}

void LocalProjectDataStore::deleteProject(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) {
        const LocalProjectRecord project = LocalRecordLookup::required<LocalProjectRecord>(id, ctx);
        const auto ofProject = [&](const auto& record) { return record.projectId == id; };

        QSet<QUuid> taskIds;
        for (const LocalTaskRecord& task : removeSelected<LocalTaskRecord>(ctx, ofProject))
            taskIds.insert(task.id);
        removeSelected<LocalChecklistItemRecord>(
            ctx, [&](const LocalChecklistItemRecord& item) { return taskIds.contains(item.taskId); });
        removeSelected<LocalTaskCompletionRecord>(
            ctx, [&](const LocalTaskCompletionRecord& completion) { return taskIds.contains(completion.taskId); });
        removeSelected<LocalNoteRecord>(ctx, [&](const LocalNoteRecord& note) {
            return note.projectId == id || (note.taskId && taskIds.contains(*note.taskId));
        });
        removeSelected<LocalFinanceRecordRecord>(ctx, ofProject);

        QSet<QUuid> subscriptionIds;
        for (const LocalSubscriptionRecord& subscription : removeSelected<LocalSubscriptionRecord>(ctx, ofProject))
            subscriptionIds.insert(subscription.id);
        removeSelected<LocalSubscriptionPriceRecord>(ctx, [&](const LocalSubscriptionPriceRecord& price) {
            return subscriptionIds.contains(price.subscriptionId);
        });
        removeSelected<LocalSubscriptionPaymentOccurrenceRecord>(
            ctx, [&](const LocalSubscriptionPaymentOccurrenceRecord& occurrence) {
                return subscriptionIds.contains(occurrence.subscriptionId);
            });

        QList<QUuid> candidateCompanies;
        for (const LocalProjectCompanyRecord& link : removeSelected<LocalProjectCompanyRecord>(ctx, ofProject))
            candidateCompanies.append(link.companyId);
        removeSelected<LocalVaultRecordRecord>(ctx, ofProject);
        removeSelected<LocalRoadmapItemRecord>(ctx, ofProject);

        // Files go only once the deletion is committed: a rolled-back deletion keeps its documents whole.
        for (const LocalDocumentRecord& document : removeSelected<LocalDocumentRecord>(ctx, ofProject)) {
            const QString path = document.localFilePath;
            ctx.afterCommit([path] { LocalStoreHelpers::deleteLocalDocumentFile(path); });
        }
        removeSelected<LocalFolderRecord>(ctx, ofProject);

        for (const LocalCompanyRecord& company : ctx.fetchAll<LocalCompanyRecord>()) {
            if (!candidateCompanies.contains(company.id))
                continue;
            const QList<LocalProjectCompanyRecord> links = ctx.fetchAll<LocalProjectCompanyRecord>();
            const bool linkedElsewhere = std::any_of(links.begin(), links.end(), [&](const auto& link) {
                return link.companyId == company.id && link.projectId != id;
            });
            if (!linkedElsewhere)
                ctx.remove(company);
        }
        ctx.remove(project);
    });
}

QByteArray LocalProjectDataStore::fetchProjectIcon(const QUuid& id)
{
    return perform([&](LocalStoreContext& ctx) {
        const std::optional<LocalProjectRecord> record = ctx.fetchById<LocalProjectRecord>(id);
        if (!record || !record->iconData)
            throw LocalProjectStoreError::notFound(u"Project icon"_s);
        return *record->iconData;
    });
}

YProject LocalProjectDataStore::uploadProjectIcon(const QUuid& id, const QByteArray& pngData)
{
    return perform([&](LocalStoreContext& ctx) {
        LocalProjectRecord record = LocalRecordLookup::required<LocalProjectRecord>(id, ctx);
        record.iconData = pngData;
        record.hasCustomIcon = true;
        record.updatedAt = Clock::current().now();
        ctx.update(record);
        return LocalRecordMapper::projectModel(record);
    });
}

YProjectTeam LocalProjectDataStore::loadProjectTeam(const QUuid& projectId)
{
    if (!LocalDemoAccess::isEnabled())
        throw LocalProjectStoreError::unsupported(
            u"Team is available for cloud projects. Move this local project to Cloud first."_s);
    return perform([&](LocalStoreContext& ctx) {
        const LocalProjectRecord record = LocalRecordLookup::required<LocalProjectRecord>(projectId, ctx);
        return LocalDemoTeam::build(LocalRecordMapper::projectModel(record), Clock::current().now());
    });
}

} // namespace yorvane
