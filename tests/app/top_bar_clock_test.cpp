// The top bar's clock against a computer whose zone is not the person's: it tells the person's date and time,
// names their zone's city where the two clocks read otherwise and gives both in its tooltip, follows a change
// of the person's zone at once, and turns its minute when the application's clock passes it.

#include "app/top_bar_clock.h"
#include "model/scoped_device_zone.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

void runEvents()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

LocalePreferences unitedStates()
{
    LocalePreferences preferences;
    preferences.countryCode = u"US"_s;
    preferences.timeFormat = TimeFormatStyle::h12;
    return preferences;
}

TEST(TopBarClock, TellsThePersonsTimeAndNamesTheirZoneWhereTheComputersDiffers)
{
    const struct {
        const char* name;
        const char* device;
        const char* person;
        QString date;
        QString time;
        QString tooltip;
    } cases[] = {
        // A day apart at the same hour.
        {"Kiritimati on a Honolulu computer", "Pacific/Honolulu", "Pacific/Kiritimati", u"Fri, Jan 1 · Kiritimati"_s,
         u"3:29\u202FAM"_s, u"Your time zone, Kiritimati: Fri, Jan 1, 3:29\u202FAM\nThis computer, Honolulu: Thu, Dec 31, 3:29\u202FAM"_s},
        {"New York on a Berlin computer", "Europe/Berlin", "America/New_York", u"Thu, Dec 31 · New York"_s,
         u"8:29\u202FAM"_s, u"Your time zone, New York: Thu, Dec 31, 8:29\u202FAM\nThis computer, Berlin: Thu, Dec 31, 2:29\u202FPM"_s},
        // The same clock under two names is not named.
        {"Berlin on a Berlin computer", "Europe/Berlin", "Europe/Berlin", u"Thu, Dec 31"_s, u"2:29\u202FPM"_s,
         u"Local date and time from this computer"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedDeviceZone device(c.device);
        ScopedClock clock(QDateTime(QDate(2026, 12, 31), QTime(13, 29, 10), QTimeZone::utc()));
        const ScopedPersonZone person(c.person);
        runEvents();
        TopBarClock model;
        model.setLocalePreferences(unitedStates());
        EXPECT_EQ(model.dateLine(), c.date);
        EXPECT_EQ(model.timeLine(), c.time);
        EXPECT_EQ(model.tooltip(), c.tooltip);
    }
}

TEST(TopBarClock, FollowsAChangeOfThePersonsZoneAtOnceAndTurnsItsMinuteOnTheClock)
{
    const ScopedDeviceZone device("Pacific/Honolulu");
    ScopedClock clock(QDateTime(QDate(2026, 12, 31), QTime(13, 29, 50), QTimeZone::utc()));
    const ScopedPersonZone person("Pacific/Honolulu");
    runEvents();
    TopBarClock model;
    model.setLocalePreferences(unitedStates());
    EXPECT_EQ(model.dateLine(), u"Thu, Dec 31"_s);
    EXPECT_EQ(model.timeLine(), u"3:29\u202FAM"_s);

    PersonTimeZone::set(QTimeZone("Pacific/Kiritimati"));
    runEvents();
    EXPECT_EQ(model.dateLine(), u"Fri, Jan 1 · Kiritimati"_s);
    EXPECT_EQ(model.zoneCity(), u"Kiritimati"_s);

    clock.clock().advanceSeconds(9);
    runEvents();
    EXPECT_EQ(model.timeLine(), u"3:29\u202FAM"_s) << "a second short of the minute";
    clock.clock().advanceSeconds(2);
    runEvents();
    EXPECT_EQ(model.timeLine(), u"3:30\u202FAM"_s);

    // Hidden, it turns nothing; shown again, it reads the clock.
    model.setRunning(false);
    clock.clock().advanceSeconds(120);
    runEvents();
    EXPECT_EQ(model.timeLine(), u"3:30\u202FAM"_s);
    model.setRunning(true);
    EXPECT_EQ(model.timeLine(), u"3:32\u202FAM"_s);
}

} // namespace
} // namespace yorvane::test
