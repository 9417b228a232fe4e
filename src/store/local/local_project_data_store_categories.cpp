#include "store/local/local_project_data_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Task categories: not built yet. Each operation refuses with a sentence that says so.

QList<YTaskCategory> LocalProjectDataStore::listCategories(const TaskListContext& /*in*/)
{
    throw notAvailableYet(u"listCategories"_s);
}

YTaskCategory LocalProjectDataStore::createCategory(const QUuid& /*id*/, const TaskListContext& /*context*/,
                                                    const QString& /*label*/)
{
    throw notAvailableYet(u"createCategory"_s);
}

YTaskCategory LocalProjectDataStore::renameCategory(const QUuid& /*id*/, const TaskListContext& /*context*/,
                                                    const QString& /*label*/)
{
    throw notAvailableYet(u"renameCategory"_s);
}

void LocalProjectDataStore::deleteCategory(const QUuid& /*id*/, const TaskListContext& /*context*/)
{
    throw notAvailableYet(u"deleteCategory"_s);
}

} // namespace yorvane
