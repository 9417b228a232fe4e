// The date helper and the period filter: month keys in the device zone, month arithmetic at the end of a
// month, month labels and relative phrases in English and German, and the filters' ids and texts.

#include "finance_fixture.h"

#include "features/finance/finance_date_helper.h"
#include "features/finance/finance_record_list_filter.h"

namespace yorvane::test {
namespace {

using namespace FinanceDateHelper;

// Adds nothing to the base. It gives these tests a suite name of their own, with Berlin as the
// device zone and the clock at the start of 14 March 2025.
class FinanceDates : public FinanceTest {};

// The text must be a full ISO day that exists in the calendar: 30 February is refused, and so is
// "2025-3-1" for its missing zeros. A day becomes midnight in Berlin, not midnight UTC.
TEST_F(FinanceDates, ParsesOnlyRealDaysToTheStartOfTheDayInTheDeviceZone)
{
    EXPECT_EQ(parseDate(QStringLiteral("2025-03-30")), QDateTime(QDate(2025, 3, 30), QTime(0, 0), kBerlin));
    EXPECT_EQ(parseDate(QStringLiteral("2026-02-30")), std::nullopt);
    EXPECT_EQ(parseDate(QStringLiteral("2025-3-1")), std::nullopt);
    EXPECT_EQ(parseDate(std::nullopt), std::nullopt);
    // 23:30 UTC on 31 March is already April in Berlin.
    EXPECT_EQ(monthKey(QDateTime(QDate(2025, 3, 31), QTime(23, 30), QTimeZone::utc())), "2025-04");
}

// The last months end with the current one, and the previous months are the run of equal length
// just before them. For three months in March that is January to March, preceded by October to
// December of the year before.
TEST_F(FinanceDates, RunsOfMonthKeysEndWithTheCurrentMonth)
{
    struct Case {
        const char* name;
        QDate today;
        QStringList last;
        QStringList previous;
        int count;
    };
    const Case cases[] = {
        {"three in March", QDate(2025, 3, 14), {"2025-01", "2025-02", "2025-03"}, {"2024-10", "2024-11", "2024-12"}, 3},
        // 31 March minus one month is the last day of February, not 3 March.
        {"two on 31 March", QDate(2025, 3, 31), {"2025-02", "2025-03"}, {"2024-12", "2025-01"}, 2},
        {"one", QDate(2025, 3, 14), {"2025-03"}, {"2025-02"}, 1},
        {"none", QDate(2025, 3, 14), {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves the clock for this case. The key functions take just a count and read the current
        // day from the clock.
        setNow(QDateTime(c.today, QTime(12, 0), kBerlin));
        // A count of 0 gives an empty list from both functions.
        EXPECT_EQ(lastMonthKeys(c.count), c.last);
        EXPECT_EQ(previousMonthKeys(c.count), c.previous);
    }
}

// Works on the key text alone, so the clock plays no part. January steps back to December of the
// year before, and text that is no month, such as month 13, gives nothing instead of a guess.
TEST_F(FinanceDates, PreviousMonthKeyCrossesTheYearAndRefusesText)
{
    EXPECT_EQ(previousMonthKey(u"2025-01"), QStringLiteral("2024-12"));
    EXPECT_EQ(previousMonthKey(u"2025-03"), QStringLiteral("2025-02"));
    EXPECT_EQ(previousMonthKey(u"January"), std::nullopt);
    EXPECT_EQ(previousMonthKey(u"2025-13"), std::nullopt);
}

// The style chooses between the short and the full month name. A key that cannot be read, the
// empty one included, is returned unchanged so that the screen still has something to show.
TEST_F(FinanceDates, MonthLabelsFollowTheLanguageAndKeepUnreadableKeys)
{
    EXPECT_EQ(monthLabel("2025-03", FinanceMonthLabelStyle::short_, "en", preferences()), "Mar 2025");
    EXPECT_EQ(monthLabel("2025-03", FinanceMonthLabelStyle::long_, "en", preferences()), "March 2025");
    EXPECT_EQ(monthLabel("2025-03", FinanceMonthLabelStyle::long_, "de", preferences("DE")), QString::fromUtf8("März 2025"));
    EXPECT_EQ(monthLabel("2025-13", FinanceMonthLabelStyle::long_, "en", preferences()), "2025-13");
    EXPECT_EQ(monthLabel("", FinanceMonthLabelStyle::short_, "en", preferences()), "");
    // The key written for that month does not depend on the language.
    EXPECT_EQ(monthKey(*parseDate(QStringLiteral("2025-03-05"))), "2025-03");
}

// The fallbacks differ by function: a missing day shows as two dashes and a missing month as
// "DATE". The day has no leading zero.
TEST_F(FinanceDates, DayAndMonthTextsHaveFallbacks)
{
    EXPECT_EQ(day(QStringLiteral("2025-03-05"), "en", preferences()), "5");
    EXPECT_EQ(month(QStringLiteral("2025-03-05"), "en", preferences()), "Mar");
    EXPECT_EQ(day(std::nullopt, "en", preferences()), "--");
    EXPECT_EQ(month(std::nullopt, "en", preferences()), "DATE");
    // Here the caller is told that there is no phrase, while relativePastDay below hands back a
    // text that can be shown as it is.
    EXPECT_EQ(relativeDays(std::nullopt, "en", preferences()), std::nullopt);
    EXPECT_EQ(relativePastDay(QStringLiteral("someday"), "en", preferences()), "--");
}

TEST_F(FinanceDates, RelativeDaysUseTheLargestUnitInTheLanguage)
{
    struct Case {
        const char* day;
        const char* language;
        const char* expected;
    };
    // The clock stands at the start of 14 March 2025.
    const Case cases[] = {
        {"2025-03-17", "en", "in 3 days"},
        {"2025-02-28", "en", "2 weeks ago"},
        {"2025-03-15", "en", "in 1 day"},
        {"2025-05-20", "en", "in 2 months"},
        {"2023-12-01", "en", "1 year ago"},
        {"2025-03-17", "de", "in 3 Tagen"},
        {"2025-02-28", "de", "vor 2 Wochen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // One side of the comparison is a QString, so the language is compared as text and not as
        // two pointers.
        EXPECT_EQ(relativeDays(QString::fromUtf8(c.day), c.language, preferences(c.language == QStringLiteral("de") ? "DE" : "GB")),
                  QString::fromUtf8(c.expected));
    }
}

// A day is measured from its midnight. At 15:20 that lies 15 hours and 20 minutes back, and the
// minutes are dropped.
TEST_F(FinanceDates, TodayReadsAsHoursAgoInTheAfternoon)
{
    setNow(QDateTime(QDate(2025, 3, 14), QTime(15, 20), kBerlin));
    EXPECT_EQ(relativePastDay(QStringLiteral("2025-03-14"), "en", preferences()), "15 hours ago");
}

// This is a plain TEST without the pinned clock and zone, so the expected texts must not depend on
// the current day.
TEST(FinanceRecordListFilter, IdsMenuLabelsAndStatsTitles)
{
    struct Case {
        const char* name;
        FinanceRecordListFilter filter;
        const char* id;
        const char* menuLabel;
        YFinanceRecordType type;
        const char* statsTitle;
    };
    // The menu label writes the period in full, while the statistics title shortens it: "March
    // 2025" against "Mar 2025", "3 months" against "3 mo". The record type chooses the noun,
    // Spending or Income.
    const Case cases[] = {
        {"month", FinanceRecordListFilter::month("2025-03"), "month-2025-03", "March 2025", YFinanceRecordType::expense,
         "Mar 2025 Spending"},
        {"recent", FinanceRecordListFilter::recentMonths(3), "recent-3", "Last 3 months", YFinanceRecordType::income,
         "Last 3 mo Income"},
        {"all", FinanceRecordListFilter::allTime(), "all", "All time", YFinanceRecordType::expense,
         "All Time Spending"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.filter.id(), c.id);
        EXPECT_EQ(c.filter.menuLabel("en", preferences()), c.menuLabel);
        EXPECT_EQ(c.filter.statsTitle(c.type, "en", preferences()), c.statsTitle);
    }
    // Two filters are equal when both the kind of period and its value agree: the month key for a
    // month, the count for recent months.
    EXPECT_EQ(FinanceRecordListFilter::month("2025-03"), FinanceRecordListFilter::month("2025-03"));
    EXPECT_NE(FinanceRecordListFilter::month("2025-03"), FinanceRecordListFilter::month("2025-04"));
    EXPECT_NE(FinanceRecordListFilter::recentMonths(3), FinanceRecordListFilter::recentMonths(6));
    EXPECT_NE(FinanceRecordListFilter::recentMonths(3), FinanceRecordListFilter::allTime());
    // Each language orders the period and the noun of a title its own way.
    const struct {
        FinanceRecordListFilter filter;
        YFinanceRecordType type;
        // In Russian the noun comes before the period, so a title cannot be made by joining the
        // two in a fixed order.
        const char* russian;
    } ordered[] = {
        {FinanceRecordListFilter::recentMonths(3), YFinanceRecordType::income, "Доходы за последние 3 мес."},
        {FinanceRecordListFilter::allTime(), YFinanceRecordType::expense, "Расходы за всё время"},
    };
    for (const auto& each : ordered)
        EXPECT_EQ(each.filter.statsTitle(each.type, "ru", preferences()), QString::fromUtf8(each.russian));
    // Only the beginning is compared, so the test does not depend on how the locale data writes
    // the Russian month.
    EXPECT_TRUE(FinanceRecordListFilter::month("2025-03")
                    .statsTitle(YFinanceRecordType::expense, "ru", preferences())
                    .startsWith(QString::fromUtf8("Расходы за ")));
    // Only the month inside a title follows the locale.
    EXPECT_TRUE(FinanceRecordListFilter::month("2025-03")
                    .statsTitle(YFinanceRecordType::income, "de", preferences("DE"))
                    .startsWith(QString::fromUtf8("März 2025 ")));
}

} // namespace
} // namespace yorvane::test
