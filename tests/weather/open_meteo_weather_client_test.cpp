// The forecast client against a loopback forecast service: what it asks, how it reads every kind of answer,
// and how codes, temperatures and hours are shown.

#include "weather/open_meteo_weather_client.h"

#include "platform/curl_web_fetcher.h"
#include "support/backend/loopback_backend.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

namespace yorvane::test {
namespace {

// Tests the forecast client in two layers. The fixture tests send real HTTP requests to a local
// server, which replies with JSON built by the helpers below, and check the request, the snapshot
// or the exception. The remaining tests call the static functions for codes, temperatures, hours
// and forecast points directly. This fixed instant serves as the client's clock, so the update
// time in a snapshot can be compared exactly.
const QDateTime kNow(QDate(2026, 5, 15), QTime(12, 0), QTimeZone::utc());
const QString kPath = "/v1/forecast";

// The parameters are JSON values rather than numbers so that a test can put in a wrong type, such
// as the text "warm" for the temperature.
QJsonObject current(QJsonValue temperature = 21.4, QJsonValue code = 2, QJsonValue isDay = 1)
{
    return {{"temperature_2m", temperature}, {"weather_code", code}, {"is_day", isDay}};
}

// Builds four parallel arrays starting at 14:00. Entry n has the temperature 20 + n, code 0 when n
// is even and 61 when it is odd, and daylight for the first three entries. Entry 4 is thus 18:00,
// 24 degrees, code 0, at night. The expected forecast points further down are derived from this
// pattern.
QJsonObject hourly(int hours)
{
    QJsonArray time, temperature, code, isDay;
    for (int hour = 0; hour < hours; ++hour) {
        // The hour is padded to two digits but does not roll over to the next day, so counts above
        // ten would produce hours past 23.
        time.append(QString("2026-05-15T%1:00").arg(14 + hour, 2, 10, QChar('0')));
        temperature.append(20.0 + hour);
        code.append(hour % 2 == 0 ? 0 : 61);
        isDay.append(hour < 3 ? 1 : 0);
    }
    return {{"time", time}, {"temperature_2m", temperature}, {"weather_code", code}, {"is_day", isDay}};
}

QJsonObject forecastBody(int hours = 8) { return {{"current", current()}, {"hourly", hourly(hours)}}; }

LocalePreferences preferences(const QString& country = "GB", TimeFormatStyle time = TimeFormatStyle::h24)
{
    LocalePreferences p;
    p.countryCode = country;
    p.timeFormat = time;
    return p;
}

class OpenMeteoWeatherClientTest : public ::testing::Test {
protected:
    // The last two settings replace the clock and the formatting of the update time. The label is
    // a constant, so these tests do not depend on locale or time zone data for it.
    OpenMeteoWeatherClient client() const
    {
        return OpenMeteoWeatherClient(std::make_shared<CurlWebFetcher>(),
                                      {QUrl(backend.origin()), "Open-Meteo", [] { return kNow; },
                                       [](const QDateTime&) { return QString("12:00"); }});
    }
    HomeWeatherSnapshot load(GeoCoordinate where = {51.5, -0.1275})
    {
        return client().load(where, "London, United Kingdom", "en", preferences());
    }

