#pragma once

// The company screens' decisions as free functions: labels, the local member filter, the locks of a member
// row, the gates of the three forms, the policy member candidates and the navigation request.

#include "model/enterprise/enterprise_account_profile.h"
#include "model/enterprise/enterprise_member.h"
#include "model/enterprise/enterprise_member_list_query.h"
#include "model/enterprise/enterprise_project_access_policy.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace yorvane::enterprise {

// "Active", "Invited", "Suspended", "Removed"; any other status spelled out in words.
QString memberStatusLabel(const QString& status);
// "Selected projects", "All current projects", "All current and future projects"; any other scope in words.
QString scopeLabel(const QString& scope);
QString projectRoleLabel(YProjectMemberRole role);
// A project section a policy can open: its key, its label and its symbol.
struct SectionLook {
    QString key;
    QString label;
    QString symbol;
};
// Tasks, notes, roadmap, finance, vault and docs, in that order.
const QList<SectionLook>& sections();
// The keys of the sections the rights open, in section order.
QStringList openSections(const YProjectSectionPermissions& permissions);
// The flag of a section key; null for a key that names none.
bool* sectionFlag(YProjectSectionPermissions& permissions, const QString& key);

// The member's trimmed name, else the address.
QString displayName(const EnterpriseMember& member);

// The filters of the members tab as the person set them ("all" is no filter; linked is "all", "linked" or
// "unlinked").
struct MemberFilters {
    QString search;
    QString status = QStringLiteral("all");
    QString role = QStringLiteral("all");
    QString linked = QStringLiteral("all");
    QString jobFunction = QStringLiteral("all");
};

// The member page the filters ask the backend for (all but the role, which only works here), and the filters
// a page was asked with (the role "all").
EnterpriseMemberListQuery memberQuery(const MemberFilters& filters);
MemberFilters memberFilters(const EnterpriseMemberListQuery& query);

// The loaded members that pass the search and the four filters, in list order. The role filter only works
// here: the backend is never asked for it.
QList<EnterpriseMember> filteredMembers(const QList<EnterpriseMember>& members, const MemberFilters& filters);

// Why one control of a member row cannot be used; empty while it can.
struct MemberLocks {
    QString role;
    QString jobFunction;
    QString status;
    QString remove;
    // The help of the remove button, also when it is usable.
    QString removeHelp;
};
MemberLocks memberLocks(const EnterpriseMember& member, const QUuid& signedInUserId);

// The profile lets this person manage the company (the screens' own test, on the loaded account alone).
bool profileManages(const EnterpriseAccountProfile& profile);
bool canAddMember(const EnterpriseAccountProfile& profile, bool membersSaving, const QString& email, const QString& role);
bool canSaveProfile(const EnterpriseAccountProfile& profile, bool hasChanges, bool draftValid, bool saving, bool loading);
bool canCreatePolicy(const std::optional<QString>& memberId, const QString& scope, qsizetype selectedProjects,
                     bool policiesSaving);
// A policy search needs two characters.
bool canSearchPolicyMembers(const QString& search, bool membersLoading);
// Active members with a linked account whose address or name holds the search, the first six.
QList<EnterpriseMember> policyCandidates(const QList<EnterpriseMember>& members, const QString& search);

// What another screen asked for, as this section takes it: the tab to show and the address for the add form.
// `applied` is false when nothing usable was asked; the request then stays where it is.
struct NavigationOutcome {
    std::optional<QString> tab;
    std::optional<QString> email;
    bool applied = false;
};
NavigationOutcome applyNavigationRequest(const QString& requestedTab, const QString& prefillEmail);
bool isTab(const QString& tab);

// The typed address of the add form once the list holds that member: it is cleared then.
bool memberListHolds(const QList<EnterpriseMember>& members, const QString& typedEmail);

} // namespace yorvane::enterprise
