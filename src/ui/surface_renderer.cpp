#include "ui/surface_renderer.h"

#include "ui/color_hex.h"
#include "ui/y_theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

namespace yorvane {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// The transparent end of a gradient keeps the hue of its neighbour, as a premultiplied blend would.
QColor clearOf(const QColor& c)
{
    QColor out = c;
    out.setAlpha(0);
    return out;
}

// Evenly spaced stops from the top-leading to the bottom-trailing corner.
QLinearGradient diagonal(const QRectF& rect, const QList<QColor>& colors)
{
    QLinearGradient g(rect.topLeft(), rect.bottomRight());
    const int n = int(colors.size());
    for (int i = 0; i < n; ++i)
        g.setColorAt(n == 1 ? 0.0 : double(i) / (n - 1), colors[i]);
    return g;
}

// Blur sigma for the design's blur and shadow radii.
double sigmaFor(double radius) { return radius / 2.0; }

// The pixels a blur works on: premultiplied ARGB32, or the 8-bit coverage a shadow is cast from. Sums are
// spread so that each channel has 16 bits of its own, and one addition sums all four: a window of up to 257
// pixels cannot carry one channel's sum into the next.
struct Argb {
    using Pixel = QRgb;
    static quint64 spread(QRgb p)
    {
        const quint64 v = p;
        return (v & 0xff) | ((v & 0xff00) << 8) | ((v & 0xff0000) << 16) | ((v & 0xff000000) << 24);
    }
    template <typename Divide>
    static QRgb gather(quint64 sum, Divide divide)
    {
        auto lane = [&](int shift) { return int(divide(uint((sum >> shift) & 0xffff))); };
        return qRgba(lane(32), lane(16), lane(0), lane(48));
    }
    // `t` of 256 parts from a towards b, two channels at a time in one integer.
    static QRgb blend(QRgb a, QRgb b, uint t)
    {
        const uint s = 256 - t;
        const uint rb = (((a & 0xff00ff) * s + (b & 0xff00ff) * t) >> 8) & 0xff00ff;
        const uint ag = ((((a >> 8) & 0xff00ff) * s + ((b >> 8) & 0xff00ff) * t)) & 0xff00ff00;
        return rb | ag;
    }
};

struct Alpha {
    using Pixel = uchar;
    static quint64 spread(uchar p) { return p; }
    template <typename Divide>
    static uchar gather(quint64 sum, Divide divide)
    {
        return uchar(divide(uint(sum & 0xffff)));
    }
    static uchar blend(uchar a, uchar b, uint t) { return uchar((a * (256 - t) + b * t) >> 8); }
};

template <typename C>
const typename C::Pixel* rowOf(const QImage& image, int y)
{
    return reinterpret_cast<const typename C::Pixel*>(image.constScanLine(y));
}

template <typename C>
typename C::Pixel* rowOf(QImage& image, int y)
{
    return reinterpret_cast<typename C::Pixel*>(image.scanLine(y));
}

// One box pass along rows (horizontal) or columns; outside the image counts as transparent.
// Both passes walk memory row by row: a column pass keeps one running sum per column, so it reads whole rows
// instead of striding down each column.
template <typename C>
void boxPass(const QImage& src, QImage& dst, int radius, bool horizontal)
{
    radius = std::min(radius, 128);
    const int w = src.width();
    const int h = src.height();
    // Dividing by the window is a multiply and a shift: with the divisor rounded up, the quotient is exact for
    // every sum a window of 8-bit channels can reach.
    const quint64 reciprocal = ((quint64(1) << 32) + quint64(2 * radius)) / quint64(2 * radius + 1);
    auto divide = [reciprocal](uint sum) { return uint((quint64(sum) * reciprocal) >> 32); };
    if (horizontal) {
        for (int y = 0; y < h; ++y) {
            const auto* row = rowOf<C>(src, y);
            auto* target = rowOf<C>(dst, y);
            quint64 sum = 0;
            for (int x = 0; x <= std::min(radius, w - 1); ++x)
                sum += C::spread(row[x]);
            for (int x = 0; x < w; ++x) {
                target[x] = C::gather(sum, divide);
                if (x - radius >= 0)
                    sum -= C::spread(row[x - radius]);
                if (x + radius + 1 < w)
                    sum += C::spread(row[x + radius + 1]);
            }
        }
        return;
    }
    std::vector<quint64> sums(static_cast<size_t>(w), 0);
    auto addRow = [&](int y, bool add) {
        if (y < 0 || y >= h)
            return;
        const auto* row = rowOf<C>(src, y);
        quint64* s = sums.data();
        if (add) {
            for (int x = 0; x < w; ++x)
                s[x] += C::spread(row[x]);
        } else {
            for (int x = 0; x < w; ++x)
                s[x] -= C::spread(row[x]);
        }
    };
    for (int y = 0; y <= radius; ++y)
        addRow(y, true);
    for (int y = 0; y < h; ++y) {
        auto* target = rowOf<C>(dst, y);
        const quint64* s = sums.data();
        for (int x = 0; x < w; ++x)
            target[x] = C::gather(s[x], divide);
        addRow(y - radius, false);
        addRow(y + radius + 1, true);
    }
}

// Each pixel of the result is the mean of a factor × factor block of `image` (of the part of it inside the image,
// at the right and bottom edges).
template <typename C>
QImage boxShrink(const QImage& image, int factor)
{
    const int w = image.width();
    const int h = image.height();
    const int sw = (w + factor - 1) / factor;
    const int sh = (h + factor - 1) / factor;
    QImage small(sw, sh, image.format());
    std::vector<quint64> sums(static_cast<size_t>(sw));
    for (int sy = 0; sy < sh; ++sy) {
        std::fill(sums.begin(), sums.end(), 0);
        const int y0 = sy * factor;
        const int rows = std::min(factor, h - y0);
        for (int y = y0; y < y0 + rows; ++y) {
            const auto* row = rowOf<C>(image, y);
            for (int sx = 0, x = 0; sx < sw; ++sx) {
                quint64 sum = 0;
                for (const int end = std::min(x + factor, w); x < end; ++x)
                    sum += C::spread(row[x]);
                sums[size_t(sx)] += sum;
            }
        }
        auto* out = rowOf<C>(small, sy);
        for (int sx = 0; sx < sw; ++sx) {
            const uint count = uint(rows * std::min(factor, w - sx * factor));
            out[sx] = C::gather(sums[size_t(sx)], [count](uint sum) { return (sum + count / 2) / count; });
        }
    }
    return small;
}

// Where the centre of each of `length` full pixels falls between two pixels of the `factor` times smaller row:
// the nearer-left one and 256ths of the way to the next (the edges repeat their last pixel).
struct Tap {
    int first;
    int second;
    uint weight;
};
std::vector<Tap> growTaps(int length, int smallLength, int factor)
{
    std::vector<Tap> taps(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        // In 256ths of a small pixel: (i + 0.5) / factor - 0.5.
        const int at = ((2 * i + 1) * 128) / factor - 128;
        const int first = at < 0 ? 0 : at >> 8;
        const uint weight = at < 0 ? 0 : uint(at & 0xff);
        taps[size_t(i)] = {std::min(first, smallLength - 1), std::min(first + 1, smallLength - 1), weight};
    }
    return taps;
}

// Scales `small` up by `factor` into the `size` pixels of `image` from `at` (clipped to the image) with bilinear
// interpolation: each output row lies between two widened rows of `small`, and only those two are kept, so the
// work needs no memory of the picture's size besides the picture.
template <typename C>
void bilinearGrow(const QImage& small, int factor, QImage& image, QPoint at, QSize size)
{
    const int w = size.width();
    const int h = size.height();
    const int x0 = std::max(0, -at.x());
    const int x1 = std::min(w, image.width() - at.x());
    if (x1 <= x0)
        return;
    const std::vector<Tap> across = growTaps(w, small.width(), factor);
    const std::vector<Tap> down = growTaps(h, small.height(), factor);
    std::vector<typename C::Pixel> widened(size_t(2) * size_t(w));
    int held[2] = {-1, -1};
    auto widen = [&](int sy) -> const typename C::Pixel* {
        // The two rows of a tap are neighbours (or one row twice): they never share a slot.
        const int k = sy & 1;
        auto* out = widened.data() + size_t(k) * size_t(w);
        if (held[k] == sy)
            return out;
        held[k] = sy;
        const auto* row = rowOf<C>(small, sy);
        for (int x = x0; x < x1; ++x) {
            const Tap& t = across[size_t(x)];
            out[x] = C::blend(row[t.first], row[t.second], t.weight);
        }
        return out;
    };
    for (int y = std::max(0, -at.y()); y < std::min(h, image.height() - at.y()); ++y) {
        const Tap& t = down[size_t(y)];
        const auto* a = widen(t.first);
        const auto* b = widen(t.second);
        auto* out = rowOf<C>(image, at.y() + y) + at.x();
        for (int x = x0; x < x1; ++x)
            out[x] = C::blend(a[x], b[x], t.weight);
    }
}

template <typename C>
void bilinearGrow(const QImage& small, int factor, QImage& image)
{
    bilinearGrow<C>(small, factor, image, QPoint(0, 0), image.size());
}

template <typename C>
void blurAs(QImage& image, double sigma)
{
    if (sigma < 0.5)
        return;
    // A wide blur keeps no detail finer than a few pixels, so it is done on a smaller copy and scaled back:
    // the work falls with the square of the factor and the result cannot be told apart.
    const int factor = std::clamp(int(sigma / 2), 1, 4);
    if (factor > 1 && image.width() >= 4 * factor && image.height() >= 4 * factor) {
        QImage small = boxShrink<C>(image, factor);
        blurAs<C>(small, sigma / factor);
        bilinearGrow<C>(small, factor, image);
        return;
    }
    // Three box passes whose widths approximate a Gaussian of this sigma.
    const int passes = 3;
    const double ideal = std::sqrt(12.0 * sigma * sigma / passes + 1);
    int wl = int(std::floor(ideal));
    if (wl % 2 == 0)
        --wl;
    const int wu = wl + 2;
    const double mIdeal = (12 * sigma * sigma - passes * wl * wl - 4 * passes * wl - 3 * passes) / (-4 * wl - 4);
    const int m = int(std::round(mIdeal));
    QImage tmp(image.size(), image.format());
    for (int i = 0; i < passes; ++i) {
        const int radius = ((i < m ? wl : wu) - 1) / 2;
        boxPass<C>(image, tmp, radius, true);
        boxPass<C>(tmp, image, radius, false);
    }
}

// x × a / 255 on each channel, rounded as Qt's own blending rounds it.
Q_ALWAYS_INLINE QRgb byteMul(QRgb x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint u = ((x >> 8) & 0xff00ff) * a;
    u = (u + ((u >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return u | t;
}

// The glow is the first layer of a surface, so it is drawn straight into the still empty picture and faded
// there: no picture of its own, of the whole size, is made for it.
void paintGlow(QImage& image, const SurfaceTheme& theme, const QPainterPath& path, const QRectF& shapeRect, double dpr,
               QPointF offset)
{
    const ThemePalette& p = theme.palette;
    const YGlassCardLayers& v = theme.glass;
    {
        QPainter gp(&image);
        gp.translate(offset);
        gp.setRenderHint(QPainter::Antialiasing);
        const QColor accent = withOpacity(p.accent, v.glowAccent);
        const QColor info = withOpacity(p.info, v.glowInfo);
        gp.fillPath(path, diagonal(shapeRect, {accent, info, clearOf(info)}));
    }
    blurImage(image, sigmaFor(v.glowBlurRadius) * dpr);
    {
        QPainter gp(&image);
        gp.translate(offset);
        gp.setRenderHint(QPainter::Antialiasing);
        QPen pen(QBrush(diagonal(shapeRect, {withOpacity(kWhite, v.glowStrokeFirst),
                                             withOpacity(p.accent, v.glowStrokeAccent),
                                             withOpacity(kWhite, v.glowStrokeLast)})),
                 v.glowLineWidth);
        gp.strokePath(path, pen);
    }
    const uint opacity = uint(std::clamp(v.glowOpacity, 0.0, 1.0) * 255 + 0.5);
    if (opacity == 255)
        return;
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (row[x] != 0)
                row[x] = byteMul(row[x], opacity);
        }
    }
}

// Lays a shadow of `color`, as strong as `coverage` says, under what `image` holds.
void castShadowUnder(QImage& image, const QImage& coverage, const QColor& color)
{
    const QRgb shadow = qPremultiply(color.rgba());
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* strength = coverage.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            // Where there is no shadow, or the picture hides it, nothing changes.
            const uint a = qAlpha(row[x]);
            if (strength[x] == 0 || a == 255)
                continue;
            row[x] += byteMul(byteMul(shadow, strength[x]), 255 - a);
        }
    }
}

