/*
 * Passes the calls of a hybrid scope on to the one local store it owns, adding no checks or state
 * of its own, so errors thrown by that store reach the caller unchanged. The reference from
 * store() is to a member and lives only as long as this object.
 */
#include "store/hybrid/local_store_scope.h"

namespace yorvane {

LocalStoreScope::LocalStoreScope(const QString& scopeKey, const std::optional<QString>& storeFilePath,
                                 LocalProjectDataStore::FileCheck fileCheck)
    : store_(scopeKey, storeFilePath, std::nullopt, fileCheck)
{
}

ProjectDataStore& LocalStoreScope::store()
{
    return store_;
}

LocalFinanceCacheStore& LocalStoreScope::financeCache()
{
    return store_.financeCache();
}

bool LocalStoreScope::contains(RoutedRecord kind, const QUuid& id)
{
    return store_.contains(kind, id);
}

LocalProjectExportSnapshot LocalStoreScope::exportProjectSnapshot(const QUuid& id)
{
    return store_.exportProjectSnapshot(id);
}

LocalProjectImport LocalStoreScope::importCloudProjectSnapshot(const LocalProjectExportSnapshot& snapshot)
{
    return store_.importCloudProjectSnapshot(snapshot);
}

void LocalStoreScope::finishCloudProjectImport(const QUuid& id)
{
    store_.finishCloudProjectImport(id);
}

void LocalStoreScope::removeMovedProject(const QUuid& id)
{
    store_.removeMovedProject(id);
}

} // namespace yorvane
