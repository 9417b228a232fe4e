// The sky behind the weather card: its colours, the still picture, the flashes of a storm and the item that
// runs its frames only while the weather may move.

#include "features/weather/weather_atmosphere_item.h"
#include "features/weather/weather_sky_geometry.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cmath>
#include <map>
#include <numbers>

namespace yorvane::test {
namespace {

using sky::Part;
using Kind = HomeWeatherVisualKind;

// A part that does not occur gets no key, so comparing whole maps also fails on a part that should
// not be there.
std::map<Part, int> countParts(const QList<sky::Shape>& shapes)
{
    std::map<Part, int> out;
    for (const sky::Shape& shape : shapes)
        ++out[shape.part];
    return out;
}

// Relies on a default-built frame being at rest. Tests that want motion set `still` to false and
// choose `t` themselves.
sky::Frame still(Kind kind, bool day, QSizeF size = {420, 220})
{
    sky::Frame frame;
    frame.kind = kind;
    frame.day = day;
    frame.size = size;
    return frame;
}

struct GradientCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the suite and made
    // of letters, digits or underscores.
    const char* name;
    Kind kind;
    bool day;
    bool dark;
    // #AARRGGBB of the three stops.
    std::array<const char*, 3> colors;
    bool fromTopRight;
};

class SkyGradientTest : public ::testing::TestWithParam<GradientCase> {};

TEST_P(SkyGradientTest, FollowsKindTimeOfDayAndPalette)
{
    const GradientCase& row = GetParam();
    // The last argument plays the palette's info colour. It is an easily spotted 336699, so the
    // expected rows show which stop takes it: the middle one for fog and unknown by day.
    const sky::Gradient gradient = sky::gradient(row.kind, row.day, row.dark, QColor(0x33, 0x66, 0x99));
    for (std::size_t i = 0; i < 3; ++i) {
        const QColor expected = QColor::fromString(QString::fromLatin1(row.colors[i]));
        // rgb() leaves the alpha out, so the colour has to match exactly while the alpha gets its
        // own tolerance below.
        EXPECT_EQ(gradient.colors[i].rgb(), expected.rgb()) << "stop " << i;
        // One step of an alpha byte is 1/255, about 0.0039. A tolerance of 0.003 forgives the
        // rounding to a byte (0.16 against 0x29, which is 0.1608) but not a neighbouring byte.
        EXPECT_NEAR(gradient.colors[i].alphaF(), expected.alphaF(), 0.003) << "stop " << i;
    }
    EXPECT_EQ(gradient.fromTopRight, row.fromTopRight);
}

// Alpha as a byte: 0.16 → 0x29, 0.12 → 0x1F, 0.54 → 0x8A and so on.
INSTANTIATE_TEST_SUITE_P(
    Skies, SkyGradientTest,
    ::testing::Values(GradientCase{"clearDayLight", Kind::clear, true, false, {"#29BFEAFF", "#1FFFE1A1", "#00FFFFFF"}, false},
                      GradientCase{"clearDayDark", Kind::clear, true, true, {"#14BFEAFF", "#12FFE1A1", "#00FFFFFF"}, false},
                      GradientCase{"rainDayLight", Kind::rain, true, false, {"#127DB7FF", "#0B5B78A5", "#00FFFFFF"}, false},
                      GradientCase{"stormDayDark", Kind::thunderstorm, true, true, {"#177DB7FF", "#0F5B78A5", "#00FFFFFF"}, false},
                      GradientCase{"snowDayLight", Kind::snow, true, false, {"#21FFFFFF", "#0EA8D8FF", "#00FFFFFF"}, false},
                      // The cloudy skies take the palette's info colour.
                      GradientCase{"fogDayLight", Kind::fog, true, false, {"#1AFFFFFF", "#0A336699", "#00FFFFFF"}, false},
                      GradientCase{"unknownDayDark", Kind::unknown, true, true, {"#0FFFFFFF", "#09336699", "#00FFFFFF"}, false},
                      // Every night is the same dark blue, drawn from the top-right.
                      GradientCase{"clearNightLight", Kind::clear, false, false, {"#8A07152D", "#75183A66", "#570D1E39"}, true},
                      GradientCase{"rainNightDark", Kind::rain, false, true, {"#5C07152D", "#3D183A66", "#1F0D1E39"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkyScene, OpacityAndTimeOfDay)
{
    struct Case {
        HomeWeatherState state;
        bool day;
        double opacity;
    };
    // Day and night differ only in the ready state, 0.82 against 1.0. The four other states listed
    // give 0.38, two of them tried by day and two by night.
    for (const Case& c : {Case{HomeWeatherState::ready, true, 0.82}, Case{HomeWeatherState::ready, false, 1.0},
                          Case{HomeWeatherState::loading, false, 0.38},
                          Case{HomeWeatherState::locationPermissionNeeded, true, 0.38},
                          Case{HomeWeatherState::providerUnavailable, true, 0.38},
                          Case{HomeWeatherState::unavailable, false, 0.38}}) {
        EXPECT_DOUBLE_EQ(sky::sceneOpacity(c.state, c.day), c.opacity) << wireString(c.state).toStdString();
    }
    // Without a word from the weather, a dark palette draws the night.
    EXPECT_FALSE(sky::isDay(std::nullopt, true));
    EXPECT_TRUE(sky::isDay(std::nullopt, false));
    // The weather's own word wins over the palette: a dark palette does not turn a known day into
    // night, nor a light one a known night into day.
    EXPECT_TRUE(sky::isDay(true, true));
    EXPECT_FALSE(sky::isDay(false, false));
    // With the first argument true there is no base layer at all, which an invalid colour signals.
    // Otherwise the second argument decides between a faint 0.18 and a nearly opaque 0.88.
    EXPECT_FALSE(sky::nightBase(true, false).isValid());
    EXPECT_NEAR(sky::nightBase(false, true).alphaF(), 0.18, 0.003);
    EXPECT_NEAR(sky::nightBase(false, false).alphaF(), 0.88, 0.003);
}

TEST(SkyGeometry, TheStillPictureSitsAtRest)
{
    const QSizeF size(420, 220);
    for (int k = 0; k < 3; ++k) {
        // From cloud to cloud the resting place moves by 0.25 of the width and 0.09 of the height.
        // On 420 × 220 that gives (50.4, 44), (155.4, 63.8) and (260.4, 83.6). The odd time 1234.5
        // must have no influence while still.
        const QPointF base[] = {{0.12 * 420, 0.2 * 220}, {0.37 * 420, 0.29 * 220}, {0.62 * 420, 0.38 * 220}};
        EXPECT_EQ(sky::cloudOrigin(k, size, 1234.5, true), base[k]) << "cloud " << k;
        // Moving, the same cloud drifts by 7 sin(0.18 t + k).
        EXPECT_NEAR(sky::cloudOrigin(k, size, 10, false).x(), base[k].x() + 7 * std::sin(1.8 + k), 1e-9);
    }
    int sparkles = 0;
    // At rest each star has the same alpha whatever the time passed in, so 99 is as good as 0.
    for (const sky::Star& star : sky::stars(size, 99, true)) {
        EXPECT_DOUBLE_EQ(star.alpha, 0.48);
        sparkles += star.sparkle ? 1 : 0;
    }
    EXPECT_EQ(sparkles, 5);
    // Worked out, this is (40 + 100.8, 27 + 11) = (140.8, 38). The spans 294 and 114.4 are 0.7 of
    // the width and 0.52 of the height, and the offsets 100.8 and 11 are 0.24 and 0.05 of them.
    EXPECT_EQ(sky::stars(size, 0, true)[1].position, QPointF(std::fmod(40.0, 294) + 100.8, std::fmod(27.0, 114.4) + 11));
    EXPECT_DOUBLE_EQ(sky::sunRadius(7, true), 11);
    // π / 1.6 is a quarter period of a sine with rate 0.8, so the moving sun is tested at a crest,
    // 0.8 above its resting radius of 11.
    EXPECT_DOUBLE_EQ(sky::sunRadius(std::numbers::pi / 1.6, false), 11.8);
    EXPECT_EQ(sky::flashStrength(3, true), 0.05);

    // The still storm keeps a faint bolt and its glow.
    const QList<sky::Shape> storm = sky::shapes(still(Kind::thunderstorm, false));
    const auto bolt = std::find_if(storm.begin(), storm.end(), [](const sky::Shape& s) { return s.part == Part::bolt; });
    ASSERT_NE(bolt, storm.end());
    // The resting flash strength of 0.05 arrives unchanged as the alpha of the bolt's outline.
    EXPECT_NEAR(bolt->stroke.alphaF(), 0.05, 0.003);
}

TEST(SkyGeometry, AStormFlashesOnlyNearTheCrestOfItsWave)
{
    // sin(1.25 t) peaks at t = π / 2.5: the flash is at its brightest there, 0.07 × 1.2 = 0.084.
    const double crest = std::numbers::pi / 2.5;
    ASSERT_TRUE(sky::flashStrength(crest, false).has_value());
    EXPECT_NEAR(*sky::flashStrength(crest, false), 0.084, 1e-9);
    EXPECT_FALSE(sky::flashStrength(0, false).has_value());
    // At 0.4 s past the crest the wave still stands at cos(0.5), about 0.88, yet the flash is
    // already over: it reaches only some 0.3 s to either side.
    EXPECT_FALSE(sky::flashStrength(crest + 0.4, false).has_value());
    // Over a whole period no flash is brighter, and it lasts about 0.6 s of each 5.03 s.
    const double period = 2 * std::numbers::pi / 1.25;
    int lit = 0;
    const int steps = 10000;
    // Samples one period in 10000 steps of about 0.5 ms. The share of lit samples times the period
    // gives the flash's length in seconds, which is what the 0.6 below is compared with.
    for (int i = 0; i < steps; ++i) {
        if (const auto f = sky::flashStrength(period * i / steps, false)) {
            EXPECT_LE(*f, 0.084 + 1e-12);
            ++lit;
        }
    }
    EXPECT_NEAR(period * lit / steps, 0.6, 0.05);
    // Between flashes the frame has no bolt.
    sky::Frame frame = still(Kind::thunderstorm, true);
    frame.still = false;
    frame.t = 0;
    // At t = 0 flashStrength() has no value, and shapes() must then leave the bolt out rather than
    // draw it with zero alpha.
    EXPECT_EQ(countParts(sky::shapes(frame)).count(Part::bolt), 0u);
    frame.t = crest;
    EXPECT_EQ(countParts(sky::shapes(frame))[Part::bolt], 1);
}

TEST(SkyGeometry, EachKindDrawsItsOwnParts)
{
    struct Case {
        const char* name;
        Kind kind;
        bool day;
        std::map<Part, int> parts;
    };
    const std::map<Part, int> sun{{Part::sunArc, 1}, {Part::sunRay, 7}, {Part::sun, 1}};
    // insert() keeps an existing entry and does not add counts up, so the two maps must not share
    // a part. `base` is a copy, which leaves `sun` and `stars` intact for the other rows.
    const auto with = [](std::map<Part, int> base, std::map<Part, int> more) {
        base.insert(more.begin(), more.end());
        return base;
    };
    // Together these are 24 stars, with the 5 sparkles counted as a part of their own.
    const std::map<Part, int> stars{{Part::star, 19}, {Part::sparkle, 5}};
    // The frames are all still, which is why the storm has its bolt and glow without a chosen
    // time. The three night rows all carry the stars, while by day the sun shows only for clear,
    // partly cloudy and unknown.
    const Case cases[] = {
        {"clearDay", Kind::clear, true, sun},
        {"clearNight", Kind::clear, false, stars},
        {"partlyCloudyDay", Kind::partlyCloudy, true, with(sun, {{Part::cloud, 2}})},
        {"cloudyDay", Kind::cloudy, true, {{Part::cloud, 3}}},
        {"fogNight", Kind::fog, false, with(stars, {{Part::cloud, 2}, {Part::fog, 4}})},
        {"drizzleDay", Kind::drizzle, true, {{Part::cloud, 2}, {Part::streak, 8}}},
        {"rainDay", Kind::rain, true, {{Part::cloud, 3}, {Part::streak, 15}}},
        {"snowDay", Kind::snow, true, {{Part::cloud, 2}, {Part::flake, 11}}},
        {"thunderstormNight", Kind::thunderstorm, false,
         with(stars, {{Part::cloud, 3}, {Part::streak, 12}, {Part::bolt, 1}, {Part::glow, 1}})},
        {"unknownDay", Kind::unknown, true, with(sun, {{Part::cloud, 1}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countParts(sky::shapes(still(c.kind, c.day))), c.parts) << c.name;

    // Clouds are paler at night, and a drizzle's streaks are fainter than rain's.
    const QList<sky::Shape> day = sky::shapes(still(Kind::cloudy, true));
    // By night the list holds stars as well as clouds, so last() is what reaches a cloud. By day
    // the three clouds are the whole list and first() will do.
    const QList<sky::Shape> night = sky::shapes(still(Kind::cloudy, false));
    // The alpha is a product of two factors: 0.48 × 0.68 = 0.326 by day against 0.36 × 0.42 =
    // 0.151 by night.
    EXPECT_NEAR(day.first().fill.alphaF(), 0.48 * 0.68, 0.003);
    EXPECT_NEAR(night.last().fill.alphaF(), 0.36 * 0.42, 0.003);
    EXPECT_NEAR(night.last().stroke.alphaF(), 0.36 * 0.14, 0.003);
}

TEST(SkyGeometry, AnEmptyAreaCountsAsOnePointAndStreaksWrapAboveTheTop)
{
    // Positions are remainders of spans that scale with the size, and a remainder by zero is not a
    // number. Each size therefore has a zero or negative side, and the late time puts large values
    // through the same sums.
    for (const QSizeF size : {QSizeF(0, 0), QSizeF(0, 220), QSizeF(420, 0), QSizeF(-5, -5)}) {
        sky::Frame frame = still(Kind::thunderstorm, false, size);
        frame.still = false;
        frame.t = 12345.6;
        for (const sky::Shape& shape : sky::shapes(frame)) {
            const QRectF box = shape.path.boundingRect();
            EXPECT_TRUE(std::isfinite(box.x()) && std::isfinite(box.y()) && std::isfinite(box.width())
                        && std::isfinite(box.height()));
        }
    }
    // Far into the day the streaks re-enter from above: their tops may be negative, never below -26.
    sky::Frame rain = still(Kind::rain, true);
    rain.still = false;
    // Guards against an empty success: the lower bound would also hold if no streak ever rose
    // above the top, so at least one of the eight sampled frames must show it.
    bool above = false;
    for (double t = 0; t < 4; t += 0.5) {
        rain.t = t;
        for (const sky::Shape& shape : sky::shapes(rain)) {
            if (shape.part != Part::streak)
                continue;
            EXPECT_GE(shape.path.boundingRect().top(), -26 - 1e-9);
            above = above || shape.path.boundingRect().top() < 0;
        }
    }
    EXPECT_TRUE(above);
}

class AtmosphereItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The item reads `now` through this callback, so a test moves time by assigning to the
        // member and nothing depends on the real clock.
        item.setClock([this] { return now; });
        item.setWeatherState(QStringLiteral("ready"));
        item.setVisualKind(QStringLiteral("rain"));
        item.setIsDayValue(true);
    }

    WeatherAtmosphereItem item;
    QDateTime now = QDateTime(QDate(2026, 5, 15), QTime(14, 5), QTimeZone::utc());
};

TEST_F(AtmosphereItemTest, MovesOnlyWhileReadyInFrontWithMotionAndPower)
{
    EXPECT_TRUE(item.animating());
    EXPECT_TRUE(item.frameTimer().isActive());
    EXPECT_EQ(item.frameTimer().interval(), 500);
    EXPECT_FALSE(item.frame().still);
    // The frame's time is the clock's distance from a fixed reference date in seconds, as the 90
    // below shows, and not the time since the item started.
    EXPECT_DOUBLE_EQ(item.frame().t, sky::secondsSinceReference(now));
    EXPECT_DOUBLE_EQ(sky::secondsSinceReference(sky::referenceDate().addSecs(90)), 90);

    struct Stop {
        const char* name;
        std::function<void(WeatherAtmosphereItem&)> apply;
        std::function<void(WeatherAtmosphereItem&)> undo;
    };
    const Stop stops[] = {
        {"notReady", [](auto& i) { i.setWeatherState(QStringLiteral("providerUnavailable")); },
         [](auto& i) { i.setWeatherState(QStringLiteral("ready")); }},
        {"windowInactive", [](auto& i) { i.setWindowActive(false); }, [](auto& i) { i.setWindowActive(true); }},
        {"reduceMotion", [](auto& i) { i.setReduceMotion(true); }, [](auto& i) { i.setReduceMotion(false); }},
        {"powerSaver", [](auto& i) { i.setLowPower(true); }, [](auto& i) { i.setLowPower(false); }},
        {"hidden", [](auto& i) { i.setVisible(false); }, [](auto& i) { i.setVisible(true); }},
    };
    // Each round must begin with a moving sky, or a stop left over from the round before would
    // hide a stop that has no effect. `now` stands still meanwhile, so the motion span cannot run
    // out and undo() alone must restart the timer.
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        stop.apply(item);
        EXPECT_FALSE(item.animating());
        EXPECT_FALSE(item.frameTimer().isActive());
        // These stops fall back to the resting picture at time 0, unlike the end of the motion
        // span, which keeps the time it reached.
        EXPECT_TRUE(item.frame().still);
        EXPECT_EQ(item.frame().t, 0);
        stop.undo(item);
        EXPECT_TRUE(item.frameTimer().isActive());
    }
}

// An idle card costs nothing: the sky moves for a while after the weather changes, then rests on the picture it
// reached (no jump back) with no timer, until the weather changes again.
TEST_F(AtmosphereItemTest, MovesForAWhileAfterAChangeThenRestsWhereItIs)
{
    ASSERT_TRUE(item.animating());
    // The clock is moved first and nextFrame() called by hand, standing in for the timer's tick.
    // This frame falls 500 ms before the end of the span, the next one 500 ms after it.
    now = now.addMSecs(WeatherAtmosphereItem::motionSpanMs - 500);
    item.nextFrame();
    EXPECT_TRUE(item.animating());
    EXPECT_DOUBLE_EQ(item.frame().t, sky::secondsSinceReference(now));

    now = now.addMSecs(1000);
    const double reached = sky::secondsSinceReference(now);
    item.nextFrame();
    EXPECT_FALSE(item.animating());
    EXPECT_FALSE(item.frameTimer().isActive());
    // Not animating and still are different things here: the frame remains a moving one, frozen at
    // `reached`.
    EXPECT_FALSE(item.frame().still);
    EXPECT_DOUBLE_EQ(item.frame().t, reached);
    now = now.addSecs(600);
    EXPECT_DOUBLE_EQ(item.frame().t, reached) << "a resting sky does not drift";
    // Coming to the front again is no change of the weather.
    item.setWindowActive(false);
    item.setWindowActive(true);
    EXPECT_FALSE(item.frameTimer().isActive());

    // A new kind begins a new span at the current clock, so the frame takes up the time as it is
    // now, 600 s past the resting picture.
    item.setVisualKind(QStringLiteral("snow"));
    EXPECT_TRUE(item.animating());
    EXPECT_TRUE(item.frameTimer().isActive());
    EXPECT_DOUBLE_EQ(item.frame().t, sky::secondsSinceReference(now));
}

TEST_F(AtmosphereItemTest, DayComesFromTheWeatherElseFromThePalette)
{
    item.setDarkPalette(true);
    EXPECT_TRUE(item.day());
    EXPECT_DOUBLE_EQ(item.sceneOpacity(), 0.82);
    // An invalid variant stands for no word from the weather. The dark palette then decides for
    // night, which also lifts the opacity from 0.82 to 1.0.
    item.setIsDayValue(QVariant());
    EXPECT_FALSE(item.day());
    EXPECT_DOUBLE_EQ(item.sceneOpacity(), 1.0);
    item.setDarkPalette(false);
    EXPECT_TRUE(item.day());
    // An unrecognised name replaces the rain that was set before and does not leave it in place.
    item.setVisualKind(QStringLiteral("no such sky"));
    EXPECT_EQ(item.visualKind(), QStringLiteral("unknown"));
}

} // namespace
} // namespace yorvane::test