// The colour a material is made of, before the gentle top-to-bottom shading.
QColor materialBase(const ThemePalette& p, YMaterial material)
{
    const bool dark = p.isDark();
    QColor system;
    double alpha = 0.8;
    switch (material) {
    case YMaterial::popover:
        system = dark ? colorFromHex(u"#2A2D30") : colorFromHex(u"#F7F8FA");
        alpha = dark ? 0.82 : 0.8;
        break;
    case YMaterial::headerView:
        system = dark ? colorFromHex(u"#2E3134") : colorFromHex(u"#F3F5F7");
        alpha = dark ? 0.86 : 0.84;
        break;
    case YMaterial::sidebar:
        system = dark ? colorFromHex(u"#25282B") : colorFromHex(u"#ECEFF2");
        alpha = dark ? 0.8 : 0.78;
        break;
    case YMaterial::underWindowBackground:
        system = dark ? colorFromHex(u"#1F2225") : colorFromHex(u"#EEF1F4");
        alpha = dark ? 0.86 : 0.84;
        break;
    case YMaterial::hudWindow:
        system = colorFromHex(u"#1B1D20");
        alpha = 0.92;
        break;
    }
    // A frosted layer shows what lies behind it: lean the neutral material towards the page's own hue.
    const QColor bg = p.background;
    const double k = dark ? 0.6 : 0.45;
    QColor mixed = QColor::fromRgbF(float(system.redF() * (1 - k) + bg.redF() * k),
                                    float(system.greenF() * (1 - k) + bg.greenF() * k),
                                    float(system.blueF() * (1 - k) + bg.blueF() * k), float(alpha));
    return mixed;
}

