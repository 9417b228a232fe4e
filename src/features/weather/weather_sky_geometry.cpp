/*
 * Computes the weather sky as plain data, a list of vector shapes plus the colours behind them,
 * and leaves the drawing to the caller. shapes() fixes the size and time once and then appends in
 * painting order: stars or sun, clouds, and last the fog, streaks, flakes or lightning, so later
 * shapes lie on top. Positions and opacities follow from the arguments alone, with sines of the
 * time for motion and index multiples for scatter. Nothing is random or carried from one frame to
 * the next, so equal frames give equal pictures.
 */
#include "features/weather/weather_sky_geometry.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace yorvane::sky {

namespace {

QColor hex(QStringView text, double alpha)
{
    QColor color = QColor::fromString(text);
    // Replaces the alpha of the parsed colour, so the texts need only red, green and blue.
    color.setAlphaF(float(alpha));
    return color;
}

QColor white(double alpha) { return hex(u"#FFFFFF", alpha); }

// Only the first count opacities are read; the zeros after them are padding.
struct CloudLayer {
    int count = 0;
    std::array<double, 3> opacity{};
};

// Which clouds a kind draws, A to C, and with what opacity.
CloudLayer clouds(HomeWeatherVisualKind kind)
{
    switch (kind) {
    case HomeWeatherVisualKind::clear:
        return {};
    case HomeWeatherVisualKind::partlyCloudy:
        return {2, {0.42, 0.36, 0}};
    case HomeWeatherVisualKind::cloudy:
    case HomeWeatherVisualKind::thunderstorm:
        return {3, {0.48, 0.42, 0.36}};
    case HomeWeatherVisualKind::fog:
        return {2, {0.34, 0.28, 0}};
    case HomeWeatherVisualKind::drizzle:
        return {2, {0.38, 0.32, 0}};
    case HomeWeatherVisualKind::rain:
        return {3, {0.42, 0.36, 0.30}};
    case HomeWeatherVisualKind::snow:
        return {2, {0.30, 0.24, 0}};
    // Leaves the switch for the single faint cloud below. With no default label, a compiler can
    // warn when a new kind has no case.
    case HomeWeatherVisualKind::unknown:
        break;
    }
    return {1, {0.24, 0, 0}};
}

// Asked only by day. The unknown kind counts as sunny here and also gets its one cloud.
bool drawsSun(HomeWeatherVisualKind kind)
{
    return kind == HomeWeatherVisualKind::clear || kind == HomeWeatherVisualKind::partlyCloudy
        || kind == HomeWeatherVisualKind::unknown;
}

// The length is the vertical drop of a streak; its sideways lean is fixed at 6 in addStreaks().
struct StreakSet {
    int count = 0;
    double length = 0;
    double opacity = 0;
};

StreakSet streaks(HomeWeatherVisualKind kind)
{
    switch (kind) {
    case HomeWeatherVisualKind::drizzle:
        return {8, 10, 0.123};
    case HomeWeatherVisualKind::rain:
        return {15, 17, 0.164};
    case HomeWeatherVisualKind::thunderstorm:
        return {12, 16, 0.1394};
    default:
        return {};
    }
}

// Leaves the fill untouched, as filled() leaves the stroke: the painter skips whichever colour is
// not valid.
Shape stroked(Part part, QPainterPath path, QColor color, double width, Qt::PenJoinStyle join = Qt::MiterJoin)
{
    Shape shape;
    shape.part = part;
    shape.path = std::move(path);
    shape.stroke = std::move(color);
    shape.lineWidth = width;
    shape.join = join;
    return shape;
}

Shape filled(Part part, QPainterPath path, QColor color)
{
    Shape shape;
    shape.part = part;
    shape.path = std::move(path);
    shape.fill = std::move(color);
    return shape;
}

QPainterPath ellipse(const QRectF& box)
{
    QPainterPath path;
    path.addEllipse(box);
    return path;
}

QPainterPath line(QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

// A plain star's position is the top left corner of its dot, while a sparkle's is the centre of
// its cross.
void addStars(QList<Shape>& out, QSizeF size, double t, bool still)
{
    for (const Star& star : stars(size, t, still)) {
        const QPointF p = star.position;
        if (!star.sparkle) {
            out.append(filled(Part::star, ellipse(QRectF(p, QSizeF(1.8, 1.8))), white(star.alpha)));
            continue;
        }
        constexpr double arm = 2.79;
        QPainterPath plus = line(p - QPointF(0, arm), p + QPointF(0, arm));
        plus.moveTo(p - QPointF(arm, 0));
        plus.lineTo(p + QPointF(arm, 0));
        // The sparkle is slightly fainter than its star value: a still one has 0.86 * 0.48, about
        // 0.41.
        out.append(stroked(Part::sparkle, plus, white(0.86 * star.alpha), 0.65));
    }
}

void addSun(QList<Shape>& out, QSizeF size, double t, bool still, bool dark)
{
    const double w = size.width();
    const double h = size.height();
    const double r = sunRadius(t, still);
    // The arc ends at 1.02 of the width, past the right edge, so the clip cuts it and no line end
    // shows.
    QPainterPath arc(QPointF(0.55 * w, 0.78 * h));
    arc.cubicTo(QPointF(0.7 * w, 0.64 * h), QPointF(0.88 * w, 0.56 * h), QPointF(1.02 * w, 0.5 * h));
    out.append(stroked(Part::sunArc, arc, hex(u"#FFD38A", dark ? 0.06 : 0.09), 1.2));

    const QPointF centre(0.83 * w, 0.18 * h);
    // A slow turn in radians: six seconds of motion give 0.15, under 9 degrees, while the seven
    // rays stand about 51 degrees apart.
    const double turn = still ? 0 : 0.025 * t;
    for (int k = 0; k < 7; ++k) {
        const double a = k * 2 * std::numbers::pi / 7 + turn;
        const QPointF direction(std::cos(a), std::sin(a));
        // The rays are measured from the current radius, so they move in and out with the disc: at
        // radius 11 they run from 18 to 25.
        out.append(stroked(Part::sunRay, line(centre + (r + 7) * direction, centre + (r + 14) * direction),
                           hex(u"#FFC95D", dark ? 0.10 : 0.16), 1));
    }
    out.append(filled(Part::sun, ellipse(QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r))),
                      hex(u"#FFD76C", dark ? 0.24 : 0.38)));
}

