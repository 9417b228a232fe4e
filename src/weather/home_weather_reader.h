#pragma once

#include "core/async.h"
#include "model/locale_preferences.h"
#include "platform/location_provider.h"
#include "platform/user_defaults.h"
#include "weather/home_weather_values.h"
#include "weather/place_geocoder.h"
#include "weather/weather_forecaster.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace yorvane {

// The one way to weather: decides where the weather is for (the demo place, the city the person typed, or
// this computer's position), finds the coordinates, asks the forecaster and always answers with a snapshot;
// every failure is a snapshot with fixed texts, never an exception. Thread-safe and blocking: callers run
// load() off the GUI thread. Nothing is cached between loads; the stored city is the only state, and a load
// may rewrite it in its normalised "City, Country" form.
class HomeWeatherReader {
public:
    struct Services {
        std::shared_ptr<LocationProvider> location;
        std::shared_ptr<const PlaceGeocoder> geocoder;
        std::shared_ptr<const WeatherForecaster> forecaster;
        std::shared_ptr<UserDefaults> defaults;
        // Whether the application runs the marketing demo (read at each load).
        std::function<bool()> demoMode = [] { return false; };
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
        std::function<QString(const QDateTime&)> timeLabel = [](const QDateTime& instant) {
            return HomeWeatherSnapshot::timeLabel(instant);
        };
    };

    // The user default that holds the weather city, trimmed.
    static const QString manualLocationKey;
    // The place the demo shows.
    static const QString demoPlace;

    explicit HomeWeatherReader(Services services);

    // `requestsLocationPermission`: the desktop may ask the person for location access.
    // `ignoresManualLocation`: this computer's position is tried first even when a city is stored (the city
    // still serves when the position cannot be had).
    HomeWeatherSnapshot load(bool requestsLocationPermission, bool ignoresManualLocation, const QString& languageCode,
                             const LocalePreferences& preferences, const CancellationToken& cancel = {}) const;

    // Stores the city trimmed, or removes it when nothing is left.
    void saveManualLocation(const QString& value) const;
    // The stored city, trimmed; empty when there is none.
    QString manualLocation() const;

    HomeWeatherSnapshot demoSnapshot(const QString& localeId, TimeFormatStyle timeFormat) const;
    // An error's sentence for a snapshot: its message trimmed, or a fixed sentence when that is empty.
    static QString conciseError(const Error& error);

private:
    HomeWeatherSnapshot cityWeather(const QString& city, const QString& languageCode,
                                    const LocalePreferences& preferences, const QString& localeId,
                                    const CancellationToken& cancel) const;
    HomeWeatherSnapshot desktopLocationWeather(bool requestsLocationPermission, const QString& languageCode,
                                               const LocalePreferences& preferences, const QString& localeId,
                                               const CancellationToken& cancel) const;

    Services services_;
};

} // namespace yorvane
