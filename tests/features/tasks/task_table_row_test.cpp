// What one row of the task table shows: the date column in each of its states, the checklist and progress
// cells, the assignee's initials, the category colours and the row menu. Today is Tuesday 2026-03-10,
// 09:00 in Berlin; times follow the person's clock preference.

#include "task_board_fixture.h"

#include "features/tasks/task_formats.h"
#include "features/tasks/task_row_presenter.h"
#include "localization/localization_environment.h"
#include "model/day_band.h"
#include "ui/category_tint.h"

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using taskrow::DateCell;

// Checks the functions that turn a task into the texts, symbols and colours of its table row. The
// date cell is built from the task, a flag saying whether it counts as completed now, and the
// formats that carry language and clock style. Those tests use the board fixture because words
// such as "Today" and "Tomorrow" depend on the current day. Initials, percentages, tints and menu
// entries depend on their arguments alone, so they are tested without a fixture.
QDateTime at(int day, int hour, int minute = 0) { return QDateTime(QDate(2026, 3, day), QTime(hour, minute), kBerlin); }

taskrow::Formats formats(TimeFormatStyle clock = TimeFormatStyle::h24, const QString& language = u"en"_s)
{
    // The default preferences are taken whole and the clock style alone is replaced, so a case
    // states just what it varies. The two remaining members stay empty.
    taskrow::Formats f{language, LocalizationEnvironment::defaultLocalePreferences(), {}, {}};
    f.preferences.timeFormat = clock;
    return f;
}

// Adds nothing to the board fixture; it gives these tests a suite name of their own.
class TaskTableRow : public TaskBoardTest {};

