#pragma once

// The backend's JSON about the signed-in account: the bootstrap, the user profile, the current workspace and
// its sync state, the public settings and the document upload policy. Replies are read after the backend client
// has turned snake_case keys into camelCase. Every field is optional (missing or null leaves it absent); a
// present value of the wrong JSON type, or a date the backend client cannot read, fails the whole reply.
// Identifiers accept text, numbers and booleans (FlexibleString).

#include "store/wire/backend_values.h"
#include "store/wire/enterprise_wire.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace yorvane {

// One user record; the bootstrap, the profile reply and the account wrapper all carry this shape.
struct UserProfileDTO {
    std::optional<FlexibleString> id;
    std::optional<FlexibleString> userId;
    std::optional<QString> email;
    std::optional<QString> name;
    std::optional<QString> displayName;
    std::optional<QString> language;
    std::optional<QString> timezone;
    std::optional<QString> country;
    std::optional<QString> countryCode;
    std::optional<QString> currency;
    std::optional<bool> emailVerified;
    std::optional<QString> signupProvider;
    std::optional<QString> theme;
    std::optional<QString> themeMode;
    std::optional<QString> themePreset;

    bool operator==(const UserProfileDTO&) const = default;

    static UserProfileDTO fromJson(const QJsonObject& object);
};

struct BootstrapAccountDTO {
    std::optional<UserProfileDTO> user;
    // The person's company membership summary; absent when the account belongs to no company.
    std::optional<EnterpriseBillingSummaryDTO> enterpriseMembership;

    bool operator==(const BootstrapAccountDTO&) const = default;

    static BootstrapAccountDTO fromJson(const QJsonObject& object);
};

struct WorkspaceDTO {
    std::optional<FlexibleString> id;
    std::optional<QString> name;
    std::optional<QString> mode;
    std::optional<QString> syncMode;
    std::optional<QString> workspaceMode;
    std::optional<QString> iconMode;
    std::optional<QString> iconKey;
    std::optional<QString> iconColor;
    std::optional<qint64> customIconSizeBytes;
    std::optional<QDateTime> customIconUpdatedAt;
    std::optional<QDateTime> createdAt;

    bool operator==(const WorkspaceDTO&) const = default;

    static WorkspaceDTO fromJson(const QJsonObject& object);
};

// Reply of GET "users/me/bootstrap". Which of the three user records counts is the mapping's choice.
struct UserBootstrapDTO {
    std::optional<BootstrapAccountDTO> account;
    std::optional<UserProfileDTO> user;
    std::optional<UserProfileDTO> profile;
    std::optional<WorkspaceDTO> workspace;
    std::optional<QList<WorkspaceDTO>> workspaces;

    bool operator==(const UserBootstrapDTO&) const = default;

    static UserBootstrapDTO fromJson(const QJsonObject& object);
};

// Reply of GET and PATCH "profile".
struct ProfileResponseDTO {
    std::optional<UserProfileDTO> profile;

    bool operator==(const ProfileResponseDTO&) const = default;

    static ProfileResponseDTO fromJson(const QJsonObject& object);
};

// Reply of GET and PATCH "workspaces/current".
struct WorkspaceOverviewDTO {
    std::optional<WorkspaceDTO> workspace;

    bool operator==(const WorkspaceOverviewDTO&) const = default;

    static WorkspaceOverviewDTO fromJson(const QJsonObject& object);
};

// Reply of GET "workspaces/current/sync".
struct WorkspaceSyncDTO {
    std::optional<QString> mode;
    std::optional<QString> syncMode;
    std::optional<QString> workspaceMode;
    std::optional<QDateTime> lastSyncedAt;

    bool operator==(const WorkspaceSyncDTO&) const = default;

    static WorkspaceSyncDTO fromJson(const QJsonObject& object);
};

// Reply of GET "settings/public": the backend's defaults for a user who has chosen nothing.
struct PublicSettingsDTO {
    std::optional<QString> defaultLanguage;
    std::optional<QString> defaultCurrency;
    std::optional<QString> defaultCountry;

    bool operator==(const PublicSettingsDTO&) const = default;

    static PublicSettingsDTO fromJson(const QJsonObject& object);
};

// Reply of GET "documents/upload-policy".
struct DocumentUploadPolicyDTO {
    std::optional<QString> provider;
    std::optional<qint64> maxUploadBytes;
    std::optional<qint64> quotaBytes;
    std::optional<qint64> thumbnailMaxDimensionPx;

    bool operator==(const DocumentUploadPolicyDTO&) const = default;

    static DocumentUploadPolicyDTO fromJson(const QJsonObject& object);
};

} // namespace yorvane
