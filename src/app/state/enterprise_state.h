#pragma once

#include "app/state/account_context.h"
#include "app/state/backend_outcome.h"
#include "model/enterprise/enterprise_account_profile.h"
#include "model/enterprise/enterprise_account_profile_draft.h"
#include "model/enterprise/enterprise_billing_summary.h"
#include "model/enterprise/enterprise_member.h"
#include "model/enterprise/enterprise_member_list_query.h"
#include "model/enterprise/enterprise_members_page.h"
#include "model/enterprise/enterprise_project_access_policy.h"
#include "model/enterprise/enterprise_message.h"
#include "model/enterprise/enterprise_seat_summary.h"
#include "features/enterprise/enterprise_source.h"

#include "core/async.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <initializer_list>
#include <optional>

namespace yorvane {

struct EnterpriseAccountProfileResponseDTO;
struct EnterpriseMemberResponseDTO;
struct EnterpriseMembersResponseDTO;

// The signed-in person's company: the membership the account reports, and the company account, members and
// project access policies that the company screens load and change through the actions here. Every action
// checks what it needs on the GUI thread, makes one backend call on the worker pool and applies the reply back
// here; a failed call leaves what is loaded as it is. The two lists are kept in their display order.
class EnterpriseState : public EnterpriseSource {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application state owns the company state.")
    Q_PROPERTY(bool hasMembership READ hasMembership NOTIFY changed)
    Q_PROPERTY(QString companyName READ companyName NOTIFY changed)
    Q_PROPERTY(bool canOpenManagement READ canOpenManagement NOTIFY changed)
    Q_PROPERTY(bool canManage READ canManage NOTIFY changed)
    Q_PROPERTY(bool accountLoading READ accountLoading NOTIFY changed)
    // The company screens apply these once and clear them.
    Q_PROPERTY(QString requestedTab READ requestedTab WRITE setRequestedTab NOTIFY changed)
    Q_PROPERTY(QString memberPrefillEmail READ memberPrefillEmail WRITE setMemberPrefillEmail NOTIFY changed)

public:
    using Activity = EnterpriseActivity;

    // `userId` tells who is signed in, for the rules about one's own member row.
    explicit EnterpriseState(AccountContext context = {}, std::function<QUuid()> userId = {},
                             QObject* parent = nullptr);
    ~EnterpriseState() override;

    const std::optional<EnterpriseBillingSummary>& membership() const override { return membership_; }
    bool hasMembership() const { return membership_.has_value(); }
    // The membership's company, else the loaded account's, else nothing.
    QString companyName() const;
    // Takes the membership of a new account load. Company data loaded for another company, or kept while the
    // person belongs to none any more, goes; a summary that names no account keeps it.
    void applyMembership(const std::optional<EnterpriseBillingSummary>& membership);
    // Whether the company management has anything to show.
    bool canOpenManagement() const { return membership_ || account_; }
    // The loaded account or the membership lets this person manage the company: either may grant, by the
    // backend's word or by an active owner, admin or HR role.
    bool canManage() const override;

    const std::optional<EnterpriseAccountProfile>& account() const override { return account_; }
    const std::optional<EnterpriseMessage>& accountMessage() const override { return accountMessage_; }
    const QList<EnterpriseMember>& members() const override { return members_; }
    const std::optional<EnterpriseMessage>& membersMessage() const override { return membersMessage_; }
    const EnterpriseMemberListQuery& membersLastQuery() const override { return membersLastQuery_; }
    const EnterpriseMembersPage& membersPage() const override { return membersPage_; }
    const QList<EnterpriseProjectAccessPolicy>& policies() const override { return policies_; }
    const std::optional<EnterpriseMessage>& policiesMessage() const override { return policiesMessage_; }
    const Activity& activity() const override { return activity_; }
    bool accountLoading() const { return activity_.accountIsLoading; }

    // What a screen (or its test host) shows without a backend: the account and the lists as given.
    void setAccount(const std::optional<EnterpriseAccountProfile>& account);
    void setMembers(QList<EnterpriseMember> members);
    void setPolicies(QList<EnterpriseProjectAccessPolicy> policies);

    const QString& requestedTab() const override { return requestedTab_; }
    void setRequestedTab(const QString& tab);
    const QString& memberPrefillEmail() const override { return memberPrefillEmail_; }
    void setMemberPrefillEmail(const QString& email);
    // Asks the company screens for a tab and an address for the add form. A null text asks for nothing; an
    // address is trimmed and lower-cased, asks for the members tab, and a blank one clears the request.
    void requestManagement(const QString& tab, const QString& prefillEmail);
    void clearManagementRequest() override;
    void refreshAccountSnapshotIfStale(int minimumIntervalSeconds) override;
    // What reloads the account's data when it is old enough; the application state sets it.
    void setSnapshotRefresh(std::function<void(int minimumIntervalSeconds)> refresh) { snapshotRefresh_ = std::move(refresh); }
    // Words a sentence with a placeholder in the person's language before the reason fills it.
    void setTranslate(std::function<QString(const QString&)> translate) { translate_ = std::move(translate); }
    QUuid signedInUserId() const override { return userId_ ? userId_() : QUuid(); }

