/*
 * Derives the texts, sizes, tints and visibility of the weather card from one snapshot, without
 * keeping anything between calls. Most texts depend on the snapshot's state and on which optional
 * values it holds, and fixed wording goes through the language lookup. The title and its size test
 * the same value, as do the chips and their count, so each pair must change together. Sky values
 * are handed to the shared sky geometry, with the palette as a further input.
 */
#include "features/weather/home_weather_card_presentation.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "features/weather/weather_sky_geometry.h"
#include "localization/app_localization.h"

using namespace Qt::StringLiterals;

namespace yorvane {

QString HomeWeatherCardPresentation::title(const HomeWeatherSnapshot& snapshot, const QString& languageCode)
{
    // A temperature wins over the state, so a snapshot that is loading again but still holds one
    // keeps showing it.
    if (snapshot.temperature)
        return *snapshot.temperature;
    switch (snapshot.state) {
    case HomeWeatherState::loading:
        return AppLocalization::localized(u"Checking"_s, languageCode);
    case HomeWeatherState::ready:
        return snapshot.headline;
    case HomeWeatherState::providerUnavailable:
        return AppLocalization::localized(u"Provider pending"_s, languageCode);
    // Both states leave the switch for the same prompt, and these are also the states in which
    // showsEditor offers the city editor.
    case HomeWeatherState::locationPermissionNeeded:
    case HomeWeatherState::unavailable:
        break;
    }
    return AppLocalization::localized(u"Set weather location"_s, languageCode);
}

double HomeWeatherCardPresentation::titleSize(const HomeWeatherSnapshot& snapshot)
{
    // Must test the same value as title(), or a long message would be drawn at the size meant for
    // a short temperature.
    return snapshot.temperature ? 34 : 18;
}

QString HomeWeatherCardPresentation::subtitle(const HomeWeatherSnapshot& snapshot, const QString& languageCode)
{
    // Tries the condition, then the loading text, then the detail, so a known condition stays
    // visible while loading.
    if (snapshot.condition)
        return localizedWeatherText(snapshot, *snapshot.condition, languageCode);
    if (snapshot.state == HomeWeatherState::loading)
        return AppLocalization::localized(u"Checking provider."_s, languageCode);
    return detail(snapshot, languageCode);
}

QString HomeWeatherCardPresentation::location(const HomeWeatherSnapshot& snapshot, const QString& languageCode)
{
    // A real place name skips the lookup, so one that happens to equal a lookup key is not
    // translated.
    if (snapshot.state == HomeWeatherState::ready)
        return snapshot.locationLabel;
    return AppLocalization::localized(snapshot.locationLabel, languageCode);
}

QString HomeWeatherCardPresentation::detail(const HomeWeatherSnapshot& snapshot, const QString& languageCode)
{
    return localizedWeatherText(snapshot, snapshot.detail, languageCode);
}

bool HomeWeatherCardPresentation::night(const HomeWeatherSnapshot& snapshot)
{
    // isDay is optional: comparing with false is true only when it holds false, whereas
    // "!snapshot.isDay" would be true when it is unset.
    return snapshot.state == HomeWeatherState::ready && snapshot.isDay == false;
}

bool HomeWeatherCardPresentation::showsEditor(const HomeWeatherSnapshot& snapshot)
{
    return snapshot.state == HomeWeatherState::locationPermissionNeeded
        || snapshot.state == HomeWeatherState::unavailable;
}

QList<HomeWeatherForecastPoint> HomeWeatherCardPresentation::chips(const HomeWeatherSnapshot& snapshot)
{
    // mid() stops at the end of the list, so 6 points give 4 chips, 2 give 2 and an empty list
    // gives none.
    return snapshot.forecast.mid(0, maxChips);
}

int HomeWeatherCardPresentation::chipCount(const HomeWeatherSnapshot& snapshot)
{
    // Repeats the bound of chips() without copying points. The narrowing to int loses nothing, as
    // the result is at most maxChips.
    return int(std::min<qsizetype>(snapshot.forecast.size(), maxChips));
}

WeatherTint HomeWeatherCardPresentation::chipTint(const HomeWeatherForecastPoint& point)
{
    switch (point.visualKind) {
    case HomeWeatherVisualKind::clear:
        // Only a clear sky changes its role with the time of day; the other kinds ignore isDay.
        return {point.isDay.value_or(true) ? u"warning"_s : u"info"_s, 0.82};
    case HomeWeatherVisualKind::drizzle:
    case HomeWeatherVisualKind::rain:
        return {u"info"_s, 0.78};
    case HomeWeatherVisualKind::snow:
        return {u"textSecondary"_s, 0.82};
    case HomeWeatherVisualKind::thunderstorm:
        return {u"warning"_s, 0.78};
    default:
        break;
    }
    return {u"textTertiary"_s, 0.9};
}

QString HomeWeatherCardPresentation::updatedLabel(const HomeWeatherSnapshot& snapshot, const QString& languageCode,
                                                  const LocalePreferences& preferences)
{
    return updatedLabel(snapshot, languageCode, preferences, PersonTimeZone::current());
}

QString HomeWeatherCardPresentation::updatedLabel(const HomeWeatherSnapshot& snapshot, const QString& languageCode,
                                                  const LocalePreferences& preferences, const QTimeZone& zone)
{
    // Without a time there is nothing to format, so the clock preferences and the zone have no
    // effect on this path.
    if (!snapshot.updatedAt)
        return AppLocalization::localized(snapshot.updatedLabel, languageCode);
    const QString localeId =
        AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
    // The 12-hour choice goes in separately from the locale, so a person's clock can differ from
    // their region's habit.
    const QString pattern = icu::clockPattern(preferences.timeFormat == TimeFormatStyle::h12, localeId);
    return icu::formatPattern(*snapshot.updatedAt, pattern, localeId, zone);
}

double HomeWeatherCardPresentation::skyOpacity(const HomeWeatherSnapshot& snapshot, bool darkPalette)
{
    // Takes day or night from skyIsDay, so the opacity fits the sky that is drawn.
    return sky::sceneOpacity(snapshot.state, skyIsDay(snapshot, darkPalette));
}

bool HomeWeatherCardPresentation::skyIsDay(const HomeWeatherSnapshot& snapshot, bool darkPalette)
{
    return sky::isDay(snapshot.isDay, darkPalette);
}

} // namespace yorvane
