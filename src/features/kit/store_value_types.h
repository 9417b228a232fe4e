#pragma once

#include "notifications/overview_notifications_handle.h"
#include "store/data_store_handle.h"

#include <QObject>
// qqml.h, not only qqmlregistration.h: QML_FOREIGN names a helper that Qt 6.4 declares there.
#include <QtQml/qqml.h>

namespace yorvane {

// The store handle as a QML value type of Yorvane.Kit, so that views can pass it to the model's `store`
// property and the tooling knows the property's type.
struct DataStoreHandleValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::DataStoreHandle)
    QML_VALUE_TYPE(dataStoreHandle)
};

// The reminders handle the same way, for the `notifications` property of the models of dated screens.
struct OverviewNotificationsHandleValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::OverviewNotificationsHandle)
    QML_VALUE_TYPE(overviewNotificationsHandle)
};

} // namespace yorvane
