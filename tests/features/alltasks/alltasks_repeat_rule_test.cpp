// Editing a reminder's repeat rule: the picker's edits, their anchoring to the due moment, the picker's labels
// and the sentence under it in English and German, and the composer and inspector editor applying the edits.

#include "alltasks_fixture.h"

#include "features/alltasks/alltasks_reminder_composer.h"
#include "features/alltasks/alltasks_reminder_editor.h"
#include "features/alltasks/alltasks_repeat_rule.h"

namespace yorvane::test {
namespace {

using namespace yorvane::alltasks;
using F = RecurrenceSpec::Frequency;
using W = RecurrenceSpec::Weekday;

// For texts known to parse: the result is unwrapped without a check.
RecurrenceSpec rule(const char* text)
{
    return RecurrenceSpec::parse(QString::fromLatin1(text)).value();
}

// The year is fixed at 2026, so the weekdays and the hour's offset from UTC stay the same from run
// to run.
QDateTime berlin(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), kBerlin);
}

class AllTasksRepeatRuleTest : public AllTasksTest {};

// The interval survives a change of frequency, and so does a day of the month when both
// frequencies have one: MONTHLY on day 15 becomes YEARLY on day 15 of month 1. A part the old rule
// lacked starts at 1, and weekdays are dropped. Choosing the frequency already set changes
// nothing.
TEST_F(AllTasksRepeatRuleTest, AFrequencyChangeKeepsOnlyWhatTheNewFrequencyUses)
{
    struct Case {
        const char* from;
        F to;
        const char* expected;
    };
    // MONTHLY to WEEKLY ends without a weekday. withFrequency knows no due date, so the day is
    // filled in later, by anchoredEdit.
    const Case cases[] = {
        {"FREQ=DAILY;INTERVAL=2", F::weekly, "FREQ=WEEKLY;INTERVAL=2"},
        {"FREQ=WEEKLY;BYDAY=MO,WE", F::monthly, "FREQ=MONTHLY;BYMONTHDAY=1"},
        {"FREQ=WEEKLY;BYDAY=MO,WE", F::weekly, "FREQ=WEEKLY;BYDAY=MO,WE"},
        {"FREQ=MONTHLY;BYMONTHDAY=15", F::yearly, "FREQ=YEARLY;BYMONTH=1;BYMONTHDAY=15"},
        {"FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=3", F::monthly, "FREQ=MONTHLY;BYMONTHDAY=3"},
        {"FREQ=MONTHLY;BYMONTHDAY=3", F::weekly, "FREQ=WEEKLY"},
        {"FREQ=WEEKLY;BYDAY=FR", F::yearly, "FREQ=YEARLY;BYMONTH=1;BYMONTHDAY=1"},
    };
    for (const Case& c : cases) {
        // wireString turns the target frequency into text, so a failure names both ends of the
        // change.
        SCOPED_TRACE(std::string(c.from) + " to " + wireString(c.to).toStdString());
        EXPECT_EQ(withFrequency(rule(c.from), c.to), rule(c.expected));
    }
}

TEST_F(AllTasksRepeatRuleTest, TheStepsStayWithinWhatThePickerOffers)
{
    const RecurrenceSpec yearly = rule("FREQ=YEARLY;BYMONTH=6;BYMONTHDAY=10");
    // Values outside the range are pulled to its nearest end rather than refused: the interval
    // runs from 1 to 99, the day from 1 to 31 and the month from 1 to 12. The day's limit does not
    // look at the month, as this rule is for June and 32 still becomes 31.
    EXPECT_EQ(withInterval(yearly, 0).interval, 1);
    EXPECT_EQ(withInterval(yearly, 100).interval, 99);
    EXPECT_EQ(withInterval(yearly, 7).interval, 7);
    EXPECT_EQ(withMonthDay(yearly, 0).monthDay, 1);
    EXPECT_EQ(withMonthDay(yearly, 32).monthDay, 31);
    EXPECT_EQ(withMonth(yearly, 13).month, 12);
    EXPECT_EQ(withMonth(yearly, 0).month, 1);
    // A toggle adds and removes; the last weekday may go.
    const RecurrenceSpec monday = withWeekdayToggled(rule("FREQ=WEEKLY"), W::monday);
    EXPECT_EQ(monday.weekdays, RecurrenceSpec::WeekdaySet{W::monday});
    // The toggle itself may leave a weekly rule with no day; it is anchoredEdit that puts the due
    // date's weekday back.
    EXPECT_TRUE(withWeekdayToggled(monday, W::monday).weekdays.isEmpty());
}

