#pragma once

#include "core/async.h"
#include "model/locale_preferences.h"
#include "weather/home_weather_values.h"
#include "weather/weather_services.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The top bar's own copy of the weather: read through the weather services when the pill first shows and
// again when the weather setup, the language or the region preferences change; the newest read decides what
// shows. No timer and no cache: between those moments the reading stays as it is.
class ToolbarWeatherModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(yorvane::WeatherServices weather READ weather WRITE setWeather NOTIFY weatherChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY inputsChanged)
    Q_PROPERTY(yorvane::LocalePreferences preferences READ preferences WRITE setPreferences NOTIFY inputsChanged)
    // Bumped each time the region and weather sheet is confirmed.
    Q_PROPERTY(int setupRevision READ setupRevision WRITE setSetupRevision NOTIFY inputsChanged)
    Q_PROPERTY(QString systemImage READ systemImage NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString subline READ subline NOTIFY changed)
    // "info", "success" or "warning".
    Q_PROPERTY(QString tint READ tint NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)

public:
    using QObject::QObject;

    const WeatherServices& weather() const { return services_; }
    void setWeather(const WeatherServices& weather);
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    const LocalePreferences& preferences() const { return preferences_; }
    void setPreferences(const LocalePreferences& preferences);
    int setupRevision() const { return setupRevision_; }
    void setSetupRevision(int revision);

    const HomeWeatherSnapshot& snapshot() const { return snapshot_; }
    QString systemImage() const { return snapshot_.systemImage; }
    QString headline() const;
    QString subline() const;
    QString tint() const;
    QString tooltip() const;

    // Reads the weather now; the pill calls it when it first shows.
    Q_INVOKABLE void load();

    void classBegin() override {}
    // The first read waits for every binding of the view, so it is made with the person's settings.
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void weatherChanged();
    void inputsChanged();

private:
    // A change of what the weather is read with reads again, once the pill has shown.
    void inputChanged();

    WeatherServices services_;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;
    int setupRevision_ = 0;
    bool shown_ = false;
    Generation loads_;
    HomeWeatherSnapshot snapshot_ = HomeWeatherSnapshot::loading();
};

} // namespace yorvane
