/*
 * Resolves the weather addresses and the service name one value at a time, so a rejected entry
 * falls back alone and the others still count. Reading the settings file only supplies a lookup
 * function. All checking and falling back happens behind that function, so another source of
 * values gets the same treatment.
 */
#include "weather/weather_configuration.h"

#include "platform/web_fetcher.h"

#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

#ifndef YORVANE_DEFAULT_WEATHER_FORECAST_URL
#define YORVANE_DEFAULT_WEATHER_FORECAST_URL "https://api.open-meteo.com"
#endif
#ifndef YORVANE_DEFAULT_WEATHER_GEOCODING_URL
#define YORVANE_DEFAULT_WEATHER_GEOCODING_URL "https://geocoding-api.open-meteo.com"
#endif
#ifndef YORVANE_DEFAULT_WEATHER_SERVICE_NAME
#define YORVANE_DEFAULT_WEATHER_SERVICE_NAME "Open-Meteo"
#endif

namespace yorvane {

namespace {

// Returns an empty string for a missing key and for a value that is not a single string. QSettings
// reads an unquoted comma in an INI value as a list separator, so a name written as Rain, Wind
// arrives as a list and counts as not set.
QString configuredText(const QVariant& value)
{
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return {};
    return value.toString().trimmed();
}

QUrl configuredURL(const QVariant& value, const QUrl& fallback)
{
    // Strict parsing leaves malformed text as an invalid URL, where QUrl's default mode would try
    // to repair it.
    const QUrl url(configuredText(value), QUrl::StrictMode);
    return WebFetcher::isAllowedAddress(url) ? url : fallback;
}

} // namespace

WeatherConfiguration WeatherConfiguration::builtInDefaults()
{
    return {QUrl(QString::fromUtf8(YORVANE_DEFAULT_WEATHER_FORECAST_URL)),
            QUrl(QString::fromUtf8(YORVANE_DEFAULT_WEATHER_GEOCODING_URL)),
            QString::fromUtf8(YORVANE_DEFAULT_WEATHER_SERVICE_NAME)};
}

WeatherConfiguration WeatherConfiguration::fromLookup(const std::function<QVariant(const QString& key)>& lookup)
{
    const WeatherConfiguration defaults = builtInDefaults();
    const QString name = configuredText(lookup(u"YorvaneWeatherServiceName"_s));
    return {configuredURL(lookup(u"YorvaneWeatherForecastURL"_s), defaults.forecastURL),
            configuredURL(lookup(u"YorvaneWeatherGeocodingURL"_s), defaults.geocodingURL),
            name.isEmpty() ? defaults.serviceName : name};
}

WeatherConfiguration WeatherConfiguration::fromUserConfiguration()
{
    // The keys are looked up without a group, which in an INI file means the [General] section.
    const QSettings settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                 + u"/Yorvane/Yorvane.conf"_s,
                             QSettings::IniFormat);
    return fromLookup([&](const QString& key) { return settings.value(key); });
}

} // namespace yorvane
