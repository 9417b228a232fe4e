#pragma once

// The backend's JSON for a project's team: members, invitations and limits, and the bodies that invite
// someone or change a member. The reading and writing rules are those of project_wire.h: strict JSON types,
// ids and timestamps kept as text until toModel(), no null in a body.

#include "model/y_project_invite.h"
#include "model/y_project_member.h"
#include "model/y_project_team.h"
#include "store/wire/project_wire.h"
#include "store/wire/wire_reply.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace yorvane {

// Requires activeMemberCount and pendingInviteCount. Converted inside ProjectTeamResponseDTO::toModel.
struct ProjectTeamLimitsDTO {
    std::optional<qint64> memberLimitPerProject;
    qint64 activeMemberCount = 0;
    qint64 pendingInviteCount = 0;
    std::optional<qint64> remainingInviteSlots;

    bool operator==(const ProjectTeamLimitsDTO&) const = default;

    static ProjectTeamLimitsDTO fromJson(const QJsonObject& object);
};

// Requires id, projectId, userId, email, name, role (text) and sections.
struct ProjectMemberDTO {
    // Any text; never checked for UUID form.
    QString id;
    QString projectId;
    QString userId;
    QString email;
    QString name;
    QString role;
    std::optional<QString> jobFunction;
    std::optional<QString> accessSource;
    std::optional<QString> policyId;
    std::optional<bool> overridden;
    ProjectSectionPermissionsDTO sections;
    std::optional<QString> joinedAt;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const ProjectMemberDTO&) const = default;

    static ProjectMemberDTO fromJson(const QJsonObject& object);
    // Nothing when projectId or userId is not a UUID or the role is not exactly a known role. Job function and
    // policy id come out trimmed (absent when blank); an unknown access source is direct; a missing or
    // unreadable creation or update time is the current time.
    std::optional<YProjectMember> toModel() const;
};

// Requires id, projectId, inviterUserId, inviteeEmail, status, token, sections and expiresAt.
struct ProjectInviteDTO {
    QString id;
    QString projectId;
    QString inviterUserId;
    QString inviteeEmail;
    std::optional<QString> inviteeUserId;
    QString status;
    std::optional<QString> role;
    std::optional<QString> jobFunction;
    QString token;
    ProjectSectionPermissionsDTO sections;
    QString expiresAt;
    std::optional<QString> acceptedAt;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const ProjectInviteDTO&) const = default;

    static ProjectInviteDTO fromJson(const QJsonObject& object);
    // Nothing when an id is not a UUID, the status is not exactly a known status or expiresAt is unreadable.
    // An unreadable invitee user id is dropped; a missing or unknown role is member.
    std::optional<YProjectInvite> toModel() const;
};

// Requires project, owner, members and invites.
struct ProjectTeamResponseDTO {
    ProjectDTO project;
    ProjectMemberDTO owner;
    QList<ProjectMemberDTO> members;
    QList<ProjectInviteDTO> invites;
    std::optional<QString> currentMemberId;
    std::optional<ProjectTeamLimitsDTO> limits;

    static ProjectTeamResponseDTO fromJson(const QJsonObject& object);
    // Nothing when the project or the owner does not convert; members and invites that do not convert are
    // left out, the rest keep their order.
    std::optional<YProjectTeam> toModel() const;
};

using ProjectInviteResponseDTO = wire::Reply<ProjectInviteDTO, u"invite">;

using ProjectMemberResponseDTO = wire::Reply<ProjectMemberDTO, u"member">;

// Every key required. Only leftProject matters to callers: whether the caller removed themselves.
struct RemoveProjectMemberResponseDTO {
    bool removed = false;
    bool leftProject = false;
    QString memberId;
    QString projectId;

    bool operator==(const RemoveProjectMemberResponseDTO&) const = default;

    static RemoveProjectMemberResponseDTO fromJson(const QJsonObject& object);
};

// The six section flags of an invitation: all always written.
struct CreateProjectInviteBody {
    // Written unchanged.
    QString email;
    // Written when set and not the owner role: nobody is invited as owner.
    std::optional<YProjectMemberRole> role;
    // Written trimmed, and only when something remains.
    std::optional<QString> jobFunction;
    YProjectSectionPermissions permissions;

    bool operator==(const CreateProjectInviteBody&) const = default;

    QJsonObject toJson() const;
};

// A change of a member. Nothing can be cleared and nobody can be made owner through it.
struct UpdateProjectMemberBody {
    // Each flag written when set.
    struct Permissions {
        std::optional<bool> tasks;
        std::optional<bool> notes;
        std::optional<bool> roadmap;
        std::optional<bool> finance;
        std::optional<bool> vault;
        std::optional<bool> docs;

        bool operator==(const Permissions&) const = default;

        // All six flags set from a whole set of section rights.
        static Permissions from(const YProjectSectionPermissions& sections);
        QJsonObject toJson() const;
    };

    // Written when set and not the owner role.
    std::optional<YProjectMemberRole> role;
    // Written trimmed, and only when something remains.
    std::optional<QString> jobFunction;
    // Left out when no rights are given.
    std::optional<Permissions> permissions;

    bool operator==(const UpdateProjectMemberBody&) const = default;

    QJsonObject toJson() const;
};

} // namespace yorvane
