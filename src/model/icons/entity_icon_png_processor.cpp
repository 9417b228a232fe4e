#include "model/icons/entity_icon_png_processor.h"

#include "model/icons/entity_icon_byte_label.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane::EntityIconPNGProcessor {

namespace {

constexpr qint64 minimumSide = 128;
constexpr qint64 maximumSide = 512;
constexpr qint64 retrySide = 256;
// A chosen file is untrusted: a few megabytes of PNG can claim a canvas that unpacks to gigabytes.
constexpr int maximumSourceSide = 8192;
constexpr int maximumDecodedMegabytes = 128;

bool hasPngSignature(const QByteArray& bytes)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return bytes.startsWith(signature);
}

quint32 bigEndian32(const QByteArray& bytes, qsizetype at)
{
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData()) + at;
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

// Whether the file's chunks are laid out as a PNG's and its header claims a size an icon source may have,
// read from the bytes alone. The image library trusts a chunk's length before it reads the chunk: a file of
// a few dozen bytes claiming a text chunk of gigabytes makes it reserve that much, before any size check of
// ours could run. So every chunk must fit in the file, the first one is a well-formed IHDR, and one IDAT
// comes before the end.
bool hasUsableStructure(const QByteArray& bytes)
{
    constexpr qsizetype signatureBytes = 8;
    constexpr qsizetype chunkOverhead = 12; // length, type, CRC
    constexpr quint32 headerBytes = 13;
    qsizetype at = signatureBytes;
    bool first = true;
    bool sawData = false;
    while (at < bytes.size()) {
        if (bytes.size() - at < chunkOverhead)
            return false;
        const quint32 length = bigEndian32(bytes, at);
        if (length > quint32(bytes.size() - at - chunkOverhead))
            return false;
        const QByteArray type = bytes.mid(at + 4, 4);
        if (first) {
            if (type != "IHDR" || length != headerBytes)
                return false;
            const quint32 width = bigEndian32(bytes, at + 8);
            const quint32 height = bigEndian32(bytes, at + 12);
            const auto depth = uchar(bytes[at + 16]);
            const auto colour = uchar(bytes[at + 17]);
            const bool depthFits = (colour == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16))
                || (colour == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8))
                || ((colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16));
            if (width == 0 || height == 0 || width > quint32(maximumSourceSide) || height > quint32(maximumSourceSide)
                || !depthFits || bytes[at + 18] != 0 || bytes[at + 19] != 0 || uchar(bytes[at + 20]) > 1)
                return false;
            first = false;
        } else if (type == "IHDR") {
            return false;
        }
        if (type == "IDAT")
            sawData = true;
        if (type == "IEND")
            break;
        at += chunkOverhead + qsizetype(length);
    }
    return !first && sawData;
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

QByteArray preparedPNG(const QByteArray& fileBytes, qint64 maxInputBytes, qint64 targetSize, qint64 maxOutputBytes)
{
    if (fileBytes.size() > maxInputBytes)
        throw EntityIconPreparationError(u"PNG is too large. Max size is "_s + EntityIconByteLabel::string(maxInputBytes)
                                         + u'.');
    if (!hasPngSignature(fileBytes))
        throw EntityIconPreparationError(u"Workspace icon uploads must be PNG files."_s);
    if (!hasUsableStructure(fileBytes))
        throw EntityIconPreparationError(u"Could not read this PNG file."_s);
    // Qt's cap on one decoded image (in megabytes, for every reader of the process), kept at its default
    // here: an icon source never needs more, and no other reader of this program asks for more.
    QImageReader::setAllocationLimit(maximumDecodedMegabytes);
    QBuffer source;
    source.setData(fileBytes);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source, "png");
    // The header's size is read again by Qt before anything is decoded.
    const QSize claimed = reader.size();
    QImage image;
    if (claimed.isValid() && claimed.width() <= maximumSourceSide && claimed.height() <= maximumSourceSide)
        image = reader.read();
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
