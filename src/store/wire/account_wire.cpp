/*
 * Copies the JSON of account, workspace and settings replies into plain records, one key at a
 * time, and keeps nothing between calls. Smaller records nest in larger ones: the bootstrap asks
 * for an account wrapper, profiles and workspaces by record type, and the wrapper asks for a
 * profile in turn. Keys are looked up in camelCase, so a reply must be converted first; a
 * snake_case key would simply count as absent. Nothing is defaulted or merged, so callers must
 * handle absent fields.
 */
#include "store/wire/account_wire.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

UserProfileDTO UserProfileDTO::fromJson(const QJsonObject& object)
{
    UserProfileDTO dto;
    dto.id = json::optional<FlexibleString>(object, u"id"_s);
    dto.userId = json::optional<FlexibleString>(object, u"userId"_s);
    dto.email = json::optional<QString>(object, u"email"_s);
    dto.name = wire::optionalText(object, u"name"_s);
    dto.displayName = json::optional<QString>(object, u"displayName"_s);
    dto.language = json::optional<QString>(object, u"language"_s);
    dto.timezone = json::optional<QString>(object, u"timezone"_s);
    dto.country = json::optional<QString>(object, u"country"_s);
    dto.countryCode = json::optional<QString>(object, u"countryCode"_s);
    dto.currency = json::optional<QString>(object, u"currency"_s);
    // Stays absent when the reply does not say, which is different from a stated false.
    dto.emailVerified = json::optional<bool>(object, u"emailVerified"_s);
    dto.signupProvider = json::optional<QString>(object, u"signupProvider"_s);
    // The theme fields are kept as raw text, so an unfamiliar name passes through here unchanged.
    dto.theme = json::optional<QString>(object, u"theme"_s);
    dto.themeMode = json::optional<QString>(object, u"themeMode"_s);
    dto.themePreset = json::optional<QString>(object, u"themePreset"_s);
    return dto;
}

BootstrapAccountDTO BootstrapAccountDTO::fromJson(const QJsonObject& object)
{
    // Filled by position: the order must follow the member order in the header.
    return {json::optional<UserProfileDTO>(object, u"user"_s),
            json::optional<EnterpriseBillingSummaryDTO>(object, u"enterpriseMembership"_s)};
}

WorkspaceDTO WorkspaceDTO::fromJson(const QJsonObject& object)
{
    WorkspaceDTO dto;
    dto.id = json::optional<FlexibleString>(object, u"id"_s);
    dto.name = wire::optionalText(object, u"name"_s);
    // The three mode keys are read independently and none takes precedence here; WorkspaceSyncDTO
    // reads the same three.
    dto.mode = json::optional<QString>(object, u"mode"_s);
    dto.syncMode = json::optional<QString>(object, u"syncMode"_s);
    dto.workspaceMode = json::optional<QString>(object, u"workspaceMode"_s);
    dto.iconMode = json::optional<QString>(object, u"iconMode"_s);
    dto.iconKey = json::optional<QString>(object, u"iconKey"_s);
    dto.iconColor = json::optional<QString>(object, u"iconColor"_s);
    dto.customIconSizeBytes = json::optional<qint64>(object, u"customIconSizeBytes"_s);
    // Takes text or a number: 1700000000 counts as seconds, while 1700000000000 is above 10^10 and
    // is divided by 1000, giving the same instant.
    dto.customIconUpdatedAt = optionalBackendDate(object, u"customIconUpdatedAt"_s);
    dto.createdAt = optionalBackendDate(object, u"createdAt"_s);
    return dto;
}

UserBootstrapDTO UserBootstrapDTO::fromJson(const QJsonObject& object)
{
    UserBootstrapDTO dto;
    dto.account = json::optional<BootstrapAccountDTO>(object, u"account"_s);
    dto.user = json::optional<UserProfileDTO>(object, u"user"_s);
    dto.profile = json::optional<UserProfileDTO>(object, u"profile"_s);
    dto.workspace = json::optional<WorkspaceDTO>(object, u"workspace"_s);
    // An absent list stays distinct from an empty one.
    dto.workspaces = json::optional<QList<WorkspaceDTO>>(object, u"workspaces"_s);
    return dto;
}

ProfileResponseDTO ProfileResponseDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<UserProfileDTO>(object, u"profile"_s)};
}

WorkspaceOverviewDTO WorkspaceOverviewDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<WorkspaceDTO>(object, u"workspace"_s)};
}

WorkspaceSyncDTO WorkspaceSyncDTO::fromJson(const QJsonObject& object)
{
    WorkspaceSyncDTO dto;
    dto.mode = json::optional<QString>(object, u"mode"_s);
    dto.syncMode = json::optional<QString>(object, u"syncMode"_s);
    dto.workspaceMode = json::optional<QString>(object, u"workspaceMode"_s);
    // An unreadable date throws, so the modes already read above are lost with it.
    dto.lastSyncedAt = optionalBackendDate(object, u"lastSyncedAt"_s);
    return dto;
}

PublicSettingsDTO PublicSettingsDTO::fromJson(const QJsonObject& object)
{
    // All three members have the same type, so swapping two keys would still compile and mix up
    // the defaults.
    return {json::optional<QString>(object, u"defaultLanguage"_s), json::optional<QString>(object, u"defaultCurrency"_s),
            json::optional<QString>(object, u"defaultCountry"_s)};
}

DocumentUploadPolicyDTO DocumentUploadPolicyDTO::fromJson(const QJsonObject& object)
{
    DocumentUploadPolicyDTO dto;
    dto.provider = json::optional<QString>(object, u"provider"_s);
    dto.maxUploadBytes = json::optional<qint64>(object, u"maxUploadBytes"_s);
    dto.quotaBytes = json::optional<qint64>(object, u"quotaBytes"_s);
    dto.thumbnailMaxDimensionPx = json::optional<qint64>(object, u"thumbnailMaxDimensionPx"_s);
    return dto;
}

} // namespace yorvane
