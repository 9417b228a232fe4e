/*
 * Paints a picture so that it fills an item with rounded corners. The setters store a value, emit
 * their signal and call update(), which schedules paint(); paint() clips to the outline and draws
 * the part picked by coveringSource().
 */
#include "features/workspace/entity_icon_image.h"

#include <QPainter>
#include <QPainterPath>

namespace yorvane {

namespace {

// The part of the image that covers `target` without distorting it.
QRectF coveringSource(const QSizeF& image, const QSizeF& target)
{
    // Keeps the divisions below away from zero sizes.
    if (target.isEmpty() || image.isEmpty())
        return QRectF(QPointF(0, 0), image);
    // The larger ratio leaves no gap: a 200x100 image on a 50x50 target gives max(0.25, 0.5) =
    // 0.5, so a 100x100 part starting at (50, 0) is shown.
    const qreal scale = std::max(target.width() / image.width(), target.height() / image.height());
    const QSizeF shown(target.width() / scale, target.height() / scale);
    return QRectF(QPointF((image.width() - shown.width()) / 2, (image.height() - shown.height()) / 2), shown);
}

} // namespace

EntityIconImage::EntityIconImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void EntityIconImage::setImage(const QImage& image)
{
    // The key identifies the image data, not its look: an equal picture loaded separately counts
    // as new.
    if (image_.cacheKey() == image.cacheKey())
        return;
    image_ = image;
    Q_EMIT imageChanged();
    update();
}

void EntityIconImage::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius_, radius))
        return;
    radius_ = radius;
    Q_EMIT radiusChanged();
    update();
}

void EntityIconImage::paint(QPainter* painter)
{
    if (image_.isNull())
        return;
    const QRectF target = boundingRect();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath outline;
    outline.addRoundedRect(target, radius_, radius_);
    painter->setClipPath(outline);
    painter->drawImage(target, image_, coveringSource(image_.size(), target.size()));
}

} // namespace yorvane
