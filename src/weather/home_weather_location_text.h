#pragma once

#include "weather/place_geocoder.h"

#include <QString>

#include <optional>

namespace yorvane {

// The place-name rules shared by the weather reader and the city suggestions.
class HomeWeatherLocationText {
public:
    HomeWeatherLocationText() = delete;

    // The locale's name of a two-letter ISO code, else the trimmed fallback, else nothing.
    static std::optional<QString> countryName(const std::optional<QString>& isoCountryCode,
                                              const std::optional<QString>& fallback, const QString& localeId);
    // "City, Country" of a placemark (city: locality, else sub-administrative area, else administrative area);
    // `fallback` when neither is found.
    static QString placeLabel(const Placemark& placemark, const QString& fallback, const QString& localeId);
    // Trimmed of blanks and line breaks at both ends.
    static QString trimmed(const QString& text);
};

} // namespace yorvane
