/*
 * Holds the data store mock's constructor and destructor, compiled once here.
 */
#include "support/mock_project_data_store.h"

namespace yorvane::test {

MockProjectDataStore::MockProjectDataStore() = default;
MockProjectDataStore::~MockProjectDataStore() = default;

} // namespace yorvane::test
