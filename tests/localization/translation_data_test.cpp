// Checks the translation files compiled into the program against the key sets they must hold.

#include "localization/app_localization.h"

#include "support/printers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace yorvane {
namespace {

QJsonObject readObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        ADD_FAILURE() << path.toStdString() << ": " << error.errorString().toStdString();
        return {};
    }
    return document.object();
}

QSet<QString> toSet(const QStringList& list) { return {list.begin(), list.end()}; }

QString describe(QStringList keys)
{
    keys.sort();
    return keys.join(QStringLiteral("\n    "));
}

// printf-style placeholders ("%d", "%@", "%1$@", "%ld") and numbered ones ("%1"); "75%." or "%75" are text.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%(?:\\d+\\$)?(?:lld|ld|lu|d|i|u|f|@|s)|%[1-9](?![0-9])"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// Words that each language writes as English does; any other text equal to its key was left untranslated.
bool sameAsEnglish(const QString& language, const QString& key)
{
    static const QHash<QString, QSet<QString>> words = {
        {"de", {"Agenda", "Domains", "Info", "Limit", "Region", "Roadmap", "Status"}},
        {"es", {"Agenda", "Personal"}},
        {"fr", {"Agenda", "Date", "Info", "Local / Cloud", "Mode", "Notes", "Notifications"}},
        {"it", {"Account", "Agenda", "Home", "Password", "Roadmap"}},
        {"pl", {"Agenda", "Status"}},
        {"pt", {"Agenda"}},
        {"sv", {"Agenda", "Status"}},
        {"tr", {"Beta"}},
    };
    return words.value(language).contains(key);
}

class TranslationData : public ::testing::Test {
protected:
    static void SetUpTestSuite() { expected_ = new QJsonObject(readObject(":/test/localization/expected_keys.json")); }
    static void TearDownTestSuite()
    {
        delete expected_;
        expected_ = nullptr;
    }

    static QJsonObject languageFile(const QString& code)
    {
        return readObject(QStringLiteral(":/yorvane/translations/%1.json").arg(code));
    }

    static QJsonObject* expected_;
};

QJsonObject* TranslationData::expected_ = nullptr;

TEST_F(TranslationData, EveryLanguageHoldsExactlyTheExpectedTablesAndKeys)
{
    ASSERT_FALSE(expected_->isEmpty());
    for (const QString& language : AppLocalization::supportedLanguageCodes()) {
        SCOPED_TRACE(language.toStdString());
        const QJsonObject file = languageFile(language);

        QSet<QString> expectedTables;
        for (auto table = expected_->begin(); table != expected_->end(); ++table) {
            if (table.value().toObject().contains(language))
                expectedTables.insert(table.key());
        }
        EXPECT_EQ(toSet(file.keys()), expectedTables);

        for (const QString& table : expectedTables) {
            SCOPED_TRACE(table.toStdString());
            QSet<QString> wanted;
            for (const QJsonValue& key : expected_->value(table).toObject().value(language).toArray())
                wanted.insert(key.toString());
            const QSet<QString> held = toSet(file.value(table).toObject().keys());
            const QStringList missing = (wanted - held).values();
            const QStringList extra = (held - wanted).values();
            EXPECT_TRUE(missing.isEmpty()) << "missing keys:\n    " << describe(missing).toStdString();
            EXPECT_TRUE(extra.isEmpty()) << "unexpected keys:\n    " << describe(extra).toStdString();
        }
    }
}

TEST_F(TranslationData, EveryTextIsTranslatedAndKeepsPlaceholdersAndTheProductName)
{
    static const QRegularExpression otherPlatform(QStringLiteral("\\bmacOS\\b|\\bMac\\b|Apple"));
    for (const QString& language : AppLocalization::supportedLanguageCodes()) {
        const QJsonObject file = languageFile(language);
        for (auto table = file.begin(); table != file.end(); ++table) {
            const bool tokens = table.key() == QLatin1String("tokenTranslations");
            const QJsonObject pairs = table.value().toObject();
            for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
                SCOPED_TRACE((language + " " + table.key() + " \"" + pair.key() + "\"").toStdString());
                ASSERT_TRUE(pair.value().isString());
                const QString key = pair.key();
                const QString text = pair.value().toString();
                EXPECT_FALSE(text.trimmed().isEmpty());
                EXPECT_EQ(placeholders(text), placeholders(key)) << text.toStdString();
                EXPECT_EQ(text.count("Yorvane"), key.count("Yorvane")) << text.toStdString();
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

TEST_F(TranslationData, WordTableEntriesEndLikeTheirKeys)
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
        ASSERT_FALSE(no.isEmpty());
        EXPECT_EQ(no.endsWith(' '), language != "zh") << no.toStdString();
    }
}

} // namespace
} // namespace yorvane