    // --- Company profile ---------------------------------------------------------------------------------
    // Reads the company account; ignored while a read runs. Without a membership it only reads when allowed;
    // a silent read reports nothing where there is nothing to report. A loaded account that lets this person
    // manage reads the first member page when none is loaded.
    void loadAccountProfile(bool allowWithoutMembership, bool silentIfUnavailable) override;
    // Sends the fields of the draft that differ from the loaded account.
    void saveAccountProfile(const EnterpriseAccountProfileDraft& draft) override;

    // --- Members -----------------------------------------------------------------------------------------
    // One page with these filters, replacing the list or merged into it. A page asked for with other filters
    // while one loads takes its place (the older answer is dropped); the same page again, or more of it, waits.
    void loadMembers(const EnterpriseMemberListQuery& query, bool append) override;
    // The page after the last one, with its filters.
    void loadMoreMembers() override;
    void createMember(const QString& email, const QString& role, const std::optional<QString>& jobFunction) override;
    // Nothing given means no change of that field.
    void updateMember(const EnterpriseMember& member, const std::optional<QString>& role,
                      const std::optional<QString>& jobFunction, const std::optional<QString>& status) override;
    void removeMember(const EnterpriseMember& member) override;

    void searchPolicyMembers(const QString& search) override;
    const QList<EnterpriseMember>& policyMemberResults() const override { return policyMemberResults_; }

    // --- Project access policies -------------------------------------------------------------------------
    void loadPolicies() override;
    void createPolicy(const QString& memberId, const std::optional<QString>& jobFunction, const QString& projectScope,
                      const QList<QUuid>& projectIds, YProjectMemberRole projectRole,
                      const YProjectSectionPermissions& permissions) override;
    void deletePolicy(const EnterpriseProjectAccessPolicy& policy) override;

    // Nobody is signed in any more: the membership and the company go; the policies, the last member query
    // and its paging wait for the next company screen.
    void clear();

    // The text of a failed member or policy action: the company rule the backend named by its code, a missing
    // route, or the sentence of the kind of failure (what the backend said is for the log).
    static QString actionMessage(const BackendFailure& failure);
    // The text of a failed profile load or save: the company rule the backend named, or the kind's sentence.
    static QString profileMessage(const BackendFailure& failure);
    // The text after a member was added, by how its invitation e-mail went.
    static QString memberCreateMessage(const std::optional<QString>& emailDelivery);

    // Active, invited, suspended, removed, then any other status; by e-mail within one (ignoring case, in
    // the order of `localeId`). Members that tie keep their order.
    static void sortMembers(QList<EnterpriseMember>& members, const QString& localeId);
    // By the member's name, or e-mail without one, ignoring case (in the order of `localeId`); the same text
    // exactly orders by id. Policies that tie keep their order.
    static void sortPolicies(QList<EnterpriseProjectAccessPolicy>& policies, const QString& localeId);

private:
    static QString companyRule(const BackendFailure& failure);
    static QString shownText(const BackendFailure& failure);
    void applyAccountProfile(const EnterpriseAccountProfile& profile);
    void applyMembersResponse(const EnterpriseMembersResponseDTO& reply, const EnterpriseMemberListQuery& query,
                              bool append);
    void applyMemberResponse(const EnterpriseMemberResponseDTO& reply);
    void applySeatSummary(const EnterpriseSeatSummary& counts);
    void mergePolicy(const EnterpriseProjectAccessPolicy& policy);
    // A failed call: the text in its slot, and the connection told.
    // A sentence around a reason, both in the person's language.
    QString worded(const QString& pattern, const QString& reason) const;
    void fail(std::optional<EnterpriseMessage>& slot, const QString& text, const BackendFailure& failure);
    bool isSelf(const EnterpriseMember& member) const;
    // One check an action makes before it runs: whether it holds, and the refusal it says when not.
    struct Check {
        bool holds;
        QString refusal;
    };
    // An action's checks, made in their order: the first that does not hold is published as the refusal in
    // `slot`, and false tells the action to stop there.
    bool admits(std::optional<EnterpriseMessage>& slot, std::initializer_list<Check> checks);

    AccountContext context_;
    std::function<QUuid()> userId_;
    std::function<void(int)> snapshotRefresh_;
    std::function<QString(const QString&)> translate_;
    std::optional<EnterpriseBillingSummary> membership_;
    std::optional<EnterpriseAccountProfile> account_;
    std::optional<EnterpriseMessage> accountMessage_;
    QList<EnterpriseMember> members_;
    std::optional<EnterpriseMessage> membersMessage_;
    EnterpriseMemberListQuery membersLastQuery_;
    EnterpriseMembersPage membersPage_;
    // The page load that runs, to tell a repeat from a new request.
    EnterpriseMemberListQuery runningMembersQuery_;
    bool runningMembersAppend_ = false;
    Generation membersLoads_;
    QList<EnterpriseMember> policyMemberResults_;
    Generation policyMemberSearches_;
    QList<EnterpriseProjectAccessPolicy> policies_;
    std::optional<EnterpriseMessage> policiesMessage_;
    Activity activity_;
    QString requestedTab_;
    QString memberPrefillEmail_;
};

} // namespace yorvane
