#include "core/new_day_notice.h"

#include "core/days.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace yorvane {

namespace {
// The longest wait between two looks: bounds how late a wake from sleep or a change of the system zone is seen.
constexpr qint64 kLongestWaitMsecs = 60'000;
// The shortest: a timer that fired a little early, or a clock that stands still, looks again a second later
// rather than at once.
constexpr qint64 kShortestWaitMsecs = 1'000;

std::atomic<NewDayNotice*> g_notice{nullptr};
} // namespace

NewDayNotice& NewDayNotice::instance()
{
    static NewDayNotice* notice = [] {
        auto* made = new NewDayNotice;
        if (QCoreApplication* app = QCoreApplication::instance(); app && made->thread() != app->thread())
            made->moveToThread(app->thread());
        g_notice.store(made);
        return made;
    }();
    return *notice;
}

NewDayNotice::NewDayNotice()
    : alarm_(this)
{
    connect(&alarm_, &ClockAlarm::rang, this, &NewDayNotice::check);
    remember();
    QMetaObject::invokeMethod(this, &NewDayNotice::schedule, Qt::QueuedConnection);
}

void NewDayNotice::remember()
{
    day_ = personTodayKey();
    personZone_ = PersonTimeZone::current().id();
    deviceZone_ = DeviceTimeZone::current().id();
}

void NewDayNotice::check()
{
    const QString lastDay = day_;
    const QByteArray lastPerson = personZone_, lastDevice = deviceZone_;
    remember();
    schedule();
    if (day_ != lastDay || personZone_ != lastPerson || deviceZone_ != lastDevice)
        Q_EMIT dayChanged();
}

void NewDayNotice::schedule()
{
    const Clock& clock = Clock::current();
    const QDateTime now = clock.now();
    const qint64 toNextDay = msecsToNextDay(now, PersonTimeZone::current());
    // A clock moved by hand tells the notice when it moves, and a zone set here tells it too: it needs no
    // looks between.
    const qint64 wait = clock.passesByItself() ? std::clamp(toNextDay, kShortestWaitMsecs, kLongestWaitMsecs)
                                               : toNextDay;
    alarm_.ringAt(now.addMSecs(wait));
}

qint64 NewDayNotice::msecsToNextDay(const QDateTime& now, const QTimeZone& zone)
{
    const QDateTime next = days::startOfDay(days::dayIn(now, zone).addDays(1), zone);
    return std::max<qint64>(1, now.msecsTo(next));
}

void NewDayNotice::zonesMayHaveChanged()
{
    if (NewDayNotice* notice = g_notice.load())
        QMetaObject::invokeMethod(notice, &NewDayNotice::check, Qt::QueuedConnection);
}

} // namespace yorvane
