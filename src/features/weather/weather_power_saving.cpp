/*
 * Passes the power watcher's change signal on, so that bindings to active read it again.
 */
#include "features/weather/weather_power_saving.h"

namespace yorvane {

WeatherPowerSaving::WeatherPowerSaving(QObject* parent) : QObject(parent)
{
    connect(&watcher_, &PowerProfileWatcher::lowPowerChanged, this, &WeatherPowerSaving::activeChanged);
}

} // namespace yorvane