// The outline is drawn on its own grid, about 86 wide and 35 high, then scaled and moved to the
// origin. At scale 0.7 the point (86, 32) lands 60.2 right of the origin and 22.4 below it.
// cloudOrigin() keeps clouds off the texts by cloudExtent, so a changed outline must still fit
// that size.
void addCloud(QList<Shape>& out, QPointF origin, double scale, double opacity, bool day)
{
    const auto at = [&](double a, double b) { return origin + QPointF(a * scale, b * scale); };
    QPainterPath path(at(0, 31));
    path.cubicTo(at(2, 22), at(9, 17), at(18, 18));
    path.cubicTo(at(21, 5), at(34, 3), at(40, 10));
    path.cubicTo(at(49, 4), at(61, 9), at(64, 20));
    path.cubicTo(at(76, 18), at(84, 23), at(86, 32));
    path.lineTo(at(8, 35));
    path.cubicTo(at(4, 35), at(1, 34), at(0, 31));
    path.closeSubpath();
    Shape shape = filled(Part::cloud, path, white(opacity * (day ? 0.68 : 0.42)));
    // A cloud is the one shape with both a fill and an outline.
    shape.stroke = white(opacity * (day ? 0.22 : 0.14));
    // The outline's width is not scaled, so small and large clouds have equally thin edges.
    shape.lineWidth = 0.7;
    out.append(shape);
}

