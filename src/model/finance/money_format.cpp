/*
 * Turns money into display text, edit text and back into numbers. Display functions settle the
 * currency's fraction digits, format through ICU and fall back to the code and a plain number when
 * ICU returns empty text. Typed amounts go through one strict reader, readDecimal, whose result
 * readMinor scales to minor units with the same digits writeMinor writes, so a positive amount
 * survives the round trip. No state is kept between calls; the person's locale and number format
 * are asked for whenever they are needed.
 */
#include "model/finance/money_format.h"

#include "core/icu_locale.h"
#include "model/currency_code.h"

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Counts of fraction digits of a canonical Decimal text ("12.5" → 1, "3" → 0).
int fractionDigitsOf(const QString& canonical)
{
    const qsizetype point = canonical.indexOf(u'.');
    return point < 0 ? 0 : int(canonical.size() - point - 1);
}

// A number at the start of the text, read without any locale; what follows it is ignored.
std::optional<Decimal> leadingDecimal(QStringView text) { return Decimal::fromLeadingString(text); }

// A typed amount: trimmed, "," read as the decimal point. A text with more than one separator in all is refused
// rather than cut at its second one, which would read "1,234.56" as 1.234.
std::optional<Decimal> typedDecimal(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    if (trimmed.count(u',') + trimmed.count(u'.') > 1)
        return std::nullopt;
    QString normalized = trimmed;
    // A lone separator is the decimal point whatever the number format, so "1,234" becomes 1.234
    // here. MoneyInput::readDecimal, by contrast, follows the person's format.
    normalized.replace(u',', u'.');
    if (normalized.isEmpty())
        return std::nullopt;
    return leadingDecimal(normalized);
}

} // namespace

