/*
 * Picks the store for each CSV import from its context and hands that same context on with the
 * text. The chosen store's report goes back to the caller, and a failed import is not tried on the
 * other side here.
 */
#include "store/hybrid/hybrid_project_data_store.h"

namespace yorvane {

// Exactly one store applies an import; the text passes through unread.

YImportApplyResult HybridProjectDataStore::importTasksCSV(const TaskListContext& context, const QString& csv)
{
    return byContext(context, [&](ProjectDataStore& store) { return store.importTasksCSV(context, csv); });
}

YImportApplyResult HybridProjectDataStore::importFinanceRecordsCSV(const FinanceContext& context, const QString& csv)
{
    return byContext(context, [&](ProjectDataStore& store) { return store.importFinanceRecordsCSV(context, csv); });
}

YImportApplyResult HybridProjectDataStore::importSubscriptionsCSV(const FinanceContext& context, const QString& csv)
{
    // Takes the same kind of context as the finance record import, so both route alike.
    return byContext(context, [&](ProjectDataStore& store) { return store.importSubscriptionsCSV(context, csv); });
}

YImportApplyResult HybridProjectDataStore::importDomainRecordsCSV(const VaultContext& context, const QString& csv)
{
    return byContext(context, [&](ProjectDataStore& store) { return store.importDomainRecordsCSV(context, csv); });
}

} // namespace yorvane
