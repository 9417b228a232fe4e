#pragma once

#include "platform/power_profile_watcher.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// Whether the computer saves power, for the views that hold back their motion then.
class WeatherPowerSaving : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    explicit WeatherPowerSaving(QObject* parent = nullptr);

    bool active() const { return watcher_.lowPower(); }

Q_SIGNALS:
    void activeChanged();

private:
    PowerProfileWatcher watcher_;
};

} // namespace yorvane
