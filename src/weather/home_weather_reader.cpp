/*
 * Produces the weather snapshot for the home dashboard. A load answers with sample data in demo
 * mode, else with weather for the saved city, else for the desktop's position. The saved city is
 * read again at several points, because it can change while a search or a position request runs.
 * The city path geocodes first and then asks the forecaster; the position path may turn to the
 * city path when no position is available. Geocoder and forecaster exceptions become snapshots
 * that describe the problem.
 */
#include "weather/home_weather_reader.h"

#include "localization/app_localization.h"
#include "weather/home_weather_location_text.h"
#include "weather/open_meteo_weather_client.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcWeather, "yorvane.weather-location")

const QString kCityNotFound = u"We could not find that city. Try City, Country."_s;

// An hour of "17" gives the id "demo-17" and a label made from "T17:00" in the chosen clock
// format. The visual kind is the same for all demo hours; only the symbol and the day flag set the
// evening apart.
HomeWeatherForecastPoint demoPoint(const QString& hour, const QString& temperature, const QString& symbol, bool day,
                                   const QString& localeId, TimeFormatStyle timeFormat)
{
    HomeWeatherForecastPoint point;
    point.id = u"demo-"_s + hour;
    // Read on the person's clock, as a real forecast's hours are.
    point.timeLabel = OpenMeteoWeatherClient::hourLabel(u"T"_s + hour + u":00"_s, localeId, timeFormat);
    point.temperature = temperature;
    point.systemImage = symbol;
    point.visualKind = HomeWeatherVisualKind::partlyCloudy;
    point.isDay = day;
    return point;
}

} // namespace

const QString HomeWeatherReader::manualLocationKey = u"yorvane.home.weather.manualLocation"_s;
const QString HomeWeatherReader::demoPlace = u"Berlin, DE"_s;

HomeWeatherReader::HomeWeatherReader(Services services)
    : services_(std::move(services))
{
}

// A missing entry and a blank one both read as empty, which callers take as no saved city.
QString HomeWeatherReader::manualLocation() const
{
    return services_.defaults->text(manualLocationKey).value_or(QString()).trimmed();
}

// Blank input removes the entry instead of storing an empty text, and load() then uses the
// desktop's position.
void HomeWeatherReader::saveManualLocation(const QString& value) const
{
    const QString city = value.trimmed();
    if (city.isEmpty())
        services_.defaults->remove(manualLocationKey);
    else
        services_.defaults->setText(manualLocationKey, city);
}

QString HomeWeatherReader::conciseError(const Error& error)
{
    const QString message = error.message().trimmed();
    return message.isEmpty() ? u"Provider did not return weather data."_s : message;
}

// The weather values are fixed, but the update time comes from the service clock and the hour
// labels follow the locale and time format.
HomeWeatherSnapshot HomeWeatherReader::demoSnapshot(const QString& localeId, TimeFormatStyle timeFormat) const
{
    const QDateTime now = services_.now();
    HomeWeatherSnapshot snapshot;
    snapshot.state = HomeWeatherState::ready;
    snapshot.systemImage = u"cloud.sun.fill"_s;
    snapshot.headline = u"22°C"_s;
    snapshot.detail = u"Partly cloudy"_s;
    snapshot.temperature = u"22°C"_s;
    snapshot.condition = u"Partly cloudy"_s;
    snapshot.locationLabel = demoPlace;
    snapshot.updatedLabel = services_.timeLabel(now);
    snapshot.updatedAt = now;
    snapshot.visualKind = HomeWeatherVisualKind::partlyCloudy;
    snapshot.isDay = true;
    snapshot.forecast = {demoPoint(u"17"_s, u"22°C"_s, u"cloud.sun.fill"_s, true, localeId, timeFormat),
                         demoPoint(u"18"_s, u"21°C"_s, u"cloud.sun.fill"_s, true, localeId, timeFormat),
                         demoPoint(u"19"_s, u"20°C"_s, u"cloud.moon.fill"_s, false, localeId, timeFormat)};
    return snapshot;
}

HomeWeatherSnapshot HomeWeatherReader::load(bool requestsLocationPermission, bool ignoresManualLocation,
                                            const QString& languageCode, const LocalePreferences& preferences,
                                            const CancellationToken& cancel) const
{
    const QString localeId =
        AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
    // Checked before the settings are read, so demo mode uses neither the saved city nor the
    // geocoder, forecaster or location service.
    if (services_.demoMode())
        return demoSnapshot(localeId, preferences.timeFormat);
    const QString stored = manualLocation();
    if (stored.isEmpty() || ignoresManualLocation)
        return desktopLocationWeather(requestsLocationPermission, languageCode, preferences, localeId, cancel);
    // Read again: the city may have been removed meanwhile.
    const QString city = manualLocation();
    if (city.isEmpty())
        return HomeWeatherSnapshot::locationPermissionNeeded(kCityNotFound, stored);
    return cityWeather(city, languageCode, preferences, localeId, cancel);
}

