// The weather part of the region sheet: the city it proposes and when that follows the country and time zone,
// the suggestions under the field, and every way a confirmation can end, over a real reader whose geocoder,
// forecaster, position and user defaults are stand-ins.

#include "app/qml_plugins.h"
#include "app/region_setup_model.h"
#include "app/state/app_state_fixture.h"
#include "features/weather/weather_input_fixture.h"
#include "platform/in_memory_user_defaults.h"
#include "support/printers.h"

#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/y_theme.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace yorvane::test {
namespace {

struct CityCase {
    const char* name;
    QString timezone;
    QString code;
    QString country;
    QString city;
};

void PrintTo(const CityCase& row, std::ostream* os) { *os << row.name; }

class CitySuggestionTest : public ::testing::TestWithParam<CityCase> {};

TEST_P(CitySuggestionTest, NamesTheZonesCityAndTheCountry)
{
    EXPECT_EQ(RegionSetupModel::citySuggestion(GetParam().timezone, GetParam().code, GetParam().country), GetParam().city);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, CitySuggestionTest,
    ::testing::Values(CityCase{"berlin", "Europe/Berlin", "DE", "Germany", "Berlin, Germany"},
                      CityCase{"threePieces", "America/Argentina/Buenos_Aires", "AR", "Argentina", "Buenos Aires, Argentina"},
                      CityCase{"hoChiMinh", "Asia/Ho_Chi_Minh", "VN", "Vietnam", "Ho Chi Minh, Vietnam"},
                      // A zone's city in another country is no place to propose.
                      CityCase{"berlinInTheUnitedStates", "Europe/Berlin", "US", "United States", ""},
                      CityCase{"tokyoInGermany", "Asia/Tokyo", "DE", "Germany", ""},
                      CityCase{"zurichInLiechtenstein", "Europe/Zurich", "LI", "Liechtenstein", ""},
                      // A zone that is its own only piece names no city.
                      CityCase{"utc", "UTC", "DE", "Germany", "Germany"},
                      CityCase{"empty", "", "DE", "Germany", "Germany"},
                      CityCase{"onlySlashes", "///", "DE", "Germany", "Germany"},
                      // An offset zone is no place, and without a country there is nothing to propose.
                      CityCase{"offsetZone", "Etc/UTC", "", "", ""},
                      CityCase{"offsetZoneWithCountry", "Etc/GMT+3", "BR", "Brazil", "Brazil"},
                      // Without a country the city stands alone, never "Berlin, ".
                      CityCase{"noCountry", "Europe/Berlin", "", "", "Berlin"}),
    [](const auto& info) { return std::string(info.param.name); });

class RegionWeatherTest : public AppStateTest {
public:
    RegionWeatherTest()
    {
        HomeWeatherReader::Services services;
        services.location = input.location;
        services.geocoder = input.geocoder;
        services.forecaster = forecaster;
        services.defaults = defaults;
        input.weather.geocoder = input.geocoder;
        input.weather.location = input.location;
        input.weather.locationSettings = input.settings;
        input.weather.reader = std::make_shared<HomeWeatherReader>(services);
        input.geocoder->answers.insert("Lyon, France", {place("Lyon", "FR", "France")});
        input.geocoder->answers.insert("New York, United States", {place("New York", "US", "United States")});
    }

    PreferencesState& prefs() { return *app().preferences(); }

    // The sheet of a signed-in account on a computer in the United States.
    std::unique_ptr<RegionSetupModel> openSheet(ComputerRegion computer = {"en_US.UTF-8", "America/New_York", "US"})
    {
        if (!app().isAuthenticated())
            startSignedIn();
        auto made = std::make_unique<ManualTimer>();
        timer = made.get();
        return std::make_unique<RegionSetupModel>(&prefs(), std::move(computer), input.weather, std::move(made));
    }

    std::optional<QString> storedCity() const { return defaults->text(HomeWeatherReader::manualLocationKey); }

    // The main window of the signed-in account at the size people meet it, and the sheet's model on show: the
    // shell makes the sheet again when the account's state settles, so a test always takes the one on show.
    QQuickWindow* showMainWindow(QmlLoader& loader)
    {
        loader.setInitialProperties({{"appState", QVariant::fromValue(&app())}});
        auto* window = qobject_cast<QQuickWindow*>(loader.load(QUrl(QString::fromLatin1(mainWindowUrl))));
        EXPECT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
        if (window)
            window->resize(1280, 820);
        return window;
    }
    static RegionSetupModel* sheetOn(QQuickWindow& window)
    {
        QObject* sheet = window.findChild<QObject*>("regionWeatherSetupSheet");
        return sheet ? qobject_cast<RegionSetupModel*>(sheet->property("setup").value<QObject*>()) : nullptr;
    }

