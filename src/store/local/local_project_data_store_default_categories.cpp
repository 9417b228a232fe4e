#include "store/local/local_project_data_store.h"

#include "store/local/local_default_categories.h"

namespace yorvane {

// Runs at every opening, after the older data file import; it changes something only while categories
// without a list and at least one project exist.
void LocalProjectDataStore::migrateLegacyTaskCategoriesIfNeeded(LocalStoreContext& context)
{
    LocalDefaultCategories::migrateLegacyTaskCategoriesIfNeeded(context);
}

} // namespace yorvane
