/*
 * Checks how AppLocalization turns a loose language value into a supported code and a text into
 * its translation. Most tests walk a table of cases, each row traced by its name, so one failing
 * row does not hide the others. The lookups take the same loose language values as languageCode(),
 * so they depend on its normalisation as well. A text without a translation comes back in English.
 * The miss observer is state shared by the whole process, so the test that sets it must also clear
 * it before other lookups run, above all those made from several threads.
 */
#include "localization/app_localization.h"

#include "support/printers.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <future>
#include <optional>
#include <vector>

namespace yorvane {
namespace {

// The value is optional because "nothing stored" and "an empty text stored" are different inputs,
// although both must give "en".
struct LanguageCase {
    const char* name;
    std::optional<QString> value;
    QString expected;
};

TEST(AppLocalizationLanguageCode, ResolvesStoredValuesToSupportedCodes)
{
    // The rows fix the steps of the normalisation. " Deutsch " loses its blanks, matches an alias
    // regardless of case and gives "de". "fr-CA" counts up to the hyphen, and in "-pt-BR" the
    // empty part before the first hyphen is skipped, giving "pt". "pt_BR" is not split, matches
    // nothing and ends at "en", like any unknown name.
    const LanguageCase cases[] = {
        {"absent", std::nullopt, "en"},
        {"empty", QString(), "en"},
        {"blanks only", " \n\t", "en"},
        {"plain code", "de", "de"},
        {"code in capitals", "TR", "tr"},
        {"alias with blanks", " Deutsch ", "de"},
        {"English alias in capitals", "FRENCH", "fr"},
        {"native label", "Français", "fr"},
        {"native label in capitals", "FRANÇAIS", "fr"},
        {"alias without diacritics", "turkce", "tr"},
        {"native script alias", "日本語", "ja"},
        {"Cyrillic label", "Русский", "ru"},
        {"region tag", "fr-CA", "fr"},
        {"region tag in capitals", "EN-GB", "en"},
        {"script tag", "zh-Hans", "zh"},
        {"leading hyphen", "-pt-BR", "pt"},
        {"underscore is no separator", "pt_BR", "en"},
        {"Dutch is not offered", "nl", "en"},
        {"Arabic is not offered", "ar", "en"},
        {"unknown name", "Klingon", "en"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppLocalization::languageCode(c.value), c.expected);
    }
}

TEST(AppLocalizationLanguageCode, SupportsThirteenLanguages)
{
    // The order is part of the check, not just the content: the test of default regions pairs its
    // list with this one by position.
    EXPECT_EQ(AppLocalization::supportedLanguageCodes(),
              QStringList({"en", "fr", "it", "de", "es", "ja", "zh", "pl", "sv", "ru", "pt", "ko", "tr"}));
    // Each supported code must resolve to itself, so normalising a value twice gives the same
    // result as once.
    for (const QString& code : AppLocalization::supportedLanguageCodes())
        EXPECT_EQ(AppLocalization::languageCode(code), code);
}

// `text` is the English wording and also the key of the lookup. Where no row exists, `expected` is
// that same wording.
struct LookupCase {
    const char* name;
    QString text;
    QString language;
    QString expected;
};

TEST(AppLocalizationLookup, TakesTheFirstTableThatHoldsTheKey)
{
    // Several tables can hold the same key, and the row names tell which one must win. Keys are
    // compared exactly: "Coming Soon" and "Coming soon" have different German rows, and
    // "Settings…" with the ellipsis character is a key apart from "Settings". A placeholder such
    // as %d is returned unfilled.
    const LookupCase cases[] = {
        {"targeted before common", "All Tasks", "tr", "Tüm görevler"},
        {"translations before supplemental", "Success", "tr", "Başarı"},
        {"translations before common", "Workspace", "tr", "Çalışma alanı"},
        {"project membership first", "Leave project", "ja", "プロジェクトから退出"},
        {"common when translations lacks the language", "Settings", "ja", "設定"},
        {"translations for Turkish settings", "Settings", "tr", "Ayarlar"},
        {"common when translations lacks the key", "Workspace", "fr", "Espace de travail"},
        {"ellipsis character is its own key", "Settings…", "fr", "Réglages..."},
        {"placeholder kept (French)", "View all %d in All Tasks", "fr", "Voir les %d dans Toutes les tâches"},
        {"placeholder kept (Japanese)", "View all %d in All Tasks", "ja", "すべてのタスクで%d件を見る"},
        {"title case key", "Coming Soon", "de", "Demnächst"},
        {"sentence case key", "Coming soon", "de", "Demnächst verfügbar"},
        {"language value normalised again", "Remove member", " Deutsch ", "Mitglied entfernen"},
        {"region-qualified value", "Leave project", "fr-CA", "Quitter le projet"},
        {"English returns the key", "Save", "en", "Save"},
        {"English never uses words", "Project", "en", "Project"},
        {"Dutch resolves to English", "Save", "nl", "Save"},
        {"Arabic resolves to English", "Settings", "ar", "Settings"},
        {"platform key with system wording", "Use system timezone", "tr", "Sistem saat dilimini kullan"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppLocalization::localized(c.text, c.language), c.expected);
    }
}

TEST(AppLocalizationLookup, TranslatesSingleWordsAloneAndLeavesSentencesWholeInEnglish)
{
    // The word table applies only when the whole text is one of its words. "Calendar" becomes
    // "Kalender", but "Company Name" stays as it is, since replacing single words would mix two
    // languages. Unlike language values, texts are neither trimmed nor matched without case: "
    // Members" and "members" both stay English.
    const LookupCase cases[] = {
        // Words that only the word table holds.
        {"word alone", "Calendar", "de", "Kalender"},
        {"word alone, non-Latin", "Current", "ja", "現在"},
        {"word alone, another language", "Selected", "sv", "Vald"},
        // Texts without a row of their own: none of their known words may be replaced.
        {"two known words", "Company Name", "fr", "Company Name"},
        {"key with trailing blank starting a text", "No widgets", "tr", "No widgets"},
        {"sentence starting with a known word", "No gadget service is running on this desktop.", "de",
         "No gadget service is running on this desktop."},
        {"known word before an unknown one", "Task due soon", "de", "Task due soon"},
        {"known word with punctuation", "Search...", "fr", "Search..."},
        {"known words around a slash", "Reminder/Task", "fr", "Reminder/Task"},
        {"word in another case", "members", "de", "members"},
        {"word with a blank around it", " Members", "de", " Members"},
        {"no key and no word", "Quarterly report", "de", "Quarterly report"},
        {"Turkish-only key in Korean stays English", "Company-managed", "ko", "Company-managed"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppLocalization::localized(c.text, c.language), c.expected);
    }
}

// A word that means different things in different places has a row per context; it never borrows the row of
// the word without one.
TEST(AppLocalizationLookup, AWordInAContextHasARowOfItsOwn)
{
    EXPECT_EQ(AppLocalization::localizedInContext("weather", "Clear", "de"), "Klar");
    EXPECT_EQ(AppLocalization::localized("Clear", "de"), "Löschen");
    // English needs no row: the bare word comes back, without its context.
    EXPECT_EQ(AppLocalization::localizedInContext("weather", "Clear", "en"), "Clear");
    EXPECT_EQ(AppLocalization::localizedInContext("weather", "Hail", "de"), "Hail");
    // "Clear" has a German row without a context, yet a lookup in a context that has no row gives
    // the English word and not "Löschen".
    EXPECT_EQ(AppLocalization::localizedInContext("field", "Clear", "de"), "Clear");
}

// `one` and `other` are the two English forms, which also serve as keys; languages with more
// forms, such as Russian, still start from these two.
struct CountCase {
    const char* name;
    qint64 count;
    QString one;
    QString other;
    QString language;
    QString expected;
};

TEST(AppLocalizationLookup, ChoosesTheFormOfACountByTheLanguagesPluralRules)
{
    const QString one = "%1 unread notification";
    const QString other = "%1 unread notifications";
    // The count selects a form by the rule of the target language and then replaces %1. If there
    // is no counted row, the plain row of the `other` text is used: 3 with "%1 items" gives "3
    // Einträge". Without that one too, the English forms remain and are chosen the English way, so
    // 4 gives "4 gadgets" and 1 gives "1 gadget".
    const CountCase cases[] = {
        {"English one", 1, one, other, "en", "1 unread notification"},
        {"English other", 2, one, other, "en", "2 unread notifications"},
        {"English zero is other", 0, one, other, "en", "0 unread notifications"},
        {"German one", 1, one, other, "de", "1 ungelesene Benachrichtigung"},
        {"German other", 12, one, other, "de", "12 ungelesene Benachrichtigungen"},
        // French counts 0 with 1; the choice is the language's rule, not "is it 1".
        {"French zero is one", 0, one, other, "fr", "0 notification non lue"},
        {"French other", 3, one, other, "fr", "3 notifications non lues"},
        {"language value normalised", 1, one, other, " Deutsch ", "1 ungelesene Benachrichtigung"},
        {"phrase row of the English form without a counted row", 3, "%1 item", "%1 items", "de", "3 Einträge"},
        {"no row at all stays English", 4, "%1 gadget", "%1 gadgets", "de", "4 gadgets"},
        {"no row, English one", 1, "%1 gadget", "%1 gadgets", "de", "1 gadget"},
        // Russian 21 takes the form of 1, Polish 21 that of 5; English keeps its own text for one.
        {"Russian 21 is one", 21, "Imported 1 row.", "Imported %1 rows.", "ru", "Импортирована 21 строка."},
        {"Russian few", 3, "Imported 1 row.", "Imported %1 rows.", "ru", "Импортировано 3 строки."},
        {"Polish 21 is many", 21, "1 row was refused.", "%1 rows were refused.", "pl", "Odrzucono 21 wierszy."},
        {"Polish few", 22, "1 row was refused.", "%1 rows were refused.", "pl", "Odrzucono 22 wiersze."},
        {"English one without %1", 1, "Imported 1 row.", "Imported %1 rows.", "en", "Imported 1 row."},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppLocalization::localizedCount(c.count, c.one, c.other, c.language), c.expected);
    }
}

// Lives at namespace scope because recordMiss() is a plain function and has no object to write to.
// It has no lock, so the observer may be set only while a single thread does lookups.
QStringList toldMisses;
// Joins language and key, so one comparison covers both: a miss of "Hail" in a context is logged
// as "ru:weather|Hail".
void recordMiss(const QString& key, const QString& language) { toldMisses.append(language + u':' + key); }

// The observer hears of each text a lookup leaves English, in the form its row would be keyed, and of nothing
// else: not of a found row, a word of the word table, English, or a text without a letter.
TEST(AppLocalizationLookup, TellsTheMissObserverOfEachTextLeftInEnglish)
{
    // Five of the eight lookups made while the observer is set must stay silent. The three misses
    // show the form of the key: the language arrives resolved ("Deutsch" as "de"), a context is
    // put before the word with a bar, and a count of 4 reports the `other` text with %1 unfilled.
    toldMisses.clear();
    AppLocalization::setMissObserver(&recordMiss);
    AppLocalization::localized("Settings", "de");
    AppLocalization::localized("Calendar", "de");
    AppLocalization::localized("Quarterly report", "Deutsch");
    AppLocalization::localized("Quarterly report", "en");
    AppLocalization::localized("12.50 —", "de");
    AppLocalization::localizedInContext("weather", "Hail", "ru");
    AppLocalization::localizedCount(4, "%1 gadget", "%1 gadgets", "pl");
    AppLocalization::localizedCount(4, "%1 item", "%1 items", "pl");
    // Clearing the observer is tested as well: "Quarterly summary" is looked up afterwards and
    // must not appear in the log.
    AppLocalization::setMissObserver(nullptr);
    AppLocalization::localized("Quarterly summary", "de");
    EXPECT_EQ(toldMisses, QStringList({"de:Quarterly report", "ru:weather|Hail", "pl:%1 gadgets"}));
}

// Compares the threads with each other rather than with known translations; the texts mix rows,
// single words and misses so that different paths of the lookup run at once.
TEST(AppLocalizationLookup, GivesTheSameTextsFromManyThreadsAtOnce)
{
    const QStringList texts = {"Settings", "Leave project", "Company Name", "Project Members", "Quarterly report",
                               "No notes", "Downloading", "All Tasks"};
    const QStringList languages = AppLocalization::supportedLanguageCodes();
    // Returns 8 texts in 13 languages, 104 results in a set order, so whole lists can be compared.
    // The captured lists are only read; each run fills its own `out`.
    auto lookUpAll = [&] {
        QStringList out;
        for (const QString& language : languages) {
            for (const QString& text : texts)
                out.append(AppLocalization::localized(text, language));
        }
        return out;
    };

    std::vector<std::future<QStringList>> runs;
    // Without launch::async the library may put a run off until get() is called, and the lookups
    // would then happen one after another.
    for (int i = 0; i < 8; ++i)
        runs.push_back(std::async(std::launch::async, lookUpAll));
    // Runs on the main thread while the others may still be busy, which makes it a ninth
    // simultaneous reader.
    const QStringList expected = lookUpAll();
    for (auto& run : runs)
        EXPECT_EQ(run.get(), expected);
}

} // namespace
} // namespace yorvane
