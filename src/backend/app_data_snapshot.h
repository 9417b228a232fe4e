#pragma once

#include "model/cloud_usage_status.h"
#include "model/enterprise/enterprise_billing_summary.h"
#include "model/storage_status.h"
#include "model/user_profile.h"
#include "model/workspace.h"

#include <optional>

namespace yorvane {

// One load of the signed-in account, as application state applies it.
struct AppDataSnapshot {
    bool isAuthenticated = false;
    UserProfile user;
    // The backend's workspace, or a default one; its data mode is always the one the load was asked for.
    Workspace workspace;
    StorageStatus storage;
    CloudUsageStatus cloudUsage;
    // The person's company membership; nothing when the account belongs to no company.
    std::optional<EnterpriseBillingSummary> enterpriseMembership;

    bool operator==(const AppDataSnapshot&) const = default;
};

} // namespace yorvane
