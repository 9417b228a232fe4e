/*
 * Builds the country list from ICU's region codes, named in the requested locale, and resolves a
 * stored code or name to one of its entries. Nothing is cached: each call to option() builds and
 * sorts the list anew.
 */
#include "model/app_country_catalog.h"

#include "core/icu_locale.h"
#include "core/json.h"
#include "model/current_locale.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

CountryOption CountryOption::fromJson(const QJsonObject& object)
{
    CountryOption option;
    option.code = json::required<QString>(object, u"code"_s);
    option.name = json::required<QString>(object, u"name"_s);
    return option;
}

QJsonObject CountryOption::toJson() const { return QJsonObject{{u"code"_s, code}, {u"name"_s, name}}; }

QList<CountryOption> AppCountryCatalog::options(const QString& localeId)
{
    const QStringList codes = icu::regionCodes();
    QList<CountryOption> out;
    out.reserve(codes.size());
    for (const QString& raw : codes) {
        const QString code = raw.toUpper();
        const QString name = icu::regionName(code, localeId);
        // A region ICU cannot name shows its code instead of a blank row.
        out.append({code, name.isEmpty() ? code : name});
    }
    // Sorting follows the person's current locale, even when the names were requested in another.
    const QString orderLocale = currentLocaleId();
    std::stable_sort(out.begin(), out.end(), [&orderLocale](const CountryOption& a, const CountryOption& b) {
        const int byName = icu::compare(a.name, b.name, orderLocale);
        // Equal names fall back to the code, which keeps the order fixed.
        return byName != 0 ? byName < 0 : a.code < b.code;
    });
    return out;
}

CountryOption AppCountryCatalog::option(const std::optional<QString>& codeOrName, const QString& localeId)
{
    const QList<CountryOption> all = options(localeId);
    const QString trimmed = codeOrName ? codeOrName->trimmed() : QString();
    // An absent or blank value selects the first country in sorted order.
    if (trimmed.isEmpty())
        return all.isEmpty() ? CountryOption{} : all.first();
    // All codes are tried before any name, so a code match wins.
    for (const CountryOption& option : all) {
        if (option.code.compare(trimmed, Qt::CaseInsensitive) == 0)
            return option;
    }
    for (const CountryOption& option : all) {
        if (option.name.compare(trimmed, Qt::CaseInsensitive) == 0)
            return option;
    }
    // Profiles and the backend keep English names whatever the interface's language is.
    const QString english = QStringLiteral("en_US");
    if (localeId != english) {
        for (const CountryOption& option : options(english)) {
            // The code found leads back to the localised entry: "Germany" with de_DE matches DE
            // here, and the second call returns it as "Deutschland".
            if (option.name.compare(trimmed, Qt::CaseInsensitive) == 0)
                return AppCountryCatalog::option(option.code, localeId);
        }
    }
    // Unknown text is kept as both code and name, so the returned code need not be a region code.
    return {trimmed, trimmed};
}

} // namespace yorvane