namespace MoneyFormat {

const QSet<QString>& zeroDecimalCurrencies()
{
    // Built once on first use, so the returned reference stays valid. The codes are upper case, so
    // a lookup needs a normalized code.
    static const QSet<QString> codes{u"BIF"_s, u"CLP"_s, u"DJF"_s, u"GNF"_s, u"ISK"_s, u"JPY"_s, u"KMF"_s, u"KRW"_s,
                                     u"PYG"_s, u"RWF"_s, u"UGX"_s, u"VND"_s, u"VUV"_s, u"XAF"_s, u"XOF"_s, u"XPF"_s};
    return codes;
}

const QSet<QString>& threeDecimalCurrencies()
{
    static const QSet<QString> codes{u"BHD"_s, u"JOD"_s, u"KWD"_s, u"OMR"_s, u"TND"_s};
    return codes;
}

QString normalizedCurrency(QStringView code, const QString& fallback)
{
    const std::optional<CurrencyCode> valid = CurrencyCode::fromRawValue(code);
    return valid ? valid->rawValue() : fallback;
}

QString normalizedCurrency(const QString& code, const QString& fallback)
{
    // Nearly every code that reaches a screen is already three capital letters; it is its own normal form, and
    // handing back the same string spares building an upper-cased copy of it per amount shown.
    if (code.size() == 3
        && std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
        return code;
    // The explicit view selects the other overload; passing `code` itself would call this function
    // again without end.
    return normalizedCurrency(QStringView(code), fallback);
}

QString normalizedCurrency(const std::optional<QString>& code, const QString& fallback)
{
    // An absent code becomes an empty view, which is no valid code and so yields the fallback.
    return normalizedCurrency(code ? QStringView(*code) : QStringView(), fallback);
}

namespace {

// Expects a code that is already normalized: "jpy" would miss the set and get 2 digits instead of
// 0. Callers that hold the normalized code avoid normalizing it twice.
int fractionDigitsOfNormalized(const QString& normalized)
{
    if (zeroDecimalCurrencies().contains(normalized))
        return 0;
    if (threeDecimalCurrencies().contains(normalized))
        return 3;
    return 2;
}

} // namespace

int fractionDigits(QStringView code)
{
    return fractionDigitsOfNormalized(normalizedCurrency(code));
}

QString decimalString(const Decimal& value, int minimumFractionDigits, int maximumFractionDigits)
{
    // The maximum is made non-negative first because std::clamp needs its lower bound not to
    // exceed its upper one. A minimum of 2 with a maximum of 0 therefore becomes 0.
    const int maximum = std::max(maximumFractionDigits, 0);
    const int minimum = std::clamp(minimumFractionDigits, 0, maximum);
    const Decimal rounded = value.rounded(maximum, RoundingMode::HalfEven);
    QString text = rounded.toString();
    // Only padding happens here, since the value already has fewer digits than the minimum: 12.5
    // with a minimum of 2 becomes "12.50". 0.125 with a maximum of 2 was rounded to 0.12 above.
    if (fractionDigitsOf(text) < minimum)
        text = rounded.toFixedString(minimum, RoundingMode::HalfEven);
    return text;
}

namespace {

// The grouping separator comes first and the decimal one second; callers unpack the pair in that
// order.
std::pair<QString, QString> separatorsOf(NumberFormatStyle numberFormat)
{
    switch (numberFormat) {
    case NumberFormatStyle::commaDot:
        return {u","_s, u"."_s};
    case NumberFormatStyle::dotComma:
        return {u"."_s, u","_s};
    case NumberFormatStyle::spaceComma:
        return {u" "_s, u","_s};
    }
    return {u","_s, u"."_s};
}

} // namespace

// The magnitude is formatted first and the sign put in front at the end, so the locale's negative
// pattern plays no part.
QString displayMinor(qint64 amountMinor, const QString& currency, MoneyFormatSign sign, const QString& givenLocaleId)
{
    const QString code = normalizedCurrency(currency);
    const int digits = fractionDigitsOfNormalized(code);
    const QString localeId = givenLocaleId.isEmpty() ? currentLocaleId() : givenLocaleId;
    // The person's separators apply only when no locale is given; a caller that names a locale
    // gets that locale's own.
    const std::optional<NumberFormatStyle> separators =
        givenLocaleId.isEmpty() ? currentNumberFormat() : std::nullopt;
    // The lowest qint64 has no positive twin; its magnitude goes to ICU as decimal text.
    const bool lowest = amountMinor == std::numeric_limits<qint64>::min();
    QString text;
    if (separators) {
        const auto [grouping, decimal] = separatorsOf(*separators);
        text = icu::formatCurrency(Decimal::fromMinorUnits(amountMinor, digits).abs().toString(), code, localeId,
                                   digits, grouping, decimal);
    } else {
        text = lowest ? icu::formatCurrency(Decimal::fromMinorUnits(amountMinor, digits).abs().toString(), code,
                                            localeId, digits)
                      : icu::formatCurrencyMinor(amountMinor < 0 ? -amountMinor : amountMinor, code, localeId,
                                                 digits);
    }
    // Empty text means ICU could not format the code. Minimum and maximum are both the currency's
    // digits, so 1230 USD units would read "12.30" and not "12.3".
    if (text.isEmpty())
        text = code + u' ' + decimalString(Decimal::fromMinorUnits(amountMinor, digits).abs(), digits, digits);

    switch (sign) {
    case MoneyFormatSign::none: return text;
    case MoneyFormatSign::plus: return u'+' + text;
    case MoneyFormatSign::minus: return u'-' + text;
    // The test uses the original amount because the text has already lost its sign. Zero gets
    // none.
    case MoneyFormatSign::automatic: return amountMinor < 0 ? u'-' + text : text;
    }
    return text;
}

QString editableMinor(qint64 amountMinor, const QString& currency)
{
    return MoneyInput::writeMinor(amountMinor, currency);
}

QString displayMajor(const Decimal& amount, const QString& currency, const QString& localeId,
                     NumberFormatStyle numberFormat)
{
    const QString code = normalizedCurrency(QStringView(currency));
    const int digits = fractionDigits(code);
    // An amount equal to itself rounded to no fraction digits is whole. In dollars 12.00 shows no
    // fraction, while 12.5 shows two digits.
    const bool whole = amount.rounded(0, RoundingMode::HalfUp) == amount;
    const int shown = whole ? 0 : digits;

    const auto [grouping, decimal] = separatorsOf(numberFormat);
    // The amount goes in with its sign, unlike in displayMinor, so a negative one takes the form
    // ICU gives it.
    const QString text = icu::formatCurrency(amount.toString(), code, localeId, shown, grouping, decimal);
    if (!text.isEmpty())
        return text;
    return code + u' ' + decimalString(amount, 0, digits);
}

// Two equal entries rank neither before the other, as std::stable_sort requires. EUR 500, USD 900
// and CHF 500 come out as USD, CHF, EUR.
bool ranksBefore(const CurrencyAmount& a, const CurrencyAmount& b)
{
    if (a.amountMinor != b.amountMinor)
        return a.amountMinor > b.amountMinor;
    return a.currency < b.currency;
}

QList<CurrencyAmount> ranked(QList<CurrencyAmount> sums)
{
    std::stable_sort(sums.begin(), sums.end(), ranksBefore);
    return sums;
}

} // namespace MoneyFormat

namespace MoneyInput {

namespace {

// The plain space, the no-break space and the narrow no-break space; number formatting and pasted
// text can contain any of them.
bool isSpace(QChar c) { return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F); }
// A separator of any format, not just the current one. readDecimal uses this to tell a misplaced
// separator, which can earn an example, from a character that belongs in no number.
bool isMark(QChar c) { return c == u'.' || c == u',' || isSpace(c); }

QChar groupingSeparator(NumberFormatStyle style)
{
    switch (style) {
    case NumberFormatStyle::commaDot: return u',';
    case NumberFormatStyle::dotComma: return u'.';
    case NumberFormatStyle::spaceComma: return u' ';
    }
    return u',';
}

bool isGrouping(QChar c, NumberFormatStyle style)
{
    return style == NumberFormatStyle::spaceComma ? isSpace(c) : c == groupingSeparator(style);
}

QString grouped(const QString& digits, NumberFormatStyle style)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever the number of digits still to come is a multiple of three:
        // "1234567" gets one with six left and one with three left. The test on i keeps "123" from
        // starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += groupingSeparator(style);
        out += digits[i];
    }
    return out;
}

