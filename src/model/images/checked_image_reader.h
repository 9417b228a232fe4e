#pragma once

// Every picture that comes from outside the program (a file a person chose, a file in a linked folder, a
// thumbnail a server sent) is read here. The bytes are checked before an image library sees them: the format
// is taken from the content, never the name; a PNG's header and the length and checksum of each of its chunks,
// a JPEG's segments and frame size, any other format's header size are checked against the limits. An image
// library trusts what a file claims and reserves memory for it before it reads a pixel: a file of a few
// dozen bytes can claim gigabytes. So before a decode the reader counts what the decode will hold at its
// peak for the format and the size asked for (decodeBytes): a 16-bit PNG is held whole at 8 bytes a pixel and
// then once more as it is converted, a progressive JPEG keeps every coefficient of the whole picture however
// small it is drawn, a GIF is drawn on a canvas of its claimed size, while an 8-bit RGB PNG or a baseline JPEG
// is scaled as it is read. A grey or palette PNG is read whole at a byte a pixel and scaled here, in two steps,
// so that no copy of its full size at four bytes a pixel is ever made. A decode that would hold more than the limit is refused. Pictures are decoded no
// larger than they are shown, and at most kConcurrentDecodes at once in the whole program: with the default
// limit, the program's decodes hold at most kConcurrentDecodes × 64 MiB at any moment, whatever a folder holds.
// A picture that needs more goes to the bounded child program (platform/bounded_render.h), or is not shown.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class QIODevice;

namespace yorvane {

// What a picture may claim before it is decoded.
struct ImageReadLimits {
    // Neither side may be longer.
    int maximumSide = 16384;
    // The picture may claim no more pixels than this.
    qint64 maximumPixels = qint64(8192) * 8192;
    // What a decode holds at its peak, as decodeBytes() counts it.
    qint64 maximumDecodedBytes = qint64(64) * 1024 * 1024;
    // A chunk other than image data (text, colour profile) may not be larger.
    qint64 maximumChunkBytes = 8 * 1000 * 1000;
};

class CheckedImageReader {
public:
    using Limits = ImageReadLimits;

    // What the bytes claim, once they pass the checks.
    struct Header {
        // Lower case, as Qt names it: "png", "jpeg", "gif"…
        QByteArray format;
        QSize size;
        // Bits of one sample (PNG: 1 to 16; others 8).
        int bitsPerSample = 8;
        // A PNG drawn in passes, which the library reads whole before it can scale.
        bool interlaced = false;
        // A PNG's colour type (0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA); -1 for other formats. Only
        // 8-bit RGB and RGBA are scaled by the library as they are read.
        int pngColourType = -1;
        // A JPEG whose scans each carry a part of every block (progressive, or components in scans of their
        // own): the library keeps the coefficients of the whole picture until the last scan.
        qint64 coefficientBytes = 0;
    };

    // How many pictures the whole program decodes at once; a further one waits for its turn.
    static constexpr int kConcurrentDecodes = 2;
    // What a decode may hold in the bounded child program, whose address space is its real bound.
    static constexpr qint64 kChildDecodeBytes = qint64(448) * 1024 * 1024;

    // What decoding the picture to cover `box` (or fit it, by `mode`; the full size for an empty box) holds at
    // its peak, in bytes: the library's own buffers for the format and the picture handed back.
    static qint64 decodeBytes(const Header& header, QSize box, Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

    // The header of the picture on `device` (read from its current position, which is restored), or nothing
    // when the bytes are not a picture this reader takes or claim more than the limits allow.
    static std::optional<Header> inspect(QIODevice& device, const Limits& limits = {});
    static std::optional<Header> inspectFile(const QString& path, const Limits& limits = {});

    // The picture, decoded so that it covers `box` (or fits in it, by `mode`) and never larger than its own
    // size; an empty box keeps the full size. Null when the checks refuse the bytes, when the decode would hold
    // more than limits.maximumDecodedBytes, or when the bytes do not decode.
    static QImage read(QIODevice& device, QSize box, Qt::AspectRatioMode mode = Qt::KeepAspectRatio,
                       const Limits& limits = {});
    static QImage readFile(const QString& path, QSize box, Qt::AspectRatioMode mode = Qt::KeepAspectRatio,
                           const Limits& limits = {});
    static QImage readBytes(const QByteArray& bytes, QSize box, Qt::AspectRatioMode mode = Qt::KeepAspectRatio,
                            const Limits& limits = {});
};

} // namespace yorvane
