#pragma once

#include "model/enterprise/enterprise_account_profile.h"
#include "model/enterprise/enterprise_company_profile.h"

#include <QString>

#include <optional>

namespace yorvane {

// The signed-in person's membership of a company, as the account load reports it. Roles and statuses are
// kept as the backend sent them.
struct EnterpriseBillingSummary {
    // Empty when the backend did not say.
    QString accountId;
    QString workspaceId;
    // Never empty.
    QString companyName = QStringLiteral("Company");
    // Only when the backend sent the company's details.
    std::optional<EnterpriseCompanyProfile> companyProfile;
    QString role = QStringLiteral("member");
    QString memberStatus = QStringLiteral("active");
    bool managedByCompany = true;
    bool canSelfLeave = false;
    bool canUpdateProfile = false;
    std::optional<qint64> activeMemberCount;
    std::optional<qint64> invitedMemberCount;

    bool operator==(const EnterpriseBillingSummary&) const = default;

    // A summary for a loaded company account while the account load has reported none.
    static EnterpriseBillingSummary fromProfile(const EnterpriseAccountProfile& profile);

    // An active owner, admin or HR member (summary normalisation).
    bool canManageByRole() const;
    QString roleLabel() const;
};

} // namespace yorvane
