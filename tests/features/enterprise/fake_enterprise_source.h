/*
 * Stands in for a live enterprise source, so a test decides what the code under test reads and
 * then checks what that code asked for. The getters hand out public fields that the test fills in,
 * and each action appends one line to a shared log, in call order. Arguments too large for a log
 * line are kept in fields of their own. Loads and edits leave the readable fields alone and send
 * no signal, so a test that wants an answer to a load sets the fields and then calls publish().
 */
#pragma once

#include "features/enterprise/enterprise_source.h"

#include <QStringList>

#include <functional>

namespace yorvane::test {

// A company held in plain fields; the actions are logged by name ("loadMembers q=ann append=0") and change
// nothing unless a test does it by hand.
class FakeEnterpriseSource : public EnterpriseSource {
public:
    using EnterpriseSource::EnterpriseSource;

    // The getters return references to the fields, so a value the test assigns is readable at
    // once, but listeners hear of it only through changed().
    const std::optional<EnterpriseBillingSummary>& membership() const override { return membershipValue; }
    const std::optional<EnterpriseAccountProfile>& account() const override { return accountValue; }
    const std::optional<EnterpriseMessage>& accountMessage() const override { return accountMessageValue; }
    const QList<EnterpriseMember>& members() const override { return membersValue; }
    const std::optional<EnterpriseMessage>& membersMessage() const override { return membersMessageValue; }
    const EnterpriseMembersPage& membersPage() const override { return pageValue; }
    const EnterpriseMemberListQuery& membersLastQuery() const override { return lastQueryValue; }
    const QList<EnterpriseProjectAccessPolicy>& policies() const override { return policiesValue; }
    const std::optional<EnterpriseMessage>& policiesMessage() const override { return policiesMessageValue; }
    const EnterpriseActivity& activity() const override { return activityValue; }
    // Runs inside saveAccountProfile, as the real source marks its save as running there.
    std::function<void()> duringSave;
    bool canManage() const override
    {
        // Either record is enough, and within it either the profile flag or the role. With both
        // records unset the answer is false, so a test must fill one of them to reach the managing
        // state.
        return (accountValue && (accountValue->canUpdateProfile || accountValue->canManageByRole()))
            || (membershipValue && (membershipValue->canUpdateProfile || membershipValue->canManageByRole()));
    }
    QUuid signedInUserId() const override { return userId; }
    const QString& requestedTab() const override { return tab; }
    const QString& memberPrefillEmail() const override { return prefill; }
    void clearManagementRequest() override
    {
        calls.append(QStringLiteral("clearManagementRequest"));
        tab.clear();
        prefill.clear();
        // Sent after both fields are cleared, so a directly connected slot that reads the request
        // again finds it empty. A caller still holding the reference from requestedTab() sees it
        // become empty too.
        Q_EMIT changed();
    }

