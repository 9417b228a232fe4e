#pragma once

#include "weather/home_weather_values.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>

namespace yorvane {

// The sky behind the home weather card as plain shapes: every position is a function of the time alone, so a
// frame needs nothing from the one before and the drawing can be checked without a painter.
namespace sky {

// What each shape is, so that a frame can be read back by part.
enum class Part { star, sparkle, sunArc, sunRay, sun, cloud, fog, streak, flake, bolt, glow };

struct Shape {
    Part part = Part::star;
    QPainterPath path;
    // A shape is filled when `fill` is valid, else stroked with `stroke`.
    QColor fill;
    QColor stroke;
    double lineWidth = 0;
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
};

struct Frame {
    // The kind, the time of day and the palette the frame is drawn for.
    HomeWeatherVisualKind kind = HomeWeatherVisualKind::unknown;
    bool day = true;
    bool darkPalette = false;
    // Seconds since 2001-01-01 00:00 UTC; ignored by a still frame, which draws at 0 without sway.
    double t = 0;
    bool still = true;
    QSizeF size;
    // Where the card's own texts stand (the temperature and the condition): no cloud is drawn over it.
    QRectF clear;
};

// Back to front.
QList<Shape> shapes(const Frame& frame);

// The moment all motion is measured from.
QDateTime referenceDate();
double secondsSinceReference(const QDateTime& instant);

// The pieces `shapes` is built from, for the cases worth pinning down.
struct Star {
    QPointF position;
    double alpha = 0;
    // Every fifth star is a small cross instead of a dot.
    bool sparkle = false;
};
std::array<Star, 24> stars(QSizeF size, double t, bool still);
double sunRadius(double t, bool still);
// The origin of cloud A, B or C (0, 1, 2). A cloud whose place (with the room its sway takes) would cross
// `clear` moves to the right of it.
QPointF cloudOrigin(int index, QSizeF size, double t, bool still, const QRectF& clear = {});
// The scale of cloud A, B or C, and the size of a cloud at scale 1.
double cloudScale(int index);
inline constexpr QSizeF cloudExtent{86, 35};
// The bolt's opacity, or nothing between two flashes.
std::optional<double> flashStrength(double t, bool still);

// The two or three colours of the sky's gradient, first to last.
struct Gradient {
    std::array<QColor, 3> colors;
    // By day the gradient runs from the top-left to the bottom-right corner, at night from the top-right.
    bool fromTopRight = false;
};
Gradient gradient(HomeWeatherVisualKind kind, bool day, bool darkPalette, const QColor& info);
// The night's base under the gradient; invalid by day.
QColor nightBase(bool day, bool darkPalette);

// The whole scene's opacity: faint until the weather is ready, stronger at night.
double sceneOpacity(HomeWeatherState state, bool day);
// Day when the snapshot says so; without a word from it, day exactly when the palette is light.
bool isDay(const std::optional<bool>& snapshotIsDay, bool darkPalette);

} // namespace sky
} // namespace yorvane
