#include "store/local/local_document_files.h"

#include "core/ids.h"
#include "platform/folder_bookmark.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_store_helpers.h"
#include "store/local/local_store_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <QUuid>


#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>
#include <mutex>

using namespace Qt::StringLiterals;

namespace yorvane {

LocalDocumentFileError::LocalDocumentFileError(const QString& message)
    : Error(message)
{
}

namespace LocalDocumentFiles {

namespace {

constexpr qsizetype maxFileNameBytes = 255;
// Longer endings are no extension worth keeping whole.
constexpr qsizetype maxExtensionBytes = 32;
constexpr qsizetype chunkBytes = 4 * 1024 * 1024;
const QString partialPrefix = u".partial-"_s;

constexpr auto ownerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;

std::mutex observerMutex;
std::function<void()> writeObserver;

// The longest start of `text` that ends on a character boundary and takes at most `bytes` bytes of UTF-8.
QString leftUtf8(const QString& text, qsizetype bytes)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    while (finder.toNextBoundary() != -1) {
        if (text.left(finder.position()).toUtf8().size() > bytes)
            break;
        end = finder.position();
    }
    return text.left(end);
}

QString scopeFolderName(const DocumentContext& context)
{
    return context.projectId() ? u"project-"_s + ids::lower(*context.projectId()) : u"personal"_s;
}

// How the log names a path: below a scope's data folder, whose name holds the person's e-mail address, the
// scope's short hash and the rest of the path; any other path (a linked folder the person chose) as it is.
QString logPath(const QString& path)
{
    static const QString documents = u"/LocalDocuments"_s;
    qsizetype at = path.lastIndexOf(documents + u'/');
    if (at < 0 && path.endsWith(documents))
        at = path.size() - documents.size();
    if (at < 0)
        return path;
    const QString scopeFolder = path.left(at);
    return LocalDataScope::logName(scopeFolder.mid(scopeFolder.lastIndexOf(u'/') + 1)) + u' ' + path.mid(at + 1);
}

LocalDocumentFileError failure(const QString& sentence, const QString& path, const QString& reason)
{
    qCWarning(lcLocalStore) << sentence << logPath(path) << reason;
    return LocalDocumentFileError(sentence);
}

} // namespace

QString fileName(const QString& name)
{
    QString text = LocalStoreHelpers::safeFileName(name);
    if (text.count(u'.') == text.size())
        return u"Document"_s;
    if (text.toUtf8().size() <= maxFileNameBytes)
        return text;
    const qsizetype dot = text.lastIndexOf(u'.');
    const QString extension = dot > 0 ? text.mid(dot) : QString();
    const qsizetype extensionBytes = extension.toUtf8().size();
    if (extension.isEmpty() || extensionBytes > maxExtensionBytes)
        return leftUtf8(text, maxFileNameBytes);
    return leftUtf8(text.left(dot), maxFileNameBytes - extensionBytes) + extension;
}

QString documentName(const QString& name)
{
    QString kept = name;
    kept.remove(QChar(u'\0'));
    return kept.trimmed().isEmpty() ? fileName(kept) : kept;
}

QString documentFolder(const QString& scopeDirectory, const DocumentContext& context, const QUuid& id)
{
    return QDir(scopeDirectory).filePath(u"LocalDocuments/"_s + scopeFolderName(context) + u'/' + ids::lower(id));
}

void makeFolder(const QString& scopeDirectory, const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw failure(u"The document folder could not be created."_s, folder, {});
    // Every level below the scope's data folder is ours: owner-only, also when an older run made it.
    const QString root = QDir(scopeDirectory).filePath(u"LocalDocuments"_s);
    for (QString level = folder; level.startsWith(root); level = QFileInfo(level).path()) {
        QFile::setPermissions(level, ownerOnlyFolder);
        if (level == root)
            break;
    }
}

PendingFile::PendingFile(const QString& path, const QByteArray& data)
    : path_(path)
    , temporary_(QFileInfo(path).path() + u'/' + partialPrefix + QString::number(::getpid()) + u'-'
                 + QUuid::createUuid().toString(QUuid::Id128).left(12))
{
    QFile file(temporary_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw failure(u"The document could not be written."_s, path, file.errorString());
    // The temporary file gets the umask's mode; the owner-only folder around it keeps it private until
    // commit() narrows the file's own mode.
    for (qsizetype offset = 0; offset < data.size(); offset += chunkBytes) {
        const qsizetype length = std::min(chunkBytes, data.size() - offset);
        if (file.write(data.constData() + offset, length) != length)
            throw failure(u"The document could not be written."_s, path, file.errorString());
        std::function<void()> observer;
        {
            std::lock_guard lock(observerMutex);
            observer = writeObserver;
        }
        if (observer)
            observer();
    }
    // On the disk before the rename makes it the document's file.
    if (!file.flush() || ::fsync(file.handle()) != 0)
        throw failure(u"The document could not be written."_s, path, file.errorString());
}

PendingFile::~PendingFile()
{
    if (!committed_)
        QFile::remove(temporary_);
}

void PendingFile::commit()
{
    if (::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(path_).constData()) != 0)
        throw failure(u"The document could not be written."_s, path_, QString::fromLocal8Bit(std::strerror(errno)));
    committed_ = true;
    QFile::setPermissions(path_, ownerOnlyFile);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw failure(u"The document's file could not be read."_s, path, file.errorString());
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw failure(u"The document's file could not be read."_s, path, file.errorString());
    return data;
}

void move(const QString& from, const QString& to)
{
    QFile file(from);
    // QFile::rename never replaces an existing file: a name taken by a file that is not ours stays.
    if (!file.rename(to))
        throw failure(u"The document could not be renamed."_s, from, file.errorString());
}

QByteArray folderBookmark(const QUrl& url)
{
    try {
        return FolderBookmark::make(url.isLocalFile() ? url.toLocalFile() : QString());
    } catch (const FolderBookmarkError& error) {
        throw failure(error.message(), url.toString(), {});
    }
}

namespace {

// Whether the process that named a temporary file still runs (it may be another copy of Yorvane writing now).
bool writerRuns(const QString& name)
{
    const QString rest = name.mid(partialPrefix.size());
    bool ok = false;
    const qint64 pid = rest.left(rest.indexOf(u'-')).toLongLong(&ok);
    if (!ok || pid <= 0)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool isOwnFolderName(const QString& name)
{
    if (name == u"personal"_s)
        return true;
    if (!name.startsWith(u"project-"_s))
        return false;
    const std::optional<QUuid> id = ids::parse(name.mid(8));
    return id && ids::lower(*id) == name.mid(8);
}

bool isIdName(const QString& name)
{
    const std::optional<QUuid> id = ids::parse(name);
    return id && ids::lower(*id) == name;
}

// A folder of the store's own, not reached through a link: lstat says a directory.
bool isPlainFolder(const QFileInfo& info)
{
    return !info.isSymLink() && info.isDir();
}

// Whether `folder` is a linked folder or lies in one; with `orHolds`, also whether it holds one.
bool touchesLinkedFolder(const QString& folder, const QStringList& linkedFolders, bool orHolds)
{
    for (const QString& linked : linkedFolders) {
        if (linked == folder || folder.startsWith(linked + u'/') || (orHolds && linked.startsWith(folder + u'/')))
            return true;
    }
    return false;
}

void sweepDocumentFolder(const QString& folder, const QSet<QString>& namedFolders)
{
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Anything but plain files is not of our making: the folder is left as it is.
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isFile())
            return;
    }
    const bool named = namedFolders.contains(folder);
    qsizetype removed = 0;
    for (const QFileInfo& entry : entries) {
        const bool partial = entry.fileName().startsWith(partialPrefix);
        // A live document's folder keeps every file but dead writers' temporaries: should its record name a
        // file that is missing, another file there may be the only copy of its bytes.
        if (partial ? writerRuns(entry.fileName()) : named)
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
        else
            qCWarning(lcLocalStore) << "A file no document names could not be removed:" << logPath(entry.absoluteFilePath());
    }
    if (removed > 0)
        qCInfo(lcLocalStore) << "Removed" << removed << "files no document names from" << logPath(folder);
    if (removed == entries.size())
        QDir().rmdir(folder);
}

} // namespace

void sweep(const QString& scopeDirectory, const QSet<QString>& referenced, const QStringList& linkedFolders)
{
    const QFileInfo rootInfo(QDir(scopeDirectory).filePath(u"LocalDocuments"_s));
    if (!isPlainFolder(rootInfo))
        return;
    const QDir root(rootInfo.absoluteFilePath());
    QSet<QString> namedFolders;
    for (const QString& path : referenced)
        namedFolders.insert(QFileInfo(path).absolutePath());
    for (const QFileInfo& scope : root.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!isPlainFolder(scope) || !isOwnFolderName(scope.fileName())
            || touchesLinkedFolder(scope.absoluteFilePath(), linkedFolders, false))
            continue;
        for (const QFileInfo& document :
             QDir(scope.absoluteFilePath()).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (isPlainFolder(document) && isIdName(document.fileName())
                && !touchesLinkedFolder(document.absoluteFilePath(), linkedFolders, true))
                sweepDocumentFolder(document.absoluteFilePath(), namedFolders);
        }
    }
}

void setWriteObserver(std::function<void()> observer)
{
    std::lock_guard lock(observerMutex);
    writeObserver = std::move(observer);
}

} // namespace LocalDocumentFiles

} // namespace yorvane
