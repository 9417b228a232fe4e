#include "store/local/local_project_data_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// CSV imports: not built yet. Each operation refuses with a sentence that says so.

YImportApplyResult LocalProjectDataStore::importTasksCSV(const TaskListContext& /*context*/, const QString& /*csv*/)
{
    throw notAvailableYet(u"importTasksCSV"_s);
}

YImportApplyResult LocalProjectDataStore::importFinanceRecordsCSV(const FinanceContext& /*context*/,
                                                                  const QString& /*csv*/)
{
    throw notAvailableYet(u"importFinanceRecordsCSV"_s);
}

YImportApplyResult LocalProjectDataStore::importSubscriptionsCSV(const FinanceContext& /*context*/,
                                                                 const QString& /*csv*/)
{
    throw notAvailableYet(u"importSubscriptionsCSV"_s);
}

YImportApplyResult LocalProjectDataStore::importDomainRecordsCSV(const VaultContext& /*context*/,
                                                                 const QString& /*csv*/)
{
    throw notAvailableYet(u"importDomainRecordsCSV"_s);
}

} // namespace yorvane
