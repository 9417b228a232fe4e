#include "model/images/checked_image_reader.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QFile>
#include <QImageReader>
#include <QSemaphore>

#include <algorithm>
#include <array>
#include <cstring>

namespace yorvane {

namespace {

using Header = CheckedImageReader::Header;
using Limits = CheckedImageReader::Limits;

quint32 bigEndian32(const uchar* b) { return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3]; }
quint16 bigEndian16(const uchar* b) { return quint16(b[0] << 8 | b[1]); }

bool readExactly(QIODevice& device, void* into, qint64 count)
{
    return device.read(static_cast<char*>(into), count) == count;
}

qint64 remaining(const QIODevice& device) { return device.size() - device.pos(); }

// The CRC-32 of PNG's chunks (ISO 3309, as zlib computes it).
quint32 crcUpdate(quint32 crc, const uchar* data, qint64 count)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (qint64 i = 0; i < count; ++i)
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return crc;
}

// The claim alone: each side and the number of pixels. What the decode will hold is counted apart, for the
// size it is read at.
bool fits(QSize size, const Limits& limits)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= limits.maximumSide
           && size.height() <= limits.maximumSide && qint64(size.width()) * size.height() <= limits.maximumPixels;
}

qint64 ceilDiv(qint64 value, qint64 by) { return (value + by - 1) / by; }

// A PNG: the signature, a well-formed IHDR first, every chunk inside the file with its checksum right, no
// chunk but image data larger than the limit, image data before the end chunk. The image library reserves a
// chunk's claimed length before it reads the chunk, so a lying length is refused here, not there.
std::optional<Header> inspectPng(QIODevice& device, const Limits& limits)
{
    static const uchar signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    uchar start[8];
    if (!readExactly(device, start, 8) || std::memcmp(start, signature, 8) != 0)
        return std::nullopt;
    QSize size;
    Header header{QByteArrayLiteral("png"), {}};
    bool first = true;
    bool sawData = false;
    std::array<uchar, 64 * 1024> block{};
    while (true) {
        uchar head[8];
        if (!readExactly(device, head, 8))
            return std::nullopt;
        const quint32 length = bigEndian32(head);
        const uchar* type = head + 4;
        for (int i = 0; i < 4; ++i) {
            if (!((type[i] >= 'A' && type[i] <= 'Z') || (type[i] >= 'a' && type[i] <= 'z')))
                return std::nullopt;
        }
        const QByteArrayView name(reinterpret_cast<const char*>(type), 4);
        if (length > 0x7fffffffu || qint64(length) + 4 > remaining(device))
            return std::nullopt;
        const bool data = name == "IDAT";
        if (!data && qint64(length) > limits.maximumChunkBytes)
            return std::nullopt;
        if (first != (name == "IHDR"))
            return std::nullopt;
        quint32 crc = crcUpdate(0xffffffffu, type, 4);
        if (first) {
            if (length != 13 || !readExactly(device, block.data(), 13))
                return std::nullopt;
            const uchar* h = block.data();
            const uchar depth = h[8];
            const uchar colour = h[9];
            const bool depthFits = (colour == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16))
                || (colour == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8))
                || ((colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16));
            if (!depthFits || h[10] != 0 || h[11] != 0 || h[12] > 1 || bigEndian32(h) > 0x7fffffffu
                || bigEndian32(h + 4) > 0x7fffffffu)
                return std::nullopt;
            size = QSize(int(bigEndian32(h)), int(bigEndian32(h + 4)));
            if (!fits(size, limits))
                return std::nullopt;
            header.bitsPerSample = depth;
            header.interlaced = h[12] == 1;
            header.pngColourType = colour;
            crc = crcUpdate(crc, h, 13);
            first = false;
        } else {
            for (qint64 left = length; left > 0;) {
                const qint64 step = std::min<qint64>(left, qint64(block.size()));
                if (!readExactly(device, block.data(), step))
                    return std::nullopt;
                crc = crcUpdate(crc, block.data(), step);
                left -= step;
            }
        }
        uchar stored[4];
        if (!readExactly(device, stored, 4) || bigEndian32(stored) != (crc ^ 0xffffffffu))
            return std::nullopt;
        if (data)
            sawData = true;
        if (name == "IEND") {
            header.size = size;
            return sawData ? std::optional(header) : std::nullopt;
        }
    }
}

