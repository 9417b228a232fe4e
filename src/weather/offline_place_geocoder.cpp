/*
 * Finds places without the network by matching the start of a typed name against the cities in the
 * time zone names, and lets a second geocoder choose between an online and an offline source. The
 * city list is made once, sorted and without duplicates, and then only read, so searches can share
 * it. Country qualifiers go through the online geocoder's narrow(), which keeps both searches to
 * the same rules.
 */
#include "weather/offline_place_geocoder.h"

#include "core/icu_locale.h"
#include "weather/open_meteo_geocoder.h"

#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <mutex>
#include <tuple>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Applied after the qualifiers have narrowed the matches, so a wanted city is not cut off by
// namesakes elsewhere.
constexpr qsizetype kMaxPlaces = 10;

struct ZoneCity {
    QString name;
    // The name as icu::fold gives it, used for matching, sorting and finding duplicates; `name`
    // keeps the spelling to show.
    QString folded;
    QString countryCode;
};

// Every city a zone of the tz database is named after, once per city and country, by name. Made at the first
// search: reading every zone's country takes a moment.
const QList<ZoneCity>& zoneCities()
{
    // The list is written only inside call_once. Threads that arrive during the build wait for it,
    // and afterwards they read without a lock.
    static QList<ZoneCity> cities;
    static std::once_flag made;
    std::call_once(made, [] {
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
            const QList<QByteArray> pieces = id.split('/');
            // Only the zones of a continent or an ocean name a city: "UTC", "Etc/GMT+5" or "US/Eastern" do not.
            static const QList<QByteArray> areas{"Africa", "America", "Antarctica", "Arctic", "Asia",
                                                 "Atlantic", "Australia", "Europe", "Indian", "Pacific"};
            if (pieces.size() < 2 || !areas.contains(pieces.first()))
                continue;
            const QTimeZone zone(id);
            const QLocale::Territory territory = zone.territory();
            if (territory == QLocale::AnyTerritory)
                continue;
            // The last piece is the city, also in names of three pieces:
            // "America/Argentina/Buenos_Aires" gives "Buenos Aires".
            QString name = QString::fromUtf8(pieces.last()).replace(u'_', u' ');
            cities.append({name, icu::fold(name), QLocale::territoryToCode(territory)});
        }
        // Sorting puts equal pairs side by side, which std::unique needs, and puts a name before
        // the longer names it starts, an order geocode() relies on.
        std::sort(cities.begin(), cities.end(), [](const ZoneCity& a, const ZoneCity& b) {
            return std::tie(a.folded, a.countryCode) < std::tie(b.folded, b.countryCode);
        });
        cities.erase(std::unique(cities.begin(), cities.end(),
                                 [](const ZoneCity& a, const ZoneCity& b) {
                                     return a.folded == b.folded && a.countryCode == b.countryCode;
                                 }),
                     cities.end());
    });
    return cities;
}

} // namespace

QList<Placemark> OfflinePlaceGeocoder::geocode(const QString& query, const QString& localeId,
                                               const CancellationToken& /*cancel*/) const
{
    // "Berlin, , DE" gives "Berlin" and "DE". A query of blanks and commas ends here; an empty
    // needle would match the whole list.
    QStringList parts = query.split(u',', Qt::SkipEmptyParts);
    for (QString& part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    if (parts.isEmpty())
        return {};
    const QString needle = icu::fold(parts.takeFirst());
    // By name: a whole name comes before the longer names it starts.
    QList<Placemark> places;
    for (const ZoneCity& city : zoneCities()) {
        if (!city.folded.startsWith(needle))
            continue;
        // The country's name, the regions and the position stay unset. narrow() can therefore
        // match a qualifier only by the country code or by the name the locale gives that code:
        // "Berlin, Germany" is found through DE in an English locale.
        Placemark place;
        place.locality = city.name;
        place.name = city.name;
        place.isoCountryCode = city.countryCode;
        places.append(place);
    }
    return OpenMeteoGeocoder::narrow(places, parts, localeId).mid(0, kMaxPlaces);
}

SwitchedPlaceGeocoder::SwitchedPlaceGeocoder(std::shared_ptr<const PlaceGeocoder> online,
                                             std::shared_ptr<const PlaceGeocoder> offline,
                                             std::function<bool()> useOffline)
    : online_(std::move(online))
    , offline_(std::move(offline))
    , useOffline_(std::move(useOffline))
{
}

QList<Placemark> SwitchedPlaceGeocoder::geocode(const QString& query, const QString& localeId,
                                                const CancellationToken& cancel) const
{
    // Asked once per search. An unset function means online, as calling it would throw. The chosen
    // geocoder must not be null, and its errors pass through unchanged.
    const bool offline = useOffline_ && useOffline_();
    return (offline ? offline_ : online_)->geocode(query, localeId, cancel);
}

} // namespace yorvane