    LoopbackBackend backend;
};

TEST_F(OpenMeteoWeatherClientTest, AsksForSixQueryItemsInOrderWithItsOwnUserAgentOnly)
{
    backend.on("GET", kPath, ScriptedReply::json(forecastBody()));
    // Coordinates are sent with exactly five decimals: 151.209296 is rounded to "151.20930" with
    // its final zero kept, and 0 is written out as "0.00000".
    const struct {
        const char* name;
        GeoCoordinate where;
        const char* latitude;
        const char* longitude;
    } cases[] = {
        {"west of Greenwich", {51.5, -0.1275}, "51.50000", "-0.12750"},
        {"south and east", {-33.868820, 151.209296}, "-33.86882", "151.20930"},
        {"origin", {0, 0}, "0.00000", "0.00000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the requests of earlier rows would still be counted, and the check for a
        // single request would fail from the second row on.
        backend.clearRequests();
        load(c.where);
        const QList<RecordedRequest> requests = backend.requests("GET", kPath);
        // An assertion that ends the test is needed here, since the next line reads the first
        // element of the list.
        ASSERT_EQ(requests.size(), 1);
        const RecordedRequest& request = requests.first();
        // Comparing whole lists of pairs fixes the order of the items as well as their values, and
        // an additional item would fail too.
        const QList<std::pair<QString, QString>> expected = {
            {"latitude", c.latitude},
            {"longitude", c.longitude},
            {"current", "temperature_2m,weather_code,is_day"},
            {"hourly", "temperature_2m,weather_code,is_day"},
            {"forecast_hours", "8"},
            {"timezone", "auto"},
        };
        EXPECT_EQ(request.query, expected);
        EXPECT_EQ(request.header("User-Agent"), std::optional<QString>("Yorvane Linux App"));
        EXPECT_FALSE(request.header("Authorization").has_value());
        EXPECT_FALSE(request.header("Cookie").has_value());
        EXPECT_TRUE(request.body.isEmpty());
    }
}

TEST_F(OpenMeteoWeatherClientTest, SucceedsOnlyForA2xxAnswerThatReadsAsAForecast)
{
    QJsonObject withoutHourly{{"current", current()}};
    QJsonObject nullHourly{{"current", current()}, {"hourly", QJsonValue::Null}};
    QJsonObject hourlyWithoutIsDay{{"current", current()}, {"hourly", hourly(8)}};
    // Reading a nested JSON object gives a copy. It has to be changed and then stored back under
    // "hourly", or the body would stay complete.
    QJsonObject partial = hourlyWithoutIsDay["hourly"].toObject();
    partial.remove("is_day");
    hourlyWithoutIsDay["hourly"] = partial;
    QJsonObject textTemperature{{"current", current("warm")}};
    QJsonObject unequal = forecastBody(8);
    QJsonObject shortened = unequal["hourly"].toObject();
    // Three temperatures stand beside eight entries in the other arrays. The shortest array sets
    // the usable length, and the first entry is skipped, which leaves two points.
    shortened["temperature_2m"] = QJsonArray{20.0, 21.0, 22.0};
    unequal["hourly"] = shortened;

    enum class Outcome { ready, serviceError, decodingError };
    // The status is judged before the body, so a 404 or 500 fails even with a well-formed
    // forecast. A missing or null "hourly" is accepted and gives no points, but one that lacks a
    // needed array makes the whole answer undecodable. The points column matters for ready rows
    // alone.
    const struct {
        const char* name;
        ScriptedReply reply;
        Outcome outcome;
        qsizetype points;
    } cases[] = {
        {"200", ScriptedReply::json(forecastBody()), Outcome::ready, 4},
        {"299", ScriptedReply::json(forecastBody(), 299), Outcome::ready, 4},
        {"404 with a forecast", ScriptedReply::json(forecastBody(), 404), Outcome::serviceError, 0},
        {"500 with a forecast", ScriptedReply::json(forecastBody(), 500), Outcome::serviceError, 0},
        {"no hourly", ScriptedReply::json(withoutHourly), Outcome::ready, 0},
        {"null hourly", ScriptedReply::json(nullHourly), Outcome::ready, 0},
        {"hourly without is_day", ScriptedReply::json(hourlyWithoutIsDay), Outcome::decodingError, 0},
        {"temperature as text", ScriptedReply::json(textTemperature), Outcome::decodingError, 0},
        {"not JSON", ScriptedReply::text(200, "<html>"), Outcome::decodingError, 0},
        {"arrays of unequal length", ScriptedReply::json(unequal), Outcome::ready, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.on("GET", kPath, c.reply);
        switch (c.outcome) {
        case Outcome::ready: {
            const HomeWeatherSnapshot snapshot = load();
            EXPECT_EQ(snapshot.state, HomeWeatherState::ready);
            EXPECT_EQ(snapshot.forecast.size(), c.points);
            break;
        }
        case Outcome::serviceError:
            EXPECT_THROW(load(), WeatherServiceError);
            break;
        case Outcome::decodingError:
            EXPECT_THROW(load(), DecodingError);
            break;
        }
    }
}

TEST_F(OpenMeteoWeatherClientTest, NoAnswerFailsWithTheTransportError)
{
    // Nothing is expected to listen on this loopback port, so the connection fails before there is
    // any status or body. That must surface as the fetcher's own error type, not as a service or
    // decoding error.
    const QUrl closed("http://127.0.0.1:1");
    const OpenMeteoWeatherClient unreachable(std::make_shared<CurlWebFetcher>(), {closed, "Open-Meteo"});
    EXPECT_THROW(unreachable.load({1, 2}, "x", "en", preferences()), WebFetchError);
}

TEST_F(OpenMeteoWeatherClientTest, AReadySnapshotCarriesConditionServiceNameAndTime)
{
    backend.on("GET", kPath, ScriptedReply::json(forecastBody()));
    // The default body has 21.4 degrees, code 2 and daylight 1, which gives "21°C", partly cloudy
    // and the day symbol. Headline and temperature hold the same text, as do detail and condition.
    HomeWeatherSnapshot snapshot = load();
    EXPECT_EQ(snapshot.systemImage, "cloud.sun");
    EXPECT_EQ(snapshot.headline, "21°C");
    EXPECT_EQ(snapshot.temperature, std::optional<QString>("21°C"));
    EXPECT_EQ(snapshot.detail, "Partly cloudy \u00B7 Open-Meteo");
    EXPECT_EQ(snapshot.condition, std::optional<QString>(snapshot.detail));
    EXPECT_EQ(snapshot.locationLabel, "London, United Kingdom");
    EXPECT_EQ(snapshot.updatedLabel, "12:00");
    EXPECT_EQ(snapshot.updatedAt, std::optional<QDateTime>(kNow));
    EXPECT_EQ(snapshot.visualKind, HomeWeatherVisualKind::partlyCloudy);
    EXPECT_EQ(snapshot.isDay, std::optional<bool>(true));

    // The code is still 2 and just the daylight flag changes, so the new symbol comes from the
    // flag alone. This body also has no hourly part, which the current weather does not need.
    backend.on("GET", kPath, ScriptedReply::json(QJsonObject{{"current", current(21.4, 2, 0)}}));
    snapshot = load();
    EXPECT_EQ(snapshot.systemImage, "cloud.moon");
    EXPECT_EQ(snapshot.isDay, std::optional<bool>(false));

    // Only 1 is daylight.
    backend.on("GET", kPath, ScriptedReply::json(QJsonObject{{"current", current(3, 0, 2)}}));
    // A flag of 2 counts as night, so the sun symbol of code 0 turns into the moon.
    snapshot = load();
    EXPECT_EQ(snapshot.systemImage, "moon.stars");
    EXPECT_EQ(snapshot.isDay, std::optional<bool>(false));
}

TEST(OpenMeteoCondition, EveryCodeGroupAndTheRest)
{
    using K = HomeWeatherVisualKind;
    // The rows pick codes from each group and some just outside, such as 44 and 49 around fog.
    // Unlisted codes, negative ones included, get "Conditions" and share the "cloud.sun" symbol
    // with partly cloudy, so the symbol alone does not tell the two apart; the kind does.
    const struct {
        int code;
        const char* label;
        const char* symbol;
        K kind;
    } cases[] = {
        {0, "Clear", "sun.max", K::clear},          {1, "Partly cloudy", "cloud.sun", K::partlyCloudy},
        {2, "Partly cloudy", "cloud.sun", K::partlyCloudy}, {3, "Cloudy", "cloud", K::cloudy},
        {45, "Fog", "cloud.fog", K::fog},            {48, "Fog", "cloud.fog", K::fog},
        {51, "Drizzle", "cloud.drizzle", K::drizzle}, {56, "Drizzle", "cloud.drizzle", K::drizzle},
        {57, "Drizzle", "cloud.drizzle", K::drizzle}, {61, "Rain", "cloud.rain", K::rain},
        {66, "Rain", "cloud.rain", K::rain},         {67, "Rain", "cloud.rain", K::rain},
        {82, "Rain", "cloud.rain", K::rain},         {71, "Snow", "cloud.snow", K::snow},
        {77, "Snow", "cloud.snow", K::snow},         {86, "Snow", "cloud.snow", K::snow},
        {95, "Thunderstorm", "cloud.bolt.rain", K::thunderstorm},
        {96, "Thunderstorm", "cloud.bolt.rain", K::thunderstorm},
        {99, "Thunderstorm", "cloud.bolt.rain", K::thunderstorm},
        {4, "Conditions", "cloud.sun", K::unknown},  {44, "Conditions", "cloud.sun", K::unknown},
        {49, "Conditions", "cloud.sun", K::unknown}, {100, "Conditions", "cloud.sun", K::unknown},
        {-1, "Conditions", "cloud.sun", K::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(OpenMeteoWeatherClient::condition(c.code), (OpenMeteoWeatherClient::Condition{c.label, c.symbol, c.kind}));
    }
}

// A symbol without a night form comes back unchanged, so the function can be given any symbol from
// the table above.
TEST(OpenMeteoCondition, NightSymbolsReplaceOnlySunAndCloudSun)
{
    EXPECT_EQ(OpenMeteoWeatherClient::nightSymbol("sun.max"), "moon.stars");
    EXPECT_EQ(OpenMeteoWeatherClient::nightSymbol("cloud.sun"), "cloud.moon");
    EXPECT_EQ(OpenMeteoWeatherClient::nightSymbol("cloud.rain"), "cloud.rain");
}

TEST(OpenMeteoFormat, TemperaturesAreWholeDegreesInTheRegionsUnit)
{
    // Halves go to the even neighbour: 21.5 and 22.5 both give 22, while 23.5 gives 24. Fahrenheit
    // is converted before rounding: 21.5 °C is 70.7 °F and shows as 71, whereas rounding to 22
    // first would lead to 72. The hour setting in the locale does not affect the unit.
    const struct {
        double celsius;
        const char* localeId;
        const char* expected;
    } cases[] = {
        {21.5, "en_GB", "22°C"},  {22.5, "en_GB", "22°C"}, {23.5, "en_GB", "24°C"},
        {22.5, "de_DE", "22 °C"}, {20.0, "en_US", "68°F"}, {21.5, "en_US@hours=h12", "71°F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.localeId) + " " + std::to_string(c.celsius));
        EXPECT_EQ(OpenMeteoWeatherClient::temperatureLabel(c.celsius, c.localeId), QString::fromUtf8(c.expected));
    }
}

TEST(OpenMeteoFormat, HoursAreThePlacesWallClock)
{
    using T = TimeFormatStyle;
    // The label is made from the text after the "T" with no time zone conversion, because the
    // service already answers in the place's local time. Text that does not split into a numeric
    // hour and minute is shown as it is, so "07:xx" and "7" survive. An hour past the day's end
    // wraps, 25:00 becoming 01:00, and neither empty nor odd input throws.
    const struct {
        const char* time;
        T format;
        const char* expected;
    } cases[] = {
        {"2026-05-15T07:00", T::h24, "07:00"},
        {"2026-05-15T07:00", T::h12, "7:00 AM"},
        {"2026-05-15T19:30", T::h12, "7:30 PM"},
        {"2026-05-15T7", T::h24, "7"},
        {"2026-05-15T07:xx", T::h24, "07:xx"},
        {"14:30", T::h24, "14:30"},
        {"2026-05-15T25:00", T::h24, "01:00"},
        {"", T::h24, ""},
        {"TT", T::h24, "TT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(OpenMeteoWeatherClient::hourLabel(c.time, "en_US", c.format), QString::fromUtf8(c.expected));
    }
}

TEST(OpenMeteoFormat, ForecastPointsSkipTheCurrentHourAndStopAtFour)
{
    // Turns the JSON helper's arrays into the struct that forecastPoints takes, so these cases use
    // the same pattern as the HTTP tests without a server.
    const auto hours = [](int count) {
        const QJsonObject object = hourly(count);
        OpenMeteoWeatherClient::Hourly h;
        for (const QJsonValue v : object["time"].toArray())
            h.time.append(v.toString());
        for (const QJsonValue v : object["temperature_2m"].toArray())
            h.temperature.append(v.toDouble());
        for (const QJsonValue v : object["weather_code"].toArray())
            h.weatherCode.append(v.toInt());
        for (const QJsonValue v : object["is_day"].toArray())
            h.isDay.append(v.toInt());
        return h;
    };
    // Entry 0 is the current hour and is dropped, so one value leaves nothing, three leave two,
    // and eight are cut to the four from 15:00 to 18:00. Each id is the service prefix plus the
    // unformatted time, which keeps it independent of the chosen hour format.
    const struct {
        const char* name;
        std::optional<OpenMeteoWeatherClient::Hourly> hourly;
        QStringList ids;
    } cases[] = {
        {"none", std::nullopt, {}},
        {"one value", hours(1), {}},
        {"three values", hours(3), {"open-meteo-2026-05-15T15:00", "open-meteo-2026-05-15T16:00"}},
        {"eight values",
         hours(8),
         {"open-meteo-2026-05-15T15:00", "open-meteo-2026-05-15T16:00", "open-meteo-2026-05-15T17:00",
          "open-meteo-2026-05-15T18:00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList ids;
        for (const HomeWeatherForecastPoint& point :
             OpenMeteoWeatherClient::forecastPoints(c.hourly, "en_GB", TimeFormatStyle::h24))
            ids.append(point.id);
        EXPECT_EQ(ids, c.ids);
    }

    const QList<HomeWeatherForecastPoint> points =
        OpenMeteoWeatherClient::forecastPoints(hours(8), "en_GB", TimeFormatStyle::h24);
    // The test must stop here if the count is wrong, because index 3 below would lie outside the
    // list.
    ASSERT_EQ(points.size(), 4);
    // Hour 1: code 61 by day; hour 4: code 0 at night.
    EXPECT_EQ(points[0], (HomeWeatherForecastPoint{"open-meteo-2026-05-15T15:00", "15:00", "21°C", "cloud.rain",
                                                   HomeWeatherVisualKind::rain, true}));
    // Point 3 is entry 4 of the source because of the skipped first hour. Its code gives the sun
    // symbol, which the night flag changes to the moon, while the kind stays clear.
    EXPECT_EQ(points[3], (HomeWeatherForecastPoint{"open-meteo-2026-05-15T18:00", "18:00", "24°C", "moon.stars",
                                                   HomeWeatherVisualKind::clear, false}));
}

} // namespace
} // namespace yorvane::test
