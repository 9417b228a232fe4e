#include "localization/app_localized_format.h"

#include "localization/app_localization.h"
#include "model/locale_preferences.h"

namespace yorvane {

QStringList AppLocalizedFormat::weekdaySymbols(WeekdaySymbolWidth width, const QString& languageValue,
                                               const LocalePreferences& preferences)
{
    // Names only: the hour cycle plays no part, so none is asked for.
    const QString localeId = AppLocalization::localeIdentifier(languageValue, preferences.countryCode, std::nullopt);
    return icu::weekdaySymbols(localeId, width);
}

} // namespace yorvane
