/*
 * Resolves free-form language text to interface language codes, native names and ICU locale ids,
 * using one list of options and one alias table. backendCode does the loose matching;
 * supportedCode narrows its answer to a listed code, and localeIdentifier builds on supportedCode
 * to add a region. The lists are function-local statics filled on first use and then kept, so
 * callers may hold references to them.
 */
#include "model/app_language_catalog.h"

#include "core/icu_locale.h"
#include "model/current_locale.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

const QList<AppLanguageOption>& appLanguageOptions()
{
    static const QList<AppLanguageOption> options = [] {
        QList<AppLanguageOption> list{
            {u"en"_s, u"English"_s},  {u"fr"_s, u"Français"_s}, {u"it"_s, u"Italiano"_s},  {u"de"_s, u"Deutsch"_s},
            {u"es"_s, u"Español"_s},  {u"ja"_s, u"日本語"_s},   {u"zh"_s, u"中文"_s},      {u"pl"_s, u"Polski"_s},
            {u"sv"_s, u"Svenska"_s},  {u"ru"_s, u"Русский"_s},  {u"pt"_s, u"Português"_s}, {u"ko"_s, u"한국어"_s},
            {u"tr"_s, u"Türkçe"_s}};
        // Read once, so every comparison of the sort uses the same locale. As the list is built a
        // single time, a later change of locale does not reorder it.
        const QString localeId = currentLocaleId();
        std::stable_sort(list.begin(), list.end(), [&localeId](const AppLanguageOption& a, const AppLanguageOption& b) {
            return icu::compare(a.label, b.label, localeId) < 0;
        });
        return list;
    }();
    return options;
}

const QStringList& appLanguages()
{
    static const QStringList labels = [] {
        // Follows the order of appLanguageOptions(), so an index into the labels names the same
        // language in the options.
        QStringList out;
        for (const AppLanguageOption& option : appLanguageOptions())
            out.append(option.label);
        return out;
    }();
    return labels;
}

const QList<QPair<QString, QString>>& AppLanguageCatalog::aliases()
{
    // Keys must be in lower case, because aliasCode lowers only the input. Accents are not folded
    // either, which is why "francais" and "français" both have an entry.
    static const QList<QPair<QString, QString>> table{
        {u"english"_s, u"en"_s},   {u"french"_s, u"fr"_s},     {u"francais"_s, u"fr"_s},  {u"français"_s, u"fr"_s},
        {u"italian"_s, u"it"_s},   {u"italiano"_s, u"it"_s},   {u"german"_s, u"de"_s},    {u"deutsch"_s, u"de"_s},
        {u"spanish"_s, u"es"_s},   {u"espanol"_s, u"es"_s},    {u"español"_s, u"es"_s},   {u"japanese"_s, u"ja"_s},
        {u"日本語"_s, u"ja"_s},    {u"chinese"_s, u"zh"_s},    {u"中文"_s, u"zh"_s},      {u"polish"_s, u"pl"_s},
        {u"polski"_s, u"pl"_s},    {u"swedish"_s, u"sv"_s},    {u"svenska"_s, u"sv"_s},   {u"russian"_s, u"ru"_s},
        {u"русский"_s, u"ru"_s},   {u"portuguese"_s, u"pt"_s}, {u"português"_s, u"pt"_s}, {u"korean"_s, u"ko"_s},
        {u"한국어"_s, u"ko"_s},    {u"turkish"_s, u"tr"_s},    {u"türkçe"_s, u"tr"_s},    {u"turkce"_s, u"tr"_s}};
    return table;
}

namespace {
std::optional<QString> aliasCode(const QString& trimmed)
{
    const QString lowered = trimmed.toLower();
    for (const auto& [alias, code] : AppLanguageCatalog::aliases()) {
        if (alias == lowered)
            return code;
    }
    return std::nullopt;
}

// The pointer refers into the static list, which is never changed after it is built, so it stays
// valid for later use. Null means that no code matched.
const AppLanguageOption* byCode(const QString& text)
{
    for (const AppLanguageOption& option : appLanguageOptions()) {
        if (option.code.compare(text, Qt::CaseInsensitive) == 0)
            return &option;
    }
    return nullptr;
}

const AppLanguageOption* byLabel(const QString& text)
{
    for (const AppLanguageOption& option : appLanguageOptions()) {
        if (option.label.compare(text, Qt::CaseInsensitive) == 0)
            return &option;
    }
    return nullptr;
}
} // namespace

