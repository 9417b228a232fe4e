#pragma once

#include "core/async.h"
#include "weather/weather_forecaster.h"

#include <QList>
#include <QString>

#include <optional>

namespace yorvane {

// One place a geocoder found. Every field may be absent.
struct Placemark {
    std::optional<QString> locality;
    std::optional<QString> subAdministrativeArea;
    std::optional<QString> administrativeArea;
    std::optional<QString> name;
    std::optional<QString> isoCountryCode;
    std::optional<QString> country;
    std::optional<GeoCoordinate> position;

    bool operator==(const Placemark&) const = default;
};

// Finds places by a typed name ("Lyon, France"), best match first. Implementations are thread-safe and block
// the calling thread; a failure throws.
class PlaceGeocoder {
public:
    virtual ~PlaceGeocoder();

    // Names come in the language of `localeId` where the service has them.
    virtual QList<Placemark> geocode(const QString& query, const QString& localeId,
                                     const CancellationToken& cancel = {}) const = 0;
};

} // namespace yorvane