    void refreshAccountSnapshotIfStale(int seconds) override
    {
        calls.append(QStringLiteral("refreshAccountSnapshotIfStale %1").arg(seconds));
    }
    void loadAccountProfile(bool allow, bool silent) override
    {
        // The flags are logged as 1 or 0 in parameter order: allow true and silent false give
        // "loadAccountProfile 1 0".
        calls.append(QStringLiteral("loadAccountProfile %1 %2").arg(allow).arg(silent));
    }
    void saveAccountProfile(const EnterpriseAccountProfileDraft& draft) override
    {
        savedDraft = draft;
        calls.append(QStringLiteral("saveAccountProfile"));
        // The draft and the log line are stored first, so the hook can already inspect both.
        // Calling an empty std::function throws, hence the test for tests that set no hook.
        if (duringSave)
            duringSave();
    }
    void loadMembers(const EnterpriseMemberListQuery& query, bool append) override
    {
        // The query is kept whole for field-by-field checks, and the log line carries just the
        // append flag. lastQueryValue, which membersLastQuery() reports, does not follow it.
        lastQuery = query;
        calls.append(QStringLiteral("loadMembers append=%1").arg(append));
    }
    void loadMoreMembers() override { calls.append(QStringLiteral("loadMoreMembers")); }
    void createMember(const QString& email, const QString& role, const std::optional<QString>& jobFunction) override
    {
        // A missing job function is logged as "-", which keeps it apart from one that is present
        // but empty.
        calls.append(QStringLiteral("createMember %1 %2 %3").arg(email, role, jobFunction.value_or(QStringLiteral("-"))));
    }
    void updateMember(const EnterpriseMember& member, const std::optional<QString>& role,
                      const std::optional<QString>& jobFunction, const std::optional<QString>& status) override
    {
        // Each "-" marks a field the caller left out of the update. Changing just the status of
        // member m1 to "active" logs "updateMember m1 - - active".
        calls.append(QStringLiteral("updateMember %1 %2 %3 %4")
                         .arg(member.id, role.value_or(QStringLiteral("-")), jobFunction.value_or(QStringLiteral("-")),
                              status.value_or(QStringLiteral("-"))));
    }
    void removeMember(const EnterpriseMember& member) override
    {
        calls.append(QStringLiteral("removeMember %1 %2").arg(member.id, member.status));
    }
    void searchPolicyMembers(const QString& search) override
    {
        calls.append(QStringLiteral("searchPolicyMembers %1").arg(search));
    }
    // A list separate from members(), so a policy search can show other people than the member
    // table does.
    const QList<EnterpriseMember>& policyMemberResults() const override { return policyResults; }
    void loadPolicies() override { calls.append(QStringLiteral("loadPolicies")); }
    void createPolicy(const QString& memberId, const std::optional<QString>& jobFunction, const QString& scope,
                      const QList<QUuid>& projectIds, YProjectMemberRole role,
                      const YProjectSectionPermissions& permissions) override
    {
        // The permissions are absent from the log line, so a test compares them through this
        // field.
        createdPermissions = permissions;
        // The first arg() call fills %1 to %3 together, and the next two fill %4 and %5. Projects
        // are logged by number, not by id: two projects put "2" in fourth place.
        calls.append(QStringLiteral("createPolicy %1 %2 %3 %4 %5")
                         .arg(memberId, jobFunction.value_or(QStringLiteral("-")), scope)
                         .arg(projectIds.size())
                         .arg(wireString(role)));
    }
    void deletePolicy(const EnterpriseProjectAccessPolicy& policy) override
    {
        calls.append(QStringLiteral("deletePolicy %1").arg(policy.id));
    }

    // Tells the section that the fields were changed by hand.
    void publish() { Q_EMIT changed(); }

    std::optional<EnterpriseBillingSummary> membershipValue;
    std::optional<EnterpriseAccountProfile> accountValue;
    std::optional<EnterpriseMessage> accountMessageValue;
    QList<EnterpriseMember> membersValue;
    std::optional<EnterpriseMessage> membersMessageValue;
    EnterpriseMembersPage pageValue;
    // Set by the test as the query the shown members belong to; loadMembers() writes to lastQuery
    // instead.
    EnterpriseMemberListQuery lastQueryValue;
    QList<EnterpriseProjectAccessPolicy> policiesValue;
    std::optional<EnterpriseMessage> policiesMessageValue;
    EnterpriseActivity activityValue;
    QList<EnterpriseMember> policyResults;
    QUuid userId;
    QString tab;
    QString prefill;
    // Grows for the life of the object, since nothing here clears it. A test that checks one step
    // after another clears it in between or looks at the end.
    QStringList calls;
    EnterpriseMemberListQuery lastQuery;
    // Empty until the first save, so it also tells whether a save happened; a later save replaces
    // the draft.
    std::optional<EnterpriseAccountProfileDraft> savedDraft;
    YProjectSectionPermissions createdPermissions;
};

} // namespace yorvane::test
