/*
 * Turns a refused amount into one translated sentence that says how to write it. The overload
 * taking text reads it with MoneyInput and passes the result to the other, which picks a sentence
 * by the kind of refusal.
 */
#include "features/kit/amount_input.h"

#include "localization/app_localization.h"

using namespace Qt::StringLiterals;

namespace yorvane::AmountInput {

QString problem(const MoneyInput::Reading& reading, const QString& currency, NumberFormatStyle style,
                const QString& languageCode)
{
    using MoneyInput::Refusal;
    auto tr = [&](const QString& sentence) { return AppLocalization::localized(sentence, languageCode); };
    const QString code = MoneyFormat::normalizedCurrency(currency);
    switch (reading.refusal) {
    case Refusal::none:
    case Refusal::empty:
        return {};
    case Refusal::sign:
        return tr(u"Enter the amount without a sign."_s);
    case Refusal::notANumber:
        // 1250 minor units are 12.50 in a currency with two decimals, written here in the given
        // style.
        return tr(u"Enter a number, for example %1."_s).arg(MoneyInput::writeMinor(1250, code, style));
    case Refusal::decimalMark:
        return tr(u"Use %1 for decimals, for example %2"_s)
            .arg(QString(MoneyInput::decimalSeparator(style)), reading.example);
    case Refusal::grouping:
        return tr(u"Write thousands as in %1"_s).arg(reading.example);
    case Refusal::fractionDigits: {
        const int digits = MoneyFormat::fractionDigits(code);
        if (digits == 0)
            return tr(u"%1 has no decimal places"_s).arg(code);
        // localizedCount fills in the number as %1, which leaves %2 for the currency code.
        return AppLocalization::localizedCount(digits, u"%2 has %1 decimal place"_s, u"%2 has %1 decimal places"_s,
                                               languageCode)
            .arg(code);
    }
    case Refusal::zero:
        return tr(u"Enter an amount above zero."_s);
    case Refusal::tooLarge:
        return tr(u"The amount is too large."_s);
    }
    return {};
}

QString problem(QStringView text, const QString& currency, const QString& languageCode)
{
    // Fetched once for both calls, so the example follows the same format the text was read in.
    const NumberFormatStyle style = MoneyInput::currentStyle();
    return problem(MoneyInput::readMinor(text, currency, style), currency, style, languageCode);
}

} // namespace yorvane::AmountInput
