// Place names from a loopback geocoding service: the request, the placemarks read from the answer, and the
// narrowing of "City, Country".

#include "weather/open_meteo_geocoder.h"

#include "weather/open_meteo_weather_client.h"

#include "platform/curl_web_fetcher.h"
#include "support/backend/loopback_backend.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace yorvane::test {
namespace {

// Runs the geocoder with the real curl fetcher against a local HTTP server, so both the request on
// the wire and the reading of the answer are covered. Each test first scripts a reply for this
// path, then calls geocode, and then looks at the placemarks, the recorded request or the
// exception.
const QString kPath = "/v1/search";

// Both coordinates are the same for each result, so places can be told apart by code, country and
// region but not by position.
QJsonObject result(const QString& name, const QString& code, const QString& country, const QString& admin1)
{
    return {{"name", name},       {"country_code", code}, {"country", country}, {"admin1", admin1},
            {"latitude", 45.76}, {"longitude", 4.84}};
}

class OpenMeteoGeocoderTest : public ::testing::Test {
protected:
    OpenMeteoGeocoder geocoder() const
    {
        return OpenMeteoGeocoder(std::make_shared<CurlWebFetcher>(), QUrl(backend.origin()));
    }
    // The framework builds a new fixture for each test, so replies and recorded requests do not
    // carry over from one test to the next.
    LoopbackBackend backend;
};

TEST_F(OpenMeteoGeocoderTest, AsksForTheNameBeforeTheCommaInTheLocalesLanguage)
{
    // An answer without a "results" member means that nothing was found. It gives an empty list,
    // not a decoding error.
    backend.on("GET", kPath, ScriptedReply::json(QJsonObject{}));
    // The ampersand and the accented letter show that the name is escaped: a bare "&" would end
    // the name early and start another query item. The locale is cut down to its language, so
    // "fr_FR@hours=h23" is sent as "fr".
    EXPECT_TRUE(geocoder().geocode("Saint-Étienne & co, France", "fr_FR@hours=h23").isEmpty());
    const QList<RecordedRequest> requests = backend.requests("GET", kPath);
    ASSERT_EQ(requests.size(), 1);
    const QList<std::pair<QString, QString>> expected = {
        {"name", "Saint-Étienne & co"}, {"count", "10"}, {"language", "fr"}, {"format", "json"}};
    EXPECT_EQ(requests[0].query, expected);
    EXPECT_EQ(requests[0].header("User-Agent"), std::optional<QString>("Yorvane Linux App"));
    EXPECT_FALSE(requests[0].header("Cookie").has_value());
}

TEST_F(OpenMeteoGeocoderTest, ResultsBecomePlacemarksNarrowedByTheRestOfTheQuery)
{
    // The American Lyon comes first, so a row below that expects FR cannot pass merely by taking
    // the first result.
    backend.on("GET", kPath,
               ScriptedReply::json(QJsonObject{{"results", QJsonArray{result("Lyon", "US", "United States", "Kansas"),
                                                                      result("Lyon", "FR", "France", "Rhône")}}}));
    const QList<Placemark> all = geocoder().geocode("Lyon", "en_GB");
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[1].locality, std::optional<QString>("Lyon"));
    EXPECT_EQ(all[1].name, std::optional<QString>("Lyon"));
    EXPECT_EQ(all[1].administrativeArea, std::optional<QString>("Rhône"));
    EXPECT_EQ(all[1].isoCountryCode, std::optional<QString>("FR"));
    EXPECT_EQ(all[1].country, std::optional<QString>("France"));
    EXPECT_EQ(all[1].position, std::optional<GeoCoordinate>(GeoCoordinate{45.76, 4.84}));

    // What follows the comma is matched against the country code, the country and the region,
    // ignoring case and accents: "Rhone" finds "Rhône". "Frankreich" matches under de_DE although
    // the reply says "France", so the country's name in the user's language counts too. If nothing
    // matches, the list is empty rather than unfiltered.
    const struct {
        const char* query;
        const char* localeId;
        QStringList countries;
    } cases[] = {
        {"Lyon, France", "en_GB", {"FR"}},
        {"lyon , fr", "en_GB", {"FR"}},
        {"Lyon, Frankreich", "de_DE", {"FR"}},
        {"Lyon, Rhone, France", "en_GB", {"FR"}},
        {"Lyon, Kansas", "en_GB", {"US"}},
        {"Lyon, Spain", "en_GB", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        QStringList countries;
        for (const Placemark& p : geocoder().geocode(c.query, c.localeId))
            countries.append(p.isoCountryCode.value_or(""));
        EXPECT_EQ(countries, c.countries);
    }
}

TEST_F(OpenMeteoGeocoderTest, AFailedAnswerThrows)
{
    // The two failures have different types: a bad status gives WeatherServiceError, while a good
    // status with an unreadable body gives DecodingError.
    backend.on("GET", kPath, ScriptedReply::text(500, "down"));
    EXPECT_THROW(geocoder().geocode("Lyon", "en_GB"), WeatherServiceError);
    backend.on("GET", kPath, ScriptedReply::text(200, "not json"));
    EXPECT_THROW(geocoder().geocode("Lyon", "en_GB"), DecodingError);
}

} // namespace
} // namespace yorvane::test
