/*
 * Sends each finance call to the store on this computer or to the cloud, choosing by what the call
 * carries. A context or a record id can lead to either side, a list of project ids goes through a
 * shared reader, and a call with only the id of something the backend alone holds goes to the
 * cloud. Where this computer has no such data, a read mostly gives an empty answer and a write
 * throws a refusal. Nothing here catches an exception or falls back to the other store.
 */
#include "store/hybrid/hybrid_project_data_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

// Saved items, income transfers and investments exist only in the backend; for a project on this computer
// and in the demo workspace the routing store answers them itself.
const QString kSavedItemsRefusal = u"Local project finance saved items are not backed by the current local store."_s;
const QString kTransferRefusal = u"Move this local project to Cloud before transferring income to Personal Finance."_s;
// Shared by the summary and the creation of a holding, so both refuse a local project in the same
// words.
const QString kInvestmentsRefusal = u"Investments are personal cloud finance only in the current backend contract."_s;
const QString kInvestmentTransactionsRefusal =
    u"Investment transactions are personal cloud finance only in the current backend contract."_s;

} // namespace

QList<YFinanceSavedItem> HybridProjectDataStore::listFinanceSavedItems(const FinanceContext& in,
                                                                       const std::optional<YFinanceRecordType>& type,
                                                                       const std::optional<QString>& query)
{
    // The route is worked out once and used for both the check and the call, so the side tested is
    // also the side asked.
    const Route route = routeContext(in);
    // A list can truthfully be empty here, so a screen showing a local project needs no error
    // handling for it.
    if (route.side == StoreSide::local)
        return {};
    return storeOf(route).listFinanceSavedItems(in, type, query);
}

YFinanceSavedItem HybridProjectDataStore::createFinanceSavedItem(const CreateFinanceSavedItemBody& body)
{
    const Route route = routeContext(body.context);
    // Unlike the list above, this must throw: a returned item would tell the caller that something
    // had been saved.
    if (route.side == StoreSide::local)
        throw LocalProjectStoreError::unsupported(kSavedItemsRefusal);
    return storeOf(route).createFinanceSavedItem(body);
}

QList<YFinanceSavedItemValueHistoryEntry>
HybridProjectDataStore::listFinanceSavedItemValueHistory(const QUuid& savedItemId, const std::optional<QString>& from,
                                                         const std::optional<QString>& to)
{
    // There is no context to route by, only the id of an item that the backend holds.
    return onCloud(
        [&](ProjectDataStore& store) { return store.listFinanceSavedItemValueHistory(savedItemId, from, to); });
}

YFinancePaymentHistoryResponse HybridProjectDataStore::loadFinancePaymentHistory(
    const FinanceContext& in, YFinancePaymentHistoryPeriod period, YFinancePaymentHistoryEntryType entryType,
    const std::optional<QString>& query, const std::optional<qint64>& year)
{
    // The context serves twice, to pick the store and as the argument to it; both must stay the
    // same one, or a store would be asked about a project of the other side.
    return byContext(in, [&](ProjectDataStore& store) {
        return store.loadFinancePaymentHistory(in, period, entryType, query, year);
    });
}

YFinanceOverview HybridProjectDataStore::loadFinanceOverview(const FinanceContext& in, YFinanceOverviewMonths months)
{
    return byContext(in, [&](ProjectDataStore& store) { return store.loadFinanceOverview(in, months); });
}

YFinanceRecordList HybridProjectDataStore::listFinanceRecords(const FinanceContext& in)
{
    return byContext(in, [&](ProjectDataStore& store) { return store.listFinanceRecords(in); });
}

QHash<QUuid, QList<YFinanceRecord>> HybridProjectDataStore::listFinanceRecordsOfProjects(const QList<QUuid>& projectIds)
{
    // The callback must ask for the ids it is handed, not for projectIds: which ids belong to
    // which store is settled by readProjects.
    return readProjects<QList<YFinanceRecord>>(projectIds, "Finance records",
                                               [](ProjectDataStore& store, const QList<QUuid>& ids) {
                                                   return store.listFinanceRecordsOfProjects(ids);
                                               });
}

QList<YFinanceCurrencyTotal> HybridProjectDataStore::sumFinanceRecords(const FinanceContext& in, const QString& from,
                                                                   const QString& to)
{
    return byContext(in, [&](ProjectDataStore& store) { return store.sumFinanceRecords(in, from, to); });
}

QHash<QUuid, QList<YFinanceCurrencyTotal>>
HybridProjectDataStore::sumFinanceRecordsOfProjects(const QList<QUuid>& projectIds, const QString& from,
                                                    const QString& to)
{
    // Every store asked gets the same from and to, so the sums of different projects cover the
    // same period.
    return readProjects<QList<YFinanceCurrencyTotal>>(projectIds, "Finance sums",
                                                      [&](ProjectDataStore& store, const QList<QUuid>& ids) {
                                                          return store.sumFinanceRecordsOfProjects(ids, from, to);
                                                      });
}

