/*
 * Feeds small JSON records and hand-built DTOs to the backend mapping functions and checks which
 * source decides each field of the resulting user or workspace. The helpers parse the text, turn
 * its keys to camel case, build the DTO and call the mapping, so a test row needs only the record
 * and the expected value. A user can draw on a bootstrap, a session, a profile record and public
 * defaults, with a rule for a missing id. The time zone override and the current clock are shared
 * by the whole process, so they are set just around a mapping call and put back at once.
 */
#include "backend/account_mapping.h"
#include "backend/api_client_error.h"
#include "core/days.h"
#include "core/json.h"
#include "model/app_country_catalog.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace yorvane {
namespace {

// Because the keys are converted first, a row may write "theme_preset" or "themePreset" and reach
// the same DTO field.
UserProfileDTO record(const char* text) { return UserProfileDTO::fromJson(json::camelCaseKeys(json::parseObject(text))); }

// Passes the record as the single source, so a value missing from it can come only from the
// built-in fallbacks. The default id rule lets rows without an id be mapped instead of refused.
UserProfile fromRecord(const char* text, UserIdRule rule = UserIdRule::randomWhenAbsent)
{
    return userProfileFromBackend(std::nullopt, std::nullopt, record(text), std::nullopt, rule);
}

TEST(AccountMapping, AProfileFromNothingHasTheDefaults)
{
    // Pins the device zone so that the expected value does not depend on the machine. The profile
    // keeps the zone it was mapped with, which is why the override can be removed before the
    // checks.
    DeviceTimeZone::setOverride(QTimeZone("Europe/Oslo"));
    const UserProfile user = userProfileFromBackend(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                    UserIdRule::randomWhenAbsent);
    DeviceTimeZone::setOverride(std::nullopt);
    EXPECT_FALSE(user.id.isNull());
    EXPECT_EQ(user.email, QString());
    EXPECT_EQ(user.displayName, QStringLiteral("Yorvane User"));
    EXPECT_EQ(user.language, QStringLiteral("English"));
    EXPECT_EQ(user.timezone, QStringLiteral("Europe/Oslo"));
    // The country is stored as a display name, not a code, so the expected text comes from the
    // catalogue in the same locale.
    EXPECT_EQ(user.country, AppCountryCatalog::option(QStringLiteral("GB"), QStringLiteral("en_GB")).name);
    EXPECT_FALSE(user.emailVerified);
    EXPECT_EQ(user.signupProvider, QStringLiteral("Email"));
    EXPECT_EQ(user.themeMode, AppThemeMode::system);
    EXPECT_EQ(user.themePreset, ThemePreset::yorvaneDarkGlassy);
    EXPECT_EQ(user.locale.currency.rawValue(), QStringLiteral("USD"));
    EXPECT_EQ(user.locale.countryCode, QStringLiteral("GB"));
    EXPECT_EQ(user.locale.dateFormat, DateFormatStyle::longDMY);
    EXPECT_EQ(user.locale.priceHistoryCurrencies(), (QStringList{"USD", "EUR", "GBP"}));
    EXPECT_EQ(user.customColors, CustomColorSet());
    EXPECT_EQ(user.privacy, PrivacyPreferences());
    // An absent id gets a fresh random value on each mapping, so two profiles made from nothing
    // must differ.
    EXPECT_NE(userProfileFromBackend({}, {}, {}, {}, UserIdRule::randomWhenAbsent).id, user.id);
}

TEST(AccountMapping, ProfileFieldsFollowTheirSources)
{
    struct Case {
        const char* record;
        std::function<QString(const UserProfile&)> field;
        QString expected;
    };
    // An empty display_name still counts as present: with "" and the name "Ann" the result is
    // empty. The name is used when display_name is absent.
    const auto name = [](const UserProfile& u) { return u.displayName; };
    // A language matches by code or by name in either case, so "de", "DE" and "deutsch" all give
    // "Deutsch". Blank text falls back to English, and an unknown language is kept with its outer
    // spaces removed.
    const auto language = [](const UserProfile& u) { return u.language; };
    // The country field wins over country_code. The name is written in a locale joined from the
    // language and the country_code: "fr" with code "DE" and English gives France as named in
    // en_DE.
    const auto country = [](const UserProfile& u) { return u.country; };
    // An unknown country such as " Atlantis " is trimmed and used as both name and code. A blank
    // one takes the first entry of the catalogue in the C locale.
    const auto code = [](const UserProfile& u) { return u.locale.countryCode; };
    // The currency is trimmed and put in capitals, so " eur " becomes "EUR". "EURO" is too long
    // and "E1R" holds a digit, so both fall back to USD.
    const auto currency = [](const UserProfile& u) { return u.locale.currency.rawValue(); };
    // Preset names depend on case: "sepia" is accepted, while "Sepia" gives the default.
    // themePreset is taken before the theme field.
    const auto preset = [](const UserProfile& u) { return u.themePresetText(); };
    const Case cases[] = {
        {R"({"display_name":"","name":"Ann"})", name, QString()},
        {R"({"name":"Ann"})", name, "Ann"},
        {R"({"language":"de"})", language, "Deutsch"},
        {R"({"language":"DE"})", language, "Deutsch"},
        {R"({"language":"deutsch"})", language, "Deutsch"},
        {R"({"language":"  "})", language, "English"},
        {R"({"language":" Klingon "})", language, "Klingon"},
        {R"({"country_code":"de","language":"Deutsch"})", country, AppCountryCatalog::option(QStringLiteral("DE"), QStringLiteral("de_DE")).name},
        {R"({"country_code":"de","language":"Deutsch"})", code, "DE"},
        {R"({"country":"fr","country_code":"DE","language":"English"})", country, AppCountryCatalog::option(QStringLiteral("FR"), QStringLiteral("en_DE")).name},
        {R"({"country":"fr","country_code":"DE"})", code, "FR"},
        {R"({"country":" Atlantis "})", country, "Atlantis"},
        {R"({"country":" Atlantis "})", code, "Atlantis"},
        {R"({"country":" "})", code, AppCountryCatalog::options(QStringLiteral("C")).first().code},
        {R"({"currency":" eur "})", currency, "EUR"},
        {R"({"currency":"EURO"})", currency, "USD"},
        {R"({"currency":"E1R"})", currency, "USD"},
        {R"({"theme_preset":"Sepia"})", preset, "yorvaneDarkGlassy"},
        {R"({"theme":"forest"})", preset, "forest"},
        {R"({"theme":"forest","themePreset":"sepia"})", preset, "sepia"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(c.field(fromRecord(c.record)), c.expected);
    }
}

TEST(AccountMapping, TheProfileRecordWinsAsAWholeAndTheSessionFillsGaps)
{
    UserBootstrapDTO bootstrap;
    // This provider must not show up in the first mapping: a separate profile record replaces the
    // bootstrap's record entirely, so signupProvider is "Email" and not "google".
    bootstrap.profile = record(R"({"email":"boot@example.test","signup_provider":"google"})");
    BetterAuthSessionDTO session;
    // The session supplies the id, the email and the verified flag that the record lacks. Its name
    // "Sess" loses to the record's "Ann".
    session.user = BetterAuthUserDTO{FlexibleString{QStringLiteral("7d444840-9dc0-11d1-b245-5ffdce74fad2")},
                                     QStringLiteral("session@example.test"), QStringLiteral("Sess"), {}, true};
    // The defaults pass through the same clean-up as a record's values: "fr" becomes "Français"
    // and "gbp" becomes "GBP".
    PublicSettingsDTO defaults{QStringLiteral("fr"), QStringLiteral("gbp"), QStringLiteral("FR")};

    const UserProfile user = userProfileFromBackend(bootstrap, session, record(R"({"name":"Ann"})"), defaults, UserIdRule::required);
    EXPECT_EQ(user.id, QUuid::fromString(QStringLiteral("7d444840-9dc0-11d1-b245-5ffdce74fad2")));
    EXPECT_EQ(user.email, QStringLiteral("session@example.test"));
    EXPECT_EQ(user.displayName, QStringLiteral("Ann"));
    EXPECT_EQ(user.signupProvider, QStringLiteral("Email"));
    EXPECT_TRUE(user.emailVerified);
    EXPECT_EQ(user.language, QStringLiteral("Français"));
    EXPECT_EQ(user.locale.currency.rawValue(), QStringLiteral("GBP"));
    EXPECT_EQ(user.locale.countryCode, QStringLiteral("FR"));

    // Without a separate record the bootstrap's own one is used, and its email and provider come
    // through.
    const UserProfile fromBootstrap = userProfileFromBackend(bootstrap, std::nullopt, std::nullopt, std::nullopt,
                                                             UserIdRule::randomWhenAbsent);
    EXPECT_EQ(fromBootstrap.email, QStringLiteral("boot@example.test"));
    EXPECT_EQ(fromBootstrap.signupProvider, QStringLiteral("google"));
}

TEST(AccountMapping, ASignedInUserNeedsARealId)
{
    EXPECT_EQ(fromRecord(R"({"user_id":"7D444840-9DC0-11D1-B245-5FFDCE74FAD2"})", UserIdRule::required).id,
              QUuid::fromString(QStringLiteral("7d444840-9dc0-11d1-b245-5ffdce74fad2")));
    // None of these gives a usable id. 42 is not a UUID, and an empty id is not replaced by the
    // valid user_id beside it, since the first key is present.
    for (const char* text : {R"({"id":42})", R"({"id":"","user_id":"7d444840-9dc0-11d1-b245-5ffdce74fad2"})", R"({})"}) {
        SCOPED_TRACE(text);
        try {
            fromRecord(text, UserIdRule::required);
            ADD_FAILURE() << "mapped without an id";
        } catch (const APIClientError& error) {
            EXPECT_EQ(error.detail(), QStringLiteral("User profile response could not be mapped."));
        }
    }
}

TEST(AccountMapping, Workspaces)
{
    // Without a second argument the sync record is absent altogether, which is not the same as a
    // sync record with no fields.
    const auto workspace = [](const char* w, const char* s = nullptr) {
        const auto read = [](const char* text) { return json::camelCaseKeys(json::parseObject(text)); };
        return workspaceFromBackend(WorkspaceDTO::fromJson(read(w)),
                                    s ? std::optional(WorkspaceSyncDTO::fromJson(read(s))) : std::nullopt);
    };
    EXPECT_EQ(workspace(R"({"workspace_mode":"local_only"})").syncMode, SyncMode::local);
    // The workspace's sync_mode is read before its mode, so "local_reference" makes it local in
    // spite of "cloud_sync".
    EXPECT_EQ(workspace(R"({"mode":"cloud_sync","sync_mode":"local_reference"})").syncMode, SyncMode::local);
    EXPECT_EQ(workspace(R"({})", R"({"mode":"local"})").syncMode, SyncMode::local);
    // "Local" with a capital is not recognised, yet it still hides the sync record's "local", so
    // the result is the cloud mode. The row above shows the sync record deciding when the
    // workspace says nothing.
    EXPECT_EQ(workspace(R"({"syncMode":"Local"})", R"({"mode":"local"})").syncMode, SyncMode::yorvaneCloud);
    EXPECT_EQ(workspace(R"({})").syncMode, SyncMode::yorvaneCloud);

    FixedClock clock(QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC));
    // The clock is a local object passed by pointer, so it has to be taken out again before it
    // goes out of scope.
    Clock::setCurrent(&clock);
    // Unlike a signed-in user, a workspace with an unreadable id is accepted and gets a new one.
    // The missing creation date becomes the clock's current time.
    const Workspace plain = workspace(R"({"id":"not-a-uuid"})");
    Clock::setCurrent(nullptr);
    EXPECT_FALSE(plain.id.isNull());
    EXPECT_EQ(plain.name, QStringLiteral("Yorvane Workspace"));
    EXPECT_EQ(plain.createdAt, clock.now());
    EXPECT_EQ(plain.icon, EntityIconState::empty());

    // Dates come in two forms here: a plain day is read as midnight UTC, and a number as seconds
    // since 1970.
    const Workspace full = workspace(R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Acme","created_at":"2024-05-01",
        "icon_mode":"custom","icon_key":"star","icon_color":"#fff","custom_icon_size_bytes":12,"custom_icon_updated_at":1700000000})");
    EXPECT_EQ(full.id, QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")));
    EXPECT_EQ(full.createdAt, QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(full.icon.mode, EntityIconMode::custom);
    EXPECT_EQ(full.icon.key, QStringLiteral("star"));
    EXPECT_EQ(full.icon.customSizeBytes, 12);
    EXPECT_EQ(full.icon.customUpdatedAt, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
}

} // namespace
} // namespace yorvane
