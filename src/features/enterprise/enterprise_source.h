#pragma once

#include "model/enterprise/enterprise_account_profile.h"
#include "model/enterprise/enterprise_account_profile_draft.h"
#include "model/enterprise/enterprise_billing_summary.h"
#include "model/enterprise/enterprise_member.h"
#include "model/enterprise/enterprise_member_list_query.h"
#include "model/enterprise/enterprise_members_page.h"
#include "model/enterprise/enterprise_message.h"
#include "model/enterprise/enterprise_project_access_policy.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// The signed-in person's company as the company screens see it: what is loaded, what runs, what the last
// action of each area said, and the actions that load and change it. The application's state implements it;
// a test host hands a fake. `changed()` is signalled once per change of any of it.
class EnterpriseSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application hands the company screens its company.")

public:
    using QObject::QObject;

    virtual const std::optional<EnterpriseBillingSummary>& membership() const = 0;
    virtual const std::optional<EnterpriseAccountProfile>& account() const = 0;
    virtual const std::optional<EnterpriseMessage>& accountMessage() const = 0;
    virtual const QList<EnterpriseMember>& members() const = 0;
    virtual const std::optional<EnterpriseMessage>& membersMessage() const = 0;
    virtual const EnterpriseMembersPage& membersPage() const = 0;
    // The filters of the member list loaded last (without its cursor): a screen made anew shows them.
    virtual const EnterpriseMemberListQuery& membersLastQuery() const = 0;
    virtual const QList<EnterpriseProjectAccessPolicy>& policies() const = 0;
    virtual const std::optional<EnterpriseMessage>& policiesMessage() const = 0;
    virtual const EnterpriseActivity& activity() const = 0;
    // The account or the membership lets this person manage the company.
    virtual bool canManage() const = 0;
    // Who is signed in; null when nobody is.
    virtual QUuid signedInUserId() const = 0;

    // A tab ("overview", "members", "access", "profile") and an address for the add form that another screen
    // asked the company screens for; cleared once a screen took them.
    virtual const QString& requestedTab() const = 0;
    virtual const QString& memberPrefillEmail() const = 0;
    virtual void clearManagementRequest() = 0;
    // Reloads the account's data from the backend unless the last reload is younger than the interval, so a
    // screen opened now shows the company as the backend knows it.
    virtual void refreshAccountSnapshotIfStale(int minimumIntervalSeconds) = 0;

    virtual void loadAccountProfile(bool allowWithoutMembership, bool silentIfUnavailable) = 0;
    virtual void saveAccountProfile(const EnterpriseAccountProfileDraft& draft) = 0;
    virtual void loadMembers(const EnterpriseMemberListQuery& query, bool append) = 0;
    virtual void loadMoreMembers() = 0;
    virtual void createMember(const QString& email, const QString& role, const std::optional<QString>& jobFunction) = 0;
    virtual void updateMember(const EnterpriseMember& member, const std::optional<QString>& role,
                              const std::optional<QString>& jobFunction, const std::optional<QString>& status) = 0;
    virtual void removeMember(const EnterpriseMember& member) = 0;
    // The active linked members whose name or address holds `search`, for a new policy: the same backend call
    // as a member page, kept apart from the members tab's list.
    virtual void searchPolicyMembers(const QString& search) = 0;
    virtual const QList<EnterpriseMember>& policyMemberResults() const = 0;
    virtual void loadPolicies() = 0;
    virtual void createPolicy(const QString& memberId, const std::optional<QString>& jobFunction,
                              const QString& projectScope, const QList<QUuid>& projectIds,
                              YProjectMemberRole projectRole, const YProjectSectionPermissions& permissions) = 0;
    virtual void deletePolicy(const EnterpriseProjectAccessPolicy& policy) = 0;

Q_SIGNALS:
    void changed();
};

} // namespace yorvane
