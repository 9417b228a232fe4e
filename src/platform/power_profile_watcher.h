#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace yorvane {

// Whether the desktop runs in power-saver mode, as power-profiles-daemon tells it on the system bus (under its
// older name net.hadess.PowerProfiles or its newer org.freedesktop.UPower.PowerProfiles). Where no such
// service runs the computer never counts as saving power. Lives on the GUI thread.
class PowerProfileWatcher : public QObject {
    Q_OBJECT

public:
    explicit PowerProfileWatcher(QDBusConnection bus = QDBusConnection::systemBus(), QObject* parent = nullptr);

    bool lowPower() const { return lowPower_; }

    // Only the daemon's "power-saver" profile counts; "balanced", "performance" and unknown names do not.
    static bool isLowPowerProfile(const QString& profile);

Q_SIGNALS:
    void lowPowerChanged();

private Q_SLOTS:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void read(const QString& service, const QString& path, const QString& interface);
    void setProfile(const QString& profile);

    QDBusConnection bus_;
    bool lowPower_ = false;
};

} // namespace yorvane