    // What the weather views see.
    struct {
        std::shared_ptr<FakeGeocoder> geocoder = std::make_shared<FakeGeocoder>();
        std::shared_ptr<InMemoryLocationProvider> location = std::make_shared<InMemoryLocationProvider>();
        std::shared_ptr<StandInLocationSettings> settings = std::make_shared<StandInLocationSettings>();
        WeatherServices weather;
    } input;
    std::shared_ptr<FakeForecaster> forecaster = std::make_shared<FakeForecaster>();
    std::shared_ptr<InMemoryUserDefaults> defaults = std::make_shared<InMemoryUserDefaults>();
    ManualTimer* timer = nullptr;
};

TEST_F(RegionWeatherTest, ProposesACityFromTheZoneUnlessOneIsStored)
{
    auto sheet = openSheet();
    EXPECT_EQ(sheet->weatherChoice(), "manualCity");
    EXPECT_EQ(sheet->manualCity(), "New York, United States");
    EXPECT_FALSE(sheet->manualCityWasEdited());
    EXPECT_EQ(sheet->confirmTitle(), "Confirm setup");
    EXPECT_FALSE(timer->armed()) << "the proposal searches nothing";

    // Another zone brings its city only in its own country: Tokyo is proposed once the country is Japan, and
    // New York in Japan is no city to propose.
    sheet->selectTimezone("Asia/Tokyo");
    EXPECT_EQ(sheet->manualCity(), "");
    sheet->selectCountry("JP");
    EXPECT_EQ(sheet->manualCity(), "Tokyo, Japan");
    sheet->useComputerTimezone();
    EXPECT_EQ(sheet->manualCity(), "");
    sheet->selectCountry("US");
    EXPECT_EQ(sheet->manualCity(), "New York, United States");

    // A typed city stays, until the field is emptied.
    sheet->editManualCity("Osaka");
    sheet->selectCountry("FR");
    EXPECT_EQ(sheet->manualCity(), "Osaka");
    sheet->editManualCity("  ");
    EXPECT_FALSE(sheet->canConfirm());
    sheet->selectTimezone("Europe/Paris");
    EXPECT_EQ(sheet->manualCity(), "Paris, France");
    EXPECT_TRUE(sheet->canConfirm());

    // A stored city is shown trimmed and counts as typed.
    defaults->setText(HomeWeatherReader::manualLocationKey, "  Lyon, France  ");
    auto stored = openSheet();
    EXPECT_EQ(stored->manualCity(), "Lyon, France");
    EXPECT_TRUE(stored->manualCityWasEdited());
    stored->selectTimezone("Europe/Berlin");
    EXPECT_EQ(stored->manualCity(), "Lyon, France");
}

// What a first sign-in proposes from the computer's locale and zone: the country of the locale, and the zone's
// city only when the zone lies in that country.
TEST_F(RegionWeatherTest, TheCityIsProposedOnlyWhereTheZoneLiesInTheCountry)
{
    const struct {
        const char* locale;
        const char* zone;
        const char* region;
        const char* country;
        const char* city;
    } rows[] = {
        {"en_US.UTF-8", "Europe/Berlin", "US", "US", ""},
        {"de_DE.UTF-8", "Europe/Berlin", "DE", "DE", "Berlin, Germany"},
        {"en_US.UTF-8", "America/New_York", "US", "US", "New York, United States"},
        {"en_GB.UTF-8", "Europe/London", "GB", "GB", "London, United Kingdom"},
        {"fr_FR.UTF-8", "America/Montreal", "FR", "FR", ""},
        {"ja_JP.UTF-8", "Asia/Tokyo", "JP", "JP", "Tokyo, Japan"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " " + row.zone);
        auto sheet = openSheet({QString::fromLatin1(row.locale), QString::fromLatin1(row.zone), QString::fromLatin1(row.region)});
        EXPECT_EQ(sheet->countryCode(), QLatin1String(row.country));
        EXPECT_EQ(sheet->manualCity(), QString::fromUtf8(row.city));
    }
}

TEST_F(RegionWeatherTest, SuggestionsWaitForTwoCharactersAndAPauseAndAPickSearchesNothing)
{
    InlineAsyncScope inlineAsync;
    auto sheet = openSheet();
    QAbstractItemModelTester tester(sheet->cityInput()->suggestionRows());
    sheet->editManualCity("L");
    EXPECT_FALSE(timer->armed());
    EXPECT_FALSE(sheet->cityInput()->isSearching());
    sheet->editManualCity("Ly");
    EXPECT_TRUE(timer->armed());
    EXPECT_TRUE(sheet->cityInput()->isSearching());
    EXPECT_EQ(timer->lastWait, std::chrono::milliseconds(450));
    sheet->editManualCity("Lyon");
    EXPECT_EQ(timer->starts, 2) << "each keystroke restarts the wait";
    input.geocoder->answers.insert("Lyon", {place("Lyon", "FR", "France", {}, "Auvergne-Rhône-Alpes")});
    timer->fire();
    ASSERT_EQ(input.geocoder->calls().size(), 1);
    EXPECT_EQ(input.geocoder->calls().first().first, "Lyon");
    // Named in the selected country's locale.
    EXPECT_TRUE(input.geocoder->calls().first().second.contains("US"));
    ASSERT_EQ(sheet->cityInput()->suggestions().count(), 1);

    sheet->pickCitySuggestion(0);
    EXPECT_EQ(sheet->manualCity(), "Lyon, France");
    EXPECT_TRUE(sheet->manualCityWasEdited());
    EXPECT_EQ(sheet->cityInput()->suggestions().count(), 0);
    EXPECT_FALSE(timer->armed());
    EXPECT_EQ(timer->starts, 2);
    // Only the pick's own change is spared: the next edit searches.
    sheet->editManualCity("Lyon, Fr");
    EXPECT_TRUE(timer->armed());

    // Leaving the city source drops the waiting search; proposals made meanwhile search nothing.
    sheet->selectWeatherChoice("skip");
    EXPECT_FALSE(timer->armed());
    EXPECT_FALSE(sheet->cityInput()->isSearching());
    sheet->editManualCity("Marseille");
    EXPECT_FALSE(timer->armed());
}

struct ConfirmCase {
    const char* name;
    QString choice;
    QString city;
    std::optional<QString> storedBefore;
    std::function<void(RegionWeatherTest&)> arrange;
    bool closes;
    std::optional<HomeWeatherState> shown;
    std::optional<QString> storedAfter;
    QList<bool> locationCalls;
};

void PrintTo(const ConfirmCase& row, std::ostream* os) { *os << row.name; }

class RegionWeatherConfirmTest : public RegionWeatherTest, public ::testing::WithParamInterface<ConfirmCase> {
public:
    using RegionWeatherTest::forecaster;
    using RegionWeatherTest::input;
};

TEST_P(RegionWeatherConfirmTest, SavesTheRegionAndEndsByItsSource)
{
    const ConfirmCase& c = GetParam();
    if (c.storedBefore)
        defaults->setText(HomeWeatherReader::manualLocationKey, *c.storedBefore);
    c.arrange(*this);
    auto sheet = openSheet();
    ASSERT_TRUE(prefs().regionSheetPresented());
    sheet->selectCountry("FR");
    sheet->selectWeatherChoice(c.choice);
    if (!c.city.isEmpty())
        sheet->editManualCity(c.city);
    EXPECT_EQ(sheet->confirmTitle(), c.choice == "currentLocation" ? "Confirm & ask permission" : "Confirm setup");
    sheet->confirm();

    EXPECT_EQ(prefs().user().locale.countryCode, "FR") << "the region is saved whatever the weather";
    EXPECT_EQ(!prefs().regionSheetPresented(), c.closes);
    EXPECT_FALSE(sheet->isResolving());
    EXPECT_EQ(sheet->hasWeatherSnapshot(), c.shown.has_value());
    if (c.shown) {
        EXPECT_EQ(sheet->weatherSnapshot().state, *c.shown);
    }
    EXPECT_EQ(storedCity(), c.storedAfter);
    EXPECT_EQ(input.location->calls(), c.locationCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, RegionWeatherConfirmTest,
    ::testing::Values(
        ConfirmCase{"cityFound", "manualCity", "  Lyon, France ", std::nullopt, [](auto&) {}, true,
                    HomeWeatherState::ready, "Lyon, France", {}},
        ConfirmCase{"cityNotFound", "manualCity", "Atlantis", std::nullopt, [](auto&) {}, false,
                    HomeWeatherState::locationPermissionNeeded, "Atlantis", {}},
        ConfirmCase{"cityProviderDown", "manualCity", "Lyon, France", std::nullopt,
                    [](RegionWeatherTest& t) { t.forecaster->failing = true; }, true,
                    HomeWeatherState::providerUnavailable, "Lyon, France", {}},
        ConfirmCase{"hereFound", "currentLocation", "", "Bonn",
                    [](RegionWeatherTest& t) {
                        t.input.location->setAnswer(GeoFix{48.85, 2.35, QDateTime::currentDateTimeUtc()});
                    },
                    true, HomeWeatherState::ready, std::nullopt, {true}},
        ConfirmCase{"hereRefused", "currentLocation", "", std::nullopt,
                    [](RegionWeatherTest& t) {
                        t.input.location->setAnswer(LocationError(LocationError::Reason::permissionDenied));
                    },
                    false, HomeWeatherState::locationPermissionNeeded, std::nullopt, {true}},
        // After a refusal the stored city is tried; one that is not found stays as it was.
        ConfirmCase{"hereRefusedStoredCityUnknown", "currentLocation", "", "Atlantis",
                    [](RegionWeatherTest& t) {
                        t.input.location->setAnswer(LocationError(LocationError::Reason::permissionDenied));
                    },
                    false, HomeWeatherState::locationPermissionNeeded, "Atlantis", {true}},
        ConfirmCase{"skip", "skip", "", "Bonn", [](auto&) {}, true, std::nullopt, "Bonn", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegionWeatherTest, AnEmptyCityExplainsItselfAndATileClearsTheLastResult)
{
    InlineAsyncScope inlineAsync;
    auto sheet = openSheet();
    sheet->editManualCity(" ");
    sheet->confirm();
    EXPECT_EQ(sheet->weatherMessage(), "Enter a city, or choose current location or skip.");
    EXPECT_TRUE(prefs().regionSheetPresented());
    EXPECT_TRUE(forecaster->calls().isEmpty());

    sheet->selectWeatherChoice("currentLocation");
    EXPECT_TRUE(sheet->weatherMessage().isEmpty());
    sheet->confirm();
    EXPECT_TRUE(sheet->hasWeatherSnapshot());
    // The notice of the attempt stays behind the preview row.
    EXPECT_EQ(sheet->weatherMessage(), "Your desktop may ask for location permission now.");
    sheet->selectWeatherChoice("manualCity");
    EXPECT_FALSE(sheet->hasWeatherSnapshot());
    EXPECT_TRUE(sheet->weatherMessage().isEmpty());
    sheet->selectWeatherChoice("nowhere");
    EXPECT_EQ(sheet->weatherChoice(), "manualCity");
}

TEST_F(RegionWeatherTest, WithoutARegionNoCountryIsProposedAndConfirmWaitsForOne)
{
    InlineAsyncScope inlineAsync;
    // LANG=C.UTF-8 on a machine kept on UTC: neither the locale nor the zone names a country.
    auto sheet = openSheet({"C.UTF-8", "Etc/UTC", ""});
    EXPECT_EQ(sheet->countryCode(), "");
    EXPECT_EQ(sheet->countryName(), "");
    EXPECT_EQ(sheet->manualCity(), "") << "no \"UTC, <some country>\" city";
    sheet->selectWeatherChoice("skip");
    EXPECT_FALSE(sheet->canConfirm());
    const QString before = prefs().user().locale.countryCode;
    sheet->confirm();
    EXPECT_EQ(sheet->weatherMessage(), "Choose a country from the list.");
    EXPECT_EQ(prefs().user().locale.countryCode, before) << "nothing is saved";
    EXPECT_TRUE(prefs().regionSheetPresented());

    sheet->selectCountry("DE");
    EXPECT_TRUE(sheet->canConfirm());
    sheet->confirm();
    EXPECT_EQ(prefs().user().locale.countryCode, "DE");
    EXPECT_FALSE(prefs().regionSheetPresented());

    // The same machine with its zone set to a place: that place's country.
    auto zoned = openSheet({"C.UTF-8", "Europe/Vienna", "AT"});
    EXPECT_EQ(zoned->countryCode(), "AT");
    EXPECT_EQ(zoned->manualCity(), "Vienna, Austria");
}

TEST_F(RegionWeatherTest, OneConfirmationAtATimeAndItEndsWithTheSourceItStartedWith)
{
    InlineAsyncScope inlineAsync;
    auto sheet = openSheet();
    sheet->editManualCity("Lyon, France");
    int nested = 0;
    // While the city is being looked up, the person confirms again and picks another source.
    input.geocoder->duringSearch = [&] {
        if (nested++ > 0)
            return;
        EXPECT_TRUE(sheet->isResolving());
        sheet->confirm();
        sheet->selectWeatherChoice("skip");
    };
    sheet->confirm();
    EXPECT_EQ(forecaster->calls().size(), 1);
    EXPECT_EQ(sheet->weatherChoice(), "skip");
    ASSERT_TRUE(sheet->hasWeatherSnapshot()) << "the result lands whatever changed meanwhile";
    EXPECT_EQ(sheet->weatherSnapshot().state, HomeWeatherState::ready);
    EXPECT_FALSE(prefs().regionSheetPresented());
}

TEST_F(RegionWeatherTest, LocationAccessRowFollowsTheDesktop)
{
    auto sheet = openSheet();
    EXPECT_FALSE(sheet->locationAccessOff());
    input.location->setAuthorization(LocationAuthorization::denied);
    sheet->refreshLocationAccess();
    EXPECT_TRUE(sheet->locationAccessOff());
    EXPECT_TRUE(sheet->canOpenLocationSettings());
    sheet->openLocationSettings();
    EXPECT_EQ(input.settings->opened, 1);
    input.settings->available = false;
    EXPECT_FALSE(sheet->canOpenLocationSettings());
    input.location->setAuthorization(LocationAuthorization::authorized);
    EXPECT_FALSE(sheet->locationAccessOff());
}

// The date format picker on the sheet names its sample in the language the person changes to while the sheet
// is up, as the sheet's list of formats does.
TEST_F(RegionWeatherTest, TheDateFormatPickerFollowsAChangeOfLanguage)
{
    startSignedIn();
    QmlLoader loader;
    QQuickWindow* window = showMainWindow(loader);
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheetOn(*window) != nullptr; }, 2000));
    settleWindow(*window);
    sheetOn(*window)->setDateFormat("longDMY");
    const struct {
        const char* language;
        const char* month;
    } cases[] = {{"de", "Mai"}, {"ru", "мая"}, {"en", "May"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        prefs().updateLocale(QString::fromLatin1(c.language), {}, {});
        settleWindow(*window);
        QObject* sheet = window->findChild<QObject*>("regionWeatherSetupSheet");
        ASSERT_NE(sheet, nullptr) << "the sheet stays up";
        const QString shown = sheet->findChild<QQuickItem*>("dateFormatPicker")->property("selectedTitle").toString();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.month))) << shown.toStdString();
    }
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test

