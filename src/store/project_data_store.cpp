/*
 * Holds the out-of-line destructors of four store interfaces, so that files including their
 * headers share one definition.
 */
#include "store/project_data_store.h"
#include "store/local_store_file_notice.h"
#include "store/project_syncing.h"
#include "store/store_reach.h"

namespace yorvane {

ProjectDataStore::~ProjectDataStore() = default;
ProjectSyncing::~ProjectSyncing() = default;
StoreReach::~StoreReach() = default;
LocalStoreNotices::~LocalStoreNotices() = default;

} // namespace yorvane
