#pragma once

#include "model/value_hash.h"
#include "model/y_project.h"
#include "model/y_project_invite.h"
#include "model/y_project_member.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace yorvane {

// A team's size limits as the store reports them.
struct YProjectTeamLimits {
    Q_GADGET
    Q_PROPERTY(QVariant memberLimitPerProject READ memberLimitPerProjectValue)
    Q_PROPERTY(qint64 activeMemberCount MEMBER activeMemberCount)
    Q_PROPERTY(qint64 pendingInviteCount MEMBER pendingInviteCount)
    Q_PROPERTY(QVariant remainingInviteSlots READ remainingInviteSlotsValue)

public:
    // Absent when no cap is reported.
    std::optional<qint64> memberLimitPerProject;
    qint64 activeMemberCount = 0;
    qint64 pendingInviteCount = 0;
    // 0 when none remain; absent when no cap is reported.
    std::optional<qint64> remainingInviteSlots;

    bool operator==(const YProjectTeamLimits&) const = default;

    static YProjectTeamLimits fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QVariant memberLimitPerProjectValue() const;
    QVariant remainingInviteSlotsValue() const;
};

// Consistent with operator==: equal values hash alike.
inline size_t qHash(const YProjectTeamLimits& v, size_t seed = 0) noexcept
{
    return qHashMulti(seed, valuehash::optional(v.memberLimitPerProject), v.activeMemberCount, v.pendingInviteCount,
                      valuehash::optional(v.remainingInviteSlots));
}

// One project's team: owner, members and invites. No JSON form of its own.
struct YProjectTeam {
    Q_GADGET
    Q_PROPERTY(yorvane::YProject project MEMBER project)
    Q_PROPERTY(yorvane::YProjectMember owner MEMBER owner)
    Q_PROPERTY(QList<yorvane::YProjectMember> members MEMBER members)
    Q_PROPERTY(QList<yorvane::YProjectInvite> invites MEMBER invites)
    Q_PROPERTY(QVariant currentMemberId READ currentMemberIdValue)
    Q_PROPERTY(QVariant limits READ limitsValue)

public:
    YProject project;
    YProjectMember owner;
    // In the store's order.
    QList<YProjectMember> members;
    QList<YProjectInvite> invites;
    // The id of the signed-in user's own entry, when the user is on this team.
    std::optional<QString> currentMemberId;
    std::optional<YProjectTeamLimits> limits;

    bool operator==(const YProjectTeam&) const = default;

    // The owner entry and the members, by role rank (owner, manager, member), then by e-mail address
    // ignoring letter case in the current locale's order; entries that still tie keep their order.
    QList<YProjectMember> displayMembers() const;
    // The display order, keeping owners and entries whose tasks section is open.
    QList<YProjectMember> taskAssignableMembers() const;

    QVariant currentMemberIdValue() const;
    QVariant limitsValue() const;
};

// Equal teams hash alike: the project (by its id and last change), the owner and the sizes of the member and
// invite lists; the entries themselves are left to operator==.
inline size_t qHash(const YProjectTeam& team, size_t seed = 0) noexcept
{
    return qHashMulti(seed, team.project, team.owner.id, team.members.size(), team.invites.size());
}

} // namespace yorvane
