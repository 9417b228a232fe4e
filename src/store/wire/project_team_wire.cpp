/*
 * Decodes a project's team and writes the request bodies that invite or change a member. Incoming
 * data is first copied with its ids, roles and times as text, then toModel parses them and returns
 * nothing when an indispensable one is unusable. The team response applies this to its parts: a
 * failing project or owner ends the conversion, a failing member or invite is skipped. Outgoing
 * bodies share putRole and the Permissions struct, so both requests spell roles and section flags
 * alike and leave out what is not set.
 */
#include "store/wire/project_team_wire.h"

#include "core/days.h"
#include "core/ids.h"
#include "core/json.h"
#include "store/wire/backend_values.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Shared by both request bodies. An owner role is skipped silently, so the body looks the same as
// if no role had been given and the caller gets no sign of it.
void putRole(QJsonObject& body, const std::optional<YProjectMemberRole>& role)
{
    if (role && *role != YProjectMemberRole::owner)
        body.insert(u"role"_s, wireString(*role));
}

} // namespace

ProjectTeamLimitsDTO ProjectTeamLimitsDTO::fromJson(const QJsonObject& object)
{
    ProjectTeamLimitsDTO dto;
    // Both optional numbers stay absent when the reply has none, which keeps "not given" apart
    // from 0. The remaining slots are read as sent, not worked out from the limit and the two
    // counts.
    dto.memberLimitPerProject = json::optional<qint64>(object, u"memberLimitPerProject"_s);
    dto.activeMemberCount = json::required<qint64>(object, u"activeMemberCount"_s);
    dto.pendingInviteCount = json::required<qint64>(object, u"pendingInviteCount"_s);
    dto.remainingInviteSlots = json::optional<qint64>(object, u"remainingInviteSlots"_s);
    return dto;
}

