// A weather load for a stored city against a loopback service that takes its time for every answer: the
// place search and the forecast must follow one another, so the load should cost the two answers' waits and
// little more. Beside it, the same two requests sent by the bare fetcher; the counter vs_delays is the load's
// time over the two waits.

#include "platform/curl_web_fetcher.h"
#include "platform/in_memory_location_provider.h"
#include "platform/in_memory_user_defaults.h"
#include "support/backend/loopback_backend.h"
#include "weather/home_weather_reader.h"
#include "weather/open_meteo_geocoder.h"
#include "weather/open_meteo_weather_client.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace {

using namespace yorvane;
using yorvane::test::LoopbackBackend;
using yorvane::test::ScriptedReply;

// The four hourly arrays are filled in one loop, so they keep equal lengths and index i means the
// same hour in each. Anything added to the hourly block must keep that pairing.
QJsonObject forecastBody()
{
    QJsonArray time, temperature, code, isDay;
    for (int hour = 0; hour < 8; ++hour) {
        // Starting at 10 keeps every hour at two digits without padding: the loop runs from 10:00
        // to 17:00. A start below 10 would need a leading zero.
        time.append(QStringLiteral("2026-05-15T%1:00").arg(10 + hour));
        temperature.append(18.5 + hour);
        code.append(hour * 10);
        isDay.append(1);
    }
    return {{QStringLiteral("current"), QJsonObject{{QStringLiteral("temperature_2m"), 18.4},
                                                    {QStringLiteral("weather_code"), 2},
                                                    {QStringLiteral("is_day"), 1}}},
            {QStringLiteral("hourly"), QJsonObject{{QStringLiteral("time"), time},
                                                   {QStringLiteral("temperature_2m"), temperature},
                                                   {QStringLiteral("weather_code"), code},
                                                   {QStringLiteral("is_day"), isDay}}}};
}

QJsonObject searchBody()
{
    // One match only, so the choice of place is never in doubt and the coordinates are fixed.
    return {{QStringLiteral("results"),
             QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Lyon")},
                                    {QStringLiteral("country_code"), QStringLiteral("FR")},
                                    {QStringLiteral("country"), QStringLiteral("France")},
                                    {QStringLiteral("admin1"), QStringLiteral("Auvergne-Rhône-Alpes")},
                                    {QStringLiteral("latitude"), 45.76},
                                    {QStringLiteral("longitude"), 4.84}}}}};
}

// Holds the scripted service and the fetcher that calls it, set up the same way for the load and
// its baseline. Each of the two paths gets the full delay, so one round of search and forecast
// waits twice delayMs.
struct SlowWeatherService {
    explicit SlowWeatherService(int delayMs)
    {
        const std::chrono::milliseconds delay(delayMs);
        service.on(QStringLiteral("GET"), QStringLiteral("/v1/search"), ScriptedReply::json(searchBody()).withDelay(delay));
        service.on(QStringLiteral("GET"), QStringLiteral("/v1/forecast"), ScriptedReply::json(forecastBody()).withDelay(delay));
    }

    // Declared before the fetcher, so it is destroyed after the fetcher member has let go of its
    // reference.
    LoopbackBackend service;
    std::shared_ptr<CurlWebFetcher> fetcher = std::make_shared<CurlWebFetcher>();
};

// The time of one round over the two answers' waits.
void reportAgainstDelays(benchmark::State& state, std::chrono::steady_clock::time_point started)
{
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The factor 2 is the search and the forecast, and 1000 turns milliseconds into seconds: 5
    // iterations at 50 ms give 5 * 2 * 50 / 1000 = 0.5 s. A third request in a round would need a
    // new factor.
    const double waits = double(state.iterations()) * 2 * double(state.range(0)) / 1000.0;
    // The ratio already covers all iterations, so it is stored as a plain value. 1.0 means that
    // the waits account for all of the time.
    state.counters["vs_delays"] = seconds / waits;
}

void BM_CityWeatherLoad(benchmark::State& state)
{
    SlowWeatherService slow(int(state.range(0)));
    const QUrl origin(slow.service.origin());
    HomeWeatherReader::Services services;
    services.location = std::make_shared<InMemoryLocationProvider>();
    // The geocoder and the forecaster share one fetcher and one origin, so both requests go to the
    // loopback service.
    services.geocoder = std::make_shared<OpenMeteoGeocoder>(slow.fetcher, origin);
    services.forecaster = std::make_shared<OpenMeteoWeatherClient>(
        slow.fetcher, OpenMeteoWeatherClient::Settings{origin, QStringLiteral("Open-Meteo")});
    services.defaults = std::make_shared<InMemoryUserDefaults>();
    const HomeWeatherReader reader(services);
    // Saved before the clock starts, so storing the city is not part of the measured time.
    reader.saveManualLocation(QStringLiteral("Lyon, France"));
    const LocalePreferences preferences;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const HomeWeatherSnapshot snapshot = reader.load(false, false, QStringLiteral("en"), preferences);
        // A load that gave up early could skip a wait and look fast, so any other end state is
        // reported as an error.
        if (snapshot.state != HomeWeatherState::ready)
            state.SkipWithError("the load did not end ready");
    }
    reportAgainstDelays(state, started);
}

// Baseline: the two requests alone, one after the other, their answers unread.
void BM_CityWeatherLoad_TwoRequestsBaseline(benchmark::State& state)
{
    SlowWeatherService slow(int(state.range(0)));
    const QUrl search(slow.service.origin() + QStringLiteral("/v1/search?name=Lyon"));
    const QUrl forecast(slow.service.origin() + QStringLiteral("/v1/forecast?latitude=45.76000"));
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(slow.fetcher->get({search, {}}));
        benchmark::DoNotOptimize(slow.fetcher->get({forecast, {}}));
    }
    reportAgainstDelays(state, started);
}

// The argument is the delay of each answer in milliseconds. Real time is used because waiting
// takes hardly any CPU time, and the fixed count bounds the run: at 200 ms, five rounds wait 2 s.
BENCHMARK(BM_CityWeatherLoad)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_CityWeatherLoad_TwoRequestsBaseline)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Created before any benchmark runs and alive until the last has ended, as Qt code may need an
    // application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
