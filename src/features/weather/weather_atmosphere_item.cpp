#include "features/weather/weather_atmosphere_item.h"

#include <QLinearGradient>
#include <QPainter>

namespace yorvane {

WeatherAtmosphereItem::WeatherAtmosphereItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setOpaquePainting(false);
    timer_.setInterval(framePeriodMs);
    connect(&timer_, &QTimer::timeout, this, &WeatherAtmosphereItem::nextFrame);
}

void WeatherAtmosphereItem::setWeatherState(const QString& state)
{
    const HomeWeatherState value = fromWireString<HomeWeatherState>(state).value_or(HomeWeatherState::loading);
    if (value == state_)
        return;
    state_ = value;
    stir();
}

void WeatherAtmosphereItem::setVisualKind(const QString& kind)
{
    const HomeWeatherVisualKind value =
        fromWireString<HomeWeatherVisualKind>(kind).value_or(HomeWeatherVisualKind::unknown);
    if (value == kind_)
        return;
    kind_ = value;
    stir();
}

void WeatherAtmosphereItem::setIsDayValue(const QVariant& value)
{
    const std::optional<bool> day = value.isValid() && !value.isNull() ? std::optional(value.toBool()) : std::nullopt;
    if (day == isDay_)
        return;
    isDay_ = day;
    stir();
}

void WeatherAtmosphereItem::setDarkPalette(bool dark)
{
    if (dark == darkPalette_)
        return;
    darkPalette_ = dark;
    changed();
}

void WeatherAtmosphereItem::setInfoColor(const QColor& color)
{
    if (color == info_)
        return;
    info_ = color;
    changed();
}

void WeatherAtmosphereItem::setCornerRadius(double radius)
{
    if (qFuzzyCompare(radius, cornerRadius_))
        return;
    cornerRadius_ = radius;
    changed();
}

void WeatherAtmosphereItem::setWindowActive(bool active)
{
    if (active == windowActive_)
        return;
    windowActive_ = active;
    changed();
}

void WeatherAtmosphereItem::setReduceMotion(bool reduce)
{
    if (reduce == reduceMotion_)
        return;
    reduceMotion_ = reduce;
    changed();
}

void WeatherAtmosphereItem::setLowPower(bool low)
{
    if (low == lowPower_)
        return;
    lowPower_ = low;
    changed();
}

bool WeatherAtmosphereItem::canMove() const
{
    return state_ == HomeWeatherState::ready && windowActive_ && !reduceMotion_ && !lowPower_ && isVisible();
}

// A change of the weather sets the sky moving for a while; it then rests on the moment it reached.
void WeatherAtmosphereItem::stir()
{
    motionEnds_ = now_().addMSecs(motionSpanMs);
    changed();
}

void WeatherAtmosphereItem::nextFrame()
{
    if (now_() >= motionEnds_) {
        changed();
        return;
    }
    update();
}

// Every input either starts or stops the frames and asks for one fresh picture; motion picks up from the
// current time, so a restart jumps no further than the time that passed.
void WeatherAtmosphereItem::changed()
{
    const bool wasMoving = moving_;
    const QDateTime now = now_();
    moving_ = canMove() && now < motionEnds_;
    if (wasMoving && !moving_)
        restT_ = sky::secondsSinceReference(now);
    if (moving_)
        timer_.start();
    else
        timer_.stop();
    update();
    Q_EMIT inputsChanged();
}

void WeatherAtmosphereItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged)
        changed();
}

sky::Frame WeatherAtmosphereItem::frame() const
{
    sky::Frame frame;
    frame.kind = kind_;
    frame.day = day();
    frame.darkPalette = darkPalette_;
    frame.still = !canMove() || (!moving_ && !restT_);
    frame.t = frame.still ? 0 : (moving_ ? sky::secondsSinceReference(now_()) : *restT_);
    frame.size = size();
    return frame;
}

void WeatherAtmosphereItem::paint(QPainter* painter)
{
    ++paints_;
    const sky::Frame current = frame();
    const double w = std::max(width(), 1.0);
    const double h = std::max(height(), 1.0);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The sky's colours take the card's rounded outline; the drawing is only kept inside the card's rectangle,
    // since an antialiased clip path would cost more than the whole drawing, and what could reach a corner
    // (a faint streak or flake) is too faint to show there.
    const QRectF area(0, 0, w, h);
    QPainterPath outline;
    outline.addRoundedRect(area, cornerRadius_, cornerRadius_);
    if (const QColor base = sky::nightBase(current.day, darkPalette_); base.isValid())
        painter->fillPath(outline, base);
    const sky::Gradient colors = sky::gradient(kind_, current.day, darkPalette_, info_);
    QLinearGradient fill(colors.fromTopRight ? QPointF(w, 0) : QPointF(0, 0),
                         colors.fromTopRight ? QPointF(0, h) : QPointF(w, h));
    fill.setColorAt(0, colors.colors[0]);
    fill.setColorAt(0.5, colors.colors[1]);
    fill.setColorAt(1, colors.colors[2]);
    painter->fillPath(outline, fill);
    painter->setClipRect(area);

    for (const sky::Shape& shape : sky::shapes(current)) {
        if (shape.fill.isValid())
            painter->fillPath(shape.path, shape.fill);
        if (shape.stroke.isValid()) {
            QPen pen(shape.stroke, shape.lineWidth, Qt::SolidLine, shape.cap, shape.join);
            pen.setMiterLimit(10);
            painter->strokePath(shape.path, pen);
        }
    }
}

} // namespace yorvane