QColor mixWithWhite(const QColor& c, double amount)
{
    return QColor::fromRgbF(float(c.redF() + (1 - c.redF()) * amount), float(c.greenF() + (1 - c.greenF()) * amount),
                            float(c.blueF() + (1 - c.blueF()) * amount), c.alphaF());
}

QColor materialTop(const ThemePalette& p, YMaterial material)
{
    return mixWithWhite(materialBase(p, material), p.isDark() ? 0.05 : 0.35);
}

// The frosted materials have no blur on this platform: they become a translucent vertical gradient that
// keeps the palette's hue and the contrast of the layers laid over it.
QLinearGradient materialGradient(const ThemePalette& p, const QRectF& rect, YMaterial material)
{
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, materialTop(p, material));
    g.setColorAt(1, materialBase(p, material));
    return g;
}

void drawPanelChrome(QPainter& painter, const ThemePalette& p, const QRectF& rect, YSurfaceKind kind)
{
    const bool dark = p.isDark();
    const QColor light = withOpacity(kWhite, dark ? 0.06 : 0.58);
    if (kind == YSurfaceKind::toolbar) {
        painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 1), light);
        painter.fillRect(QRectF(rect.left(), rect.bottom() - 1, rect.width(), 1),
                         withOpacity(kBlack, dark ? 0.18 : 0.055));
    } else if (kind == YSurfaceKind::sidebar || kind == YSurfaceKind::sidebarSecondary) {
        painter.fillRect(QRectF(rect.right() - 1, rect.top(), 1, rect.height()), withOpacity(light, 0.65));
    }
}

} // namespace

