/*
 * Follows the active power profile over D-Bus and reduces it to one flag, low power or not. Each
 * known daemon is both subscribed to and asked for its present value; answers and change signals
 * meet in setProfile(), which announces only a flip of the flag.
 */
#include "platform/power_profile_watcher.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <array>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

struct Daemon {
    QString service;
    QString path;
};

// The same interface name as the service in both generations of the daemon.
const std::array<Daemon, 2>& daemons()
{
    static const std::array<Daemon, 2> all{Daemon{u"net.hadess.PowerProfiles"_s, u"/net/hadess/PowerProfiles"_s},
                                           Daemon{u"org.freedesktop.UPower.PowerProfiles"_s,
                                                  u"/org/freedesktop/UPower/PowerProfiles"_s}};
    return all;
}

const QString kProperties = u"org.freedesktop.DBus.Properties"_s;

} // namespace

PowerProfileWatcher::PowerProfileWatcher(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus))
{
    // Without a bus nothing is followed, and the flag keeps its initial value.
    if (!bus_.isConnected())
        return;
    for (const Daemon& daemon : daemons()) {
        // Changes are followed even before the daemon starts, so a later start is seen too.
        bus_.connect(daemon.service, daemon.path, kProperties, u"PropertiesChanged"_s, this,
                     SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        // The signal reports changes only, so the present value is asked for. Subscribing first
        // means that a change in between is not lost.
        read(daemon.service, daemon.path, daemon.service);
    }
}

bool PowerProfileWatcher::isLowPowerProfile(const QString& profile) { return profile == u"power-saver"; }

void PowerProfileWatcher::read(const QString& service, const QString& path, const QString& interface)
{
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, kProperties, u"Get"_s);
    get << interface << u"ActiveProfile"_s;
    // Asynchronous, so the caller never waits for a daemon. As a child of this object the pending
    // call goes away with it, and the handler cannot run on a destroyed watcher.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        // A daemon that is not there answers with an error: nothing changes.
        if (reply.isValid())
            setProfile(reply.value().variant().toString());
    });
}

// Connected by its text signature in SLOT(), so a new name or other parameter types would break
// the connection only at run time.
void PowerProfileWatcher::propertiesChanged(const QString& interface, const QVariantMap& changed,
                                            const QStringList& invalidated)
{
    Q_UNUSED(interface);
    if (changed.contains(u"ActiveProfile"_s)) {
        setProfile(changed.value(u"ActiveProfile"_s).toString());
        return;
    }
    // An invalidated property comes without its value. The daemon's path is not passed in here, so
    // both are asked again.
    if (invalidated.contains(u"ActiveProfile"_s)) {
        for (const Daemon& daemon : daemons())
            read(daemon.service, daemon.path, daemon.service);
    }
}

void PowerProfileWatcher::setProfile(const QString& profile)
{
    const bool low = isLowPowerProfile(profile);
    // Going from "balanced" to "performance" keeps the flag false and emits nothing. An empty or
    // unknown profile counts as not low power.
    if (low == lowPower_)
        return;
    lowPower_ = low;
    Q_EMIT lowPowerChanged();
}

} // namespace yorvane
