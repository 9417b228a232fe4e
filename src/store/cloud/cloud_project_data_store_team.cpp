/*
 * Carries the calls for a project's team, invites, members and roadmap to the backend. Replies
 * that hold one record are mapped through cloud::requireMapped, which throws when the record is
 * unusable, and bodies are checked and encoded by cloud::sentBody before anything is sent. Member
 * changes get one more check after the reply, so that a lowered owner role is reported as an
 * error. Members are addressed below their project, whereas roadmap items are changed by their own
 * id.
 */
#include "store/cloud/cloud_project_data_store.h"

#include "core/ids.h"
#include "store/cloud/cloud_reply_mapping.h"
#include "store/cloud/cloud_sent_body.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// A member id is text and not a UUID, since the owner's entry has a prefix before its id. It goes
// through pathSegment so that it stays a single segment of the path.
QString memberPath(const QUuid& projectId, const QString& memberId)
{
    return u"projects/"_s + ids::lower(projectId) + u"/members/"_s + ids::pathSegment(memberId);
}

QString roadmapItemPath(const QUuid& id) { return u"roadmap-items/"_s + ids::lower(id); }

// The team's own entry for the owner carries an id of this form.
constexpr QStringView kOwnerIdPrefix = u"owner:";

QString ownerRoleLoweredMessage()
{
    return u"The server answered the change with the project owner's role lowered. The owner keeps the owner "
           u"role; reload the team to see its current state."_s;
}

} // namespace

YProjectTeam CloudProjectDataStore::loadProjectTeam(const QUuid& projectId)
{
    return cloud::requireMapped(
        apiClient_->request<ProjectTeamResponseDTO>(u"projects/"_s + ids::lower(projectId) + u"/team"_s, u"GET"_s),
        u"Project team"_s);
}

YProjectInvite CloudProjectDataStore::createProjectInvite(const QUuid& projectId, const CreateProjectInviteBody& body)
{
    return cloud::requireMapped(
        apiClient_->request<ProjectInviteResponseDTO>(u"projects/"_s + ids::lower(projectId) + u"/invites"_s,
                                                      u"POST"_s, {}, cloud::sentBody(body.toJson())),
        u"Project invite"_s);
}

// Sends whichever of the three changes are given in one PATCH, then checks the answer. An error
// from that check comes after the backend has replied, so it does not mean that nothing changed
// there; the team has to be loaded again.
YProjectMember CloudProjectDataStore::updateProjectMember(const QUuid& projectId, const QString& memberId,
                                                          const std::optional<YProjectMemberRole>& role,
                                                          const std::optional<QString>& jobFunction,
                                                          const std::optional<YProjectSectionPermissions>& permissions)
{
    // Permissions start out absent and are set only when given, because they must first be
    // converted to the body's own type.
    UpdateProjectMemberBody body{role, jobFunction, std::nullopt};
    if (permissions)
        body.permissions = UpdateProjectMemberBody::Permissions::from(*permissions);
    YProjectMember member = cloud::requireMapped(
        apiClient_->request<ProjectMemberResponseDTO>(memberPath(projectId, memberId), u"PATCH"_s, {},
                                                      cloud::sentBody(body.toJson())),
        u"Project member"_s);
    // The owner comes from the workspace and no change made here may demote it. An answer that shows the
    // owner's entry with a lower role is not a success to pass on: the team would quietly have no owner.
    const bool ownerEntry = role == YProjectMemberRole::owner || memberId.startsWith(kOwnerIdPrefix)
        || member.id.startsWith(kOwnerIdPrefix);
    // Asking for the owner role counts even without the prefix on either id, so an answer with
    // another role throws. An absent role compares unequal to owner, and a change with none of the
    // three signs returns whatever role came back.
    if (ownerEntry && member.role != YProjectMemberRole::owner)
        throw APIClientError::rule(ownerRoleLoweredMessage());
    return member;
}

// Hands on the flag from the reply; a false is an answer for the caller to act on, not a failed
// call.
bool CloudProjectDataStore::removeProjectMember(const QUuid& projectId, const QString& memberId)
{
    return apiClient_->request<RemoveProjectMemberResponseDTO>(memberPath(projectId, memberId), u"DELETE"_s)
        .leftProject;
}

// The project is named in the query here; later changes to an item need only the item's id.
QList<YRoadmapItem> CloudProjectDataStore::listRoadmapItems(const QUuid& projectId)
{
    return apiClient_
        ->request<RoadmapItemListResponseDTO>(u"roadmap-items"_s, u"GET"_s, {{u"projectId"_s, ids::lower(projectId)}})
        .toModel();
}

YRoadmapItem CloudProjectDataStore::createRoadmapItem(const CreateRoadmapItemBody& body)
{
    return cloud::requireMapped(apiClient_->request<RoadmapItemResponseDTO>(u"roadmap-items"_s, u"POST"_s, {},
                                                                            cloud::sentBody(body.toJson())),
                                u"Roadmap item"_s);
}

YRoadmapItem CloudProjectDataStore::updateRoadmapItem(const QUuid& id, const UpdateRoadmapItemBody& body)
{
    return cloud::requireMapped(apiClient_->request<RoadmapItemResponseDTO>(roadmapItemPath(id), u"PATCH"_s, {},
                                                                            cloud::sentBody(body.toJson())),
                                u"Roadmap item"_s);
}

void CloudProjectDataStore::deleteRoadmapItem(const QUuid& id)
{
    apiClient_->request<EmptyAPIResponse>(roadmapItemPath(id), u"DELETE"_s);
}

} // namespace yorvane
