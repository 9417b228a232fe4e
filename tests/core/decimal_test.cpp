/*
 * Checks exact decimal arithmetic, mostly through tables of texts: dec() turns a row's text into a
 * Decimal, the case applies an operation, and the result is compared as canonical text, so the
 * cases rest on parsing and printing being right. Sums, differences and products must be exact
 * even far beyond 64 bits, while division and rounding take a scale and a RoundingMode. Parsing,
 * division and conversion to minor units may have no answer and then return an empty optional. For
 * the generated long divisions no quotient is written down; the remainder is checked instead.
 */
#include "core/decimal.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <type_traits>

namespace yorvane {

// Lets a failed comparison show the number itself. GoogleTest finds it by argument-dependent
// lookup, so it has to stand in Decimal's own namespace and not in the unnamed one below.
void PrintTo(const Decimal& value, std::ostream* os) { *os << value.toString().toStdString(); }

namespace {

// Integers convert implicitly and exactly; a double must never become a Decimal by accident.
static_assert(std::is_convertible_v<int, Decimal>);
static_assert(std::is_convertible_v<qint64, Decimal>);
static_assert(!std::is_constructible_v<Decimal, double>);
static_assert(!std::is_constructible_v<Decimal, float>);

// A text that does not parse marks the test as failed, and the case goes on with zero. An ASSERT
// is not possible here because the function returns a value.
Decimal dec(const std::string& text)
{
    const std::optional<Decimal> value = Decimal::fromString(QString::fromStdString(text));
    if (!value)
        ADD_FAILURE() << "does not parse: " << text;
    return value.value_or(Decimal());
}

// Names the mode in trace messages. The switch has no default, so a compiler that checks enum
// switches can point out a mode added later.
const char* modeName(RoundingMode mode)
{
    switch (mode) {
    case RoundingMode::HalfUp: return "HalfUp";
    case RoundingMode::HalfEven: return "HalfEven";
    case RoundingMode::Down: return "Down";
    case RoundingMode::Up: return "Up";
    case RoundingMode::Floor: return "Floor";
    case RoundingMode::Ceiling: return "Ceiling";
    }
    return "?";
}

// 38 digits do not fit in 64 bits; they fill four 9-digit groups and two digits of a fifth. Adding
// 1 to the nines carries through every group.
const std::string k38Nines = "99999999999999999999999999999999999999";
const std::string k38Digits = "12345678901234567890123456789012345678";

TEST(Decimal, ParsesToCanonicalText)
{
    // Canonical text has no plus sign, no exponent, no needless zeros and no signed zero:
    // -1234.5600 becomes -1234.56 and 123e-5 becomes 0.00123. Leading zeros do not count towards
    // the digit limit, as the last row shows, and 0e999999999 is plain zero, not a number too long
    // to read.
    const struct {
        std::string text;
        std::string canonical;
    } cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"+0.000", "0"},
        {"-0.000e5", "0"},
        {"0e999999999", "0"},
        {"1.50", "1.5"},
        {"-1234.5600", "-1234.56"},
        {"0012.300", "12.3"},
        {"+7", "7"},
        {"100", "100"},
        {"1000000000", "1000000000"},
        {".5", "0.5"},
        {"-.5", "-0.5"},
        {"5.", "5"},
        {"0.00001", "0.00001"},
        {"1e3", "1000"},
        {"1.5E-2", "0.015"},
        {"12.5e+1", "125"},
        {"5.e3", "5000"},
        {"1E0", "1"},
        {"123e-5", "0.00123"},
        {k38Digits, k38Digits},
        {"-" + k38Nines, "-" + k38Nines},
        {"-0.00000000000000000000000000000000000001", "-0.00000000000000000000000000000000000001"},
        {"123456789012345678901234567890.12345678", "123456789012345678901234567890.12345678"},
        // the reading limits: 400 digits before and 400 after the point still read
        {"1e399", "1" + std::string(399, '0')},
        {"1e-400", "0." + std::string(399, '0') + "1"},
        {std::string(1000, '0') + "1", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Decimal> value = Decimal::fromString(QString::fromStdString(c.text));
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->toString(), QString::fromStdString(c.canonical));
        // the canonical text reads back as the same value
        EXPECT_EQ(Decimal::fromString(value->toString()), value);
    }
}

