// The weather reader with a fake location provider, geocoder and forecaster: where the weather comes from,
// every failure as a snapshot, the stored city and its normalisation.

#include "weather/home_weather_reader.h"

#include "weather/home_project_stats.h"
#include "weather_fakes.h"

#include "platform/in_memory_location_provider.h"
#include "platform/in_memory_user_defaults.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace yorvane::test {
namespace {

// Loads weather snapshots through a reader built anew for each call over the fixture's fakes, so
// whatever carries over from one load to the next, such as the stored city, lives in those fakes.
// A test sets the fakes' answers or failures, loads, and then checks both the snapshot and which
// services were called. A load takes the stored city or this computer's position, gets a forecast
// for it, and reports a failure at any step as a snapshot with its own texts. The clock is fixed
// at this moment so that times can be compared exactly.
const QDateTime kNow(QDate(2026, 5, 15), QTime(16, 40), QTimeZone::utc());
// Must stay below `kNow`: constants of one file are initialised in the order they are written, and
// this one copies it.
const GeoFix kParisFix{48.8566, 2.3522, kNow};
// The tests read and write the stored city under this key directly, past the reader, so a reader
// that used another key would fail them.
const QString kKey = "yorvane.home.weather.manualLocation";

class HomeWeatherReaderTest : public ::testing::Test {
protected:
    HomeWeatherReaderTest()
    {
        // Both spellings need an answer: a load that finds "Lyon" stores "Lyon, France", and the
        // next load searches for that.
        geocoder->answers.insert("Lyon", {place("Lyon", "FR", "France")});
        geocoder->answers.insert("Lyon, France", {place("Lyon", "FR", "France")});
    }

    // The services share the fixture's fakes, and the `demoMode` callback captures the fixture
    // itself, so a reader must not outlive the test.
    HomeWeatherReader reader()
    {
        HomeWeatherReader::Services services;
        services.location = location;
        services.geocoder = geocoder;
        services.forecaster = forecaster;
        services.defaults = defaults;
        services.demoMode = [this] { return demo; };
        services.now = [] { return kNow; };
        // Fixed whatever time is passed in. It gives the snapshot's updated label; the demo's
        // forecast hours are formatted from the locale preferences instead.
        services.timeLabel = [](const QDateTime&) { return QString("16:40"); };
        return HomeWeatherReader(services);
    }

    // By default a stored city is used and the position is not asked for; `ignoresManualLocation`
    // makes the load try the position first.
    HomeWeatherSnapshot load(bool requestsPermission = false, bool ignoresManualLocation = false)
    {
        return reader().load(requestsPermission, ignoresManualLocation, "en", LocalePreferences());
    }

