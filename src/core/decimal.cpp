/*
 * Does exact base-10 arithmetic on a sign, a coefficient and a scale. The helpers in the unnamed
 * namespace work on bare coefficients; the members align scales by shifting left, call a helper
 * and pick the sign. Computed results pass through the private constructor that takes a scale,
 * which strips trailing fractional zeros and the sign of zero, and equality and ordering rely on
 * that form. Rounding follows one path: the part cut off is summed up in a Remainder, roundsAway
 * decides, and increment moves the kept coefficient one step away from zero.
 */
#include "core/decimal.h"

#include <algorithm>
#include <limits>

namespace yorvane {

namespace {

// Coefficients are unsigned integers in base 10^9 (least significant limb first, no zero limb at the top):
// decimal shifts and text are then plain limb and digit work, and every limb product fits 64 bits.
using Limbs = QVarLengthArray<quint32, 5>;

// The largest power of ten that fits a quint32, so a limb is exactly nine decimal digits.
constexpr quint32 kBase = 1000000000U;
constexpr int kLimbDigits = 9;
constexpr quint32 kPow10[kLimbDigits + 1] = {1U,      10U,      100U,      1000U,      10000U,
                                             100000U, 1000000U, 10000000U, 100000000U, 1000000000U};

// Exponents are read with saturation here; anything this large is refused later by the digit limits anyway.
constexpr qint64 kExponentCap = 1000000000;

// Restores the rule that no zero limb is at the top. compare, digitCount and isZero depend on it,
// as they take the size or the top limb at face value.
void trim(Limbs& a)
{
    while (!a.isEmpty() && a.last() == 0)
        a.removeLast();
}

int digitCount(const Limbs& a)
{
    if (a.isEmpty())
        return 0;
    // Only the top limb can hold fewer than nine digits: {5, 12} has 9 + 2 = 11.
    int top = 1;
    while (top < kLimbDigits && a.last() >= kPow10[top])
        ++top;
    return int(a.size() - 1) * kLimbDigits + top;
}

int compare(const Limbs& a, const Limbs& b)
{
    // Without zero limbs at the top, the longer coefficient is the larger one.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (qsizetype i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

Limbs add(const Limbs& a, const Limbs& b)
{
    const Limbs& longer = a.size() >= b.size() ? a : b;
    const Limbs& shorter = a.size() >= b.size() ? b : a;
    Limbs sum;
    sum.reserve(longer.size() + 1);
    quint32 carry = 0;
    for (qsizetype i = 0; i < longer.size(); ++i) {
        // At most 999999999 + 999999999 + 1 = 1999999999, which fits 32 bits and leaves a carry of
        // 0 or 1.
        quint32 limb = longer[i] + (i < shorter.size() ? shorter[i] : 0U) + carry;
        carry = limb >= kBase ? 1U : 0U;
        sum.append(limb - carry * kBase);
    }
    if (carry != 0)
        sum.append(carry);
    return sum;
}

// a - b for a >= b.
Limbs subtract(const Limbs& a, const Limbs& b)
{
    Limbs difference;
    difference.reserve(a.size());
    qint64 borrow = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Signed 64-bit work lets a limb drop below zero before it borrows: {0, 1} - {1} gives -1,
        // stored as 999999999, then 1 - 0 - 1 = 0, a top limb that trim removes.
        qint64 limb = qint64(a[i]) - (i < b.size() ? qint64(b[i]) : 0) - borrow;
        borrow = limb < 0 ? 1 : 0;
        difference.append(quint32(limb + borrow * kBase));
    }
    trim(difference);
    return difference;
}

void increment(Limbs& a)
{
    // Stops at the first limb that does not wrap. If all wrap, or there are none, a new top limb
    // is added, so zero becomes one.
    for (quint32& limb : a) {
        if (++limb < kBase)
            return;
        limb = 0;
    }
    a.append(1U);
}

// a *= factor for factor <= 10^9.
void multiplySmall(Limbs& a, quint32 factor)
{
    quint64 carry = 0;
    for (quint32& limb : a) {
        const quint64 product = quint64(limb) * factor + carry;
        limb = quint32(product % kBase);
        carry = product / kBase;
    }
    while (carry != 0) {
        a.append(quint32(carry % kBase));
        carry /= kBase;
    }
    trim(a);
}

Limbs multiply(const Limbs& a, const Limbs& b)
{
    if (a.isEmpty() || b.isEmpty())
        return {};
    Limbs product;
    product.resize(a.size() + b.size(), 0U);
    for (qsizetype i = 0; i < a.size(); ++i) {
        // (B - 1) + (B - 1)^2 + (B - 1) = B^2 - 1: the running value fits 64 bits and the carry stays below B.
        quint64 carry = 0;
        for (qsizetype j = 0; j < b.size(); ++j) {
            const quint64 value = product[i + j] + quint64(a[i]) * b[j] + carry;
            product[i + j] = quint32(value % kBase);
            carry = value / kBase;
        }
        product[i + b.size()] = quint32(carry);
    }
    trim(product);
    return product;
}

// a /= divisor for 0 < divisor <= 10^9; returns the remainder.
quint32 divideSmall(Limbs& a, quint32 divisor)
{
    quint64 remainder = 0;
    // The remainder stays below the divisor, so value is below divisor * 10^9 and each quotient
    // limb fits its place.
    for (qsizetype i = a.size(); i-- > 0;) {
        const quint64 value = remainder * kBase + a[i];
        a[i] = quint32(value / divisor);
        remainder = value % divisor;
    }
    trim(a);
    return quint32(remainder);
}

// a *= 10^digits.
void shiftLeft(Limbs& a, qsizetype digits)
{
    // Zero must stay empty, because inserted zero limbs would break its form. A count of zero or
    // less does nothing, so callers need not check whether a shift is due.
    if (a.isEmpty() || digits <= 0)
        return;
    // Eleven digits are 9 + 2: 5 becomes 500 here, then one zero limb goes in below it, giving 5 *
    // 10^11.
    multiplySmall(a, kPow10[digits % kLimbDigits]);
    a.insert(a.cbegin(), digits / kLimbDigits, 0U);
}

// What a division left over, compared with half of the divisor: all that rounding needs to know.
struct Remainder {
    int versusHalf = -1; // -1 below half, 0 exactly half, 1 above
    bool nonZero = false;
};

// a /= 10^digits (digits > 0), reporting the part cut off.
Remainder shiftRight(Limbs& a, qsizetype digits)
{
    const qsizetype whole = digits / kLimbDigits;
    const int part = int(digits % kLimbDigits);
    bool sticky = false;
    quint32 roundDigit = 0;
    // When the cut falls between limbs, the first digit cut off leads the highest removed limb, so
    // that limb is split by 10^8: cutting nine digits from {500000000, 7} leaves {7} and an exact
    // tie.
    if (part == 0) {
        const quint32 top = whole - 1 < a.size() ? a[whole - 1] : 0U;
        roundDigit = top / kPow10[kLimbDigits - 1];
        sticky = top % kPow10[kLimbDigits - 1] != 0;
        for (qsizetype i = 0; i < std::min(whole - 1, a.size()); ++i)
            sticky = sticky || a[i] != 0;
        a.remove(0, std::min(whole, a.size()));
    } else {
        // Whole limbs lie below the round digit and only feed sticky; the division yields the
        // digits next to the cut. 12345 cut by two digits leaves 123 and cut = 45: round digit 4,
        // sticky from the 5, below half.
        for (qsizetype i = 0; i < std::min(whole, a.size()); ++i)
            sticky = sticky || a[i] != 0;
        a.remove(0, std::min(whole, a.size()));
        const quint32 cut = divideSmall(a, kPow10[part]);
        roundDigit = cut / kPow10[part - 1];
        sticky = sticky || cut % kPow10[part - 1] != 0;
    }
    Remainder remainder;
    // A round digit of 5 is a tie only if everything after it is zero.
    remainder.versusHalf = roundDigit > 5 ? 1 : roundDigit < 5 ? -1 : (sticky ? 1 : 0);
    remainder.nonZero = roundDigit != 0 || sticky;
    return remainder;
}

// quotient = n / d, remainder = n % d for d != 0 (long division, Knuth's algorithm D in base 10^9).
void divideLong(const Limbs& n, const Limbs& d, Limbs& quotient, Limbs& remainder)
{
    // Past this point n has at least as many limbs as d, so steps cannot be negative.
    if (compare(n, d) < 0) {
        quotient.clear();
        remainder = n;
        return;
    }
    // The long division reads the divisor's second limb, so a divisor of one limb has to be
    // handled here.
    if (d.size() == 1) {
        quotient = n;
        remainder.clear();
        if (const quint32 rest = divideSmall(quotient, d[0]); rest != 0)
            remainder.append(rest);
        return;
    }
    const qsizetype size = d.size();
    const qsizetype steps = n.size() - size;
    // Scaling both by f brings the divisor's top limb to at least B / 2: then the two-limb estimate of each
    // quotient limb, once checked against the divisor's second limb, is at most one too large, and one add-back
    // repairs it.
    const quint32 f = kBase / (d.last() + 1);
    // u gets one limb more than n, because each step reads a limb above the divisor's length. v
    // keeps the size of d, since f is too small to carry out of its top limb.
    Limbs u = n;
    multiplySmall(u, f);
    u.resize(n.size() + 1, 0U);
    Limbs v = d;
    multiplySmall(v, f);

    quotient.clear();
    quotient.resize(steps + 1, 0U);
    for (qsizetype j = steps; j >= 0; --j) {
        const quint64 head = quint64(u[j + size]) * kBase + u[j + size - 1];
        quint64 qhat = head / v[size - 1];
        quint64 rhat = head % v[size - 1];
        // Leaving once rhat reaches the base keeps rhat * kBase within 64 bits; the test could not
        // lower the estimate further by then.
        while (qhat >= kBase || qhat * v[size - 2] > rhat * kBase + u[j + size - 2]) {
            --qhat;
            rhat += v[size - 1];
            if (rhat >= kBase)
                break;
        }
        quint64 carry = 0;
        qint64 borrow = 0;
        for (qsizetype i = 0; i < size; ++i) {
            // Multiplies and subtracts in one pass: carry belongs to qhat * v, borrow to the
            // subtraction, and both are settled in the limb above.
            const quint64 product = qhat * v[i] + carry;
            carry = product / kBase;
            qint64 limb = qint64(u[i + j]) - qint64(product % kBase) - borrow;
            borrow = limb < 0 ? 1 : 0;
            u[i + j] = quint32(limb + borrow * kBase);
        }
        const qint64 top = qint64(u[j + size]) - qint64(carry) - borrow;
        if (top < 0) {
            // qhat was one too large: add the divisor back; the carry out of the top cancels the borrow.
            --qhat;
            quint32 back = 0;
            for (qsizetype i = 0; i < size; ++i) {
                quint32 limb = u[i + j] + v[i] + back;
                back = limb >= kBase ? 1U : 0U;
                u[i + j] = limb - back * kBase;
            }
            u[j + size] = 0;
        } else {
            u[j + size] = quint32(top);
        }
        quotient[j] = quint32(qhat);
    }
    trim(quotient);
    // u now holds the remainder times f, so dividing by f is exact. The quotient needs no such
    // step, as both operands were scaled alike.
    u.resize(size);
    trim(u);
    divideSmall(u, f);
    remainder = u;
}

bool roundsAway(RoundingMode mode, bool negative, bool odd, Remainder remainder)
{
    // The coefficient has no sign, so rounding away from zero is one increment for either sign.
    // Floor therefore asks for it on negatives only: -2.1 becomes -3, while 2.1 stays at 2.
    switch (mode) {
    case RoundingMode::HalfUp: return remainder.versusHalf >= 0;
    case RoundingMode::HalfEven: return remainder.versusHalf > 0 || (remainder.versusHalf == 0 && odd);
    case RoundingMode::Down: return false;
    case RoundingMode::Up: return remainder.nonZero;
    case RoundingMode::Floor: return remainder.nonZero && negative;
    case RoundingMode::Ceiling: return remainder.nonZero && !negative;
    }
    return false;
}

// The base is even, so the lowest limb alone decides parity.
bool isOdd(const Limbs& a) { return !a.isEmpty() && (a[0] & 1U) != 0; }

// The coefficient's digits, most significant first ("0" for zero).
QVarLengthArray<char, 64> digitsOf(const Limbs& a)
{
    QVarLengthArray<char, 64> digits;
    if (a.isEmpty()) {
        digits.append('0');
        return digits;
    }
    digits.reserve(qsizetype(a.size()) * kLimbDigits);
    for (qsizetype i = a.size(); i-- > 0;) {
        char chunk[kLimbDigits];
        quint32 limb = a[i];
        for (int k = kLimbDigits; k-- > 0;) {
            chunk[k] = char('0' + limb % 10);
            limb /= 10;
        }
        int from = 0;
        // Only the top limb drops its leading zeros; in lower limbs they are digits of the number:
        // {5, 12} is 12000000005.
        if (i == a.size() - 1) {
            while (from < kLimbDigits - 1 && chunk[from] == '0')
                ++from;
        }
        digits.append(chunk + from, kLimbDigits - from);
    }
    return digits;
}

} // namespace

Decimal::Decimal(bool negative, unsigned long long magnitude)
{
    while (magnitude != 0) {
        limbs_.append(quint32(magnitude % kBase));
        magnitude /= kBase;
    }
    // Equality compares the sign, so a negative zero would differ from zero.
    negative_ = negative && !limbs_.isEmpty();
}

Decimal::Decimal(bool negative, Limbs limbs, int scale)
    : limbs_(std::move(limbs))
    , scale_(std::max(scale, 0))
    , negative_(negative)
{
    trim(limbs_);
    if (limbs_.isEmpty()) {
        scale_ = 0;
        negative_ = false;
        return;
    }
    // Drop trailing fractional zeros so every value has exactly one form.
    int zeros = 0;
    qsizetype i = 0;
    // Counts zeros by whole limbs first, then by digits. scale_ bounds the count, because zeros
    // before the point must stay: coefficient 1500 with scale 1 becomes 150 with scale 0. The top
    // limb is not zero, so i stays in range.
    while (zeros + kLimbDigits <= scale_ && limbs_[i] == 0) {
        ++i;
        zeros += kLimbDigits;
    }
    for (quint32 limb = limbs_[i]; zeros < scale_ && limb % 10 == 0; limb /= 10)
        ++zeros;
    if (zeros > 0) {
        // Only zeros are cut off, so the reported remainder can be ignored.
        shiftRight(limbs_, zeros);
        scale_ -= zeros;
    }
}

std::optional<Decimal> Decimal::fromString(QStringView text)
{
    qsizetype consumed = 0;
    std::optional<Decimal> value = fromLeadingString(text, &consumed);
    // "1e" reads as 1 with one character consumed, so it is refused as a whole text.
    if (!value || consumed != text.size())
        return std::nullopt;
    return value;
}

std::optional<Decimal> Decimal::fromLeadingString(QStringView text, qsizetype* consumed)
{
    const qsizetype end = text.size();
    // The bounds test comes first, so the scans below stop at the end of the text. Digits of other
    // scripts must not pass, because values are taken by subtracting '0'.
    const auto isDigit = [&](qsizetype i) { return i < end && text[i].unicode() >= u'0' && text[i].unicode() <= u'9'; };

    qsizetype pos = 0;
    bool negative = false;
    if (pos < end && (text[pos].unicode() == u'+' || text[pos].unicode() == u'-')) {
        negative = text[pos].unicode() == u'-';
        ++pos;
    }
    const qsizetype intBegin = pos;
    while (isDigit(pos))
        ++pos;
    const qsizetype intEnd = pos;
    qsizetype fracBegin = pos;
    qsizetype fracEnd = pos;
    if (pos < end && text[pos].unicode() == u'.') {
        fracBegin = fracEnd = pos + 1;
        while (isDigit(fracEnd))
            ++fracEnd;
        if (intBegin == intEnd && fracBegin == fracEnd)
            return std::nullopt;
        pos = fracEnd;
    } else if (intBegin == intEnd) {
        return std::nullopt;
    }

    // An "e" without digits after it is not part of the number ("1e" reads 1 and leaves "e").
    qint64 exponent = 0;
    if (pos < end && (text[pos].unicode() == u'e' || text[pos].unicode() == u'E')) {
        qsizetype at = pos + 1;
        bool exponentNegative = false;
        if (at < end && (text[at].unicode() == u'+' || text[at].unicode() == u'-')) {
            exponentNegative = text[at].unicode() == u'-';
            ++at;
        }
        if (isDigit(at)) {
            while (isDigit(at)) {
                // Capping at every digit keeps a long exponent from overflowing.
                exponent = std::min(exponent * 10 + (text[at].unicode() - u'0'), kExponentCap);
                ++at;
            }
            if (exponentNegative)
                exponent = -exponent;
            pos = at;
        }
    }

    // The digits are the integer part followed by the fraction; find the significant run inside them.
    const qsizetype intLength = intEnd - intBegin;
    const qsizetype fracLength = fracEnd - fracBegin;
    const qsizetype length = intLength + fracLength;
    const auto digitAt = [&](qsizetype k) {
        return quint32(text[k < intLength ? intBegin + k : fracBegin + (k - intLength)].unicode() - u'0');
    };
    qsizetype first = 0;
    while (first < length && digitAt(first) == 0)
        ++first;
    // Zero is settled before the size limits, so "0e999999999" reads as zero and "-0" loses its
    // sign.
    if (first == length) {
        if (consumed)
            *consumed = pos;
        return Decimal();
    }
    qsizetype last = length - 1;
    while (digitAt(last) == 0)
        --last;

    // value = significant digits * 10^power
    const qint64 significant = last - first + 1;
    // For "120.50e1" the digits are 12050: one trailing zero, exponent 1 and two fraction digits
    // give 1 + 1 - 2 = 0, so the value is 1205.
    const qint64 power = (length - 1 - last) + exponent - fracLength;
    // significant + power counts the digits before the point, -power those after it. Passing this
    // test also bounds the shift and the conversion to int below.
    if (significant + power > kMaxTextDigits || -power > kMaxTextDigits)
        return std::nullopt;

    Limbs limbs;
    limbs.reserve((significant + kLimbDigits - 1) / kLimbDigits);
    quint32 limb = 0;
    int filled = 0;
    // Going from the last digit fills the lowest limb first: 12345678901 gives 345678901, then 12.
    for (qsizetype k = last; k >= first; --k) {
        limb += digitAt(k) * kPow10[filled];
        if (++filled == kLimbDigits) {
            limbs.append(limb);
            limb = 0;
            filled = 0;
        }
    }
    if (filled > 0)
        limbs.append(limb);
    // Does nothing for a negative power, which becomes the scale instead.
    shiftLeft(limbs, power);

    if (consumed)
        *consumed = pos;
    return Decimal(negative, std::move(limbs), power < 0 ? int(-power) : 0);
}

Decimal Decimal::fromMinorUnits(qint64 minor, int fractionDigits)
{
    // The integer constructor also takes the smallest qint64, whose magnitude no qint64 can hold.
    Decimal value(minor);
    return Decimal(value.negative_, std::move(value.limbs_), std::max(fractionDigits, 0));
}

QString Decimal::toString() const
{
    if (isZero())
        return QStringLiteral("0");
    const QVarLengthArray<char, 64> digits = digitsOf(limbs_);
    QVarLengthArray<char, 80> text;
    if (negative_)
        text.append('-');
    // The count of digits before the point; zero or less means that zeros are missing after it.
    // 0.05 has the digit 5 and scale 2, so whole is -1 and one zero is put in after "0.".
    const qsizetype whole = digits.size() - scale_;
    if (whole <= 0) {
        text.append('0');
        text.append('.');
        for (qsizetype i = whole; i < 0; ++i)
            text.append('0');
        text.append(digits.constData(), digits.size());
    } else {
        text.append(digits.constData(), whole);
        if (scale_ > 0) {
            text.append('.');
            text.append(digits.constData() + whole, scale_);
        }
    }
    return QString::fromLatin1(text.constData(), text.size());
}

QString Decimal::toFixedString(int fractionDigits, RoundingMode mode) const
{
    fractionDigits = std::max(fractionDigits, 0);
    const Decimal value = rounded(fractionDigits, mode);
    QString text = value.toString();
    // The canonical form may have dropped zeros that are wanted here: 9.999 to two digits rounds
    // to 10 with scale 0, so the point and "00" are added.
    if (value.scale_ < fractionDigits) {
        if (value.scale_ == 0)
            text.append(u'.');
        text.append(QString(fractionDigits - value.scale_, u'0'));
    }
    return text;
}

std::optional<qint64> Decimal::toMinorUnits(int fractionDigits, RoundingMode mode) const
{
    fractionDigits = std::max(fractionDigits, 0);
    const Decimal value = rounded(fractionDigits, mode);
    // Zero must leave early, or a fractionDigits above 19 would fail the digit check below.
    if (value.isZero())
        return 0;
    // 19 digits stay below 2^64, so the magnitude can be built without overflow and checked afterwards.
    if (qint64(digitCount(value.limbs_)) + (fractionDigits - value.scale_) > 19)
        return std::nullopt;
    // 12.5 with 3 digits is 125 with scale 1, shifted by two digits to 12500.
    Limbs minor = value.limbs_;
    shiftLeft(minor, fractionDigits - value.scale_);
    quint64 magnitude = 0;
    for (qsizetype i = minor.size(); i-- > 0;)
        magnitude = magnitude * kBase + minor[i];
    constexpr quint64 kMaxPositive = quint64(std::numeric_limits<qint64>::max());
    // The negative range reaches one further, to 2^63. Negating as unsigned turns that magnitude
    // into the smallest qint64 without signed overflow.
    if (magnitude > kMaxPositive + (value.negative_ ? 1U : 0U))
        return std::nullopt;
    return value.negative_ ? qint64(0U - magnitude) : qint64(magnitude);
}

Decimal Decimal::abs() const
{
    Decimal value = *this;
    value.negative_ = false;
    return value;
}

Decimal Decimal::operator-() const
{
    Decimal value = *this;
    // Zero must stay unsigned, so flipping the sign alone is not enough.
    value.negative_ = !negative_ && !isZero();
    return value;
}

Decimal Decimal::rounded(int scale, RoundingMode mode) const
{
    scale = std::max(scale, 0);
    // Leaves at least one digit to cut, as shiftRight requires.
    if (scale >= scale_)
        return *this;
    Limbs kept = limbs_;
    const Remainder cut = shiftRight(kept, scale_ - scale);
    if (roundsAway(mode, negative_, isOdd(kept), cut))
        increment(kept);
    // A carry can create new trailing zeros, which the constructor strips: 1.96 to one digit keeps
    // 19, goes up to 20 with scale 1 and ends as 2.
    return Decimal(negative_, std::move(kept), scale);
}

std::optional<Decimal> Decimal::divide(const Decimal& divisor, int scale, RoundingMode mode) const
{
    if (divisor.isZero())
        return std::nullopt;
    scale = std::max(scale, 0);
    if (isZero())
        return Decimal();
    // (A / 10^a) / (B / 10^b) = A * 10^(b - a) / B; the quotient is wanted in units of 10^-scale.
    Limbs numerator = limbs_;
    Limbs denominator = divisor.limbs_;
    // Shifting whichever side needs it keeps both whole. 2 / 3 to two digits divides 200 by 3;
    // 0.125 / 1 to two digits divides 125 by 10.
    const qint64 shift = qint64(divisor.scale_) + scale - scale_;
    if (shift >= 0)
        shiftLeft(numerator, shift);
    else
        shiftLeft(denominator, -shift);
    Limbs quotient;
    Limbs remainder;
    divideLong(numerator, denominator, quotient, remainder);

    Remainder cut;
    if (!remainder.isEmpty()) {
        // Doubling the remainder avoids halving an odd divisor. 200 / 3 leaves 2, and 4 > 3 is
        // above half, so HalfUp gives 0.67. 125 / 10 leaves 5, and 10 = 10 is a tie: HalfUp gives
        // 0.13, HalfEven 0.12.
        multiplySmall(remainder, 2);
        cut.versusHalf = compare(remainder, denominator);
        cut.nonZero = true;
    }
    const bool negative = negative_ != divisor.negative_;
    if (roundsAway(mode, negative, isOdd(quotient), cut))
        increment(quotient);
    return Decimal(negative, std::move(quotient), scale);
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    if (b.isZero())
        return a;
    if (a.isZero())
        return b;
    // Both coefficients are brought to the finer scale: 1.5 + 0.25 becomes 150 + 25 with scale 2,
    // which is 1.75.
    const int scale = std::max(a.scale_, b.scale_);
    Limbs x = a.limbs_;
    Limbs y = b.limbs_;
    shiftLeft(x, scale - a.scale_);
    shiftLeft(y, scale - b.scale_);
    if (a.negative_ == b.negative_)
        return Decimal(a.negative_, add(x, y), scale);
    const int order = compare(x, y);
    if (order == 0)
        return Decimal();
    // subtract needs the larger magnitude first, and its sign is the result's: 1.5 + (-2) takes 20
    // - 15 and gives -0.5.
    return order > 0 ? Decimal(a.negative_, subtract(x, y), scale) : Decimal(b.negative_, subtract(y, x), scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b)
{
    // The scales add up, and the constructor drops surplus zeros: 0.5 * 0.4 is 20 with scale 2,
    // stored as 0.2.
    return Decimal(a.negative_ != b.negative_, multiply(a.limbs_, b.limbs_), a.scale_ + b.scale_);
}

bool operator==(const Decimal& a, const Decimal& b) noexcept
{
    // Comparing fields is enough because each value has a single form.
    return a.negative_ == b.negative_ && a.scale_ == b.scale_ && a.limbs_ == b.limbs_;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    if (a.negative_ != b.negative_)
        return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    int magnitude = 0;
    // Zero would mislead the digit count below: it has 0 integer digits while 0.05 has 1 - 2 = -1,
    // so zero would seem larger.
    if (a.isZero() || b.isZero()) {
        magnitude = a.isZero() ? (b.isZero() ? 0 : -1) : 1;
    } else if (a.scale_ == b.scale_) {
        magnitude = compare(a.limbs_, b.limbs_);
    } else {
        // Different counts of integer digits decide without aligning the coefficients.
        const int integerDigitsA = digitCount(a.limbs_) - a.scale_;
        const int integerDigitsB = digitCount(b.limbs_) - b.scale_;
        if (integerDigitsA != integerDigitsB) {
            magnitude = integerDigitsA < integerDigitsB ? -1 : 1;
        } else {
            const int scale = std::max(a.scale_, b.scale_);
            Limbs x = a.limbs_;
            Limbs y = b.limbs_;
            shiftLeft(x, scale - a.scale_);
            shiftLeft(y, scale - b.scale_);
            magnitude = compare(x, y);
        }
    }
    // Of two negative values, the one with the larger magnitude is the lesser.
    if (a.negative_)
        magnitude = -magnitude;
    return magnitude < 0 ? std::strong_ordering::less
                         : magnitude > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

} // namespace yorvane