void addFog(QList<Shape>& out, QSizeF size, double t, bool still, bool day)
{
    const double w = size.width();
    const double h = size.height();
    for (int i = 0; i < 4; ++i) {
        const double y = (0.48 + 0.11 * i) * h;
        // The index shifts the phase, so the four bands do not swing together.
        const double drift = still ? 0 : 10 * std::sin(i + 0.22 * t);
        QPainterPath band(QPointF(0.1 * w + drift, y));
        // Only the ends drift sideways; the inner control points keep their x, so the band bends
        // as it moves.
        band.cubicTo(QPointF(0.32 * w, y - 9), QPointF(0.62 * w, y + 10), QPointF(0.88 * w + drift, y + 2));
        out.append(stroked(Part::fog, band, white(day ? 0.13 : 0.09), 2));
    }
}

// Each streak falls 110 and moves 18 to the right per second, then wraps round. The added 42 and
// the offsets make it enter and leave outside the picture: y runs from -26 to the height plus 16.
// With height 150, streak 3 at one second has 87 + 110 = 197, which wraps at 192 to 5 and gives y
// = -21. fmod keeps the sign, so this range needs a time of zero or more.
void addStreaks(QList<Shape>& out, QSizeF size, double t, const StreakSet& set)
{
    for (int i = 0; i < set.count; ++i) {
        const double x = std::fmod(37.0 * i + 18 * t, size.width() + 42) - 12;
        const double y = std::fmod(29.0 * i + 110 * t, size.height() + 42) - 26;
        out.append(stroked(Part::streak, line(QPointF(x, y), QPointF(x - 6, y + set.length)),
                           hex(u"#A7D6FF", set.opacity), 1.15));
    }
}

void addFlakes(QList<Shape>& out, QSizeF size, double t, bool still, bool day)
{
    for (int i = 0; i < 11; ++i) {
        const double sway = still ? 0 : 8 * std::sin(0.75 * t + i);
        const double x = std::fmod(41.0 * i + sway, size.width() + 20) - 8;
        const double y = std::fmod(25.0 * i + 32 * t, size.height() + 30) - 14;
        // Three sizes in turn: diameters of 3.2, 4.3 and 5.4.
        const double d = 2 * (1.6 + 0.55 * (i % 3));
        out.append(filled(Part::flake, ellipse(QRectF(x, y, d, d)), white(day ? 0.34 : 0.26)));
    }
}

void addLightning(QList<Shape>& out, QSizeF size, double t, bool still)
{
    const std::optional<double> f = flashStrength(t, still);
    // Between flashes there is no strength, and neither bolt nor glow is added.
    if (!f)
        return;
    const double w = size.width();
    const double h = size.height();
    QPainterPath bolt(QPointF(0.7 * w, 0.2 * h));
    bolt.lineTo(0.61 * w, 0.43 * h);
    bolt.lineTo(0.68 * w, 0.41 * h);
    bolt.lineTo(0.58 * w, 0.66 * h);
    // Round joins keep the sharp turns of the bolt from growing long miter points.
    out.append(stroked(Part::bolt, bolt, hex(u"#F8E6A0", *f), 2.2, Qt::RoundJoin));
    out.append(filled(Part::glow, ellipse(QRectF(0.42 * w, 0.02 * h, 0.52 * w, 0.68 * h)), hex(u"#F8E6A0", 0.18 * *f)));
}

} // namespace

QDateTime referenceDate()
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return reference;
}

// Keeps the milliseconds, so frames half a second apart differ by 0.5. An instant before the
// reference gives a negative number.
double secondsSinceReference(const QDateTime& instant)
{
    return double(referenceDate().msecsTo(instant)) / 1000.0;
}

