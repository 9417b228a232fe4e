#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// An image drawn to fill a rounded square: scaled to cover it, keeping its aspect ratio, with what overflows
// cut evenly from both sides. Draws nothing without an image.
class EntityIconImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // A QImage, or nothing; typed loosely as QML has no image value type.
    Q_PROPERTY(QVariant image READ imageValue WRITE setImageValue NOTIFY imageChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)

public:
    explicit EntityIconImage(QQuickItem* parent = nullptr);

    const QImage& image() const { return image_; }
    void setImage(const QImage& image);
    QVariant imageValue() const { return image_.isNull() ? QVariant() : QVariant(image_); }
    void setImageValue(const QVariant& image) { setImage(image.value<QImage>()); }
    bool hasImage() const { return !image_.isNull(); }
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void imageChanged();
    void radiusChanged();

private:
    QImage image_;
    qreal radius_ = 0;
};

} // namespace yorvane
