#pragma once

#include "weather/place_geocoder.h"

#include <functional>
#include <memory>

namespace yorvane {

// Place names without the network: the cities that name this computer's time zones ("Europe/Berlin" →
// Berlin, DE). A name matches by the start of the city's name, ignoring case and accents; "City, Country" is
// narrowed as the online search narrows it. The places carry no position.
class OfflinePlaceGeocoder : public PlaceGeocoder {
public:
    QList<Placemark> geocode(const QString& query, const QString& localeId,
                             const CancellationToken& cancel = {}) const override;
};

// Asks `offline` while `useOffline` says so (the demo workspace, which keeps to this computer), else `online`;
// decided at each call.
class SwitchedPlaceGeocoder : public PlaceGeocoder {
public:
    SwitchedPlaceGeocoder(std::shared_ptr<const PlaceGeocoder> online, std::shared_ptr<const PlaceGeocoder> offline,
                          std::function<bool()> useOffline);

    QList<Placemark> geocode(const QString& query, const QString& localeId,
                             const CancellationToken& cancel = {}) const override;

private:
    std::shared_ptr<const PlaceGeocoder> online_;
    std::shared_ptr<const PlaceGeocoder> offline_;
    std::function<bool()> useOffline_;
};

} // namespace yorvane
