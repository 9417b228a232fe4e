/*
 * Converts team limits to and from JSON and builds the member lists that a team presents. The
 * assignable list is filtered from the display list, so a change to the sort order reaches both.
 * Each call works on a fresh copy and leaves the stored owner and members untouched.
 */
#include "model/y_project_team.h"

#include "core/icu_locale.h"
#include "model/current_locale.h"
#include "model/value_json.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

YProjectTeamLimits YProjectTeamLimits::fromJson(const QJsonObject& object)
{
    YProjectTeamLimits limits;
    limits.memberLimitPerProject = json::optional<qint64>(object, u"memberLimitPerProject"_s);
    limits.activeMemberCount = json::required<qint64>(object, u"activeMemberCount"_s);
    limits.pendingInviteCount = json::required<qint64>(object, u"pendingInviteCount"_s);
    // Taken as reported, not computed from the cap and the two counts.
    limits.remainingInviteSlots = json::optional<qint64>(object, u"remainingInviteSlots"_s);
    return limits;
}

QJsonObject YProjectTeamLimits::toJson() const
{
    QJsonObject object{{u"activeMemberCount"_s, activeMemberCount}, {u"pendingInviteCount"_s, pendingInviteCount}};
    json::putOptional(object, u"memberLimitPerProject"_s, memberLimitPerProject);
    json::putOptional(object, u"remainingInviteSlots"_s, remainingInviteSlots);
    return object;
}

QVariant YProjectTeamLimits::memberLimitPerProjectValue() const { return optionalVariant(memberLimitPerProject); }
QVariant YProjectTeamLimits::remainingInviteSlotsValue() const { return optionalVariant(remainingInviteSlots); }

QList<YProjectMember> YProjectTeam::displayMembers() const
{
    QList<YProjectMember> out;
    out.reserve(members.size() + 1);
    // The owner goes in first, so the stable sort keeps this entry ahead of any member that ties
    // with it on role and address.
    out.append(owner);
    out.append(members);
    const QString localeId = currentLocaleId();
    std::stable_sort(out.begin(), out.end(), [&localeId](const YProjectMember& a, const YProjectMember& b) {
        // Role outranks address: a manager (1) at z@ comes before a member (2) at a@.
        if (a.role != b.role)
            return int(a.role) < int(b.role);
        return icu::compare(a.email, b.email, localeId) < 0;
    });
    return out;
}

QList<YProjectMember> YProjectTeam::taskAssignableMembers() const
{
    QList<YProjectMember> out = displayMembers();
    // Tests the role, not the position, so any entry with the owner role stays even when its tasks
    // flag is false; a manager with that flag false is dropped.
    out.removeIf([](const YProjectMember& m) { return m.role != YProjectMemberRole::owner && !m.sections.tasks; });
    return out;
}

QVariant YProjectTeam::currentMemberIdValue() const { return optionalVariant(currentMemberId); }
QVariant YProjectTeam::limitsValue() const { return optionalVariant(limits); }

} // namespace yorvane
