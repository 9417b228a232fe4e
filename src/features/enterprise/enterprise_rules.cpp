/*
 * Holds the decisions behind the company screens as functions of their arguments: labels, member
 * filtering, locks on a member's controls, and whether an action may start. Filters travel in two
 * ways: memberQuery() turns them into a list query and memberFilters() turns a query back, while
 * filteredMembers() applies them to a list already at hand. Stored words such as status and role
 * are mostly compared through key(), so both sides take the same form first. The section table
 * drives openSections(), which reads each flag through sectionFlag().
 */
#include "features/enterprise/enterprise_rules.h"

#include "model/enterprise/enterprise_keys.h"
#include "model/enterprise/enterprise_member.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane::enterprise {

namespace {

bool filterPasses(const QString& filter, const QString& value)
{
    // "all" is matched as written, before key() is applied; other filters are compared in key()
    // form on both sides.
    return filter == u"all" || key(value) == key(filter);
}

} // namespace

QString memberStatusLabel(const QString& status) { return EnterpriseMember::statusLabel(status); }

QString scopeLabel(const QString& scope)
{
    const QString normalized = key(scope);
    if (normalized == u"selected")
        return u"Selected projects"_s;
    if (normalized == u"allcurrent")
        return u"All current projects"_s;
    if (normalized == u"allcurrentandfuture")
        return u"All current and future projects"_s;
    // An unknown scope is still shown, built from the original text and not from its key() form.
    return enterprise::wordsCapitalised(scope);
}

QString projectRoleLabel(YProjectMemberRole role)
{
    switch (role) {
    case YProjectMemberRole::owner: return u"Owner"_s;
    case YProjectMemberRole::manager: return u"Manager"_s;
    case YProjectMemberRole::member: break;
    }
    // Shared by the member case and by a value outside the enumerators, so an unexpected role
    // reads as the lowest label.
    return u"Member"_s;
}

const QList<SectionLook>& sections()
{
    static const QList<SectionLook> table{
        {u"tasks"_s, u"Tasks"_s, u"checklist"_s},       {u"notes"_s, u"Notes"_s, u"note.text"_s},
        {u"roadmap"_s, u"Roadmap"_s, u"map"_s},         {u"finance"_s, u"Finance"_s, u"creditcard"_s},
        {u"vault"_s, u"Vault"_s, u"lock.shield"_s},     {u"docs"_s, u"Docs"_s, u"doc.on.doc"_s},
    };
    return table;
}

// The pointer leads into the caller's object, so writing through it changes that object, and it
// must not outlive it. An unknown key gives null. Inside this function `key` is the parameter and
// hides the key() function.
bool* sectionFlag(YProjectSectionPermissions& permissions, const QString& key)
{
    if (key == u"tasks")
        return &permissions.tasks;
    if (key == u"notes")
        return &permissions.notes;
    if (key == u"roadmap")
        return &permissions.roadmap;
    if (key == u"finance")
        return &permissions.finance;
    if (key == u"vault")
        return &permissions.vault;
    if (key == u"docs")
        return &permissions.docs;
    return nullptr;
}

QStringList openSections(const YProjectSectionPermissions& permissions)
{
    // sectionFlag() needs a non-const object, hence the copy. Its result is dereferenced unchecked
    // below, so each key in sections() must have a branch there; a new section needs both.
    YProjectSectionPermissions copy = permissions;
    QStringList open;
    for (const SectionLook& look : sections()) {
        if (*sectionFlag(copy, look.key))
            open.append(look.key);
    }
    return open;
}

QString displayName(const EnterpriseMember& member)
{
    return trimmedOrNone(member.name).value_or(member.email);
}

EnterpriseMemberListQuery memberQuery(const MemberFilters& filters)
{
    // A filter at "all" leaves its field unset, as does a `linked` text other than the two known
    // ones. The role filter does not enter the query; filteredMembers() tests it.
    EnterpriseMemberListQuery query;
    query.q = filters.search;
    if (filters.status != u"all")
        query.status = filters.status;
    if (filters.linked == u"linked")
        query.linked = true;
    else if (filters.linked == u"unlinked")
        query.linked = false;
    if (filters.jobFunction != u"all")
        query.jobFunction = filters.jobFunction;
    return query;
}

MemberFilters memberFilters(const EnterpriseMemberListQuery& query)
{
    MemberFilters filters;
    filters.search = query.q.value_or(QString());
    filters.status = query.status.value_or(u"all"_s);
    // An unset `linked` keeps the default of MemberFilters, and so does the role, which the query
    // does not carry back.
    if (query.linked)
        filters.linked = *query.linked ? u"linked"_s : u"unlinked"_s;
    filters.jobFunction = query.jobFunction.value_or(u"all"_s);
    return filters;
}

