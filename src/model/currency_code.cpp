/*
 * Keeps a currency code as three upper-case letters and finds its symbol, name and display form.
 * Outside text enters through fromRawValue, which both allCases and the JSON reader use. Symbols
 * try the override table before ICU, names try ICU before the overrides, and both end at the code
 * itself.
 */
#include "model/currency_code.h"

#include "core/icu_locale.h"
#include "model/current_locale.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace yorvane {

CurrencyCode::CurrencyCode()
    : rawValue_(u"USD"_s)
{
}

std::optional<CurrencyCode> CurrencyCode::fromRawValue(QStringView text)
{
    // Upper-casing comes before the count because it can lengthen text, as "ß" becomes "SS". " usd
    // " gives "USD", while "EURO" and "US1" give nothing; any three letters pass, whether or not
    // ICU lists them.
    const QString upper = upperCased(text.trimmed());
    // Counts code points, so a letter stored as two UTF-16 units counts once.
    const QList<uint> codePoints = upper.toUcs4();
    if (codePoints.size() != 3)
        return std::nullopt;
    for (uint c : codePoints) {
        if (!QChar::isLetter(char32_t(c)))
            return std::nullopt;
    }
    return CurrencyCode(upper);
}

QString CurrencyCode::upperCased(QStringView text) { return text.toString().toUpper(); }

const QList<QPair<QString, QString>>& CurrencyCode::symbolOverrides()
{
    static const QList<QPair<QString, QString>> table{{u"USD"_s, u"$"_s},  {u"EUR"_s, u"€"_s},   {u"GBP"_s, u"£"_s},
                                                      {u"TRY"_s, u"₺"_s},  {u"CAD"_s, u"C$"_s}, {u"AUD"_s, u"A$"_s}};
    return table;
}

const QList<QPair<QString, QString>>& CurrencyCode::nameOverrides()
{
    static const QList<QPair<QString, QString>> table{{u"TRY"_s, u"Turkish Lira"_s}};
    return table;
}

const QStringList& CurrencyCode::preferredCodes()
{
    static const QStringList codes{u"USD"_s, u"EUR"_s, u"GBP"_s, u"CAD"_s, u"AUD"_s, u"CHF"_s,
                                   u"JPY"_s, u"CNY"_s, u"INR"_s, u"AED"_s, u"SAR"_s};
    return codes;
}

namespace {
std::optional<QString> lookup(const QList<QPair<QString, QString>>& table, const QString& code)
{
    for (const auto& [key, value] : table) {
        if (key == code)
            return value;
    }
    return std::nullopt;
}
} // namespace

QString CurrencyCode::symbol() const
{
    // Overrides win, so these symbols are the same in every locale: CAD is "C$" even where ICU
    // would answer differently.
    if (std::optional<QString> symbol = lookup(symbolOverrides(), rawValue_))
        return *symbol;
    const QString symbol = icu::currencySymbol(rawValue_, currentLocaleId());
    return symbol.isEmpty() ? rawValue_ : symbol;
}

QString CurrencyCode::displayCode() const { return rawValue_ == u"TRY"_s ? u"TL"_s : rawValue_; }

QString CurrencyCode::localizedName(const QString& localeId) const
{
    // ICU answers the code itself when it has no name for it.
    const QString name = icu::currencyName(rawValue_, localeId);
    // An echoed code counts as no name, which lets nameOverrides() step in: TRY then becomes
    // "Turkish Lira", and a code without an override is shown as itself.
    if (!name.isEmpty() && name != rawValue_)
        return name;
    return lookup(nameOverrides(), rawValue_).value_or(rawValue_);
}

QList<CurrencyCode> CurrencyCode::allCases()
{
    // Preferred codes go first and the first occurrence is kept, so USD stays at the top although
    // ICU may list it again.
    QStringList candidates = preferredCodes();
    for (const QString& code : icu::currencyCodes())
        candidates.append(upperCased(code));
    QSet<QString> seen;
    QList<CurrencyCode> out;
    out.reserve(candidates.size());
    for (const QString& code : std::as_const(candidates)) {
        if (seen.contains(code))
            continue;
        seen.insert(code);
        if (std::optional<CurrencyCode> valid = fromRawValue(code))
            out.append(*valid);
    }
    return out;
}

namespace json {
std::optional<CurrencyCode> JsonTraits<CurrencyCode>::from(const QJsonValue& v)
{
    // A value that is not a string, null included, reads as no currency, whereas a string of the
    // wrong form, such as "EURO", throws.
    if (!v.isString())
        return std::nullopt;
    const QString text = v.toString();
    std::optional<CurrencyCode> code = CurrencyCode::fromRawValue(text);
    if (!code)
        throw DecodingError(u"Invalid ISO currency code: "_s + text);
    return code;
}
} // namespace json

} // namespace yorvane
