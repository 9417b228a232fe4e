#pragma once

#include "features/weather/home_weather_card_presentation.h"
#include "weather/home_weather_values.h"
#include "weather/weather_services.h"

#include <QObject>
// qqml.h, not only qqmlregistration.h: QML_FOREIGN names a helper that Qt 6.4 declares there.
#include <QtQml/qqml.h>

namespace yorvane {

// The weather handle as a QML value type of Yorvane.Weather, so that views can pass it to a model's `weather`
// property and the tooling knows the property's type.
struct WeatherServicesValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::WeatherServices)
    QML_VALUE_TYPE(weatherServices)
};

// The weather's values as the card and its owners pass them on.
struct HomeWeatherSnapshotValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::HomeWeatherSnapshot)
    QML_VALUE_TYPE(homeWeatherSnapshot)
};

struct HomeWeatherForecastPointValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::HomeWeatherForecastPoint)
    QML_VALUE_TYPE(homeWeatherForecastPoint)
};

struct WeatherTintValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::WeatherTint)
    QML_VALUE_TYPE(weatherTint)
};

} // namespace yorvane
