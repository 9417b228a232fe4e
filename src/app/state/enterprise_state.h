#pragma once

#include "model/enterprise/enterprise_account_profile.h"
#include "model/enterprise/enterprise_billing_summary.h"
#include "model/enterprise/enterprise_member.h"
#include "model/enterprise/enterprise_member_list_query.h"
#include "model/enterprise/enterprise_members_page.h"
#include "model/enterprise/enterprise_project_access_policy.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// The signed-in person's company: the membership the account reports, and the company account, members and
// project access policies that the company screens load into it. The two lists are kept in their display
// order whoever sets them.
class EnterpriseState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application state owns the company state.")
    Q_PROPERTY(bool hasMembership READ hasMembership NOTIFY changed)
    Q_PROPERTY(QString companyName READ companyName NOTIFY changed)
    Q_PROPERTY(bool canOpenManagement READ canOpenManagement NOTIFY changed)
    // The company screens apply these once and clear them.
    Q_PROPERTY(QString requestedTab READ requestedTab WRITE setRequestedTab NOTIFY changed)
    Q_PROPERTY(QString memberPrefillEmail READ memberPrefillEmail WRITE setMemberPrefillEmail NOTIFY changed)

public:
    struct Activity {
        bool accountIsLoading = false;
        bool accountIsSaving = false;
        bool membersIsLoading = false;
        bool membersIsSaving = false;
        bool policiesIsLoading = false;
        bool policiesIsSaving = false;

        bool operator==(const Activity&) const = default;
    };

    explicit EnterpriseState(QObject* parent = nullptr);

    const std::optional<EnterpriseBillingSummary>& membership() const { return membership_; }
    bool hasMembership() const { return membership_.has_value(); }
    // The membership's company, else the loaded account's, else nothing.
    QString companyName() const;
    // Takes the membership of a new account load. Company data loaded for another company, or kept while the
    // person belongs to none any more, goes; a summary that names no account keeps it.
    void applyMembership(const std::optional<EnterpriseBillingSummary>& membership);
    // Whether the company management has anything to show.
    bool canOpenManagement() const { return membership_ || account_; }

    const std::optional<EnterpriseAccountProfile>& account() const { return account_; }
    void setAccount(const std::optional<EnterpriseAccountProfile>& account, const QString& message);
    const QString& accountMessage() const { return accountMessage_; }

    const QList<EnterpriseMember>& members() const { return members_; }
    void setMembers(QList<EnterpriseMember> members, const QString& message);
    const QString& membersMessage() const { return membersMessage_; }
    const EnterpriseMemberListQuery& membersLastQuery() const { return membersLastQuery_; }
    void setMembersLastQuery(const EnterpriseMemberListQuery& query) { membersLastQuery_ = query; }
    const EnterpriseMembersPage& membersPage() const { return membersPage_; }
    void setMembersPage(const EnterpriseMembersPage& page) { membersPage_ = page; }

    const QList<EnterpriseProjectAccessPolicy>& policies() const { return policies_; }
    void setPolicies(QList<EnterpriseProjectAccessPolicy> policies, const QString& message);
    const QString& policiesMessage() const { return policiesMessage_; }

    const Activity& activity() const { return activity_; }
    void setActivity(const Activity& activity);

    const QString& requestedTab() const { return requestedTab_; }
    void setRequestedTab(const QString& tab);
    const QString& memberPrefillEmail() const { return memberPrefillEmail_; }
    void setMemberPrefillEmail(const QString& email);

    // Nobody is signed in any more: the membership and the company go; the policies, the last member query
    // and its paging wait for the next company screen.
    void clear();

    // Active, invited, suspended, removed, then any other status; by e-mail within one (ignoring case, in
    // the order of `localeId`). Members that tie keep their order.
    static void sortMembers(QList<EnterpriseMember>& members, const QString& localeId);
    // By the member's name, or e-mail without one, ignoring case (in the order of `localeId`); the same text
    // exactly orders by id. Policies that tie keep their order.
    static void sortPolicies(QList<EnterpriseProjectAccessPolicy>& policies, const QString& localeId);

Q_SIGNALS:
    void changed();

private:
    std::optional<EnterpriseBillingSummary> membership_;
    std::optional<EnterpriseAccountProfile> account_;
    QString accountMessage_;
    QList<EnterpriseMember> members_;
    QString membersMessage_;
    EnterpriseMemberListQuery membersLastQuery_;
    EnterpriseMembersPage membersPage_;
    QList<EnterpriseProjectAccessPolicy> policies_;
    QString policiesMessage_;
    Activity activity_;
    QString requestedTab_;
    QString memberPrefillEmail_;
};

} // namespace yorvane
