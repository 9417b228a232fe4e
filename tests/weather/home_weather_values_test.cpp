// The weather values: the ready-made snapshots, equality and the update time.

#include "weather/home_weather_values.h"
#include "weather/weather_configuration.h"

#include "support/printers.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace yorvane::test {
namespace {

// Checks plain weather values in memory, with no network involved: the ready-made snapshots, their
// equality, the update time, the translation of condition text and the reading of the
// configuration. The larger tests walk a table of cases, and the trace set at the start of each
// round names the failing row. The tests share no state, so each can run alone and in any order.
TEST(HomeWeatherSnapshot, ReadyMadeSnapshotsCarryNoWeather)
{
    // The two factories take their texts in opposite order: locationPermissionNeeded gets the
    // detail first and the location label second, providerUnavailable the label first and the
    // detail second. The distinct letters "d", "l" and "r" make a swap show up, which the compiler
    // would let pass.
    const struct {
        const char* name;
        HomeWeatherSnapshot snapshot;
        HomeWeatherState state;
        const char* symbol;
        const char* headline;
        const char* detail;
        const char* label;
        const char* updated;
    } cases[] = {
        {"loading", HomeWeatherSnapshot::loading(), HomeWeatherState::loading, "cloud.sun", "Reading local weather",
         "Checking local weather.", "Checking", "Now"},
        {"permission", HomeWeatherSnapshot::locationPermissionNeeded("d", "l"), HomeWeatherState::locationPermissionNeeded,
         "location.slash", "Location permission needed", "d", "l", "No data"},
        {"provider", HomeWeatherSnapshot::providerUnavailable("l", "r"), HomeWeatherState::providerUnavailable,
         "cloud.slash", "Weather unavailable", "r", "l", "No data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.snapshot.state, c.state);
        EXPECT_EQ(c.snapshot.systemImage, c.symbol);
        EXPECT_EQ(c.snapshot.headline, c.headline);
        EXPECT_EQ(c.snapshot.detail, c.detail);
        EXPECT_EQ(c.snapshot.locationLabel, c.label);
        EXPECT_EQ(c.snapshot.updatedLabel, c.updated);
        // These members are optionals, so the test asks whether a value is present, not what it
        // is. An isDay holding false would fail here just as one holding true.
        EXPECT_FALSE(c.snapshot.temperature || c.snapshot.condition || c.snapshot.updatedAt || c.snapshot.isDay);
        EXPECT_EQ(c.snapshot.visualKind, HomeWeatherVisualKind::unknown);
        EXPECT_TRUE(c.snapshot.forecast.isEmpty());
    }
}

TEST(HomeWeatherSnapshot, EqualityFollowsEveryFieldAndTheForecastOrder)
{
    HomeWeatherSnapshot a = HomeWeatherSnapshot::providerUnavailable("l", "r");
    EXPECT_EQ(a, HomeWeatherSnapshot::providerUnavailable("l", "r"));
    const HomeWeatherForecastPoint one{"1", "17:00", "20°C", "cloud", HomeWeatherVisualKind::cloudy, std::nullopt};
    const HomeWeatherForecastPoint two{"2", "18:00", "19°C", "cloud", HomeWeatherVisualKind::cloudy, true};
    // Copying a first keeps all other fields equal, so each comparison below turns on the one
    // thing just changed.
    HomeWeatherSnapshot b = a;
    a.forecast = {one, two};
    // The same two points in the other order must make the snapshots unequal, because the forecast
    // is a sequence of hours and not a set.
    b.forecast = {two, one};
    EXPECT_NE(a, b);
    b.forecast = {one, two};
    EXPECT_EQ(a, b);
    // In a, isDay is still empty. An empty optional differs from one holding false, so "not known"
    // and "night" stay apart.
    b.isDay = false;
    EXPECT_NE(a, b);
}

TEST(HomeWeatherSnapshot, TheUpdateTimeIsAShortTimeInTheGivenLocaleAndZone)
{
    // In May New York is four hours behind UTC, so 16:05 becomes 12:05 there.
    const QDateTime instant(QDate(2026, 5, 15), QTime(16, 5), QTimeZone::utc());
    EXPECT_EQ(HomeWeatherSnapshot::timeLabel(instant, "en_GB", QTimeZone::utc()), "16:05");
    // The character before PM is U+202F, a narrow no-break space. An ordinary space in the
    // expected text would look the same but fail.
    EXPECT_EQ(HomeWeatherSnapshot::timeLabel(instant, "en_US", QTimeZone("America/New_York")),
              QString::fromUtf8("12:05\u202FPM"));
}

// Ready weather keeps its condition in English; only the word of its sky is put in the language, and that word
// is the sky's own ("Clear" is "Klar" here, while clearing a field stays "Löschen").
TEST(WeatherConditionText, TheWordOfTheSkyIsPutInTheLanguage)
{
    using K = HomeWeatherVisualKind;
    // Sets just the two fields these cases vary. The text to translate is passed to
    // localizedWeatherText separately and need not agree with the snapshot, which the mismatched
    // rows below rely on.
    const auto weather = [](HomeWeatherState state, K kind) {
        HomeWeatherSnapshot s;
        s.state = state;
        s.visualKind = kind;
        return s;
    };
    // For ready weather the visual kind names the one English word that may be replaced, and it
    // must be the whole text or be followed by the " · " separator. So "Clear · Open-Meteo"
    // becomes "Klar · Open-Meteo", while "Rainfall" keeps its first four letters although the sky
    // is rain. In the two failure states the kind plays no part and the whole text is looked up,
    // which turns "Clear" into "Löschen".
    const struct {
        const char* name;
        HomeWeatherSnapshot snapshot;
        QString text;
        QString language;
        QString expected;
    } cases[] = {
        {"word and service", weather(HomeWeatherState::ready, K::clear), "Clear · Open-Meteo", "de", "Klar · Open-Meteo"},
        {"word alone", weather(HomeWeatherState::ready, K::clear), "Clear", "ru", "Ясно"},
        {"two words", weather(HomeWeatherState::ready, K::partlyCloudy), "Partly cloudy · Open-Meteo", "ja",
         "晴れ時々曇り · Open-Meteo"},
        {"unknown sky", weather(HomeWeatherState::ready, K::unknown), "Conditions · Open-Meteo", "fr",
         "Conditions météo · Open-Meteo"},
        {"English as it stands", weather(HomeWeatherState::ready, K::rain), "Rain · Open-Meteo", "en",
         "Rain · Open-Meteo"},
        {"a longer word is not the sky's", weather(HomeWeatherState::ready, K::rain), "Rainfall", "de", "Rainfall"},
        {"another sky's word is left", weather(HomeWeatherState::ready, K::snow), "Rain · Open-Meteo", "de",
         "Rain · Open-Meteo"},
        {"a service's word is never a fixed text", weather(HomeWeatherState::ready, K::unknown), "Clear", "de",
         "Clear"},
        {"a failure is looked up whole", weather(HomeWeatherState::locationPermissionNeeded, K::clear),
         "Set a weather location to show local conditions.", "de",
         "Lege einen Wetterstandort fest, um die örtlichen Bedingungen zu sehen."},
        {"no weather, no sky", weather(HomeWeatherState::providerUnavailable, K::clear), "Clear", "de", "Löschen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(localizedWeatherText(c.snapshot, c.text, c.language), c.expected);
    }
    EXPECT_EQ(weatherConditionWord(K::thunderstorm, "tr"), "Gök gürültülü fırtına");
    EXPECT_EQ(weatherConditionWord(K::fog, "en"), "Fog");
}

TEST(WeatherConfiguration, ServiceAddressesMustBeSecureOrOnThisComputer)
{
    const WeatherConfiguration defaults = WeatherConfiguration::builtInDefaults();
    EXPECT_EQ(defaults.serviceName, "Open-Meteo");
    EXPECT_EQ(defaults.forecastURL.scheme(), "https");
    // An https address is taken for a remote host, plain http just for the two loopback names,
    // with or without regard to the port. Other values, the empty one included, fall back to the
    // default without an error.
    const struct {
        const char* configured;
        bool taken;
    } cases[] = {
        {"https://weather.example.test", true}, {"http://127.0.0.1:8080", true},   {"http://localhost:9", true},
        {"http://weather.example.test", false}, {"ftp://weather.example.test", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configured);
        // An invalid QVariant stands for a key that is not configured. As the lookup answers a
        // single key, the geocoding address must keep its default whatever happens to the forecast
        // address.
        const WeatherConfiguration configuration = WeatherConfiguration::fromLookup([&](const QString& key) {
            return key == "YorvaneWeatherForecastURL" ? QVariant(QString(c.configured)) : QVariant();
        });
        EXPECT_EQ(configuration.forecastURL, c.taken ? QUrl(c.configured) : defaults.forecastURL);
        EXPECT_EQ(configuration.geocodingURL, defaults.geocodingURL);
    }
    // The blanks around the configured name are trimmed before it is used.
    const WeatherConfiguration named = WeatherConfiguration::fromLookup(
        [](const QString& key) { return key == "YorvaneWeatherServiceName" ? QVariant(QString(" Met ")) : QVariant(); });
    EXPECT_EQ(named.serviceName, "Met");
}

} // namespace
} // namespace yorvane::test
