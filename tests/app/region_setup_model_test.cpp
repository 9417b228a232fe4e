/*
 * Checks the region setup from its model up to the sheet over the main window. The first tests run
 * the model with no account behind it: what it proposes from a computer's locale and zone, how it
 * writes date samples and how its option lists search. The picker test then binds a model to real
 * pickers and compares delegates before and after each change. The last tests start the signed-in
 * application, where a confirmed choice passes from the model into the preferences and on to the
 * backend, and the flag that presents the sheet drops.
 */
#include "app/qml_plugins.h"
#include "app/region_setup_model.h"
#include "app/state/app_state_fixture.h"
#include "model/app_timezone_catalog.h"
#include "support/printers.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"

#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <string_view>

namespace yorvane::test {
namespace {

// Drops titles and subtitles, so a search result can be compared by its stored codes, in list
// order, whatever language the names are in.
QStringList values(const QList<PickerOption>& options)
{
    QStringList out;
    for (const PickerOption& option : options)
        out.append(option.value);
    return out;
}

// One computer and the proposal it must lead to. The computer is given as locale name, zone and
// the zone's country, so de_DE.UTF-8 with Europe/Lisbon and PT still expects DE, while C.UTF-8
// with Europe/Berlin and DE takes the country from the zone.
struct ProposalCase {
    const char* name;
    ComputerRegion computer;
    QString countryCode;
    QString countryName;
    QString dateFormat;
    QString timeFormat;
};

// GoogleTest finds this by the argument's type and prints the row's name in a failure; without it
// the row would show as raw bytes.
void PrintTo(const ProposalCase& row, std::ostream* os) { *os << row.name; }

class RegionProposalTest : public ::testing::TestWithParam<ProposalCase> {};

TEST_P(RegionProposalTest, ComesFromThisComputersLocaleAndZone)
{
    const ProposalCase& row = GetParam();
    // With no preferences passed in, the proposal can come from the computer's region alone, so
    // the result doesn't depend on the machine running the test.
    const RegionSetupModel model(nullptr, row.computer);
    EXPECT_EQ(model.countryCode(), row.countryCode);
    EXPECT_EQ(model.countryName(), row.countryName);
    // The zone is proposed as it stands even when it leads to no country: the UTC row expects an
    // empty country code but still the zone UTC.
    EXPECT_EQ(model.timezone(), row.computer.timezone);
    EXPECT_EQ(model.dateFormat(), row.dateFormat);
    EXPECT_EQ(model.timeFormat(), row.timeFormat);
}

// Each row's name becomes part of its test's name, so it must be unique here and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Computers, RegionProposalTest,
    ::testing::Values(
        ProposalCase{"unitedStates", {"en_US.UTF-8", "America/New_York", "US"}, "US", "United States", "mdy", "h12"},
        ProposalCase{"regionInLowerCase", {"en_us", "America/Chicago", "US"}, "US", "United States", "mdy", "h12"},
        ProposalCase{"germany", {"de_DE.UTF-8@euro", "Europe/Berlin", "DE"}, "DE", "Germany", "longDMY", "h24"},
        ProposalCase{"britain", {"en_GB.UTF-8", "Europe/London", "GB"}, "GB", "United Kingdom", "longDMY", "h24"},
        ProposalCase{"japan", {"ja_JP.UTF-8", "Asia/Tokyo", "JP"}, "JP", "Japan", "ymd", "h24"},
        ProposalCase{"philippines", {"fil_PH", "Asia/Manila", "PH"}, "PH", "Philippines", "mdy", "h12"},
        // The locale's country wins over the zone's: a German locale on a machine set to Lisbon time.
        ProposalCase{"localeBeforeZone", {"de_DE.UTF-8", "Europe/Lisbon", "PT"}, "DE", "Germany", "longDMY", "h24"},
        // A region that is no country falls through to the zone.
        ProposalCase{"numericRegion", {"es_419", "America/Mexico_City", "MX"}, "MX", "Mexico", "longDMY", "h24"},
        // LANG=C.UTF-8 names no region: the zone's country.
        ProposalCase{"cLocaleTakesTheZone", {"C.UTF-8", "Europe/Berlin", "DE"}, "DE", "Germany", "longDMY", "h24"},
        // Neither names a country: none is proposed, and the person picks one.
        ProposalCase{"noRegionNoZone", {"C", "UTC", ""}, "", "", "longDMY", "h24"},
        ProposalCase{"cUtf8WithEtcZone", {"C.UTF-8", "Etc/UTC", ""}, "", "", "longDMY", "h24"}),
    [](const auto& info) { return std::string(info.param.name); });

// Language and country vary apart from each other: de with CH expects the German month name, and
// the three numeric styles read the same in every row.
struct SampleCase {
    const char* name;
    QString language;
    QString country;
    TimeFormatStyle timeFormat;
    QStringList samples; // dmy, mdy, ymd, longDMY
};

void PrintTo(const SampleCase& row, std::ostream* os) { *os << row.name; }

class DateSampleTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(DateSampleTest, WritesTheFifteenthOfMayInEachStyle)
{
    const SampleCase& row = GetParam();
    // The order must match that of the samples in each row, since the two lists are compared
    // position by position.
    const DateFormatStyle styles[] = {DateFormatStyle::dmy, DateFormatStyle::mdy, DateFormatStyle::ymd,
                                      DateFormatStyle::longDMY};
    QStringList written;
    // The time format goes in with each call although no expected sample shows a time, so a clock
    // style that leaked into the date would fail here.
    for (const DateFormatStyle style : styles)
        written.append(RegionSetupModel::dateSample(style, row.language, row.country, row.timeFormat));
    EXPECT_EQ(written, row.samples);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DateSampleTest,
    ::testing::Values(
        SampleCase{"english", "English", "US", TimeFormatStyle::h12,
                   {"15/05/2026", "05/15/2026", "2026-05-15", "15 May 2026"}},
        SampleCase{"german", "de", "CH", TimeFormatStyle::h24, {"15/05/2026", "05/15/2026", "2026-05-15", "15. Mai 2026"}},
        // Countries whose own calendar is not the Gregorian one.
        SampleCase{"persianCalendar", "English", "AF", TimeFormatStyle::h24,
                   {"15/05/2026", "05/15/2026", "2026-05-15", "15 May 2026"}},
        SampleCase{"buddhistCalendar", "English", "TH", TimeFormatStyle::h12,
                   {"15/05/2026", "05/15/2026", "2026-05-15", "15 May 2026"}},
        // Far east of GMT, where 13:00 UTC is already the next day's night hours, the day stays the 15th.
        SampleCase{"japanese", "ja", "NZ", TimeFormatStyle::h12,
                   {"15/05/2026", "05/15/2026", "2026-05-15", QString::fromUtf8("2026年5月15日")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegionPickerSearch, MatchesTitleOrSubtitleIgnoringCaseAndAccents)
{
    const RegionSetupModel model(nullptr, {"en_US", "America/New_York", "US"});
    // An empty query gives the whole list, and its size is the measure for the query of blanks
    // below, which must filter nothing out.
    const qsizetype countries = model.countryOptions({}).size();
    EXPECT_GT(countries, 200);
    EXPECT_EQ(model.countryOptions("   ").size(), countries);
    EXPECT_TRUE(values(model.countryOptions("GERM")).contains("DE"));
    // By code as well as by name.
    EXPECT_TRUE(values(model.countryOptions("ch")).contains("CH"));
    // The query is plain ASCII while the country's name carries accents, so this passes only if
    // accents are folded before comparing.
    EXPECT_TRUE(values(model.countryOptions("sao tome")).contains("ST"));
    EXPECT_TRUE(model.countryOptions("zzqx").isEmpty());

    const QList<PickerOption> buenosAires = model.timezoneOptions("buenos");
    // The zone's identifier has an underscore and the subtitle a space; the single word matches
    // either, and no other zone may come with it.
    ASSERT_EQ(values(buenosAires), QStringList{"America/Argentina/Buenos_Aires"});
    EXPECT_EQ(buenosAires.first().subtitle, QString::fromUtf8("Buenos Aires · GMT-03:00"));
    // The offset stands in the subtitle, not in the identifier, so this query shows that subtitles
    // are searched too.
    EXPECT_TRUE(values(model.timezoneOptions("gmt+05:30")).contains("Asia/Kolkata"));
    // Unfiltered, the picker offers as many zones as the catalog holds: one dropped or listed
    // twice would change the count.
    EXPECT_EQ(model.timezoneOptions({}).size(), commonTimezones().size());
}

// The pickers' lists as a person sees them: a keystroke or a choice elsewhere tells the list only the rows it
// changed, so the options that stay keep their delegates.
TEST(RegionPickerViews, OptionsThatStayKeepTheirDelegates)
{
    // Declared before the loader, so the model is destroyed after it and the QML bindings never
    // outlive the object they read.
    RegionSetupModel model(nullptr, {"en_US", "America/New_York", "US"});
    QmlLoader loader;
    loader.setInitialProperties({{"setup", QVariant::fromValue(static_cast<QObject*>(&model))}});
    // Typing in the zones picker runs a full circle: its query is written to the model, the
    // model's options change, and the binding hands them back to the picker. The formats picker
    // has no search, so its rows can change only through the model.
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.App\n"
        "Window {\n width: 1280; height: 820; visible: true\n required property QtObject setup\n"
        " Column { y: 20; spacing: 480\n"
        "  RegionSetupPicker { objectName: \"zones\"; id: zones; selectedValue: setup.timezone;"
        " options: setup.timezoneOptions; onQueryChanged: setup.timezoneQuery = zones.query }\n"
        "  RegionSetupPicker { objectName: \"formats\"; searchable: false; selectedValue: setup.dateFormat;"
        " options: setup.dateFormatOptions }\n }\n}\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    settleWindow(*window);
    // The click is given in window coordinates, hence the mapping of the button's middle to the
    // scene. Settling afterwards lets the popup's rows exist before they are looked up.
    const auto open = [&](const char* picker) {
        QQuickItem* button = findVisual(window->findChild<QQuickItem*>(picker), "pickerButton");
        QTest::mouseClick(window, Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        settleWindow(*window);
    };
    // Maps each visible option's value to its delegate. QPointer turns null when a delegate is
    // destroyed, so a new one that happens to land at the old address can't pass for the one it
    // replaced.
    const auto shown = [&] {
        QHash<QString, QPointer<QQuickItem>> out;
        for (QQuickItem* option : findAllVisible(window->contentItem(), "pickerOption"))
            out.insert(option->property("value").toString(), option);
        return out;
    };

    open("zones");
    // Sent key by key, as a person types, so the list is filtered again after each letter and not
    // once for the finished word.
    for (const char key : std::string_view("europe/b"))
        QTest::keyClick(window, key);
    settleWindow(*window);
    const QHash<QString, QPointer<QQuickItem>> europe = shown();
    ASSERT_EQ(europe.size(), 7) << "the zones of Europe whose city starts with B";
    QTest::keyClick(window, 'u');
    settleWindow(*window);
    const QHash<QString, QPointer<QQuickItem>> narrowed = shown();
    ASSERT_EQ(narrowed.size(), 3) << "Bucharest, Budapest and Busingen";
    // Of the seven zones, the four whose city doesn't start with Bu must go. The other three are
    // compared by pointer, and a zone missing from the earlier list would give null and fail.
    for (auto it = narrowed.cbegin(); it != narrowed.cend(); ++it) {
        EXPECT_TRUE(it.key().startsWith("Europe/Bu")) << it.key().toStdString();
        EXPECT_EQ(it.value(), europe.value(it.key())) << it.key().toStdString() << " is the delegate it was";
    }
    // Closes the first popup, because shown() gathers options from the whole window and the zones
    // would otherwise count among the four formats.
    QTest::keyClick(window, Qt::Key_Escape);
    settleWindow(*window);

    open("formats");
    const QHash<QString, QPointer<QQuickItem>> formats = shown();
    ASSERT_EQ(formats.size(), 4);
    model.selectTimezone("Asia/Tokyo");
    // The language stays English, so neither Tokyo nor France alters a sample. Comparing the whole
    // maps checks the values and the delegates behind them at once.
    model.selectCountry("FR");
    settleWindow(*window);
    EXPECT_EQ(shown(), formats) << "a choice that leaves the samples as they were makes no row anew";
    loader.expectClean();
}

class RegionSetupTest : public AppStateTest {
public:
    // Asks app() again on each call instead of keeping a reference, since a test may reset the
    // state and start another.
    PreferencesState& prefs() { return *app().preferences(); }
};

// A change of language while the sheet is up writes its samples and country names in the new language and
// keeps what the person chose.
TEST_F(RegionSetupTest, TheSamplesAndNamesFollowAChangeOfLanguage)
{
    startSignedIn();
    RegionSetupModel model(&prefs(), {"de_DE.UTF-8", "Europe/Berlin", "DE"});
    model.setDateFormat("longDMY");
    // Looks the option up by value because its title is what changes. longDMY is the style that
    // spells out the month; a missing option gives an empty string, which fails the check for the
    // month.
    const auto sample = [&] {
        for (const PickerOption& option : model.dateFormatOptions())
            if (option.value == QStringLiteral("longDMY"))
                return option.title;
        return QString();
    };
    // The comparison is case-sensitive, so Mai and mai tell German from French. The country is
    // Germany throughout, and only its name changes.
    const struct {
        const char* language;
        const char* month;
        QString country;
    } cases[] = {{"de", "Mai", QStringLiteral("Deutschland")}, {"fr", "mai", QStringLiteral("Allemagne")}, {"en", "May", QStringLiteral("Germany")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        prefs().updateLocale(QString::fromLatin1(c.language), {}, {});
        EXPECT_TRUE(sample().contains(QString::fromLatin1(c.month))) << sample().toStdString();
        EXPECT_TRUE(model.dateFormatTitle().contains(QString::fromLatin1(c.month)));
        EXPECT_EQ(model.countryName(), c.country);
        EXPECT_EQ(model.dateFormat(), "longDMY");
    }
}

TEST_F(RegionSetupTest, ConfirmingSavesTheChoicesAndTheSheetDoesNotComeBack)
{
    startSignedIn();
    ASSERT_TRUE(prefs().regionSheetPresented());
    // Saved choices of the account are not what the sheet proposes.
    prefs().updateRegionWeatherSetup("FR", "France", "Europe/Paris", "dmy", "h24");
    backend.on("PATCH", "profile",
               ScriptedReply::envelope(QJsonObject{{"profile", QJsonObject{{"id", kUserId}, {"email", "ann@example.test"}}}}));
    // Forgets the requests made so far, so that the count of one below belongs to what follows.
    backend.clearRequests();

    RegionSetupModel model(&prefs(), {"de_DE.UTF-8", "Europe/Berlin", "DE"});
    EXPECT_EQ(model.countryCode(), "DE");
    EXPECT_EQ(model.timezone(), "Europe/Berlin");
    EXPECT_EQ(model.dateFormat(), "longDMY");

    // A code in lower case is accepted and kept as CH, as the saved profile shows below.
    model.selectCountry("ch");
    model.selectTimezone("Asia/Tokyo");
    // Undoes the choice of Tokyo: the saved and the sent zone must both be Berlin again.
    model.useComputerTimezone();
    model.setDateFormat("ymd");
    model.setTimeFormat("h12");
    model.setTimeFormat("h36"); // not a time format: no change
    EXPECT_EQ(values(model.dateFormatOptions()), (QStringList{"dmy", "mdy", "ymd", "longDMY"}));
    // Berlin's zone lies outside Switzerland: no city is proposed, and the person names one.
    EXPECT_EQ(model.manualCity(), "");
    // Without a city the choices can't be confirmed, so the city is entered before confirm() is
    // called.
    EXPECT_FALSE(model.canConfirm());
    model.editManualCity("Zurich");
    model.confirm();

    const UserProfile& user = prefs().user();
    EXPECT_EQ(user.locale.countryCode, "CH");
    EXPECT_EQ(user.country, "Switzerland");
    EXPECT_EQ(user.timezone, "Europe/Berlin");
    EXPECT_EQ(user.locale.dateFormat, DateFormatStyle::ymd);
    EXPECT_EQ(user.locale.timeFormat, TimeFormatStyle::h12);
    const auto sent = backend.requests("PATCH", "profile");
    ASSERT_EQ(sent.size(), 1);
    // The body holds language, zone and country only. The date and time formats chosen above are
    // checked in the preferences, not in the request.
    EXPECT_EQ(sent.first().json(),
              QJsonValue(QJsonObject{{"language", "en"}, {"timezone", "Europe/Berlin"}, {"country", "CH"}}));
    EXPECT_FALSE(prefs().regionSheetPresented());

    // The account's next start on this computer, and the demo workspace, do without it.
    struct Start {
        const char* name;
        bool demo;
    };
    for (const Start& start : {Start{"nextStart", false}, Start{"demo", true}}) {
        SCOPED_TRACE(start.name);
        // The order matters: the old state goes first, then the demo flag is set, and only then
        // does app() get asked for a state to start.
        state.reset();
        demo = start.demo;
        app().start();
        EXPECT_TRUE(app().isAuthenticated());
        EXPECT_FALSE(prefs().regionSheetPresented());
    }
}

// The shell over a signed-in account that has not done the setup.
class RegionSheetViewTest : public RegionSetupTest {
public:
    QQuickWindow* window()
    {
        // Loaded on first use, with the application state handed in before the load, so a test
        // must bring the account to the state it wants before it first asks for the window.
        if (!window_) {
            loader.setInitialProperties({{"appState", QVariant::fromValue(&app())}});
            window_ = qobject_cast<QQuickWindow*>(loader.load(QUrl(QString::fromLatin1(mainWindowUrl))));
        }
        return window_;
    }

    // The sheet while it is open; none once it is gone.
    QObject* openSheet()
    {
        QCoreApplication::processEvents();
        // Processing events alone may leave objects marked with deleteLater() alive; sending those
        // events here keeps a sheet on its way out from being found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QObject* sheet = window()->findChild<QObject*>("regionWeatherSetupSheet");
        return sheet && sheet->property("opened").toBool() ? sheet : nullptr;
    }

    QmlLoader loader;

private:
    QQuickWindow* window_ = nullptr;
};

// One way to confirm. Each gets the window and the button, though the key press needs only the
// window.
struct ConfirmCase {
    const char* name;
    std::function<void(QQuickWindow*, QQuickItem* confirm)> confirm;
};

void PrintTo(const ConfirmCase& row, std::ostream* os) { *os << row.name; }

// The fixture already derives from GoogleTest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RegionSheetConfirmTest : public RegionSheetViewTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(RegionSheetConfirmTest, StaysUntilConfirmedAndThenGoes)
{
    startSignedIn();
    ASSERT_NE(window(), nullptr);
    window()->requestActivate();
    // Keyboard focus works only in an active window, and the Return case depends on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return openSheet() != nullptr; }, 2000));

    // A click beside it leaves it open (Escape sets it aside: the keyboard tests cover that way out).
    QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(5, window()->height() - 5));
    // That nothing happens can't be polled for, so a short fixed wait gives a wrong close the time
    // to show.
    QTest::qWait(50);
    EXPECT_NE(openSheet(), nullptr);
    EXPECT_TRUE(prefs().regionSheetPresented());

    auto* confirm = window()->findChild<QQuickItem*>("confirmSetup");
    ASSERT_NE(confirm, nullptr);
    // The machine running the test may name no country: then the sheet waits for one to be picked.
    auto* setup = qobject_cast<RegionSetupModel*>(openSheet()->property("setup").value<QObject*>());
    ASSERT_NE(setup, nullptr);
    setup->selectCountry("DE");
    // Lets the bindings and the layout follow the chosen country before the button's position is
    // read for the click.
    QTest::qWait(20);
    GetParam().confirm(window(), confirm);
    // The flag must have dropped as soon as the click or key returns, while the sheet itself may
    // take a moment to close and is waited for.
    EXPECT_FALSE(prefs().regionSheetPresented());
    EXPECT_TRUE(QTest::qWaitFor([&] { return openSheet() == nullptr; }, 2000));
    loader.expectClean();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RegionSheetConfirmTest,
    ::testing::Values(ConfirmCase{"click",
                                  [](QQuickWindow* window, QQuickItem* confirm) {
                                      // Aims at the button's middle in window coordinates, so the
                                      // click reaches whatever lies on top there, and a covered
                                      // button would fail the test.
                                      QTest::mouseClick(window, Qt::LeftButton, {},
                                                        confirm->mapToScene(QPointF(confirm->width() / 2,
                                                                                    confirm->height() / 2))
                                                            .toPoint());
                                  }},
                      ConfirmCase{"returnKey",
                                  [](QQuickWindow* window, QQuickItem*) { QTest::keyClick(window, Qt::Key_Return); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace yorvane::test
