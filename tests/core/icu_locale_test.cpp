/*
 * Checks the locale functions built on ICU: dates, relative phrases, numbers, money, names,
 * sorting, folding, character counts and lists. The functions take the locale id, and where it
 * matters the time zone, as arguments, so expectations are written as exact strings for a given
 * locale. Most tests walk a table of cases and name the current one in the failure output. Later
 * tests repeat calls with changing arguments and from several threads, because a formatter or sort
 * key kept from an earlier call must never show through in a later answer. Exact strings also mean
 * that an ICU update with new locale data can change what is expected here.
 */
#include "core/icu_locale.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <functional>
#include <limits>
#include <thread>
#include <vector>

namespace yorvane::icu {
namespace {

// ICU 72 (CLDR 42) puts a narrow no-break space between a time and its AM/PM marker, and a no-break space
// between an amount and a trailing currency symbol.
const QString Nnbsp = QString(QChar(0x202f));
const QString Nbsp = QString(QChar(0x00a0));

// Builds instants in UTC, so the cases do not depend on the zone of the machine running them.
QDateTime utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

// Shared by the skeleton test and the pattern test, which hand skeletonOrPattern to different
// functions. The cases fill the fields by position, so their order matters.
struct DateCase {
    const char* name;
    QDateTime instant;
    QString skeletonOrPattern;
    QString locale;
    QByteArray zone;
    QString expected;
};

TEST(IcuLocale, FormatsSkeletonsForTheLocaleInTheGivenZone)
{
    // Thursday 5 March 2026, 14:30 UTC = 15:30 in Berlin; 23:30 UTC is already Friday in Tokyo.
    const QDateTime afternoon = utc(2026, 3, 5, 14, 30);
    const QDateTime lateEvening = utc(2026, 3, 5, 23, 30);
    // A skeleton only names the fields wanted; the locale decides order, punctuation and wording,
    // so "EEE d MMM" becomes "Thu, Mar 5" in American English. The letter j stands for the hour as
    // the region prefers it, which the hours keyword overrides. Zones are applied to the instant:
    // 23:30 UTC is 08:30 on 6 March in Tokyo but still 18:30 on 5 March in New York, and in July
    // Berlin is two hours ahead, so 14:30 becomes 16:30.
    const std::vector<DateCase> cases = {
        {"month year en", afternoon, "MMMM y", "en_US", "UTC", "March 2026"},
        {"month year de", afternoon, "MMMM y", "de_DE", "UTC", "März 2026"},
        {"month year ja", afternoon, "MMMM y", "ja_JP", "UTC", "2026年3月"},
        {"weekday day month en", afternoon, "EEE d MMM", "en_US", "UTC", "Thu, Mar 5"},
        {"weekday day month de", afternoon, "EEE d MMM", "de_DE", "UTC", "Do., 5. März"},
        {"weekday day month ja", afternoon, "EEE d MMM", "ja_JP", "UTC", "3月5日(木)"},
        {"region hour cycle en", afternoon, "jm", "en_US", "Europe/Berlin", "3:30" + Nnbsp + "PM"},
        {"region hour cycle de", afternoon, "jm", "de_DE", "Europe/Berlin", "15:30"},
        {"region hour cycle ja", afternoon, "jm", "ja_JP", "Europe/Berlin", "15:30"},
        {"h23 keyword overrides en", afternoon, "jm", "en_US@hours=h23", "Europe/Berlin", "15:30"},
        {"h12 keyword overrides de", afternoon, "jm", "de_DE@hours=h12", "Europe/Berlin", "3:30" + Nnbsp + "PM"},
        {"h23 as a BCP 47 tag", afternoon, "jm", "en-US-u-hc-h23", "Europe/Berlin", "15:30"},
        {"zone moves the day", lateEvening, "yMMMd", "en_US", "Asia/Tokyo", "Mar 6, 2026"},
        {"zone keeps the day", lateEvening, "yMMMd", "en_US", "America/New_York", "Mar 5, 2026"},
        {"fixed offset zone", afternoon, "Hm", "de_DE", "UTC+05:30", "20:00"},
        {"daylight saving time", utc(2026, 7, 5, 14, 30), "Hm", "de_DE", "Europe/Berlin", "16:30"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QTimeZone zone(c.zone);
        // An invalid zone would be formatted as UTC, and the case would then fail with a
        // misleading time. Stopping here points at missing zone data instead.
        ASSERT_TRUE(zone.isValid());
        EXPECT_EQ(formatSkeleton(c.instant, c.skeletonOrPattern, c.locale, zone), c.expected);
    }
}

TEST(IcuLocale, FormatsFixedPatterns)
{
    const QDateTime afternoon = utc(2026, 3, 5, 14, 30);
    // A pattern is followed as written and the locale supplies only the words: "d MMM yyyy" stays
    // "5 Mar 2026" in American English, where a skeleton would put the month first. Text in single
    // quotes is copied, so 'KW' is not read as pattern letters.
    const std::vector<DateCase> cases = {
        {"weekday de", afternoon, "EEEE", "de_DE", "Europe/Berlin", "Donnerstag"},
        {"weekday ja", afternoon, "EEEE", "ja_JP", "Asia/Tokyo", "木曜日"},
        {"24-hour time whatever the locale", afternoon, "HH:mm", "en_US", "Europe/Berlin", "15:30"},
        {"day month year en", afternoon, "d MMM yyyy", "en_US", "UTC", "5 Mar 2026"},
        {"quoted literal", afternoon, "'KW' w", "de_DE", "UTC", "KW 10"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatPattern(c.instant, c.skeletonOrPattern, c.locale, QTimeZone(c.zone)), c.expected);
    }
}

TEST(IcuLocale, DatesAreGregorianUnlessTheIdAsksForAnotherCalendar)
{
    const QDate day(2026, 5, 15);
    // Thailand keeps the Buddhist calendar and Iran the Persian one as their regions' own.
    EXPECT_EQ(formatPattern(day, "yyyy", "th_TH"), "2026");
    // The id carries a keyword, but for hours and not for a calendar, so the year must still be
    // Gregorian.
    EXPECT_EQ(formatPattern(day, "yyyy", "en_IR@hours=h23"), "2026");
    EXPECT_EQ(formatPattern(day, "MMMM", "en_IR"), "May");
    // Named in the id, the Buddhist calendar does apply: 2026 plus 543 is 2569.
    EXPECT_EQ(formatPattern(day, "yyyy", "th_TH@calendar=buddhist"), "2569");
}

TEST(IcuLocale, CivilDaysNeverShift)
{
    // A civil day is formatted as itself whatever zone the process runs in.
    const QDate day(2026, 1, 1);
    EXPECT_EQ(formatSkeleton(day, "yMMMd", "en_US"), "Jan 1, 2026");
    EXPECT_EQ(formatSkeleton(day, "yMMMMEEEEd", "de_DE"), "Donnerstag, 1. Januar 2026");
    EXPECT_EQ(formatPattern(QDate(2025, 12, 31), "EEEE d MMMM", "en_US"), "Wednesday 31 December");
}

TEST(IcuLocale, DatesAreGregorianUnlessTheLocaleNamesACalendar)
{
    // Only the calendar is forced to Gregorian. The language keeps its own month names and digits,
    // as the Persian case shows, where day and year are written in Persian digits.
    const QDate day(2026, 12, 18);
    const struct {
        const char* name;
        const char* locale;
        const char* expected;
    } cases[] = {
        // Regions whose own calendar is another: the Solar Hijri, the Buddhist era, the Japanese eras.
        {"englishInAfghanistan", "en_AF@hours=h23", "Dec 18, 2026"},
        {"persianInIran", "fa_IR", "\u06F1\u06F8 \u062F\u0633\u0627\u0645\u0628\u0631 \u06F2\u06F0\u06F2\u06F6"},
        {"thaiInThailand", "th_TH", "18 \u0E18.\u0E04. 2026"},
        // Asked for by name, the other calendar is used.
        {"buddhistByName", "th_TH@calendar=buddhist", "18 \u0E18.\u0E04. 2569"},
        {"persianByNameWithHours", "en_AF@calendar=persian;hours=h23", "Azar 27, 1405 AP"},
    };
    // The expected texts are UTF-8 bytes and have to be decoded as such before they are compared.
    for (const auto& c : cases)
        EXPECT_EQ(formatSkeleton(day, "yMMMd", c.locale), QString::fromUtf8(c.expected)) << c.name;
}

TEST(IcuLocale, UnusableInputGivesEmptyText)
{
    // Null dates and empty patterns are answered with an empty text rather than an exception, so
    // callers can pass an unset date.
    EXPECT_EQ(formatSkeleton(QDateTime(), "yMMMd", "en_US", QTimeZone::utc()), "");
    EXPECT_EQ(formatSkeleton(QDate(), "yMMMd", "en_US"), "");
    EXPECT_EQ(formatPattern(utc(2026, 3, 5, 0, 0), "", "en_US", QTimeZone::utc()), "");
    // An invalid zone means UTC rather than the machine's zone.
    EXPECT_EQ(formatPattern(utc(2026, 3, 5, 14, 30), "HH:mm", "en_US", QTimeZone()), "14:30");
}

TEST(IcuLocale, RelativePhrasesAreNumericWithFullUnits)
{
    struct Case {
        qint64 amount;
        RelativeUnit unit;
        const char* locale;
        const char* expected;
    };
    // The sign picks the direction and the size picks the plural form: -2 weeks gives "2 weeks
    // ago" and -1 day gives "1 day ago". German also needs its own case ending, "in 3 Tagen".
    const Case cases[] = {
        {3, RelativeUnit::Day, "en_GB", "in 3 days"},
        {1, RelativeUnit::Day, "en_GB", "in 1 day"}, // never "tomorrow"
        {-1, RelativeUnit::Day, "en_GB", "1 day ago"},
        {-2, RelativeUnit::Week, "en_GB", "2 weeks ago"},
        {-5, RelativeUnit::Hour, "en_US", "5 hours ago"},
        {2, RelativeUnit::Month, "en_GB", "in 2 months"},
        {-1, RelativeUnit::Year, "en_GB", "1 year ago"},
        {3, RelativeUnit::Day, "de_DE", "in 3 Tagen"},
        {-2, RelativeUnit::Week, "de_DE", "vor 2 Wochen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatRelative(c.amount, c.unit, c.locale), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(IcuLocale, BestPatternFollowsTheHourCycleKeyword)
{
    // Returns the pattern itself instead of a formatted time, so the hour letter shows the cycle:
    // h counts 1 to 12 and HH counts 00 to 23. The space before the day period is the narrow
    // no-break one.
    EXPECT_EQ(bestPattern("jm", "en_US"), "h:mm" + Nnbsp + "a");
    EXPECT_EQ(bestPattern("jm", "en_US@hours=h23"), "HH:mm");
    EXPECT_EQ(bestPattern("jm", "de_DE"), "HH:mm");
    EXPECT_EQ(bestPattern("jm", "de_DE@hours=h12"), "h:mm" + Nnbsp + "a");
    // The skeleton asks for month and year, but Japanese puts the year first and adds its own
    // characters.
    EXPECT_EQ(bestPattern("MMMMy", "ja_JP"), "y年M月");
}

// A 12-hour time puts the day period where the language writes it: after the hour in English and German, before
// it in Japanese, Korean and Chinese ("午前10:00", never "10:00 午前").
TEST(IcuLocale, ClockPatternPlacesTheDayPeriodAsTheLanguageDoes)
{
    // The Japanese pattern uses K, which counts hours from 0 to 11, where h counts from 1 to 12.
    // Five past noon is therefore written with hour 0 in Japanese and with hour 12 in the others.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "h:mm a"}, {"en_US@hours=h12", "h:mm a"}, {"de_DE", "h:mm a"},
        {"ja_JP", "aK:mm"},  {"ko_KR", "a h:mm"},           {"zh_CN", "ah:mm"},
    };
    for (const auto& [locale, pattern] : cases)
        EXPECT_EQ(clockPattern(true, QString::fromLatin1(locale)), QString::fromUtf8(pattern)) << locale;
    // Without the 12-hour flag the day period disappears, and with it the question of where to
    // place it.
    EXPECT_EQ(clockPattern(false, "ja_JP"), "HH:mm");
    const QDateTime morning(QDate(2026, 5, 15), QTime(10, 0), QTimeZone::utc());
    // Feeds the pattern back into formatPattern to show that the two functions fit together.
    EXPECT_EQ(formatPattern(morning, clockPattern(true, "ja_JP"), "ja_JP", QTimeZone::utc()), "午前10:00");
    EXPECT_EQ(formatRelative(2, RelativeUnit::Day, "zh_Hans_US"), "2天后") << "simplified characters in any region";
}

TEST(IcuLocale, WeekdaySymbolsStartOnSundayInEveryWidth)
{
    struct Case {
        const char* locale;
        WeekdayWidth width;
        QString sunday;
        QString monday;
    };
    // The position does not follow the region's first day of the week: German lists still begin
    // with Sonntag although German weeks begin on Monday. To lay out a calendar row, start at
    // firstDayOfWeek minus 1; for Germany that is 2 - 1, the entry "Montag". German also tells the
    // widths apart by a full stop, "So" alone and "So." inside a date.
    const std::vector<Case> cases = {
        {"en_US", WeekdayWidth::VeryShortStandalone, "S", "M"},
        {"en_US", WeekdayWidth::ShortStandalone, "Sun", "Mon"},
        {"en_US", WeekdayWidth::ShortFormat, "Sun", "Mon"},
        {"en_US", WeekdayWidth::Full, "Sunday", "Monday"},
        {"de_DE", WeekdayWidth::VeryShortStandalone, "S", "M"},
        {"de_DE", WeekdayWidth::ShortStandalone, "So", "Mo"},
        {"de_DE", WeekdayWidth::ShortFormat, "So.", "Mo."},
        {"de_DE", WeekdayWidth::Full, "Sonntag", "Montag"},
        {"ja_JP", WeekdayWidth::VeryShortStandalone, "日", "月"},
        {"ja_JP", WeekdayWidth::ShortFormat, "日", "月"},
        {"ja_JP", WeekdayWidth::Full, "日曜日", "月曜日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " width " + std::to_string(static_cast<int>(c.width)));
        const QStringList symbols = weekdaySymbols(c.locale, c.width);
        // ICU's own weekday array has eight entries with an unused first one. Seven here means
        // that this one is gone, and makes the two accesses below valid.
        ASSERT_EQ(symbols.size(), 7);
        EXPECT_EQ(symbols[0], c.sunday);
        EXPECT_EQ(symbols[1], c.monday);
    }
    EXPECT_EQ(weekdaySymbols("de_DE", WeekdayWidth::Full).last(), "Samstag");
}

TEST(IcuLocale, MonthSymbolsDistinguishStandaloneAndFormat)
{
    // The first flag asks for the standalone form and the second for the short one. Both off gives
    // full names as they are written inside a date.
    const QStringList wide = monthSymbols("de_DE", false, false);
    ASSERT_EQ(wide.size(), 12);
    EXPECT_EQ(wide.first(), "Januar");
    EXPECT_EQ(wide.last(), "Dezember");
    // German abbreviates differently inside a date ("5. März") and alone ("Mär").
    EXPECT_EQ(monthSymbols("de_DE", false, true)[2], "März");
    // Position 2 is March, since the list starts with January at 0.
    EXPECT_EQ(monthSymbols("de_DE", true, true)[2], "Mär");
    EXPECT_EQ(monthSymbols("ja_JP", true, false)[2], "3月");
}

TEST(IcuLocale, FirstDayOfWeekFollowsTheRegion)
{
    // Days are numbered from Sunday as 1, so 2 is Monday. American and British English differ
    // here, which shows that the region decides and not the language.
    EXPECT_EQ(firstDayOfWeek("en_US"), 1);
    EXPECT_EQ(firstDayOfWeek("de_DE"), 2);
    EXPECT_EQ(firstDayOfWeek("ja_JP"), 1);
    EXPECT_EQ(firstDayOfWeek("en_GB"), 2);
}

TEST(IcuLocale, FormatsDecimalsExactly)
{
    struct Case {
        const char* name;
        // The amount travels as text because a double holds only about 15 to 17 significant
        // digits, and the case with 20 whole digits would lose its end.
        QString decimal;
        QString locale;
        int minDigits;
        int maxDigits;
        bool grouping;
        QString expected;
    };
    // A tie goes to the even neighbour: 2.345 becomes 2.34 because 4 is even, and 2.355 becomes
    // 2.36 because 5 is odd. When the maximum is below the minimum the minimum is used for both,
    // so 1.23456 with 3 and 1 gives 1.235. Input must be plain digits with an optional sign and a
    // dot, whatever the locale; anything else gives an empty text, so "1,5" is refused even for
    // German.
    const std::vector<Case> cases = {
        {"en grouping and padding", "1234.5", "en_US", 2, 2, true, "1,234.50"},
        {"de separators", "1234.5", "de_DE", 2, 2, true, "1.234,50"},
        {"ja separators", "1234.5", "ja_JP", 2, 2, true, "1,234.50"},
        {"grouping off", "1234567.5", "de_DE", 0, 2, false, "1234567,5"},
        {"trailing zeros dropped above the minimum", "2.5000", "en_US", 0, 3, true, "2.5"},
        {"rounds half to even", "2.345", "en_US", 0, 2, true, "2.34"},
        {"rounds half to even upwards", "2.355", "en_US", 0, 2, true, "2.36"},
        {"negative", "-1234.5", "de_DE", 1, 1, true, "-1.234,5"},
        {"rounded negative zero has no sign", "-0.001", "en_US", 0, 2, true, "0"},
        {"max below min means min", "1.23456", "en_US", 3, 1, true, "1.235"},
        {"20 digits stay exact", "12345678901234567890.25", "en_US", 2, 2, true, "12,345,678,901,234,567,890.25"},
        {"tiny fraction stays exact", "0.000000000000000000001", "en_US", 0, 30, true, "0.000000000000000000001"},
        {"not a number", "abc", "en_US", 0, 2, true, ""},
        {"exponent is not C form", "1e3", "en_US", 0, 2, true, ""},
        {"NaN is refused", "NaN", "en_US", 0, 2, true, ""},
        {"lone sign", "-", "en_US", 0, 2, true, ""},
        {"empty", "", "en_US", 0, 2, true, ""},
        {"localized input is refused", "1,5", "de_DE", 0, 2, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatNumber(c.decimal, c.locale, c.minDigits, c.maxDigits, c.grouping), c.expected);
    }
}

TEST(IcuLocale, FormatsCurrencyWithTheGivenDigits)
{
    struct Case {
        const char* name;
        QString decimal;
        QString currency;
        QString locale;
        int digits;
        QString expected;
    };
    // The digits argument wins over the currency's usual number: yen normally has none, yet
    // 1234.567 with 2 gives 1,234.57. Codes are accepted in lower case, but a malformed code or an
    // unreadable amount gives an empty text.
    const std::vector<Case> cases = {
        {"EUR in de", "1234.5", "EUR", "de_DE", 2, "1.234,50" + Nbsp + "€"},
        {"USD in en", "-5", "USD", "en_US", 2, "-$5.00"},
        {"JPY without digits in ja", "1234", "JPY", "ja_JP", 0, "￥1,234"},
        {"digits override the currency's own", "1234.567", "JPY", "ja_JP", 2, "￥1,234.57"},
        {"lower-case code", "1", "eur", "de_DE", 2, "1,00" + Nbsp + "€"},
        {"exact beyond double", "12345678901234567.89", "USD", "en_US", 2, "$12,345,678,901,234,567.89"},
        {"malformed code", "1", "E1", "en_US", 2, ""},
        {"unreadable amount", "1,00", "EUR", "de_DE", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatCurrency(c.decimal, c.currency, c.locale, c.digits), c.expected);
    }
}

TEST(IcuLocale, FormatsMinorUnitsExactly)
{
    struct Case {
        const char* name;
        // An amount in the currency's smallest unit; digits says where the decimal point goes. The
        // same 1234 is 1,234 with no digits and 1.234 with three.
        qint64 minor;
        QString currency;
        QString locale;
        int digits;
        QString expected;
    };
    // An amount shorter than its fraction has to be filled with zeros, so 5 with two digits is
    // 0.05. The lowest 64-bit value has no positive counterpart, so code that negates it first to
    // print the sign separately would overflow; its last digits are 58.08 where the highest value
    // ends in 58.07.
    const std::vector<Case> cases = {
        {"cents", 123456, "USD", "en_US", 2, "$1,234.56"},
        {"fewer digits than the fraction", 5, "USD", "en_US", 2, "$0.05"},
        {"zero", 0, "EUR", "de_DE", 2, "0,00" + Nbsp + "€"},
        {"negative", -5, "USD", "en_US", 2, "-$0.05"},
        {"no fraction", 1234, "JPY", "ja_JP", 0, "￥1,234"},
        {"three digits", 1234, "KWD", "en_US", 3, "KWD" + Nbsp + "1.234"},
        {"round thousands keep their zeros", 100000, "EUR", "de_DE", 2, "1.000,00" + Nbsp + "€"},
        {"highest", std::numeric_limits<qint64>::max(), "USD", "en_US", 2, "$92,233,720,368,547,758.07"},
        {"lowest", std::numeric_limits<qint64>::min(), "USD", "en_US", 2, "-$92,233,720,368,547,758.08"},
        {"lower-case code", 100, "eur", "de_DE", 2, "1,00" + Nbsp + "€"},
        {"malformed code", 100, "E1", "en_US", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatCurrencyMinor(c.minor, c.currency, c.locale, c.digits), c.expected);
    }
}

TEST(IcuLocale, CachedFormattersFollowEveryChangeOfLocaleZoneAndStyle)
{
    // One thread switching back and forth, as the app does when the person changes language, zone or date
    // style: each call must answer for its own locale, zone and pattern, never for the formatter used before.
    const QDateTime afternoon = utc(2026, 3, 5, 14, 30);
    const QDate day(2026, 3, 5);
    struct Step {
        const char* name;
        // Holds the call back until the loop reaches the step, so that the calls run in the listed
        // order and run again in the second pass.
        std::function<QString()> format;
        QString expected;
    };
    // Neighbouring steps differ in little, so reusing the previous formatter would show. "yMMMd"
    // appears both as a skeleton, giving "Mar 5, 2026", and as a pattern, giving "2026Mar5", so
    // the two kinds must be kept apart. The step with its own separators comes right before one
    // with the locale's, which must not inherit them.
    const std::vector<Step> steps = {
        {"day en", [&] { return formatSkeleton(day, "yMMMd", "en_US"); }, "Mar 5, 2026"},
        {"day de", [&] { return formatSkeleton(day, "yMMMd", "de_DE"); }, "5. März 2026"},
        {"day de numeric style", [&] { return formatSkeleton(day, "yMd", "de_DE"); }, "5.3.2026"},
        {"day as a pattern", [&] { return formatPattern(day, "yMMMd", "en_US"); }, "2026Mar5"},
        {"time Berlin", [&] { return formatSkeleton(afternoon, "Hm", "de_DE", QTimeZone("Europe/Berlin")); }, "15:30"},
        {"time Tokyo", [&] { return formatSkeleton(afternoon, "Hm", "de_DE", QTimeZone("Asia/Tokyo")); }, "23:30"},
        {"time h12", [&] { return formatSkeleton(afternoon, "jm", "de_DE@hours=h12", QTimeZone::utc()); },
         "2:30" + Nnbsp + "PM"},
        {"time h23", [&] { return formatSkeleton(afternoon, "jm", "de_DE", QTimeZone::utc()); }, "14:30"},
        {"money de", [] { return formatCurrencyMinor(123450, "EUR", "de_DE", 2); }, "1.234,50" + Nbsp + "€"},
        {"money en", [] { return formatCurrencyMinor(123450, "EUR", "en_US", 2); }, "€1,234.50"},
        {"money other digits", [] { return formatCurrencyMinor(123450, "EUR", "en_US", 3); }, "€123.450"},
        {"money own separators", [] { return formatCurrency("1234.5", "EUR", "en_US", 2, " ", ","); },
         "€1 234,50"},
        {"money locale separators", [] { return formatCurrency("1234.5", "EUR", "en_US", 2); }, "€1,234.50"},
        {"number grouped", [] { return formatNumber("1234.5", "de_DE", 1, 1); }, "1.234,5"},
        {"number ungrouped", [] { return formatNumber("1234.5", "de_DE", 1, 1, false); }, "1234,5"},
    };
    // In the second pass the first step follows the last one, and each formatter may already exist
    // from the first pass.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << step.name << (pass ? " (warm)" : " (cold)"));
            EXPECT_EQ(step.format(), step.expected);
        }
    }
}

TEST(IcuLocale, NamesCurrenciesRegionsAndLanguages)
{
    EXPECT_EQ(currencySymbol("EUR", "de_DE"), "€");
    EXPECT_EQ(currencySymbol("USD", "en_US"), "$");
    EXPECT_EQ(currencySymbol("JPY", "ja_JP"), "￥");
    EXPECT_EQ(currencyName("EUR", "de_DE"), "Euro");
    EXPECT_EQ(currencyName("USD", "en_US"), "US Dollar");
    EXPECT_EQ(currencyName("JPY", "ja_JP"), "日本円");
    // A malformed code comes back unchanged as its own symbol, unlike the formatting functions,
    // which answer it with an empty text.
    EXPECT_EQ(currencySymbol("E1", "en_US"), "E1");

    EXPECT_EQ(regionName("DE", "de"), "Deutschland");
    EXPECT_EQ(regionName("DE", "en_US"), "Germany");
    // Region codes are accepted in lower case too.
    EXPECT_EQ(regionName("jp", "ja_JP"), "日本");
    // ICU itself answers with the code when it knows no name. Here the result must be empty, so
    // that a caller can tell a missing name from a real one.
    EXPECT_EQ(regionName("QQ", "en_US"), "");
    EXPECT_EQ(regionName("", "en_US"), "");

    EXPECT_EQ(languageName("de", "de_DE"), "Deutsch");
    EXPECT_EQ(languageName("ja", "en_US"), "Japanese");
    EXPECT_EQ(languageName("en", "ja_JP"), "英語");
    // An id with a region names both, with the region in brackets.
    EXPECT_EQ(languageName("pt_BR", "de_DE"), "Portugiesisch (Brasilien)");
    EXPECT_EQ(languageName("qaa", "en_US"), "");
}

TEST(IcuLocale, ListsRegionsCurrenciesAndLanguages)
{
    const QStringList regions = regionCodes();
    for (const char* code : {"DE", "US", "JP", "AQ", "XK"})
        EXPECT_TRUE(regions.contains(code)) << code;
    // Groupings, numeric areas and ISO's reservations for parts of other countries are not regions to pick.
    for (const char* code : {"EU", "UN", "001", "150", "DG", "EA", "IC", "ZZ"})
        EXPECT_FALSE(regions.contains(code)) << code;
    // Together with the exclusions above, this rules out the three-digit codes of areas such as
    // continents.
    for (const QString& code : regions)
        EXPECT_EQ(code.size(), 2) << code.toStdString();
    EXPECT_TRUE(std::is_sorted(regions.begin(), regions.end()));

    const QStringList currencies = currencyCodes();
    for (const char* code : {"EUR", "USD", "JPY", "GBP", "CHF", "XOF"})
        EXPECT_TRUE(currencies.contains(code)) << code;
    // Replaced currencies, precious metals, funds and test codes are not legal tender today.
    for (const char* code : {"DEM", "HRK", "VEF", "XAU", "XDR", "USN", "BOV", "XTS", "XXX"})
        EXPECT_FALSE(currencies.contains(code)) << code;
    EXPECT_TRUE(std::is_sorted(currencies.begin(), currencies.end()));

    const QStringList languages = availableLanguages();
    for (const char* code : {"de", "en", "ja"})
        EXPECT_TRUE(languages.contains(code)) << code;
    // ICU knows many English locales, one for each region, but the language itself may be listed
    // just once.
    EXPECT_EQ(languages.count("en"), 1);
}

// Sort keys order texts as compare() does, equal exactly where it answers 0.
TEST(IcuLocale, ComparisonsAndSortKeysIgnoreCaseButNotAccents)
{
    struct Case {
        QString a;
        QString b;
        QString locale;
        int sign;
    };
    // Case makes no difference, while an accent does: "a" comes before "á". Digits compare as
    // numbers, so "item 2" precedes "item 10", where comparing character by character would put
    // the 1 first.
    const std::vector<Case> cases = {
        {"apple", "Apple", "en_US", 0},
        {"APPLE PIE", "apple pie", "de_DE", 0},
        {"apple", "Banana", "en_US", -1},
        {"Zebra", "apple", "en_US", 1},
        {"a", "á", "en_US", -1},
        {"Äpfel", "Birne", "de_DE", -1},
        // Swedish sorts "ö" after "z"; German sorts it with "o".
        {"öl", "zebra", "sv_SE", 1},
        {"öl", "zebra", "de_DE", -1},
        {"item 2", "item 10", "en_US", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.a + " vs " + c.b + " in " + c.locale).toStdString());
        const int result = compare(c.a, c.b, c.locale);
        // Only the sign of the result counts, so it is reduced to -1, 0 or 1 before comparing. A
        // result of 5, for example, gives 1 - 0.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
        const QByteArray a = sortKey(c.a, c.locale);
        const QByteArray b = sortKey(c.b, c.locale);
        // Keys are compared as plain bytes, without the locale. That must give the same order as
        // compare(), and equal keys where it gives 0.
        EXPECT_EQ((a > b) - (a < b), c.sign) << "by sort keys";
    }
}

// Many texts' keys made at once are each text's own key, also where a key outgrows the room first given.
TEST(IcuLocale, SortKeysOfManyTextsAreEachTextsKey)
{
    const QString longText = QStringLiteral("Ünïcödé ").repeated(600);
    // Mixes an empty text, a very long one and different scripts, so that keys of very different
    // lengths stand next to each other in one result.
    const std::vector<QString> texts{"apple", "", "Äpfel", longText, "東京タワー", "item 10", "a"};
    for (const char* locale : {"en_US", "sv_SE", "ja_JP"}) {
        SCOPED_TRACE(locale);
        // The views only point into the strings, so the vector of texts has to stay alive and
        // unchanged while they are in use.
        std::vector<QStringView> views(texts.begin(), texts.end());
        const SortKeys keys = sortKeys(views, locale);
        // There is one offset more than there are texts, so seven texts give eight, the empty one
        // counted like the others.
        ASSERT_EQ(keys.offsets.size(), texts.size() + 1);
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(keys.key(i), sortKey(texts[i], locale)) << texts[i].left(12).toStdString();
    }
    EXPECT_TRUE(sortKeys({}, "en_US").bytes.isEmpty());

    // As many texts as a large account's titles are keyed in parts, on other threads too, and put back in
    // their order.
    std::vector<QString> many;
    // The number at the end makes each text different, so a key put back at the wrong place is
    // noticed. Every seventh text is the long one, which spreads large keys over the whole list.
    for (int i = 0; i < 20000; ++i)
        many.push_back(texts[size_t(i) % texts.size()] + QString::number(i));
    const std::vector<QStringView> views(many.begin(), many.end());
    const SortKeys keys = sortKeys(views, "de_DE");
    ASSERT_EQ(keys.offsets.size(), many.size() + 1);
    // Mismatches are counted and reported once; checking each key with its own assertion could
    // print thousands of failures.
    size_t wrong = 0;
    for (size_t i = 0; i < many.size(); ++i)
        wrong += keys.key(i) != sortKey(many[i], "de_DE") ? 1 : 0;
    EXPECT_EQ(wrong, 0U);
}

TEST(IcuLocale, SortKeysKeptFromEarlierCallsAreEachTextsKey)
{
    // Calls that share some texts with the ones before, in another order, with new ones among them, and in a
    // locale whose order differs ("ä" after "z" in Swedish, beside "a" in German): every key is still the
    // text's own in the locale asked for.
    std::vector<QString> first;
    for (int i = 0; i < 300; ++i)
        first.push_back(QStringLiteral("Änderung %1").arg(i));
    // Takes the last 150 texts in reverse order, from number 299 down to 150, so known texts
    // appear at other positions than before.
    std::vector<QString> second(first.rbegin(), first.rbegin() + 150);
    for (int i = 0; i < 100; ++i)
        second.push_back(QStringLiteral("zebra %1").arg(i));
    // A null string must get a key like any other text.
    second.push_back(QString());
    // Number 0 is not in the reversed half, so this text is known from the first list only and
    // stands at the very end here.
    second.push_back(first.front());
    // The reference is sortKey, asked for one text at a time. An ASSERT that fails in here leaves
    // only the lambda, and the calls after it still run.
    const auto check = [](const std::vector<QString>& texts, const char* locale) {
        SCOPED_TRACE(locale);
        const std::vector<QStringView> views(texts.begin(), texts.end());
        const SortKeys keys = sortKeys(views, locale);
        ASSERT_EQ(keys.offsets.size(), texts.size() + 1);
        size_t wrong = 0;
        for (size_t i = 0; i < texts.size(); ++i)
            wrong += keys.key(i) != sortKey(texts[i], locale) ? 1 : 0;
        EXPECT_EQ(wrong, 0U);
    };
    // Going back to the first list after the second checks that keys stored in between did not
    // displace or mix up the earlier ones.
    for (const char* locale : {"de_DE", "sv_SE"}) {
        check(first, locale);
        check(second, locale);
        check(first, locale);
    }
    // Returns to German after the Swedish calls. A key stored by text alone, without its locale,
    // would now come back in the Swedish order.
    check(second, "de_DE");
}

TEST(IcuLocale, FoldsCaseAndDiacritics)
{
    // Folding can change the length, as "Straße" gains a letter in "strasse", so positions in the
    // folded text do not match the original. Accents are dropped whether they are part of the
    // letter or follow it as a combining mark. Korean syllables must come out whole and not split
    // into their parts.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Éclair", "eclair"},
        {"Straße", "strasse"},
        {"ÀÉÎÕÜ ñ", "aeiou n"},
        {"e\u0301te\u0301", "ete"},
        {"한국어", "한국어"},
        {"Ελληνικά", "ελληνικα"},
        {"", ""},
    };
    for (const auto& [text, folded] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(fold(text), folded);
    }
}

TEST(IcuLocale, CountsUserPerceivedCharacters)
{
    // QString::size() would count UTF-16 units, which makes 4 of a single flag. Regional
    // indicators pair up from the left, so the four in the last case form two flags, and the x
    // after them makes 3.
    const std::vector<std::pair<QString, qsizetype>> cases = {
        {"", 0},
        {"abc", 3},
        {"👍🏽", 1},                                    // thumbs up with a skin tone
        {"🇩🇪", 1},                                    // a flag: two regional indicators
        {"👨‍👩‍👧", 1},                                    // a family joined by zero-width joiners
        {"e\u0301", 1},                                // e + combining acute
        {"🇩🇪🇯🇵x", 3},
    };
    for (const auto& [text, count] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(graphemeCount(text), count);
    }
}

TEST(IcuLocale, JoinsListsAsTheLanguageWritesThem)
{
    const QStringList three{"weekly", "monthly", "yearly"};
    struct Case {
        const char* locale;
        QStringList items;
        ListKind kind;
        QString expected;
    };
    // The word before the last item and the punctuation both depend on the language: German drops
    // the comma before "oder", while Japanese keeps its own before "または". One item stands alone
    // without any joining word, and an empty list gives an empty text.
    const Case cases[] = {
        {"de_DE", three, ListKind::Or, QString::fromUtf8("weekly, monthly oder yearly")},
        {"ru_RU", three, ListKind::Or, QString::fromUtf8("weekly, monthly или yearly")},
        {"ja_JP", three, ListKind::Or, QString::fromUtf8("weekly、monthly、またはyearly")},
        {"zh_CN", {"a", "b"}, ListKind::Or, QString::fromUtf8("a或b")},
        {"de_DE", three, ListKind::And, QString::fromUtf8("weekly, monthly und yearly")},
        {"ja_JP", three, ListKind::And, QString::fromUtf8("weekly、monthly、yearly")},
        {"de_DE", {"alone"}, ListKind::Or, QString::fromUtf8("alone")},
        {"de_DE", {}, ListKind::Or, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(formatList(c.items, QString::fromLatin1(c.locale), c.kind), c.expected);
    }
}

TEST(IcuLocale, FormattersServeSeveralThreadsAtOnce)
{
    // Every thread formats the same things; each must see exactly what a single thread sees.
    const QDateTime instant = utc(2026, 3, 5, 14, 30);
    const QTimeZone berlin("Europe/Berlin");
    // The expected texts are made by this thread before the others start, so they show what a
    // single thread gets.
    const QString expectedTime = formatSkeleton(instant, "jm", "en_US", berlin);
    const QString expectedNumber = formatNumber("1234.5", "de_DE", 2, 2);
    // One counter for each thread, allocated before the threads start. Each thread writes only its
    // own entry, so no lock is needed.
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The number t is captured by value because the loop goes on changing it while the thread
        // runs. The rest can be captured by reference, since the threads are joined before those
        // variables go out of scope.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                if (formatSkeleton(instant, "jm", "en_US", berlin) != expectedTime)
                    ++mismatches[t];
                if (formatNumber("1234.5", "de_DE", 2, 2) != expectedNumber)
                    ++mismatches[t];
                // value(0) gives an empty string when the list is empty, so that case counts as a
                // mismatch instead of an access out of range.
                if (weekdaySymbols("de_DE", WeekdayWidth::Full).value(0) != "Sonntag")
                    ++mismatches[t];
            }
        });
    }
    // Joining comes first for two reasons: the counters may only be read once the threads have
    // finished, and destroying a std::thread that is still joinable ends the program.
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

} // namespace
} // namespace yorvane::icu
