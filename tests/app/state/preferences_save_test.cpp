/*
 * Changes preferences through a running application and checks the places where a change may land:
 * the profile in memory, the preferences.ini on this computer and the PATCH request to the
 * account. Profile edits and colours wait for a single-shot timer that a further edit starts over,
 * while formats and currencies are written at once. Each test first starts the application, signed
 * in or not, because that decides whether anything is kept at all. Tests that loop over cases drop
 * the old state before starting the next application, and clear the recorded requests once it
 * runs.
 */
#include "app_state_fixture.h"

#include "features/auth/auth_flow_model.h"

#include <QTest>
#include <QTimer>

namespace yorvane::test {
namespace {

class PreferencesSaveTest : public AppStateTest {
protected:
    // Looked up on each call, so it follows the application that is current after a state.reset().
    PreferencesState& prefs() { return *app().preferences(); }

    // The time zone kept on this computer for the account, as the next start reads it.
    std::optional<QString> storedTimezone(const UserProfile& account)
    {
        // A store of its own reads the file, so the result is what was written and not what the
        // application holds in memory. An empty optional means nothing is kept for the account,
        // which differs from a stored empty time zone.
        const auto stored = LocalPreferencesStore(path(QStringLiteral("preferences.ini"))).load(account);
        return stored ? std::optional(stored->timezone) : std::nullopt;
    }

    void changeTimezone(const QString& zone)
    {
        // Starts from the whole current profile, so the time zone is the one field that differs.
        UserProfile changed = prefs().user();
        changed.timezone = zone;
        prefs().setUser(changed, true);
    }

