#pragma once

#include "platform/web_fetcher.h"
#include "weather/place_geocoder.h"

#include <QUrl>

#include <memory>

namespace yorvane {

// Place names through the forecast service's geocoding search. The service matches a place's name only, so
// "City, Country" is asked for by the part before the first comma and the rest narrows the results: each
// further part must name the country (its code, the service's name or the locale's name) or a region of the
// place.
class OpenMeteoGeocoder : public PlaceGeocoder {
public:
    // Scheme, host and any path prefix; "/v1/search" is added to it.
    OpenMeteoGeocoder(std::shared_ptr<const WebFetcher> fetcher, QUrl serviceURL);

    // Throws WebFetchError, WeatherServiceError or DecodingError.
    QList<Placemark> geocode(const QString& query, const QString& localeId,
                             const CancellationToken& cancel = {}) const override;

    static QUrl requestURL(const QUrl& serviceURL, const QString& name, const QString& languageCode);
    // The service's "results" as placemarks, in its order; an answer without results has none.
    static QList<Placemark> decode(const QByteArray& body);
    // The placemarks that every qualifier ("France", "FR", "Rhône") names.
    static QList<Placemark> narrow(const QList<Placemark>& places, const QStringList& qualifiers,
                                   const QString& localeId);

private:
    std::shared_ptr<const WebFetcher> fetcher_;
    QUrl serviceURL_;
};

} // namespace yorvane
