#include "store/project_data_store.h"

namespace yorvane {

ProjectDataStore::~ProjectDataStore() = default;

} // namespace yorvane
