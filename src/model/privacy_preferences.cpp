/*
 * Converts the privacy switches to and from a JSON object, using the same key names both ways so
 * that what toJson() writes can be read by fromJson().
 */
#include "model/privacy_preferences.h"

#include "core/json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

PrivacyPreferences PrivacyPreferences::fromJson(const QJsonObject& object)
{
    PrivacyPreferences p;
    p.hideSensitiveFields = json::required<bool>(object, u"hideSensitiveFields"_s);
    p.twoFactorEnabled = json::required<bool>(object, u"twoFactorEnabled"_s);
    p.biometricUnlock = json::required<bool>(object, u"biometricUnlock"_s);
    return p;
}

QJsonObject PrivacyPreferences::toJson() const
{
    // Switches that are off are written too, because fromJson() requires their keys.
    return QJsonObject{{u"hideSensitiveFields"_s, hideSensitiveFields},
                       {u"twoFactorEnabled"_s, twoFactorEnabled},
                       {u"biometricUnlock"_s, biometricUnlock}};
}

} // namespace yorvane
