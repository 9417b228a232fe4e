#pragma once

#include "core/async.h"
#include "weather/place_geocoder.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace yorvane {

// A city offered under a city field: "Lyon, France" over "Auvergne-Rhône-Alpes · FR".
struct HomeWeatherLocationSuggestion {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString searchValue MEMBER searchValue)

public:
    // Title, subtitle and the query that found it, joined with "|".
    QString id;
    // Place and country joined with ", ".
    QString title;
    // Region and ISO country code joined with " · "; may be empty.
    QString subtitle;
    // What a pick writes into the field: the title.
    QString searchValue;

    bool operator==(const HomeWeatherLocationSuggestion&) const = default;

    // Nothing when the placemark names neither a place nor a country.
    static std::optional<HomeWeatherLocationSuggestion> fromPlacemark(const Placemark& placemark,
                                                                      const QString& fallback, const QString& localeId);
    // Up to three suggestions in the geocoder's order, none two differing only in letter case. Never fails:
    // a geocoder failure gives none. `query` is used as it is (callers pass it trimmed).
    static QList<HomeWeatherLocationSuggestion> search(const PlaceGeocoder& geocoder, const QString& query,
                                                       const QString& localeId, const CancellationToken& cancel = {});
    // The same over placemarks already found.
    static QList<HomeWeatherLocationSuggestion> fromPlacemarks(const QList<Placemark>& placemarks,
                                                               const QString& query, const QString& localeId);
};

} // namespace yorvane
