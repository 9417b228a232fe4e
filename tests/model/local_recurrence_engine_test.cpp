/*
 * Checks the recurrence engine from rule text to day keys. The parse tests fix which texts become
 * a LocalRecurrenceRule and which message a refused one gives, and compare this strict reader with
 * RecurrenceSpec. The day tests cover the conversion between keys and epoch days on which the
 * window tests rest. Those parse a rule, then ask for the occurrences from an anchor inside a
 * window, or for the next one from a given day. The last tests push windows, intervals and
 * hand-built rules past the usual ranges, where the answer is an empty list or nullopt instead of
 * an exception.
 */
#include "model/local_recurrence_engine.h"
#include "model/recurrence_spec.h"
#include "scoped_device_zone.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace yorvane {
namespace {

using Engine = LocalRecurrenceEngine;
using Frequency = LocalRecurrenceRule::Frequency;
using Weekday = LocalRecurrenceRule::Weekday;

QStringList keys(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out.append(QString::fromLatin1(item));
    return out;
}

TEST(LocalRecurrenceEngineParse, ReadsValidRules)
{
    struct Case {
        const char* text;
        LocalRecurrenceRule expected;
    };
    // Empty segments are skipped and a plus sign before the number is accepted. Weekdays come out
    // without duplicates and in week order from Monday, so SU,MO,MO equals the list monday,
    // sunday. Parts the text does not give stay unset instead of being filled in: a yearly rule
    // may have a month day and no month.
    const std::vector<Case> cases{
        {"FREQ=DAILY", {Frequency::daily, 1, {}, {}, {}}},
        {";;FREQ=DAILY;INTERVAL=+7;;", {Frequency::daily, 7, {}, {}, {}}},
        {"FREQ=DAILY;INTERVAL=999", {Frequency::daily, 999, {}, {}, {}}},
        {"FREQ=WEEKLY;BYDAY=SU,MO,MO", {Frequency::weekly, 1, QList<Weekday>{Weekday::monday, Weekday::sunday}, {}, {}}},
        {"FREQ=MONTHLY;BYMONTHDAY=31", {Frequency::monthly, 1, {}, 31, {}}},
        {"FREQ=YEARLY;BYMONTHDAY=29;BYMONTH=2", {Frequency::yearly, 1, {}, 29, 2}},
        {"FREQ=YEARLY;BYMONTHDAY=1", {Frequency::yearly, 1, {}, 1, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Engine::parse(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(LocalRecurrenceEngineParse, RefusesWithMessages)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // Keys are not trimmed, so the space in "; INTERVAL=2" becomes part of an unsupported key and
    // shows up in the message. A repeated key is refused even when both values agree. When several
    // parts do not fit the frequency, BYDAY is reported before BYMONTH. INTERVAL runs from 1 to
    // 999.
    const std::vector<Case> cases{
        {"", "Recurrence rule is empty"},
        {";;", "Recurrence rule is empty"},
        {"INTERVAL=2", "Recurrence rule requires FREQ"},
        {"FREQ=DAILY;FREQ=DAILY", "Duplicate recurrence key: FREQ"},
        {"FREQ=DAILY;COUNT=3", "Unsupported recurrence key: COUNT"},
        {"FREQ=DAILY; INTERVAL=2", "Unsupported recurrence key:  INTERVAL"},
        {"FREQ=DAILY;INTERVAL", "Invalid recurrence segment: INTERVAL"},
        {"FREQ=DAILY;INTERVAL=", "Invalid recurrence segment: INTERVAL="},
        {"FREQ=DAILY;INTERVAL=1000", "Invalid INTERVAL: 1000"},
        {"FREQ=DAILY;INTERVAL=0", "Invalid INTERVAL: 0"},
        {"FREQ=DAILY;INTERVAL=x", "Invalid INTERVAL: x"},
        {"FREQ=WEEKLY;BYDAY=MO,XX", "Invalid BYDAY value"},
        {"FREQ=WEEKLY;BYDAY=,", "BYDAY cannot be empty"},
        {"FREQ=DAILY;BYDAY=MO;BYMONTH=3", "BYDAY is only supported with weekly recurrence"},
        {"FREQ=WEEKLY;BYMONTHDAY=3", "BYMONTHDAY is only supported with monthly or yearly recurrence"},
        {"FREQ=MONTHLY;BYMONTH=3", "BYMONTH is only supported with yearly recurrence"},
        {"FREQ=MONTHLY;BYMONTHDAY=32", "Invalid BYMONTHDAY: 32"},
        {"FREQ=YEARLY;BYMONTH=13", "Invalid BYMONTH: 13"},
        {"FREQ=weekly", "Unsupported FREQ: weekly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Caught by hand because the message is compared as well as the type; ADD_FAILURE reports
        // a rule that parses when it should not.
        try {
            Engine::parse(QString::fromLatin1(c.text));
            ADD_FAILURE() << "accepted";
        } catch (const LocalRecurrenceError& error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.message));
        }
    }
}

// Where the two readers of the same text part ways.
TEST(LocalRecurrenceEngineParse, DiffersFromTheLenientReader)
{
    struct Case {
        const char* text;
        bool lenientAccepts;
    };
    // UNTIL is the one case here that both readers refuse. In the others the lenient reader
    // returns a value where the engine throws, so text that RecurrenceSpec accepts may still fail
    // in Engine::parse.
    const std::vector<Case> cases{
        {"FREQ=DAILY;FREQ=WEEKLY", true},       {"FREQ=DAILY;UNTIL=20260101", false},
        {"FREQ=DAILY;INTERVAL=1000", true},     {"FREQ=WEEKLY;BYDAY=MO,XX", true},
        {"FREQ=DAILY;BYDAY=MO", true},          {"FREQ=WEEKLY;BYMONTHDAY=3", true},
        {"FREQ=MONTHLY;BYMONTH=3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RecurrenceSpec::parse(QString::fromLatin1(c.text)).has_value(), c.lenientAccepts);
        EXPECT_THROW(Engine::parse(QString::fromLatin1(c.text)), LocalRecurrenceError);
    }
    // What the editors print (interval up to 999, numbers in range) both readers accept.
    RecurrenceSpec weekly;
    weekly.frequency = RecurrenceSpec::Frequency::weekly;
    weekly.interval = 999;
    weekly.weekdays = {Weekday::friday, Weekday::tuesday};
    EXPECT_NO_THROW(Engine::parse(weekly.ruleString()));
}

TEST(LocalRecurrenceEngineDays, DayArithmetic)
{
    // Out-of-range parts carry over instead of failing. 2024 is a leap year, so 30 February is one
    // day past the 29th and becomes 1 March; month 13 is January of the next year, day 0 the last
    // day of the month before, and month 0 December of the year before.
    EXPECT_EQ(Engine::epochDay(1970, 1, 1), 0);
    EXPECT_EQ(Engine::epochDay(2024, 2, 30), Engine::epochDay(2024, 3, 1));
    EXPECT_EQ(Engine::epochDay(2024, 13, 1), Engine::epochDay(2025, 1, 1));
    EXPECT_EQ(Engine::epochDay(2024, 3, 0), Engine::epochDay(2024, 2, 29));
    EXPECT_EQ(Engine::epochDay(2024, 0, 1), Engine::epochDay(2023, 12, 1));
    EXPECT_EQ(Engine::formatEpochDay(-1), "1969-12-31");
    // Years are padded to four digits but not cut to four, so year 10000 gives a longer key.
    EXPECT_EQ(Engine::formatEpochDay(Engine::epochDay(12, 3, 4)), "0012-03-04");
    EXPECT_EQ(Engine::formatEpochDay(Engine::epochDay(10000, 1, 1)), "10000-01-01");
    // The index counts from Monday as 0. Day 0, 1970-01-01, was a Thursday, hence 3, and the day
    // before it gives 2.
    EXPECT_EQ(Engine::weekdayIndex(0), 3);
    EXPECT_EQ(Engine::weekdayIndex(-1), 2);
    // Century years are leap years only when divisible by 400, so 2100 has 28 days in February and
    // 2000 has 29.
    EXPECT_EQ(Engine::daysInMonth(2100, 2), 28);
    EXPECT_EQ(Engine::daysInMonth(2000, 2), 29);

    struct Case {
        const char* key;
        const char* standsFor;
    };
    // A key needs exactly three numbers separated by dashes; padding is optional. If any part
    // cannot be read, the whole key stands for 1970-01-01: "2024-01-05T10:00" does not keep its
    // date, and a year too large to hold falls back the same way. A readable date that does not
    // exist carries over as above.
    const std::vector<Case> cases{{"2024-01-05T10:00", "1970-01-01"}, {"2024/01/05", "1970-01-01"},
                                  {"2024-02-30", "2024-03-01"},       {"2024-1-5", "2024-01-05"},
                                  {"+2024-01-05", "2024-01-05"},      {"2024-01-05-07", "1970-01-01"},
                                  {"", "1970-01-01"},                 {"99999999999-01-01", "1970-01-01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Engine::formatEpochDay(Engine::epochDay(QString::fromLatin1(c.key))), QString::fromLatin1(c.standsFor));
    }
    // Every day of four centuries survives a round trip through its key.
    for (qint64 day = Engine::epochDay(1900, 1, 1); day < Engine::epochDay(2300, 1, 1); ++day)
        ASSERT_EQ(Engine::epochDay(Engine::formatEpochDay(day)), day);
}

// The days from and to both belong to the window. limit caps the number of days returned, and
// expected lists them in date order.
struct WindowCase {
    const char* name;
    const char* rule;
    const char* anchor;
    const char* from;
    const char* to;
    qint64 limit;
    QStringList expected;
};

void expectWindows(const std::vector<WindowCase>& cases)
{
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rules go through parse, so a case here can only use what the parser accepts; rules
        // outside that range are built directly in the last test.
        const LocalRecurrenceRule rule = Engine::parse(QString::fromLatin1(c.rule));
        EXPECT_EQ(Engine::occurrences(rule, QString::fromLatin1(c.anchor), QString::fromLatin1(c.from),
                                      QString::fromLatin1(c.to), c.limit),
                  c.expected);
    }
}

class LocalRecurrenceEngineOccurrences : public ::testing::TestWithParam<const char*> {};

// Each case runs under zones on both sides of UTC: day keys must not move with the zone.
TEST_P(LocalRecurrenceEngineOccurrences, InWindow)
{
    // Kept as a named local so that it lives until the end of the test body, while the engine
    // runs.
    test::ScopedDeviceZone zone(GetParam());
    // More than any case here yields, so the limit cuts a result only where a case sets its own.
    const qint64 many = 1000;
    // Steps are counted from the anchor, not from the window. With INTERVAL=3 from 1 January the
    // days are 1, 4, 7, 10, 13, and a window opening on the 5th starts at the 7th. Weekly steps
    // count whole weeks from the Monday of the anchor's week: for a Wednesday 3 January anchor,
    // every second Monday would be the 1st, before the anchor and so dropped, then the 15th. A
    // month without the wanted day is skipped, not moved to its last day.
    const std::vector<WindowCase> cases{
        {"daily every 3 days joins the anchor's grid", "FREQ=DAILY;INTERVAL=3", "2024-01-01", "2024-01-05", "2024-01-15",
         many, keys({"2024-01-07", "2024-01-10", "2024-01-13"})},
        {"daily across the end of February", "FREQ=DAILY", "2024-02-27", "2024-01-01", "2024-03-02", many,
         keys({"2024-02-27", "2024-02-28", "2024-02-29", "2024-03-01", "2024-03-02"})},
        {"daily limit", "FREQ=DAILY", "2024-01-01", "2024-01-01", "2024-12-31", 2, keys({"2024-01-01", "2024-01-02"})},
        {"weekly without BYDAY keeps the anchor's weekday", "FREQ=WEEKLY", "2024-01-03", "2024-01-01", "2024-01-31",
         many, keys({"2024-01-03", "2024-01-10", "2024-01-17", "2024-01-24", "2024-01-31"})},
        {"fortnightly Monday after a Wednesday anchor", "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO", "2024-01-03", "2024-01-01",
         "2024-02-29", many, keys({"2024-01-15", "2024-01-29", "2024-02-12", "2024-02-26"})},
        {"weekly weekdays with a limit", "FREQ=WEEKLY;BYDAY=MO,WE,FR", "2024-01-03", "2024-01-01", "2024-01-14", 2,
         keys({"2024-01-03", "2024-01-05"})},
        {"weekly window far after the anchor stays on the rhythm", "FREQ=WEEKLY;INTERVAL=3;BYDAY=TU,SU", "2024-01-01",
         "2025-01-01", "2025-01-31", many, keys({"2025-01-14", "2025-01-19"})},
        {"monthly on the 31st skips short months", "FREQ=MONTHLY;BYMONTHDAY=31", "2024-01-31", "2024-01-01", "2024-12-31",
         many,
         keys({"2024-01-31", "2024-03-31", "2024-05-31", "2024-07-31", "2024-08-31", "2024-10-31", "2024-12-31"})},
        {"monthly from an anchor on the 31st", "FREQ=MONTHLY", "2024-01-31", "2024-01-01", "2024-12-31", many,
         keys({"2024-01-31", "2024-03-31", "2024-05-31", "2024-07-31", "2024-08-31", "2024-10-31", "2024-12-31"})},
        {"monthly on the 30th skips February only", "FREQ=MONTHLY;BYMONTHDAY=30", "2024-01-30", "2024-01-01",
         "2024-04-30", many, keys({"2024-01-30", "2024-03-30", "2024-04-30"})},
        {"every 2 months with a limit", "FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=15", "2024-01-15", "2024-04-20", "2025-12-31",
         3, keys({"2024-05-15", "2024-07-15", "2024-09-15"})},
        {"yearly 29 February only in leap years", "FREQ=YEARLY;BYMONTHDAY=29;BYMONTH=2", "2024-02-29", "2024-01-01",
         "2032-12-31", many, keys({"2024-02-29", "2028-02-29", "2032-02-29"})},
        {"yearly from a 29 February anchor", "FREQ=YEARLY", "2024-02-29", "2024-01-01", "2032-12-31", many,
         keys({"2024-02-29", "2028-02-29", "2032-02-29"})},
        {"yearly across 2100", "FREQ=YEARLY", "2096-02-29", "2096-01-01", "2105-01-01", many,
         keys({"2096-02-29", "2104-02-29"})},
        {"yearly on a day February never has", "FREQ=YEARLY;BYMONTHDAY=30;BYMONTH=2", "2024-01-01", "2024-01-01",
         "2040-12-31", many, {}},
        {"yearly every 3 years", "FREQ=YEARLY;INTERVAL=3;BYMONTHDAY=1;BYMONTH=7", "2020-03-01", "2021-01-01",
         "2030-12-31", many, keys({"2023-07-01", "2026-07-01", "2029-07-01"})},
        {"window ends before the anchor", "FREQ=DAILY", "2024-05-01", "2024-01-01", "2024-04-30", many, {}},
        {"window ends before it starts", "FREQ=DAILY", "2024-01-01", "2024-02-01", "2024-01-31", many, {}},
        {"limit 0", "FREQ=DAILY", "2024-01-01", "2024-01-01", "2024-01-31", 0, {}},
        {"negative limit on a yearly rule", "FREQ=YEARLY", "2024-01-01", "2024-01-01", "2030-01-31", -1, {}},
        {"unreadable anchor stands for 1970-01-01", "FREQ=YEARLY", "2024/01/05", "1970-01-01", "1972-12-31", many,
         keys({"1970-01-01", "1971-01-01", "1972-01-01"})},
    };
    expectWindows(cases);
}

TEST_P(LocalRecurrenceEngineOccurrences, NextOccurrence)
{
    test::ScopedDeviceZone zone(GetParam());
    struct Case {
        const char* rule;
        const char* anchor;
        const char* from;
        std::optional<QString> expected;
    };
    // The search looks only a bounded way ahead. From 2021-01-01 the day 2028-06-01, about seven
    // and a half years on, is found, but 2030-06-01, more than nine years on, gives nullopt
    // although the rule does reach it. So nullopt does not prove that a rule has ended. A from day
    // before the anchor gives the anchor itself when the rule falls on it.
    const std::vector<Case> cases{
        {"FREQ=YEARLY;BYMONTHDAY=29;BYMONTH=2", "2024-02-29", "2025-03-01", QStringLiteral("2028-02-29")},
        {"FREQ=YEARLY", "2096-02-29", "2097-03-01", QStringLiteral("2104-02-29")},
        {"FREQ=YEARLY;INTERVAL=10", "2020-06-01", "2021-01-01", std::nullopt},
        {"FREQ=YEARLY;INTERVAL=8", "2020-06-01", "2021-01-01", QStringLiteral("2028-06-01")},
        {"FREQ=DAILY", "2024-05-01", "2024-01-01", QStringLiteral("2024-05-01")},
        {"FREQ=DAILY;INTERVAL=7", "2024-01-01", "2024-01-09", QStringLiteral("2024-01-15")},
        {"FREQ=MONTHLY;INTERVAL=12;BYMONTHDAY=31", "2024-01-31", "2024-02-01", QStringLiteral("2025-01-31")},
        {"FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=31", "2024-01-31", "2024-02-01", QStringLiteral("2024-03-31")},
        // Every other month from February: April and June have no 31st.
        {"FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=31", "2024-02-29", "2024-02-29", QStringLiteral("2024-08-31")},
        {"FREQ=WEEKLY;INTERVAL=52;BYDAY=SU", "2024-01-01", "2024-01-02", QStringLiteral("2024-01-07")},
        {"FREQ=YEARLY;BYMONTHDAY=30;BYMONTH=2", "2024-01-01", "2024-01-01", std::nullopt},
    };
    for (const Case& c : cases) {
        // One operand must be a std::string, since two C string pointers cannot be added.
        SCOPED_TRACE(std::string(c.rule) + " from " + c.from);
        const LocalRecurrenceRule rule = Engine::parse(QString::fromLatin1(c.rule));
        EXPECT_EQ(Engine::nextOccurrence(rule, QString::fromLatin1(c.anchor), QString::fromLatin1(c.from)), c.expected);
    }
}

// Runs both parameterized tests once for each listed zone; without this line their bodies would
// not run.
INSTANTIATE_TEST_SUITE_P(Zones, LocalRecurrenceEngineOccurrences, ::testing::ValuesIn(test::kZonesApart));

// Day keys have four-digit years from year 1: a day outside them would be written as a key that reads back
// as another day, so a window reaching outside them holds nothing.
TEST(LocalRecurrenceEngineBounds, WindowsOutsideTheKeyYears)
{
    // A window that leaves the key years is refused whole, not clipped: the one ending in
    // 10000-01-02 loses even 9999-12-30 and 9999-12-31. The anchor is not bound this way, so one
    // in year 0 still yields days from 0001-01-01 on.
    const std::vector<WindowCase> cases{
        {"window ends in year 10000", "FREQ=DAILY", "9999-12-30", "9999-12-30", "10000-01-02", 10, {}},
        {"window ends in year 10^9", "FREQ=YEARLY", "2024-03-01", "2024-01-01", "1000000000-12-31", 3, {}},
        {"window starts in year 0", "FREQ=DAILY", "0000-12-30", "0000-12-30", "0001-01-02", 10, {}},
        {"day 0 of year 1 is in year 0", "FREQ=DAILY", "0001-01-01", "0001-01-00", "0001-01-02", 10, {}},
        {"the last days a key can write", "FREQ=DAILY", "9999-12-30", "9999-12-30", "9999-12-31", 10,
         keys({"9999-12-30", "9999-12-31"})},
        {"the first days a key can write", "FREQ=DAILY", "0000-12-30", "0001-01-01", "0001-01-02", 10,
         keys({"0001-01-01", "0001-01-02"})},
    };
    expectWindows(cases);

    const LocalRecurrenceRule yearly = Engine::parse(u"FREQ=YEARLY");
    // The next yearly day after this would be 10000-01-01, which has no four-digit key.
    EXPECT_EQ(Engine::nextOccurrence(yearly, u"2000-01-01", u"9999-06-01"), std::nullopt);
    // Looking ahead from year 9999 runs past the last key year, but that must not hide a day still
    // inside it.
    EXPECT_EQ(Engine::nextOccurrence(yearly, u"2000-06-01", u"9999-01-01"), QStringLiteral("9999-06-01"));
    const LocalRecurrenceRule daily = Engine::parse(u"FREQ=DAILY");
    // A from day in year 0 gives nothing, even though the daily rule goes on into year 1; two
    // lines down the same anchor works with from in year 1.
    EXPECT_EQ(Engine::nextOccurrence(daily, u"0000-01-01", u"0000-06-01"), std::nullopt);
    EXPECT_EQ(Engine::nextOccurrence(daily, u"10000-01-01", u"2024-01-01"), std::nullopt);
    EXPECT_EQ(Engine::nextOccurrence(daily, u"0000-01-01", u"0001-01-01"), QStringLiteral("0001-01-01"));
}

// A rule whose day never comes, or whose interval steps over every month or year that has it, gives nothing
// over any window; rare days are still found however many periods lie between them.
TEST(LocalRecurrenceEngineBounds, RulesThatNeverOccurAndRareOnes)
{
    const qint64 many = 1000;
    // The interval and the calendar decide together whether a day is ever met. Every 4 years from
    // 2025 gives only odd years, so never a leap year. Every 100 years from 2000 meets a leap year
    // only each fourth time: 2400, 2800, 3200. Every 7 years needs a multiple of 28, giving 2028,
    // 2056 and 2084. Periods without the day must not use up the limit, or the rare days would be
    // missed.
    const std::vector<WindowCase> cases{
        {"30 February up to year 10^9", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30", "2024-01-01", "2024-01-01",
         "1000000000-12-31", 5, {}},
        {"30 February over every key year", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30", "0001-01-01", "0001-01-01",
         "9999-12-31", many, {}},
        {"31 April", "FREQ=YEARLY;BYMONTH=4;BYMONTHDAY=31", "0001-01-01", "0001-01-01", "9999-12-31", many, {}},
        {"29 February every 4 years from a common year", "FREQ=YEARLY;INTERVAL=4;BYMONTH=2;BYMONTHDAY=29",
         "2025-01-01", "0001-01-01", "9999-12-31", many, {}},
        {"every 12 months on the 30th from February", "FREQ=MONTHLY;INTERVAL=12;BYMONTHDAY=30", "2024-02-01",
         "0001-01-01", "9999-12-31", many, {}},
        {"29 February every 100 years", "FREQ=YEARLY;INTERVAL=100;BYMONTH=2;BYMONTHDAY=29", "2000-02-29",
         "2001-01-01", "9999-12-31", 3, keys({"2400-02-29", "2800-02-29", "3200-02-29"})},
        {"29 February every 12 months across 2100", "FREQ=MONTHLY;INTERVAL=12;BYMONTHDAY=29", "2096-02-01",
         "2097-01-01", "2110-12-31", many, keys({"2104-02-29", "2108-02-29"})},
        {"29 February every 7 years", "FREQ=YEARLY;INTERVAL=7;BYMONTH=2;BYMONTHDAY=29", "2000-02-29", "2001-01-01",
         "2100-12-31", many, keys({"2028-02-29", "2056-02-29", "2084-02-29"})},
    };
    expectWindows(cases);
}

// Rules built in code can break what parse guarantees; they give nothing rather than loop or crash.
TEST(LocalRecurrenceEngineOccurrencesCode, RulesOutsideTheParsedRange)
{
    // The last rule has a weekday list that is present but empty. It gives nothing, unlike a
    // weekly rule with no list, which takes the anchor's weekday. The largest qint64 interval
    // would overflow if a step were simply added to a day, and it yields nothing, not even the
    // anchor day.
    std::vector<LocalRecurrenceRule> rules{{Frequency::daily, 0, {}, {}, {}},
                                           {Frequency::weekly, -3, {}, {}, {}},
                                           {Frequency::daily, std::numeric_limits<qint64>::max(), {}, {}, {}},
                                           {Frequency::monthly, 1, {}, 0, {}},
                                           {Frequency::yearly, 1, {}, 1, 13},
                                           {Frequency::weekly, 1, QList<Weekday>{}, {}, {}}};
    for (const LocalRecurrenceRule& rule : rules) {
        EXPECT_TRUE(Engine::occurrences(rule, u"2024-01-01", u"2024-01-01", u"2024-12-31", 100).isEmpty());
        EXPECT_EQ(Engine::nextOccurrence(rule, u"2024-01-01", u"2024-01-01"), std::nullopt);
    }
}

} // namespace
} // namespace yorvane
