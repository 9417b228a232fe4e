#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "platform/folder_bookmark.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_document_files.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_record_mapper.h"
#include "store/local/local_store_helpers.h"
#include "store/local/local_store_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

// Documents are files under the scope's data folder with one record each. Bytes are never copied while the
// store's lock is held: an upload writes beside the final place first and only moves the file into place
// inside its short transaction; a download reads the file after its transaction. A file an operation put in
// place goes again when the operation rolls back, and a deleted document's file goes only once the delete
// has committed.

namespace {

QString scopeText(const std::optional<QUuid>& projectId)
{
    return projectId ? u"project"_s : u"personal"_s;
}

template <class R> bool inContext(const R& record, const DocumentContext& context)
{
    return !record.deletedAt && record.scopeRaw == scopeText(context.projectId())
        && record.projectId == context.projectId();
}

void requireUploadable(LocalStoreContext& ctx, const QUuid& id, const DocumentContext& context)
{
    if (context.projectId())
        LocalRecordLookup::required<LocalProjectRecord>(*context.projectId(), ctx);
    if (ctx.fetchById<LocalDocumentRecord>(id))
        throw LocalProjectStoreError::conflict(u"Document already exists."_s);
}

template <class R> void touchOwner(const R& record, LocalStoreContext& ctx)
{
    if (record.projectId)
        LocalRecordLookup::touchProject(*record.projectId, ctx);
}

} // namespace

YDocumentList LocalProjectDataStore::listDocuments(const DocumentContext& in)
{
    return read([&](LocalStoreContext& ctx) {
        YDocumentList list;
        for (const LocalDocumentRecord& record : ctx.fetchAll<LocalDocumentRecord>()) {
            if (inContext(record, in))
                list.documents.append(LocalRecordMapper::documentModel(record));
        }
        std::stable_sort(list.documents.begin(), list.documents.end(), [](const YDocument& a, const YDocument& b) {
            if (a.updatedAt != b.updatedAt)
                return a.updatedAt > b.updatedAt;
            return a.createdAt > b.createdAt;
        });
        return list;
    });
}

YDocument LocalProjectDataStore::uploadDocument(const QUuid& id, const DocumentContext& context, const QString& name,
                                                const QString& mimeType, const QByteArray& data)
{
    return writeDocument(id, context, name, mimeType, data, std::nullopt);
}

YDocument LocalProjectDataStore::copyDocument(const YDocument& document, const QUuid& projectId, const QByteArray& data)
{
    return writeDocument(document.id, DocumentContext::project(projectId), document.name, document.mimeType, data,
                         std::pair(document.createdAt, document.updatedAt));
}

YDocument LocalProjectDataStore::writeDocument(const QUuid& id, const DocumentContext& context, const QString& name,
                                               const QString& mimeType, const QByteArray& data,
                                               const std::optional<std::pair<QDateTime, QDateTime>>& times)
{
    // Refusals first, so a refused upload writes nothing at all.
    read([&](LocalStoreContext& ctx) { requireUploadable(ctx, id, context); });
    const QString scopeDirectory = LocalDataScope::defaultDirectory(dataScopeKey_);
    if (scopeDirectory.isEmpty())
        throw LocalProjectStoreError::unavailable(u"No data folder is set up for this user."_s);
    const QString storedName = LocalDocumentFiles::fileName(name);
    const QString folder = LocalDocumentFiles::documentFolder(scopeDirectory, context, id);
    LocalDocumentFiles::makeFolder(scopeDirectory, folder);
    LocalDocumentFiles::PendingFile file(QFileInfo(folder + u'/' + storedName).absoluteFilePath(), data);

    return perform([&](LocalStoreContext& ctx) {
        // Checked again: another upload may have taken the id while the bytes were written.
        requireUploadable(ctx, id, context);
        file.commit();
        const QString path = file.path();
        ctx.onRollback([path] { LocalStoreHelpers::deleteLocalDocumentFile(path); });
        const QDateTime now = Clock::current().now();
        // The document keeps the name the file had; only the file on disk takes the safe form.
        const LocalDocumentRecord record{id,
                                         scopeText(context.projectId()),
                                         context.projectId(),
                                         LocalDocumentFiles::documentName(name),
                                         mimeType,
                                         data.size(),
                                         path,
                                         times ? times->first : now,
                                         times ? times->second : now,
                                         std::nullopt};
        ctx.insert(record);
        // A copy brought along with its project changes nothing the person did.
        if (!times)
            touchOwner(record, ctx);
        return LocalRecordMapper::documentModel(record);
    });
}

YDocument LocalProjectDataStore::renameDocument(const QUuid& id, const QString& name)
{
    return perform([&](LocalStoreContext& ctx) {
        LocalDocumentRecord record = LocalRecordLookup::requiredLive<LocalDocumentRecord>(id, ctx);
        const QString newName = LocalDocumentFiles::fileName(name);
        const QString current = record.localFilePath;
        const QString target = QFileInfo(current).dir().filePath(newName);
        if (target != current && QFile::exists(current)) {
            // Never over another file: the document's folder holds only its own file, and anything else
            // there is not ours to remove.
            LocalDocumentFiles::move(current, target);
            ctx.onRollback([current, target] { QFile::rename(target, current); });
            record.localFilePath = target;
        }
        // The name as the person typed it: "<", ">" and the like are only kept out of the file's name.
        record.name = LocalDocumentFiles::documentName(name);
        record.updatedAt = Clock::current().now();
        ctx.update(record);
        touchOwner(record, ctx);
        return LocalRecordMapper::documentModel(record);
    });
}

