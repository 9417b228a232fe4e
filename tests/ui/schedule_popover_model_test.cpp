/*
 * Drives the schedule popover's date model and time model without any view: a case sets a
 * selection, calls the method a button or field would call, then reads the selection and the
 * signals back. The date cases that look at the grid call show() after setSelection(), because
 * show() is what brings the grid to the month of the selection. The fixture installs a zone
 * override and a fixed clock that are reached through static calls, so both have to be undone
 * after a case. The one test outside the fixture sets its own device zone, person zone and clock
 * with scoped objects.
 */
#include "ui/schedule_date_popover_model.h"
#include "ui/schedule_time_popover_model.h"

#include "core/days.h"
#include "model/scoped_device_zone.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace yorvane {
namespace {

// Every case runs in a fixed zone with a fixed "now", so "today" and month starts are reproducible.
class SchedulePopover : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeviceTimeZone::setOverride(zone);
        clock.set(at(2021, 1, 31, 10, 0));
        Clock::setCurrent(&clock);
    }
    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, which is destroyed after
        // TearDown(); left in place it would dangle into the next test.
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
    }

    QDateTime at(int y, int m, int d, int h, int min, int s = 0, int ms = 0) const
    {
        // Built in the fixture's own zone, so an expected value compares equal to a model's
        // selection as a moment and doesn't depend on the zone of the machine running the test.
        return QDateTime(QDate(y, m, d), QTime(h, min, s, ms), zone);
    }

    static LocalePreferences weekFrom(WeekStart start)
    {
        LocalePreferences p;
        p.weekStart = start;
        return p;
    }

    // The language and the country on top of `preferences`, as the window's environment hands them over.
    static void setLocale(LocaleAwareModel& model, const char* language, const char* country,
                          LocalePreferences preferences)
    {
        // `preferences` is a copy, so adding the country leaves the caller's value as it was; a
        // week start or time format already set in it goes on to the model unchanged.
        preferences.countryCode = QString::fromLatin1(country);
        model.setLanguageCode(QString::fromLatin1(language));
        model.setLocalePreferences(preferences);
    }

    QTimeZone zone{QByteArrayLiteral("Europe/Berlin")};
    FixedClock clock;
};

