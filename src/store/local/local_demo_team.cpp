/*
 * Builds a project's team from fixed tables of people and invites, with the current demo account
 * as owner and inviter. The account is the only mutable state; it sits behind a mutex and is
 * copied out before building starts. Ids are derived from the project id or from a small number,
 * so repeated builds for one project give the same ids while the members' and invites' dates
 * follow `now`.
 */
#include "store/local/local_demo_team.h"

#include "core/ids.h"

#include <mutex>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

std::mutex g_teamMutex;

LocalDemoTeam::Account standInAccount()
{
    return {QUuid::fromString(u"A9000000-0000-4000-8000-000000000000"), u"alex.morgan@lumenworks.example"_s,
            u"Alex Morgan"_s};
}

// Returns a reference to the shared account, so callers hold g_teamMutex for as long as they use
// it; account() copies it before letting go.
LocalDemoTeam::Account& storedAccount()
{
    static LocalDemoTeam::Account account = standInAccount();
    return account;
}

// Sections in their fixed order: tasks, notes, roadmap, finance, vault, docs.
YProjectSectionPermissions sections(bool tasks, bool notes, bool roadmap, bool finance, bool vault, bool docs)
{
    return YProjectSectionPermissions{tasks, notes, roadmap, finance, vault, docs};
}

// One row of the member table. The pointers refer to zero-terminated literals, which the
// fromUtf16() calls in build() rely on to find the end; idPrefix includes its colon.
struct DemoPerson {
    const char16_t* idPrefix;
    int n;
    YProjectMemberRole role;
    const char16_t* jobFunction;
    YProjectSectionPermissions sections;
    bool overridden;
    const char16_t* name;
    const char16_t* email;
};

const QString kInviteToken = u"demo-team-join"_s;

} // namespace

LocalDemoTeam::Account LocalDemoTeam::account()
{
    std::lock_guard lock(g_teamMutex);
    return storedAccount();
}

void LocalDemoTeam::setAccount(const Account& account)
{
    std::lock_guard lock(g_teamMutex);
    storedAccount() = account;
}

void LocalDemoTeam::resetAccount()
{
    setAccount(standInAccount());
}

QUuid LocalDemoTeam::personId(int n)
{
    // The digit fills the last place of four groups: 3 gives A9000000-0003-4003-8003-000000000003.
    // A second digit would make the groups too long, and fromString() would return a null id. 0
    // gives the user id of the fixed account above, so the tables count from 1.
    const QString d = QString::number(n);
    return QUuid::fromString(u"A9000000-000"_s + d + u"-400"_s + d + u"-800"_s + d + u"-00000000000"_s + d);
}

YProjectTeam LocalDemoTeam::build(const YProject& project, const QDateTime& now)
{
    // The account is read once, so the owner and the inviter of the invites agree even when
    // setAccount() runs meanwhile.
    return build(project, now, account());
}

YProjectTeam LocalDemoTeam::build(const YProject& project, const QDateTime& now, const Account& account)
{
    const QString projectText = ids::lower(project.id);
    YProjectTeam team;
    team.project = project;

    YProjectMember& owner = team.owner;
    owner.id = u"owner:"_s + projectText;
    owner.projectId = project.id;
    owner.userId = account.userId;
    owner.email = account.email;
    owner.name = account.displayName;
    owner.role = YProjectMemberRole::owner;
    owner.jobFunction = u"founder"_s;
    owner.accessSource = YProjectAccessSource::direct;
    owner.overridden = false;
    owner.sections = sections(true, true, true, true, true, true);
    owner.joinedAt = project.createdAt;
    owner.createdAt = project.createdAt;
    owner.updatedAt = project.updatedAt;

    const DemoPerson people[] = {
        {u"demo-manager:", 1, YProjectMemberRole::manager, u"designer", sections(true, true, true, false, false, true),
         false, u"Priya Nair", u"priya.nair@lumenworks.example"},
        {u"demo-member:", 2, YProjectMemberRole::member, u"developer", sections(true, true, false, false, false, true),
         false, u"Tomas Berg", u"tomas.berg@lumenworks.example"},
        {u"demo-accountant:", 4, YProjectMemberRole::member, u"accountant",
         sections(true, true, false, true, true, true), false, u"Lena Okafor", u"lena.okafor@lumenworks.example"},
        {u"demo-consultant:", 5, YProjectMemberRole::member, u"consultant",
         sections(true, true, true, false, false, true), false, u"Rafael Ortiz", u"rafael.ortiz@lumenworks.example"},
        {u"demo-client:", 6, YProjectMemberRole::member, u"client", sections(true, true, false, false, false, true),
         true, u"Hana Sato", u"hana.sato@brightharbor.example"},
    };
    for (const DemoPerson& person : people) {
        YProjectMember member;
        // The project id makes the member id differ between projects, while userId stays the same
        // for a person in all of them.
        member.id = QString::fromUtf16(person.idPrefix) + projectText;
        member.projectId = project.id;
        member.userId = personId(person.n);
        member.email = QString::fromUtf16(person.email);
        member.name = QString::fromUtf16(person.name);
        member.role = person.role;
        member.jobFunction = QString::fromUtf16(person.jobFunction);
        member.accessSource = YProjectAccessSource::direct;
        member.overridden = person.overridden;
        member.sections = person.sections;
        member.joinedAt = now;
        member.createdAt = now;
        member.updatedAt = now;
        team.members.append(member);
    }

    struct DemoInvite {
        int n;
        const char16_t* jobFunction;
        QString token;
        int expiresInDays;
        const char16_t* email;
    };
    // The numbers 3 and 7 are those the member table leaves out, so no invite shares an id with a
    // member's user id.
    const DemoInvite invites[] = {
        {3, u"consultant", kInviteToken, 7, u"sam.rivera@lumenworks.example"},
        {7, u"contractor", kInviteToken + u"-2"_s, 10, u"noor.haddad@lumenworks.example"},
    };
    for (const DemoInvite& entry : invites) {
        YProjectInvite invite;
        invite.id = personId(entry.n);
        invite.projectId = project.id;
        invite.inviterUserId = account.userId;
        invite.inviteeEmail = QString::fromUtf16(entry.email);
        invite.status = YProjectInviteStatus::pending;
        invite.role = YProjectMemberRole::member;
        invite.jobFunction = QString::fromUtf16(entry.jobFunction);
        invite.token = entry.token;
        invite.sections = sections(true, true, false, false, false, true);
        const QDateTime expires = now.addDays(entry.expiresInDays);
        // addDays() gives an invalid date when the result leaves the supported range; `now` is
        // then used instead.
        invite.expiresAt = expires.isValid() ? expires : now;
        invite.createdAt = now;
        invite.updatedAt = now;
        team.invites.append(invite);
    }

    YProjectTeamLimits limits;
    limits.memberLimitPerProject = 10;
    // The owner is not in team.members, hence the 1: 5 + 1 = 6 active. With 2 pending invites, 10
    // - 6 - 2 leaves the 2 slots written below as a constant, which has to change along with
    // either table.
    limits.activeMemberCount = team.members.size() + 1;
    limits.pendingInviteCount = team.invites.size();
    limits.remainingInviteSlots = 2;
    team.limits = limits;
    return team;
}

} // namespace yorvane
