// What the home weather card shows for each state of its snapshot, the tints of its forecast chips and the
// time of its last update.

#include "features/weather/home_weather_card_presentation.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace yorvane::test {
namespace {

using P = HomeWeatherCardPresentation;

// Builds a snapshot with only a state and two texts. The caller must add temperature, condition,
// time of day, forecast and update time when a test needs them. The two texts differ from every
// fixed title and subtitle the card can show, so a test can tell the snapshot's own words from the
// card's.
HomeWeatherSnapshot snapshot(HomeWeatherState state)
{
    HomeWeatherSnapshot s;
    s.state = state;
    s.headline = QStringLiteral("Weather headline");
    s.detail = QStringLiteral("Weather detail");
    return s;
}

// The id is the hour in decimal, so 9 gives "9"; the chip tests use it to see which points were
// kept and in which order. The time of day is optional so that a case can pass nullopt for
// unknown.
HomeWeatherForecastPoint point(int hour, HomeWeatherVisualKind kind = HomeWeatherVisualKind::cloudy,
                               std::optional<bool> isDay = true)
{
    HomeWeatherForecastPoint p;
    p.id = QString::number(hour);
    p.timeLabel = QString::number(hour);
    p.temperature = QStringLiteral("20°");
    p.visualKind = kind;
    p.isDay = isDay;
    return p;
}

struct StateCase {
    // Becomes the suffix of the generated test name, where GoogleTest accepts only letters, digits
    // and underscores, and each name must be unique in the suite. That is why the names have no
    // spaces.
    const char* name;
    HomeWeatherState state;
    // Title and subtitle are what English shows while the snapshot has no temperature and no
    // condition.
    QString title;
    QString subtitle;
    bool editor;
};

class CardStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(CardStateTest, TitleSubtitleAndEditorFollowTheState)
{
    const StateCase& row = GetParam();
    HomeWeatherSnapshot s = snapshot(row.state);
    EXPECT_EQ(P::title(s, QStringLiteral("en")), row.title);
    EXPECT_EQ(P::titleSize(s), 18);
    EXPECT_EQ(P::subtitle(s, QStringLiteral("en")), row.subtitle);
    EXPECT_EQ(P::showsEditor(s), row.editor);
    // The helper sets no time of day, so the ready row must not count as night either.
    EXPECT_FALSE(P::night(s));

