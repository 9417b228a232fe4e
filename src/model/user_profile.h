#pragma once

#include "model/custom_color_set.h"
#include "model/locale_preferences.h"
#include "model/privacy_preferences.h"
#include "model/theme_preset.h"
#include "model/wire_enum.h"

#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// Follow the system appearance, always light, always dark.
enum class AppThemeMode { system, light, dark };

template <> struct WireStrings<AppThemeMode> {
    static constexpr std::array table{std::pair{AppThemeMode::system, u"system"}, std::pair{AppThemeMode::light, u"light"},
                                      std::pair{AppThemeMode::dark, u"dark"}};
    static constexpr const char* name = "a theme mode";
};

// The signed-in person. No JSON form of its own: the local preference store and the backend mappers
// build it from their own records.
struct UserProfile {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString language MEMBER language)
    Q_PROPERTY(QString timezone MEMBER timezone)
    Q_PROPERTY(QString country MEMBER country)
    Q_PROPERTY(bool emailVerified MEMBER emailVerified)
    Q_PROPERTY(QString signupProvider MEMBER signupProvider)
    Q_PROPERTY(QString themeMode READ themeModeText)
    Q_PROPERTY(QString themePreset READ themePresetText)
    Q_PROPERTY(bool backgroundImageEnabled MEMBER backgroundImageEnabled)
    Q_PROPERTY(QVariant backgroundImagePath READ backgroundImagePathValue)
    Q_PROPERTY(yorvane::CustomColorSet customColors MEMBER customColors)
    Q_PROPERTY(yorvane::LocalePreferences locale MEMBER locale)
    Q_PROPERTY(yorvane::PrivacyPreferences privacy MEMBER privacy)

public:
    QUuid id;
    // Empty while nobody is signed in.
    QString email;
    QString displayName;
    // The native name of an interface language ("English", "Deutsch"); readers also accept a code or an
    // alias and resolve it with AppLanguageCatalog.
    QString language;
    // A time-zone identifier of the tz database ("Europe/London").
    QString timezone;
    // The country as displayed (its localized name); locale.countryCode holds the region code.
    QString country;
    bool emailVerified = false;
    QString signupProvider;
    AppThemeMode themeMode = AppThemeMode::system;
    ThemePreset themePreset = ThemePreset::yorvaneDarkGlassy;
    bool backgroundImageEnabled = false;
    std::optional<QString> backgroundImagePath;
    CustomColorSet customColors;
    LocalePreferences locale;
    PrivacyPreferences privacy;

    bool operator==(const UserProfile&) const = default;

    // The profile in force while nobody is signed in; a fresh random id on every call, the device's
    // current time zone.
    static UserProfile empty();

    QString themeModeText() const { return wireString(themeMode); }
    QString themePresetText() const { return wireString(themePreset); }
    QVariant backgroundImagePathValue() const;
};

} // namespace yorvane
