#include "store/local/local_project_data_store.h"

#include "store/local/local_project_snapshot.h"
#include "store/local/local_snapshot_import.h"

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
        LocalSnapshotImport::validate(snapshot, ctx);
        return LocalSnapshotImport::write(snapshot, ctx);
    });
}

} // namespace yorvane
