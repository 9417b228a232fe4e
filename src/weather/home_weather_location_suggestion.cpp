/*
 * Turns geocoder placemarks into a short list of city suggestions. A search hands its hits to the
 * list builder, which converts them one at a time, skips those without a usable title, drops
 * repeated titles and then cuts the list. The query travels along because it becomes part of each
 * suggestion's id. Failures derived from std::exception end as an empty list and a debug log line.
 */
#include "weather/home_weather_location_suggestion.h"

#include "weather/home_weather_location_text.h"

#include <QLoggingCategory>
#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcSuggestions, "yorvane.weather-location")

constexpr qsizetype kMaxSuggestions = 3;

// Blank counts as absent, and order is kept. Results are trimmed, so parts can be compared exactly
// later.
QStringList presentParts(std::initializer_list<std::optional<QString>> fields)
{
    QStringList parts;
    for (const std::optional<QString>& field : fields) {
        if (field && !field->trimmed().isEmpty())
            parts.append(field->trimmed());
    }
    return parts;
}

} // namespace

// The place falls back from locality through the two administrative areas to the name, so a
// placemark with only a name still gets a title.
std::optional<HomeWeatherLocationSuggestion>
HomeWeatherLocationSuggestion::fromPlacemark(const Placemark& placemark, const QString& fallback,
                                             const QString& localeId)
{
    // A present but blank field is still taken here and drops out below, as the first present one wins.
    const std::optional<QString> place = placemark.locality ? placemark.locality
        : placemark.subAdministrativeArea                   ? placemark.subAdministrativeArea
        : placemark.administrativeArea                      ? placemark.administrativeArea
                                                            : placemark.name;
    const std::optional<QString> country =
        HomeWeatherLocationText::countryName(placemark.isoCountryCode, placemark.country, localeId);
    const QStringList titleParts = presentParts({place, country});
    if (titleParts.isEmpty())
        return std::nullopt;
    QStringList subtitleParts = presentParts({placemark.administrativeArea, placemark.isoCountryCode});
    // Compares with whole title parts, not the joined title, and case-sensitively. For locality
    // Berlin, area Berlin and code DE, the title in English is "Berlin, Germany" and the subtitle
    // just "DE".
    subtitleParts.removeIf([&](const QString& part) { return titleParts.contains(part); });

    HomeWeatherLocationSuggestion suggestion;
    suggestion.title = titleParts.join(u", "_s);
    suggestion.subtitle = subtitleParts.join(u" \u00B7 "_s);
    suggestion.id = QStringList{suggestion.title, suggestion.subtitle, fallback}.join(u'|');
    suggestion.searchValue = suggestion.title;
    return suggestion;
}

QList<HomeWeatherLocationSuggestion> HomeWeatherLocationSuggestion::fromPlacemarks(const QList<Placemark>& placemarks,
                                                                                   const QString& query,
                                                                                   const QString& localeId)
{
    QList<HomeWeatherLocationSuggestion> kept;
    QSet<QString> seen;
    for (const Placemark& placemark : placemarks) {
        std::optional<HomeWeatherLocationSuggestion> suggestion = fromPlacemark(placemark, query, localeId);
        if (!suggestion)
            continue;
        // The subtitle is not part of the key: two places titled "Springfield, United States"
        // collapse into the first, even when their regions differ.
        const QString key = suggestion->searchValue.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(std::move(*suggestion));
    }
    // Duplicates are dropped across all placemarks before the cut.
    return kept.mid(0, kMaxSuggestions);
}

QList<HomeWeatherLocationSuggestion> HomeWeatherLocationSuggestion::search(const PlaceGeocoder& geocoder,
                                                                           const QString& query,
                                                                           const QString& localeId,
                                                                           const CancellationToken& cancel)
{
    try {
        return fromPlacemarks(geocoder.geocode(query, localeId, cancel), query, localeId);
    } catch (const std::exception& error) {
        qCDebug(lcSuggestions) << "City search found nothing:" << error.what();
        return {};
    }
}

} // namespace yorvane