SurfaceTheme SurfaceTheme::current() { return {YTheme::palette(), YGlassCardLayers::current(), YGlassCardTint::current()}; }

QPainterPath surfacePath(SurfaceShape shape, const QRectF& rect, double radius)
{
    QPainterPath path;
    const double w = rect.width();
    const double h = rect.height();
    switch (shape) {
    case SurfaceShape::rectangle:
        path.addRect(rect);
        return path;
    case SurfaceShape::circle: {
        const double d = std::min(w, h);
        path.addEllipse(QRectF(rect.center().x() - d / 2, rect.center().y() - d / 2, d, d));
        return path;
    }
    case SurfaceShape::capsule: {
        const double r = std::min(w, h) / 2;
        path.addRoundedRect(rect, r, r);
        return path;
    }
    case SurfaceShape::roundedRectangle:
        break;
    }
    double r = std::max(0.0, radius);
    // The continuous corner reaches 1.5287 r along each edge; when it does not fit, fall back to a plain
    // circular corner clamped to half the short side.
    constexpr double reach = 1.52866483;
    if (r <= 0) {
        path.addRect(rect);
        return path;
    }
    if (r * reach * 2 > std::min(w, h)) {
        r = std::min(r, std::min(w, h) / 2);
        path.addRoundedRect(rect, r, r);
        return path;
    }
    const double l = rect.left(), t = rect.top(), ri = rect.right(), b = rect.bottom();
    path.moveTo(l + reach * r, t);
    path.lineTo(ri - reach * r, t);
    path.cubicTo(ri - 1.08849323 * r, t, ri - 0.86840689 * r, t, ri - 0.66993427 * r, t + 0.06549600 * r);
    path.lineTo(ri - 0.63149399 * r, t + 0.07491100 * r);
    path.cubicTo(ri - 0.37282392 * r, t + 0.16905899 * r, ri - 0.16905899 * r, t + 0.37282392 * r,
                 ri - 0.07491100 * r, t + 0.63149399 * r);
    path.lineTo(ri - 0.06549600 * r, t + 0.66993427 * r);
    path.cubicTo(ri, t + 0.86840689 * r, ri, t + 1.08849323 * r, ri, t + reach * r);
    path.lineTo(ri, b - reach * r);
    path.cubicTo(ri, b - 1.08849323 * r, ri, b - 0.86840689 * r, ri - 0.06549600 * r, b - 0.66993427 * r);
    path.lineTo(ri - 0.07491100 * r, b - 0.63149399 * r);
    path.cubicTo(ri - 0.16905899 * r, b - 0.37282392 * r, ri - 0.37282392 * r, b - 0.16905899 * r,
                 ri - 0.63149399 * r, b - 0.07491100 * r);
    path.lineTo(ri - 0.66993427 * r, b - 0.06549600 * r);
    path.cubicTo(ri - 0.86840689 * r, b, ri - 1.08849323 * r, b, ri - reach * r, b);
    path.lineTo(l + reach * r, b);
    path.cubicTo(l + 1.08849323 * r, b, l + 0.86840689 * r, b, l + 0.66993427 * r, b - 0.06549600 * r);
    path.lineTo(l + 0.63149399 * r, b - 0.07491100 * r);
    path.cubicTo(l + 0.37282392 * r, b - 0.16905899 * r, l + 0.16905899 * r, b - 0.37282392 * r,
                 l + 0.07491100 * r, b - 0.63149399 * r);
    path.lineTo(l + 0.06549600 * r, b - 0.66993427 * r);
    path.cubicTo(l, b - 0.86840689 * r, l, b - 1.08849323 * r, l, b - reach * r);
    path.lineTo(l, t + reach * r);
    path.cubicTo(l, t + 1.08849323 * r, l, t + 0.86840689 * r, l + 0.06549600 * r, t + 0.66993427 * r);
    path.lineTo(l + 0.07491100 * r, t + 0.63149399 * r);
    path.cubicTo(l + 0.16905899 * r, t + 0.37282392 * r, l + 0.37282392 * r, t + 0.16905899 * r,
                 l + 0.63149399 * r, t + 0.07491100 * r);
    path.lineTo(l + 0.66993427 * r, t + 0.06549600 * r);
    path.cubicTo(l + 0.86840689 * r, t, l + 1.08849323 * r, t, l + reach * r, t);
    path.closeSubpath();
    return path;
}

