/*
 * Checks the text forms of UUIDs, URL path segments and calendar days, and which day counts as
 * today in a given time zone. The plain tests compare formatters and parsers against literal
 * texts; a parser answers nullopt for bad input, while a formatter given a date outside years 1 to
 * 9999 answers empty text. The today tests first install a zone override and a fixed clock, then
 * read personTodayKey, and undo both settings afterwards because these are set through static
 * calls that outlast a test body.
 */
#include "core/days.h"
#include "core/ids.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace yorvane {
namespace {

TEST(Ids, UuidTextInBothCasesAndStrictParsing)
{
    const QUuid id = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    EXPECT_EQ(ids::lower(id), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(ids::upper(id), "0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(ids::parse(u"0F8FAD5B-D9CB-469F-A165-70867728950E"), id);
    EXPECT_EQ(ids::parse(std::optional<QString>("0f8fad5b-d9cb-469f-a165-70867728950e")), id);
    EXPECT_EQ(ids::parse(std::optional<QString>()), std::nullopt);
    // Most of these are one step from the accepted form: a brace on one or both sides, a character
    // too many, a space in front, a hyphen moved by one place, or a plus sign in a hyphen's place.
    // The last two keep the length of 36, so a length check alone would let them through.
    for (const char* bad : {"{0f8fad5b-d9cb-469f-a165-70867728950e}", "0f8fad5b-d9cb-469f-a165-70867728950e}",
             "{0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165-70867728950e0",
             "0f8fad5b-d9cb-469f-a165-70867728950e trailing", " 0f8fad5b-d9cb-469f-a165-70867728950e",
             "0f8fad5bd9cb469fa16570867728950e", "0f8fad5b-d9cb-469fa-165-70867728950e",
             "0f8fad5b-d9cb-469f-a165+70867728950e", "0f8fad5b-d9cb-469f-a165-70867728950g", "", "42"}) {
        EXPECT_EQ(ids::parse(QString::fromLatin1(bad)), std::nullopt) << bad;
        EXPECT_EQ(ids::parse(std::optional<QString>(bad)), std::nullopt) << bad;
    }
}

TEST(Ids, PathSegmentNeverBecomesPathStructure)
{
    // Dots are escaped when they make up the whole segment, since "." and ".." would be resolved
    // as path steps. In "../etc" the escaped slash already joins everything into one harmless
    // name, so the dots stay. Characters outside ASCII are escaped per UTF-8 byte, so é gives two
    // escapes.
    const std::vector<std::pair<QString, QString>> cases = {
        {"abc-DEF_1.2~", "abc-DEF_1.2~"}, {"a/b", "a%2Fb"}, {"..", "%2E%2E"}, {".", "%2E"},
        {"../etc", "..%2Fetc"}, {"a b?c#d%", "a%20b%3Fc%23d%25"}, {"é", "%C3%A9"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ids::pathSegment(in), out) << in.toStdString();
}

TEST(DayKeys, ReadAndWriteOnlyTheAsciiForm)
{
    // Years are padded to four digits, 987 becoming "0987", which also makes the text order of
    // keys match the date order.
    EXPECT_EQ(days::dayKey(QDate(2026, 2, 3)), "2026-02-03");
    EXPECT_EQ(days::dayKey(QDate(987, 12, 31)), "0987-12-31");
    EXPECT_EQ(days::dayKey(QDate(1, 1, 1)), "0001-01-01");
    EXPECT_EQ(days::dayKey(QDate(9999, 12, 31)), "9999-12-31");
    // No key for a year that four unsigned digits cannot hold.
    for (const QDate& outside : {QDate(), QDate(-1, 12, 31), QDate(10000, 1, 1)}) {
        EXPECT_EQ(days::dayKey(outside), "");
        EXPECT_EQ(days::monthKey(outside), "");
    }
    EXPECT_EQ(days::parseDayKey(u"2024-02-29"), QDate(2024, 2, 29));
    EXPECT_EQ(days::parseDayKey(u"0001-01-01"), QDate(1, 1, 1));
    // Many of these have the right length of ten and break a single position. "2026--3-01" has a
    // sign where a month digit belongs, which a general number conversion could read as -3.
    // "2023-02-29" is well formed but names no real day, and the full-width digits count as digits
    // in Unicode though not in ASCII.
    for (const char* bad : {"2023-02-29", "2026-2-03", "2026/02/03", "２０２６-02-03", "2026-02-03T00:00", "",
             "2026--3-01", "2026-03--1", "-026-03-01", "2026-03-0-", "2026x03-01", "2026-03x01", "2026-00-10",
             "2026-13-10", "2026-03-00", "0000-05-10", " 2026-03-1", "+2026-03-01"})
        EXPECT_EQ(days::parseDayKey(QString::fromUtf8(bad)), std::nullopt) << bad;
    EXPECT_EQ(days::monthKey(QDate(2026, 11, 30)), "2026-11");
    // A month key reads back as the first day of that month, so the day given to monthKey is not
    // recovered.
    EXPECT_EQ(days::parseMonthKey(u"2026-11"), QDate(2026, 11, 1));
    EXPECT_EQ(days::parseMonthKey(u"0001-01"), QDate(1, 1, 1));
    for (const char* bad : {"2026-13", "2026-00", "0000-05", "2026--5", "-026-05", "2026x05", "2026-5", "2026-05-",
             "2026-05-01", ""})
        EXPECT_EQ(days::parseMonthKey(QString::fromLatin1(bad)), std::nullopt) << bad;
}

TEST(DayKeys, FixedWidthDigits)
{
    // The arguments are the text, the start position and the number of digits: four digits from
    // position 1 skip the "x" and stop before the hyphen.
    EXPECT_EQ(days::digits(u"x2026-", 1, 4), 2026);
    EXPECT_EQ(days::digits(u"07", 0, 2), 7);
    // Three digits from position 2 would run past the end of a four-character text, which gives -1
    // instead of the shorter number 26.
    EXPECT_EQ(days::digits(u"2026", 2, 3), -1);
    EXPECT_EQ(days::digits(u"20-6", 0, 4), -1);
    EXPECT_EQ(days::digits(u"２０", 0, 2), -1);
}

TEST(DayKeys, CivilArithmeticRollsOverMonthsYearsAndLeapDays)
{
    struct Case {
        const char* from;
        qint64 add;
        const char* to;
    };
    // The step of -366 crosses 29 February 2024, so it lands on the same date a year earlier. The
    // last row spans 29 March 2026, when Berlin's clocks change, and still counts as two days.
    for (const Case& c : std::vector<Case>{{"2026-01-31", 1, "2026-02-01"}, {"2024-02-28", 1, "2024-02-29"},
                                           {"2023-02-28", 1, "2023-03-01"}, {"2026-12-31", 1, "2027-01-01"},
                                           {"2026-03-01", -1, "2026-02-28"}, {"2024-03-01", -366, "2023-03-01"},
                                           {"2026-03-28", 2, "2026-03-30"}}) {
        EXPECT_EQ(days::addDays(QString::fromLatin1(c.from), c.add), QString::fromLatin1(c.to)) << c.from;
        // The difference is signed, second key minus first, and so must give back the same number
        // that addDays was handed.
        EXPECT_EQ(days::daysBetween(QString::fromLatin1(c.from), QString::fromLatin1(c.to)), c.add) << c.from;
    }
    EXPECT_EQ(days::addMonthsClamped(QDate(2026, 1, 31), 1), QDate(2026, 2, 28));
    EXPECT_EQ(days::addMonthsClamped(QDate(2024, 1, 31), 1), QDate(2024, 2, 29));
    // Past the first or last key there is no key.
    EXPECT_EQ(days::addDays(u"0001-01-01", -1), std::nullopt);
    EXPECT_EQ(days::addDays(u"9999-12-31", 1), std::nullopt);
    // A day number plus the largest qint64 does not fit in 64 bits, so an unchecked sum would
    // overflow before any range test could refuse it.
    EXPECT_EQ(days::addDays(u"2026-03-01", std::numeric_limits<qint64>::max()), std::nullopt);
    EXPECT_EQ(days::addDays(u"2026-03-01", std::numeric_limits<qint64>::min()), std::nullopt);
}

// The day turns at local midnight, whatever the zone's distance from UTC.
TEST(DayKeys, TodayIsTheDeviceDayAtTheMomentOfTheCall)
{
    struct Case {
        const char* zone;
        QDateTime instant;
        const char* day;
        const char* anHourLater;
    };
    // Instants are given in UTC. New York is five hours behind in winter, so 04:30 is 23:30 the
    // evening before. Kiritimati is 14 hours ahead, so 10:30 is 00:30 the next day, and one more
    // hour stays within that day.
    const Case cases[]{
        // 23:30 on the last evening of the year, local time.
        {"America/New_York", QDateTime(QDate(2025, 1, 1), QTime(4, 30), Qt::UTC), "2024-12-31", "2025-01-01"},
        {"Europe/Berlin", QDateTime(QDate(2024, 12, 31), QTime(22, 30), Qt::UTC), "2024-12-31", "2025-01-01"},
        // The same day of 29 February seen from both ends of the clock: already begun far east while UTC still
        // has 28 February, not yet over far west while UTC already has 1 March.
        {"Pacific/Kiritimati", QDateTime(QDate(2024, 2, 28), QTime(10, 30), Qt::UTC), "2024-02-29", "2024-02-29"},
        {"America/Adak", QDateTime(QDate(2024, 3, 1), QTime(9, 30), Qt::UTC), "2024-02-29", "2024-03-01"},
        {"UTC", QDateTime(QDate(2023, 2, 28), QTime(23, 30), Qt::UTC), "2023-02-28", "2023-03-01"},
    };
    FixedClock clock;
    Clock::setCurrent(&clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        DeviceTimeZone::setOverride(QTimeZone(c.zone));
        clock.set(c.instant);
        EXPECT_EQ(personTodayKey(), QString::fromLatin1(c.day));
        // The zone stays as it is and the clock alone moves, so a day remembered from the previous
        // call would fail here.
        clock.advanceSeconds(3600);
        EXPECT_EQ(personTodayKey(), QString::fromLatin1(c.anHourLater));
    }
    DeviceTimeZone::setOverride(std::nullopt);
    Clock::setCurrent(nullptr);
}

class TodayInZone : public ::testing::TestWithParam<const char*> {
protected:
    // Runs even when the ASSERT below ends the test body early, so the zone and clock settings do
    // not carry over into the next test.
    void TearDown() override
    {
        DeviceTimeZone::setOverride(std::nullopt);
        Clock::setCurrent(nullptr);
    }
};

// The day of an instant, and "today", follow the device zone; a daylight-saving change never shifts day
// keys, and the day of midnight is that day.
TEST_P(TodayInZone, FollowsTheDeviceZoneAcrossDaylightSaving)
{
    const QTimeZone zone(GetParam());
    // An ASSERT and not an EXPECT, because nothing below means anything if the system's time zone
    // data lacks this zone.
    ASSERT_TRUE(zone.isValid());
    DeviceTimeZone::setOverride(zone);
    FixedClock clock;
    Clock::setCurrent(&clock);

    // 23:30 local time on the day before each zone's spring change, then one whole day of 24 hours later.
    const QDate before = QString(GetParam()) == "Europe/Berlin" ? QDate(2026, 3, 28) : QDate(2026, 3, 7);
    // In Berlin this is 22:30 UTC on 28 March. A day of 24 hours later it is 22:30 UTC on 29
    // March, which summer time shows as 00:30 on 30 March.
    clock.set(QDateTime(before, QTime(23, 30), zone));
    EXPECT_EQ(personTodayKey(), days::dayKey(before));
    clock.advanceSeconds(24 * 3600);
    // The change removed one hour, so 24 hours later is already 00:30 two days on.
    EXPECT_EQ(personTodayKey(), days::dayKey(before.addDays(2)));
    EXPECT_EQ(days::startOfDay(before.addDays(1), zone).toTimeZone(zone).date(), before.addDays(1));
    // Key arithmetic counts calendar days, so one day after the 28th is the 29th, although 24
    // elapsed hours moved today's key by two.
    EXPECT_EQ(days::addDays(days::dayKey(before), 1), days::dayKey(before.addDays(1)));
}

// The test body gives every zone but Berlin the date 7 March 2026, so a zone added here needs its
// own date there unless its clocks also change on 8 March.
INSTANTIATE_TEST_SUITE_P(Zones, TodayInZone, ::testing::Values("Europe/Berlin", "America/New_York"));

} // namespace
} // namespace yorvane
