#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace yorvane {

// The static translation data behind AppLocalization: one JSON file per language in the program's resources
// (":/yorvane/translations/<code>.json"), each holding the tables that have an entry for that language.
// Each (table, language) pair is built on its first use, under a once-only initialisation that is safe when
// several threads get there at the same moment, and never changes afterwards.
class TranslationTables {
public:
    enum class Table {
        ProjectMembership,
        Targeted,
        Translations,
        Common,
        Supplemental,
        Token,
        Plural,
    };
    static constexpr int languageCount = 13;

    // The phrase tables in the order a lookup consults them: the first table holding a key supplies its text.
    static constexpr Table lookupOrder[] = {Table::ProjectMembership, Table::Targeted, Table::Translations,
                                            Table::Common, Table::Supplemental};

    using Phrases = QHash<QString, QString>;
    using Tokens = QList<QPair<QString, QString>>;
    // Per English key (the form for many, "%1 items"): the text of each plural category ("one", "few",
    // "many", "other" …) the language has.
    using Plurals = QHash<QString, QHash<QString, QString>>;

    TranslationTables() = delete;

    // The name of a table in the data files ("targetedTranslations").
    static QString tableName(Table table);

    // Index of a supported language code in AppLocalization::supportedLanguageCodes(), or -1.
    static int languageIndex(const QString& code);

    // The entry of a phrase table for a language, or nullptr when the table has none for it.
    static const Phrases* phrases(Table table, int languageIndex);
    // The word table of a language (single words and their texts); empty when the language has none.
    static const Tokens& tokens(int languageIndex);
    // The counted texts of a language; nullptr when it has none.
    static const Plurals* plurals(int languageIndex);
};

} // namespace yorvane
