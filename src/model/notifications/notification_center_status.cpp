/*
 * Supplies the shared blank state of the notification centre and picks the one sentence shown for
 * a given state, from its message, its status word, its list or the backend's assumptions.
 */
#include "model/notifications/notification_center_status.h"

using namespace Qt::StringLiterals;

namespace yorvane {

const NotificationCenterStatus& NotificationCenterStatus::empty()
{
    static const NotificationCenterStatus state;
    return state;
}

QString NotificationCenterStatus::displayMessage() const
{
    // An empty message counts as none, so the status decides.
    if (message && !message->isEmpty())
        return *message;
    const auto firstAssumptionOr = [&](const QString& otherwise) {
        return assumptions.isEmpty() ? otherwise : assumptions.first();
    };
    // Counts the loaded list, not counts.totalUnread, so read items are included.
    if (status == u"ready"_s)
        return notifications.isEmpty() ? u"No notifications"_s
                                       : QString::number(notifications.size()) + u" notifications"_s;
    if (status == u"unavailable"_s)
        return firstAssumptionOr(u"Notifications require Yorvane Cloud."_s);
    if (status == u"error"_s)
        return firstAssumptionOr(u"Notifications could not be loaded."_s);
    if (status == u"idle"_s)
        return u"Notifications have not been loaded yet."_s;
    // A word such as "syncing" without assumptions gives "Notification status: syncing."
    return firstAssumptionOr(u"Notification status: "_s + status + u"."_s);
}

} // namespace yorvane