// Scatters the stars by wrapping index multiples, which keeps x between 0.24 and 0.94 of the width
// and y, apart from the bobbing, between 0.05 and 0.57 of the height. With width 300, star 8 has
// 29 * 8 + 11 = 243, which wraps at 210 to 33 and lands at 33 + 72 = 105.
std::array<Star, 24> stars(QSizeF size, double t, bool still)
{
    // A zero size would make fmod return NaN.
    const double w = std::max(size.width(), 1.0);
    const double h = std::max(size.height(), 1.0);
    std::array<Star, 24> out;
    for (int i = 0; i < 24; ++i) {
        Star& star = out[std::size_t(i)];
        const double x = std::fmod(29.0 * i + 11, 0.7 * w) + 0.24 * w;
        double y = std::fmod(17.0 * i + 10, 0.52 * h) + 0.05 * h;
        if (still) {
            star.alpha = 0.48;
        } else {
            y += 0.65 * std::sin(0.7 * t + i);
            // Negative sines count as zero, so a star rests at 0.42 for half of its cycle and
            // brightens to 0.70 in the other half.
            star.alpha = 0.42 + 0.28 * std::max(std::sin(i + 1.15 * t), 0.0);
        }
        star.position = QPointF(x, y);
        star.sparkle = i % 5 == 0;
    }
    return out;
}

// Swings between 10.2 and 11.8 while moving, once in a little under eight seconds.
double sunRadius(double t, bool still) { return still ? 11 : 11 + 0.8 * std::sin(0.8 * t); }

double cloudScale(int index)
{
    static constexpr std::array<double, 3> scales{0.7, 0.82, 0.94};
    return scales[std::size_t(std::clamp(index, 0, 2))];
}

// Gives the cloud's origin, moved to the right of the clear rectangle when the cloud could touch
// it. The test uses the resting place widened by the full sway, not the current drift, so its
// answer does not change with time and a cloud cannot jump aside in mid-motion. A clear rectangle
// without area is not valid and moves nothing.
QPointF cloudOrigin(int index, QSizeF size, double t, bool still, const QRectF& clear)
{
    static constexpr std::array<QPointF, 3> base{QPointF(0.12, 0.2), QPointF(0.37, 0.29), QPointF(0.62, 0.38)};
    constexpr double sway = 7;
    constexpr double gap = 6;
    const double w = std::max(size.width(), 1.0);
    const double h = std::max(size.height(), 1.0);
    const double drift = still ? 0 : sway * std::sin(0.18 * t + index);
    const QPointF& at = base[std::size_t(std::clamp(index, 0, 2))];
    double x = at.x() * w;
    const double y = at.y() * h;
    const double scale = cloudScale(index);
    // The cloud's whole reach, however it sways; the texts keep a small margin around them.
    const QRectF reach(x - sway, y, cloudExtent.width() * scale + 2 * sway, cloudExtent.height() * scale);
    // With the clear area ending at 150 in a width of 300, cloud 1 moves to 156 + 7 + 30 = 193.
    // The 7 pays for the sway: even cloud 0, at 163, drifts back no further than 156.
    const QRectF kept = clear.adjusted(-gap, -gap, gap, gap);
    // Moved ones stagger by their order, so two do not pile up in one place.
    if (clear.isValid() && reach.intersects(kept))
        x = kept.right() + sway + 0.1 * w * index;
    return {x + drift, y};
}

std::optional<double> flashStrength(double t, bool still)
{
    if (still)
        return 0.05;
    // The sine passes 0.93 for about 0.6 seconds in every 5. That is just above the item's frame
    // period of 500 ms, so a longer period could miss whole flashes.
    const double q = std::sin(1.25 * t);
    if (q <= 0.93)
        return std::nullopt;
    // Grows from 0 at the threshold to 0.07 * 1.2 = 0.084 at the peak, so a flash stays faint.
    return (q - 0.93) * 1.2;
}