// The typed digits written as the format writes them, the last "." or "," taken as the decimal separator and
// the whole part grouped in threes: the text as the person most likely meant it. Where more digits follow that
// mark than the amount may have, the mark can only have grouped them ("1.234" of dollars is a thousand).
QString exampleOf(const QString& text, NumberFormatStyle style, int maximumFractionDigits, bool* hasFraction)
{
    // The later of the two marks wins, and -1 means there is neither. With two digits allowed in
    // the comma-dot format, "12.34,5" splits at the comma into 1234 and 5 and becomes "1,234.5".
    qsizetype last = std::max(text.lastIndexOf(u'.'), text.lastIndexOf(u','));
    // A negative maximum means no limit, so the last mark then stays the decimal one however many
    // digits follow.
    if (last >= 0 && maximumFractionDigits >= 0) {
        const qsizetype after = std::count_if(text.cbegin() + last + 1, text.cend(), [](QChar c) { return c.isDigit(); });
        if (after > maximumFractionDigits)
            last = -1;
    }
    QString whole;
    QString fraction;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isDigit())
            (last >= 0 && i > last ? fraction : whole) += text[i];
    }
    *hasFraction = last >= 0;
    QString out = grouped(whole.isEmpty() ? u"0"_s : whole, style);
    if (last >= 0)
        out += decimalSeparator(style) + fraction;
    return out;
}

Reading refused(Refusal refusal, QString example = {}) { return {std::nullopt, std::nullopt, refusal, example}; }

} // namespace

QChar decimalSeparator(NumberFormatStyle style) { return style == NumberFormatStyle::commaDot ? u'.' : u','; }

NumberFormatStyle currentStyle()
{
    if (const std::optional<NumberFormatStyle> set = currentNumberFormat())
        return *set;
    // The locale's own separators, as it writes a grouped number with a fraction.
    const QString sample = icu::formatNumber(u"1234.5"_s, currentLocaleId(), 1, 1);
    const qsizetype point = sample.lastIndexOf(u'5') - 1;
    // This also takes in a sample without a Latin "5", such as empty text or other digits:
    // lastIndexOf gives -1 and point becomes -2.
    if (point < 1 || sample[point] != u',')
        return NumberFormatStyle::commaDot;
    // The comma is the decimal mark by now, so a "." can only be grouping. Anything else counts as
    // spaceComma, even a sample with no grouping at all.
    return sample.contains(u'.') ? NumberFormatStyle::dotComma : NumberFormatStyle::spaceComma;
}

