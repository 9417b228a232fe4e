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
    normalized.replace(u',', u'.');
    if (normalized.isEmpty())
        return std::nullopt;
    return leadingDecimal(normalized);
}

} // namespace

namespace MoneyFormat {

const QSet<QString>& zeroDecimalCurrencies()
{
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
    return normalizedCurrency(QStringView(code), fallback);
}

QString normalizedCurrency(const std::optional<QString>& code, const QString& fallback)
{
    return normalizedCurrency(code ? QStringView(*code) : QStringView(), fallback);
}

namespace {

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
    const int maximum = std::max(maximumFractionDigits, 0);
    const int minimum = std::clamp(minimumFractionDigits, 0, maximum);
    const Decimal rounded = value.rounded(maximum, RoundingMode::HalfEven);
    QString text = rounded.toString();
    if (fractionDigitsOf(text) < minimum)
        text = rounded.toFixedString(minimum, RoundingMode::HalfEven);
    return text;
}

namespace {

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

QString displayMinor(qint64 amountMinor, const QString& currency, MoneyFormatSign sign, const QString& givenLocaleId)
{
    const QString code = normalizedCurrency(currency);
    const int digits = fractionDigitsOfNormalized(code);
    const QString localeId = givenLocaleId.isEmpty() ? currentLocaleId() : givenLocaleId;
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
    if (text.isEmpty())
        text = code + u' ' + decimalString(Decimal::fromMinorUnits(amountMinor, digits).abs(), digits, digits);

    switch (sign) {
    case MoneyFormatSign::none: return text;
    case MoneyFormatSign::plus: return u'+' + text;
    case MoneyFormatSign::minus: return u'-' + text;
    case MoneyFormatSign::automatic: return amountMinor < 0 ? u'-' + text : text;
    }
    return text;
}

QString editableMinor(qint64 amountMinor, const QString& currency)
{
    const int digits = fractionDigits(currency);
    return Decimal::fromMinorUnits(amountMinor, digits).toFixedString(digits, RoundingMode::HalfEven);
}

QString displayMajor(const Decimal& amount, const QString& currency, const QString& localeId,
                     NumberFormatStyle numberFormat)
{
    const QString code = normalizedCurrency(QStringView(currency));
    const int digits = fractionDigits(code);
    const bool whole = amount.rounded(0, RoundingMode::HalfUp) == amount;
    const int shown = whole ? 0 : digits;

    const auto [grouping, decimal] = separatorsOf(numberFormat);
    const QString text = icu::formatCurrency(amount.toString(), code, localeId, shown, grouping, decimal);
    if (!text.isEmpty())
        return text;
    return code + u' ' + decimalString(amount, 0, digits);
}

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

namespace FinanceMoney {

std::optional<qint64> amountMinor(QStringView text, const QString& currency)
{
    const std::optional<Decimal> value = typedDecimal(text);
    if (!value || value->isNegative() || value->isZero())
        return std::nullopt;
    return value->toMinorUnits(MoneyFormat::fractionDigits(currency), RoundingMode::HalfUp);
}

} // namespace FinanceMoney

namespace FinanceDecimalInput {

QString editableDecimal(const std::optional<QString>& text, int maximumFractionDigits)
{
    if (!text)
        return {};
    const std::optional<Decimal> value = typedDecimal(*text);
    if (!value)
        return *text;
    return MoneyFormat::decimalString(*value, 0, maximumFractionDigits);
}

QString displayDecimal(const std::optional<QString>& text, const QString& currency, const QString& localeId)
{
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
    const QString shown = text.value_or(u"0"_s);
    const std::optional<Decimal> value = leadingDecimal(shown);
    if (!value)
        return displayDecimal(text, currency, localeId);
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