TEST_F(SchedulePopover, GridLeadsWithEmptyCellsUpToTheWeekStartAndFillsTheLastRow)
{
    // `lead` is the number of empty cells before day 1 and `rows` the number of whole weeks
    // needed. For May 2021 with Sunday first that is 6 + 31 = 37 cells, which rounds up to 6 rows
    // or 42 cells, the last 5 of them empty.
    struct Case {
        const char* name;
        QDate month;
        WeekStart start;
        int lead;
        int days;
        int rows;
    };
    const Case cases[] = {
        // 1 February 2021 is a Monday.
        {"monday, month starting on a monday", QDate(2021, 2, 1), WeekStart::monday, 0, 28, 4},
        {"sunday, month starting on a monday", QDate(2021, 2, 1), WeekStart::sunday, 1, 28, 5},
        // 1 May 2021 is a Saturday, 31 days.
        {"sunday, 31 days from a saturday", QDate(2021, 5, 1), WeekStart::sunday, 6, 31, 6},
        {"saturday, month starting on a saturday", QDate(2021, 5, 1), WeekStart::saturday, 0, 31, 5},
        {"monday, month starting on a saturday", QDate(2021, 5, 1), WeekStart::monday, 5, 31, 6},
        // 1 August 2021 is a Sunday.
        {"saturday, month starting on a sunday", QDate(2021, 8, 1), WeekStart::saturday, 1, 31, 5},
        {"monday, leap February from a saturday", QDate(2020, 2, 1), WeekStart::monday, 5, 29, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScheduleDatePopoverModel model;
        model.setLocalePreferences(weekFrom(c.start));
        // Selecting the 11th rather than the 1st shows that the grid starts at the month's first
        // day and not at the selected one.
        model.setSelection(QDateTime(c.month.addDays(10), QTime(12, 0), zone));
        model.show();
        const QList<std::optional<QDate>> grid = model.daysForVisibleMonth();
        // Fatal, because the loops and indexes below would run past the end of a shorter grid.
        ASSERT_EQ(grid.size(), c.rows * 7);
        for (int i = 0; i < c.lead; ++i)
            EXPECT_FALSE(grid[i].has_value()) << "cell " << i;
        ASSERT_TRUE(grid[c.lead].has_value());
        EXPECT_EQ(*grid[c.lead], c.month);
        // The last day sits at lead + days - 1. In leap February 2020 with Monday first that is 5
        // + 29 - 1 = 33, which has to hold the 29th.
        EXPECT_EQ(*grid[c.lead + c.days - 1], QDate(c.month.year(), c.month.month(), c.days));
        for (qsizetype i = c.lead + c.days; i < grid.size(); ++i)
            EXPECT_FALSE(grid[i].has_value()) << "cell " << i;
        // The view's cells run parallel to the days, empty ones included; the test of picking a
        // day uses an index from one list in the other.
        EXPECT_EQ(model.cells().size(), grid.size());
    }
}

TEST_F(SchedulePopover, WeekdayTitlesStartOnTheWeekStart)
{
    struct Case {
        const char* language;
        const char* country;
        WeekStart start;
        QStringList titles;
    };
    // Three week starts in one language show that the titles rotate as a whole; the German row
    // shows that the letters come from the language, with D for both Dienstag and Donnerstag.
    const Case cases[] = {
        {"en", "GB", WeekStart::monday, {"M", "T", "W", "T", "F", "S", "S"}},
        {"en", "GB", WeekStart::sunday, {"S", "M", "T", "W", "T", "F", "S"}},
        {"en", "GB", WeekStart::saturday, {"S", "S", "M", "T", "W", "T", "F"}},
        {"de", "CH", WeekStart::monday, {"M", "D", "M", "D", "F", "S", "S"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + wireString(c.start).toStdString());
        ScheduleDatePopoverModel model;
        setLocale(model, c.language, c.country, weekFrom(c.start));
        EXPECT_EQ(model.weekdaySymbols(), c.titles);
    }
}

TEST_F(SchedulePopover, MonthTitleIsInTheInterfaceLanguage)
{
    ScheduleDatePopoverModel model;
    model.setSelection(at(2021, 3, 3, 14, 35));
    model.show();
    EXPECT_EQ(model.monthTitle(), QStringLiteral("March 2021"));
    // The language changes while the month is already on show, and the title has to follow without
    // another show().
    LocalePreferences p;
    p.countryCode = QStringLiteral("CH");
    model.setLanguageCode(QStringLiteral("de"));
    model.setLocalePreferences(p);
    EXPECT_EQ(model.monthTitle(), QStringLiteral("März 2021"));
}

TEST_F(SchedulePopover, PickingADayKeepsHourAndMinuteAndDropsSeconds)
{
    ScheduleDatePopoverModel model;
    // The 20 seconds are there to be lost: after the pick the expected time is 14:35:00.
    model.setSelection(at(2021, 3, 3, 14, 35, 20));
    model.show();
    QSignalSpy edited(&model, &ScheduleDatePopoverModel::selectionEdited);
    QSignalSpy closed(&model, &ScheduleDatePopoverModel::closeRequested);
    model.pickDay(18);
    EXPECT_EQ(model.selection(), at(2021, 3, 18, 14, 35, 0));
    EXPECT_EQ(model.visibleMonth(), at(2021, 3, 1, 0, 0));
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(closed.count(), 0) << "picking a day leaves the popover open";

    // Looks the day up by date, because its index depends on the number of empty cells in front of
    // it.
    const ScheduleDayCell cell = model.cells().at(model.daysForVisibleMonth().indexOf(QDate(2021, 3, 18)));
    EXPECT_TRUE(cell.isSelected);
    EXPECT_EQ(cell.day, 18);
}

TEST_F(SchedulePopover, QuickDatesCountFromTodayAndMoveTheGrid)
{
    ScheduleDatePopoverModel model;
    model.setSelection(at(2021, 1, 12, 8, 15));
    model.show();
    // 31 January plus one day is 1 February, so this step also leaves the month on show and the
    // grid has to move along.
    model.setDateOffset(1); // today is 31 January
    EXPECT_EQ(model.selection(), at(2021, 2, 1, 8, 15));
    EXPECT_EQ(model.visibleMonth(), at(2021, 2, 1, 0, 0));
    // The offset counts from today and not from the selection the last step left: 31 January + 7
    // is 7 February, while counting from 1 February would give the 8th.
    model.setDateOffset(7);
    EXPECT_EQ(model.selection(), at(2021, 2, 7, 8, 15));
    model.setDateOffset(0);
    EXPECT_EQ(model.selection(), at(2021, 1, 31, 8, 15));
}

// Today, Tomorrow and Next week count from the person's day and land on it in their zone, with the device's
// day already the next (or still the last) one: a few minutes before the person's midnight and after it.
TEST(SchedulePopoverPersonDay, QuickDatesAreThePersonsDays)
{
    // The pairs lie far enough apart that the two zones can be on different dates at one moment.
    // At 23:50 in Honolulu (UTC-10) it is already 15:35 the next day in Kathmandu (UTC+5:45).
    const struct {
        const char* person;
        const char* device;
    } zones[] = {{"Pacific/Honolulu", "Asia/Kathmandu"}, {"UTC", "Pacific/Kiritimati"},
                 {"Asia/Kathmandu", "Pacific/Honolulu"}, {"Pacific/Kiritimati", "Pacific/Honolulu"},
                 {"America/New_York", "Europe/Berlin"}};
    // The last day of a year, so that an offset of 1 also has to carry the month and the year.
    const QDate lastDay(2026, 12, 31);
    for (const auto& zone : zones) {
        const test::ScopedDeviceZone device(zone.device);
        const test::ScopedPersonZone person(zone.person);
        const QTimeZone personZone(zone.person);
        for (const QDateTime& now : {QDateTime(lastDay, QTime(23, 50), personZone),
                                     QDateTime(lastDay.addDays(1), QTime(0, 30), personZone)}) {
            SCOPED_TRACE(std::string("the person in ") + zone.person + ", the device in " + zone.device + ", at "
                         + now.toString(Qt::ISODate).toStdString());
            // Declared after the zone overrides and before the model, so the clock and both zones
            // are in place for the model's whole life and are undone in reverse order.
            const test::ScopedClock clock(now);
            ScheduleDatePopoverModel model;
            // A June selection moved into winter. New York changes from UTC-4 to UTC-5 in between,
            // so the expected 14:45 holds if the wall-clock time is kept, and not if a fixed
            // number of hours is added.
            model.setSelection(QDateTime(QDate(2026, 6, 1), QTime(14, 45), personZone));
            model.show();
            for (const int offset : {0, 1, 7}) {
                model.setDateOffset(offset);
                // The clock's date is taken in the person's zone, because `now` was built there;
                // the device's zone plays no part in the expected day.
                const QDate expected = now.date().addDays(offset);
                EXPECT_EQ(model.selection(), QDateTime(expected, QTime(14, 45), personZone)) << "offset " << offset;
            }
        }
    }
}

TEST_F(SchedulePopover, APickWithoutASelectionTakesNineOClock)
{
    // Neither setSelection() nor show() is called, so there is no hour to keep and the default of
    // 09:00 applies.
    ScheduleDatePopoverModel model;
    model.setDate(QDate(2021, 6, 2));
    EXPECT_EQ(model.selection(), at(2021, 6, 2, 9, 0));
}

TEST_F(SchedulePopover, MonthButtonsAndOutsideWritesMoveOnlyWhatTheyShould)
{
    ScheduleDatePopoverModel model;
    const QDateTime selection = at(2021, 12, 20, 9, 30);
    model.setSelection(selection);
    model.show();
    // One month on from December 2021 and two back from January 2022 cross the year boundary in
    // both directions.
    model.shiftMonth(1);
    EXPECT_EQ(model.visibleMonth(), at(2022, 1, 1, 0, 0));
    model.shiftMonth(-2);
    EXPECT_EQ(model.visibleMonth(), at(2021, 11, 1, 0, 0));
    EXPECT_EQ(model.selection(), selection) << "month buttons never touch the selection";
    model.setSelection(at(2021, 5, 5, 9, 30));
    EXPECT_EQ(model.visibleMonth(), at(2021, 11, 1, 0, 0)) << "an outside change does not move the grid";
}

TEST_F(SchedulePopover, OffAsksToClearFirstThenToClose)
{
    ScheduleDatePopoverModel model;
    const QDateTime selection = at(2021, 12, 20, 9, 30);
    model.setSelection(selection);
    // Both handlers write to one list, since two separate spies would count the signals but not
    // show which came first.
    QStringList order;
    QObject::connect(&model, &ScheduleDatePopoverModel::clearRequested, [&] { order << "clear"; });
    QObject::connect(&model, &ScheduleDatePopoverModel::closeRequested, [&] { order << "close"; });
    model.clear();
    EXPECT_EQ(order, (QStringList{"clear", "close"}));
    // clear() asks and changes nothing itself: the selection stays until something else sets it.
    EXPECT_EQ(model.selection(), selection);
}

TEST_F(SchedulePopover, TodayIsMarkedInTheGrid)
{
    ScheduleDatePopoverModel model;
    // Today is the 31st and the selection the 5th, so a mark that followed the selection would be
    // caught.
    model.setSelection(at(2021, 1, 5, 9, 0));
    model.show();
    int todays = 0;
    for (const ScheduleDayCell& cell : model.cells()) {
        if (cell.isToday) {
            ++todays;
            EXPECT_EQ(cell.day, 31);
        }
    }
    EXPECT_EQ(todays, 1);
}

TEST_F(SchedulePopover, SetTimeKeepsDaySecondsAndMilliseconds)
{
    ScheduleTimePopoverModel model;
    // The odd 42.250 seconds have to survive setTime(), unlike in the date model, where picking a
    // day sets the seconds to zero.
    model.setSelection(at(2024, 3, 10, 8, 15, 42, 250));
    QSignalSpy edited(&model, &ScheduleTimePopoverModel::selectionEdited);
    model.setTime(17, 0);
    EXPECT_EQ(model.selection(), at(2024, 3, 10, 17, 0, 42, 250));
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(model.hour(), 17);
    EXPECT_EQ(model.minute(), 0);
}

TEST_F(SchedulePopover, SteppersStopAtTheirBoundsWithoutCarrying)
{
    struct Case {
        const char* name;
        int hour, minute;
        bool stepHours;
        int delta;
        int expectHour, expectMinute;
    };
    // A step past a bound leaves the time as it is: 23:10 plus an hour stays 23:10 on the same
    // day, and 08:59 plus a minute stays 08:59 and doesn't become 09:00 or 08:00.
    const Case cases[] = {
        {"hour up at 23", 23, 10, true, 1, 23, 10},
        {"hour down at 0", 0, 10, true, -1, 0, 10},
        {"minute up at 59", 8, 59, false, 1, 8, 59},
        {"minute down at 0", 8, 0, false, -1, 8, 0},
        {"hour up", 7, 5, true, 1, 8, 5},
        {"minute down", 7, 5, false, -1, 7, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScheduleTimePopoverModel model;
        model.setSelection(at(2024, 3, 10, c.hour, c.minute));
        if (c.stepHours)
            model.stepHour(c.delta);
        else
            model.stepMinute(c.delta);
        // Comparing the whole date and time also catches a step that would have moved the day.
        EXPECT_EQ(model.selection(), at(2024, 3, 10, c.expectHour, c.expectMinute));
    }
}

TEST_F(SchedulePopover, HoursAndMinutesShowTwoDigits)
{
    ScheduleTimePopoverModel model;
    model.setSelection(at(2024, 3, 10, 7, 5));
    EXPECT_EQ(model.hourText(), QStringLiteral("07"));
    EXPECT_EQ(model.minuteText(), QStringLiteral("05"));
}

TEST_F(SchedulePopover, QuickTimesFollowTheHourCycleOfThePreferences)
{
    struct Case {
        const char* language;
        const char* country;
        TimeFormatStyle hours;
        QStringList titles;
    };
    // ICU writes a narrow no-break space before the day period.
    const QString nb = QString(QChar(0x202F));
    const Case cases[] = {
        {"en", "GB", TimeFormatStyle::h24, {"09:00", "12:00", "17:00", "21:00"}},
        {"en", "US", TimeFormatStyle::h12, {"9:00" + nb + "AM", "12:00" + nb + "PM", "5:00" + nb + "PM", "9:00" + nb + "PM"}},
        // The person's choice wins over the region's habit.
        {"en", "US", TimeFormatStyle::h24, {"09:00", "12:00", "17:00", "21:00"}},
        {"de", "DE", TimeFormatStyle::h12, {"9:00" + nb + "AM", "12:00" + nb + "PM", "5:00" + nb + "PM", "9:00" + nb + "PM"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "_" + c.country + " " + wireString(c.hours).toStdString());
        ScheduleTimePopoverModel model;
        // Attached before the locale is set, so it also watches the list while the titles are
        // being replaced.
        QAbstractItemModelTester tester(model.quickTimeModel());
        LocalePreferences p;
        p.timeFormat = c.hours;
        setLocale(model, c.language, c.country, p);
        QStringList titles;
        for (const ScheduleQuickTime& time : model.quickTimes())
            titles << time.title;
        EXPECT_EQ(titles, c.titles);
    }
}

TEST_F(SchedulePopover, AQuickTimeSetsItsHourAndMinute)
{
    ScheduleTimePopoverModel model;
    model.setSelection(at(2024, 3, 10, 8, 15, 42));
    ASSERT_EQ(model.quickTimes().size(), 4);
    // A copy, so it stays usable whatever setTime() does to the list; the entry at index 2 is
    // 17:00, and the size check above makes that index valid.
    const ScheduleQuickTime evening = model.quickTimes()[2];
    model.setTime(evening.hour, evening.minute);
    EXPECT_EQ(model.selection(), at(2024, 3, 10, 17, 0, 42));
}

TEST_F(SchedulePopover, ATimeInTheSpringGapGivesWhatTheZoneForms)
{
    // 28 March 2021, 02:00-03:00 does not exist in Berlin.
    ScheduleTimePopoverModel model;
    const QDateTime before = at(2021, 3, 28, 1, 30);
    model.setSelection(before);
    model.setTime(2, 30);
    // Asks for no more than a valid time on the same day. Which hour stands in for 02:30 is left
    // open, since the clock jumps from 02:00 straight to 03:00.
    EXPECT_TRUE(model.selection().isValid());
    EXPECT_EQ(model.selection().toTimeZone(zone).date(), QDate(2021, 3, 28));
}

} // namespace
} // namespace yorvane
