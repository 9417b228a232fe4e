/*
 * Checks how the preferences of an account are saved to one INI file and laid over a profile that
 * is loaded later. A test puts a document into the file, through save or by hand through writeRaw,
 * applies the store to an incoming profile and compares the whole result with a wanted profile.
 * Stores are made anew for each call on the same path, so a later call depends on what an earlier
 * one left behind that path, not on a member. The current locale is state outside the fixture, set
 * before a test and put back to C after it.
 */
#include "store/local/local_preferences_store.h"
#include "model/current_locale.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QSettings>

#include <thread>
#include <vector>

namespace yorvane {
namespace {

class LocalPreferencesTest : public test::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        // Pins the locale so that results do not hang on the machine's own setting.
        setCurrentLocaleId(QStringLiteral("en_US"));
    }
    void TearDown() override { setCurrentLocaleId(QStringLiteral("C")); }
    QString file() const { return path(QString("config/local-preferences.ini")); }
    LocalPreferencesStore store() const { return LocalPreferencesStore(file()); }
    // The preset is glassy on purpose: it differs from yorvaneDarkGlassy, so a test can tell a
    // preset that was reset from one that was left alone.
    static UserProfile profile(const char* email = "Ann@Example.com")
    {
        UserProfile p;
        p.email = QString(email);
        p.language = QString("English");
        p.timezone = QString("Europe/London");
        p.country = QString("United Kingdom");
        p.locale.countryCode = QString("GB");
        p.themePreset = ThemePreset::glassy;
        return p;
    }
    // Writes a stored document by hand, as an older version would have.
    void writeRaw(const UserProfile& p, const QJsonObject& object) const
    {
        // The settings object is local, so its destructor writes the value out before the store
        // under test opens the same path.
        QSettings settings(file(), QSettings::IniFormat);
        settings.setValue(LocalPreferencesStore::storageKey(p), QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
};

TEST_F(LocalPreferencesTest, KeysFollowTheTrimmedLowerCaseEmail)
{
    EXPECT_EQ(LocalPreferencesStore::storageKey(profile(" ANN@example.com\n")),
              "yorvane.localPreferences.email.ann@example.com");
    // An address of blanks trims to nothing, and such a profile gets a key of its own without an
    // email part.
    EXPECT_EQ(LocalPreferencesStore::storageKey(profile("  ")), "yorvane.localPreferences.local");
}

TEST_F(LocalPreferencesTest, SaveThenApplyRoundTripsAndNothingStoredOnlyResetsThePreset)
{
    UserProfile fresh = profile("other@example.com");
    // Nothing is stored for this account, so the dark mode must come through unchanged while the
    // preset moves from glassy to yorvaneDarkGlassy.
    fresh.themeMode = AppThemeMode::dark;
    UserProfile expected = fresh;
    expected.themePreset = ThemePreset::yorvaneDarkGlassy;
    EXPECT_EQ(store().apply(fresh), expected);

    UserProfile saved = profile();
    saved.themeMode = AppThemeMode::light;
    saved.backgroundImageEnabled = true;
    saved.backgroundImagePath = QString("/home/ann/sky.png");
    saved.locale.setPriceHistoryCurrencies({"CHF", "JPY", "EUR"});
    saved.privacy.hideSensitiveFields = true;
    store().save(saved);

    UserProfile incoming = profile(" ann@EXAMPLE.com ");
    incoming.displayName = QString("Ann");
    const UserProfile applied = store().apply(incoming);
    UserProfile want = saved;
    // Email and display name stay those of the incoming profile; the other fields wanted here are
    // the saved ones.
    want.email = incoming.email;
    want.displayName = QString("Ann");
    EXPECT_EQ(applied, want);
    EXPECT_EQ(store().apply(fresh), expected) << "other accounts stay untouched";
}

TEST_F(LocalPreferencesTest, StoredDocumentsAreReadByTheirRules)
{
    UserProfile base = profile();
    base.backgroundImageEnabled = true;
    base.backgroundImagePath = QString("/old.png");
    base.themePreset = ThemePreset::yorvane;
    const QJsonObject full = LocalUserPreferences::fromProfile(base).toJson();
    const auto with = [&](std::function<void(QJsonObject&)> change) {
        QJsonObject o = full;
        change(o);
        return o;
    };
    const auto locale = [](QJsonObject& o, QStringList currencies, int version) {
        // QJsonObject::value returns a copy, so the changed locale object has to be inserted again
        // to take effect.
        QJsonObject l = o.value("locale").toObject();
        l.insert("priceHistoryCurrencies", QJsonArray::fromStringList(currencies));
        o.insert("locale", l);
        o.insert("schemaVersion", version);
    };
    struct Case {
        const char* name;
        QJsonObject stored;
        // Edits a wanted profile that already has the stored background, so a case states only how
        // its result departs from that.
        std::function<void(UserProfile&)> expect;
    };
    const Case cases[] = {
        {"the former preset becomes the default one", full,
         [](UserProfile& p) { p.themePreset = ThemePreset::yorvaneDarkGlassy; }},
        {"an unknown preset drops the whole document",
         with([](QJsonObject& o) {
             // The time zone is changed along with the bad preset to show that the rest of the
             // document is ignored too: the result keeps Europe/London.
             o.insert("themePreset", "neon");
             o.insert("timezone", "Asia/Tokyo");
         }),
         [](UserProfile& p) {
             p.themePreset = ThemePreset::yorvaneDarkGlassy;
             p.backgroundImageEnabled = false;
             p.backgroundImagePath.reset();
         }},
        {"missing background fields clear them",
         with([](QJsonObject& o) {
             o.remove("backgroundImageEnabled");
             o.remove("backgroundImagePath");
         }),
         [](UserProfile& p) {
             p.themePreset = ThemePreset::yorvaneDarkGlassy;
             p.backgroundImageEnabled = false;
             p.backgroundImagePath.reset();
         }},
        {"version 3 with the former default moves on",
         with([&](QJsonObject& o) { locale(o, {"usd", "eur", "try"}, 3); }),
         [](UserProfile& p) {
             // Under version 3 the list usd, eur, try counts as the former default and turns into
             // USD, EUR, GBP; the next case stores the same three under version 4 and gets them
             // back.
             p.themePreset = ThemePreset::yorvaneDarkGlassy;
             p.locale.setPriceHistoryCurrencies({"USD", "EUR", "GBP"});
         }},
        {"version 4 keeps it", with([&](QJsonObject& o) { locale(o, {"USD", "EUR", "TRY"}, 4); }),
         [](UserProfile& p) {
             p.themePreset = ThemePreset::yorvaneDarkGlassy;
             p.locale.setPriceHistoryCurrencies({"USD", "EUR", "TRY"});
         }},
        {"a country name in any case resolves to its code",
         with([](QJsonObject& o) { o.insert("country", "germany"); }),
         [](UserProfile& p) {
             p.themePreset = ThemePreset::yorvaneDarkGlassy;
             p.country = QString("Germany");
             p.locale.countryCode = QString("DE");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile incoming = profile();
        // With no background in the incoming profile, one that shows up in the result can only
        // come from the stored document.
        incoming.backgroundImageEnabled = false;
        incoming.backgroundImagePath.reset();
        // Each case overwrites the one before, because the email and so the key stay the same.
        writeRaw(incoming, c.stored);
        UserProfile want = incoming;
        want.backgroundImageEnabled = true;
        want.backgroundImagePath = QString("/old.png");
        c.expect(want);
        EXPECT_EQ(store().apply(incoming), want);
    }
}

// Four threads save ten accounts each, 40 keys behind one path, through separate store objects. A
// save that wrote back a stale copy of the whole file would drop keys of another thread, so the
// accounts are looked up once all threads have joined.
TEST_F(LocalPreferencesTest, SavesFromSeveralThreadsKeepEveryAccount)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value because the loop changes it while the thread is
        // already running.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 10; ++i) {
                UserProfile p = profile();
                p.email = QString("user%1-%2@example.com").arg(t).arg(i);
                p.timezone = QString("Zone/%1").arg(i);
                store().save(p);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 10; ++i) {
            UserProfile p = profile();
            p.email = QString("user%1-%2@example.com").arg(t).arg(i);
            // Stops the test when an account is lost, since the next line dereferences the result.
            ASSERT_TRUE(store().load(p)) << t << " " << i;
            EXPECT_EQ(store().load(p)->timezone, QString("Zone/%1").arg(i));
        }
    }
}

} // namespace
} // namespace yorvane
