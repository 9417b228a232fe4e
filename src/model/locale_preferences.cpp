/*
 * Holds the defaults, JSON conversion and currency list rules of the locale preferences. Reading
 * starts from a default object and replaces only the values that are present. The price history
 * currencies go through setPriceHistoryCurrencies, which stores a normalized list of at most three
 * distinct codes.
 */
#include "model/locale_preferences.h"

using namespace Qt::StringLiterals;

namespace yorvane {

const QStringList& LocalePreferences::defaultPriceHistoryCurrencies()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList codes{u"USD"_s, u"EUR"_s, u"GBP"_s};
    return codes;
}

const QStringList& LocalePreferences::legacyDefaultPriceHistoryCurrencies()
{
    static const QStringList codes{u"USD"_s, u"EUR"_s, u"TRY"_s};
    return codes;
}

QStringList LocalePreferences::normalizedPriceHistoryCurrencies(const QStringList& codes)
{
    QStringList out;
    const auto consider = [&out](const QString& candidate) {
        // The first three characters (code points) of the trimmed, upper-cased text.
        const QList<uint> codePoints = candidate.trimmed().toUpper().toUcs4();
        // Cutting by code points rather than UTF-16 units cannot split a surrogate pair. " eurx"
        // is reduced to "EUR".
        const QString leading = QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                                                  std::min<qsizetype>(codePoints.size(), 3));
        const std::optional<CurrencyCode> code = CurrencyCode::fromRawValue(leading);
        // Comparing the normalized code means that "eur" and "EUR " count as one; the first keeps
        // its place.
        if (code && !out.contains(code->rawValue()))
            out.append(code->rawValue());
    };
    for (const QString& candidate : codes) {
        // Tested before each candidate, so the list stops at three and later entries are ignored.
        if (out.size() == 3)
            return out;
        consider(candidate);
    }
    // Fills the free places in default order, skipping codes already present: a list with only GBP
    // becomes GBP, USD, EUR.
    for (const QString& fallback : defaultPriceHistoryCurrencies()) {
        if (out.size() == 3)
            break;
        consider(fallback);
    }
    return out;
}

void LocalePreferences::setPriceHistoryCurrencies(const QStringList& codes)
{
    priceHistoryCurrencies_ = normalizedPriceHistoryCurrencies(codes);
}

LocalePreferences LocalePreferences::fromJson(const QJsonObject& object)
{
    LocalePreferences p;
    if (std::optional<CurrencyCode> currency = json::optional<CurrencyCode>(object, u"currency"_s))
        p.currency = *currency;
    if (std::optional<QString> country = json::optional<QString>(object, u"countryCode"_s))
        p.countryCode = *country;
    p.dateFormat = json::optional<DateFormatStyle>(object, u"dateFormat"_s).value_or(p.dateFormat);
    p.timeFormat = json::optional<TimeFormatStyle>(object, u"timeFormat"_s).value_or(p.timeFormat);
    p.weekStart = json::optional<WeekStart>(object, u"weekStart"_s).value_or(p.weekStart);
    p.numberFormat = json::optional<NumberFormatStyle>(object, u"numberFormat"_s).value_or(p.numberFormat);
    // An absent list falls back to the defaults, and a stored one is normalized again, so the
    // rules hold for data written elsewhere too.
    p.setPriceHistoryCurrencies(json::optional<QStringList>(object, u"priceHistoryCurrencies"_s)
                                    .value_or(defaultPriceHistoryCurrencies()));
    return p;
}

QJsonObject LocalePreferences::toJson() const
{
    return QJsonObject{{u"currency"_s, currency.rawValue()},
                       {u"countryCode"_s, countryCode},
                       {u"dateFormat"_s, wireString(dateFormat)},
                       {u"timeFormat"_s, wireString(timeFormat)},
                       {u"weekStart"_s, wireString(weekStart)},
                       {u"numberFormat"_s, wireString(numberFormat)},
                       {u"priceHistoryCurrencies"_s, QJsonArray::fromStringList(priceHistoryCurrencies_)}};
}

} // namespace yorvane
