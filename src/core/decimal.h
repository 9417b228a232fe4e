#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <QtGlobal>

#include <compare>
#include <concepts>
#include <optional>
#include <utility>

namespace yorvane {

// How a value that falls between two representable values is brought onto one of them.
enum class RoundingMode {
    HalfUp,   // nearest; a tie goes away from zero (2.5 → 3, -2.5 → -3)
    HalfEven, // nearest; a tie goes to the even neighbour (2.5 → 2, 3.5 → 4)
    Down,     // toward zero (truncation)
    Up,       // away from zero
    Floor,    // toward negative infinity
    Ceiling,  // toward positive infinity
};

// An exact base-10 number: amounts, quantities and prices that must never pass through a double.
//
// The value is coefficient / 10^scale with an unbounded coefficient, so addition, subtraction and
// multiplication are exact and simply grow; only division and rounded() round, always to a stated number of
// fraction digits with a stated mode. Values are kept in one canonical form (no trailing fractional zeros, zero
// is never negative), so 1.50 and 1.5 are the same value in every way. Up to 45 digits live inline; larger
// coefficients spill to the heap, so copies of everyday values never allocate.
//
// Text is the C-locale form: an optional "+" or "-", ASCII digits with an optional "." and fraction ("12", "-0.5",
// ".5" and "5." all read), optionally followed by an exponent "e" or "E" with an optional sign and digits
// ("1e3", "1.5E-2"). Nothing else is accepted: no blanks, no grouping, no "NaN" or "Inf". Bad text gives no
// value rather than an exception.
class Decimal {
public:
    // The readers refuse a number with more digits than this before the point or after it (leading zeros and
    // trailing fractional zeros do not count), so outside text such as "1e999999999" cannot make a value whose
    // text or arithmetic is unbounded.
    static constexpr int kMaxTextDigits = 400;

    Decimal() = default;

    // Any integer converts exactly. Floating-point values are refused at compile time on purpose: a double has
    // already lost the decimal value; read its text instead.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Decimal(T value) // NOLINT(google-explicit-constructor): integers are exact decimals
        : Decimal(std::cmp_less(value, 0), std::cmp_less(value, 0) ? 0ULL - static_cast<unsigned long long>(value)
                                                                   : static_cast<unsigned long long>(value))
    {
    }
    template <std::floating_point T>
    Decimal(T) = delete;

    // The whole text must be one number (see the class comment); anything else gives no value.
    static std::optional<Decimal> fromString(QStringView text);
    // Reads the number at the start of the text and ignores what follows it ("12abc" reads 12, "1.2.3" reads
    // 1.2, "1e" reads 1). Gives no value when the text does not begin with a number. When a number is read and
    // consumed is given, it receives the count of characters that belong to the number.
    static std::optional<Decimal> fromLeadingString(QStringView text, qsizetype* consumed = nullptr);

    // minor / 10^fractionDigits: 1234 with 2 digits is 12.34. A negative digit count is read as 0.
    static Decimal fromMinorUnits(qint64 minor, int fractionDigits);

    // Canonical text: no exponent, no grouping, no trailing fractional zeros, "0" for zero, never "-0".
    QString toString() const;
    // Exactly fractionDigits fraction digits after rounding with mode ("12.50" for 12.5 with 2 digits, "3" for
    // 2.5 with 0 digits and HalfUp). A value that rounds to zero is written without a sign. A negative digit
    // count is read as 0.
    QString toFixedString(int fractionDigits, RoundingMode mode) const;
    // The value in minor units after rounding to fractionDigits with mode (12.345 with 2 digits HalfEven is
    // 1234); no value when the result does not fit a qint64. A negative digit count is read as 0.
    std::optional<qint64> toMinorUnits(int fractionDigits, RoundingMode mode) const;

    bool isZero() const noexcept { return limbs_.isEmpty(); }
    bool isNegative() const noexcept { return negative_; }
    Decimal abs() const;
    Decimal operator-() const;

    // The value rounded to at most scale fraction digits (a negative scale is read as 0); a value that already
    // has no more digits comes back unchanged.
    Decimal rounded(int scale, RoundingMode mode) const;
    // this / divisor rounded to at most scale fraction digits (a negative scale is read as 0); no value when the
    // divisor is zero. 1 / 3 to 10 digits is 0.3333333333; 1 / 4 to 10 digits is 0.25.
    std::optional<Decimal> divide(const Decimal& divisor, int scale, RoundingMode mode) const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }

    friend bool operator==(const Decimal& a, const Decimal& b) noexcept;
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    // Base 10^9, least significant limb first, no zero limb at the top; empty for zero.
    using Limbs = QVarLengthArray<quint32, 5>;

    Decimal(bool negative, unsigned long long magnitude);
    Decimal(bool negative, Limbs limbs, int scale);

    Limbs limbs_;
    int scale_ = 0; // count of fraction digits; 0 when the value is whole
    bool negative_ = false;
};

} // namespace yorvane
