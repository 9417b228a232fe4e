#include "store/local/local_preferences_store.h"

#include "core/json.h"
#include "model/app_country_catalog.h"
#include "model/app_language_catalog.h"
#include "model/current_locale.h"
#include "store/local/local_private_files.h"
#include "store/local/local_store_log.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>

#include <exception>
#include <mutex>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

const QString kKeyPrefix = u"yorvane.localPreferences"_s;

// One lock for every store of the process: settings objects of one file must not write at the same time.
std::mutex settingsMutex;

// The file's keys hold e-mail addresses: it is the person's alone, also when an older run left it open to
// others. The caller holds settingsMutex.
void keepPrivate(const QString& file, bool create)
{
    if (create) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        LocalPrivateFiles::createFile(file);
    }
    LocalPrivateFiles::narrowFile(file);
}

} // namespace

LocalUserPreferences LocalUserPreferences::fromProfile(const UserProfile& profile)
{
    LocalUserPreferences out;
    out.language = profile.language;
    out.timezone = profile.timezone;
    out.country = profile.country;
    out.themeMode = profile.themeMode;
    out.themePreset = profile.themePreset;
    out.backgroundImageEnabled = profile.backgroundImageEnabled;
    out.backgroundImagePath = profile.backgroundImagePath;
    out.customColors = profile.customColors;
    out.locale = profile.locale;
    out.privacy = profile.privacy;
    out.storedPriceHistoryCurrencies = profile.locale.priceHistoryCurrencies();
    return out;
}

LocalUserPreferences LocalUserPreferences::fromJson(const QJsonObject& object)
{
    LocalUserPreferences out;
    out.schemaVersion = int(json::required<qint64>(object, u"schemaVersion"_s));
    out.language = json::required<QString>(object, u"language"_s);
    out.timezone = json::required<QString>(object, u"timezone"_s);
    out.country = json::required<QString>(object, u"country"_s);
    out.themeMode = json::required<AppThemeMode>(object, u"themeMode"_s);
    out.themePreset = json::required<ThemePreset>(object, u"themePreset"_s);
    out.backgroundImageEnabled = json::optional<bool>(object, u"backgroundImageEnabled"_s);
    out.backgroundImagePath = json::optional<QString>(object, u"backgroundImagePath"_s);
    out.customColors = json::required<CustomColorSet>(object, u"customColors"_s);
    out.locale = json::required<LocalePreferences>(object, u"locale"_s);
    out.privacy = json::required<PrivacyPreferences>(object, u"privacy"_s);
    out.storedPriceHistoryCurrencies = json::optional<QStringList>(object.value(u"locale"_s).toObject(),
                                                                   u"priceHistoryCurrencies"_s)
                                           .value_or(QStringList());
    return out;
}

QJsonObject LocalUserPreferences::toJson() const
{
    QJsonObject object{{u"schemaVersion"_s, currentSchemaVersion},
                       {u"language"_s, language},
                       {u"timezone"_s, timezone},
                       {u"country"_s, country},
                       {u"themeMode"_s, wireString(themeMode)},
                       {u"themePreset"_s, wireString(themePreset)},
                       {u"backgroundImageEnabled"_s, backgroundImageEnabled.value_or(false)},
                       {u"customColors"_s, customColors.toJson()},
                       {u"locale"_s, locale.toJson()},
                       {u"privacy"_s, privacy.toJson()}};
    json::putOptional(object, u"backgroundImagePath"_s, backgroundImagePath);
    return object;
}

void LocalUserPreferences::applyTo(UserProfile& profile) const
{
    profile.language = AppLanguageCatalog::displayName(language);
    profile.timezone = timezone;
    const CountryOption country = AppCountryCatalog::option(this->country, currentLocaleId());
    profile.country = country.name;
    profile.themeMode = themeMode;
    profile.themePreset = themePreset;
    profile.backgroundImageEnabled = backgroundImageEnabled.value_or(false);
    profile.backgroundImagePath = backgroundImagePath;
    profile.customColors = customColors;
    profile.locale = locale;
    // Documents before version 4 that still hold the former default get the current one.
    if (schemaVersion <= 3
        && LocalePreferences::normalizedPriceHistoryCurrencies(storedPriceHistoryCurrencies)
            == LocalePreferences::legacyDefaultPriceHistoryCurrencies())
        profile.locale.setPriceHistoryCurrencies(LocalePreferences::defaultPriceHistoryCurrencies());
    profile.locale.countryCode = country.code;
    profile.privacy = privacy;
}

LocalPreferencesStore::LocalPreferencesStore(const std::optional<QString>& filePath)
    : filePath_(filePath.value_or(
          QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
              .filePath(u"Yorvane/local-preferences.ini"_s)))
{
}

QString LocalPreferencesStore::storageKey(const UserProfile& profile)
{
    const QString email = profile.email.trimmed().toLower();
    return email.isEmpty() ? kKeyPrefix + u".local"_s : kKeyPrefix + u".email."_s + email;
}

void LocalPreferencesStore::save(const UserProfile& profile) const
{
    const QByteArray bytes = json::compact(LocalUserPreferences::fromProfile(profile).toJson());
    std::lock_guard lock(settingsMutex);
    keepPrivate(filePath_, true);
    QSettings settings(filePath_, QSettings::IniFormat);
    settings.setValue(storageKey(profile), bytes);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcLocalStore) << "The preferences could not be written to" << filePath_;
}

std::optional<LocalUserPreferences> LocalPreferencesStore::load(const UserProfile& profile) const
{
    QVariant value;
    {
        std::lock_guard lock(settingsMutex);
        keepPrivate(filePath_, false);
        QSettings settings(filePath_, QSettings::IniFormat);
        value = settings.value(storageKey(profile));
    }
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    try {
        const QJsonDocument document = QJsonDocument::fromJson(value.toByteArray());
        if (!document.isObject())
            return std::nullopt;
        return LocalUserPreferences::fromJson(document.object());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

UserProfile LocalPreferencesStore::apply(const UserProfile& profile) const
{
    UserProfile result = profile;
    const std::optional<LocalUserPreferences> stored = load(profile);
    if (stored)
        stored->applyTo(result);
    if (!stored || result.themePreset == ThemePreset::yorvane)
        result.themePreset = ThemePreset::yorvaneDarkGlassy;
    return result;
}

} // namespace yorvane
