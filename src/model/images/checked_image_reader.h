#pragma once

// Every picture that comes from outside the program (a file a person chose, a file in a linked folder, a
// thumbnail a server sent) is read here. The bytes are checked before an image library sees them: the format
// is taken from the content, never the name; a PNG's header and the length and checksum of each of its chunks,
// a JPEG's segments and frame size, any other format's header size are checked against the limits. An image
// library trusts what a file claims and reserves memory for it before it reads a pixel: a file of a few
// dozen bytes can claim gigabytes. Pictures are decoded no larger than they are shown, and only a few at once
// in the whole program, so that a folder of large pictures cannot take the computer's memory either.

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
    // The picture at its full size, as the image library holds it before it is scaled.
    qint64 maximumDecodedBytes = qint64(256) * 1024 * 1024;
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
    };

    // How many pictures the whole program decodes at once; a further one waits for its turn.
    static constexpr int kConcurrentDecodes = 2;

    // The header of the picture on `device` (read from its current position, which is restored), or nothing
    // when the bytes are not a picture this reader takes or claim more than the limits allow.
    static std::optional<Header> inspect(QIODevice& device, const Limits& limits = {});
        static std::optional<Header> inspectFile(const QString& path, const Limits& limits = {});

    // The picture, decoded so that it covers `box` (or fits in it, by `mode`) and never larger than its own
    // size; an empty box keeps the full size. Null when the checks refuse the bytes or they do not decode.
    static QImage read(QIODevice& device, QSize box, Qt::AspectRatioMode mode = Qt::KeepAspectRatio,
                       const Limits& limits = {});
    static QImage readFile(const QString& path, QSize box, Qt::AspectRatioMode mode = Qt::KeepAspectRatio,
                           const Limits& limits = {});
    static QImage readBytes(const QByteArray& bytes, QSize box, Qt::AspectRatioMode mode = Qt::KeepAspectRatio,
                            const Limits& limits = {});
};

} // namespace yorvane