TEST_F(TaskTableRow, DateColumnStates)
{
    // The expected cell lists its symbol, first line, second line, colour name and a flag that is
    // true in the overdue row alone. The second line is nullopt when there is no time to show.
    struct Case {
        const char* name;
        YTask task;
        bool completedNow;
        DateCell expected;
    };
    // Overdue goes by day, not by hour: at 09:00, a task due today at 00:00 is still "Today",
    // while one due yesterday at 23:00 is overdue unless done. A repeat rule takes precedence over
    // the band, so 08:00 today shows the rule and not "Morning". A weekly task due on Tuesday 3
    // March and completed on the 10th comes next on the 17th. If today is not among the
    // completions, the cell says "Completed" without a next date.
    const Case cases[] = {
        {"no due date", T("a"), false, {u"clock"_s, u"Anytime"_s, std::nullopt, u"textTertiary"_s, false}},
        {"today 08:30 is morning", T("a").due(at(10, 8, 30)), false, {u"sunrise.fill"_s, u"Morning"_s, u"08:30"_s, u"warning"_s, false}},
        {"today 12:00 is noon", T("a").due(at(10, 12)), false, {u"sun.max.fill"_s, u"Noon"_s, u"12:00"_s, u"accent"_s, false}},
        {"today 15:59 is still noon", T("a").due(at(10, 15, 59)), false, {u"sun.max.fill"_s, u"Noon"_s, u"15:59"_s, u"accent"_s, false}},
        {"today 16:00 is evening", T("a").due(at(10, 16)), false, {u"moon.fill"_s, u"Evening"_s, u"16:00"_s, u"info"_s, false}},
        {"today 23:00 has no band", T("a").due(at(10, 23)), false, {u"clock"_s, u"Today"_s, u"23:00"_s, u"textSecondary"_s, false}},
        {"earlier today is never overdue", T("a").due(at(10, 0, 0)), false, {u"clock"_s, u"Today"_s, u"00:00"_s, u"textSecondary"_s, false}},
        {"tomorrow", T("a").due(at(11, 7)), false, {u"calendar"_s, u"Tomorrow"_s, u"07:00"_s, u"info"_s, false}},
        {"yesterday, open: overdue", T("a").due(at(9, 23)), false, {u"exclamationmark.circle.fill"_s, u"9 Mar"_s, u"23:00"_s, u"danger"_s, true}},
        {"yesterday, done: quiet", T("a").due(at(9, 23)).status(YTaskStatus::done), true, {u"calendar"_s, u"9 Mar"_s, u"23:00"_s, u"textTertiary"_s, false}},
        {"later this month", T("a").due(at(20, 10)), false, {u"calendar"_s, u"20 Mar"_s, u"10:00"_s, u"textTertiary"_s, false}},
        {"repeating, open", T("a").rule("FREQ=WEEKLY;BYDAY=MO").due(at(10, 8)), false, {u"repeat"_s, u"Weekly on Mon"_s, u"08:00"_s, u"info"_s, false}},
        {"repeating, unreadable rule", T("a").rule("SOMETIMES"), false, {u"repeat"_s, u"Repeats"_s, std::nullopt, u"info"_s, false}},
        {"daily, today's done: next is tomorrow", T("a").rule("FREQ=DAILY").due(at(1, 7)).completedOn("2026-03-10"), true,
         {u"repeat.circle.fill"_s, u"Next Tomorrow"_s, u"Reopens 07:00"_s, u"success"_s, false}},
        {"daily, today's not among completions", T("a").rule("FREQ=DAILY").completedOn("2026-03-09"), true,
         {u"repeat.circle.fill"_s, u"Completed"_s, std::nullopt, u"success"_s, false}},
        {"weekly, next in a week", T("a").rule("FREQ=WEEKLY").due(at(3, 18)).completedOn("2026-03-10"), true,
         {u"repeat.circle.fill"_s, u"Next 17 Mar"_s, u"Reopens 18:00"_s, u"success"_s, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(taskrow::dateCell(c.task, c.completedNow, formats()), c.expected);
    }
}

TEST_F(TaskTableRow, TimesFollowTheClockPreferenceAndDatesTheLanguage)
{
    // A date beyond tomorrow is written out, so the language shows in the first line and the clock
    // style in the second. 21:05 tells the two clock styles apart, as a morning hour would not do
    // so clearly.
    const YTask task = T("a").due(at(20, 21, 5));
    EXPECT_EQ(taskrow::dateCell(task, false, formats(TimeFormatStyle::h12)).line2, u"9:05 pm"_s);
    EXPECT_EQ(taskrow::dateCell(task, false, formats(TimeFormatStyle::h24, u"de"_s)).line1, u"20. März"_s);
}

TEST_F(TaskTableRow, TheWordsOfTheDateColumnAreInThePersonsLanguage)
{
    // Only the two lines are compared, because symbols and colours do not depend on the language
    // and are covered above.
    struct Case {
        const char* name;
        YTask task;
        bool completedNow;
        QString line1;
        std::optional<QString> line2;
    };
    // German uses "Morgen" for both morning and tomorrow, so the band is called "Vormittag" to
    // keep the two rows apart.
    const Case cases[] = {
        {"band", T("b").due(at(10, 8)), false, u"Vormittag"_s, u"08:00"_s},
        {"no band today", T("a").due(at(10, 23)), false, u"Heute"_s, u"23:00"_s},
        {"tomorrow", T("a").due(at(11, 7)), false, u"Morgen"_s, u"07:00"_s},
        {"no due date", T("a"), false, u"Ohne Uhrzeit"_s, std::nullopt},
        {"next occurrence", T("a").rule("FREQ=DAILY").due(at(1, 7)).completedOn("2026-03-10"), true,
         u"Nächste: Morgen"_s, u"Wieder offen um 07:00"_s},
        {"no next occurrence", T("a").rule("FREQ=DAILY").completedOn("2026-03-09"), true, u"Erledigt"_s,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DateCell cell = taskrow::dateCell(c.task, c.completedNow, formats(TimeFormatStyle::h24, u"de"_s));
        EXPECT_EQ(cell.line1, c.line1);
        EXPECT_EQ(cell.line2, c.line2);
    }
}

TEST_F(TaskTableRow, TheTimeOfDayBandsAreOneRule)
{
    struct Case {
        int hour;
        int minute;
        DayBand band;
    };
    using B = DayBand;
    // The rows stand on both sides of each border. A band includes its first minute and ends
    // before the next one starts: 11:59 is morning and 12:00 is noon. From 22:00 until 05:59 there
    // is no band, which is why a task due today at 23:00 shows "Today" in the date column.
    const Case cases[] = {{5, 59, B::anytime}, {6, 0, B::morning}, {11, 59, B::morning}, {12, 0, B::noon},
                          {15, 59, B::noon},   {16, 0, B::evening}, {21, 59, B::evening}, {22, 0, B::anytime}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ':' << c.minute);
        EXPECT_EQ(dayBand(at(12, c.hour, c.minute)), c.band);
    }
    // A missing time gives the same value as an hour outside the bands, so a caller cannot tell
    // the two apart from the result.
    EXPECT_EQ(dayBand(std::nullopt), B::anytime);
}

TEST(TaskTableRowCells, InitialsPercentAndCategoryColours)
{
    // Words end at spaces, hyphens, dots and the at sign, and the first two give their capitals:
    // "mary-ann smith" is MA, not MS. A label with no letters, or an empty one, falls back to a
    // question mark.
    const std::pair<const char*, const char*> initials[] = {
        {"mary-ann smith", "MA"}, {"ada", "A"}, {"Grace Brewster Hopper", "GB"}, {"-.@_ ", "?"},
        {"jo.doe@example.com", "JD"}, {"", "?"}};
    for (const auto& [label, expected] : initials)
        EXPECT_EQ(taskrow::initials(QString::fromUtf8(label)), QString::fromUtf8(expected)) << label;

    // Percentages are rounded, not cut: 2 of 3 is 66.7 and gives 67, and 1 of 8 is 12.5 and gives
    // 13. An empty checklist gives 0 and must not divide by its total.
    const std::tuple<int, int, int> percents[] = {{1, 3, 33}, {2, 3, 67}, {1, 8, 13}, {3, 3, 100}, {0, 4, 0}, {0, 0, 0}};
    for (const auto& [done, total, expected] : percents)
        EXPECT_EQ(taskrow::checklistPercent(done, total), expected) << done << '/' << total;

    // A label must keep its colour, so the values are pinned here. "Work" and "work" share one,
    // and different labels may share one too, as "A" and "Work" do.
    const std::pair<const char*, QRgb> tints[] = {{"", 0xEC4899}, {"A", 0x8B5CF6},        {"Ops", 0x22C55E},
                                                  {"Backend", 0x3B82F6}, {"Design", 0xEF4444}, {"Personal", 0xEC4899},
                                                  {"Work", 0x8B5CF6}, {"work", 0x8B5CF6}};
    // QRgb keeps the alpha in its top byte, so the mask drops it before the comparison: 0xFF8B5CF6
    // becomes 0x8B5CF6.
    for (const auto& [label, rgb] : tints)
        EXPECT_EQ(categoryTint(QString::fromUtf8(label)).rgb() & 0xFFFFFF, rgb) << label;
    // The hash wraps at 31 bits after every character, so long names still land on one of the eight.
    EXPECT_TRUE(categoryTint(QString(500, u'z')).isValid());
}

TEST(TaskTableRowCells, MenuEntriesFollowTheStateAndTheLanguage)
{
    // Flattens the menu into one string, so a single comparison covers the entries, their wording
    // and their order. The separator has no text and reads "separator=".
    const auto texts = [](const QVariantList& items) {
        QStringList out;
        for (const QVariant& item : items)
            out.append(item.toMap().value(u"action"_s).toString() + u'=' + item.toMap().value(u"text"_s).toString());
        return out.join(u", "_s);
    };
    EXPECT_EQ(texts(taskrow::menuItems(false, YTaskStatus::todo, u"en"_s)),
              u"toggle=Mark as Done, inProgress=Mark In Progress, separator=, delete=Delete Task"_s);
    EXPECT_EQ(texts(taskrow::menuItems(false, YTaskStatus::inProgress, u"en"_s)),
              u"toggle=Mark as Done, todo=Mark as To Do, separator=, delete=Delete Task"_s);
    // The completed flag outweighs the status: although the status is in progress, the menu offers
    // no change between to do and in progress.
    EXPECT_EQ(texts(taskrow::menuItems(true, YTaskStatus::inProgress, u"en"_s)),
              u"toggle=Mark as Not Done, separator=, delete=Delete Task"_s);
    // Checks that the language reaches the menu without pinning the German words, so rewording
    // them does not break this test.
    EXPECT_NE(texts(taskrow::menuItems(true, YTaskStatus::done, u"de"_s)),
              texts(taskrow::menuItems(true, YTaskStatus::done, u"en"_s)));
}

} // namespace
} // namespace yorvane::test
