// Checks the translation files compiled into the program, and that the texts the code looks up are in them.

#include "localization/app_localization.h"
#include "localization/translation_tables.h"

#include "support/printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <optional>

namespace yorvane {
namespace {

// Reports a file that can't be opened or parsed as a non-fatal failure and returns an empty
// object, since a fatal gtest assertion can't be used in a function that returns a value. The
// calling test therefore runs on, and must itself assert that the object isn't empty if it wants
// to stop there.
QJsonObject readObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Valid JSON with an array at the top also counts as a failure, because the callers look
    // tables up by name.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        ADD_FAILURE() << path.toStdString() << ": " << error.errorString().toStdString();
        return {};
    }
    return document.object();
}

QSet<QString> toSet(const QStringList& list) { return {list.begin(), list.end()}; }

// Takes the list by value so it can sort its own copy. The keys come from a QSet, whose order
// isn't fixed, and sorting keeps the failure message the same from run to run.
QString describe(QStringList keys)
{
    keys.sort();
    return keys.join(QStringLiteral("\n    "));
}

// printf-style placeholders ("%d", "%@", "%1$@", "%ld") and numbered ones ("%1"); "75%." or "%75" are text.
QStringList placeholders(const QString& text)
{
    // The printf alternative stands first so that "%1$@" is taken whole; the second one alone
    // would match just its "%1". The lookahead refuses "%7" when another digit follows, which is
    // what makes "%75" plain text.
    static const QRegularExpression pattern(QStringLiteral("%(?:\\d+\\$)?(?:lld|ld|lu|d|i|u|f|@|s)|%[1-9](?![0-9])"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    // A translation may move its placeholders but not drop, add or repeat them. After sorting, "%1
    // of %2" and "%2: %1" both give "%1", "%2", while a text that uses "%1" twice gives a longer
    // list and differs.
    found.sort();
    return found;
}

// Words that each language writes as English does; any other text equal to its key was left untranslated. A text
// without a letter ("%1 · %2") holds no word to translate.
bool sameAsEnglish(const QString& language, const QString& key)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    if (!key.contains(letter))
        return true;
    // Keyed by language code, with whole keys compared exactly and by case. An entry excuses a
    // text in its own language alone: "Beta" may stay as it is in Turkish but not in German.
    static const QHash<QString, QSet<QString>> words = {
        {"de", {"Agenda", "Domain", "Domains", "Info", "Limit", "Minute", "Optional", "Phase", "Portfolio", "Region", "Roadmap", "Sepia", "Status", "Status: %1", "Symbol", "Version %1"}},
        {"es", {"Agenda", "Personal", "Sepia"}},
        {"fr", {"1 active", "Accent", "Actions", "Agenda", "Consultant", "Date", "Dates", "Designer", "Documents", "Graphite", "Images", "Info", "Local / Cloud", "Minute", "Mode", "Notes", "Notifications", "Page", "Phase", "Quota", "Sources", "Surface", "Version %1"}},
        {"it", {"Account", "Agenda", "Designer", "File", "Home", "Password", "Quota", "Roadmap"}},
        {"pl", {"Agenda", "Region", "Sepia", "Status", "Status: %1", "Symbol"}},
        {"pt", {"%1 item", "Agenda", "Designer", "Item"}},
        {"sv", {"Accent", "Agenda", "Designer", "HR", "Region", "Sepia", "Start", "Status", "Status: %1", "Symbol", "Version %1"}},
        {"tr", {"Beta"}},
    };
    // A language without a row gets an empty set here, so none of its texts that contain a letter
    // is excused.
    return words.value(language).contains(key);
}

// The texts the code asks the lookup for: literal keys of `Loc.t("…")` and `Loc.tc("<context>", "…")` (the key
// "<context>|…") in QML and of `AppLocalization::localized(u"…"_s, …)` in C++. Keys built at run time are not
// seen here.
QSet<QString> requestedKeys(const QString& source, bool qml)
{
    // The first group remembers which quote opened the text, so the other kind of quote may stand
    // inside it unescaped. The closing bracket must follow the literal, which is why Loc.t("a" +
    // b) yields no key.
    static const QRegularExpression qmlCall(QStringLiteral(R"re(\bLoc\.t\(\s*(["'])((?:\\.|(?!\1).)*)\1\s*\))re"));
    // The quote has a group of its own here although it can only be a double one; that puts the
    // key into group 2, as in the QML pattern, and lets one loop read both. No closing bracket is
    // required, because a suffix such as _s and the language argument come after the literal.
    static const QRegularExpression cppCall(QStringLiteral(
        R"re(\blocalized\(\s*(?:u8?|QStringLiteral\(|QString::fromUtf8\()?(")((?:\\.|[^"\\])*)")re"));
    static const QRegularExpression qmlContextCall(
        QStringLiteral(R"re(\bLoc\.tc\(\s*"([^"\\]*)"\s*,\s*"((?:\\.|[^"\\])*)"\s*\))re"));
    static const QRegularExpression escape(QStringLiteral(R"re(\\(.))re"));
    QSet<QString> keys;
    // For C++ sources this loop runs over a null string and finds nothing, since the call with a
    // context exists in QML alone.
    for (auto it = qmlContextCall.globalMatch(qml ? source : QString()); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Joins context and text in the form the tables use as key: Loc.tc("file", "Open") asks
        // for "file|Open".
        keys.insert(match.captured(1) + u'|' + match.captured(2));
    }
    for (auto it = (qml ? qmlCall : cppCall).globalMatch(source); it.hasNext();) {
        QString key = it.next().captured(2);
        // The line break has to be replaced first. The second step strips the backslash from
        // whatever escape is left, turning \" into a plain quote, and would turn \n into the
        // letter n if it ran earlier.
        key.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(escape, QStringLiteral("\\1"));
        keys.insert(key);
    }
    return keys;
}

TEST(TranslationKeys, ReaderFindsLiteralKeysOnly)
{
    // The first three calls that give no key pass a property, a joined expression and the name tr
    // instead of t. The single-quoted call checks blanks inside the brackets, an escaped quote of
    // its own kind and a bare quote of the other kind.
    EXPECT_EQ(requestedKeys(QStringLiteral(R"qml(text: Loc.t("Soon"); tip: Loc.t( 'It\'s "here"' ).replace("%@", x)
                                              other: Loc.t(root.title); Loc.t("a" + b); Loc.tr("No"); Loc.tc("file", "Open"))qml"),
                            true),
              (QSet<QString>{"Soon", R"(It's "here")", "file|Open"}));
    // Covers the u"" and the QStringLiteral spelling; the last call passes a variable and must add
    // nothing.
    EXPECT_EQ(requestedKeys(QStringLiteral(R"cpp(AppLocalization::localized(u"Say \"hi\""_s, language);
                                              localized(QStringLiteral("Settings…"), code); localized(text, code))cpp"),
                            false),
              (QSet<QString>{R"(Say "hi")", "Settings…"}));
}

// A looked-up text that no table holds shows in English in every language, so each literal key of the
// sources must be a key of the phrase tables (the English texts they translate).
TEST(TranslationKeys, EveryKeyTheCodeAsksForIsInTheTables)
{
    // The environment variable wins. Without it the root is found from the path of this source as
    // given to the compiler, two directories up from tests/localization, so the sources must still
    // be there when the test runs.
    QString root = qEnvironmentVariable("YORVANE_SOURCE_DIR");
    if (root.isEmpty())
        root = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/../..";
    QMap<QString, QString> requested; // key -> first file asking for it
    QDirIterator files(root + "/src", {"*.qml", "*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString source = QString::fromUtf8(file.readAll());
        // For a key already in the map, value() returns the stored path and the insert writes it
        // back unchanged. A new key gets the current path, relative to the root.
        for (const QString& key : requestedKeys(source, path.endsWith(".qml")))
            requested.insert(key, requested.value(key, QDir(root).relativeFilePath(path)));
    }
    // Guards against a wrong root: with no sources found, the loop below would have nothing to
    // check and the test would pass.
    ASSERT_FALSE(requested.isEmpty()) << "no lookups found below " << root.toStdString();

    // The phrase tables are addressed by a language's index, not its code, so the count of
    // supported languages is all that the search needs.
    const int languages = int(AppLocalization::supportedLanguageCodes().size());
    for (auto it = requested.cbegin(); it != requested.cend(); ++it) {
        bool held = false;
        // One language holding the key is enough here. The break leaves the loop over the tables,
        // and the !held condition then ends the loop over the languages.
        for (int language = 0; language < languages && !held; ++language) {
            for (TranslationTables::Table table : TranslationTables::lookupOrder) {
                const TranslationTables::Phrases* phrases = TranslationTables::phrases(table, language);
                // A null pointer means there is no such table to search for this language, so it
                // is passed over like a table without the key.
                if (phrases && phrases->contains(it.key())) {
                    held = true;
                    break;
                }
            }
        }
        EXPECT_TRUE(held) << "\"" << it.key().toStdString() << "\" (" << it.value().toStdString()
                          << ") is in no translation table";
    }
}

// Reads from the Qt resources linked into the test program, not from the source tree: "de" becomes
// ":/yorvane/translations/de.json". Each call parses the file again.
QJsonObject languageFile(const QString& code)
{
    return readObject(QStringLiteral(":/yorvane/translations/%1.json").arg(code));
}

// Every table a file holds is one the lookup reads; English holds the phrase tables empty (its texts are the
// keys) and no word table; every other language has the same words in its word table.
TEST(TranslationData, FilesHoldOnlyTheTablesTheLookupReads)
{
    // The word table and the plural table are added by name, next to the tables listed in
    // lookupOrder; being a set, it absorbs a name that comes twice.
    const QString tokenTable = TranslationTables::tableName(TranslationTables::Table::Token);
    QSet<QString> known{tokenTable, TranslationTables::tableName(TranslationTables::Table::Plural)};
    for (TranslationTables::Table table : TranslationTables::lookupOrder)
        known.insert(TranslationTables::tableName(table));

    // Stays unset until the first language other than English supplies its words. That set is then
    // the reference for the languages after it, so a failure shows a difference from the first one
    // and not necessarily which of the two is wrong.
    std::optional<QSet<QString>> words;
    for (const QString& language : AppLocalization::supportedLanguageCodes()) {
        SCOPED_TRACE(language.toStdString());
        const QJsonObject file = languageFile(language);
        // Applies to English too: its file must list its tables, even though each of them is
        // empty.
        ASSERT_FALSE(file.isEmpty());
        const QSet<QString> unknown = toSet(file.keys()) - known;
        EXPECT_TRUE(unknown.isEmpty()) << "unknown tables:\n    " << describe(unknown.values()).toStdString();
        if (language == "en") {
            EXPECT_FALSE(file.contains(tokenTable));
            for (auto table = file.begin(); table != file.end(); ++table)
                EXPECT_TRUE(table.value().toObject().isEmpty()) << table.key().toStdString();
            continue;
        }
        const QSet<QString> tokens = toSet(file.value(tokenTable).toObject().keys());
        EXPECT_FALSE(tokens.isEmpty());
        if (!words)
            words = tokens;
        EXPECT_EQ(tokens, *words);
    }
}

TEST(TranslationData, EveryTextIsTranslatedAndKeepsPlaceholdersAndTheProductName)
{
    // The word bounds keep longer words that merely begin with the same three letters from
    // matching. The last alternative has no bounds and matches inside a word as well.
    static const QRegularExpression otherPlatform(QStringLiteral("\\bmacOS\\b|\\bMac\\b|Apple"));
    for (const QString& language : AppLocalization::supportedLanguageCodes()) {
        const QJsonObject file = languageFile(language);
        for (auto table = file.begin(); table != file.end(); ++table) {
            // Entries of the word table are excused from the "left in English" check at the end;
            // the checks for blanks, placeholders and names apply to them as well.
            const bool tokens = table.key() == QLatin1String("tokenTranslations");
            // The values of this table are objects with one text per plural category, which the
            // string assertion below would reject.
            if (table.key() == TranslationTables::tableName(TranslationTables::Table::Plural))
                continue; // its own test below
            const QJsonObject pairs = table.value().toObject();
            for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
                SCOPED_TRACE((language + " " + table.key() + " \"" + pair.key() + "\"").toStdString());
                ASSERT_TRUE(pair.value().isString());
                const QString key = pair.key();
                const QString text = pair.value().toString();
                EXPECT_FALSE(text.trimmed().isEmpty());
                EXPECT_EQ(placeholders(text), placeholders(key)) << text.toStdString();
                // Compares how often the name occurs, so a translation may neither drop nor
                // translate it, nor add it where the key has none.
                EXPECT_EQ(text.count("Yorvane"), key.count("Yorvane")) << text.toStdString();
                // The ban on the platform names is lifted just for keys that contain this word
                // themselves.
                if (!key.contains("Apple")) {
                    EXPECT_FALSE(text.contains(otherPlatform)) << text.toStdString();
                }
                if (!tokens && !sameAsEnglish(language, key)) {
                    EXPECT_NE(text, key) << "left in English";
                }
            }
        }
    }
}

// A counted text has its form for many and only the plural categories ICU knows, each translated and keeping
// the count's placeholder.
TEST(TranslationData, CountedTextsHaveTheFormForManyAndKeepTheCount)
{
    const QSet<QString> categories{"zero", "one", "two", "few", "many", "other"};
    const QString table = TranslationTables::tableName(TranslationTables::Table::Plural);
    for (const QString& language : AppLocalization::supportedLanguageCodes()) {
        // A table that is absent reads as an empty object, so its language has no rows to go
        // through.
        const QJsonObject rows = languageFile(language).value(table).toObject();
        if (language == "en") {
            EXPECT_TRUE(rows.isEmpty());
            continue;
        }
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            SCOPED_TRACE((language + " \"" + row.key() + "\"").toStdString());
            const QJsonObject forms = row.value().toObject();
            // "other" is the category that ICU's plural rules define for every language, so it is
            // the one form that can be required of each row.
            EXPECT_TRUE(forms.value("other").isString());
            for (auto form = forms.begin(); form != forms.end(); ++form) {
                EXPECT_TRUE(categories.contains(form.key())) << form.key().toStdString();
                // A value that isn't a string reads as an empty one and fails the next check, so
                // no separate type check is needed.
                const QString text = form.value().toString();
                EXPECT_FALSE(text.trimmed().isEmpty());
                // The row's key is the reference for each of its forms, so the count's placeholder
                // has to stay even in the form for one.
                EXPECT_EQ(placeholders(text), placeholders(row.key())) << text.toStdString();
            }
        }
    }
}

TEST(TranslationData, WordTableEntriesEndLikeTheirKeys)
{
    // "No " is followed by the rest of the text, so its translations keep the blank; Chinese needs none.
    for (const QString& language : AppLocalization::supportedLanguageCodes()) {
        SCOPED_TRACE(language.toStdString());
        const QJsonObject tokens = languageFile(language).value("tokenTranslations").toObject();
        if (language == "en") {
            EXPECT_TRUE(tokens.isEmpty());
            continue;
        }
        const QString no = tokens.value("No ").toString();
        // Must come before the check of the ending: a missing entry reads as an empty string,
        // which has no blank at its end and would pass for zh.
        ASSERT_FALSE(no.isEmpty());
        EXPECT_EQ(no.endsWith(' '), language != "zh") << no.toStdString();
    }
}

} // namespace
} // namespace yorvane
