#include "localization/app_localization.h"

#include "core/icu_locale.h"
#include "localization/translation_tables.h"
#include "model/app_language_catalog.h"

#include <QHash>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <optional>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

using Table = TranslationTables::Table;

constexpr int kEnglish = 0; // index of "en" in supportedLanguageCodes()

std::atomic<AppLocalization::MissObserver> missObserver{nullptr};
std::atomic<AppLocalization::LookupObserver> lookupObserver{nullptr};

void tell(const std::atomic<AppLocalization::MissObserver>& to, const QString& key, const QString& code)
{
    const AppLocalization::MissObserver observer = to.load(std::memory_order_acquire);
    if (!observer)
        return;
    // "0.00" or "—" reads the same in every language.
    const bool hasLetter = std::any_of(key.cbegin(), key.cend(), [](QChar c) { return c.isLetter(); });
    if (hasLetter)
        observer(key, code);
}

// Whether `text` is what a phrase row of the language reads; asked only while a miss observer listens.
bool isRowText(const QString& text, int language)
{
    static QMutex mutex;
    static QHash<int, QSet<QString>> texts;
    const QMutexLocker lock(&mutex);
    auto it = texts.find(language);
    if (it == texts.end()) {
        QSet<QString>& rows = texts[language];
        for (const Table table : TranslationTables::lookupOrder) {
            if (const TranslationTables::Phrases* phrases = TranslationTables::phrases(table, language)) {
                for (const QString& row : *phrases)
                    rows.insert(row);
            }
        }
        it = texts.find(language);
    }
    return it->contains(text);
}

// The word table's text for a text that is one of its words standing alone ("Members" as a column heading).
// A word inside a longer text is never replaced: a sentence without a row of its own is shown whole in
// English rather than as a mix of two languages.
std::optional<QString> singleWord(const QString& text, int language)
{
    for (const auto& [key, replacement] : TranslationTables::tokens(language)) {
        if (key == text)
            return replacement;
    }
    return std::nullopt;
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

void AppLocalization::setMissObserver(MissObserver observer)
{
    missObserver.store(observer, std::memory_order_release);
}

void AppLocalization::setLookupObserver(LookupObserver observer)
{
    lookupObserver.store(observer, std::memory_order_release);
}

QString AppLocalization::localized(const QString& text, const QString& languageValue)
{
    const QString code = languageCode(languageValue);
    if (TranslationTables::languageIndex(code) != kEnglish)
        tell(lookupObserver, text, code);
    return lookUp(text, code);
}

QString AppLocalization::lookUp(const QString& text, const QString& code)
{
    const int language = TranslationTables::languageIndex(code);
    for (const Table table : TranslationTables::lookupOrder) {
        if (const TranslationTables::Phrases* phrases = TranslationTables::phrases(table, language)) {
            const auto it = phrases->constFind(text);
            if (it != phrases->cend())
                return *it;
        }
    }
    if (language != kEnglish) {
        if (std::optional<QString> word = singleWord(text, language))
            return *std::move(word);
        // A text a screen already worded in the language (a failure in the person's words) is looked up again
        // by views that look up whatever they are given: it needs no row of its own.
        if (missObserver.load(std::memory_order_acquire) && !isRowText(text, language))
            tell(missObserver, text, code);
    }
    return text;
}

QString AppLocalization::localizedInContext(const QString& context, const QString& text,
                                           const QString& languageValue)
{
    const QString key = context + u'|' + text;
    const QString found = localized(key, languageValue);
    return found == key ? text : found;
}

QString AppLocalization::localizedCount(qint64 count, const QString& one, const QString& other,
                                       const QString& languageValue)
{
    const QString code = languageCode(languageValue);
    const int language = TranslationTables::languageIndex(code);
    const QString number = QString::number(count);
    if (language != kEnglish) {
        // The counted-texts table keys a row by the form for many; a test asking whether every language has
        // the rows a screen looked up hears of that key, whichever form the count chose.
        tell(lookupObserver, other, code);
        if (const TranslationTables::Plurals* plurals = TranslationTables::plurals(language)) {
            const auto row = plurals->constFind(other);
            if (row != plurals->cend()) {
                const QString form = row->value(icu::pluralCategory(count, code), row->value(u"other"_s));
                return QString(form).replace(u"%1"_s, number);
            }
        }
    }
    // The form's row stands in for a language without counted forms of it; the lookup was told of the key.
    return lookUp(count == 1 ? one : other, code).replace(u"%1"_s, number);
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
