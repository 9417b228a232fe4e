/*
 * Keeps downloaded documents as owner-only files, in one folder per document below one per
 * account. filePath() alone decides the place, and write() makes the folders, narrows their
 * permissions and then replaces the file in one step. The purge functions are static and take a
 * root, so they work across accounts without a cache object.
 */
#include "features/documents/document_open_cache.h"

#include "core/ids.h"
#include "features/documents/documents_paths.h"
#include "features/documents/documents_rules.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcOpenCache, "yorvane.documents.cache")

constexpr auto kOwnerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto kOwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;

QString accountFolderName(const QString& scope)
{
    if (scope.isEmpty())
        return u"default"_s;
    // Sixteen hex digits are the first 64 bits of the hash: short enough for a folder name, and
    // the same for a scope on every run.
    return QString::fromLatin1(QCryptographicHash::hash(scope.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

DocumentOpenCacheError failure(const QString& path, const QString& reason)
{
    // The path and reason go to the log only; the error carries the fixed message.
    qCWarning(lcOpenCache) << "The open cache could not be written:" << path << reason;
    return DocumentOpenCacheError(DocumentsRules::kOpenCacheFailed);
}

} // namespace

DocumentOpenCacheError::DocumentOpenCacheError(const QString& message)
    : Error(message)
{
}

QString DocumentOpenCache::defaultRoot()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return QDir(base).filePath(u"Yorvane/DocumentOpenCache"_s);
}

DocumentOpenCache::DocumentOpenCache(QString root, const QString& accountScope)
    : root_(QDir::cleanPath(std::move(root)))
    , accountFolder_(QDir(root_).filePath(accountFolderName(accountScope)))
{
}

QString DocumentOpenCache::filePath(const YDocument& document) const
{
    return accountFolder_ + u'/' + ids::lower(document.id) + u'/' + DocumentsPaths::safeFileName(document.name);
}

QString DocumentOpenCache::write(const YDocument& document, const QByteArray& data) const
{
    const QString path = filePath(document);
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        throw failure(folder, u"no folder"_s);
    // Every level of ours is owner-only, also one an older run made.
    for (QString level = folder; level.startsWith(root_); level = QFileInfo(level).path()) {
        // Climbs from the document's folder through the account's to the root and stops there, so
        // folders above the root keep their permissions.
        QFile::setPermissions(level, kOwnerOnlyFolder);
        if (level == root_)
            break;
    }
    // QSaveFile writes to a temporary file and renames it on commit(). A throw before that
    // discards the temporary and leaves an earlier copy as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failure(path, file.errorString());
    // Narrowed before the first byte is written, so the content is not readable by others
    // meanwhile.
    file.setPermissions(kOwnerOnlyFile);
    if (file.write(data) != data.size())
        throw failure(path, file.errorString());
    if (!file.commit())
        throw failure(path, file.errorString());
    QFile::setPermissions(path, kOwnerOnlyFile);
    return path;
}

bool DocumentOpenCache::holds(const QString& path) const
{
    return DocumentsPaths::relativeInside(root_, path).has_value();
}

void DocumentOpenCache::purgeAll(const QString& root)
{
    // A root that does not exist counts as cleared and logs nothing.
    if (QFileInfo::exists(root) && !QDir(root).removeRecursively())
        qCWarning(lcOpenCache) << "The open cache could not be cleared:" << root;
}

void DocumentOpenCache::purgeStale(const QString& root, const QDateTime& now)
{
    const QDateTime cutoff = now.addDays(-kMaxAgeDays);
    const QDir top(root);
    for (const QString& account : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QDir accountDir(top.filePath(account));
        for (const QString& document : accountDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            QDir folder(accountDir.filePath(document));
            QDateTime newest;
            QDirIterator files(folder.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
            while (files.hasNext()) {
                const QDateTime modified = QFileInfo(files.next()).lastModified();
                if (!newest.isValid() || modified > newest)
                    newest = modified;
            }
            // A folder without files leaves `newest` invalid and is removed too. At noon on the
            // 15th the cutoff is noon on the 8th: a newest file from the 7th goes, one from the
            // 10th stays.
            if (!newest.isValid() || newest < cutoff)
                folder.removeRecursively();
        }
    }
}

} // namespace yorvane
