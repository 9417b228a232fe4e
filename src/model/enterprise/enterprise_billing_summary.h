#pragma once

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
    QString role = QStringLiteral("member");
    QString memberStatus = QStringLiteral("active");
    bool managedByCompany = true;
    bool canSelfLeave = false;
    bool canUpdateProfile = false;
    std::optional<qint64> activeMemberCount;
    std::optional<qint64> invitedMemberCount;

    bool operator==(const EnterpriseBillingSummary&) const = default;
};

} // namespace yorvane