    // Runs the event loop, without which the timer could not fire, for up to five seconds. When no
    // save is waiting it returns true at once, which the signed-out case of the palette test
    // depends on.
    bool waitForSave() { return QTest::qWaitFor([this] { return !prefs().saveTimer().isActive(); }, 5000); }
};

TEST_F(PreferencesSaveTest, ABurstOfChangesIsWrittenOnceWhenItHasBeenQuietFor250Milliseconds)
{
    startSignedIn();
    // Writes out whatever signing in may have left waiting, so the timer and the stored value
    // looked at below belong to the burst alone.
    prefs().flush();
    const UserProfile account = prefs().user();
    const std::optional<QString> before = storedTimezone(account);

    for (const char* zone : {"Europe/Berlin", "Europe/Paris", "Asia/Tokyo"})
        changeTimezone(QString::fromUtf8(zone));

    const QTimer& timer = prefs().saveTimer();
    EXPECT_TRUE(timer.isActive());
    EXPECT_TRUE(timer.isSingleShot());
    EXPECT_EQ(timer.interval(), 250);
    // Nothing is written while the burst may go on.
    EXPECT_EQ(storedTimezone(account), before);

    ASSERT_TRUE(waitForSave());
    // Of the three zones the last one is stored.
    EXPECT_EQ(storedTimezone(account), "Asia/Tokyo");
}

TEST_F(PreferencesSaveTest, NothingIsWrittenForAProfileWhileNobodyIsSignedIn)
{
    app().start();
    ASSERT_FALSE(app().isAuthenticated());

    changeTimezone(QStringLiteral("Asia/Tokyo"));

    EXPECT_FALSE(prefs().saveTimer().isActive());
    EXPECT_EQ(storedTimezone(prefs().user()), std::nullopt);
}

TEST_F(PreferencesSaveTest, ChangesStillWaitingWhenTheAccountSignsOutAreKeptForIt)
{
    startSignedIn();
    // Copied before signing out, because the stored values are looked up by account and
    // prefs().user() may be someone else afterwards.
    const UserProfile account = prefs().user();
    changeTimezone(QStringLiteral("Asia/Tokyo"));
    ASSERT_TRUE(prefs().saveTimer().isActive());

    app().session()->signOut();

    ASSERT_FALSE(app().isAuthenticated());
    // No event loop has run since the change, so the value on disk was written by the sign-out
    // itself and not by the 250 ms timer.
    EXPECT_FALSE(prefs().saveTimer().isActive());
    EXPECT_EQ(storedTimezone(account), "Asia/Tokyo");
}

// One way of being signed in or not, with the account's scripted answer and the error text it
// should leave; an empty message stands for no error.
struct RegionCase {
    const char* name;
    bool signedIn;
    bool demo;
    // The profile write's reply; nothing when no request may go out.
    std::optional<ScriptedReply> reply;
    QString message;
};

TEST_F(PreferencesSaveTest, TheRegionSheetsChoicesHoldHereWhateverTheAccountAnswers)
{
    // Signed out first: the backend learns the account in the first signed-in case and keeps it.
    const RegionCase cases[] = {
        {"signedOut", false, false, std::nullopt, ""},
        {"saved", true, false,
         ScriptedReply::envelope(QJsonObject{{"profile", QJsonObject{{"id", kUserId}, {"email", "ann@example.test"}}}}), ""},
        {"backendFails", true, false, ScriptedReply::failure(500, "INTERNAL", "boom"),
         "Region settings were saved on this computer, but Cloud sync failed: The cloud ran into a problem. Try again later."},
        {"demo", true, true, std::nullopt, ""},
    };
    for (const RegionCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The old application goes before the demo flag changes, so the flag applies to the one
        // started next.
        state.reset();
        demo = row.demo;
        if (row.signedIn && !row.demo)
            startSignedIn();
        else
            app().start();
        if (row.reply)
            backend.on("PATCH", "profile", *row.reply);
        // Drops the requests made while starting, so that those counted below come from the region
        // sheet.
        backend.clearRequests();

        // The zone is given with spaces around it and is expected without them in the profile, in
        // the file and in the request.
        prefs().updateRegionWeatherSetup("CH", "Switzerland", " Europe/Zurich ", "ymd", "h12");

        const UserProfile& user = prefs().user();
        EXPECT_EQ(user.country, "Switzerland");
        EXPECT_EQ(user.locale.countryCode, "CH");
        EXPECT_EQ(user.timezone, "Europe/Zurich");
        EXPECT_EQ(user.locale.dateFormat, DateFormatStyle::ymd);
        EXPECT_EQ(user.locale.timeFormat, TimeFormatStyle::h12);
        // The demo counts as signed in here: its choice is kept on this computer although no
        // request is sent.
        EXPECT_EQ(storedTimezone(user), row.signedIn ? std::optional<QString>("Europe/Zurich") : std::nullopt);
        const auto sent = backend.requests("PATCH", "profile");
        ASSERT_EQ(sent.size(), row.reply ? 1 : 0);
        if (row.reply) {
            // The request carries the country code CH, while the profile's country field holds the
            // name Switzerland.
            EXPECT_EQ(sent.first().json(),
                      QJsonValue(QJsonObject{{"language", "en"}, {"timezone", "Europe/Zurich"}, {"country", "CH"}}));
        }
        EXPECT_EQ(app().session()->lastBackendError().value_or(QString()), row.message);
        demo = false;
    }
}

TEST_F(PreferencesSaveTest, TheSettingsPagesFormatsCurrenciesAndPaletteAreKeptHereOnlyWhileSignedIn)
{
    struct Case {
        const char* name;
        bool signedIn;
    };
    // Signed out first, while nothing is kept on this computer yet.
    for (const Case& row : {Case{"signedOut", false}, Case{"signedIn", true}}) {
        SCOPED_TRACE(row.name);
        state.reset();
        if (row.signedIn)
            startSignedIn();
        else
            app().start();
        backend.clearRequests();

        // Edits a copy and hands it over whole, so the comparison below covers the untouched
        // formats too.
        LocalePreferences locale = prefs().user().locale;
        locale.dateFormat = DateFormatStyle::ymd;
        locale.currency = *CurrencyCode::fromRawValue(u"CHF");
        locale.setPriceHistoryCurrencies({QStringLiteral("CHF"), QStringLiteral("USD"), QStringLiteral("EUR")});
        prefs().updateLocalePreferences(locale);

        EXPECT_EQ(prefs().user().locale, locale) << "the running application shows it at once";
        EXPECT_FALSE(prefs().saveTimer().isActive()) << "kept at once, not with a burst";
        const auto stored = LocalPreferencesStore(path(QStringLiteral("preferences.ini"))).load(prefs().user());
        if (row.signedIn) {
            ASSERT_TRUE(stored.has_value());
            EXPECT_EQ(stored->locale.dateFormat, DateFormatStyle::ymd);
            EXPECT_EQ(stored->locale.currency.rawValue(), QStringLiteral("CHF"));
        } else {
            EXPECT_FALSE(stored.has_value());
        }

        CustomColorSet colors = prefs().user().customColors;
        colors.accent = QStringLiteral("#123456");
        prefs().updateCustomColors(colors);
        EXPECT_EQ(prefs().user().customColors.accent, QStringLiteral("#123456"));
        EXPECT_EQ(prefs().saveTimer().isActive(), row.signedIn) << "the palette goes with the next quiet save";
        // Signed in, this waits for the quiet save; signed out, no timer runs and it passes
        // straight through.
        ASSERT_TRUE(waitForSave());
        const auto palette = LocalPreferencesStore(path(QStringLiteral("preferences.ini"))).load(prefs().user());
        // A missing store is compared as an empty string, so one line serves both cases.
        EXPECT_EQ(palette ? palette->customColors.accent : QString(), row.signedIn ? QStringLiteral("#123456") : QString());

        EXPECT_TRUE(backend.requests("PATCH", "profile").isEmpty()) << "nothing goes to the account";
    }
}

TEST_F(PreferencesSaveTest, TheDataStoreSortsInThePersonsLanguageAndRegion)
{
    startSignedIn();
    backend.on("PATCH", "profile",
               ScriptedReply::envelope(QJsonObject{{"profile", QJsonObject{{"id", kUserId}, {"email", "ann@example.test"}}}}));
    ASSERT_FALSE(storeLocales.isEmpty());
    EXPECT_EQ(storeLocales.last(), prefs().localizationLocaleId());

    prefs().updateLocale("de", {}, {});
    // The call passes no region, so the expected country comes from the profile instead of being
    // spelled out.
    EXPECT_EQ(storeLocales.last(), "de_" + prefs().user().locale.countryCode.trimmed().toUpper());

    prefs().updateRegionWeatherSetup("CH", "Switzerland", "Europe/Zurich", "dmy", "h24");
    // The region sheet passes no language; the de chosen before stays and joins the new country.
    EXPECT_EQ(storeLocales.last(), "de_CH");

    // Handed over only when it changes.
    const auto handed = storeLocales.size();
    // A name affects neither language nor region, so the count must stand still.
    prefs().updateDisplayName("Ann B.");
    EXPECT_EQ(storeLocales.size(), handed);
}

} // namespace
} // namespace yorvane::test