// A JPEG: segments whose lengths fit in the file up to the start of the scan, a frame of a size the limits
// allow, and an end marker where the file ends (a cut file makes the decoder complain on the console).
std::optional<Header> inspectJpeg(QIODevice& device, const Limits& limits)
{
    const qint64 begin = device.pos();
    uchar soi[2];
    if (!readExactly(device, soi, 2) || soi[0] != 0xff || soi[1] != 0xd8)
        return std::nullopt;
    QSize size;
    int components = 0;
    int sampling[4][2] = {};
    bool progressive = false;
    bool scansApart = false;
    while (true) {
        uchar marker = 0;
        if (!readExactly(device, &marker, 1) || marker != 0xff)
            return std::nullopt;
        while (marker == 0xff) {
            if (!readExactly(device, &marker, 1))
                return std::nullopt;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue;
        if (marker == 0xd8 || marker == 0xd9 || marker == 0x00)
            return std::nullopt;
        uchar lengthBytes[2];
        if (!readExactly(device, lengthBytes, 2))
            return std::nullopt;
        const qint64 length = bigEndian16(lengthBytes);
        if (length < 2 || length - 2 > remaining(device))
            return std::nullopt;
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            uchar f[6];
            if (length < 8 || !size.isEmpty() || !readExactly(device, f, 6))
                return std::nullopt;
            size = QSize(bigEndian16(f + 3), bigEndian16(f + 1));
            if (!fits(size, limits))
                return std::nullopt;
            components = f[5];
            if (components < 1 || components > 4 || length != 8 + 3 * qint64(components))
                return std::nullopt;
            uchar c[12];
            if (!readExactly(device, c, 3 * components))
                return std::nullopt;
            for (int i = 0; i < components; ++i) {
                sampling[i][0] = std::max(1, c[3 * i + 1] >> 4);
                sampling[i][1] = std::max(1, c[3 * i + 1] & 0x0f);
            }
            // Progressive frames, of Huffman or arithmetic coding.
            progressive = marker == 0xc2 || marker == 0xc6 || marker == 0xca || marker == 0xce;
            continue;
        }
        if (marker == 0xda) {
            uchar count = 0;
            if (length < 3 || !readExactly(device, &count, 1))
                return std::nullopt;
            // A first scan without every component: the others follow in scans of their own.
            scansApart = count < components;
            break;
        }
        if (!device.seek(device.pos() + length - 2))
            return std::nullopt;
    }
    if (size.isEmpty())
        return std::nullopt;
    // The end marker, perhaps followed by a little padding.
    const qint64 tail = std::min<qint64>(device.size() - begin, 4096);
    if (!device.seek(device.size() - tail))
        return std::nullopt;
    if (!device.read(tail).contains("\xff\xd9"))
        return std::nullopt;
    Header header{QByteArrayLiteral("jpeg"), size};
    if (progressive || scansApart) {
        // The library's whole-picture coefficient buffer: 64 coefficients of 2 bytes for each block of each
        // component, in rows and columns of whole units of its sampling.
        int most[2] = {1, 1};
        for (int i = 0; i < components; ++i) {
            most[0] = std::max(most[0], sampling[i][0]);
            most[1] = std::max(most[1], sampling[i][1]);
        }
        for (int i = 0; i < components; ++i) {
            const qint64 across = ceilDiv(ceilDiv(qint64(size.width()) * sampling[i][0], most[0]), 8);
            const qint64 down = ceilDiv(ceilDiv(qint64(size.height()) * sampling[i][1], most[1]), 8);
            header.coefficientBytes += ceilDiv(across, sampling[i][0]) * sampling[i][0]
                                       * ceilDiv(down, sampling[i][1]) * sampling[i][1] * 64 * 2;
        }
    }
    return header;
}

std::optional<Header> inspectOther(QIODevice& device, const Limits& limits)
{
    const qint64 begin = device.pos();
    const QByteArray format = QImageReader::imageFormat(&device);
    // PNG and JPEG are only ever read through the checks above: content that Qt would take for one of them
    // without their signature is refused.
    if (format.isEmpty() || format == "png" || format == "jpeg" || format == "jpg")
        return std::nullopt;
    device.seek(begin);
    QImageReader reader(&device, format);
    const QSize size = reader.size();
    if (!fits(size, limits))
        return std::nullopt;
    return Header{format, size};
}

// A grey or palette PNG of at most 8 bits, drawn smaller than it is: the library would convert it to four bytes
// a pixel at its full size to scale it, so it is read whole at a byte a pixel and scaled here.
bool readWholeAndScaledHere(const Header& header, QSize box)
{
    return header.format == "png" && header.bitsPerSample <= 8 && !box.isEmpty()
           && (header.pngColourType == 0 || header.pngColourType == 3);
}

