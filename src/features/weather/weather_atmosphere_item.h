#pragma once

#include "features/weather/weather_sky_geometry.h"

#include <QDateTime>
#include <QQuickPaintedItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace yorvane {

// The sky behind the home weather card: the night's base, the gradient and the drawing of the weather,
// clipped to the card's corners. It moves (one frame every half second) for a few seconds after the weather
// shows or changes, and then rests on the picture it reached: an idle card costs nothing. It moves only while
// the weather is ready, the card is shown, the window is in front, motion is not reduced and the computer is
// not saving power; otherwise it holds one still picture and runs no timer at all.
class WeatherAtmosphereItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(WeatherAtmosphere)

    // The snapshot's wire names and its day flag (undefined when it has none).
    Q_PROPERTY(QString weatherState READ weatherState WRITE setWeatherState NOTIFY inputsChanged)
    Q_PROPERTY(QString visualKind READ visualKind WRITE setVisualKind NOTIFY inputsChanged)
    Q_PROPERTY(QVariant isDay READ isDayValue WRITE setIsDayValue NOTIFY inputsChanged)
    Q_PROPERTY(bool darkPalette READ darkPalette WRITE setDarkPalette NOTIFY inputsChanged)
    Q_PROPERTY(QColor infoColor READ infoColor WRITE setInfoColor NOTIFY inputsChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY inputsChanged)
    Q_PROPERTY(bool windowActive READ windowActive WRITE setWindowActive NOTIFY inputsChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY inputsChanged)
    Q_PROPERTY(bool lowPower READ lowPower WRITE setLowPower NOTIFY inputsChanged)
    // Derived.
    Q_PROPERTY(bool day READ day NOTIFY inputsChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY inputsChanged)
    Q_PROPERTY(double sceneOpacity READ sceneOpacity NOTIFY inputsChanged)

public:
    static constexpr int framePeriodMs = 500;
    // How long the sky moves after the weather changes.
    static constexpr int motionSpanMs = 6000;

    explicit WeatherAtmosphereItem(QQuickItem* parent = nullptr);

    QString weatherState() const { return wireString(state_); }
    void setWeatherState(const QString& state);
    QString visualKind() const { return wireString(kind_); }
    void setVisualKind(const QString& kind);
    QVariant isDayValue() const { return isDay_ ? QVariant(*isDay_) : QVariant(); }
    void setIsDayValue(const QVariant& value);
    bool darkPalette() const { return darkPalette_; }
    void setDarkPalette(bool dark);
    QColor infoColor() const { return info_; }
    void setInfoColor(const QColor& color);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    bool windowActive() const { return windowActive_; }
    void setWindowActive(bool active);
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduce);
    bool lowPower() const { return lowPower_; }
    void setLowPower(bool low);

    bool day() const { return sky::isDay(isDay_, darkPalette_); }
    bool animating() const { return moving_; }
    double sceneOpacity() const { return sky::sceneOpacity(state_, day()); }

    // The frame the next paint draws.
    sky::Frame frame() const;
    void setClock(std::function<QDateTime()> now) { now_ = std::move(now); }
    const QTimer& frameTimer() const { return timer_; }
    int paintCount() const { return paints_; }

    void paint(QPainter* painter) override;
    // What each tick of the frame timer does: the next picture, or rest once the motion's time is up.
    void nextFrame();

Q_SIGNALS:
    void inputsChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    bool canMove() const;
    void stir();
    void changed();

    HomeWeatherState state_ = HomeWeatherState::loading;
    HomeWeatherVisualKind kind_ = HomeWeatherVisualKind::unknown;
    std::optional<bool> isDay_;
    bool darkPalette_ = false;
    QColor info_;
    double cornerRadius_ = 0;
    bool windowActive_ = true;
    bool reduceMotion_ = false;
    bool lowPower_ = false;
    std::function<QDateTime()> now_ = [] { return QDateTime::currentDateTimeUtc(); };
    QTimer timer_;
    int paints_ = 0;
    bool moving_ = false;
    QDateTime motionEnds_;
    // Where a sky that moved came to rest.
    std::optional<double> restT_;
};

} // namespace yorvane
