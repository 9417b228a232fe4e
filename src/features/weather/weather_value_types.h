#pragma once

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

} // namespace yorvane
