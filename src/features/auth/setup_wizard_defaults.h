#pragma once

#include "platform/computer_region.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace yorvane {

// Where the first-run setup starts: a supported interface language, a country and a time zone, worked out
// from what the computer says of its person.
struct SetupWizardDefaults {
    // Lower-case code of one of the supported languages (or "en").
    QString languageCode;
    // Upper-case ISO country code; empty when the computer names none (the person picks one).
    QString countryCode;
    QString timezoneIdentifier;

    bool operator==(const SetupWizardDefaults&) const = default;

    // `preferredLanguages` in the person's order ("de-CH", "pt_BR"); `computer` the current locale ("fr_FR",
    // "fr" without region) and zone. The first preferred language whose base is supported wins, then the
    // locale's language, then English (or the first supported code without it); the country the computer
    // proposes (ComputerRegion::proposedCountry, the same rule as the region sheet's); the zone when it names
    // one, else UTC.
    static SetupWizardDefaults resolve(const QStringList& preferredLanguages, const ComputerRegion& computer,
                                       const QSet<QString>& supportedLanguageCodes);
    // The same from this computer: its user interface languages, its locale and its time zone.
    static SetupWizardDefaults fromSystem();
};

} // namespace yorvane