// Never destroyed: a worker may still be decoding while the program's statics go at exit.
QSemaphore& decodeTurns()
{
    static auto* turns = new QSemaphore(CheckedImageReader::kConcurrentDecodes);
    return *turns;
}

} // namespace

std::optional<CheckedImageReader::Header> CheckedImageReader::inspect(QIODevice& device, const Limits& limits)
{
    if (!device.isOpen() || !device.isReadable() || device.isSequential())
        return std::nullopt;
    const qint64 begin = device.pos();
    const QByteArray start = device.peek(8);
    std::optional<Header> header;
    if (start.startsWith("\x89PNG"))
        header = inspectPng(device, limits);
    else if (start.startsWith("\xff\xd8"))
        header = inspectJpeg(device, limits);
    else
        header = inspectOther(device, limits);
    device.seek(begin);
    return header;
}

std::optional<CheckedImageReader::Header> CheckedImageReader::inspectFile(const QString& path, const Limits& limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return inspect(file, limits);
}

qint64 CheckedImageReader::decodeBytes(const Header& header, QSize box, Qt::AspectRatioMode mode)
{
    const QSize size = header.size;
    const QSize shown = box.isEmpty() ? size : size.scaled(box, mode).boundedTo(size).expandedTo(QSize(1, 1));
    const qint64 out = qint64(shown.width()) * shown.height() * 4;
    const qint64 whole = qint64(size.width()) * size.height() * 4;
    const bool scaled = shown != size;
    if (header.format == "png") {
        if (header.bitsPerSample == 16) {
            // Read whole at 64 bits a pixel, then converted (and scaled) into a copy of the same size.
            return 2 * 2 * whole + out;
        }
        if (readWholeAndScaledHere(header, box))
            return whole / 4 + 5 * out;
        if (header.interlaced || !scaled || (header.pngColourType != 2 && header.pngColourType != 6))
            return whole + (scaled ? out : 0);
        // Scaled row by row as it is read: a few rows of the source beside the picture.
        return out + 16 * qint64(size.width()) * 4;
    }
    if (header.format == "jpeg") {
        // The library reads at 1/1, 1/2, 1/4 or 1/8 of the size, the smallest that still covers what is
        // shown; the last step to the exact size is a scaled copy.
        int denominator = 8;
        while (denominator > 1
               && (ceilDiv(size.width(), denominator) < shown.width() || ceilDiv(size.height(), denominator) < shown.height()))
            denominator /= 2;
        const qint64 read = ceilDiv(size.width(), denominator) * ceilDiv(size.height(), denominator) * 4;
        return header.coefficientBytes + read + (scaled ? out : 0);
    }
    if (header.format == "gif") {
        // Every frame is drawn on a canvas of the claimed size, however few pixels the file holds.
        return whole + (scaled ? out : 0);
    }
    return whole + (scaled ? out : 0);
}

QImage CheckedImageReader::read(QIODevice& device, QSize box, Qt::AspectRatioMode mode, const Limits& limits)
{
    const std::optional<Header> header = inspect(device, limits);
    if (!header || decodeBytes(*header, box, mode) > limits.maximumDecodedBytes)
        return {};
    // Qt's own cap on one decoded picture, for the readers that the checks let through: what a child may
    // hold, the most any limit lets through.
    static const bool capped = [] {
        QImageReader::setAllocationLimit(int(kChildDecodeBytes / (1024 * 1024)));
        return true;
    }();
    Q_UNUSED(capped);
    QSemaphore& turns = decodeTurns();
    turns.acquire();
    const QSemaphoreReleaser turn(turns);
    QImageReader reader(&device, header->format);
    reader.setAutoTransform(true);
    const QSize target = box.isEmpty() ? header->size : header->size.scaled(box, mode).boundedTo(header->size).expandedTo({1, 1});
    if (readWholeAndScaledHere(*header, box)) {
        QImage whole = reader.read();
        if (whole.isNull() || whole.size() == target)
            return whole;
        // The nearest pixels down to twice the size, still at a byte a pixel; then smoothly to the size.
        QImage near = whole.scaled((target * 2).boundedTo(whole.size()), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        whole = QImage();
        near = near.convertToFormat(near.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        return near.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (!box.isEmpty())
        reader.setScaledSize(target);
    return reader.read();
}

QImage CheckedImageReader::readFile(const QString& path, QSize box, Qt::AspectRatioMode mode, const Limits& limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return read(file, box, mode, limits);
}

QImage CheckedImageReader::readBytes(const QByteArray& bytes, QSize box, Qt::AspectRatioMode mode, const Limits& limits)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return read(buffer, box, mode, limits);
}

} // namespace yorvane