    // A temperature and a condition win in every state.
    s.temperature = QStringLiteral("21°C");
    s.condition = QStringLiteral("Light rain");
    EXPECT_EQ(P::title(s, QStringLiteral("en")), QStringLiteral("21°C"));
    // The large size belongs to a temperature; the same snapshot had 18 while its title was words.
    EXPECT_EQ(P::titleSize(s), 34);
    EXPECT_EQ(P::subtitle(s, QStringLiteral("en")), QStringLiteral("Light rain"));
}

// The headline is the title only when ready, and the detail is the subtitle in every row except
// loading. The other titles are fixed texts chosen by state.
INSTANTIATE_TEST_SUITE_P(
    States, CardStateTest,
    ::testing::Values(StateCase{"loading", HomeWeatherState::loading, "Checking", "Checking provider.", false},
                      StateCase{"ready", HomeWeatherState::ready, "Weather headline", "Weather detail", false},
                      StateCase{"permissionNeeded", HomeWeatherState::locationPermissionNeeded, "Set weather location",
                                "Weather detail", true},
                      StateCase{"unavailable", HomeWeatherState::unavailable, "Set weather location", "Weather detail",
                                true},
                      // Weather cannot be shown, yet no place would help: no editor.
                      StateCase{"providerUnavailable", HomeWeatherState::providerUnavailable, "Provider pending",
                                "Weather detail", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HomeWeatherCard, FixedTextsGoThroughTheLookup)
{
    HomeWeatherSnapshot missing = snapshot(HomeWeatherState::locationPermissionNeeded);
    missing.locationLabel = QStringLiteral("Not set");
    EXPECT_EQ(P::location(missing, QStringLiteral("de")), QStringLiteral("Nicht festgelegt"));
    // The same label now comes with ready weather, where it must pass through as it is, even
    // though the tables have a German text for it.
    HomeWeatherSnapshot ready = snapshot(HomeWeatherState::ready);
    ready.locationLabel = QStringLiteral("Not set");
    EXPECT_EQ(P::location(ready, QStringLiteral("de")), QStringLiteral("Not set")) << "a place is a name";

    const HomeWeatherSnapshot s = snapshot(HomeWeatherState::providerUnavailable);
    EXPECT_NE(P::title(s, QStringLiteral("de")), QStringLiteral("Provider pending"));
    // An empty string would also differ from the English text, so the check above needs this one
    // beside it.
    EXPECT_FALSE(P::title(s, QStringLiteral("de")).isEmpty());
    EXPECT_NE(P::subtitle(snapshot(HomeWeatherState::loading), QStringLiteral("de")), QStringLiteral("Checking provider."));
}

TEST(HomeWeatherCard, NightOnlyForReadyWeatherThatSaysSo)
{
    HomeWeatherSnapshot s = snapshot(HomeWeatherState::ready);
    s.isDay = false;
    EXPECT_TRUE(P::night(s));
    s.isDay = std::nullopt;
    EXPECT_FALSE(P::night(s));
    s.isDay = true;
    EXPECT_FALSE(P::night(s));
    // Night is set again before the state changes, so the last check can fail only because of the
    // state.
    s.isDay = false;
    s.state = HomeWeatherState::loading;
    EXPECT_FALSE(P::night(s));
}

TEST(HomeWeatherCard, AtMostFourChips)
{
    HomeWeatherSnapshot s = snapshot(HomeWeatherState::ready);
    EXPECT_TRUE(P::chips(s).isEmpty());
    s.forecast = {point(9)};
    EXPECT_EQ(P::chips(s).size(), 1);
    // With hour 9 already there, this makes six points, 9 to 14. The chips must be the first four
    // in order, so the last id is 12, not 14.
    for (int hour = 10; hour < 15; ++hour)
        s.forecast.append(point(hour));
    const QList<HomeWeatherForecastPoint> chips = P::chips(s);
    ASSERT_EQ(chips.size(), 4);
    EXPECT_EQ(chips.first().id, QStringLiteral("9"));
    EXPECT_EQ(chips.last().id, QStringLiteral("12"));
}

TEST(HomeWeatherCard, ChipTintFollowsThePointsOwnSky)
{
    using K = HomeWeatherVisualKind;
    struct Case {
        K kind;
        std::optional<bool> isDay;
        WeatherTint tint;
    };
    // Clear is the one kind listed with several times of day: its tint changes at night. The rows
    // with true or false for other kinds mix day and night without giving each kind both.
    const Case cases[] = {
        {K::clear, true, {QStringLiteral("warning"), 0.82}},
        {K::clear, false, {QStringLiteral("info"), 0.82}},
        // Unknown time of day counts as day.
        {K::clear, std::nullopt, {QStringLiteral("warning"), 0.82}},
        {K::drizzle, false, {QStringLiteral("info"), 0.78}},
        {K::rain, true, {QStringLiteral("info"), 0.78}},
        {K::snow, true, {QStringLiteral("textSecondary"), 0.82}},
        {K::thunderstorm, false, {QStringLiteral("warning"), 0.78}},
        {K::partlyCloudy, true, {QStringLiteral("textTertiary"), 0.9}},
        {K::cloudy, false, {QStringLiteral("textTertiary"), 0.9}},
        {K::fog, true, {QStringLiteral("textTertiary"), 0.9}},
        {K::unknown, true, {QStringLiteral("textTertiary"), 0.9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(P::chipTint(point(9, c.kind, c.isDay)), c.tint) << wireString(c.kind).toStdString();
}

TEST(HomeWeatherCard, UpdatedLabelInThePersonsClockAndThisComputersZone)
{
    HomeWeatherSnapshot s = snapshot(HomeWeatherState::ready);
    // Berlin is on summer time in May, two hours ahead of UTC, so 12:05 becomes 14:05, or 2:05 PM
    // on a twelve-hour clock. The zone is passed in, so the result does not depend on the zone of
    // the computer running the test.
    s.updatedAt = QDateTime(QDate(2026, 5, 15), QTime(12, 5), QTimeZone::utc());
    const QTimeZone berlin("Europe/Berlin");
    LocalePreferences prefs;
    prefs.countryCode = QStringLiteral("GB");
    prefs.timeFormat = TimeFormatStyle::h24;
    EXPECT_EQ(P::updatedLabel(s, QStringLiteral("en"), prefs, berlin), QStringLiteral("14:05"));
    prefs.countryCode = QStringLiteral("US");
    prefs.timeFormat = TimeFormatStyle::h12;
    EXPECT_EQ(P::updatedLabel(s, QStringLiteral("en"), prefs, berlin), QStringLiteral("2:05 PM"));

    // Without a time, the snapshot's own label, translated where the tables know it.
    s.updatedAt = std::nullopt;
    s.updatedLabel = QStringLiteral("Not set");
    EXPECT_EQ(P::updatedLabel(s, QStringLiteral("en"), prefs, berlin), QStringLiteral("Not set"));
    // A label that is no phrase to translate must come back unchanged, in German too.
    s.updatedLabel = QStringLiteral("12:00");
    EXPECT_EQ(P::updatedLabel(s, QStringLiteral("de"), prefs, berlin), QStringLiteral("12:00"));
}

} // namespace
} // namespace yorvane::test
