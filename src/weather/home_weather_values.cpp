#include "weather/home_weather_values.h"

#include "core/icu_locale.h"
#include "model/current_locale.h"

#include <QLocale>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {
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
    static const HomeWeatherSnapshot snapshot = [] {
        HomeWeatherSnapshot s = failure(HomeWeatherState::loading, u"cloud.sun"_s, u"Reading local weather"_s,
                                        u"Checking local weather."_s, u"Checking"_s);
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

HomeWeatherSnapshot HomeWeatherSnapshot::providerUnavailable(const QString& locationLabel, const QString& reason)
{
    return failure(HomeWeatherState::providerUnavailable, u"cloud.slash"_s, u"Weather unavailable"_s, reason,
                   locationLabel);
}

QString HomeWeatherSnapshot::timeLabel(const QDateTime& instant)
{
    return timeLabel(instant, currentLocaleId(), QTimeZone::systemTimeZone());
}

QString HomeWeatherSnapshot::timeLabel(const QDateTime& instant, const QString& localeId, const QTimeZone& zone)
{
    // "jm" is the locale's own short time: its hour cycle and its separators.
    return icu::formatSkeleton(instant, u"jm"_s, localeId, zone);
}

} // namespace yorvane
