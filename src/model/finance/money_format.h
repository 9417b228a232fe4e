#pragma once

// How money is read, stored and shown. Amounts of records, totals, subscriptions, the overview and the payment
// history are qint64 minor units with a currency code; investment and savings amounts are decimal texts. No
// currency is ever converted into another: totals stay per currency. Nothing here goes through a double, and
// nothing here throws: every failure has a defined result.

#include "core/decimal.h"
#include "model/current_locale.h"
#include "model/locale_preferences.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

namespace yorvane {

// How displayMinor marks the sign; the sign is one plain character in front of the whole text, ahead of any
// currency symbol or code.
enum class MoneyFormatSign {
    none,      // the magnitude, no sign
    plus,      // "+" and the magnitude
    minus,     // "-" and the magnitude
    automatic, // "-" and the magnitude below zero, else the magnitude
};

namespace MoneyFormat {

// BIF, CLP, DJF, GNF, ISK, JPY, KMF, KRW, PYG, RWF, UGX, VND, VUV, XAF, XOF, XPF.
const QSet<QString>& zeroDecimalCurrencies();
// BHD, JOD, KWD, OMR, TND.
const QSet<QString>& threeDecimalCurrencies();

// The code trimmed and upper-cased when it then is exactly three letters (of any script), else `fallback`
// unchanged (neither trimmed nor upper-cased). An absent code counts as empty.
QString normalizedCurrency(QStringView code, const QString& fallback = QStringLiteral("USD"));
QString normalizedCurrency(const QString& code, const QString& fallback = QStringLiteral("USD"));
QString normalizedCurrency(const std::optional<QString>& code, const QString& fallback = QStringLiteral("USD"));

// 0, 2 or 3, looked up with the code normalized (fallback USD): an unusable code counts as US dollars.
int fractionDigits(QStringView code);

// Plain C-locale text ("." as decimal point, "-" for negatives, no grouping) with at least `minimumFractionDigits`
// and at most `maximumFractionDigits` fraction digits, rounding half to even beyond the maximum. Negative digit
// counts are read as 0; a minimum above the maximum is cut to it.
QString decimalString(const Decimal& value, int minimumFractionDigits, int maximumFractionDigits);

// The amount in the currency format of `localeId` with exactly the currency's fraction digits ("$1,234.56" for
// 123456 USD in en_US), signed as `sign` says; the formatted part never carries a sign of its own. Without a
// locale id: the person's locale and their grouping and decimal separators (currentLocaleId(),
// currentNumberFormat()). When the locale cannot format the code: the code, a space and the plain magnitude
// ("ÄÖÜ 12.34").
QString displayMinor(qint64 amountMinor, const QString& currency, MoneyFormatSign sign = MoneyFormatSign::none,
                     const QString& localeId = {});

// The edit text of an amount in the person's number format (MoneyInput::writeMinor): 123456 USD → "1234.56" in
// 1,234.56 and "1234,56" in 1.234,56, -5 USD → "-0.05", 1500 JPY → "1500".
QString editableMinor(qint64 amountMinor, const QString& currency);

// An amount in major units in the currency format of `localeId`, with the separators of `numberFormat` for
// grouping and the fraction. A whole amount shows no fraction digits, any other the currency's digits. When the
// locale cannot format the code: the code, a space and the plain amount.
QString displayMajor(const Decimal& amount, const QString& currency, const QString& localeId,
                     NumberFormatStyle numberFormat);

// One currency with an amount summed in its minor units.
struct CurrencyAmount {
    QString currency;
    qint64 amountMinor = 0;

