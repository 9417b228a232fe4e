#include "model/icons/entity_icon_png_processor.h"

#include "model/icons/entity_icon_byte_label.h"
#include "model/images/checked_image_reader.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane::EntityIconPNGProcessor {

namespace {

constexpr qint64 minimumSide = 128;
constexpr qint64 maximumSide = 512;
constexpr qint64 retrySide = 256;

bool hasPngSignature(const QByteArray& bytes)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return bytes.startsWith(signature);
}

// One square render: the whole image scaled to fit (up or down), centred, the free bands transparent.
QByteArray renderPNG(const QImage& image, qint64 sideInPixels)
{
    const int side = int(sideInPixels);
    QImage canvas(side, side, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        throw EntityIconPreparationError(u"Could not prepare PNG for upload."_s);
    canvas.fill(Qt::transparent);

    double w = image.width();
    double h = image.height();
    if (w <= 0 || h <= 0)
        w = h = side;
    const double scale = std::min(side / w, side / h);
    const QRectF target((side - w * scale) / 2.0, (side - h * scale) / 2.0, w * scale, h * scale);
    {
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
    }

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(canvas) || png.isEmpty())
        throw EntityIconPreparationError(u"Could not prepare PNG for upload."_s);
    return png;
}

} // namespace

// A chosen file is untrusted: a few megabytes of PNG can claim a canvas that unpacks to gigabytes, and a few
// dozen bytes a chunk of gigabytes. The shared reader checks the bytes; an icon's source is smaller still.
CheckedImageReader::Limits sourceLimits()
{
    CheckedImageReader::Limits limits;
    limits.maximumSide = 8192;
    limits.maximumDecodedBytes = qint64(128) * 1024 * 1024;
    return limits;
}

QByteArray preparedPNG(const QByteArray& fileBytes, qint64 maxInputBytes, qint64 targetSize, qint64 maxOutputBytes)
{
    if (fileBytes.size() > maxInputBytes)
        throw EntityIconPreparationError(u"PNG is too large. Max size is "_s + EntityIconByteLabel::string(maxInputBytes)
                                         + u'.');
    if (!hasPngSignature(fileBytes))
        throw EntityIconPreparationError(u"Workspace icon uploads must be PNG files."_s);
    // The signature above makes the reader take the bytes as a PNG or refuse them.
    const QImage image = CheckedImageReader::readBytes(fileBytes, {}, Qt::KeepAspectRatio, sourceLimits());
    if (image.isNull())
        throw EntityIconPreparationError(u"Could not read this PNG file."_s);

    // The retries look at the side that was asked for, not at the clamped one.
    QByteArray png = renderPNG(image, std::clamp(targetSize, minimumSide, maximumSide));
    if (targetSize > retrySide && png.size() > maxOutputBytes)
        png = renderPNG(image, retrySide);
    if (targetSize > minimumSide && png.size() > maxOutputBytes)
        png = renderPNG(image, minimumSide);
    if (png.size() > maxOutputBytes)
        throw EntityIconPreparationError(u"Prepared PNG is still larger than "_s
                                         + EntityIconByteLabel::string(maxOutputBytes)
                                         + u". Try a simpler square PNG."_s);
    return png;
}

} // namespace yorvane::EntityIconPNGProcessor
