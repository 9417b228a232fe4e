#include "store/project_data_store.h"
#include "store/project_syncing.h"

namespace yorvane {

ProjectDataStore::~ProjectDataStore() = default;
ProjectSyncing::~ProjectSyncing() = default;

} // namespace yorvane
