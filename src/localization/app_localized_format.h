#pragma once

#include "core/icu_locale.h"
#include "model/locale_preferences.h"
#include "model/recurrence_spec.h"

#include <QString>
#include <QStringList>

namespace yorvane {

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

    // The ICU pattern of a date format preference in a locale. The three numeric styles are fixed
    // ("dd/MM/yyyy", "MM/dd/yyyy", "yyyy-MM-dd"); the long one is the locale's own way of writing the day,
    // the abbreviated month and the year ("15 May 2026", "15. Mai 2026", "2026年5月15日"), day before month
    // where the locale would put the month first ("15 May 2026" in en_US too). With `shortYear` the years
    // have two digits, except in the year-first style.
    static QString datePattern(DateFormatStyle style, const QString& localeId, bool shortYear = false);

    // A repeat rule as one sentence in the language ("Every 2 weeks on Mon, Wed", "Alle 2 Wochen am Mo., Mi."),
    // the count in the plural form the language wants and the weekday and month names of its locale.
    static QString repeatRuleText(const RecurrenceSpec& rule, const QString& languageValue);

    // A byte count in decimal multiples (1 kB is 1,000 bytes), the unit chosen by magnitude, the number in the
    // person's locale; 64-bit, so a file of several gigabytes reads as its true size.
    static QString byteCount(qint64 bytes);
};

} // namespace yorvane
