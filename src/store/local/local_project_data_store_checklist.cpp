#include "store/local/local_project_data_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Checklist items: not built yet. Each operation refuses with a sentence that says so.

YChecklistItem LocalProjectDataStore::createChecklistItem(const CreateChecklistItemBody& /*body*/)
{
    throw notAvailableYet(u"createChecklistItem"_s);
}

YChecklistItem LocalProjectDataStore::updateChecklistItem(const QUuid& /*id*/, const UpdateChecklistItemBody& /*body*/)
{
    throw notAvailableYet(u"updateChecklistItem"_s);
}

void LocalProjectDataStore::deleteChecklistItem(const QUuid& /*id*/)
{
    throw notAvailableYet(u"deleteChecklistItem"_s);
}

} // namespace yorvane
