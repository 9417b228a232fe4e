#pragma once

// Whole-file reads and writes for files a person chooses (imports and exports): one strict UTF-8 read that
// refuses a file too large before reading any of it, and one write that replaces the file whole or not at all.

#include "core/error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <utility>

namespace yorvane {

// A chosen file that could not be read or written. message() is the English sentence; the reason and its
// number let a caller say the same in the person's language.
class FileError : public Error {
public:
    enum class Reason { cannotOpen, cannotRead, tooLarge, notUtf8, cannotSave };

    FileError(Reason reason, QString message, qint64 number = -1)
        : Error(std::move(message))
        , reason_(reason)
        , number_(number)
    {
    }

    Reason reason() const noexcept { return reason_; }
    // The most bytes a file may have (tooLarge), the offset of the first unreadable byte (notUtf8); else -1.
    qint64 number() const noexcept { return number_; }

private:
    Reason reason_;
    qint64 number_;
};

// The offset of the first byte that does not begin a well-formed UTF-8 sequence (an overlong form, a
// surrogate, a value above U+10FFFF, a sequence cut off at the end), or -1 when every sequence is well formed.
qsizetype firstInvalidUtf8Byte(QByteArrayView bytes);

// The whole file as text. A file of more than maxBytes bytes is refused from its size, before anything is
// read; the bytes must be UTF-8 (a leading byte-order mark is dropped), else the message names the offset of
// the first unreadable byte in the file. Throws FileError.
QString readUtf8File(const QString& path, qint64 maxBytes);

struct ChosenText {
    QString text;
    // The bytes were not UTF-8 and were read as Latin-1 (in its Windows-1252 form).
    bool readAsLatin1 = false;
};

// The whole file as text, as readUtf8File reads it, except that a file that is not UTF-8 is read as Latin-1
// instead of refused: for files that spreadsheet programs save in the encoding of their system.
ChosenText readUtf8OrLatin1File(const QString& path, qint64 maxBytes);

// Writes the bytes aside and moves them into place, replacing a file that is there. Throws FileError when the
// file cannot be written; the old file then stays as it was.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace yorvane