TEST(Decimal, RefusesTextThatIsNotOneNumber)
{
    // The limit applies to the number written out, not to its text: 1e399 above has 400 digits
    // before the point and reads, 1e400 would have 401 and does not. An exponent too large for 64
    // bits has to be refused as well, not wrapped to a small one.
    const std::string refused[] = {
        "", ".", "-", "+", "-.", "+.e1", "e5", ".e5", "--1", "+-1", "1-", "1,234.56", "1,5", " 1", "1 ", "1 000",
        "1.2.3", "1e", "1e+", "1E-", "1e1.5", "0x10", "NaN", "nan", "Inf", "-Infinity", "12abc", "\xd9\xa1\xd9\xa2",
        // more digits before or after the point than a reader accepts
        "1e400", "1e-401", "1e999999999", "1e99999999999999999999", "1" + std::string(400, '0'),
        "0." + std::string(400, '0') + "1",
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Decimal::fromString(QString::fromStdString(text)), std::nullopt);
    }
}

TEST(Decimal, ReadsTheNumberAtTheStartOfText)
{
    // The longest start that forms a number is taken. In 1e+x the exponent has no digits, so only
    // the 1 is read and consumed is 1; in 2.5E3kg it is complete and 5 characters are consumed. A
    // number beyond the digit limit gives no value: 1e400x does not fall back to 1.
    const struct {
        std::string text;
        std::optional<std::string> value;
        qsizetype consumed;
    } cases[] = {
        {"12abc", "12", 2},
        {"1.234.56", "1.234", 5},
        {"1e", "1", 1},
        {"1e+x", "1", 1},
        {"2.5E3kg", "2500", 5},
        {"-.5x", "-0.5", 3},
        {"7 ", "7", 1},
        {"42", "42", 2},
        {"abc", std::nullopt, 0},
        {" 1", std::nullopt, 0},
        {".", std::nullopt, 0},
        {"", std::nullopt, 0},
        {"1e400x", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        qsizetype consumed = 0;
        const std::optional<Decimal> value = Decimal::fromLeadingString(QString::fromStdString(c.text), &consumed);
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_EQ(value->toString(), QString::fromStdString(*c.value));
            EXPECT_EQ(consumed, c.consumed);
        }
    }
}

TEST(Decimal, AddsDecimalFractionsExactly)
{
    EXPECT_EQ(dec("0.1") + dec("0.2"), dec("0.3"));
    EXPECT_EQ((dec("0.1") + dec("0.2")).toString(), "0.3");
    Decimal sum;
    for (int i = 0; i < 10; ++i)
        sum += dec("0.1");
    EXPECT_EQ(sum, 1);
}

TEST(Decimal, ArithmeticIsExactAndGrows)
{
    enum class Op { Add, Subtract, Multiply };
    // In 0.999999999 + 0.000000001 the carry runs through the whole fraction and leaves 1, and
    // 10^38 - 1 borrows through all the zeros. The square of the nines can be checked by hand:
    // (10^38 - 1)^2 = 10^76 - 2 * 10^38 + 1, which is 37 nines, an 8, 37 zeros and a 1.
    const struct {
        std::string a;
        Op op;
        std::string b;
        std::string result;
    } cases[] = {
        {"1.5", Op::Add, "2.25", "3.75"},
        {"-1.5", Op::Add, "1.5", "0"},
        {"-1.5", Op::Add, "0.25", "-1.25"},
        {"0.999999999", Op::Add, "0.000000001", "1"},
        {k38Nines, Op::Add, "1", "1" + std::string(38, '0')},
        {k38Digits, Op::Add, "0.00000000000000000000000000000000000001",
         k38Digits + ".00000000000000000000000000000000000001"},
        {"-" + k38Nines, Op::Add, "-" + k38Nines, "-199999999999999999999999999999999999998"},
        {"1.5", Op::Subtract, "2.25", "-0.75"},
        {"-5", Op::Subtract, "-5", "0"},
        {"0", Op::Subtract, "3.1", "-3.1"},
        {"1", Op::Subtract, "0.00000000000000000000000000000000000001", "0.99999999999999999999999999999999999999"},
        {k38Digits, Op::Subtract, "98765432109876543210987654321098765432.1",
         "-86419753208641975320864197532086419754.1"},
        {"1" + std::string(38, '0'), Op::Subtract, "1", k38Nines},
        {"-1.5", Op::Multiply, "2", "-3"},
        {"0.1", Op::Multiply, "0.1", "0.01"},
        {"1.25", Op::Multiply, "0.8", "1"},
        {"0", Op::Multiply, "-5", "0"},
        {"-0.5", Op::Multiply, "-0.5", "0.25"},
        {"123456789.123456789", Op::Multiply, "987654321.987654321", "121932631356500531.347203169112635269"},
        {k38Nines, Op::Multiply, k38Nines,
         std::string(37, '9') + "8" + std::string(37, '0') + "1"},
        {k38Digits, Op::Multiply, "-0.87654321098765432109876543210987654321",
         "-10821521025910684215073921632755677483.59823197544734034433348574911222374638"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + (c.op == Op::Add ? " + " : c.op == Op::Subtract ? " - " : " * ") + c.b);
        const Decimal a = dec(c.a);
        const Decimal b = dec(c.b);
        const Decimal result = c.op == Op::Add ? a + b : c.op == Op::Subtract ? a - b : a * b;
        EXPECT_EQ(result.toString(), QString::fromStdString(c.result));
        EXPECT_EQ(result, dec(c.result));
    }
}

