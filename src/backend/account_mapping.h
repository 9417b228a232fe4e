#pragma once

// The backend's overlapping account records turned into the domain's profile and workspace. Each output field
// has a fixed order of sources and a default; nothing here performs input or output.

#include "model/user_profile.h"
#include "model/workspace.h"
#include "store/wire/account_wire.h"
#include "store/wire/auth_session_wire.h"

#include <QString>

#include <optional>

namespace yorvane {

// What a missing or unreadable user id means. For a signed-in person it is an error: a random id would open a
// new, empty local data scope on every start. Only a profile built while nobody is signed in gets a random one.
enum class UserIdRule { required, randomWhenAbsent };

// The signed-in user from whichever records came: the profile record (else the bootstrap's profile, account
// user or user) and the session's user, with the public settings' defaults for language, country and currency.
// Throws APIClientError::decoding when `rule` is required and the chosen id is missing or not a UUID.
UserProfile userProfileFromBackend(const std::optional<UserBootstrapDTO>& bootstrap,
                                   const std::optional<BetterAuthSessionDTO>& session,
                                   const std::optional<UserProfileDTO>& profile,
                                   const std::optional<PublicSettingsDTO>& publicSettings, UserIdRule rule);

// The workspace from its record and, for the data mode only, the sync record. Never fails.
Workspace workspaceFromBackend(const std::optional<WorkspaceDTO>& workspace, const std::optional<WorkspaceSyncDTO>& sync);

// "local", "local_only" and "local_reference" are local data; every other text, and none, is the cloud.
SyncMode syncModeFromBackendMode(const std::optional<QString>& mode);

} // namespace yorvane