    bool operator==(const CurrencyAmount&) const = default;
};

// The order in which a screen that shows one currency prefers them: larger sum first, equal sums by code in
// ascending text order.
bool ranksBefore(const CurrencyAmount& a, const CurrencyAmount& b);
QList<CurrencyAmount> ranked(QList<CurrencyAmount> sums);

} // namespace MoneyFormat

// Amounts a person types and edits, in their number format: the format's decimal separator starts the fraction,
// its grouping separator is taken only between whole groups of three ("1.234,56" in 1.234,56; "1 234,56" also
// with a no-break space). Nothing is guessed: text that does not fit the format, or more fraction digits than
// allowed, is refused with the reason, never rounded or read another way.
namespace MoneyInput {

enum class Refusal {
    none,
    empty,
    // A sign in front: amounts are magnitudes, the record type tells income from expense.
    sign,
    // Something that is neither a digit nor one of the format's separators.
    notANumber,
    // A separator where the format has none, or one that cannot be its grouping: `example` is the text as the
    // format would write it, the last "." or "," read as the decimal separator.
    decimalMark,
    // Digits grouped otherwise than in threes with the format's separator; `example` groups them so.
    grouping,
    // More fraction digits than allowed (the currency's own for an amount in minor units).
    fractionDigits,
    zero,
    tooLarge,
};

struct Reading {
    // Also set for zero, which is refused as an amount.
    std::optional<Decimal> value;
    // Set with the value when read in minor units.
    std::optional<qint64> amountMinor;
    Refusal refusal = Refusal::none;
    QString example;

    bool operator==(const Reading&) const = default;
};

// The person's format: the one their preferences set, else the one their locale writes numbers in.
NumberFormatStyle currentStyle();
// The decimal separator of a format ("," in 1.234,56).
QChar decimalSeparator(NumberFormatStyle style);

// A positive decimal with at most `maximumFractionDigits` fraction digits (no limit when negative).
Reading readDecimal(QStringView text, NumberFormatStyle style, int maximumFractionDigits = -1);
// A positive amount in minor units of the currency (its code normalized, fallback USD).
Reading readMinor(QStringView text, const QString& currency, NumberFormatStyle style);
Reading readMinor(QStringView text, const QString& currency);

// The edit text of an amount in the format, with the currency's fraction digits and no grouping ("1234,50" for
// 123450 USD in 1.234,56): readMinor gives the same minor units back.
QString writeMinor(qint64 amountMinor, const QString& currency, NumberFormatStyle style);
QString writeMinor(qint64 amountMinor, const QString& currency);
// A decimal's edit text in the format, at most that many fraction digits (half to even), no trailing fraction
// zeros and no grouping.
QString writeDecimal(const Decimal& value, int maximumFractionDigits, NumberFormatStyle style);

} // namespace MoneyInput

namespace FinanceMoney {

// A typed amount in minor units of the currency, read in the person's number format as MoneyInput::readMinor
// reads it; none when it is refused.
std::optional<qint64> amountMinor(QStringView text, const QString& currency);

} // namespace FinanceMoney

namespace FinanceDecimalInput {

// A stored decimal text for an edit field, written in the person's number format: trimmed, "," read as ".", at
// most `maximumFractionDigits` fraction digits (half to even), no trailing fraction zeros, no grouping
// ("0012.300" → "12.3", "12,3" in 1.234,56). Absent gives empty text; text that does not read as a number (or
// holds more than one separator) comes back unchanged.
QString editableDecimal(const std::optional<QString>& text, int maximumFractionDigits);

// A decimal text in the currency format of `localeId` with the currency's fraction digits. The code is only
// upper-cased. Absent text, or text that does not begin with a number (it is not trimmed), gives the code, a
// space and zero ("USD 0.00"); when the locale cannot format the code, the code, a space and the text.
QString displayDecimal(const std::optional<QString>& text, const QString& currency,
                       const QString& localeId = currentLocaleId());

// Like displayDecimal, but a negative amount reads "-" followed by its formatted magnitude whatever the locale's
// negative pattern, and an absent amount shows as a formatted zero.
QString signedDisplayDecimal(const std::optional<QString>& text, const QString& currency,
                             const QString& localeId = currentLocaleId());

// The text trimmed of white space and line breaks; absent when nothing is left. Tells a blank optional field
// from a filled one.
std::optional<QString> cleanedOptional(QStringView text);

} // namespace FinanceDecimalInput

} // namespace yorvane
