#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace yorvane {

// Where the first-run setup starts: a supported interface language, a country and a time zone, worked out
// from what the computer says of its person.
struct SetupWizardDefaults {
    // Lower-case code of one of the supported languages (or "en").
    QString languageCode;
    // Upper-case ISO country code.
    QString countryCode;
    QString timezoneIdentifier;

    bool operator==(const SetupWizardDefaults&) const = default;

    // `preferredLanguages` in the person's order ("de-CH", "pt_BR"); `localeName` the current locale ("fr_FR",
    // "fr" without region); `timezoneIdentifier` the current zone's. The first preferred language whose base
    // is supported wins, then the locale's language, then English (or the first supported code without it);
    // the locale's region when it is an ISO country, else US; the zone when it names one, else UTC.
    static SetupWizardDefaults resolve(const QStringList& preferredLanguages, const QString& localeName,
                                       const QString& timezoneIdentifier, const QSet<QString>& supportedLanguageCodes);
    // The same from this computer: its user interface languages, its locale and its time zone.
    static SetupWizardDefaults fromSystem();
};

} // namespace yorvane
