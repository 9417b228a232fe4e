#pragma once

#include "model/y_project_access.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

// A rule of the company that opens projects to one member.
struct EnterpriseProjectAccessPolicy {
    QString id;
    QString enterpriseAccountId;
    QString workspaceId;
    QString memberId;
    QString memberEmail;
    std::optional<QString> memberName;
    QString jobFunction = QStringLiteral("other");
    // "all_current_and_future", "all_current" or "selected", as sent.
    QString projectScope = QStringLiteral("selected");
    // The covered projects when the scope is "selected".
    QList<QUuid> projectIds;
    YProjectMemberRole projectRole = YProjectMemberRole::member;
    YProjectSectionPermissions permissions{true, false, false, false, false, false};
    // Absent while the policy is in force.
    std::optional<QDateTime> disabledAt;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const EnterpriseProjectAccessPolicy&) const = default;
};

} // namespace yorvane
