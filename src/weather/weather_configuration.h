#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

namespace yorvane {

// Where weather and place names come from. Each value comes from the user's configuration file (keys
// YorvaneWeatherForecastURL, YorvaneWeatherGeocodingURL, YorvaneWeatherServiceName in
// ~/.config/Yorvane/Yorvane.conf), else from the defaults the program was built with. A service address must
// be https, or plain http to this computer; any other configured address is ignored for the default.
struct WeatherConfiguration {
    QUrl forecastURL;
    QUrl geocodingURL;
    // Named after the condition in every weather detail ("Rain · Open-Meteo").
    QString serviceName;

    bool operator==(const WeatherConfiguration&) const = default;

    static WeatherConfiguration builtInDefaults();
    // `lookup` gives the raw value of a key, or an invalid QVariant when there is none.
    static WeatherConfiguration fromLookup(const std::function<QVariant(const QString& key)>& lookup);
    static WeatherConfiguration fromUserConfiguration();
};

} // namespace yorvane
