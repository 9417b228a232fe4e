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
    };
    static constexpr int languageCount = 13;

    // The phrase tables in the order a lookup consults them: the first table holding a key supplies its text.
    static constexpr Table lookupOrder[] = {Table::ProjectMembership, Table::Targeted, Table::Translations,
                                            Table::Common, Table::Supplemental};

    using Phrases = QHash<QString, QString>;
    using Tokens = QList<QPair<QString, QString>>;

    TranslationTables() = delete;

    // The name of a table in the data files ("targetedTranslations").
    static QString tableName(Table table);

    // Index of a supported language code in AppLocalization::supportedLanguageCodes(), or -1.
    static int languageIndex(const QString& code);

    // The entry of a phrase table for a language, or nullptr when the table has none for it.
    static const Phrases* phrases(Table table, int languageIndex);
    // The word table of a language, longest key first (a stable order for keys of equal length); empty when
    // the language has none.
    static const Tokens& tokens(int languageIndex);
};

} // namespace yorvane