// One pass sorts the digits into whole and fraction and checks the grouping. The order of refusals
// matters: empty and sign first, then foreign characters, then separators, then the digit limit,
// and zero last.
Reading readDecimal(QStringView typed, NumberFormatStyle style, int maximumFractionDigits)
{
    const QString text = typed.trimmed().toString();
    if (text.isEmpty())
        return refused(Refusal::empty);
    // The last of these is the typographic minus, U+2212. A sign further inside the text is
    // refused as notANumber by the loop instead.
    if (text.front() == u'-' || text.front() == u'+' || text.front() == QChar(0x2212))
        return refused(Refusal::sign);
    const QChar decimal = decimalSeparator(style);
    QString whole;
    QString fraction;
    bool inFraction = false;
    // A misplaced separator only clears this flag and the loop goes on, so that a foreign
    // character later in the text is still reported as notANumber.
    bool fits = true;
    qsizetype groupDigits = -1; // digits since the last grouping separator; -1 before the first one
    qsizetype leadDigits = 0;
    for (const QChar c : text) {
        // isDigit also accepts digits of other scripts; the bound of 128 leaves 0 to 9, and the
        // others end up as notANumber.
        if (c.isDigit() && c.unicode() < 128) {
            (inFraction ? fraction : whole) += c;
            if (!inFraction)
                groupDigits < 0 ? ++leadDigits : ++groupDigits;
        } else if (!isMark(c)) {
            return refused(Refusal::notANumber);
        } else if (c == decimal && !inFraction) {
            inFraction = true;
            // The group before the decimal separator must be complete: "1,23.4" fails with two
            // digits, while "1234.5", with no grouping, passes.
            fits = fits && (groupDigits < 0 || groupDigits == 3);
        } else if (!inFraction && isGrouping(c, style)) {
            // A group of one to three digits leads; each later group has exactly three.
            fits = fits && (groupDigits < 0 ? leadDigits >= 1 && leadDigits <= 3 : groupDigits == 3);
            groupDigits = 0;
        } else {
            // Reached by a second decimal separator, a grouping separator inside the fraction, or
            // a mark foreign to the format.
            fits = false;
        }
    }
    // Without a fraction nothing has checked the last group yet. "1,23" in the comma-dot format
    // ends with two digits and fails; for dollars exampleOf then offers "1.23" and the refusal is
    // decimalMark.
    if (!inFraction)
        fits = fits && (groupDigits < 0 || groupDigits == 3);
    // Text made of marks alone, such as ",", stops here, so exampleOf below has at least one digit
    // to work with.
    if (whole.isEmpty() && fraction.isEmpty())
        return refused(Refusal::notANumber);
    if (!fits) {
        bool hasFraction = false;
        QString example = exampleOf(text, style, maximumFractionDigits, &hasFraction);
        // An example is only offered when this reader takes it as written: followed, it is never refused.
        const Reading followed = readDecimal(example, style, maximumFractionDigits);
        if (followed.refusal != Refusal::none && followed.refusal != Refusal::zero)
            example.clear();
        // The kind follows how the last mark was taken. "1234,567" of dollars has three digits
        // after it, too many for a fraction, so it is a grouping refusal with "1,234,567" as
        // example.
        return refused(hasFraction ? Refusal::decimalMark : Refusal::grouping, example);
    }
    // Typed digits are counted, zeros included, so "1.500" of dollars is refused in the comma-dot
    // format.
    if (maximumFractionDigits >= 0 && fraction.size() > maximumFractionDigits)
        return refused(Refusal::fractionDigits);
    // Missing parts are filled in for the parser: ".5" is read as "0.5" and "5." as "5".
    const std::optional<Decimal> value
        = Decimal::fromString((whole.isEmpty() ? u"0"_s : whole) + (fraction.isEmpty() ? QString() : u'.' + fraction));
    if (!value)
        return refused(Refusal::notANumber);
    // Zero is refused as an amount, yet kept for the fields where it means "none" (fees, a goal's start).
    return {value, std::nullopt, value->isZero() ? Refusal::zero : Refusal::none, {}};
}

