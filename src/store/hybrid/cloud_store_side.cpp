#include "store/hybrid/cloud_store_side.h"

namespace yorvane {

CloudStoreSide::CloudStoreSide(std::shared_ptr<CloudProjectDataStore> store)
    : store_(std::move(store))
{
}

ProjectDataStore& CloudStoreSide::store()
{
    return *store_;
}

ProjectTransferResult CloudStoreSide::importLocalProject(const LocalProjectExportSnapshot&)
{
    throw movesNotAvailableYet();
}

CloudProjectExport CloudStoreSide::exportCloudProject(const QUuid&)
{
    throw movesNotAvailableYet();
}

CloudProjectSoftDeleteReceipt CloudStoreSide::completeCloudToLocalTransfer(const QUuid&, const QUuid&)
{
    throw movesNotAvailableYet();
}

} // namespace yorvane
