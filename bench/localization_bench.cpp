#include "localization/app_localization.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include <atomic>

namespace {

using yorvane::AppLocalization;

// Every English key of the phrase tables of every language: what the views pass on a full redraw.
const QStringList& allKeys()
{
    static const QStringList keys = [] {
        QSet<QString> found;
        for (const QString& code : AppLocalization::supportedLanguageCodes()) {
            QFile file(QStringLiteral(":/yorvane/translations/%1.json").arg(code));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QJsonObject tables = QJsonDocument::fromJson(file.readAll()).object();
            for (auto table = tables.begin(); table != tables.end(); ++table) {
                if (table.key() == QLatin1String("tokenTranslations"))
                    continue;
                const QStringList tableKeys = table.value().toObject().keys();
                found.unite(QSet<QString>(tableKeys.begin(), tableKeys.end()));
            }
        }
        QStringList list(found.begin(), found.end());
        list.sort();
        return list;
    }();
    return keys;
}

// Texts no phrase table holds, a mix that the word fallback changes and that it leaves alone.
const QStringList& missTexts()
{
    static const QStringList texts = {"Company Name",  "Project Members", "No notes",     "Quarterly report",
                                      "Current Status", "Reminder Email", "Downloading",  "Selected Task",
                                      "Loading tasks", "Search Calendar", "Monthly totals", "Visible Role"};
    return texts;
}

// One full pass over every key in one language; a language lacks most keys of the others, so each pass
// holds hits in the phrase tables and misses that go on to the remembered word fallback.
void BM_LookUpEveryKey(benchmark::State& state)
{
    const QString language = AppLocalization::supportedLanguageCodes().at(state.range(0));
    const QStringList& keys = allKeys();
    for (const QString& key : keys) // builds the tables, as the first screen would
        benchmark::DoNotOptimize(AppLocalization::localized(key, language));
    for (auto _ : state) {
        for (const QString& key : keys)
            benchmark::DoNotOptimize(AppLocalization::localized(key, language));
    }
    state.SetLabel(language.toStdString());
    state.SetItemsProcessed(state.iterations() * keys.size());
}
BENCHMARK(BM_LookUpEveryKey)->DenseRange(0, 12);

// All keys in all 13 languages, the language given as a stored value ("Deutsch") instead of a code.
void BM_LookUpEveryKeyByLanguageName(benchmark::State& state)
{
    const QStringList names = {"English", "Français", "Italiano", "Deutsch", "Español", "日本語", "中文",
                               "Polski",  "Svenska",  "Русский",  "Português", "한국어", "Türkçe"};
    const QStringList& keys = allKeys();
    for (auto _ : state) {
        for (const QString& name : names) {
            for (const QString& key : keys)
                benchmark::DoNotOptimize(AppLocalization::localized(key, name));
        }
    }
    state.SetItemsProcessed(state.iterations() * keys.size() * names.size());
}
BENCHMARK(BM_LookUpEveryKeyByLanguageName);

// Side by side: a text no table holds, looked up again (answered from the remembered result) ...
void BM_MissRemembered(benchmark::State& state)
{
    const QStringList& texts = missTexts();
    const QStringList& languages = AppLocalization::supportedLanguageCodes();
    for (auto _ : state) {
        const QString suffix = QStringLiteral(" #%1").arg(0); // the same text building as below
        for (const QString& language : languages) {
            for (const QString& text : texts)
                benchmark::DoNotOptimize(AppLocalization::localized(text + suffix, language));
        }
    }
    state.SetItemsProcessed(state.iterations() * texts.size() * languages.size());
}
BENCHMARK(BM_MissRemembered);

// ... and looked up for the first time, which runs the word replacements over the text.
void BM_MissFirstTime(benchmark::State& state)
{
    static std::atomic<int> serial = 0;
    const QStringList& texts = missTexts();
    const QStringList& languages = AppLocalization::supportedLanguageCodes();
    for (auto _ : state) {
        const QString suffix = QStringLiteral(" #%1").arg(serial++);
        for (const QString& language : languages) {
            for (const QString& text : texts)
                benchmark::DoNotOptimize(AppLocalization::localized(text + suffix, language));
        }
    }
    state.SetItemsProcessed(state.iterations() * texts.size() * languages.size());
}
BENCHMARK(BM_MissFirstTime);

} // namespace

BENCHMARK_MAIN();
