#pragma once

#include <QObject>
#include <QString>

namespace yorvane {

// A quick-time button of the time picker: the time of day it sets, and its title in the person's locale and
// hour cycle ("09:00", "9:00 AM").
struct ScheduleQuickTime {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int hour MEMBER hour)
    Q_PROPERTY(int minute MEMBER minute)

public:
    QString title;
    int hour = 0;
    int minute = 0;

    bool operator==(const ScheduleQuickTime&) const = default;
};

} // namespace yorvane
