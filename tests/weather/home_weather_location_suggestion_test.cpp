// City suggestions: how a placemark becomes a suggestion and how a search's placemarks become the list.

#include "weather/home_weather_location_suggestion.h"

#include "weather/home_weather_location_text.h"
#include "weather_fakes.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane::test {
namespace {

// Runs placemarks through the suggestion and label code, first one at a time and then as a whole
// search result. `place` and `FakeGeocoder` supply the input, so the tests choose what a search
// finds, in which order, and whether it fails. Each call names its locale, which decides the
// language of the country names. Search results are compared through `titles`, so one comparison
// covers the texts, their order and how many were kept.
QStringList titles(const QList<HomeWeatherLocationSuggestion>& suggestions)
{
    QStringList out;
    for (const HomeWeatherLocationSuggestion& s : suggestions)
        out.append(s.title);
    return out;
}

TEST(HomeWeatherLocationSuggestion, APlacemarkGivesTitleSubtitleAndId)
{
    Placemark lyonRegion = place("Lyon", "FR", "France", {}, "Auvergne-Rhône-Alpes");
    Placemark sameRegion = place("Berlin", "DE", "Germany", {}, "Berlin");
    Placemark unknownCode = place("Pristina", "XZ", "Kosovo (own name)");
    Placemark onlyName;
    onlyName.name = "Mont Blanc";
    Placemark blankLocality = place("  ", "IT", "");
    Placemark nothing;
    nothing.country = "   ";
    Placemark noCode = place("Monaco", "", "Monaco");

    // The country code wins where the locale can name it: "IT" with an empty country gives
    // "Italy", while "XZ" falls back to the placemark's own country text. A region that repeats
    // the place is dropped, so Berlin's subtitle is "DE" alone, yet a country equal to the place
    // stays in the title ("Monaco, Monaco").
    const struct {
        const char* name;
        Placemark placemark;
        std::optional<std::pair<QString, QString>> expected; // title, subtitle
    } cases[] = {
        {"region and code", lyonRegion, std::pair{"Lyon, France", "Auvergne-Rhône-Alpes \u00B7 FR"}},
        {"region equal to the place", sameRegion, std::pair{"Berlin, Germany", "DE"}},
        {"code the locale cannot name", unknownCode, std::pair{"Pristina, Kosovo (own name)", "XZ"}},
        {"only a name", onlyName, std::pair{"Mont Blanc", ""}},
        {"blank place", blankLocality, std::pair{"Italy", "IT"}},
        {"place equal to country", noCode, std::pair{"Monaco, Monaco", ""}},
        {"neither place nor country", nothing, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto suggestion = HomeWeatherLocationSuggestion::fromPlacemark(c.placemark, "query", "en_GB");
        // Stops the test on a mismatch, so past the `continue` below both optionals hold a value
        // and may be dereferenced.
        ASSERT_EQ(suggestion.has_value(), c.expected.has_value());
        if (!suggestion)
            continue;
        EXPECT_EQ(suggestion->title, c.expected->first);
        EXPECT_EQ(suggestion->subtitle, c.expected->second);
        EXPECT_EQ(suggestion->searchValue, suggestion->title);
        // An empty subtitle keeps its separators: the name-only case has the id "Mont
        // Blanc||query".
        EXPECT_EQ(suggestion->id, c.expected->first + "|" + c.expected->second + "|query");
    }
}

TEST(HomeWeatherLocationSuggestion, ASearchKeepsThreeWithoutDuplicatesByCase)
{
    FakeGeocoder geocoder;
    // "SPRINGFIELD" repeats the first title in another case and the blank placemark gives no
    // suggestion. Neither uses up one of the three places, so "Springe" still gets in and
    // "Springbok", the fourth, is cut.
    geocoder.answers.insert("spr", {place("Springfield", "US", ""), place("SPRINGFIELD", "US", ""),
                                    place("", "", ""), place("Spring", "GB", ""), place("Springe", "DE", ""),
                                    place("Springbok", "ZA", "")});
    // Without codes the country text itself is part of the title, so "a, X" counts as a duplicate
    // of "A, x" and C still makes the list.
    geocoder.answers.insert("A", {place("A", "", "x"), place("a", "", "X"), place("B", "", "x"), place("C", "", "x")});
    EXPECT_EQ(titles(HomeWeatherLocationSuggestion::search(geocoder, "spr", "en_GB")),
              (QStringList{"Springfield, United States", "Spring, United Kingdom", "Springe, Germany"}));
    EXPECT_EQ(titles(HomeWeatherLocationSuggestion::search(geocoder, "A", "en_GB")),
              (QStringList{"A, x", "B, x", "C, x"}));
    // The query is used as it is and the locale names the countries.
    EXPECT_EQ(geocoder.calls().first(), (std::pair<QString, QString>{"spr", "en_GB"}));
    EXPECT_EQ(titles(HomeWeatherLocationSuggestion::search(geocoder, "spr", "de_DE")).last(),
              "Springe, Deutschland");

    // A failed search gives the caller an empty list, the same as a search that found nothing.
    geocoder.failing = true;
    EXPECT_TRUE(HomeWeatherLocationSuggestion::search(geocoder, "spr", "en_GB").isEmpty());
}

TEST(HomeWeatherLocationText, PlaceLabelsAndCountryNames)
{
    EXPECT_EQ(HomeWeatherLocationText::countryName(" fr ", std::nullopt, "en_GB"), std::optional<QString>("France"));
    EXPECT_EQ(HomeWeatherLocationText::countryName("FRA", " France ", "en_GB"), std::optional<QString>("France"));
    // A blank name counts as no name: without a code the result is an empty optional, not an empty
    // string.
    EXPECT_EQ(HomeWeatherLocationText::countryName(std::nullopt, "  ", "en_GB"), std::nullopt);

    Placemark empty;
    EXPECT_EQ(HomeWeatherLocationText::placeLabel(empty, "typed city", "en_GB"), "typed city");
    Placemark noCode = place("Lyon", "", "France");
    EXPECT_EQ(HomeWeatherLocationText::placeLabel(noCode, "x", "en_GB"), "Lyon, France");
    // With neither name nor locality the region takes the place's part of the label, and the typed
    // text "x" is not needed.
    Placemark regionOnly;
    regionOnly.administrativeArea = "Bavaria";
    regionOnly.isoCountryCode = "DE";
    EXPECT_EQ(HomeWeatherLocationText::placeLabel(regionOnly, "x", "fr_FR"), "Bavaria, Allemagne");
}

} // namespace
} // namespace yorvane::test
