/*
 * Supplies the board's fixed sentences and decides what may enter and leave the application as a
 * file. readChosenFile() opens a path once, checks the open file, reads it whole and names its
 * type, reporting each refusal as an UploadFileError. documentActionMessage() recognises those
 * refusals by their exact English text, so the shared constants must be thrown unchanged to be
 * translated. mayOpenExternally() stands apart and answers from the file's mode and type alone.
 */
#include "features/documents/documents_rules.h"

#include "localization/app_localization.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace yorvane::DocumentsRules {

QString fileAccessMessage() { return u"File access could not be resolved."_s; }
QString folderAccessMessage() { return u"Folder access could not be resolved."_s; }
QString folderFilesAreManagedMessage()
{
    return u"Local folder files are managed in the file manager. Remove the folder link or edit the file on this computer."_s;
}
QString storageFullMessage()
{
    return u"Cloud storage is full. Remove documents you no longer need to free space, then try again."_s;
}
QString uploadPanelMessage(bool localProject)
{
    return localProject ? u"Choose a file to copy into this computer's local project storage."_s
                        : u"Choose a file to upload to this workspace."_s;
}
QString linkPanelMessage() { return u"Choose a folder to link. Contents stay on this computer."_s; }

QString unrevealedMessage()
{
    return u"No file manager on this computer could show “%1”. Copy its path to find it yourself."_s;
}

QString documentActionMessage(const QString& errorMessage, const QString& languageCode)
{
    if (errorMessage.contains(u"Cloud storage quota exceeded"_s, Qt::CaseInsensitive))
        return AppLocalization::localized(storageFullMessage(), languageCode);
    // This module's own refusals are looked up; what a store or the backend said is shown as it came.
    static const QSet<QString> ownSentences{kUnreadableFile, kOnlyFiles, kFileTooLarge, kOpenCacheFailed};
    // The match is on the whole sentence: a refusal with anything added to it is passed on
    // untranslated.
    if (ownSentences.contains(errorMessage))
        return AppLocalization::localized(errorMessage, languageCode);
    return errorMessage;
}

ChosenFile readChosenFile(const QString& path)
{
    const QString unreadable = kUnreadableFile;
    // Non-blocking, so that a FIFO put where a file was chosen can not hold the read up.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw UploadFileError(unreadable);
    QFile file;
    struct stat info {};
    // The checks ask the open descriptor, not the path, so they describe the very file that is
    // read even if the path is replaced meanwhile. Until the QFile takes the descriptor over, a
    // refusal here has to close it by hand.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw UploadFileError(kOnlyFiles);
    }
    if (qint64(info.st_size) > kMaxUploadBytes) {
        ::close(fd);
        throw UploadFileError(kFileTooLarge);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        throw UploadFileError(unreadable);
    ChosenFile chosen;
    // The file may have grown since its size was checked. Asking for one byte above the limit
    // exposes that, so it is refused rather than cut short: 1073741824 bytes pass, one more does
    // not.
    chosen.data = file.read(kMaxUploadBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw UploadFileError(unreadable);
    if (chosen.data.size() > kMaxUploadBytes)
        throw UploadFileError(kFileTooLarge);
    chosen.name = QFileInfo(path).fileName();
    static const QMimeDatabase mimes;
    const QMimeType type = mimes.mimeTypeForFileNameAndData(chosen.name, chosen.data);
    chosen.mimeType = type.isValid() && !type.isDefault() ? type.name() : u"application/octet-stream"_s;
    return chosen;
}

bool mayOpenExternally(const QString& path)
{
    struct stat info {};
    // stat() follows symbolic links, so the target is judged, not the link. A missing file is
    // refused as well.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // One execute bit for anyone is enough: mode 0644 passes, 0744 does not.
    if (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH))
        return false;
    static const QMimeDatabase mimes;
    static const QStringList refused{u"application/x-executable"_s,     u"application/x-sharedlib"_s,
                                     u"application/x-desktop"_s,        u"application/x-shellscript"_s,
                                     u"application/vnd.appimage"_s,     u"application/x-java-archive"_s,
                                     u"application/x-ms-dos-executable"_s, u"application/x-msdownload"_s,
                                     u"application/x-msi"_s,            u"application/x-object"_s};
    // Name and content are judged separately, and either can refuse. A shell script renamed
    // notes.txt is caught by its content, an empty run.sh by its extension. inherits() also covers
    // types derived from the listed ones.
    for (const QMimeType& type : {mimes.mimeTypeForFile(path, QMimeDatabase::MatchExtension),
                                  mimes.mimeTypeForFile(path, QMimeDatabase::MatchContent)}) {
        for (const QString& name : refused) {
            if (type.inherits(name))
                return false;
        }
    }
    return true;
}

} // namespace yorvane::DocumentsRules
