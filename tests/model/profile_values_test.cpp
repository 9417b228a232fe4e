/*
 * Checks how the values of a user's profile and workspace are read from JSON, written back and
 * compared. Locale preferences are lenient about absent keys and fill in defaults, while privacy,
 * colours and icons refuse an object that lacks a required key. Most tests start from a JSON text,
 * turn it into a value with fromJson and compare that with a value built in code or with the
 * result of a second trip through toJson. Refusals show as a DecodingError, whereas looking up an
 * unknown enumeration word gives an empty optional.
 */
#include "core/json.h"
#include "model/entity_icon_state.h"
#include "model/locale_preferences.h"
#include "model/user_profile.h"
#include "model/workspace.h"
#include "scoped_device_zone.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

QJsonObject object(const char* text) { return json::parseObject(QByteArray(text)); }

// Decodes as UTF-8 because one of the currency cases below is written in Cyrillic; a Latin-1
// conversion would garble it.
QStringList list(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out.append(QString::fromUtf8(item));
    return out;
}

TEST(LocalePreferencesTest, DefaultsAndEmptyReads)
{
    const LocalePreferences defaults;
    EXPECT_EQ(defaults.currency.rawValue(), "USD");
    EXPECT_EQ(defaults.countryCode, "GB");
    EXPECT_EQ(defaults.dateFormat, DateFormatStyle::longDMY);
    EXPECT_EQ(defaults.timeFormat, TimeFormatStyle::h24);
    EXPECT_EQ(defaults.weekStart, WeekStart::monday);
    EXPECT_EQ(defaults.numberFormat, NumberFormatStyle::commaDot);
    EXPECT_EQ(defaults.priceHistoryCurrencies(), list({"USD", "EUR", "GBP"}));

    EXPECT_EQ(LocalePreferences::fromJson(QJsonObject{}), defaults);
    // A key that is present with null has to read like a key that is absent, so an object with
    // seven nulls gives the same defaults as an empty one.
    QJsonObject nulls;
    for (const char* key : {"currency", "countryCode", "dateFormat", "timeFormat", "weekStart", "numberFormat",
                            "priceHistoryCurrencies"})
        nulls.insert(QString::fromLatin1(key), QJsonValue::Null);
    EXPECT_EQ(LocalePreferences::fromJson(nulls), defaults);

    // One given key must leave the other fields at their defaults, which comparing the whole value
    // proves.
    const LocalePreferences h12 = LocalePreferences::fromJson(object(R"({"timeFormat":"h12"})"));
    EXPECT_EQ(h12.timeFormat, TimeFormatStyle::h12);
    LocalePreferences expected;
    expected.timeFormat = TimeFormatStyle::h12;
    EXPECT_EQ(h12, expected);
}

TEST(LocalePreferencesTest, ReadsAndRoundTrips)
{
    // The currency is trimmed and put in capitals, "  eur " to "EUR", but the country code stays
    // "gb" as given. The single price history currency is normalised and then topped up from the
    // defaults to three. A second trip through JSON must change nothing more.
    const LocalePreferences read = LocalePreferences::fromJson(
        object(R"({"currency":"  eur ","countryCode":"gb","dateFormat":"ymd","numberFormat":"spaceComma",
                   "weekStart":"saturday","priceHistoryCurrencies":["chf"]})"));
    EXPECT_EQ(read.currency.rawValue(), "EUR");
    EXPECT_EQ(read.countryCode, "gb");
    EXPECT_EQ(read.priceHistoryCurrencies(), list({"CHF", "USD", "EUR"}));
    EXPECT_EQ(LocalePreferences::fromJson(read.toJson()), read);
    EXPECT_EQ(read.toJson().value("currency").toString(), "EUR");
}

TEST(LocalePreferencesTest, RefusesBadValues)
{
    struct Case {
        const char* json;
        const char* messagePart;
    };
    // A currency of the wrong form is quoted in the message exactly as it was given, so " u1d"
    // keeps its leading space and two spaces follow the colon. For a value of the wrong type or an
    // unknown word, the message has to name the key.
    const std::vector<Case> cases{
        {R"({"currency":"eu"})", "Invalid ISO currency code: eu"},
        {R"({"currency":" u1d"})", "Invalid ISO currency code:  u1d"},
        {R"({"currency":5})", "currency"},
        {R"({"dateFormat":"DMY"})", "dateFormat"},
        {R"({"countryCode":44})", "countryCode"},
        {R"({"priceHistoryCurrencies":["USD",3]})", "priceHistoryCurrencies"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Caught by hand because the text of the error is checked as well as its type. The failure
        // inside the block reports a value that was accepted without any error.
        try {
            LocalePreferences::fromJson(object(c.json));
            ADD_FAILURE() << "accepted";
        } catch (const DecodingError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromLatin1(c.messagePart))) << error.message().toStdString();
        }
    }
}

