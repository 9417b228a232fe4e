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


#include <atomic>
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
    , file_(std::make_unique<QSaveFile>(path))
{
    if (!file_->open(QIODevice::WriteOnly))
        throw failure(u"The document could not be written."_s, path, file_->errorString());
    // The temporary file gets the umask's mode; the owner-only folder around it keeps it private until
    // commit() narrows the file's own mode.
    for (qsizetype offset = 0; offset < data.size(); offset += chunkBytes) {
        const qsizetype length = std::min(chunkBytes, data.size() - offset);
        if (file_->write(data.constData() + offset, length) != length)
            throw failure(u"The document could not be written."_s, path, file_->errorString());
        std::function<void()> observer;
        {
            std::lock_guard lock(observerMutex);
            observer = writeObserver;
        }
        if (observer)
            observer();
    }
}

PendingFile::~PendingFile() = default;

void PendingFile::commit()
{
    if (!file_->commit())
        throw failure(u"The document could not be written."_s, path_, file_->errorString());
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

void setWriteObserver(std::function<void()> observer)
{
    std::lock_guard lock(observerMutex);
    writeObserver = std::move(observer);
}

} // namespace LocalDocumentFiles

} // namespace yorvane