QList<Shape> shapes(const Frame& frame)
{
    const QSizeF size(std::max(frame.size.width(), 1.0), std::max(frame.size.height(), 1.0));
    // addStreaks() takes no still flag, and the fall of the flakes ignores theirs, so a zero time
    // is what holds them in place.
    const double t = frame.still ? 0 : frame.t;
    QList<Shape> out;
    // Enough for the fullest sky, a rainy night: 24 stars, 3 clouds and 15 streaks make 42.
    out.reserve(64);
    if (!frame.day)
        addStars(out, size, t, frame.still);
    if (frame.day && drawsSun(frame.kind))
        addSun(out, size, t, frame.still, frame.darkPalette);
    const CloudLayer layer = clouds(frame.kind);
    for (int k = 0; k < layer.count; ++k)
        addCloud(out, cloudOrigin(k, size, t, frame.still, frame.clear), cloudScale(k), layer.opacity[std::size_t(k)],
                 frame.day);
    switch (frame.kind) {
    case HomeWeatherVisualKind::fog:
        addFog(out, size, t, frame.still, frame.day);
        break;
    case HomeWeatherVisualKind::drizzle:
    case HomeWeatherVisualKind::rain:
        addStreaks(out, size, t, streaks(frame.kind));
        break;
    case HomeWeatherVisualKind::snow:
        addFlakes(out, size, t, frame.still, frame.day);
        break;
    case HomeWeatherVisualKind::thunderstorm:
        addStreaks(out, size, t, streaks(frame.kind));
        addLightning(out, size, t, frame.still);
        break;
    default:
        break;
    }
    return out;
}

// Returns the colours for the start, middle and end of the gradient. Night comes first and ignores
// the kind, and it alone runs from the top right. By day the last colour is fully transparent, so
// the tint fades out towards the far corner.
Gradient gradient(HomeWeatherVisualKind kind, bool day, bool darkPalette, const QColor& info)
{
    // The dark palette's value comes first: pick(0.36, 0.54) is 0.36 on a dark palette.
    const auto pick = [darkPalette](double dark, double light) { return darkPalette ? dark : light; };
    const QColor clear = white(0);
    if (!day) {
        return {{hex(u"#07152D", pick(0.36, 0.54)), hex(u"#183A66", pick(0.24, 0.46)),
                 hex(u"#0D1E39", pick(0.12, 0.34))},
                true};
    }
    switch (kind) {
    case HomeWeatherVisualKind::clear:
        return {{hex(u"#BFEAFF", pick(0.08, 0.16)), hex(u"#FFE1A1", pick(0.07, 0.12)), clear}};
    case HomeWeatherVisualKind::drizzle:
    case HomeWeatherVisualKind::rain:
    case HomeWeatherVisualKind::thunderstorm:
        return {{hex(u"#7DB7FF", pick(0.09, 0.07)), hex(u"#5B78A5", pick(0.06, 0.045)), clear}};
    case HomeWeatherVisualKind::snow:
        return {{white(pick(0.08, 0.13)), hex(u"#A8D8FF", pick(0.05, 0.055)), clear}};
    default:
        break;
    }
    // Partly cloudy, cloudy, fog and unknown share this one; the info colour lends its hue, and
    // its own alpha is replaced.
    QColor tint = info;
    tint.setAlphaF(float(pick(0.035, 0.04)));
    return {{white(pick(0.06, 0.10)), tint, clear}};
}

// The invalid colour by day tells the painter to lay no base. At night 0.88 nearly covers a light
// card, while 0.18 only tints a dark one.
QColor nightBase(bool day, bool darkPalette)
{
    return day ? QColor() : hex(u"#07152D", darkPalette ? 0.18 : 0.88);
}

double sceneOpacity(HomeWeatherState state, bool day)
{
    // The state is tested before the day, so a sky that is not ready is equally dim by day and by
    // night.
    if (state != HomeWeatherState::ready)
        return 0.38;
    return day ? 0.82 : 1.0;
}

bool isDay(const std::optional<bool>& snapshotIsDay, bool darkPalette)
{
    // Without a day flag the palette decides: light counts as day, dark as night. A flag that is
    // present wins, even when it is false.
    return snapshotIsDay.value_or(!darkPalette);
}

} // namespace yorvane::sky
