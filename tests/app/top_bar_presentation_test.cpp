/*
 * Checks the top bar's texts, tints, symbols and wake-up time by calling TopBarPresentation's
 * functions directly, with no window or model. Moments, zones, locales and readings are passed in
 * as arguments; the shortcut test also sets the language of a LocalizationEnvironment. Account
 * names and weather readings are tables run through parameterised suites, one named case per row,
 * while the other tests loop over or list their cases inline.
 */
#include "app/top_bar_presentation.h"
#include "localization/localization_environment.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

using Texts = TopBarPresentation;

struct NameCase {
    const char* name;
    QString displayName;
    QString firstName;
    QString initials;
};

// GoogleTest finds this overload through the row's namespace and prints the case name in failures
// instead of the struct's raw bytes.
void PrintTo(const NameCase& row, std::ostream* os) { *os << row.name; }

class AccountNameTest : public ::testing::TestWithParam<NameCase> {};

// Initials come from the first two words at most and are upper-cased, so "ada king lovelace" gives
// "AK", while the first name keeps its case. A name of spaces alone has no words: the first name
// hands it back unchanged and the initials are empty.
TEST_P(AccountNameTest, FirstNameAndInitialsSplitAtSpacesOnly)
{
    const NameCase& row = GetParam();
    EXPECT_EQ(Texts::firstName(row.displayName), row.firstName);
    EXPECT_EQ(Texts::initials(row.displayName), row.initials);
}

