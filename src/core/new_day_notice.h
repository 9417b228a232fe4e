#pragma once

#include "core/clock_alarm.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimeZone>

namespace yorvane {

// Announces that the person's "today" may have changed, so that every view that marks or selects today reads
// it again: at the person's midnight, after their zone or the device's changed, and after the computer woke
// (a sleeping computer misses its midnight timer; the notice looks again at least once a minute of awake
// time). It waits on the current clock, so a test that moves the clock past midnight hears it as a person
// would. Made on first use and living on the thread of the application object, like every QObject of the GUI.
class NewDayNotice final : public QObject {
    Q_OBJECT

public:
    static NewDayNotice& instance();

    // The person's day this notice saw when it looked last.
    QString day() const { return day_; }

    // Looks again now and announces when the person's day or either zone differs from the last look.
    Q_INVOKABLE void check();

    // Milliseconds from `now` to the next start of a day in `zone` (at least one).
    static qint64 msecsToNextDay(const QDateTime& now, const QTimeZone& zone);

    // Asks the notice, if one was made, to look again from its own thread; safe from any thread.
    static void zonesMayHaveChanged();

Q_SIGNALS:
    void dayChanged();

private:
    NewDayNotice();
    void remember();
    void schedule();

    ClockAlarm alarm_;
    QString day_;
    QByteArray personZone_;
    QByteArray deviceZone_;
};

} // namespace yorvane
