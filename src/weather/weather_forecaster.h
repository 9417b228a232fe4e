#pragma once

#include "core/async.h"
#include "model/locale_preferences.h"
#include "weather/home_weather_values.h"

#include <QString>

namespace yorvane {

// A place on the globe in degrees (WGS 84).
struct GeoCoordinate {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoCoordinate&) const = default;
};

// Turns a position into ready weather. Implementations are thread-safe and block the calling thread; any
// failure throws (the reader turns it into a snapshot of its own).
class WeatherForecaster {
public:
    virtual ~WeatherForecaster();

    // A snapshot in state `ready` whose place text is `locationLabel`, formatted for the language and the
    // region and clock of `preferences`.
    virtual HomeWeatherSnapshot load(const GeoCoordinate& position, const QString& locationLabel,
                                     const QString& languageCode, const LocalePreferences& preferences,
                                     const CancellationToken& cancel = {}) const = 0;
};

} // namespace yorvane
