#pragma once

#include <QJsonObject>
#include <QObject>

namespace yorvane {

// Three privacy switches, all off in a new profile; all three keys are required in JSON.
struct PrivacyPreferences {
    Q_GADGET
    Q_PROPERTY(bool hideSensitiveFields MEMBER hideSensitiveFields)
    Q_PROPERTY(bool twoFactorEnabled MEMBER twoFactorEnabled)
    Q_PROPERTY(bool biometricUnlock MEMBER biometricUnlock)

public:
    bool hideSensitiveFields = false;
    bool twoFactorEnabled = false;
    bool biometricUnlock = false;

    bool operator==(const PrivacyPreferences&) const = default;

    static PrivacyPreferences fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

} // namespace yorvane
