#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane {

// One interface language: its two-letter code and its name in that language.
struct AppLanguageOption {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString label MEMBER label)

public:
    QString code;
    QString label;

    bool operator==(const AppLanguageOption&) const = default;
};

inline size_t qHash(const AppLanguageOption& option, size_t seed = 0)
{
    return qHashMulti(seed, option.code, option.label);
}

// The 13 interface languages sorted by label in the current locale's order (case ignored), built once.
const QList<AppLanguageOption>& appLanguageOptions();
// Their labels, in that order: what the language pickers show.
const QStringList& appLanguages();

struct AppLanguageCatalog {
    // Lower-case names that stand for a language code, matched exactly against the lower-cased input.
    static const QList<QPair<QString, QString>>& aliases();

    // The language code for a stored language value (a code, a native name or an alias, any case, maybe
    // with blanks): alias, then label, then code; otherwise the trimmed text itself, or "en" when empty.
    static QString backendCode(const QString& value);
    // The native name to store and show: "English" for nothing or blank; alias, code, then label;
    // otherwise the trimmed text itself.
    static QString displayName(const std::optional<QString>& value);
    // A stored language value ("de", "fr-CA", "Deutsch", " FRENCH ") resolved to the code of one of the
    // interface languages; anything unknown or absent resolves to "en". Only "-" separates a region.
    static QString supportedCode(const std::optional<QString>& value);
    // The ICU locale id of a language value with a two-letter region ("de_CH"; Chinese with its simplified
    // script, "zh_Hans_US"), else the language's default locale id.
    static QString localeIdentifier(const QString& languageValue, const std::optional<QString>& countryCode);
    // The locale id of a supported language when no region is known ("de" → "de_DE"; others → "en_GB").
    static QString defaultLocaleIdentifier(const QString& languageCode);
};

} // namespace yorvane
