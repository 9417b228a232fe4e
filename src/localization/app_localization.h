#pragma once

#include "model/locale_preferences.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane {

// Text lookup by English key. Every text a person reads is written in English where it is used and passed
// through localized() with the current language; the English text is the key and also the fallback.
//
// The translations are static data compiled into the program: five phrase tables consulted in a fixed order,
// then, for a text that is a single word of the word table standing alone ("Members"), that table. A text
// without a row is shown whole in English, never with some of its words replaced. Each table of each language
// is read on its first use, so start-up reads none. Every function here is safe to call from any thread.
class AppLocalization {
public:
    AppLocalization() = delete;

    // The 13 languages the interface can be shown in.
    static const QStringList& supportedLanguageCodes();

    // A stored language value ("de", "fr-CA", "Deutsch", " FRENCH ") resolved to one of the supported codes;
    // anything unknown or absent resolves to "en". Only "-" separates a region: "pt_BR" is not understood.
    static QString languageCode(const std::optional<QString>& value);
    static QString languageCode(const QString& value) { return languageCode(std::optional<QString>(value)); }

    // The translation of `text` for the language value, or `text` itself when none is known.
    static QString localized(const QString& text, const QString& languageValue);

    // A text whose English word means different things in different places ("Clear" the sky, "Clear" a
    // field): its row is keyed "<context>|<text>" ("weather|Clear"); without one, `text` in English.
    static QString localizedInContext(const QString& context, const QString& text, const QString& languageValue);

    // A count beside a noun: `one` ("%1 item") or `other` ("%1 items") in English, chosen by the count, with
    // "%1" replaced by it. Other languages take the form of the count's plural category (Polish "few" for 3)
    // from the counted-texts row of `other`; without such a row, the phrase row of the English form chosen;
    // without either, the English form.
    static QString localizedCount(qint64 count, const QString& one, const QString& other,
                                  const QString& languageValue);

    // Told of each text a lookup found no row for in a language other than English (the key, "<context>|<text>"
    // for a word in a context, and the language code), so that a test can list what a screen leaves English.
    // Texts without a letter are not told, nor a text that already reads as a row of that language (a sentence
    // a screen worded before a view looked it up again). Called on the thread of the lookup; unset (the default), a lookup
    // pays one pointer read for it.
    using MissObserver = void (*)(const QString& key, const QString& languageCode);
    static void setMissObserver(MissObserver observer);

    // Told of each text looked up in a language other than English, found or not, with the same key and code as
    // the miss observer, and of a count's pattern for many (`other` of localizedCount): a test that visits the
    // screens in one language can then ask whether the texts they looked up have rows in the others too.
    using LookupObserver = MissObserver;
    static void setLookupObserver(LookupObserver observer);

    // The ICU locale id that dates, times and numbers are formatted with: the language with the given
    // two-letter country ("de_CH"), else the language's default region, and the hour cycle when one is given
    // ("de_CH@hours=h23"). It never follows the machine's own region settings.
    static QString localeIdentifier(const QString& languageValue, const std::optional<QString>& countryCode,
                                    std::optional<TimeFormatStyle> timeFormat);
    // The locale id of a supported language when no country is known ("de" → "de_DE"; others → "en_GB").
    static QString defaultLocaleIdentifier(const QString& languageCode);

private:
    // The lookup of a resolved code, with no word to the lookup observer.
    static QString lookUp(const QString& text, const QString& code);
};

} // namespace yorvane