TEST_F(AllTasksRepeatRuleTest, AnEditIsAnchoredToTheDueMoment)
{
    // Tuesday 10 March, 09:00 in Berlin; the next nine o'clock is tomorrow's.
    const QDateTime now = berlin(3, 10, 9);
    // 13 March 2026 is a Friday, the source of BYDAY=FR in the expected rules.
    const QDateTime friday = berlin(3, 13, 18, 30);
    struct Case {
        const char* name;
        // The three parts are, in order, whether the due moment is on, the moment itself and the
        // rule.
        ReminderSchedule before;
        RecurrenceSpec edited;
        ReminderSchedule after;
    };
    // In the first case the due moment is off but still holds Friday 18:30. That old value is not
    // taken up again; the result is 11 March 09:00, because nine today is already reached when now
    // is exactly nine. In the last two cases the rule and the due date disagree, and neither is
    // bent to fit the other.
    const Case cases[] = {
        {"no due moment: the next nine o'clock, switched on", {false, friday, rule("FREQ=DAILY")},
         rule("FREQ=DAILY;INTERVAL=2"), {true, berlin(3, 11, 9), rule("FREQ=DAILY;INTERVAL=2")}},
        {"weekly without days takes the due date's weekday", {true, friday, rule("FREQ=DAILY")}, rule("FREQ=WEEKLY"),
         {true, friday, rule("FREQ=WEEKLY;BYDAY=FR")}},
        {"the last weekday removed comes back as the due date's", {true, friday, rule("FREQ=WEEKLY;BYDAY=MO")},
         rule("FREQ=WEEKLY"), {true, friday, rule("FREQ=WEEKLY;BYDAY=FR")}},
        {"a picked day of the month is kept", {true, friday, rule("FREQ=MONTHLY;BYMONTHDAY=13")},
         rule("FREQ=MONTHLY;BYMONTHDAY=20"), {true, friday, rule("FREQ=MONTHLY;BYMONTHDAY=20")}},
        {"a picked month is kept", {true, friday, rule("FREQ=YEARLY;BYMONTH=1;BYMONTHDAY=1")},
         rule("FREQ=YEARLY;BYMONTH=4;BYMONTHDAY=1"), {true, friday, rule("FREQ=YEARLY;BYMONTH=4;BYMONTHDAY=1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The current moment is passed in, so the expected nine o'clock does not depend on when
        // the test runs.
        const ReminderSchedule after = anchoredEdit(c.before, c.edited, now);
        EXPECT_EQ(after.dueEnabled, c.after.dueEnabled);
        EXPECT_EQ(after.dueDate, c.after.dueDate);
        EXPECT_EQ(after.rule.ruleString(), c.after.rule.ruleString());
    }
}

TEST_F(AllTasksRepeatRuleTest, TheSentenceSaysHowTheReminderRepeats)
{
    // Supplies what a rule leaves open: the time 18:30, the weekday Fri and the day 13. A day
    // named in the rule wins, so BYMONTHDAY=5 reads "on day 5" although the due date is the 13th.
    const QDateTime friday = berlin(3, 13, 18, 30);
    const QString tail = QStringLiteral("; future occurrences are projected from this rule.");
    const QString head = QStringLiteral("One reminder is saved. It ");
    struct Case {
        const char* rule;
        const char* language;
        // Switches the time between 18:30 and 6:30 PM; the rest of the sentence stays the same.
        bool twelveHour;
        QString expected;
    };
    const Case cases[] = {
        {"FREQ=DAILY", "en", false, head + QStringLiteral("repeats daily at 18:30") + tail},
        {"FREQ=DAILY", "en", true, head + QStringLiteral("repeats daily at 6:30 PM") + tail},
        {"FREQ=DAILY;INTERVAL=2", "en", false, head + QStringLiteral("repeats every 2 days at 18:30") + tail},
        // Weekdays read Monday first whatever order they were picked in.
        {"FREQ=WEEKLY;INTERVAL=3;BYDAY=TH,MO", "en", false,
         head + QStringLiteral("repeats every 3 weeks on Mon, Thu at 18:30") + tail},
        {"FREQ=WEEKLY", "en", false, head + QStringLiteral("repeats weekly on Fri at 18:30") + tail},
        {"FREQ=MONTHLY", "en", false, head + QStringLiteral("repeats monthly on day 13 at 18:30") + tail},
        {"FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=5", "en", false,
         head + QStringLiteral("repeats every 2 months on day 5 at 18:30") + tail},
        {"FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=14", "en", false, head + QStringLiteral("repeats yearly on Mar 14 at 18:30") + tail},
        {"FREQ=DAILY", "de", false,
         QStringLiteral("Eine Erinnerung wird gespeichert. Sie wiederholt sich täglich um 18:30; künftige Termine werden aus "
                        "dieser Regel berechnet.")},
        {"FREQ=WEEKLY;INTERVAL=3;BYDAY=MO,TH", "de", false,
         QStringLiteral("Eine Erinnerung wird gespeichert. Sie wiederholt sich alle 3 Wochen am Mo, Do um 18:30; künftige "
                        "Termine werden aus dieser Regel berechnet.")},
        {"FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=14", "de", false,
         QStringLiteral("Eine Erinnerung wird gespeichert. Sie wiederholt sich jährlich am 14. Mär um 18:30; künftige "
                        "Termine werden aus dieser Regel berechnet.")},
    };
    // A rule read from elsewhere may carry an interval of 0: it repeats every period.
    RecurrenceSpec zero = rule("FREQ=DAILY");
    // Set on the parsed rule directly, since withInterval would raise 0 to 1.
    zero.interval = 0;
    EXPECT_EQ(repeatSummary(zero, friday, QStringLiteral("en"), QStringLiteral("en_US"), false),
              head + QStringLiteral("repeats daily at 18:30") + tail);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " " + c.language + (c.twelveHour ? " h12" : " h24"));
        const QString language = QString::fromLatin1(c.language);
        // Language and locale are separate arguments, so the two are kept in step here for the
        // German cases.
        const QString localeId = language == u"de" ? QStringLiteral("de_DE") : QStringLiteral("en_US");
        EXPECT_EQ(repeatSummary(rule(c.rule), friday, language, localeId, c.twelveHour), c.expected);
    }
}

TEST_F(AllTasksRepeatRuleTest, ThePickerShowsLocalNamesMondayFirst)
{
    EXPECT_EQ(weekdayLabels(QStringLiteral("en_US")),
              (QStringList{QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"), QStringLiteral("Thu"),
                           QStringLiteral("Fri"), QStringLiteral("Sat"), QStringLiteral("Sun")}));
    // An Austrian locale gives the two-letter German form, not the three letters of English.
    EXPECT_EQ(weekdayLabels(QStringLiteral("de_AT")).front(), QStringLiteral("Mo"));
    // Months start with January at index 0, so index 1 is February.
    EXPECT_EQ(monthLabels(QStringLiteral("fr_FR")).at(1), QStringLiteral("févr."));

    const AllTasksRepeatView monthly =
        presentRepeat(rule("FREQ=MONTHLY"), berlin(3, 13, 9), QStringLiteral("en"), QStringLiteral("en_US"), false);
    // No day stored: the picker shows 1 while the sentence names the due date's day.
    EXPECT_EQ(monthly.monthDay, 1);
    EXPECT_EQ(monthly.month, 1);
    // An interval of 1 takes the singular unit; the German rule below, with 150, takes the plural
    // "Wochen".
    EXPECT_EQ(monthly.intervalUnit, QStringLiteral("month"));
    EXPECT_TRUE(monthly.summary.contains(QStringLiteral("on day 13")));
    const AllTasksRepeatView weekly = presentRepeat(rule("FREQ=WEEKLY;INTERVAL=150;BYDAY=SU"), berlin(3, 13, 9),
                                                    QStringLiteral("de"), QStringLiteral("de_DE"), false);
    // A stored interval above the 99 the steps allow is shown as it is. The limit applies when the
    // interval is edited, not when it is read.
    EXPECT_EQ(weekly.interval, 150);
    EXPECT_EQ(weekly.intervalUnit, QStringLiteral("Wochen"));
    // Monday is index 0, so BYDAY=SU switches on the last of the seven.
    EXPECT_EQ(weekly.weekdays, (QList<bool>{false, false, false, false, false, false, true}));
}

// Both hosts apply the picker's edits the same way.
class AllTasksRepeatHostsTest : public AllTasksTest {};

TEST_F(AllTasksRepeatHostsTest, TheComposerAndTheEditorAnchorEveryEdit)
{
    AllTasksReminderComposer composer;
    composer.setModel(&loaded({}));
    composer.expand();
    AllTasksReminderEditor editor(store);

    // Written as a generic lambda because the same calls are made on two different types. It
    // returns the rule at three points, and both hosts must agree on all of them.
    const auto run = [](auto& host) {
        // Set before any edit to the rule, so that the anchor is Friday 13 March and the weekly
        // rule starts as BYDAY=FR.
        host.setDueDate(berlin(3, 13, 18, 30));
        host.setRepeat(QStringLiteral("daily"));
        host.setFrequency(QStringLiteral("weekly"));
        const QString weekly = host.repeatRule().ruleString();
        // Index 0 adds Monday and index 4 takes Friday away, which leaves BYDAY=MO. In the
        // opposite order Friday would be the last day removed, and the anchor would put it
        // straight back.
        host.toggleWeekday(0);
        host.toggleWeekday(4);
        const QString monday = host.repeatRule().ruleString();
        host.setFrequency(QStringLiteral("yearly"));
        host.setMonth(3);
        host.setMonthDay(14);
        host.setInterval(2);
        // The picker has no hourly frequency, so this must change nothing; the last rule returned
        // is still the yearly one.
        host.setFrequency(QStringLiteral("hourly"));
        return QStringList{weekly, monday, host.repeatRule().ruleString()};
    };
    // The comparison is on text, so the order in which ruleString() writes its parts matters:
    // BYMONTHDAY comes before BYMONTH, though rules are read in either order.
    const QStringList expected{QStringLiteral("FREQ=WEEKLY;BYDAY=FR"), QStringLiteral("FREQ=WEEKLY;BYDAY=MO"),
                               QStringLiteral("FREQ=YEARLY;INTERVAL=2;BYMONTHDAY=14;BYMONTH=3")};
    EXPECT_EQ(run(composer), expected);
    EXPECT_EQ(run(editor), expected);
    // The rule must also reach what would be saved, not just the picker.
    EXPECT_EQ(composer.draft().recurrence, expected.back());
    EXPECT_EQ(editor.builtDraft().recurrence, expected.back());

    // An edit while the due moment is off gives the reminder the next nine o'clock.
    editor.setDueEnabled(false);
    // The Friday that run() set does not come back when the interval edit switches the due moment
    // on again.
    editor.setInterval(3);
    EXPECT_TRUE(editor.dueEnabled());
    EXPECT_EQ(editor.dueDate(), berlin(3, 11, 9));
}

} // namespace
} // namespace yorvane::test
