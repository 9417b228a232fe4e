/*
 * Checks the rules behind the task list by running small literal cases through them: row order,
 * day bands, status words, date texts, checklist progress, reminder sources and repeat rules. Most
 * tests build items in memory, hand them to a rule and compare the result with fixed text or
 * numbers. The current day, the locale and the present moment go in as arguments, so the expected
 * values do not move with the clock. Times of day are read in Berlin time, which is why many UTC
 * inputs differ from the expected text by an hour.
 */
#include "alltasks_fixture.h"

#include "features/alltasks/alltasks_rules.h"

namespace yorvane::test {
namespace {

using namespace yorvane::alltasks;

// The status, count and filter rules receive this as their current day. The 2026-03-09 literals
// further down count as yesterday only relative to it, so they have to move together.
const QString kToday = QStringLiteral("2026-03-10");

class AllTasksRulesTest : public AllTasksTest {};

// Reduces items to their titles in list order, so a comparison checks both membership and
// sequence.
QStringList titlesOf(const QList<YOverviewItem>& items)
{
    QStringList out;
    for (const YOverviewItem& item : items)
        out.append(item.title);
    return out;
}

// Each case makes the later keys favour the other item, so only the key under test can explain the
// result. In the first, the title "b" would lose to "a", yet it wins because it has a due time.
TEST_F(AllTasksRulesTest, RowsSortByDayTimeCompletionKindThenTitle)
{
    // The two flags are the expected answers for comparing a with b and b with a. Both false means
    // the items rank as equal, as with "apple" and "Apple".
    struct Case {
        const char* name;
        YOverviewItem a;
        YOverviewItem b;
        bool aFirst;
        bool bFirst;
    };
    const QString day = QStringLiteral("2026-03-10");
    // In the second case a completed task from 2024 still precedes an undated open reminder.
    // Having a day outranks both completion and kind, although each of those alone would put the
    // reminder first.
    const QList<Case> cases{
        {"timed before untimed", I(QStringLiteral("b")).date(day).due(QStringLiteral("2026-03-10T07:00:00Z")),
         I(QStringLiteral("a")).date(day), true, false},
        {"the day before completion", I(QStringLiteral("Task")).date(QStringLiteral("2024-01-01")).done(),
         I(QStringLiteral("Reminder"), YOverviewItemKind::reminder), true, false},
        {"open before completed", I(QStringLiteral("z")).date(day), I(QStringLiteral("a")).date(day).done(), true, false},
        {"reminder before task", I(QStringLiteral("z"), YOverviewItemKind::reminder).date(day), I(QStringLiteral("a")).date(day),
         true, false},
        {"titles ignore case", I(QStringLiteral("apple")).date(day), I(QStringLiteral("Apple")).date(day), false, false},
        {"title decides last", I(QStringLiteral("apple")).date(day), I(QStringLiteral("Banana")).date(day), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Asking in both directions catches a comparison that claims each item precedes the other,
        // which would break the ordering a sort relies on.
        EXPECT_EQ(sortsBefore(c.a, c.b, QStringLiteral("en_US")), c.aFirst);
        EXPECT_EQ(sortsBefore(c.b, c.a, QStringLiteral("en_US")), c.bFirst);
        // The list sort agrees with the comparison and keeps equal items in their order.
        const QStringList expected = c.bFirst ? QStringList{c.b.title, c.a.title} : QStringList{c.a.title, c.b.title};
        EXPECT_EQ(titlesOf(sorted({c.a, c.b}, QStringLiteral("en_US"))), expected);
    }
}

// The inputs sit on the edges of the bands in local minutes: 359 is still anytime and 360 is
// morning, 719 is morning and 720 is noon, 1319 is evening and 1320 is anytime again. The switch
// from noon to evening is pinned only loosely, somewhere after 720 and no later than 960.
TEST_F(AllTasksRulesTest, DueTimesFallInTheirBandInTheDeviceZone)
{
    struct Case {
        // The one-hour offset holds on 10 March but not for the whole month, since summer time
        // starts on 29 March 2026. Dates moved past that day would need new expected minutes and
        // texts.
        QString dueAt; // Berlin is UTC+1 in March
        DayBand band;
        // Minutes since local midnight: 04:59 UTC is 05:59 in Berlin, so 5 * 60 + 59 = 359. A date
        // without a time, or a blank value, gives 1440, one past the last real minute of 1439,
        // which places it after each timed item.
        int sortTime;
        QString time24;
        QString time12;
    };
    const QList<Case> cases{
        {QStringLiteral("2026-03-10T04:59:00Z"), DayBand::anytime, 359, QStringLiteral("05:59"), QStringLiteral("5:59 AM")},
        {QStringLiteral("2026-03-10T05:00:00Z"), DayBand::morning, 360, QStringLiteral("06:00"), QStringLiteral("6:00 AM")},
        {QStringLiteral("2026-03-10T10:59:00Z"), DayBand::morning, 719, QStringLiteral("11:59"), QStringLiteral("11:59 AM")},
        {QStringLiteral("2026-03-10T11:00:00Z"), DayBand::noon, 720, QStringLiteral("12:00"), QStringLiteral("12:00 PM")},
        {QStringLiteral("2026-03-10T15:00:00Z"), DayBand::evening, 960, QStringLiteral("16:00"), QStringLiteral("4:00 PM")},
        {QStringLiteral("2026-03-10T20:59:00Z"), DayBand::evening, 1319, QStringLiteral("21:59"), QStringLiteral("9:59 PM")},
        {QStringLiteral("2026-03-10T21:00:00Z"), DayBand::anytime, 1320, QStringLiteral("22:00"), QStringLiteral("10:00 PM")},
        {QStringLiteral("2026-03-10"), DayBand::anytime, 1440, QStringLiteral("--"), QStringLiteral("--")},
        {QStringLiteral(" "), DayBand::anytime, 1440, QStringLiteral("--"), QStringLiteral("--")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dueAt.toStdString());
        const YOverviewItem item = I(QStringLiteral("Row")).due(c.dueAt);
        EXPECT_EQ(rhythmBucket(item), c.band);
        EXPECT_EQ(sortTime(item), c.sortTime);
        EXPECT_EQ(timeText(item, QStringLiteral("en_US"), false), c.time24);
        EXPECT_EQ(timeText(item, QStringLiteral("en_US"), true), c.time12);
    }
}

// The counts and the filter must split the items the same way: a row counted under one status has
// to be kept by that status's filter and by no other. An undated item is upcoming, and a completed
// one is not overdue even when its day has passed.
TEST_F(AllTasksRulesTest, EachItemCountsOnceAndFiltersAgree)
{
    const QList<YOverviewItem> items{
        I(QStringLiteral("today")).date(kToday),
        I(QStringLiteral("yesterday")).date(QStringLiteral("2026-03-09")),
        I(QStringLiteral("done yesterday")).date(QStringLiteral("2026-03-09")).done(),
        I(QStringLiteral("undated")),
    };
    // The 2 covers the items titled "today" and "undated"; the past open item and the completed
    // one contribute 1 each, so the counts add up to the four items.
    EXPECT_EQ(statusCounts(items, kToday), (StatusCounts{2, 1, 1}));
    const QList<std::pair<StatusFilter, QStringList>> filters{
        {StatusFilter::upcoming, {QStringLiteral("today"), QStringLiteral("undated")}},
        {StatusFilter::overdue, {QStringLiteral("yesterday")}},
        {StatusFilter::completed, {QStringLiteral("done yesterday")}},
    };
    for (const auto& [filter, expected] : filters) {
        QStringList kept;
        for (const YOverviewItem& item : items) {
            if (matchesFilter(filter, item, kToday))
                kept.append(item.title);
        }
        EXPECT_EQ(kept, expected) << statusFilterRawValue(filter).toStdString();
    }
}

// A project moves a plain task from the personal tab to the work tab, while a vault renewal
// belongs to reminders. Raw tab values are matched with exact case, so "Reminders" yields no tab.
TEST_F(AllTasksRulesTest, TabsTakeTheirKindsAndNameTheirEmptyLists)
{
    const YOverviewItem personal = I(QStringLiteral("p"));
    const YOverviewItem work = I(QStringLiteral("w")).project(QUuid::createUuid());
    const YOverviewItem renewal = I(QStringLiteral("r"), YOverviewItemKind::vaultRenewal);
    EXPECT_TRUE(tabMatches(Tab::personal, personal));
    EXPECT_FALSE(tabMatches(Tab::personal, work));
    EXPECT_TRUE(tabMatches(Tab::work, work));
    EXPECT_FALSE(tabMatches(Tab::work, renewal));
    EXPECT_TRUE(tabMatches(Tab::reminders, renewal));
    EXPECT_FALSE(tabMatches(Tab::reminders, personal));
    EXPECT_EQ(emptyTitle(Tab::work, StatusFilter::overdue), QStringLiteral("Overdue Work"));
    EXPECT_EQ(tabFromRawValue(u"reminders"), Tab::reminders);
    EXPECT_FALSE(tabFromRawValue(u"Reminders").has_value());
}

// Both functions run on the same item because they agree for many rows and differ where the kind
// has its own wording. A completed task reads "Completed" in one and "Done" in the other.
TEST_F(AllTasksRulesTest, StatusWords)
{
    struct Case {
        const char* name;
        YOverviewItem item;
        QString status;
        QString reminderState;
    };
    const QString yesterday = QStringLiteral("2026-03-09");
    const QList<Case> cases{
        {"completed", I(QStringLiteral("t")).done().date(yesterday), QStringLiteral("Completed"), QStringLiteral("Done")},
        {"past beats status", I(QStringLiteral("t")).date(yesterday).status(QStringLiteral("done")), QStringLiteral("Overdue"),
         QStringLiteral("Overdue")},
        {"in progress trimmed", I(QStringLiteral("t")).status(QStringLiteral(" in_progress ")), QStringLiteral("In Progress"),
         QStringLiteral("In Progress")},
        {"todo", I(QStringLiteral("t")).status(QStringLiteral("todo")), QStringLiteral("Pending"), QStringLiteral("Pending")},
        {"capitalised", I(QStringLiteral("t")).status(QStringLiteral("IN_REVIEW")), QStringLiteral("In Review"),
         QStringLiteral("In Review")},
        {"no status", I(QStringLiteral("t")).status(QStringLiteral(" ")), QStringLiteral("Upcoming"), QStringLiteral("Upcoming")},
        {"reminder", I(QStringLiteral("r"), YOverviewItemKind::reminder).meta(QStringLiteral("reminderStatus"), QStringLiteral("snoozed")),
         QStringLiteral("Upcoming"), QStringLiteral("Snoozed")},
        {"reminder without status", I(QStringLiteral("r"), YOverviewItemKind::reminder), QStringLiteral("Upcoming"),
         QStringLiteral("Reminder")},
        {"renewal", I(QStringLiteral("v"), YOverviewItemKind::vaultRenewal), QStringLiteral("Upcoming"), QStringLiteral("Renewal")},
        {"payment", I(QStringLiteral("s"), YOverviewItemKind::subscriptionPayment).meta(QStringLiteral("paymentStatus"), QStringLiteral("waiting_on_bank")),
         QStringLiteral("Upcoming"), QStringLiteral("Waiting On Bank")},
        {"payment without status", I(QStringLiteral("s"), YOverviewItemKind::subscriptionPayment), QStringLiteral("Upcoming"),
         QStringLiteral("Pending")},
        {"target", I(QStringLiteral("g"), YOverviewItemKind::roadmapTarget), QStringLiteral("Upcoming"), QStringLiteral("Target")},
        {"target with status", I(QStringLiteral("g"), YOverviewItemKind::roadmapTarget).status(QStringLiteral("in_progress")),
         QStringLiteral("In Progress"), QStringLiteral("In Progress")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(statusText(c.item, kToday), c.status);
        EXPECT_EQ(reminderState(c.item, kToday), c.reminderState);
    }
}

TEST_F(AllTasksRulesTest, DateTextsAndDayArithmetic)
{
    EXPECT_EQ(dateText(QStringLiteral("2025-03-01"), QStringLiteral("en_US")), QStringLiteral("Mar 1, 2025"));
    EXPECT_EQ(dateText(QStringLiteral("2025-03-01"), QStringLiteral("de_DE")), QStringLiteral("1. März 2025"));
    // 23:30 UTC is already the next day in Berlin.
    EXPECT_EQ(dateText(QStringLiteral(" 2025-02-28T23:30:00Z "), QStringLiteral("en_US")), QStringLiteral("Mar 1, 2025"));
    // Text that is not a date is shown trimmed rather than dropped; only blank or absent input
    // becomes the "--" placeholder.
    EXPECT_EQ(dateText(QStringLiteral(" soon "), QStringLiteral("en_US")), QStringLiteral("soon"));
    EXPECT_EQ(dateText(QStringLiteral("  "), QStringLiteral("en_US")), QStringLiteral("--"));
    EXPECT_EQ(dateText(std::nullopt, QStringLiteral("en_US")), QStringLiteral("--"));

    // 2024 is a leap year, so stepping forward from 28 February and back from 1 March both land on
    // the 29th.
    EXPECT_EQ(offsetString(u"2024-02-28", 1), QStringLiteral("2024-02-29"));
    EXPECT_EQ(offsetString(u"2024-12-31", 1), QStringLiteral("2025-01-01"));
    EXPECT_EQ(offsetString(u"2024-03-01", -1), QStringLiteral("2024-02-29"));
    EXPECT_FALSE(offsetString(u"31.12.2024", 1).has_value());
    // The distance runs from the first day to the second, so an earlier second day gives a
    // negative number. Input that is not an ISO date gives no value instead of 0, which would read
    // as the same day.
    EXPECT_EQ(dayDistance(u"2026-03-10", u"2026-03-12"), 2);
    EXPECT_EQ(dayDistance(u"2026-03-10", u"2026-03-09"), -1);
    EXPECT_FALSE(dayDistance(u"2026-03-10", u"tomorrow").has_value());
}

// Progress comes from the task's own checklist items when it has some, otherwise from the counts
// stored as text in the row's metadata.
TEST_F(AllTasksRulesTest, ChecklistProgressFromTheTaskOrTheRow)
{
    YTask withItems = task(QUuid::createUuid(), QStringLiteral("t"));
    // The first two of five items are done, giving 2/5 and 40 percent. The row paired with this
    // task claims 9 of 9, so reading the wrong source would show up.
    for (int i = 0; i < 5; ++i)
        withItems.checklistItems.append({QUuid::createUuid(), withItems.id, QStringLiteral("i"), i < 2, i});
    const YTask withoutItems = task(QUuid::createUuid(), QStringLiteral("t"));
    const auto row = [](const QString& done, const QString& total) {
        return I(QStringLiteral("t")).meta(QStringLiteral("checklistDone"), done).meta(QStringLiteral("checklistTotal"), total);
    };
    struct Case {
        const char* name;
        YOverviewItem item;
        std::optional<YTask> task;
        std::optional<QString> text;
        int percent;
    };
    // The text keeps the parsed numbers, while the percentage is rounded and held between 0 and
    // 100: 1/8 is 12.5 and becomes 13, 12/8 becomes 100 and -3/8 becomes 0. The huge pair would
    // overflow 64 bits if multiplied by 100 as integers. A total of zero, or one too large for a
    // signed 64-bit number, means no progress at all.
    const QList<Case> cases{
        {"the task's items", row(QStringLiteral("9"), QStringLiteral("9")), withItems, QStringLiteral("2/5"), 40},
        {"unreadable done", row(QStringLiteral("x"), QStringLiteral(" 4 ")), withoutItems, QStringLiteral("0/4"), 0},
        {"one of eight", row(QStringLiteral("1"), QStringLiteral("8")), std::nullopt, QStringLiteral("1/8"), 13},
        {"more done than total", row(QStringLiteral("12"), QStringLiteral("8")), std::nullopt, QStringLiteral("12/8"), 100},
        {"negative done", row(QStringLiteral("-3"), QStringLiteral("+8")), std::nullopt, QStringLiteral("-3/8"), 0},
        {"huge numbers", row(QStringLiteral("9223372036854775806"), QStringLiteral("9223372036854775807")), std::nullopt,
         QStringLiteral("9223372036854775806/9223372036854775807"), 100},
        {"zero total", row(QStringLiteral("0"), QStringLiteral("0")), std::nullopt, std::nullopt, 0},
        {"total beyond 64 bits", row(QStringLiteral("1"), QStringLiteral("9223372036854775808")), std::nullopt, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ChecklistProgress> progress = checklistProgress(c.item, c.task);
        EXPECT_EQ(progress ? std::optional<QString>(progress->text()) : std::nullopt, c.text);
        // The percent column is checked only when there is progress; in the last two cases its 0
        // is a filler.
        if (progress) {
            EXPECT_EQ(progress->percent(), c.percent);
            EXPECT_GE(progress->fraction(), 0.0);
            EXPECT_LE(progress->fraction(), 1.0);
        }
    }
}

TEST_F(AllTasksRulesTest, BlankTextIsAbsent)
{
    EXPECT_FALSE(trimmedOrNil(u" \n").has_value());
    EXPECT_EQ(trimmedOrNil(u"  a b "), QStringLiteral("a b"));
    EXPECT_FALSE(trimmedOrNil(u"").has_value());
    EXPECT_FALSE(trimmedOrNil(std::optional<QString>()).has_value());
}

// The kind decides the wording first, then the project and its name fill it in. A personal renewal
// ignores its given name, whereas a payment without a project uses it. A project reminder without
// a name falls back to the word "Project".
TEST_F(AllTasksRulesTest, WhereAReminderRowComesFrom)
{
    const QUuid project = QUuid::createUuid();
    struct Case {
        const char* name;
        YOverviewItem item;
        QString label;
        QString symbol;
        QString tint;
    };
    const QList<Case> cases{
        {"personal task", I(QStringLiteral("t")), QStringLiteral("Source: Personal"), QStringLiteral("person"), QStringLiteral("accent")},
        {"project reminder", I(QStringLiteral("r"), YOverviewItemKind::reminder).project(project).named(QStringLiteral(" Launch ")),
         QStringLiteral("Project: Launch"), QStringLiteral("folder"), QStringLiteral("info")},
        {"project reminder without a name", I(QStringLiteral("r"), YOverviewItemKind::reminder).project(project),
         QStringLiteral("Project: Project"), QStringLiteral("folder"), QStringLiteral("info")},
        {"personal renewal", I(QStringLiteral("v"), YOverviewItemKind::vaultRenewal).named(QStringLiteral("ignored")),
         QStringLiteral("Vault: Personal Vault"), QStringLiteral("key.fill"), QStringLiteral("warning")},
        {"project renewal", I(QStringLiteral("v"), YOverviewItemKind::vaultRenewal).project(project),
         QStringLiteral("Vault: Project Vault"), QStringLiteral("key.fill"), QStringLiteral("warning")},
        {"personal payment", I(QStringLiteral("s"), YOverviewItemKind::subscriptionPayment),
         QStringLiteral("Finance: Personal Finance"), QStringLiteral("receipt"), QStringLiteral("info")},
        {"named payment", I(QStringLiteral("s"), YOverviewItemKind::subscriptionPayment).named(QStringLiteral("Home")),
         QStringLiteral("Finance: Home"), QStringLiteral("receipt"), QStringLiteral("info")},
        {"roadmap", I(QStringLiteral("g"), YOverviewItemKind::roadmapTarget).project(project),
         QStringLiteral("Project: Project Roadmap"), QStringLiteral("folder"), QStringLiteral("danger")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SourceContext context = sourceContext(c.item);
        // The rule returns the pattern and the name separately; the visible label exists only
        // after the name is put into the pattern's placeholder.
        EXPECT_EQ(context.pattern.arg(context.name), c.label);
        EXPECT_EQ(context.symbol, c.symbol);
        EXPECT_EQ(context.tint, c.tint);
    }
}

TEST_F(AllTasksRulesTest, SmallTintsAndTheAssignmentLabel)
{
    EXPECT_EQ(priorityTint(QStringLiteral("HIGH")), QStringLiteral("danger"));
    EXPECT_EQ(priorityTint(QStringLiteral(" low")), QStringLiteral("textSecondary"));
    EXPECT_EQ(projectModeTint(ProjectMode::local).token, QStringLiteral("warning"));
    EXPECT_EQ(projectModeTint(std::nullopt).token, QStringLiteral("textTertiary"));
    // The assignee counts only if the text parses as a UUID once the leading space is gone. A word
    // such as "me" gives no label.
    EXPECT_EQ(assignmentLabel(I(QStringLiteral("t")).meta(QStringLiteral("assigneeUserId"), u' ' + QUuid::createUuid().toString())),
              QStringLiteral("Assigned"));
    EXPECT_FALSE(assignmentLabel(I(QStringLiteral("t")).meta(QStringLiteral("assigneeUserId"), QStringLiteral("me"))).has_value());
}

// Nine o'clock itself no longer counts as ahead: 08:59 gives the same day, while 09:00 and 23:00
// both give 09:00 on the following day.
TEST_F(AllTasksRulesTest, ANewReminderIsDueAtNineTodayWhileThatIsAhead)
{
    struct Case {
        QTime now;
        QDate expectedDay;
    };
    for (const Case& c : {Case{QTime(8, 59), QDate(2026, 3, 10)}, Case{QTime(9, 0), QDate(2026, 3, 11)},
                          Case{QTime(23, 0), QDate(2026, 3, 11)}}) {
        SCOPED_TRACE(c.now.toString().toStdString());
        const QDateTime due = defaultDueDate(QDateTime(QDate(2026, 3, 10), c.now, kBerlin));
        EXPECT_EQ(due, QDateTime(c.expectedDay, QTime(9, 0), kBerlin));
    }
}

// The last argument of normalized decides whether the due day replaces a day the rule already has.
// When it is false, existing values stay and gaps are filled from the due date; fields that do not
// belong to the frequency are cleared either way.
TEST_F(AllTasksRulesTest, RepeatRulesAlignWithTheirDueDay)
{
    using F = RecurrenceSpec::Frequency;
    using W = RecurrenceSpec::Weekday;
    const QDateTime wednesday(QDate(2026, 7, 15), QTime(9, 0), kBerlin);
    const QDateTime july14(QDate(2026, 7, 14), QTime(9, 0), kBerlin);

    RecurrenceSpec weekly;
    weekly.frequency = F::weekly;
    weekly.interval = 2;
    weekly.weekdays = {W::monday, W::friday};
    // Wednesday is not among the chosen weekdays, yet the rule comes back unchanged because
    // replacement was not asked for.
    EXPECT_EQ(normalized(weekly, wednesday, false), weekly);
    // With replacement on, Monday and Friday give way to the due date's Wednesday, but the
    // two-week interval must survive.
    RecurrenceSpec forced = normalized(weekly, wednesday, true);
    EXPECT_EQ(forced.weekdays, (RecurrenceSpec::WeekdaySet{W::wednesday}));
    EXPECT_EQ(forced.interval, 2);

    RecurrenceSpec yearly;
    yearly.frequency = F::yearly;
    yearly.weekdays = {W::monday};
    // A yearly rule without a day or month takes 14 and 7 from 14 July, and the leftover weekday
    // is dropped.
    const RecurrenceSpec alignedYearly = normalized(yearly, july14, false);
    EXPECT_EQ(alignedYearly.monthDay, 14);
    EXPECT_EQ(alignedYearly.month, 7);
    EXPECT_TRUE(alignedYearly.weekdays.isEmpty());

    RecurrenceSpec monthly;
    monthly.frequency = F::monthly;
    monthly.monthDay = 3;
    monthly.month = 2;
    // A monthly rule keeps its own day 3 until replacement is requested, then takes 14. Its month
    // is cleared because it has no meaning for this frequency.
    EXPECT_EQ(normalized(monthly, july14, false).monthDay, 3);
    EXPECT_FALSE(normalized(monthly, july14, false).month.has_value());
    EXPECT_EQ(normalized(monthly, july14, true).monthDay, 14);

    // Copying the monthly rule leaves a day and a month behind, as when the frequency is switched.
    // A daily rule must lose both, and replacement must not fill them again from the due date.
    RecurrenceSpec daily = monthly;
    daily.frequency = F::daily;
    const RecurrenceSpec alignedDaily = normalized(daily, july14, true);
    EXPECT_FALSE(alignedDaily.monthDay.has_value());
    EXPECT_FALSE(alignedDaily.month.has_value());
}

} // namespace
} // namespace yorvane::test
