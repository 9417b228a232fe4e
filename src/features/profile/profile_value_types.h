#pragma once

#include "model/user_profile.h"

#include <QObject>
// qqml.h, not only qqmlregistration.h: QML_FOREIGN names a helper that Qt 6.4 declares there.
#include <QtQml/qqml.h>

namespace yorvane {

// The profile the pages take, as a QML value type of Yorvane.Profile, so that the pages' properties are typed
// for the QML tooling (a feature cannot import the application's module). The model library stays free of QML.
struct ProfileUserProfileValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::UserProfile)
    QML_VALUE_TYPE(userProfile)
};

} // namespace yorvane