TEST(Decimal, SignHelpers)
{
    EXPECT_TRUE(Decimal().isZero());
    EXPECT_TRUE(dec("-0.000").isZero());
    // Zero has no sign, whether it was parsed from -0.000 or negated, so its text is "0" and never
    // "-0".
    EXPECT_FALSE(dec("-0.000").isNegative());
    EXPECT_FALSE((-Decimal()).isNegative());
    EXPECT_EQ((-Decimal()).toString(), "0");
    EXPECT_TRUE(dec("-0.01").isNegative());
    EXPECT_FALSE(dec("0.01").isNegative());
    EXPECT_EQ(-dec("1.5"), dec("-1.5"));
    EXPECT_EQ(-dec("-1.5"), dec("1.5"));
    EXPECT_EQ(dec("-1.5").abs(), dec("1.5"));
    EXPECT_EQ(dec("1.5").abs(), dec("1.5"));
}

TEST(Decimal, ConvertsIntegersExactly)
{
    // The magnitude 9223372036854775808 has no positive qint64, so a conversion that first negated
    // the value in that type would overflow.
    EXPECT_EQ(Decimal(std::numeric_limits<qint64>::min()).toString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<qint64>::max()).toString(), "9223372036854775807");
    EXPECT_EQ(Decimal(std::numeric_limits<quint64>::max()).toString(), "18446744073709551615");
    EXPECT_EQ(Decimal(-1000000000).toString(), "-1000000000");
    EXPECT_EQ(Decimal(0), Decimal());
    EXPECT_EQ(dec("2.5") * 2, 5);
}

