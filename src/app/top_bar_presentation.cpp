#include "app/top_bar_presentation.h"

#include "core/icu_locale.h"
#include "core/initials.h"
#include "localization/app_localization.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

QStringList wordsOf(const QString& name)
{
    // Only the space separates words here: a tab belongs to the word it is in.
    return name.split(u' ', Qt::SkipEmptyParts);
}

QString topBarLocaleId(const QString& languageCode, const LocalePreferences& preferences)
{
    return AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
}

QString optionalText(const QVariantMap& weather, const QString& key)
{
    return weather.value(key).toString();
}

} // namespace

QString TopBarPresentation::firstName(const QString& displayName)
{
    const QStringList words = wordsOf(displayName);
    return words.isEmpty() ? displayName : words.first();
}

QString TopBarPresentation::initials(const QString& name)
{
    // Only the space separates words here: a tab belongs to the word it is in.
    return yorvane::initials(name);
}

QString TopBarPresentation::dateLine(const QDateTime& now, const QString& languageCode, const LocalePreferences& preferences)
{
    return dateLine(now, topBarLocaleId(languageCode, preferences), QTimeZone::systemTimeZone());
}

QString TopBarPresentation::timeLine(const QDateTime& now, const QString& languageCode, const LocalePreferences& preferences)
{
    return timeLine(now, topBarLocaleId(languageCode, preferences), QTimeZone::systemTimeZone());
}

QString TopBarPresentation::dateLine(const QDateTime& now, const QString& localeId, const QTimeZone& zone)
{
    return icu::formatSkeleton(now, u"EEEdMMM"_s, localeId, zone);
}

QString TopBarPresentation::timeLine(const QDateTime& now, const QString& localeId, const QTimeZone& zone)
{
    return icu::formatSkeleton(now, u"jm"_s, localeId, zone);
}

QVariantMap TopBarPresentation::initialWeather(bool demo)
{
    if (demo) {
        // The demo workspace shows one fixed reading for its home city, never a forecast service's.
        return {{u"state"_s, u"ready"_s},
                {u"systemImage"_s, u"cloud.sun.fill"_s},
                {u"temperature"_s, u"22°C"_s},
                {u"condition"_s, u"Partly cloudy"_s},
                {u"detail"_s, u"Partly cloudy"_s},
                {u"locationLabel"_s, u"New York, US"_s}};
    }
    return {{u"state"_s, u"loading"_s},
            {u"systemImage"_s, u"cloud.sun"_s},
            {u"detail"_s, u"Checking local weather."_s},
            {u"locationLabel"_s, u"Checking"_s}};
}

QString TopBarPresentation::weatherHeadline(const QVariantMap& weather, const QString& languageCode)
{
    const QString temperature = optionalText(weather, u"temperature"_s);
    return temperature.isEmpty() ? AppLocalization::localized(u"Weather"_s, languageCode) : temperature;
}

QString TopBarPresentation::weatherSubline(const QVariantMap& weather, const QString& languageCode)
{
    const QString state = optionalText(weather, u"state"_s);
    if (state == u"ready"_s) {
        const QString condition = optionalText(weather, u"condition"_s);
        return condition.isEmpty() ? optionalText(weather, u"locationLabel"_s) : condition;
    }
    if (state == u"locationPermissionNeeded"_s)
        return AppLocalization::localized(u"Set location"_s, languageCode);
    if (state == u"unavailable"_s)
        return AppLocalization::localized(u"Unavailable"_s, languageCode);
    if (state == u"providerUnavailable"_s)
        return AppLocalization::localized(u"Provider issue"_s, languageCode);
    return AppLocalization::localized(u"Checking"_s, languageCode);
}

QString TopBarPresentation::weatherTint(const QVariantMap& weather)
{
    const QString state = optionalText(weather, u"state"_s);
    if (state == u"ready"_s)
        return u"success"_s;
    return state == u"loading"_s || state.isEmpty() ? u"info"_s : u"warning"_s;
}

QString TopBarPresentation::weatherTooltip(const QVariantMap& weather)
{
    const QString condition = optionalText(weather, u"condition"_s);
    return optionalText(weather, u"locationLabel"_s) + u" · "_s
        + (condition.isEmpty() ? optionalText(weather, u"detail"_s) : condition);
}

QString TopBarPresentation::syncLabel(const QString& syncMode)
{
    return syncMode == u"local"_s ? u"Local"_s : u"Cloud"_s;
}

QString TopBarPresentation::syncSymbol(const QString& syncMode)
{
    return syncMode == u"local"_s ? u"internaldrive"_s : u"icloud"_s;
}

QString TopBarPresentation::syncDetail(const QString& syncMode, const QString& connectionMessage)
{
    if (!connectionMessage.isEmpty())
        return connectionMessage;
    return syncMode == u"local"_s ? u"This computer only"_s : u"Across devices"_s;
}

} // namespace yorvane
