#pragma once

#include "core/error.h"
#include "model/images/checked_image_reader.h"

#include <QByteArray>

namespace yorvane {

// A chosen icon file that cannot be turned into an upload. message() is the sentence shown to the user.
class EntityIconPreparationError : public Error {
public:
    using Error::Error;
};

namespace EntityIconPNGProcessor {

// What a chosen icon file may claim and hold as it is decoded: 8192 pixels a side, 128 MiB.
CheckedImageReader::Limits sourceLimits();

// Turns the bytes of a chosen PNG file into the square PNG to upload: checks the size limit and the PNG
// signature, refuses a source whose header claims a side above 8192 pixels before decoding it, decodes, and
// draws the whole image centred on a transparent square of `targetSize` kept between 128 and 512 pixels. While the result has more than `maxOutputBytes` bytes it is drawn again at
// 256 (only when `targetSize` is above 256) and then at 128 (only when `targetSize` is above 128). Throws
// EntityIconPreparationError. Pure: reading the file is the caller's.
QByteArray preparedPNG(const QByteArray& fileBytes, qint64 maxInputBytes, qint64 targetSize, qint64 maxOutputBytes);

} // namespace EntityIconPNGProcessor

} // namespace yorvane
