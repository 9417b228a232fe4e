#include "features/documents/documents_folder_scan.h"

#include "features/documents/documents_lists.h"
#include "platform/folder_bookmark.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QMimeDatabase>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace yorvane::DocumentsFolderScan {

namespace {

struct Walk {
    const YLocalFolder& folder;
    const QString& root;
    const Limits& limits;
    QList<DocumentsLocalFileItem>& files;
    int& entries;
    const QMimeDatabase& mimes;
    // MIME names by the part of a name from its first dot on (".pdf", ".tar.gz"), or by the whole name when it
    // has no dot: a folder of many files asks the database about each suffix once.
    QHash<QString, QString> typesBySuffix;

    QString contentType(const QString& name)
    {
        const qsizetype dot = name.indexOf(u'.');
        const QString key = dot > 0 ? name.mid(dot) : name;
        auto found = typesBySuffix.constFind(key);
        if (found == typesBySuffix.cend()) {
            const QList<QMimeType> types = mimes.mimeTypesForFileName(dot > 0 ? u"f"_s + key : name);
            found = typesBySuffix.insert(key, types.isEmpty() ? QString() : types.front().name());
        }
        return *found;
    }

    bool full() const { return files.size() >= limits.maxFiles || entries >= limits.maxEntries; }
    // Set once the limits ended the walk while the folder still had entries to read.
    bool cut = false;

    void add(const QString& path, const QString& name, const struct stat& info)
    {
        DocumentsLocalFileItem file;
        file.folderId = folder.id;
        file.folderName = folder.name;
        file.rootPath = root;
        file.folderBookmarkData = folder.bookmarkData;
        file.path = path;
        file.name = name;
        file.sizeBytes = qint64(info.st_size);
        file.updatedAt = QDateTime::fromMSecsSinceEpoch(
            qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000, Qt::UTC);
        if (QString type = contentType(name); !type.isEmpty())
            file.contentType = std::move(type);
        files.append(std::move(file));
    }

    // Reads the open directory `fd` (and takes ownership of it) at `path`.
    void walk(int fd, const QString& path, int depth)
    {
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return;
        }
        while (!cut) {
            const dirent* entry = ::readdir(dir);
            if (!entry)
                break;
            const char* raw = entry->d_name;
            if (raw[0] == '.' && (raw[1] == '\0' || (raw[1] == '.' && raw[2] == '\0')))
                continue;
            if (raw[0] == '.') {
                ++entries;
                continue;
            }
            // An entry past the limits: the folder holds more than the scan reads.
            if (full()) {
                cut = true;
                break;
            }
            ++entries;
            // Never follows a link: the entry itself is what is looked at.
            struct stat info {};
            if (::fstatat(::dirfd(dir), raw, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            const QString name = QFile::decodeName(raw);
            const QString child = path + u'/' + name;
            if (S_ISREG(info.st_mode)) {
                add(child, name, info);
            } else if (S_ISDIR(info.st_mode) && depth < limits.maxDepth) {
                const int childFd = ::openat(::dirfd(dir), raw, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (childFd >= 0)
                    walk(childFd, child, depth + 1);
            }
        }
        ::closedir(dir);
    }
};

// The directory `fd` opened anew, with a read position of its own: a copy of the descriptor would share the
// position a walk leaves behind.
int reopen(int fd) { return ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); }

} // namespace

QList<DocumentsLocalFileItem> scan(const QList<YLocalFolder>& folders, const QString& localeId, Limits limits,
                                   QSet<QUuid>* leftOut, QHash<QUuid, int>* totals)
{
    static const QMimeDatabase mimes;
    QList<DocumentsLocalFileItem> files;
    files.reserve(std::min(limits.maxFiles, 1024));
    int entries = 0;
    bool stopped = false;
    for (const YLocalFolder& folder : folders) {
        const std::optional<FolderBookmark::Identity> identity = FolderBookmark::read(folder.bookmarkData);
        if (!identity) {
            if (stopped && leftOut)
                leftOut->insert(folder.id);
            continue;
        }
        const int fd = ::open(QFile::encodeName(identity->path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            if (stopped && leftOut)
                leftOut->insert(folder.id);
            continue;
        }
        // The folder opened must be the linked one, not another put at its path since.
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || quint64(opened.st_dev) != identity->device
            || quint64(opened.st_ino) != identity->inode) {
            ::close(fd);
            if (stopped && leftOut)
                leftOut->insert(folder.id);
            continue;
        }
        bool cut = stopped;
        if (stopped) {
            if (leftOut)
                leftOut->insert(folder.id);
        } else {
            const qsizetype before = files.size();
            Walk walk{folder, identity->path, limits, files, entries, mimes, {}};
            walk.walk(reopen(fd), identity->path, 0);
            cut = walk.cut;
            if (cut) {
                stopped = true;
                if (leftOut)
                    leftOut->insert(folder.id);
            } else if (totals) {
                totals->insert(folder.id, int(files.size() - before));
            }
        }
        // A folder left out is counted alone, so that what it holds can be told apart from what the others took.
        if (cut && totals) {
            QList<DocumentsLocalFileItem> alone;
            int aloneEntries = 0;
            Walk count{folder, identity->path, limits, alone, aloneEntries, mimes, {}};
            count.walk(reopen(fd), identity->path, 0);
            totals->insert(folder.id, count.cut ? limits.maxFiles + 1 : int(alone.size()));
        }
        ::close(fd);
    }
    DocumentsLists::sortInBoardOrder(files, localeId);
    return files;
}

} // namespace yorvane::DocumentsFolderScan
