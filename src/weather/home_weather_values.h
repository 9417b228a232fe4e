#pragma once

#include "model/wire_enum.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// What a weather result is. The reader never returns `loading` or `unavailable`: callers show the loading
// snapshot themselves while a load runs, and `unavailable` is theirs to use.
enum class HomeWeatherState { loading, ready, locationPermissionNeeded, unavailable, providerUnavailable };

template <> struct WireStrings<HomeWeatherState> {
    static constexpr std::array table{std::pair{HomeWeatherState::loading, u"loading"},
                                      std::pair{HomeWeatherState::ready, u"ready"},
                                      std::pair{HomeWeatherState::locationPermissionNeeded, u"locationPermissionNeeded"},
                                      std::pair{HomeWeatherState::unavailable, u"unavailable"},
                                      std::pair{HomeWeatherState::providerUnavailable, u"providerUnavailable"}};
    static constexpr const char* name = "a weather state";
};

// The kind of sky a weather result is drawn with.
enum class HomeWeatherVisualKind { clear, partlyCloudy, cloudy, fog, drizzle, rain, snow, thunderstorm, unknown };

template <> struct WireStrings<HomeWeatherVisualKind> {
    static constexpr std::array table{std::pair{HomeWeatherVisualKind::clear, u"clear"},
                                      std::pair{HomeWeatherVisualKind::partlyCloudy, u"partlyCloudy"},
                                      std::pair{HomeWeatherVisualKind::cloudy, u"cloudy"},
                                      std::pair{HomeWeatherVisualKind::fog, u"fog"},
                                      std::pair{HomeWeatherVisualKind::drizzle, u"drizzle"},
                                      std::pair{HomeWeatherVisualKind::rain, u"rain"},
                                      std::pair{HomeWeatherVisualKind::snow, u"snow"},
                                      std::pair{HomeWeatherVisualKind::thunderstorm, u"thunderstorm"},
                                      std::pair{HomeWeatherVisualKind::unknown, u"unknown"}};
    static constexpr const char* name = "a weather sky";
};

// One hourly chip of the forecast strip.
struct HomeWeatherForecastPoint {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString timeLabel MEMBER timeLabel)
    Q_PROPERTY(QString temperature MEMBER temperature)
    Q_PROPERTY(QString systemImage MEMBER systemImage)
    Q_PROPERTY(QString visualKind READ visualKindText)
    Q_PROPERTY(QVariant isDay READ isDayValue)

public:
    QString id;
    QString timeLabel;
    QString temperature;
    QString systemImage;
    HomeWeatherVisualKind visualKind = HomeWeatherVisualKind::unknown;
    // Absent: not known.
    std::optional<bool> isDay;

    bool operator==(const HomeWeatherForecastPoint&) const = default;

    QString visualKindText() const { return wireString(visualKind); }
    QVariant isDayValue() const { return isDay ? QVariant(*isDay) : QVariant(); }
};

// The one result of a weather load, whatever happened: ready weather, or a failure told in its texts.
struct HomeWeatherSnapshot {
    Q_GADGET
    Q_PROPERTY(QString state READ stateText)
    Q_PROPERTY(QString systemImage MEMBER systemImage)
    Q_PROPERTY(QString headline MEMBER headline)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString temperature READ temperatureText)
    Q_PROPERTY(QString condition READ conditionText)
    Q_PROPERTY(QString locationLabel MEMBER locationLabel)
    Q_PROPERTY(QString updatedLabel MEMBER updatedLabel)
    Q_PROPERTY(QDateTime updatedAt READ updatedAtValue)
    Q_PROPERTY(QString visualKind READ visualKindText)
    Q_PROPERTY(QVariant isDay READ isDayValue)
    Q_PROPERTY(QList<yorvane::HomeWeatherForecastPoint> forecast MEMBER forecast)

public:
    HomeWeatherState state = HomeWeatherState::loading;
    QString systemImage;
    QString headline;
    QString detail;
    std::optional<QString> temperature;
    std::optional<QString> condition;
    QString locationLabel;
    QString updatedLabel;
    std::optional<QDateTime> updatedAt;
    HomeWeatherVisualKind visualKind = HomeWeatherVisualKind::unknown;
    std::optional<bool> isDay;
    // In display order.
    QList<HomeWeatherForecastPoint> forecast;

    bool operator==(const HomeWeatherSnapshot&) const = default;

    // What callers show while a load runs.
    static const HomeWeatherSnapshot& loading();
    static HomeWeatherSnapshot locationPermissionNeeded(const QString& detail, const QString& locationLabel);
    static HomeWeatherSnapshot providerUnavailable(const QString& locationLabel, const QString& reason);

    // The update time as this computer's own region and clock show a short time, in its time zone; never the
    // application's language and region preferences.
    static QString timeLabel(const QDateTime& instant);
    // The same in the given locale and zone (timeLabel() passes the system's).
    static QString timeLabel(const QDateTime& instant, const QString& localeId, const QTimeZone& zone);

    QString stateText() const { return wireString(state); }
    QString temperatureText() const { return temperature.value_or(QString()); }
    QString conditionText() const { return condition.value_or(QString()); }
    QDateTime updatedAtValue() const { return updatedAt.value_or(QDateTime()); }
    QString visualKindText() const { return wireString(visualKind); }
    QVariant isDayValue() const { return isDay ? QVariant(*isDay) : QVariant(); }
};

// The word of a sky in the language ("Clear", "Rain"; "Conditions" for `unknown`), looked up in the weather's
// own context so that the sky's "Clear" never takes the word for clearing a field.
QString weatherConditionWord(HomeWeatherVisualKind kind, const QString& languageCode);

// A condition or detail text of a snapshot in the language. Ready weather keeps its condition in English, led by
// the word of its sky ("Rain · Open-Meteo"); that word is put in the language, so a change of language needs no
// new load; any other text of ready weather is the service's own and stays as it is. The texts of the other states
// are looked up whole.
QString localizedWeatherText(const HomeWeatherSnapshot& snapshot, const QString& text, const QString& languageCode);

} // namespace yorvane
