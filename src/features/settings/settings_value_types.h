#pragma once

#include "model/custom_color_set.h"
#include "model/user_profile.h"

#include <QObject>
// qqml.h, not only qqmlregistration.h: QML_FOREIGN names a helper that Qt 6.4 declares there.
#include <QtQml/qqml.h>

namespace yorvane {

// The profile values the settings pages take and hand back, as QML value types of Yorvane.Settings, so that
// the pages' properties and signals are typed for the QML tooling (the application's module registers the
// profile for its own views; a feature cannot import it). The model library stays free of QML.
struct SettingsUserProfileValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::UserProfile)
    QML_VALUE_TYPE(userProfile)
};

struct SettingsCustomColorSetValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::CustomColorSet)
    QML_VALUE_TYPE(customColorSet)
};

} // namespace yorvane
