// The alarms that wait for a moment of the application's clock: on a clock moved by hand they ring when the
// clock reaches their moment and never before, once, from the event loop; a clock set back or replaced makes
// them ring so that their owners count again.

#include "core/clock_alarm.h"
#include "core/days.h"
#include "model/scoped_device_zone.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace yorvane::test {
namespace {

const QDateTime kStart(QDate(2026, 12, 31), QTime(23, 59, 30), QTimeZone("America/New_York"));

void runEvents()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

TEST(ClockAlarm, RingsOnceWhenAMovedClockReachesItsMoment)
{
    ScopedClock clock(kStart);
    runEvents();
    ClockAlarm alarm;
    QSignalSpy rang(&alarm, &ClockAlarm::rang);
    alarm.ringAt(kStart.addSecs(30));
    EXPECT_TRUE(alarm.isArmed());
    EXPECT_EQ(ClockAlarm::nextMoment(), kStart.addSecs(30));

    runEvents();
    EXPECT_EQ(rang.count(), 0) << "the clock stands";
    clock.clock().set(kStart.addSecs(29));
    runEvents();
    EXPECT_EQ(rang.count(), 0) << "a second short";
    clock.clock().set(kStart.addSecs(30));
    EXPECT_EQ(rang.count(), 0) << "rung from the event loop, not inside the move";
    runEvents();
    EXPECT_EQ(rang.count(), 1);
    EXPECT_FALSE(alarm.isArmed());
    EXPECT_EQ(ClockAlarm::nextMoment(), std::nullopt);
    clock.clock().advanceSeconds(3600);
    runEvents();
    EXPECT_EQ(rang.count(), 1) << "once";
}

TEST(ClockAlarm, AMomentAlreadyPassedRingsFromTheEventLoopAndAStoppedOneNever)
{
    ScopedClock clock(kStart);
    runEvents();
    ClockAlarm passed;
    QSignalSpy passedRang(&passed, &ClockAlarm::rang);
    passed.ringAt(kStart.addSecs(-5));
    EXPECT_EQ(passedRang.count(), 0);
    runEvents();
    EXPECT_EQ(passedRang.count(), 1);

    ClockAlarm stopped;
    QSignalSpy stoppedRang(&stopped, &ClockAlarm::rang);
    stopped.ringAt(kStart.addSecs(10));
    stopped.stop();
    clock.clock().advanceSeconds(60);
    runEvents();
    EXPECT_EQ(stoppedRang.count(), 0);
}

TEST(ClockAlarm, AClockSetBackOrReplacedRingsWhatWaitsSoItsOwnerCountsAgain)
{
    ScopedClock clock(kStart);
    runEvents();
    ClockAlarm alarm;
    QSignalSpy rang(&alarm, &ClockAlarm::rang);
    alarm.ringAt(kStart.addSecs(60));
    clock.clock().set(kStart.addSecs(-3600));
    runEvents();
    EXPECT_EQ(rang.count(), 1) << "set back an hour";

    alarm.ringAt(kStart.addDays(3));
    {
        ScopedClock other(kStart.addYears(-1));
        runEvents();
        EXPECT_EQ(rang.count(), 2) << "another clock";
    }
    runEvents();
}

// Production waits on real time: the system clock passes by itself, and an alarm a moment ahead rings.
TEST(ClockAlarm, OnTheSystemClockRealTimeRingsIt)
{
    ASSERT_TRUE(Clock::current().passesByItself());
    ClockAlarm alarm;
    QSignalSpy rang(&alarm, &ClockAlarm::rang);
    alarm.ringAt(Clock::current().now().addMSecs(30));
    EXPECT_TRUE(rang.wait(5000));
    EXPECT_EQ(rang.count(), 1);
}

} // namespace
} // namespace yorvane::test
