/*
 * Exercises the stateless helpers of the local store: calendar days, recurrence, file names, file
 * removal and money sums. Tables of inputs and expected results are run in loops, and a scoped
 * trace names the row that failed. Where a result depends on the device zone or on today, the test
 * pins them with scoped objects that must outlive the calls they affect. The file removal test
 * works on disk, in a temporary folder.
 */
#include "model/scoped_device_zone.h"
#include "store/local/local_store_helpers.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QFile>

namespace yorvane {
namespace {

// The trailing Z in the text makes the result a UTC instant, whatever zone a test has set. Text
// that does not parse gives an invalid QDateTime without an error, so a typo shows up only in the
// checks that use it.
QDateTime at(const char* isoUtc)
{
    return QDateTime::fromString(QLatin1String(isoUtc), Qt::ISODateWithMs);
}

// The local day of an instant follows the device zone, across month and year ends in both directions.
TEST(LocalStoreDays, CalendarDayIsTheLocalDay)
{
    // The first instant is 19:30 on 29 February in Los Angeles (UTC-8) and 12:30 on 1 March in
    // Tokyo (UTC+9). The fourth is the last millisecond of 2024 in Los Angeles, and the last is
    // exactly midnight on 1 May in Tokyo.
    const struct {
        const char* instant;
        const char* losAngeles;
        const char* tokyo;
    } cases[] = {
        {"2024-03-01T03:30:00Z", "2024-02-29", "2024-03-01"}, {"2024-01-31T20:00:00Z", "2024-01-31", "2024-02-01"},
        {"2024-12-31T23:30:00Z", "2024-12-31", "2025-01-01"}, {"2025-01-01T07:59:59.999Z", "2024-12-31", "2025-01-01"},
        {"2025-04-30T15:00:00Z", "2025-04-30", "2025-05-01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instant);
        {
            // Each zone has its own block, so the first object is destroyed before the second zone
            // is set.
            test::ScopedDeviceZone zone("America/Los_Angeles");
            EXPECT_EQ(LocalStoreHelpers::calendarDay(at(c.instant)), c.losAngeles);
        }
        {
            test::ScopedDeviceZone zone("Asia/Tokyo");
            EXPECT_EQ(LocalStoreHelpers::calendarDay(at(c.instant)), c.tokyo);
        }
    }
}

// Whole calendar days, the same result in every zone; text that is no day gives nothing.
TEST(LocalStoreDays, AddDaysIsCivilArithmetic)
{
    // Month lengths and leap years both count: 31 January 2025 plus 30 days passes 28 February and
    // lands on 2 March. Parsing is strict: a month without its leading zero, a day that does not
    // exist and a day followed by a time all give nullopt.
    const struct {
        const char* day;
        qint64 add;
        std::optional<QString> expected;
    } cases[] = {
        {"2024-02-28", 1, "2024-02-29"},   {"2024-03-01", -1, "2024-02-29"},
        {"2024-12-31", 1, "2025-01-01"},   {"2025-03-05", -10, "2025-02-23"},
        {"2024-03-05", -10, "2024-02-24"}, {"2025-01-31", 30, "2025-03-02"},
        {"2025-03-30", 0, "2025-03-30"},   {"2024-2-28", 1, std::nullopt},
        {"2024-02-30", 1, std::nullopt},   {"", 1, std::nullopt},
        {"soon", 1, std::nullopt},         {"2024-02-28T00:00", 1, std::nullopt},
    };
    // Running the whole table in each zone would expose arithmetic done on local instants, where a
    // clock change can shift the day.
    for (const char* zoneId : test::kZonesApart) {
        test::ScopedDeviceZone zone(zoneId);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(zoneId) + " " + c.day);
            EXPECT_EQ(LocalStoreHelpers::addDays(QString::fromLatin1(c.day), c.add), c.expected);
        }
    }
}

TEST(LocalStoreTasks, NormalizedFillsTheNextOccurrence)
{
    test::ScopedDeviceZone zone("America/Los_Angeles");
    // 2025-01-15 (a Wednesday) in Los Angeles.
    test::ScopedClock clock(at("2025-01-15T20:00:00Z"));
    const auto task = [](std::optional<QString> rule, std::optional<QDateTime> dueAt, const char* createdAt) {
        YTask t;
        t.recurrence = std::move(rule);
        t.dueAt = std::move(dueAt);
        t.createdAt = at(createdAt);
        // A leftover value in every input: the cases that expect nullopt thus prove that the field
        // is cleared, not merely left unset.
        t.nextOccurrenceAt = "stale";
        return t;
    };
    // Today itself counts as a next occurrence: the daily rule gives the 15th. The weekly rule,
    // due on Monday the 6th, skips the past Monday the 13th and gives the 20th.
    const struct {
        const char* name;
        YTask task;
        std::optional<QString> expected;
    } cases[] = {
        {"no rule", task({}, at("2025-01-01T10:00:00Z"), "2025-01-01T00:00:00Z"), std::nullopt},
        {"empty rule", task("", {}, "2025-01-01T00:00:00Z"), std::nullopt},
        {"unreadable rule", task("FREQ=SOMETIMES", {}, "2025-01-01T00:00:00Z"), std::nullopt},
        {"weekly from a past due day", task("FREQ=WEEKLY;BYDAY=MO", at("2025-01-06T17:00:00Z"), "2025-01-01T00:00:00Z"),
         "2025-01-20"},
        {"daily from a past due day", task("FREQ=DAILY", at("2025-01-02T17:00:00Z"), "2025-01-01T00:00:00Z"),
         "2025-01-15"},
        // No due date: the anchor is the local day of the creation (the 20th in Los Angeles, the 21st in UTC),
        // and an anchor after today is its own first occurrence.
        {"anchor on creation, after today", task("FREQ=DAILY", {}, "2025-01-21T05:00:00Z"), "2025-01-20"},
        {"monthly on the 31st", task("FREQ=MONTHLY;BYMONTHDAY=31", at("2024-12-31T18:00:00Z"), "2024-12-01T00:00:00Z"),
         "2025-01-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString anchor = LocalStoreHelpers::anchorDayOf(std::nullopt, c.task.dueAt, c.task.createdAt);
        YTask normalized = LocalStoreHelpers::normalized(c.task, anchor);
        EXPECT_EQ(normalized.nextOccurrenceAt, c.expected);
        // Putting the stale value back lets one comparison cover all the other fields of the task.
        normalized.nextOccurrenceAt = c.task.nextOccurrenceAt;
        EXPECT_EQ(normalized, c.task) << "only nextOccurrenceAt may change";
    }
}

TEST(LocalStoreFiles, SafeFileNames)
{
    const QString a300(300, 'a');
    // An e followed by a combining accent: two QChars, but one character to the reader.
    const QString decomposed = QString::fromUtf8("e\xCC\x81");
    // The limit of 240 counts visible characters, not QChars: 239 x plus the accented e is kept
    // whole at 241 QChars, and the accent is not cut from its letter. Forbidden characters become
    // dashes one for one, while runs of whitespace shrink to one space and are trimmed at the
    // ends.
    const struct {
        QString name;
        QString expected;
    } cases[] = {
        {"  Report: Q1/Q2  ", "Report- Q1-Q2"},
        {" \t\n ", "Document"},
        {"", "Document"},
        {"///", "---"},
        {"a\\b*c?d\"e<f>g|h", "a-b-c-d-e-f-g-h"},
        {"two\twords", "two words"},
        {"many  \t spaces\u00a0here", "many spaces here"},
        {a300, a300.left(240)},
        {QString(239, 'x') + decomposed + "yz", QString(239, 'x') + decomposed},
        {"résumé.pdf", "résumé.pdf"},
        // Names that would be a folder rather than a file, or cut the path short, never come out.
        {".", "Document"},
        {"..", "Document"},
        {" .. ", "Document"},
        {QString("a") + QChar(0) + "b", "a-b"},
        {"...", "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(LocalStoreHelpers::safeFileName(c.name), c.expected);
    }
}

class LocalStoreFileRemoval : public test::TempDirTest { };

TEST_F(LocalStoreFileRemoval, RemovesAFileAndIgnoresWhatIsNotThere)
{
    QFile file(path("stored.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    LocalStoreHelpers::deleteLocalDocumentFile(path("stored.txt"));
    EXPECT_FALSE(QFile::exists(path("stored.txt")));
    // Removing the file again, a path in a missing folder and an empty path have no check after
    // them: the test passes if these calls simply return.
    LocalStoreHelpers::deleteLocalDocumentFile(path("stored.txt"));
    LocalStoreHelpers::deleteLocalDocumentFile(path("no/such/folder/file"));
    LocalStoreHelpers::deleteLocalDocumentFile({});
}

TEST(LocalStoreMoney, MonthlyEquivalentOfAPrice)
{
    using I = YSubscriptionBillingInterval;
    // A weekly price is spread as 52 weeks over 12 months: 1000 * 52 / 12 = 4333.3, and half of
    // that, 2166.7, rounds to 2167. Halves round away from zero, so 499.5 gives 500 and -499.5
    // gives -500. A count of zero or less is taken as 1, and a custom interval has no monthly
    // value.
    const struct {
        qint64 amount;
        I interval;
        qint64 count;
        std::optional<qint64> expected;
    } cases[] = {
        {1000, I::weekly, 1, 4333},
        {1000, I::weekly, 2, 2167},
        {999, I::monthly, 2, 500},
        {-999, I::monthly, 2, -500},
        {12000, I::yearly, 1, 1000},
        {1000, I::yearly, 0, 83},
        {1000, I::yearly, -3, 83},
        {1000, I::monthly, 1, 1000},
        {1000, I::custom, 1, std::nullopt},
        // Far beyond any real price: the result stays at the edge of the range instead of overflowing.
        {std::numeric_limits<qint64>::max(), I::weekly, 1, std::numeric_limits<qint64>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " " + wireString(c.interval).toStdString() + " x"
                     + std::to_string(c.count));
        EXPECT_EQ(LocalStoreHelpers::subscriptionMonthlyEquivalentMinor(c.amount, c.interval, c.count), c.expected);
    }
}

TEST(LocalStoreMoney, MonthlyTotalsCountActiveSubscriptionsPerCurrency)
{
    const auto subscription = [](YSubscriptionStatus status, const char* currency, std::optional<qint64> monthly) {
        YSubscription s;
        s.status = status;
        s.currency = currency;
        s.monthlyEquivalentMinor = monthly;
        return s;
    };
    using S = YSubscriptionStatus;
    // EUR is 1000 + 250, without the paused 5000. GBP has no active subscription and CHF no
    // monthly amount, so neither gets an entry, not even a zero one. The result is ordered by
    // currency, not by input: USD comes first here but last in the totals.
    const QList<YSubscriptionMonthlyTotal> totals = LocalStoreHelpers::subscriptionMonthlyTotals({
        subscription(S::active, "USD", 300),
        subscription(S::active, "EUR", 1000),
        subscription(S::paused, "EUR", 5000),
        subscription(S::canceled, "GBP", 5000),
        subscription(S::active, "EUR", 250),
        subscription(S::active, "CHF", std::nullopt),
    });
    EXPECT_EQ(totals, QList<YSubscriptionMonthlyTotal>({{"EUR", 1250}, {"USD", 300}}));
    EXPECT_TRUE(LocalStoreHelpers::subscriptionMonthlyTotals({}).isEmpty());
}

TEST(LocalStoreMoney, FinanceTotalsPerCurrency)
{
    const auto record = [](YFinanceRecordType type, const char* currency, qint64 amount) {
        YFinanceRecord r;
        r.type = type;
        r.currency = currency;
        r.amountMinor = amount;
        return r;
    };
    using T = YFinanceRecordType;
    // Amounts are given as positive numbers and the type decides their side. The totals read
    // income, expense and net: EUR has no income, so it shows 0, 700 + 300 = 1000 and -1000.
    const QList<YFinanceCurrencyTotal> totals = LocalStoreHelpers::financeTotals({
        record(T::income, "USD", 5000),
        record(T::expense, "USD", 2000),
        record(T::expense, "EUR", 700),
        record(T::expense, "EUR", 300),
    });
    EXPECT_EQ(totals, QList<YFinanceCurrencyTotal>({{"EUR", 0, 1000, -1000}, {"USD", 5000, 2000, 3000}}));
    EXPECT_TRUE(LocalStoreHelpers::financeTotals({}).isEmpty());
}

} // namespace
} // namespace yorvane
