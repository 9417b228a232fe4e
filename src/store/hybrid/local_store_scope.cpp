#include "store/hybrid/local_store_scope.h"

namespace yorvane {
namespace {

std::optional<QString> cacheFileBeside(const std::optional<QString>& storeFilePath)
{
    if (!storeFilePath)
        return std::nullopt;
    return LocalFinanceCacheStore::filePathBeside(*storeFilePath);
}

// The local store's snapshot export and import are built beside the routing store; each refuses until the
// store offers it, and uses it as soon as it does.

template <class Store> LocalProjectExportSnapshot exportSnapshot(Store& store, [[maybe_unused]] const QUuid& id)
{
    if constexpr (requires { store.exportProjectSnapshot(id); })
        return store.exportProjectSnapshot(id);
    else
        throw movesNotAvailableYet();
}

template <class Store>
LocalProjectImport importSnapshot(Store& store, [[maybe_unused]] const LocalProjectExportSnapshot& snapshot)
{
    if constexpr (requires { store.importCloudProjectSnapshot(snapshot); }) {
        auto imported = store.importCloudProjectSnapshot(snapshot);
        return {std::move(imported.project), std::move(imported.report)};
    } else {
        throw movesNotAvailableYet();
    }
}

} // namespace

LocalStoreScope::LocalStoreScope(const QString& scopeKey, const std::optional<QString>& storeFilePath)
    : store_(scopeKey, storeFilePath)
    , cache_(scopeKey, cacheFileBeside(storeFilePath))
{
}

ProjectDataStore& LocalStoreScope::store()
{
    return store_;
}

LocalFinanceCacheStore& LocalStoreScope::financeCache()
{
    return cache_;
}

bool LocalStoreScope::contains(RoutedRecord kind, const QUuid& id)
{
    return store_.contains(kind, id);
}

LocalProjectExportSnapshot LocalStoreScope::exportProjectSnapshot(const QUuid& id)
{
    return exportSnapshot(store_, id);
}

LocalProjectImport LocalStoreScope::importCloudProjectSnapshot(const LocalProjectExportSnapshot& snapshot)
{
    return importSnapshot(store_, snapshot);
}

} // namespace yorvane
