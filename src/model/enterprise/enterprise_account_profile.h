#pragma once

#include "model/enterprise/enterprise_company_profile.h"

#include <QString>

#include <optional>

namespace yorvane {

// The company account as the signed-in person sees it, once loaded. Ids, role and status are kept exactly as
// the backend sent them.
struct EnterpriseAccountProfile {
    // Empty when the backend did not say.
    QString accountId;
    QString workspaceId;
    QString role = QStringLiteral("member");
    QString memberStatus = QStringLiteral("active");
    bool canUpdateProfile = false;
    EnterpriseCompanyProfile companyProfile;
    std::optional<qint64> activeMemberCount;
    std::optional<qint64> invitedMemberCount;

    bool operator==(const EnterpriseAccountProfile&) const = default;

    // An active owner, admin or HR member (key normalisation).
    bool canManageByRole() const;
    QString roleLabel() const;
};

} // namespace yorvane
