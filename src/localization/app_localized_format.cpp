#include "localization/app_localized_format.h"

#include "localization/app_localization.h"
#include "model/locale_preferences.h"

using namespace Qt::StringLiterals;

namespace yorvane {

QStringList AppLocalizedFormat::weekdaySymbols(WeekdaySymbolWidth width, const QString& languageValue,
                                               const LocalePreferences& preferences)
{
    // Names only: the hour cycle plays no part, so none is asked for.
    const QString localeId = AppLocalization::localeIdentifier(languageValue, preferences.countryCode, std::nullopt);
    return icu::weekdaySymbols(localeId, width);
}

QString AppLocalizedFormat::datePattern(DateFormatStyle style, const QString& localeId, bool shortYear)
{
    switch (style) {
    case DateFormatStyle::dmy:
        return shortYear ? u"dd/MM/yy"_s : u"dd/MM/yyyy"_s;
    case DateFormatStyle::mdy:
        return shortYear ? u"MM/dd/yy"_s : u"MM/dd/yyyy"_s;
    case DateFormatStyle::ymd:
        return u"yyyy-MM-dd"_s;
    case DateFormatStyle::longDMY:
        break;
    }
    // A fixed "d MMM yyyy" would drop the German day's full stop and put a Japanese date in the wrong order;
    // but the style is day before month, so a locale that writes the month first gets the plain order.
    const QString pattern = icu::bestPattern(shortYear ? u"yyMMMd"_s : u"yMMMd"_s, localeId);
    const qsizetype day = pattern.indexOf(u'd');
    const qsizetype month = pattern.indexOf(u'M');
    const qsizetype year = pattern.indexOf(u'y');
    const bool yearFirst = year >= 0 && year < month && year < day;
    if (day < 0 || month < 0 || (month < day && !yearFirst))
        return shortYear ? u"d MMM yy"_s : u"d MMM y"_s;
    return pattern;
}

} // namespace yorvane
