#include "store/project_data_store.h"
#include "store/project_syncing.h"
#include "store/store_reach.h"

namespace yorvane {

ProjectDataStore::~ProjectDataStore() = default;
ProjectSyncing::~ProjectSyncing() = default;
StoreReach::~StoreReach() = default;

} // namespace yorvane
