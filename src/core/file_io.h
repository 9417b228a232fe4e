#pragma once

// Whole-file reads and writes for files a person chooses (imports and exports): one strict UTF-8 read that
// refuses a file too large before reading any of it, and one write that replaces the file whole or not at all.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace yorvane {

// The offset of the first byte that does not begin a well-formed UTF-8 sequence (an overlong form, a
// surrogate, a value above U+10FFFF, a sequence cut off at the end), or -1 when every sequence is well formed.
qsizetype firstInvalidUtf8Byte(QByteArrayView bytes);

// The whole file as text. A file of more than maxBytes bytes is refused from its size, before anything is
// read; the bytes must be UTF-8 (a leading byte-order mark is dropped), else the message names the offset of
// the first unreadable byte in the file. Throws Error with the sentence for the person.
QString readUtf8File(const QString& path, qint64 maxBytes);

struct ChosenText {
    QString text;
    // The bytes were not UTF-8 and were read as Latin-1 (in its Windows-1252 form).
    bool readAsLatin1 = false;
};

// The whole file as text, as readUtf8File reads it, except that a file that is not UTF-8 is read as Latin-1
// instead of refused: for files that spreadsheet programs save in the encoding of their system.
ChosenText readUtf8OrLatin1File(const QString& path, qint64 maxBytes);

// Writes the bytes aside and moves them into place, replacing a file that is there. Throws Error when the
// file cannot be written; the old file then stays as it was.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace yorvane