TEST(Decimal, RoundsInEveryMode)
{
    // The order here is the order of the six texts in expected; m indexes both, so a change to one
    // needs the same change to the other.
    constexpr RoundingMode modes[] = {RoundingMode::HalfUp, RoundingMode::HalfEven, RoundingMode::Down,
                                      RoundingMode::Up,     RoundingMode::Floor,    RoundingMode::Ceiling};
    // At a tie, HalfUp goes away from zero and HalfEven to the even neighbour: -2.5 gives -3 and
    // -2. Down and Up go towards and away from zero, Floor and Ceiling towards the smaller and the
    // larger number. A digit far behind the cut breaks a tie: in HalfEven, 0.005 to two digits is
    // 0, but 0.0050000000001 is 0.01. A negative scale acts as 0, so 1.2 at -1 gives 1 in HalfUp
    // and is not rounded to tens.
    const struct {
        std::string value;
        int scale;
        std::string expected[6]; // in the order of modes
    } cases[] = {
        {"2.5", 0, {"3", "2", "2", "3", "2", "3"}},
        {"-2.5", 0, {"-3", "-2", "-2", "-3", "-3", "-2"}},
        {"1.5", 0, {"2", "2", "1", "2", "1", "2"}},
        {"-1.5", 0, {"-2", "-2", "-1", "-2", "-2", "-1"}},
        {"2.51", 0, {"3", "3", "2", "3", "2", "3"}},
        {"2.49", 0, {"2", "2", "2", "3", "2", "3"}},
        {"-2.49", 0, {"-2", "-2", "-2", "-3", "-3", "-2"}},
        {"0.125", 2, {"0.13", "0.12", "0.12", "0.13", "0.12", "0.13"}},
        {"-0.125", 2, {"-0.13", "-0.12", "-0.12", "-0.13", "-0.13", "-0.12"}},
        {"0.135", 2, {"0.14", "0.14", "0.13", "0.14", "0.13", "0.14"}},
        {"0.005", 2, {"0.01", "0", "0", "0.01", "0", "0.01"}},
        {"0.0050000000001", 2, {"0.01", "0.01", "0", "0.01", "0", "0.01"}},
        {"0.0049999999999", 2, {"0", "0", "0", "0.01", "0", "0.01"}},
        {"-0.004", 2, {"0", "0", "0", "-0.01", "-0.01", "0"}},
        {"99.995", 2, {"100", "100", "99.99", "100", "99.99", "100"}},
        {"-99.995", 2, {"-100", "-100", "-99.99", "-100", "-100", "-99.99"}},
        {"1.2", 5, {"1.2", "1.2", "1.2", "1.2", "1.2", "1.2"}},
        {"-7", 0, {"-7", "-7", "-7", "-7", "-7", "-7"}},
        {"1.2", -1, {"1", "1", "1", "2", "1", "2"}},
        // cut points at and across the 9-digit groups of the coefficient
        {"1.0000000005", 9, {"1.000000001", "1", "1", "1.000000001", "1", "1.000000001"}},
        {"1.000000000500000001", 9,
         {"1.000000001", "1.000000001", "1", "1.000000001", "1", "1.000000001"}},
        {"2.500000001", 0, {"3", "3", "2", "3", "2", "3"}},
        {"0.000000001", 0, {"0", "0", "0", "1", "0", "1"}},
        {"-0.500000000000000000000000001", 0, {"-1", "-1", "0", "-1", "-1", "0"}},
        {"0.500000000000000000000000000", 0, {"1", "0", "0", "1", "0", "1"}},
        {"0.999999999999999999999999999", 26, {"1", "1", "0.99999999999999999999999999", "1",
                                               "0.99999999999999999999999999", "1"}},
    };
    for (const auto& c : cases) {
        for (int m = 0; m < 6; ++m) {
            SCOPED_TRACE(c.value + " to " + std::to_string(c.scale) + " " + modeName(modes[m]));
            const Decimal result = dec(c.value).rounded(c.scale, modes[m]);
            // Comparing text also checks that zeros left by the rounding are gone: 99.995 to two
            // digits gives 100 in HalfUp, not 100.00.
            EXPECT_EQ(result.toString(), QString::fromStdString(c.expected[m]));
        }
    }
}

TEST(Decimal, WritesFixedFractionDigits)
{
    // Unlike rounded(), toFixedString() keeps the stated number of fraction digits: 12 becomes
    // 12.00. The sign follows the rounded value, so -0.001 gives 0.00 without a minus, and a carry
    // may lengthen the integer part, as from 99999.999 to 100000.00. A negative count acts as 0:
    // 7.25 with -2 gives 7.
    const struct {
        std::string value;
        int digits;
        RoundingMode mode;
        std::string text;
    } cases[] = {
        {"12.5", 2, RoundingMode::HalfEven, "12.50"},
        {"12", 2, RoundingMode::HalfEven, "12.00"},
        {"1234.56", 0, RoundingMode::HalfEven, "1235"},
        {"1234.5", 0, RoundingMode::HalfEven, "1234"},
        {"2.5", 0, RoundingMode::HalfUp, "3"},
        {"99999.999", 2, RoundingMode::HalfEven, "100000.00"},
        {"-1234.5678", 3, RoundingMode::HalfEven, "-1234.568"},
        {"1.005", 2, RoundingMode::HalfEven, "1.00"},
        {"0.0001", 2, RoundingMode::Up, "0.01"},
        {"-0.001", 2, RoundingMode::HalfUp, "0.00"},
        {"0", 3, RoundingMode::HalfUp, "0.000"},
        {"-0.05", 2, RoundingMode::HalfUp, "-0.05"},
        {"7.25", -2, RoundingMode::HalfUp, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value + " with " + std::to_string(c.digits) + " " + modeName(c.mode));
        EXPECT_EQ(dec(c.value).toFixedString(c.digits, c.mode), QString::fromStdString(c.text));
    }
}