// Case names become part of the test names, so write them without spaces. The last row's first
// letter takes two QChars; taking just one for the initial would cut it in half.
INSTANTIATE_TEST_SUITE_P(
    Names, AccountNameTest,
    ::testing::Values(NameCase{"threeWords", "ada king lovelace", "ada", "AK"},
                      NameCase{"runsOfSpaces", "  ada   king  lovelace ", "ada", "AK"},
                      NameCase{"oneWord", "Ada", "Ada", "A"},
                      NameCase{"empty", "", "", ""},
                      NameCase{"spacesOnly", "   ", "   ", ""},
                      // A tab joins the words it stands between.
                      NameCase{"tabIsNoSeparator", "Ada\tKing", "Ada\tKing", "A"},
                      NameCase{"letterOutsideTheBasicPlane", QString::fromUtf8("\xF0\x9D\x90\x80nna Berg"),
                               QString::fromUtf8("\xF0\x9D\x90\x80nna"), QString::fromUtf8("\xF0\x9D\x90\x80") + "B"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TopBarClock, FollowsTheLanguageCountryAndHourCycle)
{
    // 15:05 in Berlin on a Thursday.
    const QDateTime now(QDate(2026, 3, 5), QTime(14, 5), QTimeZone::utc());
    // Berlin is one hour ahead of UTC on this date, before summer time begins, so 14:05 reads
    // 15:05.
    const QTimeZone berlin("Europe/Berlin");
    EXPECT_EQ(Texts::timeLine(now, "en_US@hours=h12", berlin), QString::fromUtf8("3:05\u202fPM"));
    EXPECT_EQ(Texts::timeLine(now, "en_US@hours=h23", berlin), "15:05");
    EXPECT_EQ(Texts::dateLine(now, "en_US", berlin), "Thu, Mar 5");
    EXPECT_EQ(Texts::dateLine(now, "de_DE", berlin), "Do., 5. März");
}

// The clock wakes as the next minute begins, wherever in the minute it was read, a little into it.
TEST(TopBarClock, WakesAsTheNextMinuteBegins)
{
    // Each wait is what is left of the minute plus 20 ms: at 59.999 s that is 1 + 20 = 21. At the
    // exact start of a minute it is a whole minute, not zero.
    const struct {
        QTime now;
        int wait;
    } cases[] = {
        {QTime(9, 59, 0, 0), 60020}, {QTime(9, 59, 30, 0), 30020}, {QTime(9, 59, 55, 0), 5020},
        {QTime(9, 59, 59, 999), 21},  {QTime(23, 59, 59, 500), 520},
    };
    for (const auto& row : cases) {
        const QDateTime now(QDate(2026, 3, 5), row.now, QTimeZone::utc());
        const int wait = Texts::millisecondsToNextMinute(now);
        EXPECT_EQ(wait, row.wait) << row.now.toString().toStdString();
        // Waking early would show the old minute again. The last row also crosses midnight:
        // 23:59:59.500 plus 520 ms is 00:00:00.020, minute 0 instead of 59.
        EXPECT_NE(now.addMSecs(wait).time().minute(), row.now.minute());
    }
}

struct WeatherCase {
    const char* name;
    HomeWeatherSnapshot weather;
    QString headline;
    QString subline;
    QString tint;
    QString tooltip;
};

void PrintTo(const WeatherCase& row, std::ostream* os) { *os << row.name; }

class WeatherPillTest : public ::testing::TestWithParam<WeatherCase> {};

// A ready reading without a condition falls back: the subline takes the location label "Oslo, NO"
// and the tooltip puts the detail where the condition would stand. The states that are not ready
// get fixed words as their subline.
TEST_P(WeatherPillTest, LinesTintAndTooltipFollowTheReading)
{
    const WeatherCase& row = GetParam();
    EXPECT_EQ(Texts::weatherHeadline(row.weather, "en"), row.headline);
    EXPECT_EQ(Texts::weatherSubline(row.weather, "en"), row.subline);
    EXPECT_EQ(Texts::weatherTint(row.weather), row.tint);
    EXPECT_EQ(Texts::weatherTooltip(row.weather, "en"), row.tooltip);
}

// Detail and label are filled in for every state, so a row shows which of them a text picks up and
// which it leaves out.
HomeWeatherSnapshot reading(HomeWeatherState state, std::optional<QString> temperature,
                            std::optional<QString> condition)
{
    HomeWeatherSnapshot weather;
    weather.state = state;
    weather.detail = "Detail.";
    weather.locationLabel = "Oslo, NO";
    weather.temperature = std::move(temperature);
    weather.condition = std::move(condition);
    return weather;
}

INSTANTIATE_TEST_SUITE_P(
    Readings, WeatherPillTest,
    ::testing::Values(
        WeatherCase{"beingChecked", HomeWeatherSnapshot::loading(), "Weather", "Checking", "info",
                    QString::fromUtf8("Checking · Checking local weather.")},
        WeatherCase{"ready", reading(HomeWeatherState::ready, QString::fromUtf8("4°C"), "Snow"),
                    QString::fromUtf8("4°C"), "Snow", "success", QString::fromUtf8("Oslo, NO · Snow")},
        WeatherCase{"readyWithoutCondition", reading(HomeWeatherState::ready, QString::fromUtf8("4°C"), std::nullopt),
                    QString::fromUtf8("4°C"), "Oslo, NO", "success", QString::fromUtf8("Oslo, NO · Detail.")},
        WeatherCase{"needsLocation", reading(HomeWeatherState::locationPermissionNeeded, std::nullopt, std::nullopt),
                    "Weather", "Set location", "warning", QString::fromUtf8("Oslo, NO · Detail.")},
        WeatherCase{"unavailable", reading(HomeWeatherState::unavailable, std::nullopt, std::nullopt), "Weather",
                    "Unavailable", "warning", QString::fromUtf8("Oslo, NO · Detail.")},
        WeatherCase{"providerIssue", reading(HomeWeatherState::providerUnavailable, std::nullopt, std::nullopt),
                    "Weather", "Provider issue", "warning", QString::fromUtf8("Oslo, NO · Detail.")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WeatherPill, LinesAreTranslatedButTheReadingIsShownAsGiven)
{
    EXPECT_EQ(Texts::weatherHeadline(HomeWeatherSnapshot::loading(), "de"), "Wetter");
    EXPECT_EQ(Texts::weatherSubline(reading(HomeWeatherState::providerUnavailable, std::nullopt, std::nullopt), "de"),
              "Anbieterproblem");
    EXPECT_EQ(Texts::weatherSubline(reading(HomeWeatherState::ready, std::nullopt, "Partly cloudy"), "de"),
              "Partly cloudy");
}

// The keys are named by Qt's catalogue of the person's language, for the search hint and the menus alike, and
// follow a change of language.
TEST(SearchHint, NamesTheShortcutsKeysInThePersonsLanguage)
{
    // One environment serves both rows, so the second also shows that German key names do not
    // linger after the switch to English.
    LocalizationEnvironment environment;
    const struct {
        const char* language;
        QString hint;
        QString quit;
    } cases[] = {{"de", u"Strg K"_s, u"Strg+Q"_s}, {"en", u"Ctrl K"_s, u"Ctrl+Q"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QString language = QString::fromLatin1(c.language);
        environment.setLanguageCode(language);
        EXPECT_EQ(Texts::searchShortcutHint(language), c.hint);
        EXPECT_EQ(Texts::shortcutText(u"Ctrl+Q"_s, language), c.quit);
        // A shortcut may arrive as text or as a QKeySequence, and both must read alike.
        EXPECT_EQ(Texts::shortcutText(QVariant::fromValue(QKeySequence(u"Ctrl+Q"_s)), language), c.quit);
    }
    EXPECT_EQ(Texts::shortcutText(QVariant(), u"en"_s), QString());
}

TEST(SyncPill, LabelSymbolAndDetailFollowTheModeAndTheConnection)
{
    EXPECT_EQ(Texts::syncLabel("local"), "Local");
    EXPECT_EQ(Texts::syncSymbol("local"), "internaldrive");
    EXPECT_EQ(Texts::syncLabel("yorvaneCloud"), "Cloud");
    EXPECT_EQ(Texts::syncSymbol("yorvaneCloud"), "icloud");
    EXPECT_EQ(Texts::syncDetail("local", ""), "This computer only");
    EXPECT_EQ(Texts::syncDetail("yorvaneCloud", ""), "Across devices");
    // A message passed as the second argument replaces the mode's own text.
    EXPECT_EQ(Texts::syncDetail("local", "Cannot connect."), "Cannot connect.");
}

} // namespace
} // namespace yorvane
