/*
 * Takes project snapshots out of the store, writes them in, and records how far each move between
 * this computer and the cloud has got. A move here is marked copyingHere by the import, then
 * tellingCloud by finishCloudProjectImport; a move away is marked sentToCloud. The marks outlive a
 * stopped program, so tidyAfterOpening can find partial copies and remove them.
 */
#include "store/local/local_project_data_store.h"

#include "store/local/local_category_repair.h"
#include "store/local/local_project_snapshot.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_records.h"
#include "store/local/local_snapshot_import.h"
#include "store/local/local_store_log.h"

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
        // Both tests are needed: a mark can exist without its project, which the removal would
        // refuse, and a project that is no partial copy must not be deleted but left for validate
        // to judge.
        if (LocalUnfinishedMoves::isPartialCopy(ctx.database(), id) && ctx.fetchById<LocalProjectRecord>(id))
            removeProjectKeepingFolders(id, ctx);
        LocalSnapshotImport::validate(snapshot, ctx);
        LocalSnapshotImportResult result = LocalSnapshotImport::write(snapshot, ctx);
        // Written in the same transaction as the rows, so no committed copy exists without its
        // mark.
        LocalUnfinishedMoves::mark(ctx.database(), result.project.id, LocalUnfinishedMoves::Step::copyingHere);
        return result;
    });
}

void LocalProjectDataStore::finishCloudProjectImport(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) {
        LocalUnfinishedMoves::mark(ctx.database(), id, LocalUnfinishedMoves::Step::tellingCloud);
    });
}

void LocalProjectDataStore::markMoveToCloud(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) {
        // Refuses an unknown id, so no move is recorded for a project that is not here.
        LocalRecordLookup::required<LocalProjectRecord>(id, ctx);
        LocalUnfinishedMoves::mark(ctx.database(), id, LocalUnfinishedMoves::Step::sentToCloud);
    });
}

QList<LocalUnfinishedMoves::Move> LocalProjectDataStore::unfinishedMoves()
{
    return read([&](LocalStoreContext& ctx) { return LocalUnfinishedMoves::all(ctx.database()); });
}

// Drops the mark alone; the project's rows are not touched.
void LocalProjectDataStore::clearUnfinishedMove(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) { LocalUnfinishedMoves::clear(ctx.database(), id); });
}

// True means the tidying was committed; false means there was nothing to do or it failed. Standard
// exceptions are logged and go no further, so failed tidying does not stop the caller.
bool LocalProjectDataStore::tidyAfterOpening()
{
    try {
        {
            // The common case, nothing to tidy, never takes the write lock.
            LocalStoreTransaction look(*context_, SqliteTransaction::Mode::deferred);
            const bool any = !LocalUnfinishedMoves::partialCopies(context_->database()).isEmpty()
                || LocalCategoryRepair::due(*context_);
            // The look ends, and its block closes, before the writing transaction below begins on
            // the same context.
            look.commit();
            if (!any)
                return false;
        }
        LocalStoreTransaction transaction(*context_);
        // Asked again instead of reusing the first look: another copy of Yorvane may have changed
        // the marks between the two transactions.
        for (const QUuid& id : LocalUnfinishedMoves::partialCopies(context_->database())) {
            // A mark whose project is gone is only cleared. Sending it through the removal would
            // throw and end the whole tidying, at every opening.
            if (context_->fetchById<LocalProjectRecord>(id))
                removeProjectKeepingFolders(id, *context_);
            else
                LocalUnfinishedMoves::clear(context_->database(), id);
            qCInfo(lcLocalStore) << "The partial copy of a project whose move to this computer stopped was removed.";
        }
        LocalCategoryRepair::run(*context_);
        transaction.commit();
        return true;
    } catch (const std::exception& error) {
        qCWarning(lcLocalStore) << "The store could not be tidied after opening:" << error.what();
    }
    return false;
}

} // namespace yorvane
