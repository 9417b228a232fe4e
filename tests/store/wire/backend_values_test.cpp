/*
 * Covers the shared conversions that turn loosely typed reply values into text, dates and ids. The
 * date parser has two levels: BackendDate::parse takes only full internet date-times and answers
 * with an empty optional, whereas decodeBackendDate also takes numbers and a few fixed text
 * patterns and throws on anything else. Both refuse instants outside the years 1 to 9999. Id
 * conversion never fails, and hands out a new random id when the text is not a UUID.
 */
#include "store/wire/backend_values.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

TEST(FlexibleString, DecodesAnyJsonValueWithoutFailing)
{
    // Text is kept as it is, spaces included. Whole numbers are written without a decimal point,
    // and objects and arrays become empty text instead of an error.
    const std::vector<std::pair<QJsonValue, QString>> cases = {
        {QJsonValue(" ab "), " ab "}, {QJsonValue(42), "42"}, {QJsonValue(-7), "-7"},
        {QJsonValue(1.25), "1.25"}, {QJsonValue(0.1), "0.1"}, {QJsonValue(true), "true"},
        {QJsonValue(false), "false"}, {QJsonObject{{"a", 1}}, ""}, {QJsonArray{1}, ""},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(json::compact(in).toStdString());
        EXPECT_EQ(FlexibleString::decode(in).value, out);
    }
    // A null or missing key ends in json::optional as an absent value, so it does not turn into an
    // empty FlexibleString.
    const QJsonObject record = json::parseObject(R"({"id":null})");
    EXPECT_EQ(json::optional<FlexibleString>(record, "id"), std::nullopt);
    EXPECT_EQ(json::optional<FlexibleString>(record, "other"), std::nullopt);
    EXPECT_EQ(json::optional<FlexibleString>(QJsonObject{{"id", 9}}, "id"), FlexibleString{"9"});
}