YFinanceRecord HybridProjectDataStore::createFinanceRecord(const CreateFinanceRecordBody& body)
{
    const Route route = routeContext(body.context);
    // The cloud gets the body as it came, with any saved item it refers to.
    if (route.side == StoreSide::cloud)
        return storeOf(route).createFinanceRecord(body);
    // Saved items live only in the backend, so a record on this computer never refers to one.
    CreateFinanceRecordBody local = body;
    // The body is const, so a copy is changed. A body that names a saved item is stored here with
    // the same fields but without that link, and the caller gets no error about it.
    local.savedItemId.reset();
    return storeOf(route).createFinanceRecord(local);
}

YFinanceRecord HybridProjectDataStore::updateFinanceRecord(const QUuid& id, const UpdateFinanceRecordBody& body)
{
    // An update carries no context, so the kind of record and its id together decide the side.
    return byRecord(RoutedRecord::financeRecord, id,
                    [&](ProjectDataStore& store) { return store.updateFinanceRecord(id, body); });
}

void HybridProjectDataStore::deleteFinanceRecord(const QUuid& id)
{
    byRecord(RoutedRecord::financeRecord, id, [&](ProjectDataStore& store) { store.deleteFinanceRecord(id); });
}

YFinanceIncomeTransferResult
HybridProjectDataStore::transferProjectIncomeToPersonal(const CreateFinanceIncomeTransferBody& body)
{
    // Decided by the record alone: the project named beside it plays no part.
    return cloudUnlessLocal(RoutedRecord::financeRecord, body.sourceFinanceRecordId, kTransferRefusal,
                            [&](ProjectDataStore& store) { return store.transferProjectIncomeToPersonal(body); });
}

YFinanceInvestmentSummary HybridProjectDataStore::loadFinanceInvestmentSummary(const FinanceContext& in)
{
    // Tested before the route, so the demo workspace gets an empty summary whichever side its
    // context would lead to; outside it, a local project gets the refusal.
    if (demoMode())
        return YFinanceInvestmentSummary::empty();
    const Route route = routeContext(in);
    if (route.side == StoreSide::local)
        throw LocalProjectStoreError::unsupported(kInvestmentsRefusal);
    return storeOf(route).loadFinanceInvestmentSummary(in);
}

YFinanceInvestmentHolding
HybridProjectDataStore::createFinanceInvestmentHolding(const FinanceContext& context,
                                                       const CreateFinanceInvestmentHoldingBody& body)
{
    // The route comes from the separate context argument; the body is not consulted for it.
    const Route route = routeContext(context);
    if (route.side == StoreSide::local)
        throw LocalProjectStoreError::unsupported(kInvestmentsRefusal);
    return storeOf(route).createFinanceInvestmentHolding(context, body);
}

YFinanceInvestmentHolding
HybridProjectDataStore::updateFinanceInvestmentHolding(const QUuid& id, const UpdateFinanceInvestmentHoldingBody& body)
{
    // Changes to an existing holding carry only its id. Holdings are never created on the local
    // side, so there is no local one to look for.
    return onCloud([&](ProjectDataStore& store) { return store.updateFinanceInvestmentHolding(id, body); });
}

void HybridProjectDataStore::archiveFinanceInvestmentHolding(const QUuid& id)
{
    onCloud([&](ProjectDataStore& store) { store.archiveFinanceInvestmentHolding(id); });
}

YFinanceInvestmentPriceUpdateResult
HybridProjectDataStore::updateFinanceInvestmentHoldingPrice(const QUuid& id, const QString& price,
                                                            const std::optional<QDateTime>& capturedAt)
{
    // An unset capturedAt is passed on unset; no time is filled in here.
    return onCloud(
        [&](ProjectDataStore& store) { return store.updateFinanceInvestmentHoldingPrice(id, price, capturedAt); });
}

QList<YFinanceInvestmentTransaction> HybridProjectDataStore::listFinanceInvestmentTransactions(const QUuid& holdingId)
{
    // A read in the demo workspace ends here as an empty list, without a request to the cloud.
    if (demoMode())
        return {};
    return onCloud([&](ProjectDataStore& store) { return store.listFinanceInvestmentTransactions(holdingId); });
}

YFinanceInvestmentTransactionResult
HybridProjectDataStore::createFinanceInvestmentTransaction(const CreateFinanceInvestmentTransactionBody& body)
{
    // Refused before the cloud is reached; an empty result, as the list above gives, would pass
    // for a recorded transaction.
    if (demoMode())
        throw LocalProjectStoreError::unsupported(kInvestmentTransactionsRefusal);
    return onCloud([&](ProjectDataStore& store) { return store.createFinanceInvestmentTransaction(body); });
}

} // namespace yorvane
