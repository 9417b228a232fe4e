#pragma once

// The person's appearance, language, region, format and privacy choices kept on this computer, one JSON
// document per account, so that choices the backend does not keep still hold here. The application state
// lays them over every profile it receives and writes them back after each change.
//
// Storage: one value per account in a small settings file under the user's configuration folder
// (Yorvane/local-preferences.ini). Safe from any thread: every access holds one process-wide lock and uses
// its own settings object. A missing or unreadable document counts as none; nothing here reports an error.

#include "model/user_profile.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane {

// The stored document.
struct LocalUserPreferences {
    static constexpr int currentSchemaVersion = 4;

    int schemaVersion = currentSchemaVersion;
    QString language;
    QString timezone;
    QString country;
    AppThemeMode themeMode = AppThemeMode::system;
    ThemePreset themePreset = ThemePreset::yorvaneDarkGlassy;
    // Always written; documents of older versions may lack it.
    std::optional<bool> backgroundImageEnabled;
    std::optional<QString> backgroundImagePath;
    CustomColorSet customColors;
    LocalePreferences locale;
    PrivacyPreferences privacy;
    // The comparison currencies exactly as stored, before the locale preferences normalized them: the
    // one-time move away from the former default looks at these.
    QStringList storedPriceHistoryCurrencies;

    static LocalUserPreferences fromProfile(const UserProfile& profile);
    // Every field but the two background ones is required; unknown theme values fail the read.
    static LocalUserPreferences fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    // Overwrites the profile's preference fields: language and country resolved through their catalogs in
    // the current locale, the locale's country code from the resolved country.
    void applyTo(UserProfile& profile) const;
};

class LocalPreferencesStore {
public:
    // The settings file under the user's configuration folder, or the one given.
    explicit LocalPreferencesStore(const std::optional<QString>& filePath = {});

    // "yorvane.localPreferences.email." and the trimmed lower-case e-mail, or "yorvane.localPreferences.local"
    // without one.
    static QString storageKey(const UserProfile& profile);

    void save(const UserProfile& profile) const;
    std::optional<LocalUserPreferences> load(const UserProfile& profile) const;
    // The profile with the stored preferences laid over it; without a stored document only the theme preset
    // changes (to the default one). The former preset "yorvane" becomes the default one too.
    UserProfile apply(const UserProfile& profile) const;

private:
    QString filePath_;
};

} // namespace yorvane
