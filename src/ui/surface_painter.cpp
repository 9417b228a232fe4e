#include "ui/surface_painter.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

std::optional<QColor> optionalColor(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    const QColor c = v.value<QColor>();
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<double> optionalNumber(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

SurfaceShape toShape(SurfacePainter::Shape shape)
{
    switch (shape) {
    case SurfacePainter::Capsule:
        return SurfaceShape::capsule;
    case SurfacePainter::Circle:
        return SurfaceShape::circle;
    case SurfacePainter::RoundedRectangle:
        break;
    }
    return SurfaceShape::roundedRectangle;
}

QString colorKey(const std::optional<QColor>& c) { return c ? c->name(QColor::HexArgb) : u"-"_s; }

QString layersKey(const SurfaceLayers& l)
{
    return u"%1|%2|%3|%4|%5|%6|%7|%8|%9"_s.arg(l.glow)
        .arg(l.material ? int(*l.material) : -1)
        .arg(colorKey(l.fill))
        .arg(l.tint)
        .arg(l.sheen)
        .arg(l.panelChrome)
        .arg(colorKey(l.stroke))
        .arg(l.lineWidth)
        .arg(l.strokeInside)
        + u"|%1|%2|%3"_s.arg(l.shadowColor.name(QColor::HexArgb)).arg(l.shadowRadius).arg(l.shadowY);
}

// Rendered images shared by equal surfaces; keyed by everything that reaches the pixels.
QCache<QString, QImage>& imageCache()
{
    static QCache<QString, QImage> cache(96 * 1024 * 1024);
    return cache;
}

} // namespace

SurfacePainter::SurfacePainter(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setAntialiasing(true);
    connect(YTheme::notifier(), &YTheme::presetChanged, this, &SurfacePainter::refresh);
    connect(this, &SurfacePainter::appearanceChanged, this, &SurfacePainter::refresh);
    refresh();
}

SurfaceLayers SurfacePainter::layers() const
{
    const auto kind = YSurfaceKind(int(kind_));
    switch (style_) {
    case Surface:
        return surfaceLayers(kind, stroke_, shadow_, elevated_);
    case ShapeSurface: {
        ShapeSurfaceRequest r;
        r.kind = kind;
        r.fill = optionalColor(fill_);
        r.fillOpacity = optionalNumber(fillOpacity_);
        r.stroke = stroke_;
        r.strokeColor = optionalColor(strokeColor_);
        r.lineWidth = lineWidth_;
        r.shadow = shadow_;
        return shapeSurfaceLayers(r);
    }
    case Panel:
        return panelSurfaceLayers(kind);
    case Page:
        break;
    }
    return {};
}

void SurfacePainter::refresh()
{
    const double m = style_ == Page || style_ == Panel ? 0.0 : surfaceMargin(layers());
    if (m != margin_) {
        margin_ = m;
        Q_EMIT marginChanged();
    }
    update();
}

void SurfacePainter::paint(QPainter* painter)
{
    const QSizeF size(width(), height());
    if (size.isEmpty())
        return;
    // A page is not cached: an image of it would hold one more copy of the window's size for each size the
    // window has had.
    if (style_ == Page) {
        paintPageBackground(*painter, size);
        return;
    }
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const ThemePreset preset = YTheme::currentPreset();
    const QString key = u"%1|%2|%3|%4|%5x%6@%7|%8|"_s.arg(int(style_))
                            .arg(int(preset))
                            .arg(int(shape_))
                            .arg(radius_)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(dpr)
                            .arg(margin_)
        + layersKey(layers()) + u"|%1"_s.arg(int(kind_));
    if (const QImage* cached = imageCache().object(key)) {
        painter->drawImage(QRectF(QPointF(0, 0), size), *cached);
        return;
    }
    QImage image;
    if (style_ == Panel) {
        image = renderPanel(layers(), YSurfaceKind(int(kind_)), size, dpr);
    } else {
        const QSizeF shapeSize(size.width() - 2 * margin_, size.height() - 2 * margin_);
        image = renderSurface(layers(), toShape(shape_), shapeSize, radius_, margin_, dpr);
    }
    painter->drawImage(QRectF(QPointF(0, 0), size), image);
    const qsizetype cost = image.sizeInBytes();
    imageCache().insert(key, new QImage(std::move(image)), cost);
}

QSGNode* SurfacePainter::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    if (style_ != Page)
        return QQuickPaintedItem::updatePaintNode(oldNode, data);
    const QSizeF size(width(), height());
    if (size.isEmpty() || !window()) {
        delete oldNode;
        return nullptr;
    }
    const double dpr = window()->effectiveDevicePixelRatio();
    QImage image(QSize(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paintPageBackground(painter, size);
    }
    // A new node with each new canvas (the size or the preset changed), which takes its texture along when
    // it goes. The texture keeps its own copy; the image goes when this returns.
    delete oldNode;
    QSGImageNode* node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(image));
    node->setRect(QRectF(QPointF(0, 0), size));
    node->setFiltering(QSGTexture::Linear);
    return node;
}

void SurfacePainter::setStyle(Style style)
{
    if (style_ == style)
        return;
    style_ = style;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setKind(YTheme::SurfaceKind kind)
{
    if (kind_ == kind)
        return;
    kind_ = kind;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setShape(Shape shape)
{
    if (shape_ == shape)
        return;
    shape_ = shape;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setRadius(double radius)
{
    if (radius_ == radius)
        return;
    radius_ = radius;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setStroke(bool stroke)
{
    if (stroke_ == stroke)
        return;
    stroke_ = stroke;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setShadow(bool shadow)
{
    if (shadow_ == shadow)
        return;
    shadow_ = shadow;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setElevated(bool elevated)
{
    if (elevated_ == elevated)
        return;
    elevated_ = elevated;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setFill(const QVariant& fill)
{
    if (fill_ == fill)
        return;
    fill_ = fill;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setFillOpacity(const QVariant& opacity)
{
    if (fillOpacity_ == opacity)
        return;
    fillOpacity_ = opacity;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setStrokeColor(const QVariant& color)
{
    if (strokeColor_ == color)
        return;
    strokeColor_ = color;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setLineWidth(double width)
{
    if (lineWidth_ == width)
        return;
    lineWidth_ = width;
    Q_EMIT appearanceChanged();
}

} // namespace yorvane