void LocalProjectDataStore::deleteDocument(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) {
        LocalDocumentRecord record = LocalRecordLookup::requiredLive<LocalDocumentRecord>(id, ctx);
        const QDateTime now = Clock::current().now();
        record.deletedAt = now;
        record.updatedAt = now;
        ctx.update(record);
        touchOwner(record, ctx);
        const QString path = record.localFilePath;
        ctx.afterCommit([path] { LocalStoreHelpers::deleteLocalDocumentFile(path); });
    });
}

QByteArray LocalProjectDataStore::downloadDocument(const QUuid& id)
{
    const QString path = read([&](LocalStoreContext& ctx) {
        return LocalRecordLookup::requiredLive<LocalDocumentRecord>(id, ctx).localFilePath;
    });
    return LocalDocumentFiles::read(path);
}

QByteArray LocalProjectDataStore::downloadDocumentThumbnail(const QUuid& /*id*/)
{
    // Local documents have no thumbnails; the documents screen makes its own.
    throw LocalProjectStoreError::notFound(u"Document thumbnail"_s);
}

void LocalProjectDataStore::sweepDocumentFiles()
{
    const QString scopeDirectory = LocalDataScope::defaultDirectory(dataScopeKey_);
    // The documents folder belongs to the scope's own store file: a store opened on another file shares the
    // folder's place without owning what is in it.
    if (scopeDirectory.isEmpty()
        || QFileInfo(storeFilePath_).absoluteFilePath()
            != QFileInfo(LocalDataScope::storeFilePath(scopeDirectory)).absoluteFilePath()
        || !QFileInfo(QDir(scopeDirectory).filePath(u"LocalDocuments"_s)).isDir())
        return;
    try {
        // The write lock: no upload of another copy of Yorvane is between putting its file in place and its
        // commit meanwhile.
        LocalStoreTransaction transaction(*context_);
        QSet<QString> referenced;
        for (const LocalDocumentRecord& record : context_->fetchAll<LocalDocumentRecord>()) {
            if (!record.deletedAt)
                referenced.insert(QFileInfo(record.localFilePath).absoluteFilePath());
        }
        QStringList linked;
        for (const LocalFolderRecord& record : context_->fetchAll<LocalFolderRecord>()) {
            if (const std::optional<FolderBookmark::Identity> identity = FolderBookmark::read(record.bookmarkData))
                linked.append(QDir::cleanPath(identity->path));
        }
        LocalDocumentFiles::sweep(scopeDirectory, referenced, linked);
        transaction.commit();
    } catch (const std::exception& error) {
        qCWarning(lcLocalStore) << "The documents folder could not be swept:" << error.what();
    }
}

// ---- Linked folders: the store keeps the link and never opens the folder ----

QList<YLocalFolder> LocalProjectDataStore::listLocalFolders(const DocumentContext& in)
{
    const QString locale = localeId();
    return read([&](LocalStoreContext& ctx) {
        QList<YLocalFolder> folders;
        for (const LocalFolderRecord& record : ctx.fetchAll<LocalFolderRecord>()) {
            if (inContext(record, in))
                folders.append(LocalRecordMapper::localFolderModel(record));
        }
        std::stable_sort(folders.begin(), folders.end(), [&](const YLocalFolder& a, const YLocalFolder& b) {
            if (a.updatedAt != b.updatedAt)
                return a.updatedAt > b.updatedAt;
            return icu::compare(a.name, b.name, locale) < 0;
        });
        return folders;
    });
}

YLocalFolder LocalProjectDataStore::linkLocalFolder(const QUuid& id, const DocumentContext& context, const QUrl& url)
{
    return perform([&](LocalStoreContext& ctx) {
        if (ctx.fetchById<LocalFolderRecord>(id))
            throw LocalProjectStoreError::conflict(u"Local folder already exists."_s);
        const QByteArray bookmark = LocalDocumentFiles::folderBookmark(url);
        const QString lastComponent = QFileInfo(QDir::cleanPath(url.toLocalFile())).fileName();
        const QDateTime now = Clock::current().now();
        const LocalFolderRecord record{id,       scopeText(context.projectId()),
                                       context.projectId(), lastComponent.isEmpty() ? u"Folder"_s : lastComponent,
                                       bookmark, now,
                                       now,      std::nullopt};
        ctx.insert(record);
        touchOwner(record, ctx);
        return LocalRecordMapper::localFolderModel(record);
    });
}

void LocalProjectDataStore::deleteLocalFolder(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) {
        LocalFolderRecord record = LocalRecordLookup::requiredLive<LocalFolderRecord>(id, ctx);
        const QDateTime now = Clock::current().now();
        record.deletedAt = now;
        record.updatedAt = now;
        ctx.update(record);
        touchOwner(record, ctx);
    });
}

} // namespace yorvane
