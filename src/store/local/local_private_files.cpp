#include "store/local/local_private_files.h"

#include "store/local/local_data_scope.h"
#include "store/local/local_store_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace yorvane::LocalPrivateFiles {

namespace {

const QString kCompanions[] = {u"-wal"_s, u"-shm"_s, u"-journal"_s};

// Keeps the owner's bits: a file the person made read-only stays so.
void narrow(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || S_ISLNK(info.st_mode) || (info.st_mode & 077) == 0)
        return;
    if (::chmod(name.constData(), info.st_mode & 0700) != 0)
        qCWarning(lcLocalStore) << "A data file or folder could not be closed to other users, errno" << errno;
}

} // namespace

bool makeFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!QDir().mkpath(clean))
        return false;
    const QString users = LocalDataScope::usersDirectory();
    if (users.isEmpty() || (clean != users && !clean.startsWith(users + u'/'))) {
        narrow(clean);
        return true;
    }
    for (QString level = clean;; level = QFileInfo(level).path()) {
        narrow(level);
        if (level == users)
            break;
    }
    return true;
}

void createFile(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

void narrowFile(const QString& file)
{
    narrow(file);
    for (const QString& suffix : kCompanions)
        narrow(file + suffix);
}

} // namespace yorvane::LocalPrivateFiles
