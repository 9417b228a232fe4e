#include "store/hybrid/cloud_store_side.h"

namespace yorvane {
namespace {

// The cloud store's move requests are built beside the routing store; each step refuses until the store
// offers it, and uses it as soon as it does.

template <class Store>
ProjectTransferResult importProject(Store& store, [[maybe_unused]] const LocalProjectExportSnapshot& snapshot)
{
    if constexpr (requires { store.importLocalProject(snapshot); })
        return store.importLocalProject(snapshot);
    else
        throw movesNotAvailableYet();
}

template <class Store> CloudProjectExport exportProject(Store& store, [[maybe_unused]] const QUuid& id)
{
    if constexpr (requires { store.exportCloudProject(id); })
        return store.exportCloudProject(id);
    else
        throw movesNotAvailableYet();
}

template <class Store>
CloudProjectSoftDeleteReceipt completeTransfer(Store& store, [[maybe_unused]] const QUuid& id,
                                               [[maybe_unused]] const QUuid& localProjectId)
{
    if constexpr (requires { store.completeCloudToLocalTransfer(id, localProjectId); })
        return store.completeCloudToLocalTransfer(id, localProjectId);
    else
        throw movesNotAvailableYet();
}

} // namespace

CloudStoreSide::CloudStoreSide(std::shared_ptr<CloudProjectDataStore> store)
    : store_(std::move(store))
{
}

ProjectDataStore& CloudStoreSide::store()
{
    return *store_;
}

ProjectTransferResult CloudStoreSide::importLocalProject(const LocalProjectExportSnapshot& snapshot)
{
    return importProject(*store_, snapshot);
}

CloudProjectExport CloudStoreSide::exportCloudProject(const QUuid& id)
{
    return exportProject(*store_, id);
}

CloudProjectSoftDeleteReceipt CloudStoreSide::completeCloudToLocalTransfer(const QUuid& id, const QUuid& localProjectId)
{
    return completeTransfer(*store_, id, localProjectId);
}

} // namespace yorvane
