/*
 * Waits for a moment of the current clock by comparing it with the clock after each single-shot
 * wait. A process-wide list of living alarms, guarded by one mutex, lets a change of clock reach
 * them on whatever thread they live, through queued calls. The armed flag decides whether a
 * wake-up that still arrives has any effect.
 */
#include "core/clock_alarm.h"

#include "core/days.h"

#include <QMetaObject>

#include <algorithm>
#include <mutex>
#include <vector>

namespace yorvane {

namespace {
// The longest real wait between two looks at the system clock: bounds how late a moment is rung after a wake.
constexpr qint64 kLongestWaitMsecs = 60'000;

std::mutex g_alarmsMutex;
// Callers must hold g_alarmsMutex for as long as they use the list.
std::vector<ClockAlarm*>& alarms()
{
    static std::vector<ClockAlarm*> all;
    return all;
}
} // namespace

ClockAlarm::ClockAlarm(QObject* parent)
    : QObject(parent)
    , timer_(this)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &ClockAlarm::timedOut);
    const std::lock_guard lock(g_alarmsMutex);
    alarms().push_back(this);
}

ClockAlarm::~ClockAlarm()
{
    // Leaving the list under the lock keeps the static functions, which walk it under the same
    // lock, from meeting a destroyed alarm.
    const std::lock_guard lock(g_alarmsMutex);
    std::erase(alarms(), this);
}

void ClockAlarm::ringAt(const QDateTime& at)
{
    // The moment is stored before the flag, so a thread in nextMoment that sees a newly armed
    // alarm also sees its moment.
    at_.store(at.toMSecsSinceEpoch());
    armed_.store(true);
    look();
}

void ClockAlarm::stop()
{
    // Clearing the flag also silences a look or ringNow that is already queued, which stopping the
    // timer alone would not.
    armed_.store(false);
    timer_.stop();
}

QDateTime ClockAlarm::moment() const { return QDateTime::fromMSecsSinceEpoch(at_.load(), Qt::UTC); }

void ClockAlarm::look()
{
    if (!armed_.load())
        return;
    const Clock& clock = Clock::current();
    // With 150 seconds left on a clock that runs by itself, the waits are about 60, 60 and 30
    // seconds. A clock moved by hand needs no timer until clockMoved calls look again.
    const qint64 left = at_.load() - clock.now().toMSecsSinceEpoch();
    if (left <= 0)
        // Rung from the event loop, never inside ringAt or while the clock is being moved.
        timer_.start(0);
    else if (clock.passesByItself())
        timer_.start(std::chrono::milliseconds(std::clamp<qint64>(left, 1, kLongestWaitMsecs)));
    else
        timer_.stop();
}

void ClockAlarm::timedOut()
{
    if (!armed_.load())
        return;
    // The timer may end before the moment, because the wait was capped or the clock was set back,
    // so the alarm then waits again.
    if (Clock::current().now().toMSecsSinceEpoch() < at_.load()) {
        look();
        return;
    }
    // Disarmed before the signal, so that a slot may call ringAt from inside it; clearing the flag
    // afterwards would undo that.
    armed_.store(false);
    Q_EMIT rang();
}

void ClockAlarm::ringNow()
{
    if (!armed_.exchange(false))
        return;
    timer_.stop();
    Q_EMIT rang();
}

std::optional<QDateTime> ClockAlarm::nextMoment()
{
    const std::lock_guard lock(g_alarmsMutex);
    std::optional<qint64> earliest;
    for (const ClockAlarm* alarm : alarms()) {
        if (alarm->armed_.load())
            earliest = std::min(earliest.value_or(alarm->at_.load()), alarm->at_.load());
    }
    if (!earliest)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*earliest, Qt::UTC);
}

void ClockAlarm::clockMoved()
{
    const std::lock_guard lock(g_alarmsMutex);
    for (ClockAlarm* alarm : alarms())
        QMetaObject::invokeMethod(alarm, &ClockAlarm::look, Qt::QueuedConnection);
}

void ClockAlarm::clockReplaced()
{
    const std::lock_guard lock(g_alarmsMutex);
    // Queued even for alarms on the calling thread: a slot run directly would hold g_alarmsMutex,
    // and making or destroying an alarm there would deadlock.
    for (ClockAlarm* alarm : alarms())
        QMetaObject::invokeMethod(alarm, &ClockAlarm::ringNow, Qt::QueuedConnection);
}

} // namespace yorvane
