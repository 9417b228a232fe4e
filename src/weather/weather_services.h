#pragma once

// The weather as views hand it on: the application makes one set of services and gives the handle to each
// weather view's model (`WeatherCityInputModel { weather: root.weather }`). QML holds it without seeing
// inside. Copies share the same services.

#include "platform/location_provider.h"
#include "platform/location_settings.h"
#include "platform/user_defaults.h"
#include "weather/home_weather_reader.h"
#include "weather/place_geocoder.h"
#include "weather/weather_configuration.h"

#include <QObject>

#include <functional>
#include <memory>

namespace yorvane {

class WeatherServices {
    Q_GADGET

public:
    std::shared_ptr<HomeWeatherReader> reader;
    std::shared_ptr<const PlaceGeocoder> geocoder;
    std::shared_ptr<LocationProvider> location;
    std::shared_ptr<LocationSettings> locationSettings;

    bool isNull() const { return !reader; }
    bool operator==(const WeatherServices&) const = default;

    // The desktop's services: the web over libcurl, GeoClue for the position (its provider lives on the
    // calling thread, the GUI thread), GNOME's settings page. `demoMode` tells whether the marketing demo runs.
    static WeatherServices desktop(const WeatherConfiguration& configuration, std::shared_ptr<UserDefaults> defaults,
                                   std::function<bool()> demoMode);
};

} // namespace yorvane
