/*
 * Writes a linked folder down as JSON and checks later that the same folder is still at its path.
 * make() records the cleaned absolute path with device and inode, read() parses and validates such
 * a record without touching the disk, and resolve() compares it with what stat() reports now.
 */
#include "platform/folder_bookmark.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace yorvane {

FolderBookmarkError::FolderBookmarkError(const QString& message)
    : Error(message)
{
}

namespace FolderBookmark {

namespace {

const QString kPath = u"path"_s;
const QString kDevice = u"device"_s;
const QString kInode = u"inode"_s;

bool statFolder(const QString& path, struct stat& info)
{
    // stat() follows symbolic links, so the numbers are those of the folder a link names; a plain
    // file is refused.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

QByteArray make(const QString& path)
{
    // A relative path is taken from the current directory. Cleaning gives the form that read()
    // insists on.
    const QString absolute = path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    struct stat info {};
    if (absolute.isEmpty() || !statFolder(absolute, info))
        throw FolderBookmarkError(u"The folder could not be linked: it is not a folder on this computer."_s);
    // The numbers are stored as strings because a JSON number is read as a double, which is exact
    // only up to 2^53, while these have 64 bits.
    const QJsonObject bookmark{{kPath, absolute},
                               {kDevice, QString::number(quint64(info.st_dev))},
                               {kInode, QString::number(quint64(info.st_ino))}};
    return QJsonDocument(bookmark).toJson(QJsonDocument::Compact);
}

std::optional<Identity> read(const QByteArray& bookmark)
{
    // Broken JSON gives an empty object, whose empty path fails the check below.
    const QJsonObject record = QJsonDocument::fromJson(bookmark).object();
    Identity identity;
    identity.path = record.value(kPath).toString();
    bool deviceRead = false;
    bool inodeRead = false;
    identity.device = record.value(kDevice).toString().toULongLong(&deviceRead);
    identity.inode = record.value(kInode).toString().toULongLong(&inodeRead);
    // "/data/../etc" is refused, since its cleaned form "/etc" differs from it.
    if (!identity.path.startsWith(u'/') || QDir::cleanPath(identity.path) != identity.path || !deviceRead || !inodeRead)
        return std::nullopt;
    return identity;
}

std::optional<QString> resolve(const QByteArray& bookmark)
{
    const std::optional<Identity> identity = read(bookmark);
    struct stat info {};
    // The order matters: the identity is used only once read() has succeeded, and info only once
    // stat() has filled it.
    if (!identity || !statFolder(identity->path, info) || quint64(info.st_dev) != identity->device
        || quint64(info.st_ino) != identity->inode)
        return std::nullopt;
    return identity->path;
}

} // namespace FolderBookmark

} // namespace yorvane