namespace yorvane::test {
namespace {

// The sheet over the shell of a signed-in account, with the weather services of this fixture: each source,
// the suggestions open, and a failed position; no QML warning (pictures go to YORVANE_UI_RENDER_DIR).
TEST_F(RegionWeatherTest, TheSheetShowsEachSourceWithoutAWarning)
{
    startSignedIn();
    QmlLoader loader;
    QQuickWindow* window = showMainWindow(loader);
    ASSERT_NE(window, nullptr);
    const auto current = [&] { return sheetOn(*window); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return current() != nullptr; }, 2000));
    QTest::qWait(200);
    QPointer<RegionSetupModel> setup = current();
    ASSERT_NE(setup, nullptr);
    setup->setWeather(input.weather);
    // The machine running the test may name no country; the sheet then waits for one.
    setup->selectCountry("FR");
    input.geocoder->answers.insert("Lyon", {place("Lyon", "FR", "France", {}, "Auvergne-Rhône-Alpes"),
                                            place("Lyon", "US", "United States", {}, "Kansas")});
    const QString out = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    const auto shot = [&](const char* name) {
        QTest::qWait(50);
        const QImage image = window->grabWindow();
        ASSERT_FALSE(image.isNull());
        if (!out.isEmpty()) {
            QDir().mkpath(out);
            image.save(out + "/region-sheet-" + name + '-' + wireString(YTheme::currentPreset()) + ".png");
        }
    };
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        YTheme::setCurrentPreset(preset);
        setup->selectWeatherChoice("manualCity");
        setup->editManualCity(preset == ThemePreset::lightCalm ? "Lyon" : "Lyon ");
        // The sheet's own debounce.
        EXPECT_TRUE(QTest::qWaitFor([&] { return setup && setup->cityInput()->suggestions().count() == 2; }, 3000));
        ASSERT_TRUE(setup);
        shot("suggestions");
        setup->selectWeatherChoice("skip");
        shot("skip");
        setup->selectWeatherChoice("currentLocation");
        input.location->setAuthorization(LocationAuthorization::denied);
        setup->refreshLocationAccess();
        setup->confirm();
        ASSERT_TRUE(QTest::qWaitFor([&] { return setup && !setup->isResolving(); }, 5000));
        EXPECT_TRUE(setup->hasWeatherSnapshot());
        EXPECT_TRUE(prefs().regionSheetPresented());
        auto* scroll = window->findChild<QQuickItem*>("weatherCard");
        ASSERT_NE(scroll, nullptr);
        shot("location-failed");
    }
    YTheme::setCurrentPreset(previous);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
