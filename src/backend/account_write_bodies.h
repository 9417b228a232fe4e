#pragma once

// The JSON bodies of the account write store. Keys equal the field names. An optional field without a value is
// left out, which tells the backend to keep what it has; only the company-profile bodies write JSON null, to
// clear a field.

#include "model/enterprise/enterprise_account_profile_patch.h"
#include "model/y_project_access.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane {

struct NotificationReadBatchBody {
    QString category;

    QJsonObject toJson() const;
};

struct WorkspaceMutationBody {
    QString name;

    QJsonObject toJson() const;
};

struct ProfileMutationBody {
    std::optional<QString> name;
    std::optional<QString> avatarUrl;
    std::optional<QString> language;
    std::optional<QString> timezone;
    std::optional<QString> country;

    bool operator==(const ProfileMutationBody&) const = default;

    QJsonObject toJson() const;
};

struct EnterpriseMemberCreateBody {
    QString email;
    QString role;
    std::optional<QString> jobFunction;

    QJsonObject toJson() const;
};

struct EnterpriseMemberUpdateBody {
    std::optional<QString> role;
    std::optional<QString> jobFunction;
    std::optional<QString> status;

    QJsonObject toJson() const;
};

struct EnterpriseProjectAccessPolicyMutationBody {
    std::optional<QString> memberId;
    std::optional<QString> jobFunction;
    std::optional<QString> projectScope;
    std::optional<QStringList> projectIds;
    std::optional<QString> projectRole;
    // All six section rights are always written, false ones included.
    std::optional<YProjectSectionPermissions> permissions;

    QJsonObject toJson() const;
};

// The patch's changed fields: text sets, nothing clears (JSON null), fields not in the patch are left out; the
// address object is written only when at least one address line changed.
struct EnterpriseAccountProfileMutationBody {
    EnterpriseAccountProfilePatch patch;

    QJsonObject toJson() const;
};

struct EntityIconDefaultMutationBody {
    std::optional<QString> iconKey;
    std::optional<QString> iconColor;

    QJsonObject toJson() const;
};

} // namespace yorvane
