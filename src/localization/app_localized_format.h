#pragma once

#include "core/icu_locale.h"

#include <QString>
#include <QStringList>

namespace yorvane {

struct LocalePreferences;

// Formatting that follows the interface language and the country of the person's locale preferences rather
// than the machine's own region settings.
class AppLocalizedFormat {
public:
    AppLocalizedFormat() = delete;

    // veryShortStandalone, shortStandalone, shortFormat, full.
    using WeekdaySymbolWidth = icu::WeekdayWidth;

    // The seven weekday names, Sunday first, in the locale of the language and preferences.countryCode.
    // Rotating them to the first day of the week is the caller's task.
    static QStringList weekdaySymbols(WeekdaySymbolWidth width, const QString& languageValue,
                                      const LocalePreferences& preferences);
};

} // namespace yorvane
