#pragma once

// What kind of file a document or a folder file is, from its name's extension and its MIME type: the type
// tests, the type labels (English keys) and the symbol names the views show.

#include "features/documents/documents_browser_item.h"
#include "model/documents/y_document.h"
#include "model/locale_preferences.h"

#include <QDateTime>

#include <QString>

namespace yorvane::DocumentsFileTypes {

// The part after the last dot of the name, lower-cased; empty when there is none.
QString extension(const QString& name);

bool documentIsPDF(const YDocument& document);
bool documentIsImage(const YDocument& document);
bool documentIsTable(const YDocument& document);
bool documentIsTextCode(const YDocument& document);
bool documentIsOfficeLike(const YDocument& document);
bool localFileIsPDF(const DocumentsLocalFileItem& file);
bool localFileIsImage(const DocumentsLocalFileItem& file);
bool localFileIsTable(const DocumentsLocalFileItem& file);
bool localFileIsTextCode(const DocumentsLocalFileItem& file);
bool localFileIsOfficeLike(const DocumentsLocalFileItem& file);

DocumentsLabelRow documentTypeLabel(const YDocument& document);
DocumentsLabelRow localFileTypeLabel(const DocumentsLocalFileItem& file);
QString documentSystemImage(const YDocument& document);
QString localFileSystemImage(const DocumentsLocalFileItem& file);

// The date of an item as the grid, list and inspector show it: "Today" and the time of day (h:mm a or HH:mm
// after the preferences' hour cycle), "Yesterday", or the abbreviated month and day in the locale's order; days
// are those of the device's time zone.
QString dateLabel(const QDateTime& date, const QString& languageCode, const LocalePreferences& preferences);

// A byte count in decimal multiples (1 kB is 1,000 bytes), the unit chosen by magnitude, the number in the
// locale's form.
QString byteCount(qint64 bytes);
// A name as one line shows it: each line break and tab a space, so a name never takes a second line.
QString oneLine(const QString& name);

// Whether a MIME type is plain text or derives from it (CSV, source code, shell scripts …).
bool isTextMimeType(const QString& mimeName);

} // namespace yorvane::DocumentsFileTypes