Reading readMinor(QStringView text, const QString& currency, NumberFormatStyle style)
{
    const int digits = MoneyFormat::fractionDigits(currency);
    Reading reading = readDecimal(text, style, digits);
    // Zero returns here too, with its value set but no amountMinor.
    if (reading.refusal != Refusal::none)
        return reading;
    // readDecimal has already limited the fraction to these digits, so the scaling has nothing to
    // round; "12.34" USD gives 1234. No result means the amount does not fit the minor units.
    reading.amountMinor = reading.value->toMinorUnits(digits, RoundingMode::HalfEven);
    if (!reading.amountMinor)
        return refused(Refusal::tooLarge);
    return reading;
}

Reading readMinor(QStringView text, const QString& currency) { return readMinor(text, currency, currentStyle()); }

QString writeMinor(qint64 amountMinor, const QString& currency, NumberFormatStyle style)
{
    const int digits = MoneyFormat::fractionDigits(currency);
    QString text = Decimal::fromMinorUnits(amountMinor, digits).toFixedString(digits, RoundingMode::HalfEven);
    return text.replace(u'.', decimalSeparator(style));
}

QString writeMinor(qint64 amountMinor, const QString& currency)
{
    return writeMinor(amountMinor, currency, currentStyle());
}

QString writeDecimal(const Decimal& value, int maximumFractionDigits, NumberFormatStyle style)
{
    return MoneyFormat::decimalString(value, 0, maximumFractionDigits).replace(u'.', decimalSeparator(style));
}

} // namespace MoneyInput

namespace FinanceMoney {

std::optional<qint64> amountMinor(QStringView text, const QString& currency)
{
    // The refusal reason is dropped, so zero and unreadable text both give none.
    return MoneyInput::readMinor(text, currency).amountMinor;
}

} // namespace FinanceMoney

namespace FinanceDecimalInput {

QString editableDecimal(const std::optional<QString>& text, int maximumFractionDigits)
{
    if (!text)
        return {};
    const std::optional<Decimal> value = typedDecimal(*text);
    // Unreadable text goes back as it is, so the edit field still shows what was stored.
    if (!value)
        return *text;
    return MoneyInput::writeDecimal(*value, maximumFractionDigits, MoneyInput::currentStyle());
}

QString displayDecimal(const std::optional<QString>& text, const QString& currency, const QString& localeId)
{
    // Unlike in displayMinor, an unusable code is not replaced by USD in the text; only its digit
    // count is looked up as if it were.
    const QString code = CurrencyCode::upperCased(currency);
    const int digits = MoneyFormat::fractionDigits(code);
    const std::optional<Decimal> value = text ? leadingDecimal(*text) : std::nullopt;
    if (!value)
        return code + u' ' + Decimal().toFixedString(digits, RoundingMode::HalfEven);
    // In the person's own locale their grouping and decimal separators win, as for every other amount shown.
    const std::optional<NumberFormatStyle> separators =
        localeId == currentLocaleId() ? currentNumberFormat() : std::nullopt;
    QString formatted;
    if (separators) {
        const auto [grouping, decimal] = MoneyFormat::separatorsOf(*separators);
        formatted = icu::formatCurrency(value->toString(), code, localeId, digits, grouping, decimal);
    } else {
        formatted = icu::formatCurrency(value->toString(), code, localeId, digits);
    }
    return formatted.isEmpty() ? code + u' ' + *text : formatted;
}

QString signedDisplayDecimal(const std::optional<QString>& text, const QString& currency, const QString& localeId)
{
    // An absent amount becomes "0" and so takes the formatted path; passed on as absent,
    // displayDecimal would answer with the plain code and zero.
    const QString shown = text.value_or(u"0"_s);
    const std::optional<Decimal> value = leadingDecimal(shown);
    if (!value)
        return displayDecimal(text, currency, localeId);
    // Negating first leaves displayDecimal a magnitude, so "-12.5" USD in en_US reads "-$12.50".
    if (value->isNegative())
        return u'-' + displayDecimal((-*value).toString(), currency, localeId);
    return displayDecimal(shown, currency, localeId);
}

std::optional<QString> cleanedOptional(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed.toString();
}

} // namespace FinanceDecimalInput

} // namespace yorvane
