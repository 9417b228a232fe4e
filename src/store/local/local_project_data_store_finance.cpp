#include "store/local/local_project_data_store.h"

#include "store/local/local_finance_cache_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

LocalFinanceCacheStore& LocalProjectDataStore::financeCache()
{
    std::call_once(financeCacheOnce_, [this] {
        financeCache_ = std::make_shared<LocalFinanceCacheStore>(
            dataScopeKey_, storeFilePath_.isEmpty() ? std::nullopt
                                                    : std::optional(LocalFinanceCacheStore::filePathBeside(storeFilePath_)));
    });
    return *financeCache_;
}

// The catalog and the rates come from the finance cache, which has its own lock: they never wait for another
// operation of the store and never fail.

QList<YFinanceCatalogItem> LocalProjectDataStore::listFinanceCatalogItems(YFinanceCatalogKind kind)
{
    return financeCache().catalogOrDefaults(kind);
}

QList<YFxRate> LocalProjectDataStore::listFxRates(const QString& baseCurrency, const QString& from, const QString& to,
                                                  const QStringList& quoteCurrencies)
{
    return financeCache().loadFxRates(baseCurrency, from, to, quoteCurrencies);
}

// New catalog items, provider icons, saved items, payment history, overview, records, investments and savings:
// not built yet. Each operation refuses with a sentence that says so.

YFinanceCatalogItem LocalProjectDataStore::createFinanceCatalogItem(YFinanceCatalogKind /*kind*/,
                                                                    const QString& /*label*/,
                                                                    const std::optional<QString>& /*iconKey*/,
                                                                    const std::optional<QString>& /*color*/)
{
    throw notAvailableYet(u"createFinanceCatalogItem"_s);
}

QList<YFinanceProviderIconSearchResult> LocalProjectDataStore::searchFinanceProviderIcons(const QString& /*query*/,
                                                                                          qint64 /*limit*/)
{
    throw notAvailableYet(u"searchFinanceProviderIcons"_s);
}

QList<YFinanceSavedItem> LocalProjectDataStore::listFinanceSavedItems(const FinanceContext& /*in*/,
                                                                      const std::optional<YFinanceRecordType>& /*type*/,
                                                                      const std::optional<QString>& /*query*/)
{
    throw notAvailableYet(u"listFinanceSavedItems"_s);
}

YFinanceSavedItem LocalProjectDataStore::createFinanceSavedItem(const CreateFinanceSavedItemBody& /*body*/)
{
    throw notAvailableYet(u"createFinanceSavedItem"_s);
}

QList<YFinanceSavedItemValueHistoryEntry> LocalProjectDataStore::listFinanceSavedItemValueHistory(
    const QUuid& /*savedItemId*/, const std::optional<QString>& /*from*/, const std::optional<QString>& /*to*/)
{
    throw notAvailableYet(u"listFinanceSavedItemValueHistory"_s);
}

YFinancePaymentHistoryResponse
LocalProjectDataStore::loadFinancePaymentHistory(const FinanceContext& /*in*/, YFinancePaymentHistoryPeriod /*period*/,
                                                 YFinancePaymentHistoryEntryType /*entryType*/,
                                                 const std::optional<QString>& /*query*/,
                                                 const std::optional<qint64>& /*year*/)
{
    throw notAvailableYet(u"loadFinancePaymentHistory"_s);
}

YFinanceOverview LocalProjectDataStore::loadFinanceOverview(const FinanceContext& /*in*/,
                                                            YFinanceOverviewMonths /*months*/)
{
    throw notAvailableYet(u"loadFinanceOverview"_s);
}

YFinanceRecordList LocalProjectDataStore::listFinanceRecords(const FinanceContext& /*in*/)
{
    throw notAvailableYet(u"listFinanceRecords"_s);
}

YFinanceRecord LocalProjectDataStore::createFinanceRecord(const CreateFinanceRecordBody& /*body*/)
{
    throw notAvailableYet(u"createFinanceRecord"_s);
}

YFinanceRecord LocalProjectDataStore::updateFinanceRecord(const QUuid& /*id*/, const UpdateFinanceRecordBody& /*body*/)
{
    throw notAvailableYet(u"updateFinanceRecord"_s);
}