// " FRENCH " is trimmed, lowered to "french" and found as an alias, giving "fr"; "DE" is neither
// alias nor label and is found by code, giving "de". "fr-CA" matches none of the three and is
// returned as it stands, so a caller that needs a listed code must use supportedCode.
QString AppLanguageCatalog::backendCode(const QString& value)
{
    const QString trimmed = value.trimmed();
    if (std::optional<QString> code = aliasCode(trimmed))
        return *code;
    if (const AppLanguageOption* option = byLabel(trimmed))
        return option->code;
    if (const AppLanguageOption* option = byCode(trimmed))
        return option->code;
    return trimmed.isEmpty() ? u"en"_s : trimmed;
}

QString AppLanguageCatalog::displayName(const std::optional<QString>& value)
{
    if (!value)
        return u"English"_s;
    const QString trimmed = value->trimmed();
    if (trimmed.isEmpty())
        return u"English"_s;
    // An alias leads only to a code, so a second lookup is needed to reach the label: "german"
    // gives "de", then "Deutsch". Were an alias to point at a code outside the options, the
    // lookups below would still get their turn.
    if (std::optional<QString> code = aliasCode(trimmed)) {
        if (const AppLanguageOption* option = byCode(*code))
            return option->label;
    }
    if (const AppLanguageOption* option = byCode(trimmed))
        return option->label;
    if (const AppLanguageOption* option = byLabel(trimmed))
        return option->label;
    return trimmed;
}

QString AppLanguageCatalog::supportedCode(const std::optional<QString>& value)
{
    // An absent value becomes an empty string, which backendCode turns into "en". Lowering here
    // lets the exact comparison below work for text that passed through unmatched: "FR-CA" becomes
    // "fr-ca", and its first piece is "fr".
    QString code = backendCode(value.value_or(QString())).trimmed().toLower();
    const QStringList pieces = code.split(u'-', Qt::SkipEmptyParts);
    // Text made only of hyphens leaves no pieces, and first() must not be called on an empty list.
    // Such text stays whole, matches no option and ends as "en".
    if (!pieces.isEmpty())
        code = pieces.first();
    for (const AppLanguageOption& option : appLanguageOptions()) {
        // Only codes are compared after the split, not names or aliases: "french-CA" is reduced to
        // "french", which is no code, and so gives "en".
        if (option.code == code)
            return code;
    }
    return u"en"_s;
}

QString AppLanguageCatalog::localeIdentifier(const QString& languageValue, const std::optional<QString>& countryCode)
{
    const QString code = supportedCode(languageValue);
    // Trimmed before its length is tested, so " ch " counts as "CH" and "de" becomes "de_CH". An
    // absent country or a longer one such as "CHE" falls back to the language's default, "de_DE".
    const QString country = countryCode ? countryCode->trimmed().toUpper() : QString();
    if (country.size() != 2)
        return defaultLocaleIdentifier(code);
    // The interface's Chinese is written in simplified characters; without the script, a region such as the US
    // or Taiwan would have dates and relative days ("2 天後") in traditional ones.
    return code == u"zh"_s ? u"zh_Hans_"_s + country : code + u'_' + country;
}

QString AppLanguageCatalog::defaultLocaleIdentifier(const QString& languageCode)
{
    // "en" has no entry and gets its id from the fallback below. Keys are matched exactly, so the
    // code must already be in lower case, as supportedCode returns it.
    static const QHash<QString, QString> identifiers = {
        {u"tr"_s, u"tr_TR"_s}, {u"de"_s, u"de_DE"_s}, {u"fr"_s, u"fr_FR"_s}, {u"es"_s, u"es_ES"_s},
        {u"it"_s, u"it_IT"_s}, {u"pt"_s, u"pt_PT"_s}, {u"ja"_s, u"ja_JP"_s}, {u"zh"_s, u"zh_CN"_s},
        {u"pl"_s, u"pl_PL"_s}, {u"sv"_s, u"sv_SE"_s}, {u"ru"_s, u"ru_RU"_s}, {u"ko"_s, u"ko_KR"_s},
    };
    return identifiers.value(languageCode, u"en_GB"_s);
}

} // namespace yorvane
