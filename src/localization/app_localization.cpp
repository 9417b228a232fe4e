#include "localization/app_localization.h"

#include "localization/translation_tables.h"
#include "model/app_language_catalog.h"

#include <QHash>
#include <QStringView>

#include <array>
#include <mutex>
#include <shared_mutex>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

using Table = TranslationTables::Table;

constexpr int kEnglish = 0; // index of "en" in supportedLanguageCodes()

// --- Word-wise fallback ------------------------------------------------------------------------------------

bool isWordCharacter(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

char32_t codePointBefore(const QString& text, qsizetype pos)
{
    const QChar last = text.at(pos - 1);
    if (last.isLowSurrogate() && pos >= 2 && text.at(pos - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(pos - 2), last);
    return last.unicode();
}

char32_t codePointAt(const QString& text, qsizetype pos)
{
    const QChar first = text.at(pos);
    if (first.isHighSurrogate() && pos + 1 < text.size() && text.at(pos + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(first, text.at(pos + 1));
    return first.unicode();
}

// Replaces every occurrence of `key` that stands as whole words: an end of the key that is a letter or digit
// must not touch another letter or digit, so "Loading" is replaced in "Loading…" but not in "Downloading",
// while "No " (ending in a blank) still matches at the start of "No notes".
QString replaceWholeWords(const QString& source, const QString& key, const QString& replacement, bool& changed)
{
    const bool checkBefore = isWordCharacter(codePointAt(key, 0));
    const bool checkAfter = isWordCharacter(codePointBefore(key, key.size()));
    QString out;
    qsizetype copied = 0;
    qsizetype from = 0;
    qsizetype pos;
    while ((pos = source.indexOf(key, from, Qt::CaseSensitive)) >= 0) {
        const qsizetype end = pos + key.size();
        const bool startsWord = !checkBefore || pos == 0 || !isWordCharacter(codePointBefore(source, pos));
        const bool endsWord = !checkAfter || end == source.size() || !isWordCharacter(codePointAt(source, end));
        if (!startsWord || !endsWord) {
            from = pos + 1;
            continue;
        }
        out += QStringView(source).sliced(copied, pos - copied);
        out += replacement;
        copied = end;
        from = end;
    }
    if (copied == 0)
        return source;
    changed = true;
    out += QStringView(source).sliced(copied);
    return out;
}

// The text with every word of the language's word table replaced, longest key first; nothing when no word
// was replaced or the result equals the text.
std::optional<QString> translatedByTokens(const QString& text, int language)
{
    const TranslationTables::Tokens& tokens = TranslationTables::tokens(language);
    if (tokens.isEmpty())
        return std::nullopt;
    QString result = text;
    bool changed = false;
    for (const auto& [key, replacement] : tokens)
        result = replaceWholeWords(result, key, replacement, changed);
    if (!changed || result == text)
        return std::nullopt;
    return result;
}

// Results of the word-wise fallback per language and text, so that a text no phrase table holds costs one
// string pass per process instead of one per redraw. Texts are the English keys of call sites (a few hundred);
// the bound only keeps memory flat should a caller ever pass free text.
class TokenFallbackCache {
public:
    std::optional<QString> lookup(const QString& text, int language)
    {
        {
            std::shared_lock lock(mutex_);
            const QHash<QString, QString>& results = results_[size_t(language)];
            const auto it = results.constFind(text);
            if (it != results.cend())
                return it->isNull() ? std::nullopt : std::optional<QString>(*it);
        }
        const std::optional<QString> result = translatedByTokens(text, language);
        std::unique_lock lock(mutex_);
        QHash<QString, QString>& results = results_[size_t(language)];
        if (results.size() >= kMaxEntriesPerLanguage)
            results.clear();
        results.insert(text, result.value_or(QString())); // a null text records "no result"
        return result;
    }

private:
    static constexpr qsizetype kMaxEntriesPerLanguage = 4096;

    std::shared_mutex mutex_;
    std::array<QHash<QString, QString>, TranslationTables::languageCount> results_;
};

TokenFallbackCache& tokenFallbackCache()
{
    static TokenFallbackCache cache;
    return cache;
}

} // namespace

const QStringList& AppLocalization::supportedLanguageCodes()
{
    static const QStringList codes = {u"en"_s, u"fr"_s, u"it"_s, u"de"_s, u"es"_s, u"ja"_s, u"zh"_s,
                                      u"pl"_s, u"sv"_s, u"ru"_s, u"pt"_s, u"ko"_s, u"tr"_s};
    return codes;
}

QString AppLocalization::languageCode(const std::optional<QString>& value)
{
    const QString raw = value.value_or(QString());
    // Views pass the already resolved code on every redraw; a supported code resolves to itself.
    if (TranslationTables::languageIndex(raw) >= 0)
        return raw;
    return AppLanguageCatalog::supportedCode(raw);
}

QString AppLocalization::localized(const QString& text, const QString& languageValue)
{
    const int language = TranslationTables::languageIndex(languageCode(languageValue));
    for (const Table table : TranslationTables::lookupOrder) {
        if (const TranslationTables::Phrases* phrases = TranslationTables::phrases(table, language)) {
            const auto it = phrases->constFind(text);
            if (it != phrases->cend())
                return *it;
        }
    }
    if (language != kEnglish) {
        if (std::optional<QString> translated = tokenFallbackCache().lookup(text, language))
            return *std::move(translated);
    }
    return text;
}

QString AppLocalization::localeIdentifier(const QString& languageValue, const std::optional<QString>& countryCode,
                                          std::optional<TimeFormatStyle> timeFormat)
{
    QString identifier = AppLanguageCatalog::localeIdentifier(languageCode(languageValue), countryCode);
    if (timeFormat)
        identifier += *timeFormat == TimeFormatStyle::h12 ? u"@hours=h12"_s : u"@hours=h23"_s;
    return identifier;
}

QString AppLocalization::defaultLocaleIdentifier(const QString& languageCode)
{
    return AppLanguageCatalog::defaultLocaleIdentifier(languageCode);
}

} // namespace yorvane