// Both callers pass a non-empty, trimmed city, and the comparison with the stored text below
// relies on that trimming. The geocoder's first hit is taken as the match.
HomeWeatherSnapshot HomeWeatherReader::cityWeather(const QString& city, const QString& languageCode,
                                                   const LocalePreferences& preferences, const QString& localeId,
                                                   const CancellationToken& cancel) const
{
    std::optional<Placemark> found;
    try {
        const QList<Placemark> places = services_.geocoder->geocode(city, localeId, cancel);
        if (!places.isEmpty())
            found = places.first();
    } catch (const std::exception& error) {
        // A search that got no answer says nothing about the city: without a network the city is as good as
        // before, and asking the person to type it again would send them the wrong way.
        qCDebug(lcWeather) << "City search failed:" << error.what();
        return HomeWeatherSnapshot::providerUnavailable(city, u"The place search could not be reached."_s);
    }
    // An empty result and a hit without coordinates are handled alike, since the forecaster needs
    // a position.
    if (!found || !found->position)
        return HomeWeatherSnapshot::locationPermissionNeeded(kCityNotFound, city);

    const QString label = HomeWeatherLocationText::placeLabel(*found, city, localeId);
    // The resolved label replaces what was typed: "lyon" may be saved as "Lyon, France", and later
    // loads search for that. A removed entry fails the check, so it isn't brought back.
    if (label != city) {
        // Only over the city this load read: a city the person saved while the search ran stays.
        services_.defaults->replaceTextIf(
            manualLocationKey,
            [&](const std::optional<QString>& current) { return current && current->trimmed() == city; }, label);
    }
    // A failure here reports the label rather than the typed city, as the place itself was found.
    try {
        return services_.forecaster->load(*found->position, label, languageCode, preferences, cancel);
    } catch (const std::exception& error) {
        qCDebug(lcWeather) << "Weather for a city failed:" << error.what();
        return HomeWeatherSnapshot::providerUnavailable(label, u"Provider did not return data."_s);
    }
}

// Reached without a saved city or when the caller ignores it. The saved city is then only a
// fallback, read after the position request fails, so one saved during the wait still counts.
HomeWeatherSnapshot HomeWeatherReader::desktopLocationWeather(bool requestsLocationPermission,
                                                              const QString& languageCode,
                                                              const LocalePreferences& preferences,
                                                              const QString& localeId,
                                                              const CancellationToken& cancel) const
{
    GeoFix fix;
    try {
        fix = services_.location->currentLocation(requestsLocationPermission, cancel);
    } catch (const LocationError& error) {
        using Reason = LocationError::Reason;
        const QString city = manualLocation();
        switch (error.reason()) {
        case Reason::permissionDenied:
            qCInfo(lcWeather) << "Current-location weather is blocked by the desktop's permission";
            if (!city.isEmpty())
                return cityWeather(city, languageCode, preferences, localeId, cancel);
            return HomeWeatherSnapshot::locationPermissionNeeded(
                u"Allow location access or enter a city manually."_s, u"Permission needed"_s);
        // A saved city isn't used here, unlike in the other cases: the answer is a prompt to set a
        // location.
        case Reason::permissionNotRequested:
            qCInfo(lcWeather) << "Current-location weather needs an explicit permission request";
            return HomeWeatherSnapshot::locationPermissionNeeded(
                u"Set a weather location to show local conditions."_s, u"Not set"_s);
        case Reason::servicesDisabled:
            qCInfo(lcWeather) << "Current-location weather is blocked because location services are off";
            if (!city.isEmpty())
                return cityWeather(city, languageCode, preferences, localeId, cancel);
            return HomeWeatherSnapshot::locationPermissionNeeded(
                u"Turn on location services or enter a city manually."_s, u"Location off"_s);
        // Other reasons are logged with domain and code, since the snapshot carries just the
        // message, and that only without a saved city.
        default:
            qCCritical(lcWeather).nospace() << "Current-location weather failed domain=" << error.domain()
                                            << " code=" << error.code();
            if (!city.isEmpty())
                return cityWeather(city, languageCode, preferences, localeId, cancel);
            return HomeWeatherSnapshot::locationPermissionNeeded(conciseError(error), u"Manual location"_s);
        }
    }
    // No reverse geocoder: the place is shown by its coordinates.
    const QString label = QString::asprintf("%.2f, %.2f", fix.latitude, fix.longitude);
    HomeWeatherSnapshot result;
    try {
        // The forecaster gets the full coordinates; only the label is rounded, as 45.764 and
        // 4.8357 become "45.76, 4.84".
        result = services_.forecaster->load({fix.latitude, fix.longitude}, label, languageCode, preferences, cancel);
    } catch (const std::exception& error) {
        qCDebug(lcWeather) << "Weather for this computer's position failed:" << error.what();
        result = HomeWeatherSnapshot::providerUnavailable(label, u"Weather provider did not return data."_s);
    }
    qCInfo(lcWeather).nospace() << "Current-location weather finished state=" << result.stateText();
    return result;
}

} // namespace yorvane
