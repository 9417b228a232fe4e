/*
 * Turns a typed "City, Country" into a request to the place search, and the JSON answer into
 * placemarks. geocode() runs the whole path: it splits the text, asks for the first part, checks
 * the status, decodes the body and lets narrow() filter by the remaining parts. The static steps
 * share no state. An answer without matches is an empty list, while a bad status or an unreadable
 * body is thrown.
 */
#include "weather/open_meteo_geocoder.h"

#include "core/icu_locale.h"
#include "core/json.h"
#include "weather/open_meteo_weather_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The service's answer size: enough for a common name's namesakes across countries.
const QString kResultCount = u"10"_s;

std::optional<QString> textField(const QJsonObject& object, const QString& key)
{
    return json::lenient<QString>(object, key);
}

} // namespace

// The offline geocoder derives from the same class, so it needs this definition at link time too.
PlaceGeocoder::~PlaceGeocoder() = default;

OpenMeteoGeocoder::OpenMeteoGeocoder(std::shared_ptr<const WebFetcher> fetcher, QUrl serviceURL)
    : fetcher_(std::move(fetcher)), serviceURL_(std::move(serviceURL))
{
}

QUrl OpenMeteoGeocoder::requestURL(const QUrl& serviceURL, const QString& name, const QString& languageCode)
{
    // Trailing slashes go first so that a path prefix joins cleanly: "/geo/" becomes
    // "/geo/v1/search", not "/geo//v1/search".
    QUrl url = serviceURL;
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + u"/v1/search"_s);
    // Every value fully encoded: a typed name may hold "&", "+", "=" or "#".
    const auto encoded = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    // All values go into one arg() call on purpose. "A&B" is encoded as "A%26B", and a chain of
    // arg() calls would take the "%26" in it for a place marker.
    url.setQuery(u"name=%1&count=%2&language=%3&format=json"_s.arg(encoded(name), kResultCount, encoded(languageCode)),
                 QUrl::StrictMode);
    return url;
}

QList<Placemark> OpenMeteoGeocoder::decode(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw DecodingError(u"The place search's answer is not a JSON object."_s);
    // A missing list means that nothing matched, unlike a body that is not an object, which is an
    // error.
    const std::optional<QJsonArray> results = json::optional<QJsonArray>(document.object(), u"results"_s);
    QList<Placemark> places;
    if (!results)
        return places;
    for (const QJsonValue& value : *results) {
        // An entry that is not an object is passed over and the others are kept.
        if (!value.isObject())
            continue;
        const QJsonObject item = value.toObject();
        Placemark place;
        place.name = textField(item, u"name"_s);
        place.locality = place.name;
        place.subAdministrativeArea = textField(item, u"admin2"_s);
        place.administrativeArea = textField(item, u"admin1"_s);
        place.isoCountryCode = textField(item, u"country_code"_s);
        place.country = textField(item, u"country"_s);
        const std::optional<double> latitude = json::lenient<double>(item, u"latitude"_s);
        const std::optional<double> longitude = json::lenient<double>(item, u"longitude"_s);
        // A position needs both numbers. A place with only one of them stays in the list without a
        // position, so users of the list must check for it.
        if (latitude && longitude)
            place.position = GeoCoordinate{*latitude, *longitude};
        places.append(std::move(place));
    }
    return places;
}

// Keeps the order of the places. A qualifier must equal a whole name after folding, so "Fran" does
// not find France, and one unmatched qualifier drops the place. "Lyon, Rhône, FR" passes when one
// field holds "Rhône" and another "FR".
QList<Placemark> OpenMeteoGeocoder::narrow(const QList<Placemark>& places, const QStringList& qualifiers,
                                           const QString& localeId)
{
    if (qualifiers.isEmpty())
        return places;
    QList<Placemark> kept;
    for (const Placemark& place : places) {
        QStringList names;
        for (const std::optional<QString>& field :
             {place.isoCountryCode, place.country, place.administrativeArea, place.subAdministrativeArea}) {
            if (field)
                names.append(icu::fold(field->trimmed()));
        }
        // Adds the country's name in the person's locale, which may differ from the service's:
        // with a German locale "Frankreich" matches FR. Offline places have no other country name.
        if (place.isoCountryCode)
            names.append(icu::fold(icu::regionName(place.isoCountryCode->trimmed().toUpper(), localeId)));
        const bool named = std::all_of(qualifiers.begin(), qualifiers.end(), [&](const QString& qualifier) {
            return names.contains(icu::fold(qualifier));
        });
        if (named)
            kept.append(place);
    }
    return kept;
}

QList<Placemark> OpenMeteoGeocoder::geocode(const QString& query, const QString& localeId,
                                            const CancellationToken& cancel) const
{
    QStringList parts = query.split(u',');
    for (QString& part : parts)
        part = part.trimmed();
    // Removing empty parts lets "Lyon,,France" work like "Lyon, France". With nothing left, no
    // request is sent.
    parts.removeAll(QString());
    if (parts.isEmpty())
        return {};
    const QString name = parts.takeFirst();
    // Only the language is sent: "de_DE", "de-DE" and "de@calendar=gregorian" all give "de". An
    // empty result becomes "en" in the request.
    const QString languageCode = localeId.section(u'_', 0, 0).section(u'-', 0, 0).section(u'@', 0, 0).toLower();
    const WebResponse response = fetcher_->get(
        {requestURL(serviceURL_, name, languageCode.isEmpty() ? u"en"_s : languageCode),
         {{"User-Agent", OpenMeteoWeatherClient::userAgent}}},
        cancel);
    // Tested before decoding, so an error page is reported by its status and not as broken JSON.
    if (response.status < 200 || response.status > 299)
        throw WeatherServiceError(response.status);
    // `parts` no longer holds the name, only the qualifiers. They filter the answer here and are
    // not sent to the service.
    return narrow(decode(response.body), parts, localeId);
}

} // namespace yorvane
