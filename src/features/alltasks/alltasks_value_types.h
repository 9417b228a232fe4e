#pragma once

#include "model/user_profile.h"

#include <QObject>
// qqml.h, not only qqmlregistration.h: QML_FOREIGN names a helper that Qt 6.4 declares there.
#include <QtQml/qqml.h>

namespace yorvane {

// The signed-in person as the All Tasks views take it (the rows name who work is assigned to), registered in
// this module so that the screen's property is typed for the QML tooling; a feature cannot import the
// application's module, which registers it for its own views.
struct AllTasksUserProfileValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::UserProfile)
    QML_VALUE_TYPE(userProfile)
};

} // namespace yorvane
