// City names without the network: the time-zone cities, and the switch that picks them in the demo.

#include "weather/offline_place_geocoder.h"

#include "weather/home_weather_location_suggestion.h"
#include "weather_fakes.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane::test {
namespace {

QStringList named(const QList<Placemark>& places)
{
    QStringList out;
    for (const Placemark& p : places)
        out.append(p.locality.value_or(QString()) + u' ' + p.isoCountryCode.value_or(QString()));
    return out;
}

TEST(OfflinePlaceGeocoder, FindsZoneCitiesByTheirNamesStart)
{
    const OfflinePlaceGeocoder geocoder;
    const struct {
        const char* query;
        QStringList expected;
    } cases[] = {
        {"Berlin", {"Berlin DE"}},
        {"  berlin , Germany ", {"Berlin DE"}},
        {"Berlin, DE", {"Berlin DE"}},
        {"berlin, France", {}},
        {"new yo", {"New York US"}},
        {"tok", {"Tokyo JP"}},
        {"Qqqq", {}},
        {" , ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const QList<Placemark> found = geocoder.geocode(QString::fromUtf8(c.query), "en_US");
        EXPECT_EQ(named(found), c.expected);
        for (const Placemark& place : found)
            EXPECT_FALSE(place.position.has_value());
    }
    // No more than ten come back, and no zone of a country's old name ("US/Eastern") counts as a city.
    EXPECT_EQ(geocoder.geocode("a", "en_US").size(), 10);
    EXPECT_TRUE(geocoder.geocode("Eastern", "en_US").isEmpty());
    // The suggestions under the city field read them as they read the online search's.
    EXPECT_EQ(HomeWeatherLocationSuggestion::search(geocoder, "Berlin", "en_US").value(0).title, "Berlin, Germany");
}

TEST(SwitchedPlaceGeocoder, AsksTheOfflineListOnlyWhileTheSwitchIsOn)
{
    auto online = std::make_shared<FakeGeocoder>();
    online->answers.insert("Lyon", {place("Lyon", "FR", "France")});
    auto offline = std::make_shared<FakeGeocoder>();
    offline->answers.insert("Lyon", {place("Lyon (offline)", "FR", "France")});
    bool demo = false;
    const SwitchedPlaceGeocoder geocoder(online, offline, [&] { return demo; });

    EXPECT_EQ(named(geocoder.geocode("Lyon", "en_US")), QStringList{"Lyon FR"});
    demo = true;
    EXPECT_EQ(named(geocoder.geocode("Lyon", "en_US")), QStringList{"Lyon (offline) FR"});
    EXPECT_EQ(online->calls().size(), 1);
    EXPECT_EQ(offline->calls().size(), 1);
}

} // namespace
} // namespace yorvane::test
