#pragma once

#include "platform/desktop_notifier.h"

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane {

// The desktop notifier over org.freedesktop.Notifications on a D-Bus connection (the session bus). The
// service's capabilities are asked once, without blocking; what is shown before they arrive waits for them.
// A user's text goes in the body escaped when the service reads the body as markup, and the message sound is
// asked for only from a service that plays sounds.
class DBusDesktopNotifier : public QObject, public DesktopNotifier {
    Q_OBJECT

public:
    explicit DBusDesktopNotifier(QDBusConnection connection = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    void show(const DesktopNotification& notification) override;

    // The body as sent to a service with the given capabilities.
    static QString bodyFor(const QString& text, const QStringList& capabilities);

private:
    void askCapabilities();
    void send(const DesktopNotification& notification);

    QDBusConnection connection_;
    std::optional<QStringList> capabilities_;
    bool asking_ = false;
    QList<DesktopNotification> waiting_;
};

} // namespace yorvane
