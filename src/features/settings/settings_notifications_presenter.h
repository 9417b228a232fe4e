#pragma once

#include "features/settings/settings_rules.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the Notifications page shows for the desktop's notification status: the pill, its tint (a theme
// token name), the status symbol and sentence, and the button's label and whether it may be pressed.
class SettingsNotificationsPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "notDetermined", "available" or "unavailable".
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY changed)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY changed)
    Q_PROPERTY(QString pill READ pill NOTIFY changed)
    Q_PROPERTY(QString tint READ tint NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY changed)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY changed)
    Q_PROPERTY(bool granted READ granted NOTIFY changed)

public:
    explicit SettingsNotificationsPresenter(QObject* parent = nullptr);

    const QString& status() const { return status_; }
    void setStatus(const QString& status);
    bool loading() const { return loading_; }
    void setLoading(bool loading);

    QString pill() const { return view_.pill; }
    QString tint() const { return view_.tint; }
    QString icon() const { return view_.icon; }
    QString detail() const { return view_.detail; }
    QString buttonLabel() const { return view_.buttonLabel; }
    bool buttonEnabled() const { return view_.buttonEnabled; }
    bool granted() const { return view_.granted; }

Q_SIGNALS:
    void changed();

private:
    void update();

    QString status_ = QStringLiteral("notDetermined");
    bool loading_ = false;
    settings::NotificationStatusView view_;
};

} // namespace yorvane
