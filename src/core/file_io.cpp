/*
 * Loads a whole file into memory under a byte limit and turns it into text, or saves bytes through
 * a QSaveFile. Both readers take their bytes from readWholeFile and pass them to
 * firstInvalidUtf8Byte before decoding. They part on a bad byte: one throws with its offset, the
 * other decodes the same bytes as Windows-1252 or Latin-1. Failures leave as FileError, whose
 * number carries the limit or the offset.
 */
#include "core/file_io.h"

#include "core/error.h"

#include <QFile>
#include <QStringDecoder>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

constexpr qint64 kMegabyte = qint64(1024) * 1024;

QString sizeText(qint64 bytes)
{
    // Only exact multiples are shown in MB, so the limit is never rounded: 5242880 gives "5 MB",
    // 1572864 gives "1572864 bytes".
    return bytes >= kMegabyte && bytes % kMegabyte == 0 ? u"%1 MB"_s.arg(bytes / kMegabyte)
                                                        : u"%1 bytes"_s.arg(bytes);
}

[[noreturn]] void throwTooLarge(qint64 maxBytes)
{
    throw FileError(FileError::Reason::tooLarge,
                    u"The file is larger than %1. Choose a smaller file."_s.arg(sizeText(maxBytes)), maxBytes);
}

} // namespace

qsizetype firstInvalidUtf8Byte(QByteArrayView bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char b = data[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
        // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            // After 0xE0 a second byte below 0xA0 would be overlong (under U+0800); after 0xED one
            // above 0x9F would be a surrogate.
            if (b == 0xE0)
                low = 0xA0;
            else if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            // 0xF0 0x90 begins at U+10000 and 0xF4 0x8F ends at U+10FFFF, so these bounds shut out
            // overlong forms and values past Unicode's end.
            if (b == 0xF0)
                low = 0x90;
            else if (b == 0xF4)
                high = 0x8F;
        } else {
            return i;
        }
        // The length test must come first, as it keeps data[i + 1] inside the view. The lead
        // byte's offset is returned, not the faulty follower's: "a" then E2 82 at the end gives 1.
        if (i + length > size || data[i + 1] < low || data[i + 1] > high)
            return i;
        for (int k = 2; k < length; ++k) {
            if (data[i + k] < 0x80 || data[i + k] > 0xBF)
                return i;
        }
        i += length;
    }
    return -1;
}

namespace {

// The whole file within maxBytes, refused from its size before anything is read.
QByteArray readWholeFile(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileError(FileError::Reason::cannotOpen,
                        u"The file could not be opened: %1."_s.arg(file.errorString()));
    // The size a regular file reports is refused before a byte is read. A pipe reports none, and a file may
    // grow while it is read, so the reading itself stops one byte past the limit too.
    if (file.size() > maxBytes)
        throwTooLarge(maxBytes);
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    char buffer[64 * 1024];
    for (;;) {
        // With a limit of 10 and 10 bytes held, this asks for 1 more: getting it proves the file
        // too large, getting 0 ends the loop.
        const qint64 read = file.read(buffer, std::min<qint64>(sizeof buffer, maxBytes + 1 - bytes.size()));
        if (read < 0)
            throw FileError(FileError::Reason::cannotRead,
                            u"The file could not be read: %1."_s.arg(file.errorString()));
        if (read == 0)
            break;
        bytes.append(buffer, qsizetype(read));
        if (bytes.size() > maxBytes)
            throwTooLarge(maxBytes);
    }
    return bytes;
}

} // namespace

QString readUtf8File(const QString& path, qint64 maxBytes)
{
    const QByteArray bytes = readWholeFile(path, maxBytes);
    const qsizetype invalid = firstInvalidUtf8Byte(bytes);
    if (invalid >= 0) {
        throw FileError(FileError::Reason::notUtf8,
                        u"The file is not UTF-8 text (unreadable byte at offset %1). Save it as UTF-8 and try again."_s
                            .arg(invalid),
                        invalid);
    }
    // The mark is cut only after validation, so a reported offset counts from the file's first
    // byte.
    const QByteArrayView text = bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3)
                                                                 : QByteArrayView(bytes);
    return QString::fromUtf8(text);
}

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(FileError::Reason::cannotSave,
                        u"The file could not be saved: %1."_s.arg(file.errorString()));
    // A short write skips commit(), and without a commit QSaveFile leaves the target untouched.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw FileError(FileError::Reason::cannotSave,
                        u"The file could not be saved: %1."_s.arg(file.errorString()));
}

ChosenText readUtf8OrLatin1File(const QString& path, qint64 maxBytes)
{
    const QByteArray bytes = readWholeFile(path, maxBytes);
    if (firstInvalidUtf8Byte(bytes) < 0) {
        const QByteArrayView text = bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3)
                                                                     : QByteArrayView(bytes);
        return {QString::fromUtf8(text), false};
    }
    // What spreadsheet programs save as their "ANSI" text is Windows-1252, which is Latin-1 with printable
    // characters in place of the C1 controls.
    QStringDecoder windows1252("windows-1252");
    if (windows1252.isValid()) {
        // Decoding runs when the result becomes a QString, so this must precede hasError().
        QString text = windows1252(bytes);
        if (!windows1252.hasError())
            return {std::move(text), true};
    }
    // Latin-1 maps each byte to one character, so this last resort cannot fail.
    return {QString::fromLatin1(bytes), true};
}

} // namespace yorvane
