/*
 * Builds the snapshots shown while weather loads or when it cannot be had, and puts the texts of a
 * snapshot into the wanted language. The loading and failure snapshots go through one helper that
 * fills the texts and leaves the readings unset. Texts travel in English and are translated only
 * at the end, by localizedWeatherText. For ready weather this works only while the condition
 * starts with the English word that weatherConditionWord gives for the snapshot's own sky, so both
 * sides take the word from that function.
 */
#include "weather/home_weather_values.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "localization/app_localization.h"
#include "model/current_locale.h"

#include <QLocale>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {
// Temperature, condition, updatedAt and isDay stay absent, the sky stays unknown and the forecast
// stays empty. The last four parameters have the same type, so a swapped pair still compiles.
HomeWeatherSnapshot failure(HomeWeatherState state, const QString& symbol, const QString& headline,
                            const QString& detail, const QString& locationLabel)
{
    HomeWeatherSnapshot snapshot;
    snapshot.state = state;
    snapshot.systemImage = symbol;
    snapshot.headline = headline;
    snapshot.detail = detail;
    snapshot.locationLabel = locationLabel;
    snapshot.updatedLabel = u"No data"_s;
    return snapshot;
}
} // namespace

const HomeWeatherSnapshot& HomeWeatherSnapshot::loading()
{
    // Built at the first call, once even when threads race for it, and kept until the program
    // ends, so the returned reference stays valid.
    static const HomeWeatherSnapshot snapshot = [] {
        HomeWeatherSnapshot s = failure(HomeWeatherState::loading, u"cloud.sun"_s, u"Reading local weather"_s,
                                        u"Checking local weather."_s, u"Checking"_s);
        // Replaces the "No data" label the helper sets, since a running load is not a failure.
        s.updatedLabel = u"Now"_s;
        return s;
    }();
    return snapshot;
}

HomeWeatherSnapshot HomeWeatherSnapshot::locationPermissionNeeded(const QString& detail, const QString& locationLabel)
{
    return failure(HomeWeatherState::locationPermissionNeeded, u"location.slash"_s, u"Location permission needed"_s,
                   detail, locationLabel);
}

// The label comes before the reason here, the reverse of locationPermissionNeeded().
HomeWeatherSnapshot HomeWeatherSnapshot::providerUnavailable(const QString& locationLabel, const QString& reason)
{
    return failure(HomeWeatherState::providerUnavailable, u"cloud.slash"_s, u"Weather unavailable"_s, reason,
                   locationLabel);
}

QString HomeWeatherSnapshot::timeLabel(const QDateTime& instant)
{
    return timeLabel(instant, currentLocaleId(), PersonTimeZone::current());
}

QString HomeWeatherSnapshot::timeLabel(const QDateTime& instant, const QString& localeId, const QTimeZone& zone)
{
    // "jm" is the locale's own short time: its hour cycle and its separators.
    return icu::formatSkeleton(instant, u"jm"_s, localeId, zone);
}

QString weatherConditionWord(HomeWeatherVisualKind kind, const QString& languageCode)
{
    using Kind = HomeWeatherVisualKind;
    // There is no default branch: `unknown`, and a value outside the enumeration, end at the
    // "Conditions" return below.
    switch (kind) {
    case Kind::clear:
        return AppLocalization::localizedInContext(u"weather"_s, u"Clear"_s, languageCode);
    case Kind::partlyCloudy:
        return AppLocalization::localizedInContext(u"weather"_s, u"Partly cloudy"_s, languageCode);
    case Kind::cloudy:
        return AppLocalization::localizedInContext(u"weather"_s, u"Cloudy"_s, languageCode);
    case Kind::fog:
        return AppLocalization::localizedInContext(u"weather"_s, u"Fog"_s, languageCode);
    case Kind::drizzle:
        return AppLocalization::localizedInContext(u"weather"_s, u"Drizzle"_s, languageCode);
    case Kind::rain:
        return AppLocalization::localizedInContext(u"weather"_s, u"Rain"_s, languageCode);
    case Kind::snow:
        return AppLocalization::localizedInContext(u"weather"_s, u"Snow"_s, languageCode);
    case Kind::thunderstorm:
        return AppLocalization::localizedInContext(u"weather"_s, u"Thunderstorm"_s, languageCode);
    case Kind::unknown:
        break;
    }
    return AppLocalization::localizedInContext(u"weather"_s, u"Conditions"_s, languageCode);
}

QString localizedWeatherText(const HomeWeatherSnapshot& snapshot, const QString& text, const QString& languageCode)
{
    if (snapshot.state == HomeWeatherState::ready) {
        // With a rain sky, "Rain · Open-Meteo" starts with "Rain" and a space; mid(4) keeps " ·
        // Open-Meteo" behind the translated word. The space is part of the test so that a longer
        // word such as "Rainfall" is not cut in the middle.
        const QString english = weatherConditionWord(snapshot.visualKind, u"en"_s);
        // The word alone, or followed by " · " and the service's name.
        if (text == english || text.startsWith(english + u' '))
            return weatherConditionWord(snapshot.visualKind, languageCode) + text.mid(english.size());
        // Another service's own words: never taken for a fixed text that happens to read the same.
        return text;
    }
    return AppLocalization::localized(text, languageCode);
}

} // namespace yorvane
