/*
 * Wires the desktop weather objects together. One web fetcher serves both the online geocoder and
 * the forecast client, and the reader gets the same location provider and geocoder that the
 * returned bundle exposes to views. The location settings go only into the bundle, as the reader
 * takes no part in them.
 */
#include "weather/weather_services.h"

#include "platform/curl_web_fetcher.h"
#include "platform/desktop_location_provider.h"
#include "weather/offline_place_geocoder.h"
#include "weather/open_meteo_geocoder.h"
#include "weather/open_meteo_weather_client.h"

namespace yorvane {

WeatherServices WeatherServices::desktop(const WeatherConfiguration& configuration,
                                         std::shared_ptr<UserDefaults> defaults, std::function<bool()> demoMode)
{
    const auto fetcher = std::make_shared<CurlWebFetcher>();
    WeatherServices services;
    // The demo keeps to this computer: its city suggestions come from the list of time-zone cities.
    services.geocoder = std::make_shared<SwitchedPlaceGeocoder>(
        std::make_shared<OpenMeteoGeocoder>(fetcher, configuration.geocodingURL),
        std::make_shared<OfflinePlaceGeocoder>(), demoMode);
    // Deleted on the thread that owns it, the one its source answers on.
    services.location = std::shared_ptr<DesktopLocationProvider>(new DesktopLocationProvider(defaults),
                                                                 [](DesktopLocationProvider* p) { p->deleteLater(); });
    services.locationSettings = std::make_shared<DesktopLocationSettings>();
    HomeWeatherReader::Services readerServices;
    readerServices.location = services.location;
    readerServices.geocoder = services.geocoder;
    // The two settings left out of this initializer, the clock and the time label, keep the
    // defaults declared in the struct.
    readerServices.forecaster = std::make_shared<OpenMeteoWeatherClient>(
        fetcher, OpenMeteoWeatherClient::Settings{configuration.forecastURL, configuration.serviceName});
    // Moving is right only here, after the location provider and the switched geocoder took their
    // copies of these arguments. A move placed earlier would hand those objects an empty pointer
    // or function.
    readerServices.defaults = std::move(defaults);
    readerServices.demoMode = std::move(demoMode);
    services.reader = std::make_shared<HomeWeatherReader>(std::move(readerServices));
    return services;
}

} // namespace yorvane
