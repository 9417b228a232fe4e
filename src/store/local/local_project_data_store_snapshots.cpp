#include "store/local/local_project_data_store.h"

#include "store/local/local_project_snapshot.h"
#include "store/local/local_records.h"
#include "store/local/local_snapshot_import.h"
#include "store/local/local_store_log.h"
#include "store/local/local_unfinished_imports.h"

namespace yorvane {

LocalProjectExportSnapshot LocalProjectDataStore::exportProjectSnapshot(const QUuid& id)
{
    const QString locale = localeId();
    return read([&](LocalStoreContext& ctx) { return LocalProjectSnapshot::take(ctx, id, locale); });
}

// Checks and writes run in one transaction: no other operation runs between them, and a failure (a refused
// check, a full disk halfway) leaves no part of the project behind.
LocalSnapshotImportResult LocalProjectDataStore::importCloudProjectSnapshot(const LocalProjectExportSnapshot& snapshot)
{
    return perform([&](LocalStoreContext& ctx) {
        // The partial copy an earlier attempt left goes first, so that it neither clashes with nor blocks
        // the whole one.
        const QUuid id = snapshot.project.id;
        if (LocalUnfinishedImports::isMarked(ctx.database(), id) && ctx.fetchById<LocalProjectRecord>(id))
            removeProjectKeepingFolders(id, ctx);
        LocalSnapshotImport::validate(snapshot, ctx);
        LocalSnapshotImportResult result = LocalSnapshotImport::write(snapshot, ctx);
        LocalUnfinishedImports::mark(ctx.database(), result.project.id);
        return result;
    });
}

void LocalProjectDataStore::finishCloudProjectImport(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) { LocalUnfinishedImports::clear(ctx.database(), id); });
}

void LocalProjectDataStore::removeUnfinishedImports()
{
    try {
        {
            // The common case, nothing to remove, never takes the write lock.
            LocalStoreTransaction look(*context_, SqliteTransaction::Mode::deferred);
            const bool any = !LocalUnfinishedImports::all(context_->database()).isEmpty();
            look.commit();
            if (!any)
                return;
        }
        LocalStoreTransaction transaction(*context_);
        for (const QUuid& id : LocalUnfinishedImports::all(context_->database())) {
            if (context_->fetchById<LocalProjectRecord>(id))
                removeProjectKeepingFolders(id, *context_);
            else
                LocalUnfinishedImports::clear(context_->database(), id);
            qCInfo(lcLocalStore) << "The partial copy of a project whose move to this computer stopped was removed.";
        }
        transaction.commit();
    } catch (const std::exception& error) {
        qCWarning(lcLocalStore) << "The partial copy of an interrupted move could not be removed:" << error.what();
    }
}

} // namespace yorvane
