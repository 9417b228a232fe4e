/*
 * Builds placemarks and substitutes in-memory lookups for place search and weather loading, so a
 * test can script results and then inspect the requests. Each fake logs its arguments under a
 * mutex before it can throw, so failed calls show up in calls() too. The log and mutex are mutable
 * because the overridden methods are const.
 */
#pragma once

// Stand-ins for the reader's geocoder and forecaster: answers from a table, every call recorded.

#include "weather/place_geocoder.h"
#include "weather/weather_forecaster.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>
#include <stdexcept>

namespace yorvane::test {

inline Placemark place(const QString& locality, const QString& code, const QString& country,
                       std::optional<GeoCoordinate> position = GeoCoordinate{45.75, 4.85},
                       std::optional<QString> region = std::nullopt)
{
    Placemark p;
    // An empty string leaves the field as Placemark constructs it, so place("", "FR", "France")
    // yields a result with no locality assigned.
    if (!locality.isEmpty())
        p.locality = locality;
    if (!code.isEmpty())
        p.isoCountryCode = code;
    if (!country.isEmpty())
        p.country = country;
    p.administrativeArea = std::move(region);
    p.position = position;
    return p;
}

class FakeGeocoder : public PlaceGeocoder {
public:
    QList<Placemark> geocode(const QString& query, const QString& localeId, const CancellationToken&) const override
    {
        std::function<void()> hook;
        {
            const std::lock_guard lock(mutex_);
            calls_.append({query, localeId});
            // The hook is copied out and run with the mutex released; it may call calls() or
            // replace duringSearch, whereas holding this non-recursive lock would deadlock.
            hook = duringSearch;
        }
        if (hook)
            hook();
        const std::lock_guard lock(mutex_);
        // Read after the hook, so a change it makes to failing or answers affects this same
        // search.
        if (failing)
            throw std::runtime_error("no network");
        // Matches the exact query and ignores the locale; an unknown query gives an empty list,
        // not an error.
        return answers.value(query);
    }

    QList<std::pair<QString, QString>> calls() const
    {
        const std::lock_guard lock(mutex_);
        return calls_;
    }

    QHash<QString, QList<Placemark>> answers;
    bool failing = false;
    // Runs inside every search, as another load or the person would act meanwhile.
    std::function<void()> duringSearch;

private:
    mutable std::mutex mutex_;
    mutable QList<std::pair<QString, QString>> calls_;
};

struct ForecastCall {
    GeoCoordinate position;
    QString label;
    QString languageCode;
};

class FakeForecaster : public WeatherForecaster {
public:
    HomeWeatherSnapshot load(const GeoCoordinate& position, const QString& label, const QString& languageCode,
                             const LocalePreferences&, const CancellationToken&) const override
    {
        const std::lock_guard lock(mutex_);
        calls_.append({position, label, languageCode});
        if (failing)
            throw Error(QStringLiteral("Service down"));
        HomeWeatherSnapshot snapshot;
        snapshot.state = HomeWeatherState::ready;
        snapshot.headline = QStringLiteral("18°C");
        // Echoes the caller's label, while state and headline stay fixed whatever the position or
        // language.
        snapshot.locationLabel = label;
        return snapshot;
    }

    QList<ForecastCall> calls() const
    {
        const std::lock_guard lock(mutex_);
        return calls_;
    }

    bool failing = false;

private:
    mutable std::mutex mutex_;
    mutable QList<ForecastCall> calls_;
};

} // namespace yorvane::test
