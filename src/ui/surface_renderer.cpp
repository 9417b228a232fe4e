#include "ui/surface_renderer.h"

#include "ui/color_hex.h"
#include "ui/y_theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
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

// One box pass along rows (horizontal) or columns of a premultiplied ARGB32 image; outside the image counts
// as transparent.
// Both passes walk memory row by row: a column pass keeps one running sum per column, so it reads whole rows
// instead of striding down each column.
void boxPass(const QImage& src, QImage& dst, int radius, bool horizontal)
{
    const int w = src.width();
    const int h = src.height();
    // Dividing by the window is a multiply and a shift: with the divisor rounded up, the quotient is exact for
    // every sum a window of 8-bit channels can reach.
    const quint64 reciprocal = ((quint64(1) << 32) + quint64(2 * radius)) / quint64(2 * radius + 1);
    auto divide = [reciprocal](int sum) { return int((quint64(sum) * reciprocal) >> 32); };
    const qsizetype srcStride = src.bytesPerLine() / qsizetype(sizeof(QRgb));
    const qsizetype dstStride = dst.bytesPerLine() / qsizetype(sizeof(QRgb));
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constBits());
    QRgb* out = reinterpret_cast<QRgb*>(dst.bits());
    if (horizontal) {
        for (int y = 0; y < h; ++y) {
            const QRgb* row = in + y * srcStride;
            QRgb* target = out + y * dstStride;
            int sa = 0, sr = 0, sg = 0, sb = 0;
            auto add = [&](int x, int sign) {
                if (x < 0 || x >= w)
                    return;
                const QRgb p = row[x];
                sa += sign * qAlpha(p);
                sr += sign * qRed(p);
                sg += sign * qGreen(p);
                sb += sign * qBlue(p);
            };
            for (int x = -radius; x <= radius; ++x)
                add(x, 1);
            for (int x = 0; x < w; ++x) {
                target[x] = qRgba(divide(sr), divide(sg), divide(sb), divide(sa));
                add(x - radius, -1);
                add(x + radius + 1, 1);
            }
        }
        return;
    }
    std::vector<int> sums(size_t(w) * 4, 0);
    auto addRow = [&](int y, int sign) {
        if (y < 0 || y >= h)
            return;
        const QRgb* row = in + y * srcStride;
        int* s = sums.data();
        for (int x = 0; x < w; ++x, s += 4) {
            const QRgb p = row[x];
            s[0] += sign * qAlpha(p);
            s[1] += sign * qRed(p);
            s[2] += sign * qGreen(p);
            s[3] += sign * qBlue(p);
        }
    };
    for (int y = -radius; y <= radius; ++y)
        addRow(y, 1);
    for (int y = 0; y < h; ++y) {
        QRgb* target = out + y * dstStride;
        const int* s = sums.data();
        for (int x = 0; x < w; ++x, s += 4)
            target[x] = qRgba(divide(s[1]), divide(s[2]), divide(s[3]), divide(s[0]));
        addRow(y - radius, -1);
        addRow(y + radius + 1, 1);
    }
}

void drawGlow(QPainter& painter, const QPainterPath& path, const QRectF& shapeRect, const QSize& imageSize,
              double dpr)
{
    const ThemePalette p = YTheme::palette();
    const YGlassCardLayers v = YGlassCardLayers::current();
    QImage glow(imageSize, QImage::Format_ARGB32_Premultiplied);
    glow.setDevicePixelRatio(dpr);
    glow.fill(Qt::transparent);
    {
        QPainter gp(&glow);
        gp.setRenderHint(QPainter::Antialiasing);
        const QColor accent = withOpacity(p.accent, v.glowAccent);
        const QColor info = withOpacity(p.info, v.glowInfo);
        gp.fillPath(path, diagonal(shapeRect, {accent, info, clearOf(info)}));
    }
    blurImage(glow, sigmaFor(v.glowBlurRadius) * dpr);
    {
        QPainter gp(&glow);
        gp.setRenderHint(QPainter::Antialiasing);
        QPen pen(QBrush(diagonal(shapeRect, {withOpacity(kWhite, v.glowStrokeFirst),
                                             withOpacity(p.accent, v.glowStrokeAccent),
                                             withOpacity(kWhite, v.glowStrokeLast)})),
                 v.glowLineWidth);
        gp.strokePath(path, pen);
    }
    painter.save();
    painter.setOpacity(v.glowOpacity);
    painter.drawImage(QPointF(0, 0), glow);
    painter.restore();
}

void fillMaterial(QPainter& painter, const QPainterPath& path, const QRectF& rect, YMaterial material)
{
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, materialTopColor(material));
    g.setColorAt(1, materialBottomColor(material));
    painter.fillPath(path, g);
}

