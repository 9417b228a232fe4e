#pragma once

#include "core/error.h"
#include "platform/web_fetcher.h"
#include "weather/weather_forecaster.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

// The weather service answered, but not with a status of 200 to 299.
class WeatherServiceError : public Error {
public:
    explicit WeatherServiceError(int status);

    int status() const noexcept { return status_; }

private:
    int status_;
};

// Current conditions and a short hourly series from the Open-Meteo forecast service: one fresh GET per load,
// nothing kept between loads. Temperatures come in degrees Celsius and are shown in the unit the region uses.
class OpenMeteoWeatherClient : public WeatherForecaster {
public:
    struct Settings {
        // Scheme, host and any path prefix; "/v1/forecast" is added to it.
        QUrl serviceURL;
        // Shown after the condition ("Rain · Open-Meteo").
        QString serviceName;
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
        std::function<QString(const QDateTime&)> timeLabel = [](const QDateTime& instant) {
            return HomeWeatherSnapshot::timeLabel(instant);
        };
    };

    struct Condition {
        QString label;
        QString symbol;
        HomeWeatherVisualKind visualKind = HomeWeatherVisualKind::unknown;

        bool operator==(const Condition&) const = default;
    };

    struct Current {
        double temperature = 0;
        int weatherCode = 0;
        int isDay = 0;
    };

    // Parallel arrays: element i of each describes hour i.
    struct Hourly {
        QStringList time;
        QList<double> temperature;
        QList<int> weatherCode;
        QList<int> isDay;
    };

    struct Response {
        Current current;
        std::optional<Hourly> hourly;
    };

    OpenMeteoWeatherClient(std::shared_ptr<const WebFetcher> fetcher, Settings settings);

    // Throws WebFetchError without an answer, WeatherServiceError for a status outside 200 to 299 and
    // DecodingError for a body that is not the forecast.
    HomeWeatherSnapshot load(const GeoCoordinate& position, const QString& locationLabel, const QString& languageCode,
                             const LocalePreferences& preferences, const CancellationToken& cancel = {}) const override;

    // The forecast request of one position: six query items in a fixed order.
    static QUrl requestURL(const QUrl& serviceURL, const GeoCoordinate& position);
    static const QByteArray userAgent;

    // Throws DecodingError.
    static Response decode(const QByteArray& body);
    HomeWeatherSnapshot snapshot(const Response& response, const QString& locationLabel, const QString& localeId,
                                 TimeFormatStyle timeFormat) const;

    // WMO weather interpretation code to condition text, symbol and sky.
    static Condition condition(int weatherCode);
    // The symbol drawn at night: "sun.max" and "cloud.sun" have a moon; others stay.
    static QString nightSymbol(const QString& symbol);
    // Whole degrees in the unit the locale's region uses, rounded half to even ("22°C", "72°F").
    static QString temperatureLabel(double celsius, const QString& localeId);
    // Up to four points after the current hour.
    static QList<HomeWeatherForecastPoint> forecastPoints(const std::optional<Hourly>& hourly, const QString& localeId,
                                                          TimeFormatStyle timeFormat);
    // The wall-clock hour of the place as the service wrote it ("2026-05-15T14:00"), never moved into this
    // computer's zone; what cannot be read shows as the first five characters of its time part.
    static QString hourLabel(const QString& time, const QString& localeId, TimeFormatStyle timeFormat);

private:
    std::shared_ptr<const WebFetcher> fetcher_;
    Settings settings_;
};

} // namespace yorvane
