// The new-day notice: how long it waits for the person's next midnight, and that a look announces a new day
// or a changed zone once, and nothing when neither changed.

#include "core/days.h"
#include "core/new_day_notice.h"
#include "model/scoped_device_zone.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace yorvane::test {
namespace {

TEST(NewDayNotice, WaitsForTheNextStartOfADayInTheZone)
{
    const struct {
        const char* zone;
        QDate day;
        QTime time;
        qint64 expected;
    } cases[] = {
        {"Pacific/Honolulu", QDate(2027, 1, 31), QTime(23, 58), 2 * 60'000},
        {"Asia/Kathmandu", QDate(2027, 1, 31), QTime(0, 0), 24 * 3'600'000},
        {"Pacific/Kiritimati", QDate(2026, 12, 31), QTime(12, 0), 12 * 3'600'000},
        // The day the clocks go forward is an hour short.
        {"America/New_York", QDate(2026, 3, 8), QTime(0, 30), 22 * 3'600'000 + 30 * 60'000},
        {"Europe/Berlin", QDate(2026, 10, 25), QTime(0, 0), 25 * 3'600'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const QTimeZone zone(c.zone);
        EXPECT_EQ(NewDayNotice::msecsToNextDay(QDateTime(c.day, c.time, zone), zone), c.expected);
    }
    // Never nothing, so the timer cannot spin.
    const QTimeZone utc("UTC");
    EXPECT_EQ(NewDayNotice::msecsToNextDay(QDateTime(QDate(2027, 2, 1), QTime(23, 59, 59, 999), utc), utc), 1);
}

TEST(NewDayNotice, AnnouncesANewDayAndAChangedZoneOnce)
{
    const ScopedDeviceZone device("Europe/Berlin");
    const QTimeZone honolulu("Pacific/Honolulu");
    ScopedClock clock(QDateTime(QDate(2027, 1, 31), QTime(23, 58), honolulu));
    const ScopedPersonZone person("Pacific/Honolulu");
    NewDayNotice& notice = NewDayNotice::instance();
    QCoreApplication::processEvents();
    notice.check();
    QSignalSpy announced(&notice, &NewDayNotice::dayChanged);

    notice.check();
    EXPECT_EQ(announced.count(), 0) << "nothing changed";
    EXPECT_EQ(notice.day(), QStringLiteral("2027-01-31"));

    clock.clock().set(QDateTime(QDate(2027, 2, 1), QTime(0, 1), honolulu));
    notice.check();
    EXPECT_EQ(announced.count(), 1) << "the person's midnight passed (Berlin's was hours before)";
    EXPECT_EQ(notice.day(), QStringLiteral("2027-02-01"));
    notice.check();
    EXPECT_EQ(announced.count(), 1);

    // A change of either zone is looked at from the notice's own thread, without waiting for its timer.
    PersonTimeZone::set(QTimeZone("Asia/Tokyo"));
    QCoreApplication::processEvents();
    EXPECT_EQ(announced.count(), 2);
    DeviceTimeZone::setOverride(QTimeZone("Asia/Kathmandu"));
    QCoreApplication::processEvents();
    EXPECT_EQ(announced.count(), 3);
    PersonTimeZone::set(QTimeZone("Pacific/Honolulu"));
    DeviceTimeZone::setOverride(QTimeZone("Europe/Berlin"));
    QCoreApplication::processEvents();
}

// Nothing is called by hand: moving the clock past the person's midnight is heard as real time passing would
// be, in zones on both sides of the date line and at the end of a year and of a month; a minute short is not.
TEST(NewDayNotice, AMovedClockPassingThePersonsMidnightIsHeard)
{
    const ScopedDeviceZone device("Europe/Berlin");
    const struct {
        const char* zone;
        QDate day;
    } cases[] = {
        {"America/New_York", QDate(2026, 12, 31)},
        {"Pacific/Honolulu", QDate(2027, 1, 31)},
        {"Pacific/Kiritimati", QDate(2026, 12, 31)},
        {"Pacific/Kiritimati", QDate(2027, 1, 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const QTimeZone zone(c.zone);
        ScopedClock clock(QDateTime(c.day, QTime(23, 59, 0), zone));
        const ScopedPersonZone person(c.zone);
        NewDayNotice& notice = NewDayNotice::instance();
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(notice.day(), days::dayKey(c.day));
        QSignalSpy announced(&notice, &NewDayNotice::dayChanged);

        clock.clock().set(QDateTime(c.day, QTime(23, 59, 59), zone));
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(announced.count(), 0);
        clock.clock().set(QDateTime(c.day.addDays(1), QTime(0, 0, 30), zone));
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(announced.count(), 1);
        EXPECT_EQ(notice.day(), days::dayKey(c.day.addDays(1)));
    }
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

} // namespace
} // namespace yorvane::test
