/*
 * Finds out whether a notification service runs and publishes the answer through the changed
 * signal. Both refresh and request go through read; only request raises the loading flag and sets
 * a message, so a quiet refresh leaves the shown text alone.
 */
#include "app/state/local_notification_access.h"

#include "core/async.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

using namespace Qt::StringLiterals;

namespace yorvane {

LocalNotificationAccess::LocalNotificationAccess(Probe probe, QObject* parent)
    : QObject(parent), probe_(probe ? std::move(probe) : Probe(&LocalNotificationAccess::desktopServiceRuns)),
      status_(u"notDetermined"_s)
{
}

bool LocalNotificationAccess::desktopServiceRuns()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    // A failed bus call yields the default value, false, and so counts as no service.
    return bus.interface()->isServiceRegistered(u"org.freedesktop.Notifications"_s).value();
}

void LocalNotificationAccess::refresh()
{
    read(false);
}

void LocalNotificationAccess::request()
{
    loading_ = true;
    message_ = u"Checking the system's notification service..."_s;
    Q_EMIT changed();
    read(true);
}

void LocalNotificationAccess::read(bool withMessage)
{
    // The probe is copied into the task, so the work doesn't touch this object's members from
    // another thread.
    runAsync(
        this, [probe = probe_] { return probe(); },
        [this, withMessage](bool available) {
            status_ = available ? u"available"_s : u"unavailable"_s;
            // A quiet refresh that finishes during a request must not end that request's loading
            // state.
            if (withMessage) {
                message_ = available
                    ? u"Notifications enabled. Home, Agenda and All Tasks will schedule local reminders after their next refresh."_s
                    : u"The system has no notification service running. Start one in your desktop session to get Yorvane reminders."_s;
                loading_ = false;
            }
            Q_EMIT changed();
        },
        [this, withMessage](const QString& message) {
            // A probe that fails counts as unavailable.
            status_ = u"unavailable"_s;
            if (withMessage) {
                message_ = message;
                loading_ = false;
            }
            Q_EMIT changed();
        });
}

} // namespace yorvane
