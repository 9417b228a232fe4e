#include "localization/app_localization.h"

#include "support/printers.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <future>
#include <optional>
#include <vector>

namespace yorvane {
namespace {

struct LanguageCase {
    const char* name;
    std::optional<QString> value;
    QString expected;
};

TEST(AppLocalizationLanguageCode, ResolvesStoredValuesToSupportedCodes)
{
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
    EXPECT_EQ(AppLocalization::supportedLanguageCodes(),
              QStringList({"en", "fr", "it", "de", "es", "ja", "zh", "pl", "sv", "ru", "pt", "ko", "tr"}));
    for (const QString& code : AppLocalization::supportedLanguageCodes())
        EXPECT_EQ(AppLocalization::languageCode(code), code);
}

struct LookupCase {
    const char* name;
    QString text;
    QString language;
    QString expected;
};

TEST(AppLocalizationLookup, TakesTheFirstTableThatHoldsTheKey)
{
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

TEST(AppLocalizationLookup, FallsBackWordByWordOnWholeWords)
{
    const LookupCase cases[] = {
        {"each word replaced", "Company Name", "fr", "Entreprise Nom"},
        {"key with trailing blank", "No widgets", "tr", "Yok: widgets"},
        {"longer key first", "Members", "de", "Mitglieder"},
        {"several words", "Project Members", "de", "Projekt Mitglieder"},
        {"punctuation ends a word", "Loading...", "fr", "Chargement..."},
        {"slash ends a word", "Reminder/Task", "fr", "Rappel/Tâche"},
        {"case-sensitive", "my project", "fr", "my project"},
        {"not inside a longer word", "Projector", "fr", "Projector"},
        {"not at the end of a word", "Renaming", "fr", "Renaming"},
        {"not when a word continues it", "Nobody", "tr", "Nobody"},
        {"no key and no word", "Quarterly report", "de", "Quarterly report"},
        {"word equal to its translation", "Status", "de", "Status"},
        {"non-Latin result", "Current Members", "ja", "現在 メンバー"},
        {"Turkish-only key in Korean stays English", "Surface", "ko", "Surface"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppLocalization::localized(c.text, c.language), c.expected);
        // The second lookup is answered from the remembered result and must not differ.
        EXPECT_EQ(AppLocalization::localized(c.text, c.language), c.expected);
    }
}

TEST(AppLocalizationLookup, GivesTheSameTextsFromManyThreadsAtOnce)
{
    const QStringList texts = {"Settings", "Leave project", "Company Name", "Project Members", "Quarterly report",
                               "No notes", "Downloading", "All Tasks"};
    const QStringList languages = AppLocalization::supportedLanguageCodes();
    auto lookUpAll = [&] {
        QStringList out;
        for (const QString& language : languages) {
            for (const QString& text : texts)
                out.append(AppLocalization::localized(text, language));
        }
        return out;
    };

    std::vector<std::future<QStringList>> runs;
    for (int i = 0; i < 8; ++i)
        runs.push_back(std::async(std::launch::async, lookUpAll));
    const QStringList expected = lookUpAll();
    for (auto& run : runs)
        EXPECT_EQ(run.get(), expected);
}

} // namespace
} // namespace yorvane
