/*
 * Runs ToolbarWeatherModel against a HomeWeatherReader built from fakes, and checks which reads it
 * starts and which answers it shows. The fixture wires defaults, location, geocoder and forecaster
 * into the reader and hands that to the model. While its inline scope stands, a read is finished
 * when the call that started it returns, so counts and texts are compared straight after. Tests
 * about reads still under way drop the scope first, then use the forecaster's semaphore to decide
 * when one ends.
 */
#include "app/toolbar_weather_model.h"
#include "platform/in_memory_location_provider.h"
#include "platform/in_memory_user_defaults.h"
#include "weather/weather_fakes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <optional>

namespace yorvane::test {
namespace {

// Answers in the language asked for, so a test sees which read a reading came from; a read in a language of
// `held` waits until the test lets it go.
class LanguageForecaster : public WeatherForecaster {
public:
    HomeWeatherSnapshot load(const GeoCoordinate&, const QString& label, const QString& languageCode,
                             const LocalePreferences&, const CancellationToken&) const override
    {
        // Counted before the wait, so a read that is being held already shows in the total.
        ++calls;
        if (languageCode == held)
            release.acquire();
        HomeWeatherSnapshot snapshot;
        snapshot.state = HomeWeatherState::ready;
        snapshot.systemImage = QStringLiteral("sun.max.fill");
        snapshot.temperature = languageCode + QStringLiteral(" 5°");
        snapshot.condition = QStringLiteral("Clear");
        snapshot.locationLabel = label;
        return snapshot;
    }

    // Set by the test before the read starts, since pool threads read it with no lock.
    QString held;
    mutable QSemaphore release;
    mutable std::atomic_int calls = 0;
};

// Finds Oslo whatever the query: a read may store the city in another language's "City, Country" form.
class OsloGeocoder : public PlaceGeocoder {
public:
    QList<Placemark> geocode(const QString&, const QString&, const CancellationToken&) const override
    {
        return {place("Oslo", "NO", "Norway")};
    }
};

class ToolbarWeatherTest : public ::testing::Test {
public:
    ToolbarWeatherTest()
    {
        defaults->setText(HomeWeatherReader::manualLocationKey, QStringLiteral("Oslo"));
        HomeWeatherReader::Services services;
        services.location = std::make_shared<InMemoryLocationProvider>();
        services.geocoder = geocoder;
        services.forecaster = forecaster;
        services.defaults = defaults;
        weather.reader = std::make_shared<HomeWeatherReader>(services);
        model.setWeather(weather);
    }

    // Declared first, so it is in place before the model exists and is destroyed after it.
    // Resetting it sends reads to the worker pool.
    std::optional<InlineAsyncScope> inlineAsync{std::in_place};
    std::shared_ptr<OsloGeocoder> geocoder = std::make_shared<OsloGeocoder>();
    std::shared_ptr<LanguageForecaster> forecaster = std::make_shared<LanguageForecaster>();
    std::shared_ptr<InMemoryUserDefaults> defaults = std::make_shared<InMemoryUserDefaults>();
    WeatherServices weather;
    ToolbarWeatherModel model;
};

TEST_F(ToolbarWeatherTest, ShowsCheckingUntilTheFirstReadAndThenTheReading)
{
    EXPECT_EQ(model.headline(), "Weather");
    EXPECT_EQ(model.subline(), "Checking");
    EXPECT_EQ(model.tint(), "info");
    EXPECT_EQ(model.systemImage(), "cloud.sun");
    // Nothing is read before the pill shows, whatever changes meanwhile.
    model.setLanguageCode("fr");
    model.setSetupRevision(1);
    EXPECT_EQ(forecaster->calls.load(), 0);

    model.load();
    EXPECT_EQ(forecaster->calls.load(), 1);
    EXPECT_EQ(model.headline(), "fr 5°");
    EXPECT_EQ(model.subline(), "Clear");
    EXPECT_EQ(model.tint(), "success");
    // Only the city is pinned, as the rest of the label may vary; the tooltip is then compared
    // with whatever label the snapshot holds.
    EXPECT_TRUE(model.snapshot().locationLabel.startsWith("Oslo"));
    EXPECT_EQ(model.tooltip(), model.snapshot().locationLabel + QString::fromUtf8(" · Clear"));
}

TEST_F(ToolbarWeatherTest, ReadsAgainAfterTheSetupTheLanguageAndTheRegionOnly)
{
    model.load();
    ASSERT_EQ(forecaster->calls.load(), 1);
    model.setSetupRevision(1);
    EXPECT_EQ(forecaster->calls.load(), 2);
    model.setSetupRevision(1);
    EXPECT_EQ(forecaster->calls.load(), 2);
    model.setLanguageCode("de");
    EXPECT_EQ(forecaster->calls.load(), 3);
    EXPECT_EQ(model.headline(), "de 5°");
    // Starts from the model's own preferences, so the country is the one thing that differs.
    LocalePreferences preferences = model.preferences();
    preferences.countryCode = QStringLiteral("NO");
    model.setPreferences(preferences);
    EXPECT_EQ(forecaster->calls.load(), 4);
    model.setPreferences(preferences);
    EXPECT_EQ(forecaster->calls.load(), 4);
}

TEST_F(ToolbarWeatherTest, TheFixedWordsFollowTheLanguageBeforeTheNewReadIsBack)
{
    // Must come before the reads: run inline, the German one would block this thread in acquire(),
    // and the release() below would never be reached.
    inlineAsync.reset();
    forecaster->held = QStringLiteral("de");
    ToolbarWeatherModel fresh;
    fresh.setWeather(weather);
    fresh.load();
    EXPECT_EQ(fresh.headline(), "Weather");
    fresh.setLanguageCode("de");
    EXPECT_EQ(fresh.headline(), "Wetter");
    EXPECT_EQ(fresh.subline(), QString::fromUtf8("Wird geprüft"));
    // The semaphore keeps the permit, so it does not matter whether the read has reached acquire()
    // yet.
    forecaster->release.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fresh.headline() == "de 5°"; }, 5000));
    asyncPool().waitForDone();
}

// Two reads under way: the newer one is shown even when the older one comes back last.
TEST_F(ToolbarWeatherTest, AnOlderReadThatFinishesLastIsDropped)
{
    inlineAsync.reset();
    forecaster->held = QStringLiteral("en");
    model.load();
    model.setLanguageCode("sv");
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.headline() == "sv 5°"; }, 5000));

    // Order matters: the held read ends, the pool drains, and then posted events are delivered.
    // Checked any sooner, the headline could be right merely because the older answer had not
    // arrived yet.
    forecaster->release.release();
    asyncPool().waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.headline(), "sv 5°");
}

TEST_F(ToolbarWeatherTest, WithoutServicesTheCheckingReadingStays)
{
    ToolbarWeatherModel bare;
    bare.load();
    EXPECT_EQ(bare.headline(), "Weather");
    EXPECT_EQ(bare.tint(), "info");
}

} // namespace
} // namespace yorvane::test