void LocalProjectDataStore::deleteFinanceRecord(const QUuid& /*id*/)
{
    throw notAvailableYet(u"deleteFinanceRecord"_s);
}

YFinanceIncomeTransferResult
LocalProjectDataStore::transferProjectIncomeToPersonal(const CreateFinanceIncomeTransferBody& /*body*/)
{
    throw notAvailableYet(u"transferProjectIncomeToPersonal"_s);
}

YFinanceInvestmentSummary LocalProjectDataStore::loadFinanceInvestmentSummary(const FinanceContext& /*in*/)
{
    throw notAvailableYet(u"loadFinanceInvestmentSummary"_s);
}

YFinanceInvestmentHolding
LocalProjectDataStore::createFinanceInvestmentHolding(const FinanceContext& /*context*/,
                                                      const CreateFinanceInvestmentHoldingBody& /*body*/)
{
    throw notAvailableYet(u"createFinanceInvestmentHolding"_s);
}

YFinanceInvestmentHolding
LocalProjectDataStore::updateFinanceInvestmentHolding(const QUuid& /*id*/,
                                                      const UpdateFinanceInvestmentHoldingBody& /*body*/)
{
    throw notAvailableYet(u"updateFinanceInvestmentHolding"_s);
}

void LocalProjectDataStore::archiveFinanceInvestmentHolding(const QUuid& /*id*/)
{
    throw notAvailableYet(u"archiveFinanceInvestmentHolding"_s);
}

YFinanceInvestmentPriceUpdateResult
LocalProjectDataStore::updateFinanceInvestmentHoldingPrice(const QUuid& /*id*/, const QString& /*price*/,
                                                           const std::optional<QDateTime>& /*capturedAt*/)
{
    throw notAvailableYet(u"updateFinanceInvestmentHoldingPrice"_s);
}

QList<YFinanceInvestmentTransaction>
LocalProjectDataStore::listFinanceInvestmentTransactions(const QUuid& /*holdingId*/)
{
    throw notAvailableYet(u"listFinanceInvestmentTransactions"_s);
}

YFinanceInvestmentTransactionResult
LocalProjectDataStore::createFinanceInvestmentTransaction(const CreateFinanceInvestmentTransactionBody& /*body*/)
{
    throw notAvailableYet(u"createFinanceInvestmentTransaction"_s);
}

YFinanceSavingsSummary LocalProjectDataStore::loadFinanceSavingsSummary(const FinanceContext& /*in*/)
{
    throw notAvailableYet(u"loadFinanceSavingsSummary"_s);
}

YFinanceSavingsGoal LocalProjectDataStore::createFinanceSavingsGoal(const FinanceContext& /*context*/,
                                                                    const CreateFinanceSavingsGoalBody& /*body*/)
{
    throw notAvailableYet(u"createFinanceSavingsGoal"_s);
}

YFinanceSavingsGoal LocalProjectDataStore::updateFinanceSavingsGoal(const QUuid& /*id*/,
                                                                    const UpdateFinanceSavingsGoalBody& /*body*/)
{
    throw notAvailableYet(u"updateFinanceSavingsGoal"_s);
}

void LocalProjectDataStore::archiveFinanceSavingsGoal(const QUuid& /*id*/)
{
    throw notAvailableYet(u"archiveFinanceSavingsGoal"_s);
}

YFinanceSavingsContributionResult
LocalProjectDataStore::createFinanceSavingsContribution(const FinanceContext& /*context*/,
                                                        const CreateFinanceSavingsContributionBody& /*body*/)
{
    throw notAvailableYet(u"createFinanceSavingsContribution"_s);
}

QList<YFinanceSavingsTransaction> LocalProjectDataStore::listFinanceSavingsTransactions(const QUuid& /*goalId*/)
{
    throw notAvailableYet(u"listFinanceSavingsTransactions"_s);
}

YFinanceSavingsTransactionResult
LocalProjectDataStore::createFinanceSavingsTransaction(const CreateFinanceSavingsTransactionBody& /*body*/)
{
    throw notAvailableYet(u"createFinanceSavingsTransaction"_s);
}

} // namespace yorvane
