#include "store/hybrid/hybrid_project_data_store.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

const QString kTeamRefusal = u"Team is available for cloud projects. Move this local project to Cloud first."_s;

} // namespace

QList<YProject> HybridProjectDataStore::listProjects()
{
    // The demo's store holds the demo workspace and what the person made in it: all of it is listed.
    if (demoMode())
        return sortedProjects(onLocal([](ProjectDataStore& store) { return store.listProjects(); }));

    // What a lost answer or the end of the process left of a move is finished or undone on the store's worker,
    // which the first list of each opening of a scope sets off; no list waits for it. Meanwhile a project both
    // stores hold is listed once, below, from this computer, where it is whole.
    beginTidyUps(scope());
    BothOutcomes<QList<YProject>> both =
        readBoth<QList<YProject>>([](ProjectDataStore& store) { return store.listProjects(); });
    if (both.local && both.cloud) {
        // A project in both stores (a move that stopped half-way) is listed once: the copy on this computer,
        // which is the one its operations reach.
        QSet<QUuid> localIds;
        for (const YProject& project : std::as_const(*both.local))
            localIds.insert(project.id);
        QList<YProject> merged;
        for (const YProject& project : std::as_const(*both.cloud)) {
            if (!localIds.contains(project.id))
                merged.append(project);
        }
        merged.append(*both.local);
        return sortedProjects(std::move(merged));
    }
    if (both.cloud)
        return sortedProjects(std::move(*both.cloud));
    // Offline: local projects are worth showing; with none, the person must learn the backend failed.
    if (both.local && !both.local->isEmpty())
        return sortedProjects(std::move(*both.local));
    std::rethrow_exception(both.local ? both.cloudError : both.localError);
}

YProject HybridProjectDataStore::createProject(const QUuid& id, const QString& name, ProjectMode mode)
{
    auto create = [&](ProjectDataStore& store) { return store.createProject(id, name, mode); };
    return mode == ProjectMode::local ? onLocal(create) : onCloud(create);
}

YProject HybridProjectDataStore::updateProject(const QUuid& id, const UpdateProjectBody& body)
{
    return byRecord(RoutedRecord::project, id, [&](ProjectDataStore& store) { return store.updateProject(id, body); });
}

void HybridProjectDataStore::deleteProject(const QUuid& id)
{
    byRecord(RoutedRecord::project, id, [&](ProjectDataStore& store) { store.deleteProject(id); });
}

QByteArray HybridProjectDataStore::fetchProjectIcon(const QUuid& id)
{
    return byRecord(RoutedRecord::project, id, [&](ProjectDataStore& store) { return store.fetchProjectIcon(id); });
}

YProject HybridProjectDataStore::uploadProjectIcon(const QUuid& id, const QByteArray& pngData)
{
    return byRecord(RoutedRecord::project, id,
                    [&](ProjectDataStore& store) { return store.uploadProjectIcon(id, pngData); });
}

QByteArray HybridProjectDataStore::exportProjectJSON(const QUuid& id)
{
    return byRecord(RoutedRecord::project, id, [&](ProjectDataStore& store) { return store.exportProjectJSON(id); });
}

QByteArray HybridProjectDataStore::exportFinanceJSON(const FinanceContext& context)
{
    // The personal finance export is the backend's, also in demo mode.
    return byProject(context.projectId(), [&](ProjectDataStore& store) { return store.exportFinanceJSON(context); });
}

YProjectTeam HybridProjectDataStore::loadProjectTeam(const QUuid& projectId)
{
    return byRecord(RoutedRecord::project, projectId,
                    [&](ProjectDataStore& store) { return store.loadProjectTeam(projectId); });
}

YProjectInvite HybridProjectDataStore::createProjectInvite(const QUuid& projectId, const CreateProjectInviteBody& body)
{
    return cloudUnlessLocal(RoutedRecord::project, projectId, kTeamRefusal,
                            [&](ProjectDataStore& store) { return store.createProjectInvite(projectId, body); });
}

YProjectMember HybridProjectDataStore::updateProjectMember(const QUuid& projectId, const QString& memberId,
                                                           const std::optional<YProjectMemberRole>& role,
                                                           const std::optional<QString>& jobFunction,
                                                           const std::optional<YProjectSectionPermissions>& permissions)
{
    return cloudUnlessLocal(RoutedRecord::project, projectId, kTeamRefusal, [&](ProjectDataStore& store) {
        return store.updateProjectMember(projectId, memberId, role, jobFunction, permissions);
    });
}

bool HybridProjectDataStore::removeProjectMember(const QUuid& projectId, const QString& memberId)
{
    return cloudUnlessLocal(RoutedRecord::project, projectId, kTeamRefusal,
                            [&](ProjectDataStore& store) { return store.removeProjectMember(projectId, memberId); });
}

QList<YRoadmapItem> HybridProjectDataStore::listRoadmapItems(const QUuid& projectId)
{
    return byRecord(RoutedRecord::project, projectId,
                    [&](ProjectDataStore& store) { return store.listRoadmapItems(projectId); });
}

YRoadmapItem HybridProjectDataStore::createRoadmapItem(const CreateRoadmapItemBody& body)
{
    return byRecord(RoutedRecord::project, body.projectId,
                    [&](ProjectDataStore& store) { return store.createRoadmapItem(body); });
}

YRoadmapItem HybridProjectDataStore::updateRoadmapItem(const QUuid& id, const UpdateRoadmapItemBody& body)
{
    return byRecord(RoutedRecord::roadmapItem, id,
                    [&](ProjectDataStore& store) { return store.updateRoadmapItem(id, body); });
}

void HybridProjectDataStore::deleteRoadmapItem(const QUuid& id)
{
    byRecord(RoutedRecord::roadmapItem, id, [&](ProjectDataStore& store) { store.deleteRoadmapItem(id); });
}

} // namespace yorvane