    // These initialisers run before the constructor's body, which already fills the geocoder.
    // Googletest makes a new fixture for each test, so recorded calls and writes do not leak
    // between tests.
    std::shared_ptr<InMemoryLocationProvider> location = std::make_shared<InMemoryLocationProvider>();
    std::shared_ptr<FakeGeocoder> geocoder = std::make_shared<FakeGeocoder>();
    std::shared_ptr<FakeForecaster> forecaster = std::make_shared<FakeForecaster>();
    std::shared_ptr<InMemoryUserDefaults> defaults = std::make_shared<InMemoryUserDefaults>();
    bool demo = false;
};

// Icon and headline follow from the state alone; only the detail and the label tell one cause from
// another. A failure must carry no weather values, so a single one that is set fails the check.
void expectFailure(const HomeWeatherSnapshot& snapshot, HomeWeatherState state, const QString& detail,
                   const QString& label)
{
    EXPECT_EQ(snapshot.state, state);
    EXPECT_EQ(snapshot.detail, detail);
    EXPECT_EQ(snapshot.locationLabel, label);
    EXPECT_EQ(snapshot.updatedLabel, "No data");
    EXPECT_FALSE(snapshot.temperature || snapshot.condition || snapshot.updatedAt || snapshot.isDay);
    EXPECT_TRUE(snapshot.forecast.isEmpty());
    if (state == HomeWeatherState::locationPermissionNeeded) {
        EXPECT_EQ(snapshot.systemImage, "location.slash");
        EXPECT_EQ(snapshot.headline, "Location permission needed");
    } else {
        EXPECT_EQ(snapshot.systemImage, "cloud.slash");
        EXPECT_EQ(snapshot.headline, "Weather unavailable");
    }
}

TEST_F(HomeWeatherReaderTest, EveryLocationFailureWithoutAStoredCityIsItsOwnSnapshot)
{
    using R = LocationError::Reason;
    // All seven share the state `locationPermissionNeeded`, even where permission is not the
    // cause. A service error shows its own message, unless that is blank as in the last row, where
    // a general text replaces it.
    const struct {
        const char* name;
        LocationError error;
        const char* detail;
        const char* label;
    } cases[] = {
        {"denied", LocationError(R::permissionDenied), "Allow location access or enter a city manually.",
         "Permission needed"},
        {"never asked", LocationError(R::permissionNotRequested), "Set a weather location to show local conditions.",
         "Not set"},
        {"services off", LocationError(R::servicesDisabled), "Turn on location services or enter a city manually.",
         "Location off"},
        {"no fix in time", LocationError(R::unavailable), "Current location is unavailable.", "Manual location"},
        {"already running", LocationError(R::requestInFlight), "A location request is already running.",
         "Manual location"},
        {"service error", LocationError("QGeoPositionInfoSource", 3, "The location service failed."),
         "The location service failed.", "Manual location"},
        {"service error without words", LocationError("QGeoPositionInfoSource", 3, "  "),
         "Provider did not return weather data.", "Manual location"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        location->setAnswer(c.error);
        expectFailure(load(), HomeWeatherState::locationPermissionNeeded, c.detail, c.label);
    }
    // Checked after the loop, so it covers all seven loads: without a position or a city nothing
    // is geocoded or forecast.
    EXPECT_TRUE(forecaster->calls().isEmpty());
    EXPECT_TRUE(geocoder->calls().isEmpty());
}

TEST_F(HomeWeatherReaderTest, ThisComputersPositionIsShownByItsCoordinates)
{
    location->setAnswer(kParisFix);
    const HomeWeatherSnapshot snapshot = load(true);
    EXPECT_EQ(snapshot.state, HomeWeatherState::ready);
    // The permission flag given to `load` reaches the location provider unchanged.
    EXPECT_EQ(location->calls(), QList<bool>{true});
    ASSERT_EQ(forecaster->calls().size(), 1);
    // The forecaster gets the full position; only the label is rounded to two decimals, 48.8566 to
    // "48.86" and 2.3522 to "2.35".
    EXPECT_EQ(forecaster->calls()[0].position, (GeoCoordinate{48.8566, 2.3522}));
    EXPECT_EQ(forecaster->calls()[0].label, "48.86, 2.35");

    // The position was found this time, so the state is `providerUnavailable` and the label keeps
    // the coordinates.
    forecaster->failing = true;
    expectFailure(load(), HomeWeatherState::providerUnavailable, "Weather provider did not return data.",
                  "48.86, 2.35");
}

TEST_F(HomeWeatherReaderTest, AStoredCityIsGeocodedTrimmedAndStoredInItsNormalForm)
{
    defaults->setText(kKey, "  Lyon \n");
    const HomeWeatherSnapshot snapshot = load();
    EXPECT_EQ(snapshot.state, HomeWeatherState::ready);
    EXPECT_EQ(snapshot.locationLabel, "Lyon, France");
    // The search gets the trimmed city, and the locale built from "en" and default preferences,
    // hour setting included.
    EXPECT_EQ(geocoder->calls().first(), (std::pair<QString, QString>{"Lyon", "en_GB@hours=h23"}));
    EXPECT_EQ(defaults->text(kKey), std::optional<QString>("Lyon, France"));
    // The city alone is asked for: this computer's position never is.
    EXPECT_TRUE(location->calls().isEmpty());

    // Counted after the first load has stored "Lyon, France". The second load searches for that
    // text and gets the same label back, so the count must not move.
    const int writes = defaults->writes();
    load();
    EXPECT_EQ(defaults->writes(), writes) << "a stored value equal to the label is not written again";
}

TEST_F(HomeWeatherReaderTest, ACityThatCannotBeFoundOrForecastKeepsItsLabel)
{
    // Two ways of not being found: no placemark at all, and a placemark without a position, which
    // cannot be forecast. Both show the city as it was typed.
    geocoder->answers.insert("Atlantis", {});
    geocoder->answers.insert("Nowhere", {place("Nowhere", "", "", std::nullopt)});
    for (const char* city : {"Atlantis", "Nowhere"}) {
        SCOPED_TRACE(city);
        defaults->setText(kKey, city);
        expectFailure(load(), HomeWeatherState::locationPermissionNeeded,
                      "We could not find that city. Try City, Country.", city);
    }
    // A search that failed (no network) is no empty answer: the weather is unavailable, the city stays.
    geocoder->failing = true;
    defaults->setText(kKey, "Lyon");
    expectFailure(load(), HomeWeatherState::providerUnavailable, "The place search could not be reached.", "Lyon");
    EXPECT_EQ(load().headline, "Weather unavailable");
    EXPECT_EQ(defaults->text(kKey), std::optional<QString>("Lyon"));
    // Up to here no city had a position, so no forecast may have been asked for.
    EXPECT_TRUE(forecaster->calls().isEmpty());

    geocoder->failing = false;
    // Now the city is found and only the forecast fails: the label and the stored value still take
    // the normal form, so storing does not depend on the forecast.
    forecaster->failing = true;
    expectFailure(load(), HomeWeatherState::providerUnavailable, "Provider did not return data.", "Lyon, France");
    EXPECT_EQ(defaults->text(kKey), std::optional<QString>("Lyon, France"));
}

TEST_F(HomeWeatherReaderTest, ThePositionFirstFallsBackToTheStoredCityExceptWhenNeverAsked)
{
    using R = LocationError::Reason;
    defaults->setText(kKey, "Lyon, France");
    // A stored city stands in for a position that was refused or failed. `permissionNotRequested`
    // is the exception: the load reports "Not set" although a city is stored.
    const struct {
        const char* name;
        LocationError error;
        bool cityWeather;
    } cases[] = {
        {"denied", LocationError(R::permissionDenied), true},
        {"services off", LocationError(R::servicesDisabled), true},
        {"no fix", LocationError(R::unavailable), true},
        {"never asked", LocationError(R::permissionNotRequested), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        location->setAnswer(c.error);
        const HomeWeatherSnapshot snapshot = load(false, true);
        if (c.cityWeather) {
            EXPECT_EQ(snapshot.state, HomeWeatherState::ready);
            EXPECT_EQ(snapshot.locationLabel, "Lyon, France");
        } else {
            expectFailure(snapshot, HomeWeatherState::locationPermissionNeeded,
                          "Set a weather location to show local conditions.", "Not set");
        }
    }
    // One request for each case: the position is tried before the city, even where the city's
    // weather is shown in the end.
    EXPECT_EQ(location->calls().size(), 4);
}

TEST_F(HomeWeatherReaderTest, TheDemoAnswersAtOnceAndTouchesNothing)
{
    demo = true;
    defaults->setText(kKey, "Lyon");
    // Taken after the test's own write, so that any later difference comes from the load.
    const int writes = defaults->writes();
    // Both flags are set because outside the demo they would make the load ask for the position.
    const HomeWeatherSnapshot snapshot = load(true, true);
    EXPECT_EQ(snapshot.state, HomeWeatherState::ready);
    EXPECT_EQ(snapshot.headline, "22°C");
    EXPECT_EQ(snapshot.detail, "Partly cloudy");
    EXPECT_EQ(snapshot.locationLabel, HomeWeatherReader::demoPlace);
    EXPECT_EQ(snapshot.updatedLabel, "16:40");
    EXPECT_EQ(snapshot.updatedAt, std::optional<QDateTime>(kNow));
    ASSERT_EQ(snapshot.forecast.size(), 3);
    EXPECT_EQ(snapshot.forecast[2], (HomeWeatherForecastPoint{"demo-19", "19:00", "20°C", "cloud.moon.fill",
                                                              HomeWeatherVisualKind::partlyCloudy, false}));
    EXPECT_TRUE(location->calls().isEmpty());
    EXPECT_TRUE(geocoder->calls().isEmpty());
    EXPECT_TRUE(forecaster->calls().isEmpty());
    EXPECT_EQ(defaults->writes(), writes);
    EXPECT_EQ(defaults->text(kKey), std::optional<QString>("Lyon"));

    // Its forecast hours are read on the person's clock.
    LocalePreferences twelveHours;
    twelveHours.countryCode = "US";
    twelveHours.timeFormat = TimeFormatStyle::h12;
    const HomeWeatherSnapshot american = reader().load(false, false, "en", twelveHours);
    ASSERT_EQ(american.forecast.size(), 3);
    // The same point reads "19:00" under the default preferences above.
    EXPECT_EQ(american.forecast[2].timeLabel, "7:00 PM");
}

TEST_F(HomeWeatherReaderTest, ACitySavedWhileALoadSearchesIsNotOverwritten)
{
    defaults->setText(kKey, "Lyon");
    // Runs in the middle of the fake's search, when the load has already read "Lyon". The load
    // still shows the city it searched for, but writes the normal form only if the stored value
    // has not changed since, so "Paris" stays.
    geocoder->duringSearch = [this] { reader().saveManualLocation("Paris"); };
    const HomeWeatherSnapshot snapshot = load();
    EXPECT_EQ(snapshot.locationLabel, "Lyon, France");
    EXPECT_EQ(defaults->text(kKey), std::optional<QString>("Paris"));

    // Without the change the normal form is written.
    geocoder->duringSearch = {};
    defaults->setText(kKey, "Lyon");
    load();
    EXPECT_EQ(defaults->text(kKey), std::optional<QString>("Lyon, France"));
}

TEST_F(HomeWeatherReaderTest, SavingACityTrimsItAndBlanksRemoveIt)
{
    reader().saveManualLocation("Lyon\n");
    EXPECT_EQ(defaults->text(kKey), std::optional<QString>("Lyon"));
    EXPECT_EQ(reader().manualLocation(), "Lyon");
    // Blanks remove the entry rather than store an empty text; `manualLocation` then answers with
    // an empty string.
    reader().saveManualLocation(" \t\n ");
    EXPECT_EQ(defaults->text(kKey), std::nullopt);
    EXPECT_EQ(reader().manualLocation(), "");
}

TEST(HomeProjectStats, PercentRoundsHalvesAwayFromZeroWithoutClamping)
{
    // Halves go away from zero on both sides: 1 of 8 is 12.5 and gives 13, -1 of 8 gives -13, 1 of
    // 200 is 0.5 and gives 1. A total of zero or less gives 0 instead of dividing, and 3 of 2
    // stays 150.
    const struct {
        int done;
        int total;
        int percent;
    } cases[] = {{1, 3, 33}, {2, 3, 67}, {1, 8, 13}, {0, 0, 0}, {5, -1, 0}, {3, 2, 150}, {1, 200, 1}, {-1, 8, -13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.done) + " of " + std::to_string(c.total));
        // The inner parentheses are needed: the preprocessor would split the macro's arguments at
        // the comma inside the braces.
        EXPECT_EQ((HomeProjectStats{c.done, c.total}.percent()), c.percent);
    }
}

} // namespace
} // namespace yorvane::test
