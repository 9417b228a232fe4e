/*
 * Builds display names for places: a country name from a code or a given text, and a "City,
 * Country" label that uses it. Blank parts are left out of a label, so it has no dangling comma.
 */
#include "weather/home_weather_location_text.h"

#include "core/icu_locale.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace yorvane {

QString HomeWeatherLocationText::trimmed(const QString& text) { return text.trimmed(); }

std::optional<QString> HomeWeatherLocationText::countryName(const std::optional<QString>& isoCountryCode,
                                                            const std::optional<QString>& fallback,
                                                            const QString& localeId)
{
    if (isoCountryCode) {
        const QString code = isoCountryCode->trimmed().toUpper();
        // " fr " becomes "FR" and is looked up; "FRA" skips the lookup and leaves the choice to
        // the fallback, as does a code that yields no name.
        if (code.size() == 2) {
            const QString name = icu::regionName(code, localeId).trimmed();
            if (!name.isEmpty())
                return name;
        }
    }
    if (fallback && !fallback->trimmed().isEmpty())
        return fallback->trimmed();
    return std::nullopt;
}

QString HomeWeatherLocationText::placeLabel(const Placemark& placemark, const QString& fallback,
                                            const QString& localeId)
{
    // Unlike the suggestions, this doesn't try the placemark's own name. A blank locality still
    // wins over the areas, leaving just the country.
    const std::optional<QString> city = placemark.locality ? placemark.locality
        : placemark.subAdministrativeArea                  ? placemark.subAdministrativeArea
                                                           : placemark.administrativeArea;
    const std::optional<QString> country = countryName(placemark.isoCountryCode, placemark.country, localeId);
    QStringList parts;
    for (const std::optional<QString>& part : {city, country}) {
        if (part && !part->trimmed().isEmpty())
            parts.append(part->trimmed());
    }
    return parts.isEmpty() ? fallback : parts.join(u", "_s);
}

} // namespace yorvane
