/*
 * Tests LocalizationEnvironment both as a plain C++ object and as the QML singleton Loc. A
 * language set on it is resolved to a supported code, and a real change sends a signal that makes
 * bindings on Loc compute their texts again. The QML tests load a small scene, change language or
 * preferences on the singleton of that same engine and read the properties back. Setting a
 * language also changes Qt's own translated texts, which belong to the whole application and not
 * to one environment.
 */
#include "localization/localization_environment.h"

#include "support/printers.h"
#include "support/qml_loader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

// Links the statically built QML module in; without this reference `import Yorvane.Localization`
// would not be found.
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace yorvane {
namespace {

// Returns the very object that the engine's bindings use, creating it if QML has not asked for it
// yet. The engine owns it, so it must not be deleted or used after the loader is gone. Module,
// version and name have to match the registration of the type.
LocalizationEnvironment* singletonOf(QQmlEngine& engine)
{
    return engine.singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
}

TEST(LocalizationEnvironment, StartsInEnglishWithTheDefaultPreferences)
{
    LocalizationEnvironment environment;
    EXPECT_EQ(environment.languageCode(), "en");
    const LocalePreferences& preferences = environment.localePreferences();
    EXPECT_EQ(preferences.currency.rawValue(), "USD");
    EXPECT_EQ(preferences.countryCode, "GB");
    EXPECT_EQ(preferences.dateFormat, DateFormatStyle::longDMY);
    EXPECT_EQ(preferences.timeFormat, TimeFormatStyle::h24);
    EXPECT_EQ(preferences.weekStart, WeekStart::monday);
    EXPECT_EQ(preferences.numberFormat, NumberFormatStyle::commaDot);
    EXPECT_EQ(preferences.priceHistoryCurrencies(), QStringList({"USD", "EUR", "GBP"}));
}

TEST(LocalizationEnvironment, ResolvesTheLanguageAndSignalsOnlyRealChanges)
{
    LocalizationEnvironment environment;
    QSignalSpy languageSpy(&environment, &LocalizationEnvironment::languageCodeChanged);
    QSignalSpy preferencesSpy(&environment, &LocalizationEnvironment::localePreferencesChanged);

    // From "en", " Deutsch " gives the first signal. "de-AT" resolves to "de" again and sends
    // none, and "nl" falls back to "en", the second. Signals thus follow the resolved code, not
    // the text passed in.
    environment.setLanguageCode(" Deutsch ");
    EXPECT_EQ(environment.languageCode(), "de");
    environment.setLanguageCode("de-AT");
    environment.setLanguageCode("nl"); // resolves to English
    EXPECT_EQ(environment.languageCode(), "en");
    EXPECT_EQ(languageSpy.count(), 2);
    EXPECT_EQ(environment.t("Settings"), "Settings");

    LocalePreferences preferences = environment.localePreferences();
    // An equal copy must not signal; only the change to the 12-hour clock below counts.
    environment.setLocalePreferences(preferences);
    EXPECT_EQ(preferencesSpy.count(), 0);
    preferences.timeFormat = TimeFormatStyle::h12;
    environment.setLocalePreferences(preferences);
    EXPECT_EQ(preferencesSpy.count(), 1);
    EXPECT_EQ(environment.localePreferences().timeFormat, TimeFormatStyle::h12);
}

// Qt's own texts (the file dialog's buttons where no portal shows one) follow the language set, at the first
// setting and at each change, and are English again in English.
TEST(LocalizationEnvironment, QtsOwnTextsFollowTheLanguage)
{
    struct Case {
        const char* language;
        const char* cancel;
        const char* open;
    };
    // The order matters: English after Russian shows that a translation is taken away again, and
    // French after English that it can come back.
    const Case cases[] = {{"de", "Abbrechen", "Öffnen"}, {"ru", "Отмена", "Открыть"}, {"en", "Cancel", "Open"},
                          {"fr", "Annuler", "Ouvrir"}};
    LocalizationEnvironment environment;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        environment.setLanguageCode(QString::fromLatin1(c.language));
        // The lookup uses the context and source text of Qt's own catalogues, so the result comes
        // from Qt's translations and not from the Yorvane tables.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancel));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Open"), QString::fromUtf8(c.open));
    }
    // Leaves the application in English for the tests that follow, even if a later edit changes
    // the last row above.
    environment.setLanguageCode(QStringLiteral("en"));
}

TEST(LocalizationEnvironment, BindingsFollowTheLanguageLive)
{
    // Compiled ahead of time like the feature views, whose bindings call Loc.t() the same way.
    test::QmlLoader loader;
    QObject* root = loader.load(QUrl("qrc:/Yorvane/LocalizationTests/qml/LiveTexts.qml"));
    ASSERT_NE(root, nullptr);
    loader.expectClean();
    // Only the singleton of this engine reaches the bindings; a LocalizationEnvironment made here
    // would change nothing on screen.
    LocalizationEnvironment* loc = singletonOf(loader.engine());
    ASSERT_NE(loc, nullptr);
    QObject* label = root->findChild<QObject*>("label");
    ASSERT_NE(label, nullptr);

    EXPECT_EQ(root->property("title").toString(), "Settings");
    EXPECT_EQ(label->property("text").toString(), "Leave project");

    loc->setLanguageCode("ja");
    EXPECT_EQ(root->property("title").toString(), "設定");
    // No row: shown whole in English, not with its known words replaced.
    EXPECT_EQ(root->property("fallback").toString(), "Company Name");
    EXPECT_EQ(label->property("text").toString(), "プロジェクトから退出");

    loc->setLanguageCode("fr");
    EXPECT_EQ(root->property("title").toString(), "Réglages");
    EXPECT_EQ(label->property("text").toString(), "Quitter le projet");
    // The second check covers warnings raised while the bindings were computed again after the
    // language changes.
    loader.expectClean();
}

// A count beside a noun takes the form its language gives that count, and follows the language like Loc.t().
TEST(LocalizationEnvironment, QmlCountsTakeTheLanguagesPluralForm)
{
    test::QmlLoader loader;
    // The binding reads both `count` and Loc, so a change to either one has to update `records`.
    QObject* root = loader.loadInline(R"(
        import QtQuick
        import Yorvane.Localization

        Item {
            property int count: 1
            property string records: Loc.count(count, "%1 record", "%1 records")
        }
    )");
    ASSERT_NE(root, nullptr);
    LocalizationEnvironment* loc = singletonOf(loader.engine());
    ASSERT_NE(loc, nullptr);
    struct Case {
        const char* language;
        int count;
        const char* shown;
    };
    // 21 separates the rules: Russian gives it the form of 1 ("21 запись"), Polish that of 5 ("21
    // wpisów") and English the plural.
    const Case cases[] = {
        {"en", 1, "1 record"},      {"en", 2, "2 records"},     {"en", 21, "21 records"},
        {"ru", 1, "1 запись"},      {"ru", 2, "2 записи"},      {"ru", 5, "5 записей"},
        {"ru", 21, "21 запись"},    {"pl", 1, "1 wpis"},        {"pl", 2, "2 wpisy"},
        {"pl", 5, "5 wpisów"},      {"pl", 21, "21 wpisów"},    {"de", 1, "1 Eintrag"},
        {"de", 5, "5 Einträge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        // Language and count are set one after the other, so the text may pass through a mixed
        // state; it is read only when both are in place.
        loc->setLanguageCode(QString::fromLatin1(c.language));
        root->setProperty("count", c.count);
        EXPECT_EQ(root->property("records").toString(), QString::fromUtf8(c.shown));
    }
    loader.expectClean();
}

TEST(LocalizationEnvironment, QmlSetsTheLanguageAndReadsThePreferences)
{
    test::QmlLoader loader;
    // The Binding element writes to the singleton, the opposite direction to the other properties,
    // which read from it. The name "English" is resolved on the way in, just as in C++.
    QObject* root = loader.loadInline(R"(
        import QtQuick
        import Yorvane.Localization

        Item {
            property string language: "English"
            Binding { target: Loc; property: "languageCode"; value: language }
            property string title: Loc.t("Settings")
            property string country: Loc.localePreferences.countryCode
            property string timeFormat: Loc.localePreferences.timeFormat
        }
    )");
    ASSERT_NE(root, nullptr);
    LocalizationEnvironment* loc = singletonOf(loader.engine());
    EXPECT_EQ(root->property("title").toString(), "Settings");
    EXPECT_EQ(root->property("country").toString(), "GB");
    EXPECT_EQ(root->property("timeFormat").toString(), "h24");

    // One write passes through the whole chain: the Binding hands "Türkçe" to Loc, Loc resolves it
    // to "tr", and the title follows.
    root->setProperty("language", "Türkçe");
    EXPECT_EQ(loc->languageCode(), "tr");
    EXPECT_EQ(root->property("title").toString(), "Ayarlar");

    // This is a copy. Editing it has no effect until the whole value is set again, and that one
    // call updates both properties in QML.
    LocalePreferences preferences = loc->localePreferences();
    preferences.countryCode = "CH";
    preferences.timeFormat = TimeFormatStyle::h12;
    loc->setLocalePreferences(preferences);
    EXPECT_EQ(root->property("country").toString(), "CH");
    EXPECT_EQ(root->property("timeFormat").toString(), "h12");
    loader.expectClean();
}

} // namespace
} // namespace yorvane