double surfaceMargin(const SurfaceLayers& layers)
{
    double reach = 0;
    if (layers.shadowColor.alpha() > 0)
        reach = std::max(reach, 3 * sigmaFor(layers.shadowRadius) + std::abs(layers.shadowY));
    if (layers.glow) {
        const YGlassCardLayers v = YGlassCardLayers::current();
        reach = std::max(reach, 3 * sigmaFor(v.glowBlurRadius) + v.glowLineWidth);
    }
    if (layers.stroke && !layers.strokeInside)
        reach = std::max(reach, layers.lineWidth / 2);
    return std::ceil(reach);
}

void blurImage(QImage& image, double sigma)
{
    if (image.isNull())
        return;
    if (image.format() == QImage::Format_Alpha8) {
        blurAs<Alpha>(image, sigma);
        return;
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    blurAs<Argb>(image, sigma);
}

namespace {

// The rows a blur of `sigma` device pixels works on in blocks of: each of its shrinking steps, as blurAs takes
// them. A shift by a whole number of blocks moves the blurred picture along with the shape.
int blurBlock(double sigma)
{
    int block = 1;
    while (sigma >= 0.5) {
        const int factor = std::clamp(int(sigma / 2), 1, 4);
        if (factor == 1)
            break;
        block *= factor;
        sigma /= factor;
    }
    return block;
}

} // namespace

std::optional<SurfaceSlices> surfaceSlices(const SurfaceLayers& layers, SurfaceShape shape, bool panel, QSizeF size,
                                           double radius, double margin, double dpr)
{
    if (layers.glow || layers.material || layers.tint || layers.sheen || shape == SurfaceShape::circle || dpr <= 0)
        return std::nullopt;
    const bool shadow = !panel && layers.shadowColor.alpha() > 0;
    const double shapeWidth = size.width() - 2 * margin;
    double corner = 0;
    if (panel || shape == SurfaceShape::roundedRectangle)
        corner = 1.53 * std::max(0.0, radius);
    else if (shape == SurfaceShape::capsule)
        corner = shapeWidth / 2;
    // From the picture's edge to the first row that is like all below it: the margin, the corner, the shadow
    // of the corner spread by the blur (as far as the margin reaches), the stroke, and a few rows to spare.
    const double sigma = shadow ? layers.shadowRadius / 2 * dpr : 0;
    const int block = shadow ? blurBlock(sigma) : 1;
    const double reach = margin + corner + (shadow ? margin : 0) + layers.lineWidth + 4;
    const int edgeRows = int(std::ceil(reach * dpr)) + 2 * block;
    const int bandRows = 2;
    const int leastRows = 2 * edgeRows + bandRows;
    const int rows = std::max(1, int(std::ceil(size.height() * dpr)));
    // A surface of an ordinary height, or shorter than twice the least picture, is drawn whole: slicing it would
    // save little.
    constexpr double slicedFrom = 256;
    if (size.height() - 2 * margin < slicedFrom || rows < 2 * leastRows)
        return std::nullopt;
    const int dropped = (rows - leastRows) / block * block;
    const QSizeF picture(size.width(), size.height() - dropped / dpr);
    // At a ratio whose rows do not come out whole, the shorter picture would not line up: drawn whole.
    if (std::max(1, int(std::ceil(picture.height() * dpr))) != rows - dropped)
        return std::nullopt;
    return SurfaceSlices{picture, edgeRows, bandRows};
}

std::array<SurfacePiece, 3> slicePieces(const SurfaceSlices& slices, int width, int pictureRows, int rows)
{
    const int top = slices.topRows;
    const int band = slices.bandRows;
    const int bottom = pictureRows - top - band;
    return {SurfacePiece{QRect(0, 0, width, top), QRect(0, 0, width, top)},
            SurfacePiece{QRect(0, top, width, band), QRect(0, top, width, rows - top - bottom)},
            SurfacePiece{QRect(0, top + band, width, bottom), QRect(0, rows - bottom, width, bottom)}};
}

namespace {

// How many rows above and below a band the blurs of these layers reach into it, and the rows their shrinking
// steps work in blocks of: a band drawn from a whole number of blocks above it, and with this many rows more
// on either side, comes out as the rows of the whole picture do.
struct BandReach {
    int rows = 0;
    int block = 1;
};

BandReach bandReach(const SurfaceTheme& theme, const SurfaceLayers& layers, double dpr)
{
    BandReach reach;
    const auto blur = [&](double sigma, double shift) {
        const int block = blurBlock(sigma);
        reach.block = std::lcm(reach.block, block);
        // Three box passes reach about three sigmas; each shrinking step and the growing back a block more.
        reach.rows = std::max(reach.rows, int(std::ceil(4 * sigma + std::abs(shift))) + 4 * block + 2);
    };
    if (layers.glow)
        blur(sigmaFor(theme.glass.glowBlurRadius) * dpr, theme.glass.glowLineWidth * dpr);
    if (layers.shadowColor.alpha() > 0)
        blur(sigmaFor(layers.shadowRadius) * dpr, layers.shadowY * dpr);
    reach.rows = (reach.rows + reach.block - 1) / reach.block * reach.block;
    return reach;
}

} // namespace

std::optional<int> surfaceBandRows(const SurfaceLayers& layers, SurfaceShape shape, bool panel, QSizeF size, double dpr)
{
    constexpr int bandRows = 512;
    const bool varies = layers.glow || layers.material || layers.tint || layers.sheen;
    if (!varies || panel || shape == SurfaceShape::circle || dpr <= 0)
        return std::nullopt;
    // Below a few bands, the rows each band draws more for the blurs cost about what the rows off screen save.
    const int rows = std::max(1, int(std::ceil(size.height() * dpr)));
    if (rows <= 3 * bandRows)
        return std::nullopt;
    return bandRows;
}

QImage renderSurface(const SurfaceTheme& theme, const SurfaceLayers& layers, SurfaceShape shape, QSizeF shapeSize,
                     double radius, double margin, double dpr, int firstRow, int rowCount)
{
    const QSizeF logical(shapeSize.width() + 2 * margin, shapeSize.height() + 2 * margin);
    const QSize pixels(std::max(1, int(std::ceil(logical.width() * dpr))),
                       std::max(1, int(std::ceil(logical.height() * dpr))));
    firstRow = std::clamp(firstRow, 0, pixels.height() - 1);
    rowCount = rowCount < 0 ? pixels.height() - firstRow : std::clamp(rowCount, 1, pixels.height() - firstRow);
    // A band of rows is drawn with the rows around it that reach into it, then cut out.
    int top = 0;
    int bottom = pixels.height();
    if (firstRow > 0 || rowCount < pixels.height()) {
        const BandReach reach = bandReach(theme, layers, dpr);
        top = std::max(0, (firstRow - reach.rows) / reach.block * reach.block);
        bottom = std::min(pixels.height(), firstRow + rowCount + reach.rows);
    }
    QImage image(QSize(pixels.width(), bottom - top), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    const auto band = [&]() -> QImage {
        if (top == firstRow && image.height() == rowCount)
            return image;
        QImage cut = image.copy(0, firstRow - top, image.width(), rowCount);
        cut.setDevicePixelRatio(dpr);
        return cut;
    };
    if (shapeSize.isEmpty())
        return band();

    const ThemePalette& p = theme.palette;
    const QRectF rect(margin, margin, shapeSize.width(), shapeSize.height());
    const QPointF offset(0, -top / dpr);
    const QPainterPath path = surfacePath(shape, rect, radius);
    if (layers.glow)
        paintGlow(image, theme, path, rect, dpr, offset);
    {
        QPainter painter(&image);
        painter.translate(offset);
        painter.setRenderHint(QPainter::Antialiasing);
        if (layers.material)
            painter.fillPath(path, materialGradient(p, rect, *layers.material));
        if (layers.fill)
            painter.fillPath(path, *layers.fill);
        if (layers.tint) {
            const YGlassCardTint& t = theme.tint;
            painter.fillPath(path, diagonal(rect, {withOpacity(kWhite, t.topOpacity), withOpacity(p.accent, t.accentOpacity),
                                                   withOpacity(kWhite, t.bottomOpacity)}));
        }
        if (layers.sheen) {
            const YGlassCardLayers& v = theme.glass;
            painter.save();
            painter.setOpacity(v.sheenOpacity);
            const QColor accent = withOpacity(p.accent, v.sheenAccent);
            painter.fillPath(path, diagonal(rect, {withOpacity(kWhite, v.sheenWhite), accent, clearOf(accent)}));
            painter.restore();
        }
        if (layers.stroke && layers.lineWidth > 0) {
            if (layers.strokeInside) {
                const double half = layers.lineWidth / 2;
                const QRectF inner = rect.adjusted(half, half, -half, -half);
                const double innerRadius = std::max(0.0, radius - half);
                painter.strokePath(surfacePath(shape, inner, innerRadius), QPen(*layers.stroke, layers.lineWidth));
            } else {
                painter.strokePath(path, QPen(*layers.stroke, layers.lineWidth));
            }
        }
    }
    if (layers.shadowColor.alpha() == 0)
        return band();

    // The shadow follows the alpha of everything drawn, like a shadow cast by the composed view. It is one
    // colour, so only the coverage is blurred, then laid under the picture in place.
    QImage coverage(image.size(), QImage::Format_Alpha8);
    coverage.setDevicePixelRatio(dpr);
    coverage.fill(0);
    {
        QPainter cp(&coverage);
        cp.drawImage(QPointF(0, layers.shadowY), image);
    }
    blurImage(coverage, sigmaFor(layers.shadowRadius) * dpr);
    castShadowUnder(image, coverage, layers.shadowColor);
    return band();
}

QImage renderPanel(const SurfaceTheme& theme, const SurfaceLayers& layers, YSurfaceKind kind, QSizeF size, double dpr,
                   double radius, int roundedCorners)
{
    const QSize pixels(std::max(1, int(std::ceil(size.width() * dpr))), std::max(1, int(std::ceil(size.height() * dpr))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    const QRectF rect(QPointF(0, 0), size);
    QPainter painter(&image);
    if (layers.material)
        painter.fillRect(rect, materialGradient(theme.palette, rect, *layers.material));
    if (layers.fill)
        painter.fillRect(rect, *layers.fill);
    if (layers.panelChrome)
        drawPanelChrome(painter, theme.palette, rect, kind);
    if (radius > 0 && (roundedCorners & 0xf) != 0) {
        // The corners left square take back their quarter of the rectangle.
        QPainterPath outline = surfacePath(SurfaceShape::roundedRectangle, rect, radius);
        const QSizeF quarter = size / 2;
        const QPointF corners[] = {rect.topLeft(), {rect.center().x(), rect.top()}, {rect.left(), rect.center().y()},
                                   rect.center()};
        for (int corner = 0; corner < 4; ++corner) {
            if ((roundedCorners & (1 << corner)) == 0) {
                QPainterPath square;
                square.addRect(QRectF(corners[corner], quarter));
                outline = outline.united(square);
            }
        }
        QPainterPath outside;
        outside.addRect(rect);
        outside.addPath(outline);
        outside.setFillRule(Qt::OddEvenFill);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(outside, Qt::black);
    }
    return image;
}

namespace {

// Paints the canvas layers for a page of `size` over `area` (which may reach past it by part of a pixel).
void paintPageLayers(QPainter& painter, const ThemePalette& p, const YPageBackgroundValues& v, QSizeF size,
                     const QRectF& area)
{
    const QRectF rect(QPointF(0, 0), size);
    if (v.materialLayer) {
        // Nothing shows through the window here, so the frosted layer is laid down opaque.
        const YMaterial material = p.isDark() ? YMaterial::hudWindow : YMaterial::underWindowBackground;
        QColor top = materialTop(p, material);
        QColor bottom = materialBase(p, material);
        top.setAlphaF(1);
        bottom.setAlphaF(1);
        QLinearGradient g(rect.topLeft(), rect.bottomLeft());
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        painter.fillRect(area, g);
    }
    painter.fillRect(area, withOpacity(p.background, v.backgroundOpacity));
    if (!v.gradients)
        return;

    painter.fillRect(area, diagonal(rect, {withOpacity(kWhite, v.e), withOpacity(p.accent, v.w),
                                           withOpacity(p.info, v.v), withOpacity(kWhite, v.u)}));
    {
        // The blur of these wide radial glows (28 and 34) only softens an already soft ramp; it is left out.
        QRadialGradient g(rect.topLeft(), 780);
        const QColor info = withOpacity(p.info, v.o);
        g.setColorAt(0, withOpacity(p.accent, v.t));
        g.setColorAt(0.5, info);
        g.setColorAt(1, clearOf(info));
        painter.save();
        painter.setOpacity(v.x1);
        painter.fillRect(area, g);
        painter.restore();
    }
    {
        QRadialGradient g(rect.bottomRight(), 920);
        const double start = 80.0 / 920.0;
        const QColor soft = withOpacity(p.accentSoft, v.l);
        g.setColorAt(0, withOpacity(kWhite, v.m));
        g.setColorAt(start, withOpacity(kWhite, v.m));
        g.setColorAt(start + (1 - start) / 2, soft);
        g.setColorAt(1, clearOf(soft));
        painter.save();
        painter.setOpacity(v.x2);
        painter.fillRect(area, g);
        painter.restore();
    }
}

} // namespace

bool pageBackgroundIsOpaque(const ThemePalette& p, const YPageBackgroundValues& v)
{
    return (v.materialLayer || v.backgroundOpacity >= 1) && p.background.alpha() == 255;
}

void paintPageBackground(QImage& image, QPoint at, const ThemePalette& p, const YPageBackgroundValues& v, QSizeF size,
                         double dpr)
{
    const QSize pixels(std::max(1, int(std::ceil(size.width() * dpr))), std::max(1, int(std::ceil(size.height() * dpr))));
    // A canvas holds nothing but wide, smooth ramps: painted four times smaller and grown back, it differs by
    // a level at most, for a sixteenth of the work (and of the memory touched) of a picture of its size.
    constexpr int factor = 4;
    if (pixels.width() < 8 * factor || pixels.height() < 8 * factor) {
        QImage piece(pixels, QImage::Format_ARGB32_Premultiplied);
        piece.fill(Qt::transparent);
        {
            QPainter painter(&piece);
            painter.scale(dpr, dpr);
            paintPageLayers(painter, p, v, size, QRectF(QPointF(0, 0), QSizeF(pixels) / dpr));
        }
        const QRect target = QRect(at, pixels) & image.rect();
        for (int y = target.top(); y <= target.bottom(); ++y) {
            std::memcpy(image.scanLine(y) + target.left() * 4, piece.constScanLine(y - at.y()) + (target.left() - at.x()) * 4,
                        size_t(target.width()) * 4);
        }
        return;
    }
    QImage small((pixels.width() + factor - 1) / factor, (pixels.height() + factor - 1) / factor,
                 QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        QPainter painter(&small);
        painter.scale(dpr / factor, dpr / factor);
        // Every small pixel is covered whole, the last ones reaching past the page by part of a pixel.
        paintPageLayers(painter, p, v, size, QRectF(QPointF(0, 0), QSizeF(small.size()) * factor / dpr));
    }
    bilinearGrow<Argb>(small, factor, image, at, pixels);
}

QImage renderPageBackground(const ThemePalette& p, const YPageBackgroundValues& v, QSizeF size, double dpr)
{
    const QSize pixels(std::max(1, int(std::ceil(size.width() * dpr))), std::max(1, int(std::ceil(size.height() * dpr))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    paintPageBackground(image, QPoint(0, 0), p, v, size, dpr);
    image.setDevicePixelRatio(dpr);
    // Opaque, it is shown without blending.
    if (pageBackgroundIsOpaque(p, v))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace yorvane