TEST(BackendDate, AcceptsInternetDateTimesOnly)
{
    const QDateTime nine(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    // Offsets are converted to UTC, so 11:30 at +02:00 equals 09:30Z. The digits 1772357400 are
    // the epoch seconds of that very instant, yet they are refused because this parser takes no
    // numbers in text form. 30 February fails too and does not roll over into March.
    const std::vector<std::pair<const char*, std::optional<QDateTime>>> cases = {
        {"2026-03-01T09:30:00Z", nine},
        {"2026-03-01T09:30:00.123Z", nine.addMSecs(123)},
        {"2026-03-01T11:30:00+02:00", nine},
        {"2026-03-01T11:30:00.5+02:00", nine.addMSecs(500)},
        {" 2026-03-01T09:30:00Z", std::nullopt},
        {"2026-03-01", std::nullopt},
        {"2026-03-01 09:30:00", std::nullopt},
        {"1772357400", std::nullopt},
        {"", std::nullopt},
        {"2026-02-30T09:30:00Z", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(BackendDate::parse(std::optional<QString>(QString::fromLatin1(text))), expected);
    }
    EXPECT_EQ(BackendDate::parse(std::optional<QString>()), std::nullopt);
}

TEST(BackendDate, ClientDecodingAlsoTakesNumbersAndFixedPatterns)
{
    const QDateTime nine(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    const qint64 seconds = nine.toSecsSinceEpoch();
    EXPECT_EQ(decodeBackendDate(QJsonValue(double(seconds))), nine);
    // The same instant in milliseconds, told from seconds by its size alone.
    EXPECT_EQ(decodeBackendDate(QJsonValue(double(seconds) * 1000)), nine);
    // Exactly 1e10 still counts as seconds, which is in the year 2286. Read as milliseconds it
    // would be a day in April 1970, so this line fixes the side on which the boundary falls.
    EXPECT_EQ(decodeBackendDate(QJsonValue(1e10)), QDateTime::fromSecsSinceEpoch(10'000'000'000LL, Qt::UTC));
    EXPECT_EQ(decodeBackendDate(QJsonValue("2026-03-01")), QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(decodeBackendDate(QJsonValue("2026-03-01 09:30:00")), nine);
    // The offset is written without a colon, a form that needs a pattern of its own.
    EXPECT_EQ(decodeBackendDate(QJsonValue("2026-03-01T11:30:00.000+0200")), nine);
    // The try block is used in place of EXPECT_THROW because the message is checked as well.
    // ADD_FAILURE catches the case where nothing is thrown.
    try {
        decodeBackendDate(QJsonValue("yesterday"));
        ADD_FAILURE() << "no error";
    } catch (const DecodingError& e) {
        EXPECT_EQ(e.message(), "Invalid date: yesterday");
    }
    EXPECT_THROW(decodeBackendDate(QJsonValue(true)), DecodingError);
}

// An instant outside the years 1 to 9999 would be written back as text no reader of ours takes.
TEST(BackendDate, RefusesInstantsOutsideTheYearsOfKeys)
{
    const QDateTime first(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime last(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC);
    EXPECT_EQ(BackendDate::parse(u"9999-12-31T23:59:59Z"), last);
    EXPECT_EQ(BackendDate::parse(u"9999-12-31T23:30:00-01:00"), std::nullopt);
    EXPECT_EQ(BackendDate::parse(u"0001-01-01T00:30:00+01:00"), std::nullopt);
    // The first instant is -62135596800 seconds. Its magnitude is above 1e10, but it must still be
    // read as seconds, so the switch to milliseconds may not go by the absolute value.
    EXPECT_EQ(decodeBackendDate(QJsonValue(double(first.toSecsSinceEpoch()))), first);
    EXPECT_EQ(decodeBackendDate(QJsonValue("9999-12-31 23:59:59")), last);
    // Covers the limit once for each way in: numbers on both sides, full date-times, plain dates
    // and the fixed patterns. 1e300 does not fit a qint64, so the range has to be settled before
    // any cast, which would be undefined for such a value.
    for (const QJsonValue& outside : {QJsonValue(-9.2e18), QJsonValue(double(first.toSecsSinceEpoch() - 1)),
             QJsonValue(1e300), QJsonValue("9999-12-31T23:30:00-01:00"), QJsonValue("0000-12-31"),
             QJsonValue("0000-12-31 23:00:00"), QJsonValue("9999-12-31T23:30:00.000-0100")}) {
        SCOPED_TRACE(json::compact(outside).toStdString());
        EXPECT_THROW(decodeBackendDate(outside), DecodingError);
    }
    try {
        // Reading through a key adds that key to the error, so the message can name the field at
        // fault.
        optionalBackendDate(QJsonObject{{"at", -9.2e18}}, "at");
        ADD_FAILURE() << "no error";
    } catch (const DecodingError& e) {
        EXPECT_EQ(e.key(), "at");
    }
}

// Bad input gives a new random id on every call, never a null one and never the same one twice.
// Code that needs a stable id must convert once and keep the result.
TEST(BackendMapper, UuidOfAnyCaseOrAFreshOne)
{
    const QUuid id = BackendMapper::uuid(FlexibleString{"0F8FAD5B-D9CB-469F-A165-70867728950E"});
    EXPECT_EQ(id, BackendMapper::uuid(FlexibleString{"0f8fad5b-d9cb-469f-a165-70867728950e"}));
    for (const std::optional<FlexibleString>& bad : {std::optional<FlexibleString>(FlexibleString{"42"}),
                                                     std::optional<FlexibleString>(FlexibleString{""}),
                                                     std::optional<FlexibleString>()}) {
        const QUuid a = BackendMapper::uuid(bad), b = BackendMapper::uuid(bad);
        EXPECT_FALSE(a.isNull());
        EXPECT_NE(a, b);
    }
}

} // namespace
} // namespace yorvane
