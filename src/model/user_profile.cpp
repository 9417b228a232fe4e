/*
 * Builds the profile used while nobody is signed in and exposes the optional background path to
 * QML.
 */
#include "model/user_profile.h"

#include "core/days.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

UserProfile UserProfile::empty()
{
    UserProfile p;
    // The id takes part in operator==, so two results of empty() differ even when everything else
    // matches.
    p.id = QUuid::createUuid();
    p.displayName = u"Yorvane User"_s;
    p.language = u"English"_s;
    p.timezone = QString::fromUtf8(DeviceTimeZone::current().id());
    p.country = u"GB"_s;
    p.emailVerified = true;
    p.signupProvider = u"Email"_s;
    p.themeMode = AppThemeMode::system;
    p.themePreset = ThemePreset::yorvaneDarkGlassy;
    return p;
}

QVariant UserProfile::backgroundImagePathValue() const { return optionalVariant(backgroundImagePath); }

} // namespace yorvane
