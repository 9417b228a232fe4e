#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace yorvane {

// Whether the desktop shows our reminders. The desktop's notification service asks no permission: it is
// there or it is not, so the state is "notDetermined" until first read, then "available" or "unavailable".
class LocalNotificationAccess : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application state owns the notification access.")
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)

public:
    // Whether a notification service runs; blocks briefly, so it runs off the GUI thread.
    using Probe = std::function<bool()>;

    explicit LocalNotificationAccess(Probe probe = {}, QObject* parent = nullptr);

    // Asks the session bus for the freedesktop notification service.
    static bool desktopServiceRuns();

    const QString& status() const { return status_; }
    const QString& message() const { return message_; }
    bool isLoading() const { return loading_; }

    // Reads the status again (at start, whenever the window comes forward and when the settings page shows).
    Q_INVOKABLE void refresh();
    // The settings page's request: the status, with a sentence about what it means.
    Q_INVOKABLE void request();

Q_SIGNALS:
    void changed();

private:
    void read(bool withMessage);

    Probe probe_;
    QString status_;
    QString message_;
    bool loading_ = false;
};

} // namespace yorvane