ProjectMemberDTO ProjectMemberDTO::fromJson(const QJsonObject& object)
{
    ProjectMemberDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.projectId = json::required<QString>(object, u"projectId"_s);
    dto.userId = json::required<QString>(object, u"userId"_s);
    dto.email = json::required<QString>(object, u"email"_s);
    dto.name = wire::requiredText(object, u"name"_s);
    // Required for a member, but only as a string; whether it names a known role is decided in
    // toModel, so an unknown role loses one member instead of the reply.
    dto.role = json::required<QString>(object, u"role"_s);
    dto.jobFunction = json::optional<QString>(object, u"jobFunction"_s);
    dto.accessSource = json::optional<QString>(object, u"accessSource"_s);
    dto.policyId = json::optional<QString>(object, u"policyId"_s);
    dto.overridden = json::optional<bool>(object, u"overridden"_s);
    dto.sections = json::required<ProjectSectionPermissionsDTO>(object, u"sections"_s);
    dto.joinedAt = json::optional<QString>(object, u"joinedAt"_s);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<YProjectMember> ProjectMemberDTO::toModel() const
{
    // All values that can rule out a member are parsed first and tested together, which makes the
    // dereferences below valid. The member's own id is not among them.
    const std::optional<QUuid> parsedProject = ids::parse(projectId);
    const std::optional<QUuid> parsedUser = ids::parse(userId);
    const std::optional<YProjectMemberRole> parsedRole = fromWireString<YProjectMemberRole>(role);
    if (!parsedProject || !parsedUser || !parsedRole)
        return std::nullopt;
    YProjectMember member;
    member.id = id;
    member.projectId = *parsedProject;
    member.userId = *parsedUser;
    member.email = email;
    member.name = name;
    member.role = *parsedRole;
    member.jobFunction = wire::trimmedText(jobFunction);
    // The presence test must come before the dereference. Only the exact text "enterprise_policy"
    // selects the policy source; an absent value or another spelling falls to direct.
    member.accessSource = accessSource && *accessSource == u"enterprise_policy"_s
        ? YProjectAccessSource::enterprisePolicy
        : YProjectAccessSource::direct;
    member.policyId = wire::trimmedText(policyId);
    member.overridden = overridden.value_or(false);
    member.sections = sections.toModel();
    // Has no fallback to the current time, unlike the two times below, so an unknown join time is
    // not presented as a join that just happened.
    member.joinedAt = BackendDate::parse(joinedAt);
    member.createdAt = wire::instantOrNow(createdAt);
    member.updatedAt = wire::instantOrNow(updatedAt);
    return member;
}

ProjectInviteDTO ProjectInviteDTO::fromJson(const QJsonObject& object)
{
    ProjectInviteDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.projectId = json::required<QString>(object, u"projectId"_s);
    dto.inviterUserId = json::required<QString>(object, u"inviterUserId"_s);
    dto.inviteeEmail = json::required<QString>(object, u"inviteeEmail"_s);
    dto.inviteeUserId = json::optional<QString>(object, u"inviteeUserId"_s);
    dto.status = json::required<QString>(object, u"status"_s);
    // Optional here although a member must have one, because toModel supplies a default role for
    // invites.
    dto.role = json::optional<QString>(object, u"role"_s);
    dto.jobFunction = json::optional<QString>(object, u"jobFunction"_s);
    dto.token = json::required<QString>(object, u"token"_s);
    dto.sections = json::required<ProjectSectionPermissionsDTO>(object, u"sections"_s);
    dto.expiresAt = json::required<QString>(object, u"expiresAt"_s);
    dto.acceptedAt = json::optional<QString>(object, u"acceptedAt"_s);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<YProjectInvite> ProjectInviteDTO::toModel() const
{
    const std::optional<QUuid> parsedId = ids::parse(id);
    const std::optional<QUuid> parsedProject = ids::parse(projectId);
    const std::optional<QUuid> parsedInviter = ids::parse(inviterUserId);
    const std::optional<YProjectInviteStatus> parsedStatus = fromWireString<YProjectInviteStatus>(status);
    // Expiry gets no fallback, since a made-up time would change how long the invite appears
    // valid. Only readability is tested: an invite whose expiry lies in the past still converts.
    const std::optional<QDateTime> parsedExpiry = BackendDate::parse(QStringView(expiresAt));
    if (!parsedId || !parsedProject || !parsedInviter || !parsedStatus || !parsedExpiry)
        return std::nullopt;
    YProjectInvite invite;
    invite.id = *parsedId;
    invite.projectId = *parsedProject;
    invite.inviterUserId = *parsedInviter;
    invite.inviteeEmail = inviteeEmail;
    invite.inviteeUserId = ids::parse(inviteeUserId);
    invite.status = *parsedStatus;
    // Two fallbacks in a row: a missing role becomes an empty text, and a text that names no role
    // becomes member. A known role is kept as it is, owner included.
    invite.role = fromWireString<YProjectMemberRole>(role.value_or(QString())).value_or(YProjectMemberRole::member);
    invite.jobFunction = wire::trimmedText(jobFunction);
    invite.token = token;
    invite.sections = sections.toModel();
    invite.expiresAt = *parsedExpiry;
    invite.acceptedAt = BackendDate::parse(acceptedAt);
    invite.createdAt = wire::instantOrNow(createdAt);
    invite.updatedAt = wire::instantOrNow(updatedAt);
    return invite;
}

ProjectTeamResponseDTO ProjectTeamResponseDTO::fromJson(const QJsonObject& object)
{
    ProjectTeamResponseDTO dto;
    dto.project = json::required<ProjectDTO>(object, u"project"_s);
    dto.owner = json::required<ProjectMemberDTO>(object, u"owner"_s);
    dto.members = json::required<QList<ProjectMemberDTO>>(object, u"members"_s);
    dto.invites = json::required<QList<ProjectInviteDTO>>(object, u"invites"_s);
    dto.currentMemberId = json::optional<QString>(object, u"currentMemberId"_s);
    dto.limits = json::optional<ProjectTeamLimitsDTO>(object, u"limits"_s);
    return dto;
}

std::optional<YProjectTeam> ProjectTeamResponseDTO::toModel() const
{
    // These two are converted before the lists, so a reply without a usable project or owner
    // returns early and no member is mapped in vain.
    std::optional<YProject> convertedProject = project.toModel();
    std::optional<YProjectMember> convertedOwner = owner.toModel();
    if (!convertedProject || !convertedOwner)
        return std::nullopt;
    YProjectTeam team;
    team.project = std::move(*convertedProject);
    team.owner = std::move(*convertedOwner);
    // If the second of three members has a userId that is no UUID, the first and third are kept in
    // that order. The owner is neither added to this list nor removed from it.
    for (const ProjectMemberDTO& member : members) {
        if (std::optional<YProjectMember> converted = member.toModel())
            team.members.append(std::move(*converted));
    }
    for (const ProjectInviteDTO& invite : invites) {
        if (std::optional<YProjectInvite> converted = invite.toModel())
            team.invites.append(std::move(*converted));
    }
    // Stays text, as the member ids do, and is not looked up in the converted list, so it can name
    // a member that was left out above.
    team.currentMemberId = currentMemberId;
    // Passed by position, with the counts as the backend sent them, so activeMemberCount can
    // differ from the number of members that converted. Without limits in the reply, team.limits
    // keeps its initial state.
    if (limits)
        team.limits = YProjectTeamLimits{limits->memberLimitPerProject, limits->activeMemberCount,
            limits->pendingInviteCount, limits->remainingInviteSlots};
    return team;
}

RemoveProjectMemberResponseDTO RemoveProjectMemberResponseDTO::fromJson(const QJsonObject& object)
{
    // Two booleans and two strings stand side by side, so their order must follow the declaration;
    // a swap would compile and confuse removed with leftProject.
    return {json::required<bool>(object, u"removed"_s), json::required<bool>(object, u"leftProject"_s),
        json::required<QString>(object, u"memberId"_s), json::required<QString>(object, u"projectId"_s)};
}

QJsonObject CreateProjectInviteBody::toJson() const
{
    // Going through Permissions::from sets all six optionals, so refused sections are written as
    // false rather than omitted. Rights to tasks alone give "tasks": true and five keys with
    // false.
    QJsonObject body{
        {u"email"_s, email}, {u"permissions"_s, UpdateProjectMemberBody::Permissions::from(permissions).toJson()}};
    putRole(body, role);
    // "  Designer " is sent as "Designer", while a text of blanks adds no key.
    json::putOptional(body, u"jobFunction"_s, wire::trimmedText(jobFunction));
    return body;
}

UpdateProjectMemberBody::Permissions UpdateProjectMemberBody::Permissions::from(const YProjectSectionPermissions& s)
{
    // Six flags of one type matched by position: this sequence must equal the field order in
    // Permissions, or one section's right would be granted for another without a compile error.
    return {s.tasks, s.notes, s.roadmap, s.finance, s.vault, s.docs};
}

QJsonObject UpdateProjectMemberBody::Permissions::toJson() const
{
    QJsonObject out;
    // A set flag is written even when it is false; only an unset one is left out. That is how a
    // change can withdraw one right without mentioning the others.
    json::putOptional(out, u"tasks"_s, tasks);
    json::putOptional(out, u"notes"_s, notes);
    json::putOptional(out, u"roadmap"_s, roadmap);
    json::putOptional(out, u"finance"_s, finance);
    json::putOptional(out, u"vault"_s, vault);
    json::putOptional(out, u"docs"_s, docs);
    return out;
}

QJsonObject UpdateProjectMemberBody::toJson() const
{
    QJsonObject body;
    putRole(body, role);
    json::putOptional(body, u"jobFunction"_s, wire::trimmedText(jobFunction));
    // Permissions that are present but have no flag set still write an empty "permissions" object.
    // With no permissions, role or job function to write, the whole body is an empty object.
    if (permissions)
        body.insert(u"permissions"_s, permissions->toJson());
    return body;
}

} // namespace yorvane
