/*
 * Builds recurrence specs, checks their rule text and English summary against fixed tables, and
 * reads rule text back. The way out is ruleString and displayText; the way back is
 * RecurrenceSpec::parse, which gives nullopt for text it refuses. The two directions are not exact
 * mirrors: the reader takes looser text than the printer writes, and the printer leaves out fields
 * the frequency does not use. One fixture serves all the tests and sets the locale that the
 * summaries depend on.
 */
#include "model/recurrence_spec.h"
#include "model/current_locale.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

using Frequency = RecurrenceSpec::Frequency;
using Weekday = RecurrenceSpec::Weekday;

// Fills the fields without any check, so a case can hold values the reader would refuse, such as
// interval 0 or month 13.
RecurrenceSpec make(Frequency frequency, qint64 interval = 1, RecurrenceSpec::WeekdaySet weekdays = {},
                    std::optional<int> monthDay = std::nullopt, std::optional<int> month = std::nullopt)
{
    RecurrenceSpec s;
    s.frequency = frequency;
    s.interval = interval;
    s.weekdays = weekdays;
    s.monthDay = monthDay;
    s.month = month;
    return s;
}

// Keeps month names English for the summaries, whatever the machine's locale.
class RecurrenceSpecTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before the override, so that TearDown can put back the locale that was in force.
        saved_ = currentLocaleId();
        setCurrentLocaleId(QStringLiteral("en_US"));
    }
    void TearDown() override { setCurrentLocaleId(saved_); }

private:
    QString saved_;
};

TEST_F(RecurrenceSpecTest, PrintsAndSummarises)
{
    struct Case {
        RecurrenceSpec value;
        const char* rule;
        const char* summary;
    };
    // Intervals 0 and 1 both print no INTERVAL, and weekdays print Monday first whatever order
    // they were given in. A yearly summary names a date only with both a day and a real month: day
    // 15 with month 13 still prints BYMONTH=13, but the summary falls back to "Every 2 years".
    const std::vector<Case> cases{
        {make(Frequency::daily), "FREQ=DAILY", "Daily"},
        {make(Frequency::daily, 0), "FREQ=DAILY", "Daily"},
        {make(Frequency::daily, 3), "FREQ=DAILY;INTERVAL=3", "Every 3 days"},
        {make(Frequency::weekly, 2, {Weekday::friday, Weekday::monday}), "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,FR",
         "Every 2 weeks on Mon, Fri"},
        {make(Frequency::weekly, 1, {Weekday::sunday, Weekday::monday}), "FREQ=WEEKLY;BYDAY=MO,SU", "Weekly on Mon, Sun"},
        {make(Frequency::weekly), "FREQ=WEEKLY", "Weekly"},
        {make(Frequency::monthly, 1, {Weekday::monday}, 31), "FREQ=MONTHLY;BYMONTHDAY=31", "Monthly on day 31"},
        {make(Frequency::monthly, 12, {}, 31), "FREQ=MONTHLY;INTERVAL=12;BYMONTHDAY=31", "Every 12 months on day 31"},
        {make(Frequency::monthly), "FREQ=MONTHLY", "Monthly"},
        {make(Frequency::yearly, 1, {}, 29, 2), "FREQ=YEARLY;BYMONTHDAY=29;BYMONTH=2", "Yearly on February 29"},
        {make(Frequency::yearly, 1, {}, 15, 3), "FREQ=YEARLY;BYMONTHDAY=15;BYMONTH=3", "Yearly on March 15"},
        {make(Frequency::yearly, 1, {}, 15), "FREQ=YEARLY;BYMONTHDAY=15", "Yearly"},
        {make(Frequency::yearly, 2, {}, 15, 13), "FREQ=YEARLY;INTERVAL=2;BYMONTHDAY=15;BYMONTH=13", "Every 2 years"},
        {make(Frequency::daily, 1, {Weekday::monday}, 4, 5), "FREQ=DAILY", "Daily"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(c.value.ruleString(), QString::fromLatin1(c.rule));
        EXPECT_EQ(c.value.displayText(), QString::fromLatin1(c.summary));
    }
}

TEST_F(RecurrenceSpecTest, ReadsBackWhatItPrints)
{
    // These specs set only fields that their frequency prints; any other field would be lost on
    // the way and break the equality.
    const std::vector<RecurrenceSpec> values{
        make(Frequency::daily), make(Frequency::daily, 1000), make(Frequency::weekly, 2, {Weekday::sunday, Weekday::wednesday}),
        make(Frequency::monthly, 3, {}, 31), make(Frequency::yearly, 4, {}, 29, 2), make(Frequency::yearly)};
    for (const RecurrenceSpec& value : values) {
        SCOPED_TRACE(value.ruleString().toStdString());
        EXPECT_EQ(RecurrenceSpec::parse(value.ruleString()), value);
    }
    // Fields the frequency does not use are not printed, so they do not come back.
    const RecurrenceSpec monthly = make(Frequency::monthly, 1, {Weekday::monday}, 5);
    const std::optional<RecurrenceSpec> read = RecurrenceSpec::parse(monthly.ruleString());
    // Fatal on failure, because the next lines dereference the optional.
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->weekdays.isEmpty());
    EXPECT_NE(*read, monthly);
    // An interval of 0 prints nothing and reads back as 1.
    EXPECT_EQ(RecurrenceSpec::parse(make(Frequency::daily, 0).ruleString())->interval, 1);
}