TEST(LocalePreferencesTest, NormalizesPriceHistoryCurrencies)
{
    struct Case {
        QStringList given;
        QStringList expected;
    };
    // Entries are trimmed, put in capitals and stripped of duplicates, and those that are not
    // three letters are dropped without an error. USD, EUR and GBP then fill the list up to three,
    // skipping what is there: " jpy ", "GBP", "gbp" becomes JPY, GBP and then USD. A fourth entry
    // is cut off. Letters need not be Latin, as the Cyrillic case shows.
    const std::vector<Case> cases{
        {{}, list({"USD", "EUR", "GBP"})},
        {list({"chf"}), list({"CHF", "USD", "EUR"})},
        {list({" jpy ", "GBP", "gbp"}), list({"JPY", "GBP", "USD"})},
        {list({"usdollars"}), list({"USD", "EUR", "GBP"})},
        {list({"US", "U5D", "1AB", ""}), list({"USD", "EUR", "GBP"})},
        {list({"CAD", "AUD", "CHF", "JPY"}), list({"CAD", "AUD", "CHF"})},
        {list({"руб"}), list({"РУБ", "USD", "EUR"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.join(',').toStdString());
        EXPECT_EQ(LocalePreferences::normalizedPriceHistoryCurrencies(c.given), c.expected);
        // The setter has to apply the same rules, so that a profile cannot hold a list that was
        // not normalised.
        LocalePreferences p;
        p.setPriceHistoryCurrencies(c.given);
        EXPECT_EQ(p.priceHistoryCurrencies(), c.expected);
    }
}

TEST(ProfileValues, PrivacyAndColoursRequireEveryKey)
{
    const PrivacyPreferences privacy{true, false, true};
    EXPECT_EQ(PrivacyPreferences::fromJson(privacy.toJson()), privacy);
    // Two of the three flags are not enough: a missing privacy flag is an error and is not filled
    // in with a default.
    EXPECT_THROW(PrivacyPreferences::fromJson(object(R"({"hideSensitiveFields":true,"twoFactorEnabled":false})")),
                 DecodingError);

    CustomColorSet colors;
    EXPECT_EQ(colors.danger, "#F87171");
    colors.accent = "#123456";
    EXPECT_EQ(CustomColorSet::fromJson(colors.toJson()), colors);
    QJsonObject withoutDanger = colors.toJson();
    withoutDanger.remove("danger");
    EXPECT_THROW(CustomColorSet::fromJson(withoutDanger), DecodingError);
}

TEST(ProfileValues, EnumerationsAreCaseSensitive)
{
    EXPECT_EQ(fromWireString<SyncMode>(u"yorvaneCloud"), SyncMode::yorvaneCloud);
    EXPECT_EQ(fromWireString<SyncMode>(u"cloud"), std::nullopt);
    EXPECT_EQ(fromWireString<DateFormatStyle>(u"DMY"), std::nullopt);
    EXPECT_EQ(fromWireString<ThemePreset>(u"yorvaneFullGlassy"), ThemePreset::yorvaneFullGlassy);
    EXPECT_EQ(wireString(AppThemeMode::system), "system");
}

TEST(ProfileValues, EmptyProfile)
{
    // The time zone is taken from the device when the profile is made, so the profiles are built
    // while the scoped zone is in force.
    for (const char* zoneId : test::kZonesApart) {
        SCOPED_TRACE(zoneId);
        test::ScopedDeviceZone zone(zoneId);
        const UserProfile a = UserProfile::empty();
        const UserProfile b = UserProfile::empty();
        // Two empty profiles differ because each gets a fresh id; code that wants to know whether
        // a profile is still blank cannot compare it with another empty one.
        EXPECT_NE(a, b);
        EXPECT_NE(a.id, b.id);
        EXPECT_EQ(a.timezone, QString::fromLatin1(zoneId));
        EXPECT_EQ(a.displayName, "Yorvane User");
        EXPECT_EQ(a.language, "English");
        EXPECT_EQ(a.country, "GB");
        EXPECT_TRUE(a.emailVerified);
        EXPECT_EQ(a.signupProvider, "Email");
        EXPECT_EQ(a.themePreset, ThemePreset::yorvaneDarkGlassy);
        EXPECT_EQ(a.locale, LocalePreferences());
        EXPECT_EQ(a.privacy, PrivacyPreferences());
        EXPECT_EQ(a.customColors, CustomColorSet());

        // A background path that is set but empty is not the same as no path, and equality has to
        // keep the two apart.
        UserProfile emptyPath = a;
        emptyPath.backgroundImagePath = QString();
        EXPECT_NE(a, emptyPath);
    }
}

TEST(ProfileValues, WorkspaceIcon)
{
    EntityIconState icon = EntityIconState::empty();
    EXPECT_EQ(icon.mode, EntityIconMode::defaultIcon);
    // A default icon writes its mode and nothing else; unset fields are left out and not written
    // as null.
    EXPECT_EQ(icon.toJson(), (QJsonObject{{"mode", "default"}}));
    icon.mode = EntityIconMode::custom;
    icon.key = "briefcase.fill";
    // The four milliseconds make the round trip fail if times are written in whole seconds.
    icon.customUpdatedAt = QDateTime(QDate(2026, 1, 1), QTime(1, 2, 3, 4), Qt::UTC);
    icon.customSizeBytes = 2048;
    EXPECT_EQ(EntityIconState::fromJson(icon.toJson()), icon);
    EXPECT_THROW(EntityIconState::fromJson(object(R"({"mode":"Default"})")), DecodingError);
    EXPECT_THROW(EntityIconState::fromJson(object(R"({"key":"x"})")), DecodingError);

    Workspace a{QUuid::createUuid(), "Home", SyncMode::yorvaneCloud, QDateTime::currentDateTimeUtc(), icon};
    Workspace b = a;
    // One second in a nested optional is the whole difference between the copies, so workspace
    // equality must reach into the icon.
    b.icon.customUpdatedAt = b.icon.customUpdatedAt->addSecs(1);
    EXPECT_NE(a, b);
}

} // namespace
} // namespace yorvane