// The colour a material is made of, before the gentle top-to-bottom shading.
QColor materialBase(YMaterial material)
{
    const ThemePalette p = YTheme::palette();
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

void drawPanelChrome(QPainter& painter, const QRectF& rect, YSurfaceKind kind)
{
    const bool dark = YTheme::palette().isDark();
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

QColor materialTopColor(YMaterial material)
{
    const QColor base = materialBase(material);
    return mixWithWhite(base, YTheme::palette().isDark() ? 0.05 : 0.35);
}

QColor materialBottomColor(YMaterial material) { return materialBase(material); }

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
    if (sigma < 0.5 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A wide blur keeps no detail finer than a few pixels, so it is done on a smaller copy and scaled back:
    // the work falls with the square of the factor and the result cannot be told apart.
    const int factor = std::clamp(int(sigma / 2), 1, 4);
    if (factor > 1 && image.width() >= 4 * factor && image.height() >= 4 * factor) {
        const QSize full = image.size();
        const double dpr = image.devicePixelRatio();
        QImage small = image.scaled((full.width() + factor - 1) / factor, (full.height() + factor - 1) / factor,
                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        blurImage(small, sigma / factor);
        image = small.scaled(full, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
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
        boxPass(image, tmp, radius, true);
        boxPass(tmp, image, radius, false);
    }
}

QImage renderSurface(const SurfaceLayers& layers, SurfaceShape shape, QSizeF shapeSize, double radius, double margin,
                     double dpr)
{
    const QSizeF logical(shapeSize.width() + 2 * margin, shapeSize.height() + 2 * margin);
    const QSize pixels(std::max(1, int(std::ceil(logical.width() * dpr))),
                       std::max(1, int(std::ceil(logical.height() * dpr))));
    QImage content(pixels, QImage::Format_ARGB32_Premultiplied);
    content.setDevicePixelRatio(dpr);
    content.fill(Qt::transparent);
    if (shapeSize.isEmpty())
        return content;

    const ThemePalette p = YTheme::palette();
    const QRectF rect(margin, margin, shapeSize.width(), shapeSize.height());
    const QPainterPath path = surfacePath(shape, rect, radius);
    {
        QPainter painter(&content);
        painter.setRenderHint(QPainter::Antialiasing);
        if (layers.glow)
            drawGlow(painter, path, rect, pixels, dpr);
        if (layers.material)
            fillMaterial(painter, path, rect, *layers.material);
        if (layers.fill)
            painter.fillPath(path, *layers.fill);
        if (layers.tint) {
            const YGlassCardTint t = YGlassCardTint::current();
            painter.fillPath(path, diagonal(rect, {withOpacity(kWhite, t.topOpacity), withOpacity(p.accent, t.accentOpacity),
                                                   withOpacity(kWhite, t.bottomOpacity)}));
        }
        if (layers.sheen) {
            const YGlassCardLayers v = YGlassCardLayers::current();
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
        return content;

    // The shadow follows the alpha of everything drawn, like a shadow cast by the composed view.
    QImage shadow(pixels, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(dpr);
    shadow.fill(Qt::transparent);
    {
        QPainter sp(&shadow);
        sp.drawImage(QPointF(0, layers.shadowY), content);
        sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        sp.fillRect(QRectF(QPointF(0, 0), logical), layers.shadowColor);
    }
    blurImage(shadow, sigmaFor(layers.shadowRadius) * dpr);
    {
        QPainter sp(&shadow);
        sp.drawImage(QPointF(0, 0), content);
    }
    return shadow;
}

QImage renderPanel(const SurfaceLayers& layers, YSurfaceKind kind, QSizeF size, double dpr, double radius,
                   int roundedCorners)
{
    const QSize pixels(std::max(1, int(std::ceil(size.width() * dpr))), std::max(1, int(std::ceil(size.height() * dpr))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    const QRectF rect(QPointF(0, 0), size);
    QPainter painter(&image);
    if (layers.material) {
        QLinearGradient g(rect.topLeft(), rect.bottomLeft());
        g.setColorAt(0, materialTopColor(*layers.material));
        g.setColorAt(1, materialBottomColor(*layers.material));
        painter.fillRect(rect, g);
    }
    if (layers.fill)
        painter.fillRect(rect, *layers.fill);
    if (layers.panelChrome)
        drawPanelChrome(painter, rect, kind);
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

void paintPageBackground(QPainter& painter, QSizeF size)
{
    const ThemePalette p = YTheme::palette();
    const YPageBackgroundValues v = YPageBackgroundValues::current();
    const QRectF rect(QPointF(0, 0), size);
    painter.save();
    const auto restore = qScopeGuard([&painter] { painter.restore(); });
    painter.setRenderHint(QPainter::Antialiasing);
    if (v.materialLayer) {
        // Nothing shows through the window here, so the frosted layer is laid down opaque.
        QColor top = materialTopColor(p.isDark() ? YMaterial::hudWindow : YMaterial::underWindowBackground);
        QColor bottom = materialBottomColor(p.isDark() ? YMaterial::hudWindow : YMaterial::underWindowBackground);
        top.setAlphaF(1);
        bottom.setAlphaF(1);
        QLinearGradient g(rect.topLeft(), rect.bottomLeft());
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        painter.fillRect(rect, g);
    }
    painter.fillRect(rect, withOpacity(p.background, v.backgroundOpacity));
    if (!v.gradients)
        return;

    painter.fillRect(rect, diagonal(rect, {withOpacity(kWhite, v.e), withOpacity(p.accent, v.w),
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
        painter.fillRect(rect, g);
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
        painter.fillRect(rect, g);
        painter.restore();
    }
}

} // namespace yorvane