TEST_F(RecurrenceSpecTest, LenientReaderAccepts)
{
    struct Case {
        const char* text;
        RecurrenceSpec expected;
    };
    // Empty parts are skipped, the last FREQ wins, and an unknown weekday is dropped as long as a
    // known one remains: MO,XX,,WE gives Monday and Wednesday. BYDAY is kept even for a daily
    // rule, although the printer would not write it.
    const std::vector<Case> cases{
        {"FREQ=WEEKLY;BYDAY=MO,XX,,WE", make(Frequency::weekly, 1, {Weekday::monday, Weekday::wednesday})},
        {";;FREQ=DAILY;;", make(Frequency::daily)},
        {"FREQ=DAILY;INTERVAL=1000", make(Frequency::daily, 1000)},
        {"FREQ=DAILY;INTERVAL=+2", make(Frequency::daily, 2)},
        {"FREQ=DAILY;INTERVAL=007", make(Frequency::daily, 7)},
        {"FREQ=WEEKLY;FREQ=MONTHLY", make(Frequency::monthly)},
        {"FREQ=DAILY;BYDAY=MO", make(Frequency::daily, 1, {Weekday::monday})},
        {"=FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29", make(Frequency::yearly, 1, {}, 29, 2)},
        {"FREQ=WEEKLY;BYDAY=SU,MO,MO", make(Frequency::weekly, 1, {Weekday::monday, Weekday::sunday})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RecurrenceSpec::parse(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST_F(RecurrenceSpecTest, LenientReaderRefuses)
{
    // One bad part refuses the whole rule. BYDAY=XX fails because no known day is left, COUNT
    // because the key is not supported, and the twenty nines because they exceed the qint64 range.
    // Spaces are not trimmed and key names are case-sensitive.
    for (const char* text :
         {"", ";", "DAILY", "INTERVAL=2", "freq=daily", "FREQ=HOURLY", "FREQ=DAILY;INTERVAL=0", "FREQ=DAILY;INTERVAL=-1",
          "FREQ=DAILY;INTERVAL=x", "FREQ=DAILY;INTERVAL=99999999999999999999", "FREQ=MONTHLY;BYMONTHDAY=32",
          "FREQ=MONTHLY;BYMONTHDAY=0", "FREQ=YEARLY;BYMONTH=13", "FREQ=WEEKLY;BYDAY=XX", "FREQ=WEEKLY;BYDAY=,",
          "FREQ=DAILY;COUNT=3", "FREQ=DAILY; INTERVAL=2", "FREQ=DAILY;INTERVAL", "FREQ=DAILY;INTERVAL=",
          "FREQ=DAILY;INTERVAL= 2", "FREQ=DAILY;INTERVAL=٢"}) {
        SCOPED_TRACE(text);
        // Decoded as UTF-8 because the last text holds a non-ASCII digit; Latin-1 would split it
        // into other characters.
        EXPECT_EQ(RecurrenceSpec::parse(QString::fromUtf8(text)), std::nullopt);
    }
}

TEST_F(RecurrenceSpecTest, WeekdaySetIgnoresInsertionOrder)
{
    RecurrenceSpec::WeekdaySet a{Weekday::sunday, Weekday::monday};
    // Monday is given twice, yet the set must equal the two-day set above.
    RecurrenceSpec::WeekdaySet b{Weekday::monday, Weekday::sunday, Weekday::monday};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.toList(), (QList<Weekday>{Weekday::monday, Weekday::sunday}));
    EXPECT_EQ(a.size(), 2);
}

} // namespace
} // namespace yorvane
