/*
 * Each language's JSON resource is parsed at most once, and its sections are copied into hashes
 * and lists held in one process-wide State. The first request for a table and language fills that
 * pair's slot, pulling in the parsed file on the way; later requests get the same slot back. Table
 * initialisation may wait on file initialisation but not the reverse, so the nested once-only
 * calls cannot deadlock. Filled slots are not written again, which is why callers may read the
 * returned pointers and references without a lock.
 */
#include "localization/translation_tables.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLoggingCategory>

#include <array>
#include <mutex>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

Q_LOGGING_CATEGORY(lcTranslations, "yorvane.localization")

// The supported codes in the order of AppLocalization::supportedLanguageCodes().
constexpr std::array<char16_t[3], TranslationTables::languageCount> kCodes = {
    {u"en", u"fr", u"it", u"de", u"es", u"ja", u"zh", u"pl", u"sv", u"ru", u"pt", u"ko", u"tr"}};
constexpr int kLanguageCount = int(kCodes.size());
constexpr int kPhraseTableCount = int(std::size(TranslationTables::lookupOrder));

// A failed load also uses up the flag: root then stays an empty object for the life of the
// process, and the file is not tried again.
struct LanguageFile {
    std::once_flag once;
    QJsonObject root;
};

// `present` tells a language that lacks the table from one whose table is there but empty: "{}"
// gives an empty hash, a missing entry gives nullptr.
struct PhraseSlot {
    std::once_flag once;
    bool present = false;
    TranslationTables::Phrases phrases;
};

struct TokenSlot {
    std::once_flag once;
    TranslationTables::Tokens tokens;
};

struct PluralSlot {
    std::once_flag once;
    bool present = false;
    TranslationTables::Plurals plurals;
};

// Fixed arrays, because a std::once_flag can be neither copied nor moved. Phrase slots are indexed
// by table first, then by language.
struct State {
    std::array<LanguageFile, kLanguageCount> files;
    std::array<PluralSlot, kLanguageCount> plurals;
    std::array<std::array<PhraseSlot, kLanguageCount>, kPhraseTableCount> phrases;
    std::array<TokenSlot, kLanguageCount> tokens;
};

State& state()
{
    static State instance;
    return instance;
}

// The parsed data file of a language, read once. A file that is missing or unreadable leaves the language
// without tables: its texts stay in English, which is the lookup's own fallback, so it is logged, not raised.
const QJsonObject& languageFile(int language)
{
    // The index is not checked here; phrases(), tokens() and plurals() reject one out of range
    // before calling.
    LanguageFile& file = state().files[size_t(language)];
    std::call_once(file.once, [&file, language] {
        // Index 3 gives ":/yorvane/translations/de.json".
        const QString path = u":/yorvane/translations/"_s + QString::fromUtf16(kCodes[size_t(language)]) + u".json"_s;
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly)) {
            qCWarning(lcTranslations) << "Translation data missing:" << path;
            return;
        }
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(source.readAll(), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            qCWarning(lcTranslations) << "Translation data unreadable:" << path << error.errorString();
            return;
        }
        file.root = document.object();
    });
    return file.root;
}

// Token has the value 5, one past the last of the five phrase rows, so phrases() must turn Token
// and Plural away before asking for an index.
int phraseIndex(TranslationTables::Table table)
{
    return int(table); // the phrase tables are the first five enumerators, in lookup order
}

} // namespace

// These strings are the keys looked up in the JSON files, so a name changed here alone makes its
// table read as absent.
QString TranslationTables::tableName(Table table)
{
    switch (table) {
    case Table::ProjectMembership:
        return u"projectMembershipTranslations"_s;
    case Table::Targeted:
        return u"targetedTranslations"_s;
    case Table::Translations:
        return u"translations"_s;
    case Table::Common:
        return u"commonTranslations"_s;
    case Table::Supplemental:
        return u"supplementalTranslations"_s;
    case Table::Token:
        return u"tokenTranslations"_s;
    case Table::Plural:
        return u"pluralTranslations"_s;
    }
    return {};
}

// The match is exact and case-sensitive: "sv" gives 8, while "SV" and "sv-SE" give -1. Stored
// language values must be resolved to a code first.
int TranslationTables::languageIndex(const QString& code)
{
    if (code.size() != 2)
        return -1;
    for (int i = 0; i < kLanguageCount; ++i) {
        if (code.at(0) == QChar(kCodes[size_t(i)][0]) && code.at(1) == QChar(kCodes[size_t(i)][1]))
            return i;
    }
    return -1;
}

const TranslationTables::Phrases* TranslationTables::phrases(Table table, int language)
{
    if (table == Table::Token || table == Table::Plural || language < 0 || language >= kLanguageCount)
        return nullptr;
    PhraseSlot& slot = state().phrases[size_t(phraseIndex(table))][size_t(language)];
    std::call_once(slot.once, [&slot, table, language] {
        const QJsonValue entry = languageFile(language).value(tableName(table));
        if (!entry.isObject())
            return;
        const QJsonObject pairs = entry.toObject();
        slot.phrases.reserve(pairs.size());
        for (auto it = pairs.begin(); it != pairs.end(); ++it) {
            // One bad row is logged and skipped; the rest of the table still loads.
            if (!it.value().isString()) {
                qCWarning(lcTranslations) << "Translation is not a text:" << tableName(table) << it.key();
                continue;
            }
            slot.phrases.insert(it.key(), it.value().toString());
        }
        slot.present = true;
    });
    return slot.present ? &slot.phrases : nullptr;
}

// An index out of range and a language without the table both yield an empty list, so callers need
// no null check.
const TranslationTables::Tokens& TranslationTables::tokens(int language)
{
    static const Tokens none;
    if (language < 0 || language >= kLanguageCount)
        return none;
    TokenSlot& slot = state().tokens[size_t(language)];
    std::call_once(slot.once, [&slot, language] {
        // A missing table converts to an empty object, and the loop below then does nothing.
        const QJsonObject pairs = languageFile(language).value(tableName(Table::Token)).toObject();
        for (auto it = pairs.begin(); it != pairs.end(); ++it) {
            if (it.key().isEmpty() || !it.value().isString())
                continue;
            slot.tokens.append({it.key(), it.value().toString()});
        }
    });
    return slot.tokens;
}

const TranslationTables::Plurals* TranslationTables::plurals(int language)
{
    if (language < 0 || language >= kLanguageCount)
        return nullptr;
    PluralSlot& slot = state().plurals[size_t(language)];
    std::call_once(slot.once, [&slot, language] {
        const QJsonValue entry = languageFile(language).value(tableName(Table::Plural));
        if (!entry.isObject())
            return;
        const QJsonObject rows = entry.toObject();
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            // A row that is not an object becomes an empty one here, so it fails the "other" check
            // and is logged like a row lacking that form.
            const QJsonObject forms = it.value().toObject();
            // Without "other" the whole row is dropped, even if it has "one" and "few".
            if (!forms.value(u"other"_s).isString()) {
                qCWarning(lcTranslations) << "Counted text without its \"other\" form:" << it.key();
                continue;
            }
            // The entry is created only after the check, so a rejected row leaves no empty hash
            // behind for a lookup to find.
            QHash<QString, QString>& texts = slot.plurals[it.key()];
            for (auto form = forms.begin(); form != forms.end(); ++form) {
                if (form.value().isString())
                    texts.insert(form.key(), form.value().toString());
            }
        }
        slot.present = true;
    });
    return slot.present ? &slot.plurals : nullptr;
}

} // namespace yorvane