TEST(Decimal, DividesToAStatedScale)
{
    // The scale is the largest number of fraction digits the quotient may have; 1 / 4 at scale 10
    // still prints 0.25. The mode works on the exact quotient: 10 / 4 = 2.5 is a tie, which
    // HalfEven takes to 2 and HalfUp to 3, and 0.0001 / 1000 at scale 3 vanishes in HalfUp but
    // gives 0.001 in Up. Operands of different sign give a negative quotient, so Floor takes -2 /
    // 3 to -0.67 and Ceiling to -0.66.
    const struct {
        std::string a;
        std::string b;
        int scale;
        RoundingMode mode;
        std::string quotient;
    } cases[] = {
        {"1", "3", 10, RoundingMode::HalfUp, "0.3333333333"},
        {"2", "3", 2, RoundingMode::HalfUp, "0.67"},
        {"2", "3", 2, RoundingMode::Down, "0.66"},
        {"-2", "3", 2, RoundingMode::HalfUp, "-0.67"},
        {"-2", "3", 2, RoundingMode::Floor, "-0.67"},
        {"-2", "3", 2, RoundingMode::Ceiling, "-0.66"},
        {"2", "-3", 2, RoundingMode::Up, "-0.67"},
        {"-2", "-3", 2, RoundingMode::Down, "0.66"},
        {"1", "4", 10, RoundingMode::HalfUp, "0.25"},
        {"10", "4", 0, RoundingMode::HalfEven, "2"},
        {"10", "4", 0, RoundingMode::HalfUp, "3"},
        {"14", "4", 0, RoundingMode::HalfEven, "4"},
        {"1", "8", 2, RoundingMode::HalfEven, "0.12"},
        {"1", "8", 2, RoundingMode::HalfUp, "0.13"},
        {"1", "0.003", 2, RoundingMode::HalfUp, "333.33"},
        {"0.5", "0.25", 0, RoundingMode::Down, "2"},
        {"0.0001", "1000", 3, RoundingMode::HalfUp, "0"},
        {"0.0001", "1000", 3, RoundingMode::Up, "0.001"},
        {"0", "5", 4, RoundingMode::HalfUp, "0"},
        {"7", "2", -1, RoundingMode::HalfUp, "4"},
        {"1", "7", 40, RoundingMode::HalfUp, "0.1428571428571428571428571428571428571429"},
        {"98765432109876543210987654321098765432", k38Digits, 20, RoundingMode::HalfUp, "8.00000007290000066339"},
        {std::string(37, '9') + "8" + std::string(37, '0') + "1", k38Nines, 0, RoundingMode::Down, k38Nines},
        {k38Digits, "0.00000000000000000000000000000000000001", 0, RoundingMode::Down, k38Digits + std::string(38, '0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b + " to " + std::to_string(c.scale) + " " + modeName(c.mode));
        const std::optional<Decimal> quotient = dec(c.a).divide(dec(c.b), c.scale, c.mode);
        ASSERT_TRUE(quotient.has_value());
        EXPECT_EQ(quotient->toString(), QString::fromStdString(c.quotient));
    }
}

TEST(Decimal, DivisionByZeroGivesNoValue)
{
    // A divisor counts as zero by its value, however it is written, and 0 / 0 gives no value
    // either.
    EXPECT_EQ(dec("1").divide(Decimal(), 2, RoundingMode::HalfUp), std::nullopt);
    EXPECT_EQ(dec("0").divide(dec("0.000"), 2, RoundingMode::HalfUp), std::nullopt);
    EXPECT_EQ(dec("-5.5").divide(dec("-0"), 0, RoundingMode::Down), std::nullopt);
}

// Long division of many-digit operands: the truncated quotient q must satisfy a = q * b + r with 0 <= r < b.
// Divisors with small and large leading groups exercise the estimate's correction steps.
TEST(Decimal, LongDivisionLeavesAProperRemainder)
{
    // A fixed start makes each run divide the same numbers, so a failure can be repeated.
    quint64 state = 0x9E3779B97F4A7C15ULL;
    // Builds a number of exactly count digits; lead must not be 0, or the number would be shorter.
    // The multiplication and addition wrap modulo 2^64, and the low bits of such a sequence repeat
    // after a short while, so the digit is taken from the high ones. The state is captured by
    // reference and moves on with each digit, which gives every round new operands.
    const auto nextDigits = [&](int count, char lead) {
        std::string digits(1, lead);
        for (int i = 1; i < count; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            digits += char('0' + (state >> 33) % 10);
        }
        return digits;
    };
    // The dividend starts with 7, so the shapes reach from a quotient of one digit, 7 or 8 for 38
    // by 37 digits, to one of 89 digits for 100 by 12.
    const struct {
        int dividendDigits;
        int divisorDigits;
        char divisorLead;
    } shapes[] = {{20, 10, '1'}, {40, 19, '9'}, {76, 38, '1'}, {76, 38, '5'}, {90, 45, '9'}, {60, 27, '1'},
                  {38, 37, '9'}, {100, 12, '3'}};
    for (const auto& shape : shapes) {
        for (int round = 0; round < 25; ++round) {
            const Decimal a = dec(nextDigits(shape.dividendDigits, '7'));
            const Decimal b = dec(nextDigits(shape.divisorDigits, shape.divisorLead));
            SCOPED_TRACE(a.toString().toStdString() + " / " + b.toString().toStdString());
            const std::optional<Decimal> q = a.divide(b, 0, RoundingMode::Down);
            ASSERT_TRUE(q.has_value());
            // This proof needs * and - to be exact. A quotient one too small leaves r >= b, and
            // one too large makes r negative: for 7 / 2, q = 3 leaves 1, q = 2 leaves 3 and q = 4
            // leaves -1.
            const Decimal r = a - *q * b;
            EXPECT_FALSE(r.isNegative());
            EXPECT_LT(r, b);
        }
    }
    // Divisors made of 9-digit groups near the base's edges.
    const std::string edgy[][2] = {
        {"999999999000000000999999999000000000", "999999999000000001"},
        {"1000000000000000000000000000000000000", "1000000000999999999"},
        {"999999999999999999999999999999999999999999999", "100000000000000000001"},
        {"500000000000000000000000000000000000000000000", "500000000000000000000000001"},
    };
    for (const auto& pair : edgy) {
        SCOPED_TRACE(pair[0] + " / " + pair[1]);
        const Decimal a = dec(pair[0]);
        const Decimal b = dec(pair[1]);
        // An empty quotient counts as 0 here. Then r equals a, which is larger than b in each of
        // these rows, and the last check fails.
        const Decimal q = a.divide(b, 0, RoundingMode::Down).value_or(Decimal());
        const Decimal r = a - q * b;
        EXPECT_FALSE(r.isNegative());
        EXPECT_LT(r, b);
    }
}

TEST(Decimal, ConvertsFromMinorUnits)
{
    // The digits say how many places the point moves to the left: -5 with 2 is -0.05. A negative
    // count acts as 0, so 42 with -1 stays 42.
    const struct {
        qint64 minor;
        int digits;
        std::string value;
    } cases[] = {
        {123456, 2, "1234.56"},
        {-5, 2, "-0.05"},
        {100, 2, "1"},
        {0, 2, "0"},
        {1500, 0, "1500"},
        {1234, 3, "1.234"},
        {-1000, 3, "-1"},
        {42, -1, "42"},
        {std::numeric_limits<qint64>::min(), 2, "-92233720368547758.08"},
        {std::numeric_limits<qint64>::max(), 0, "9223372036854775807"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minor) + " with " + std::to_string(c.digits));
        const Decimal value = Decimal::fromMinorUnits(c.minor, c.digits);
        EXPECT_EQ(value.toString(), QString::fromStdString(c.value));
        EXPECT_EQ(value.toMinorUnits(c.digits, RoundingMode::HalfUp), c.minor);
    }
}

TEST(Decimal, ConvertsToMinorUnits)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    // The range is judged after scaling and rounding: 9223372036854775807.5 fits when Down cuts
    // the half off and gives no value when HalfUp lifts it. The range is not symmetric, so
    // 92233720368547758.08 fits with a minus but not without. With 18 digits 0.1 becomes 10^17 and
    // fits; with 19 digits 1 becomes 10^19 and does not.
    const struct {
        std::string value;
        int digits;
        RoundingMode mode;
        std::optional<qint64> minor;
    } cases[] = {
        {"12.34", 2, RoundingMode::HalfUp, 1234},
        {"12.5", 2, RoundingMode::HalfUp, 1250},
        {"0.125", 2, RoundingMode::HalfUp, 13},
        {"0.125", 2, RoundingMode::HalfEven, 12},
        {"0.004", 2, RoundingMode::HalfUp, 0},
        {"-0.05", 2, RoundingMode::HalfUp, -5},
        {"-0.125", 2, RoundingMode::Floor, -13},
        {"2.5", 0, RoundingMode::HalfUp, 3},
        {"2.5", 0, RoundingMode::HalfEven, 2},
        {"10", 3, RoundingMode::HalfUp, 10000},
        {"1.2345", 3, RoundingMode::Down, 1234},
        {"0.1", 18, RoundingMode::HalfUp, 100000000000000000},
        {"92233720368547758.07", 2, RoundingMode::HalfUp, kMax},
        {"-92233720368547758.08", 2, RoundingMode::HalfUp, kMin},
        {"92233720368547758.08", 2, RoundingMode::HalfUp, std::nullopt},
        {"-92233720368547758.09", 2, RoundingMode::HalfUp, std::nullopt},
        {"9223372036854775807.5", 0, RoundingMode::HalfUp, std::nullopt},
        {"9223372036854775807.5", 0, RoundingMode::Down, kMax},
        {"1", 19, RoundingMode::HalfUp, std::nullopt},
        {"1e30", 0, RoundingMode::HalfUp, std::nullopt},
        {"0.0000001", 2147483647, RoundingMode::HalfUp, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value + " with " + std::to_string(c.digits) + " " + modeName(c.mode));
        EXPECT_EQ(dec(c.value).toMinorUnits(c.digits, c.mode), c.minor);
    }
}

