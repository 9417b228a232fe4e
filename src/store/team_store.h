#pragma once

// The people of a project: its team, invitations and members' roles and rights. One area of
// ProjectDataStore (project_data_store.h holds the conventions every area follows).

#include "model/y_project_access.h"
#include "model/y_project_invite.h"
#include "model/y_project_member.h"
#include "model/y_project_team.h"
#include "store/wire/project_team_wire.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

class TeamStore {
public:
    virtual ~TeamStore() = default;

    TeamStore(const TeamStore&) = delete;
    TeamStore& operator=(const TeamStore&) = delete;

    // Route: project (the local store answers only in demo mode, with the demo team).
    virtual YProjectTeam loadProjectTeam(const QUuid& projectId) = 0;
    // Invites the body's e-mail address with its role, job function and section rights. Cloud projects only.
    // Route: project.
    virtual YProjectInvite createProjectInvite(const QUuid& projectId, const CreateProjectInviteBody& body) = 0;
    // Cloud projects only. An answer that shows the owner's entry (the owner role asked for, or an id beginning
    // "owner:") with a lower role fails: no change made here demotes the owner. Route: project.
    virtual YProjectMember updateProjectMember(const QUuid& projectId, const QString& memberId,
                                               const std::optional<YProjectMemberRole>& role,
                                               const std::optional<QString>& jobFunction,
                                               const std::optional<YProjectSectionPermissions>& permissions) = 0;
    // True when the caller removed themselves (left the project). Cloud projects only. Route: project.
    virtual bool removeProjectMember(const QUuid& projectId, const QString& memberId) = 0;

protected:
    TeamStore() = default;
};

} // namespace yorvane