QList<EnterpriseMember> filteredMembers(const QList<EnterpriseMember>& members, const MemberFilters& filters)
{
    const QString q = filters.search.trimmed().toLower();
    QList<EnterpriseMember> out;
    for (const EnterpriseMember& member : members) {
        if (!q.isEmpty() && !member.email.toLower().contains(q)
            && !(member.name && member.name->toLower().contains(q)))
            continue;
        if (!filterPasses(filters.status, member.status) || !filterPasses(filters.role, member.role))
            continue;
        if (filters.linked != u"all") {
            // "linked" drops members without a user id and "unlinked" those with one; an unknown
            // text drops every member.
            if (filters.linked == u"linked" ? !member.userId : filters.linked == u"unlinked" ? member.userId.has_value() : true)
                continue;
        }
        // A member without a job function passes under "all" alone.
        if (filters.jobFunction != u"all"
            && !(member.jobFunction && key(*member.jobFunction) == key(filters.jobFunction)))
            continue;
        out.append(member);
    }
    return out;
}

MemberLocks memberLocks(const EnterpriseMember& member, const QUuid& signedInUserId)
{
    const bool owner = key(member.role) == u"owner";
    // Without a signed-in id nobody counts as self, so a null id can't match a member by accident.
    const bool self = member.userId && !signedInUserId.isNull() && *member.userId == signedInUserId;
    const bool removed = key(member.status) == u"removed";
    MemberLocks locks;
    const QString fixed = u"The company owner is fixed and cannot be changed."_s;
    // The owner is tested before self, so an owner looking at their own row gets the owner's texts
    // and a locked job function. Other members keep their own job function unlocked.
    if (owner) {
        locks.role = locks.jobFunction = locks.status = fixed;
        locks.remove = locks.removeHelp = u"The company owner cannot be removed."_s;
        return locks;
    }
    if (self) {
        locks.role = u"You cannot change your own company role."_s;
        locks.status = u"You cannot change your own company member status."_s;
        locks.remove = locks.removeHelp = u"You cannot remove your own company member status"_s;
        return locks;
    }
    // The help text is set even while removal is possible; `remove` then stays empty, and that
    // emptiness is what marks the control as usable.
    locks.removeHelp = u"Remove company member"_s;
    // A removed member can still be brought back through its status; it cannot be removed twice.
    if (removed)
        locks.remove = locks.removeHelp;
    return locks;
}

bool profileManages(const EnterpriseAccountProfile& profile)
{
    return profile.canUpdateProfile || profile.canManageByRole();
}

bool canAddMember(const EnterpriseAccountProfile& profile, bool membersSaving, const QString& email, const QString& role)
{
    return profileManages(profile) && !membersSaving && !email.trimmed().isEmpty()
        && EnterpriseMember::assignableRoles().contains(role);
}

bool canSaveProfile(const EnterpriseAccountProfile& profile, bool hasChanges, bool draftValid, bool saving, bool loading)
{
    return profile.canUpdateProfile && draftValid && hasChanges && !saving && !loading;
}

bool canCreatePolicy(const std::optional<QString>& memberId, const QString& scope, qsizetype selectedProjects,
                     bool policiesSaving)
{
    if (!memberId || memberId->isEmpty() || policiesSaving)
        return false;
    // The selected scope needs at least one project; other scopes ignore the count.
    return scope != u"selected" || selectedProjects > 0;
}

bool canSearchPolicyMembers(const QString& search, bool membersLoading)
{
    // Counted after trimming, so " a " is one character and does not start a search.
    return search.trimmed().size() >= 2 && !membersLoading;
}

QList<EnterpriseMember> policyCandidates(const QList<EnterpriseMember>& members, const QString& search)
{
    const QString q = search.trimmed().toLower();
    QList<EnterpriseMember> out;
    // An empty text is contained in every string, so without this return a blank search would
    // offer the first active linked members.
    if (q.isEmpty())
        return out;
    for (const EnterpriseMember& member : members) {
        if (key(member.status) != u"active" || !member.userId)
            continue;
        if (!member.email.toLower().contains(q) && !(member.name && member.name->toLower().contains(q)))
            continue;
        out.append(member);
        // Stops at six matches, taken in the order of `members`.
        if (out.size() == 6)
            break;
    }
    return out;
}

bool isTab(const QString& tab)
{
    return tab == u"overview" || tab == u"members" || tab == u"access" || tab == u"profile";
}

NavigationOutcome applyNavigationRequest(const QString& requestedTab, const QString& prefillEmail)
{
    NavigationOutcome outcome;
    if (isTab(requestedTab)) {
        outcome.tab = requestedTab;
        outcome.applied = true;
    }
    // Handled after the tab, so an email wins: a request for "access" with an email opens
    // "members". With neither a known tab nor an email, the outcome keeps its defaults.
    const QString email = prefillEmail.trimmed();
    if (!email.isEmpty()) {
        outcome.email = email.toLower();
        outcome.tab = u"members"_s;
        outcome.applied = true;
    }
    return outcome;
}

bool memberListHolds(const QList<EnterpriseMember>& members, const QString& typedEmail)
{
    const QString typed = typedEmail.trimmed().toLower();
    if (typed.isEmpty())
        return false;
    // The whole address must match, ignoring case; a part of one, enough for the searches above,
    // does not count here.
    return std::any_of(members.begin(), members.end(),
                       [&](const EnterpriseMember& member) { return member.email.compare(typed, Qt::CaseInsensitive) == 0; });
}

} // namespace yorvane::enterprise
