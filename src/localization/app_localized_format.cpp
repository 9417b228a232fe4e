#include "localization/app_localized_format.h"

#include "localization/app_localization.h"
#include "model/current_locale.h"
#include "model/locale_preferences.h"

#include <QLocale>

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

QString AppLocalizedFormat::repeatRuleText(const RecurrenceSpec& rule, const QString& languageValue)
{
    using Frequency = RecurrenceSpec::Frequency;
    const QString language = AppLocalization::languageCode(languageValue);
    const QString localeId = AppLocalization::defaultLocaleIdentifier(language);
    const bool every = rule.interval >= 2;
    const qint64 n = rule.interval;

    switch (rule.frequency) {
    case Frequency::daily:
        return every ? AppLocalization::localizedCount(n, u"Every %1 day"_s, u"Every %1 days"_s, language) : AppLocalization::localized(u"Daily"_s, language);
    case Frequency::weekly: {
        if (rule.weekdays.isEmpty())
            return every ? AppLocalization::localizedCount(n, u"Every %1 week"_s, u"Every %1 weeks"_s, language)
                         : AppLocalization::localized(u"Weekly"_s, language);
        // ICU lists Sunday first; the rule's days run Monday first.
        const QStringList symbols = icu::weekdaySymbols(localeId, icu::WeekdayWidth::ShortFormat);
        QStringList names;
        for (RecurrenceSpec::Weekday day : rule.weekdays.toList()) {
            const int index = (int(day) + 1) % 7;
            names.append(index < symbols.size() ? symbols.at(index) : RecurrenceSpec::shortName(day));
        }
        const QString days = names.join(AppLocalization::localizedInContext(u"list"_s, u", "_s, language));
        return every ? AppLocalization::localizedCount(n, u"Every %1 week on %2"_s, u"Every %1 weeks on %2"_s, language).arg(days)
                     : AppLocalization::localized(u"Weekly on %1"_s, language).arg(days);
    }
    case Frequency::monthly:
        if (!rule.monthDay)
            return every ? AppLocalization::localizedCount(n, u"Every %1 month"_s, u"Every %1 months"_s, language)
                         : AppLocalization::localized(u"Monthly"_s, language);
        return every ? AppLocalization::localizedCount(n, u"Every %1 month on day %2"_s, u"Every %1 months on day %2"_s, language).arg(*rule.monthDay)
                     : AppLocalization::localized(u"Monthly on day %1"_s, language).arg(*rule.monthDay);
    case Frequency::yearly: {
        // A month outside 1..12 can only come from code; it reads like a rule without a month.
        const QStringList months = icu::monthSymbols(localeId, false, false);
        if (!rule.month || !rule.monthDay || *rule.month < 1 || *rule.month > months.size())
            return every ? AppLocalization::localizedCount(n, u"Every %1 year"_s, u"Every %1 years"_s, language)
                         : AppLocalization::localized(u"Yearly"_s, language);
        const QString month = months.at(*rule.month - 1);
        return every ? AppLocalization::localizedCount(n, u"Every %1 year on %2 %3"_s, u"Every %1 years on %2 %3"_s, language).arg(month).arg(*rule.monthDay)
                     : AppLocalization::localized(u"Yearly on %1 %2"_s, language).arg(month).arg(*rule.monthDay);
    }
    }
    return AppLocalization::localized(u"Repeats"_s, language);
}

QString AppLocalizedFormat::byteCount(qint64 bytes)
{
    // Qt writes "1 bytes": a size under a kilobyte takes the counted form of the person's language.
    if (bytes >= 0 && bytes < 1000)
        return AppLocalization::localizedCount(bytes, u"%1 byte"_s, u"%1 bytes"_s, currentLocaleId().section(u'_', 0, 0));
    return currentQLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace yorvane
