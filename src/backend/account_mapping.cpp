/*
 * Builds the domain's UserProfile and Workspace from records whose fields may each be absent. A
 * record that is missing altogether is replaced by an empty one, so the field rules need no null
 * checks of their own. For the user, chosenRecord first picks one profile record, then firstOf
 * takes the first source that holds a value, field by field. The workspace is filled in the same
 * way, with its data mode left to syncModeFromBackendMode.
 */
#include "backend/account_mapping.h"

#include "backend/api_client_error.h"
#include "core/days.h"
#include "core/ids.h"
#include "model/app_country_catalog.h"
#include "model/app_language_catalog.h"
#include "model/current_locale.h"
#include "store/wire/entity_icon_wire.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Presence decides, not content: an empty text counts as a value and ends the search, so {nullopt,
// "", "Ann"} gives "" and not "Ann".
template <class T> std::optional<T> firstOf(std::initializer_list<std::optional<T>> sources)
{
    for (const std::optional<T>& source : sources) {
        if (source)
            return source;
    }
    return std::nullopt;
}

// The record is taken whole and never merged. Once `profile` is present, a field missing from it
// is not looked up in the bootstrap; it can only come from the session's user, the public settings
// or a default. A bootstrap account without a user falls through to the bootstrap's own user.
std::optional<UserProfileDTO> chosenRecord(const std::optional<UserBootstrapDTO>& bootstrap,
                                           const std::optional<UserProfileDTO>& profile)
{
    if (profile)
        return profile;
    if (!bootstrap)
        return std::nullopt;
    if (bootstrap->profile)
        return bootstrap->profile;
    if (bootstrap->account && bootstrap->account->user)
        return bootstrap->account->user;
    return bootstrap->user;
}

} // namespace

UserProfile userProfileFromBackend(const std::optional<UserBootstrapDTO>& bootstrap,
                                   const std::optional<BetterAuthSessionDTO>& session,
                                   const std::optional<UserProfileDTO>& profile,
                                   const std::optional<PublicSettingsDTO>& publicSettings, UserIdRule rule)
{
    const UserProfileDTO record = chosenRecord(bootstrap, profile).value_or(UserProfileDTO{});
    const BetterAuthUserDTO sessionUser = session && session->user ? *session->user : BetterAuthUserDTO{};
    const PublicSettingsDTO defaults = publicSettings.value_or(PublicSettingsDTO{});

    UserProfile user;
    // Only the first id present is parsed. If record.id is there but is not a UUID, neither
    // record.userId nor the session's id is tried, and the rule chooses between the error and a
    // random id.
    const std::optional<FlexibleString> id = firstOf({record.id, record.userId, sessionUser.id});
    if (const std::optional<QUuid> parsed = id ? ids::parse(id->value) : std::nullopt)
        user.id = *parsed;
    else if (rule == UserIdRule::required)
        throw APIClientError::decoding(u"User profile response could not be mapped."_s);
    else
        user.id = QUuid::createUuid();

    user.email = firstOf({record.email, sessionUser.email}).value_or(QString());
    user.displayName = firstOf({record.displayName, record.name, sessionUser.displayName, sessionUser.name})
                           .value_or(u"Yorvane User"_s);
    // The profile keeps the language's display name rather than its code, and namingLocale below
    // is derived from it, so this has to be set first.
    user.language = AppLanguageCatalog::displayName(firstOf({record.language, defaults.defaultLanguage}));
    user.timezone = record.timezone.value_or(QString::fromUtf8(DeviceTimeZone::current().id()));

    // The country is shown in the user's language, named for the region they gave where they gave one.
    const std::optional<QString> region = firstOf({record.countryCode, record.country});
    const QString namingLocale = AppLanguageCatalog::localeIdentifier(user.language, region);
    // Here the country goes before its code, the reverse of `region`. With country "Germany" and
    // countryCode "DE", the region is "DE" while the option is looked up by "Germany".
    const QString rawCountry = firstOf({record.country, record.countryCode, defaults.defaultCountry}).value_or(u"GB"_s);
    user.country = AppCountryCatalog::option(rawCountry, namingLocale).name;

    user.emailVerified = firstOf({record.emailVerified, sessionUser.emailVerified}).value_or(false);
    user.signupProvider = record.signupProvider.value_or(u"Email"_s);
    // A text that fromWireString does not recognise ends at the default, so an unknown theme does
    // not make the whole mapping fail.
    user.themeMode = fromWireString<AppThemeMode>(record.themeMode.value_or(QString())).value_or(AppThemeMode::system);
    user.themePreset = fromWireString<ThemePreset>(firstOf({record.themePreset, record.theme}).value_or(QString()))
                           .value_or(ThemePreset::yorvaneDarkGlassy);

    // Put in upper case before the lookup, so "eur" is looked up as "EUR".
    const QString currency = firstOf({record.currency, defaults.defaultCurrency}).value_or(QString()).toUpper();
    user.locale.currency = CurrencyCode::fromRawValue(currency).value_or(CurrencyCode());
    // Looked up from the same rawCountry as the name, but with the current locale instead of the
    // one made from the user's language.
    user.locale.countryCode = AppCountryCatalog::option(rawCountry, currentLocaleId()).code;
    // These formats come from no record: every profile mapped here starts with them, whatever the
    // backend sent.
    user.locale.dateFormat = DateFormatStyle::longDMY;
    user.locale.timeFormat = TimeFormatStyle::h24;
    user.locale.weekStart = WeekStart::monday;
    user.locale.numberFormat = NumberFormatStyle::commaDot;
    user.locale.setPriceHistoryCurrencies(LocalePreferences::defaultPriceHistoryCurrencies());
    return user;
}

Workspace workspaceFromBackend(const std::optional<WorkspaceDTO>& workspace, const std::optional<WorkspaceSyncDTO>& sync)
{
    const WorkspaceDTO record = workspace.value_or(WorkspaceDTO{});
    const WorkspaceSyncDTO syncRecord = sync.value_or(WorkspaceSyncDTO{});
    Workspace out;
    out.id = BackendMapper::uuid(record.id);
    out.name = record.name.value_or(u"Yorvane Workspace"_s);
    // The workspace record's three fields go before those of the sync record, so a sync record
    // with "local" has no effect once the workspace names a mode.
    out.syncMode = syncModeFromBackendMode(firstOf({record.syncMode, record.workspaceMode, record.mode, syncRecord.syncMode,
                                                    syncRecord.workspaceMode, syncRecord.mode}));
    // Without a creation time the clock's present time is taken, so mapping the same record twice
    // can give two different values.
    out.createdAt = record.createdAt.value_or(Clock::current().now());
    // The icon's fields lie flat in the workspace record. Gathering them in an EntityIconDTO
    // leaves their conversion to its toModel.
    EntityIconDTO icon;
    icon.iconMode = record.iconMode;
    icon.iconKey = record.iconKey;
    icon.iconColor = record.iconColor;
    icon.customIconUpdatedAt = record.customIconUpdatedAt;
    icon.customIconSizeBytes = record.customIconSizeBytes;
    out.icon = icon.toModel();
    return out;
}

SyncMode syncModeFromBackendMode(const std::optional<QString>& mode)
{
    // The comparison is exact and case-sensitive: "local_only" is local, "Local" is the cloud.
    if (mode && (*mode == u"local" || *mode == u"local_only" || *mode == u"local_reference"))
        return SyncMode::local;
    return SyncMode::yorvaneCloud;
}

} // namespace yorvane
