/*
 * Passes the routing store's calls unchanged to one shared cloud store, whose results and
 * exceptions come back as they are.
 */
#include "store/hybrid/cloud_store_side.h"

namespace yorvane {
CloudStoreSide::CloudStoreSide(std::shared_ptr<CloudProjectDataStore> store)
    : store_(std::move(store))
{
}

ProjectDataStore& CloudStoreSide::store()
{
    // Lends the store without sharing ownership; the reference is good for as long as this side
    // lives.
    return *store_;
}

ProjectTransferResult CloudStoreSide::importLocalProject(const LocalProjectExportSnapshot& snapshot)
{
    return store_->importLocalProject(snapshot);
}

CloudProjectExport CloudStoreSide::exportCloudProject(const QUuid& id)
{
    return store_->exportCloudProject(id);
}

CloudProjectSoftDeleteReceipt CloudStoreSide::completeCloudToLocalTransfer(const QUuid& id, const QUuid& localProjectId)
{
    return store_->completeCloudToLocalTransfer(id, localProjectId);
}

} // namespace yorvane