TEST(Decimal, ComparesAcrossScales)
{
    // Order follows the value, not the text or the number of digits: 2 is less than 10, 1.50
    // equals 1.5, and of two negative numbers the one with the larger magnitude is less, so -1.5
    // comes before -1.49.
    const struct {
        std::string a;
        std::string b;
        std::strong_ordering order;
    } cases[] = {
        {"1.5", "1.50", std::strong_ordering::equal},
        {"100", "1e2", std::strong_ordering::equal},
        {"0", "-0.0", std::strong_ordering::equal},
        {"1.5", "1.49", std::strong_ordering::greater},
        {"-1.5", "-1.49", std::strong_ordering::less},
        {"-0.001", "0", std::strong_ordering::less},
        {"0", "0.001", std::strong_ordering::less},
        {"10", "9.999", std::strong_ordering::greater},
        {"-100", "-99.5", std::strong_ordering::less},
        {"2", "10", std::strong_ordering::less},
        {"0.1", "0.09999999999999999999999999999999999999", std::strong_ordering::greater},
        {"1", "1.0000000000000000000000000000000000001", std::strong_ordering::less},
        {k38Nines, "99999999999999999999999999999999999998.9", std::strong_ordering::greater},
        {"123.456", "123.4559999999999", std::strong_ordering::greater},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " vs " + c.b);
        const Decimal a = dec(c.a);
        const Decimal b = dec(c.b);
        EXPECT_TRUE((a <=> b) == c.order);
        // 0 <=> c.order turns the expected order round, less into greater and back, which is what
        // swapping the operands must give.
        EXPECT_TRUE((b <=> a) == (0 <=> c.order));
        // == and < are held to the same expected order, so they cannot drift apart from <=>.
        EXPECT_EQ(a == b, c.order == std::strong_ordering::equal);
        EXPECT_EQ(a < b, c.order == std::strong_ordering::less);
    }
    EXPECT_GT(dec("0.5"), 0);
    EXPECT_LT(-1, dec("-0.5"));
}

} // namespace
} // namespace yorvane
