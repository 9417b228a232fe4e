#pragma once

#include "model/locale_preferences.h"
#include "weather/home_weather_values.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// A palette colour named by its theme token ("warning", "textTertiary") at an opacity.
struct WeatherTint {
    Q_GADGET
    Q_PROPERTY(QString role MEMBER role)
    Q_PROPERTY(double opacity MEMBER opacity)

public:
    QString role;
    double opacity = 1;

    bool operator==(const WeatherTint&) const = default;
};

// What the home weather card shows for a snapshot: its title and subtitle, which of its parts appear, whether
// it is drawn in night colours and the tints of the forecast chips. The views bind to these and decide nothing.
class HomeWeatherCardPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int maxChips = 4;

    using QObject::QObject;

    // The temperature when there is one, else a text for the state; in the snapshot's own words where it
    // has them, fixed texts through the lookup.
    Q_INVOKABLE static QString title(const yorvane::HomeWeatherSnapshot& snapshot, const QString& languageCode);
    // 34 for a temperature, 18 for a message.
    Q_INVOKABLE static double titleSize(const yorvane::HomeWeatherSnapshot& snapshot);
    Q_INVOKABLE static QString subtitle(const yorvane::HomeWeatherSnapshot& snapshot, const QString& languageCode);
    // The place of ready weather as it is; without weather, the label for what is missing ("Not set") or the
    // city the person typed, in the language.
    Q_INVOKABLE static QString location(const yorvane::HomeWeatherSnapshot& snapshot, const QString& languageCode);
    // The snapshot's detail ("Rain · Open-Meteo", or what went wrong) in the language.
    Q_INVOKABLE static QString detail(const yorvane::HomeWeatherSnapshot& snapshot, const QString& languageCode);
    // Night colours only for ready weather that says it is night; an unknown time of day reads as day.
    Q_INVOKABLE static bool night(const yorvane::HomeWeatherSnapshot& snapshot);
    // The city editor: while a location is needed or nothing could be had for it.
    Q_INVOKABLE static bool showsEditor(const yorvane::HomeWeatherSnapshot& snapshot);
    // The first four forecast points.
    Q_INVOKABLE static QList<yorvane::HomeWeatherForecastPoint> chips(const yorvane::HomeWeatherSnapshot& snapshot);
    Q_INVOKABLE static int chipCount(const yorvane::HomeWeatherSnapshot& snapshot);
    // A chip's symbol colour, from the point's own sky and time of day (unknown counts as day).
    Q_INVOKABLE static yorvane::WeatherTint chipTint(const yorvane::HomeWeatherForecastPoint& point);
    // The time of the last update in the person's language, region and clock, in this computer's zone; the
    // snapshot's own label through the lookup when it has no time.
    Q_INVOKABLE static QString updatedLabel(const yorvane::HomeWeatherSnapshot& snapshot, const QString& languageCode,
                                            const yorvane::LocalePreferences& preferences);
    static QString updatedLabel(const HomeWeatherSnapshot& snapshot, const QString& languageCode,
                                const LocalePreferences& preferences, const QTimeZone& zone);
    // The whole sky's opacity and whether it is drawn as day, for the snapshot and the palette.
    Q_INVOKABLE static double skyOpacity(const yorvane::HomeWeatherSnapshot& snapshot, bool darkPalette);
    Q_INVOKABLE static bool skyIsDay(const yorvane::HomeWeatherSnapshot& snapshot, bool darkPalette);
};

} // namespace yorvane
