#pragma once

// The documents board's fixed sentences and the rules that pick them, and the reading of a file the person
// chose to upload.

#include "core/error.h"

#include <QByteArray>
#include <QString>

namespace yorvane::DocumentsRules {

// The refusal of a file above the upload limit, and of something that is no regular file.
class UploadFileError : public Error {
public:
    using Error::Error;
};

inline constexpr qint64 kMaxUploadBytes = qint64(1) << 30;

QString fileAccessMessage();
QString folderAccessMessage();
QString folderFilesAreManagedMessage();
QString storageFullMessage();
QString uploadPanelMessage(bool localProject);
QString linkPanelMessage();
// Told when no file manager of the desktop showed a file or folder ("%1" its name); the person may copy its
// path instead.
QString unrevealedMessage();

// The refusals of reading a chosen file and of preparing a document for opening, in English.
inline const QString kUnreadableFile = QStringLiteral("The file could not be read.");
inline const QString kOnlyFiles = QStringLiteral("Only files can be uploaded.");
inline const QString kFileTooLarge = QStringLiteral("This file is larger than 1 GiB and cannot be uploaded.");
inline const QString kOpenCacheFailed = QStringLiteral("The document could not be prepared for opening.");

// The sentence of an upload, rename, open or reveal failure, for the language of `languageCode`: the
// storage-full sentence when the store's says the cloud quota was exceeded (any case), this module's own
// refusals looked up, else the store's own as it came.
QString documentActionMessage(const QString& errorMessage, const QString& languageCode);

struct ChosenFile {
    QString name;
    QString mimeType;
    QByteArray data;
};
// Reads the regular file at `path` whole (FIFOs, devices and folders refused without being read; files above
// kMaxUploadBytes refused before reading). Its MIME type by name and content, else application/octet-stream.
ChosenFile readChosenFile(const QString& path);

// Whether the file may be handed to another application: never a program, library, script, desktop entry,
// application image or Java archive, nor anything marked executable.
bool mayOpenExternally(const QString& path);

} // namespace yorvane::DocumentsRules
