#include "store/local/local_project_data_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Finance catalog, exchange rates, saved items, payment history, overview, records, investments and savings: not built
// yet. Each operation refuses with a sentence that says so.

QList<YFinanceCatalogItem> LocalProjectDataStore::listFinanceCatalogItems(YFinanceCatalogKind /*kind*/)
{
    throw notAvailableYet(u"listFinanceCatalogItems"_s);
}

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

QList<YFxRate> LocalProjectDataStore::listFxRates(const QString& /*baseCurrency*/, const QString& /*from*/,
                                                  const QString& /*to*/, const QStringList& /*quoteCurrencies*/)
{
    throw notAvailableYet(u"listFxRates"_s);
}

QList<YFinanceSavedItem> LocalProjectDataStore::listFinanceSavedItems(const FinanceContext& /*in*/,
                                                                      const std::optional<YFinanceRecordType>& /*type*/,
                                                                      const std::optional<QString>& /*query*/)
{
    throw notAvailableYet(u"listFinanceSavedItems"_s);
}

YFinanceSavedItem LocalProjectDataStore::createFinanceSavedItem(
    const QUuid& /*id*/, const FinanceContext& /*context*/, const std::optional<QUuid>& /*catalogItemId*/,
    YFinanceRecordType /*type*/, const QString& /*label*/, const std::optional<QString>& /*iconKey*/,
    const std::optional<QString>& /*color*/, const std::optional<qint64>& /*defaultAmountMinor*/,
    const std::optional<QString>& /*defaultCurrency*/, const std::optional<QString>& /*notesTemplate*/)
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

YFinanceRecord LocalProjectDataStore::createFinanceRecord(const QUuid& /*id*/, const FinanceContext& /*context*/,
                                                          const std::optional<QUuid>& /*savedItemId*/,
                                                          YFinanceRecordType /*type*/, const QString& /*title*/,
                                                          qint64 /*amountMinor*/, const QString& /*currency*/,
                                                          const QString& /*occurredOn*/,
                                                          const std::optional<QString>& /*notes*/)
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

YFinanceIncomeTransferResult LocalProjectDataStore::transferProjectIncomeToPersonal(
    const QUuid& /*sourceProjectId*/, const QUuid& /*sourceFinanceRecordId*/,
    const std::optional<QString>& /*transferredOn*/, const std::optional<QString>& /*notes*/)
{
    throw notAvailableYet(u"transferProjectIncomeToPersonal"_s);
}

YFinanceInvestmentSummary LocalProjectDataStore::loadFinanceInvestmentSummary(const FinanceContext& /*in*/)
{
    throw notAvailableYet(u"loadFinanceInvestmentSummary"_s);
}

YFinanceInvestmentHolding LocalProjectDataStore::createFinanceInvestmentHolding(
    const QUuid& /*id*/, const FinanceContext& /*context*/, const QString& /*assetName*/,
    const std::optional<QString>& /*assetSymbol*/, const std::optional<QString>& /*tradingViewSymbol*/,
    YFinanceInvestmentAssetClass /*assetClass*/, const QString& /*currency*/, const QString& /*quantity*/,
    const QString& /*buyPrice*/, const std::optional<QString>& /*currentPrice*/, const std::optional<QString>& /*fees*/,
    const std::optional<QString>& /*purchaseDate*/, bool /*includeInSavings*/,
    const std::optional<QUuid>& /*savingsGoalId*/, const std::optional<QString>& /*notes*/)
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

YFinanceInvestmentTransactionResult LocalProjectDataStore::createFinanceInvestmentTransaction(
    const QUuid& /*id*/, const QUuid& /*holdingId*/, YFinanceInvestmentTransactionType /*type*/,
    const QString& /*quantity*/, const QString& /*unitPrice*/, const std::optional<QString>& /*fees*/,
    const QString& /*currency*/, const std::optional<QDateTime>& /*occurredAt*/, const std::optional<QString>& /*note*/)
{
    throw notAvailableYet(u"createFinanceInvestmentTransaction"_s);
}

YFinanceSavingsSummary LocalProjectDataStore::loadFinanceSavingsSummary(const FinanceContext& /*in*/)
{
    throw notAvailableYet(u"loadFinanceSavingsSummary"_s);
}

YFinanceSavingsGoal LocalProjectDataStore::createFinanceSavingsGoal(
    const QUuid& /*id*/, const FinanceContext& /*context*/, const QString& /*name*/,
    const std::optional<QString>& /*targetAmount*/, const std::optional<QString>& /*currentAmount*/,
    const QString& /*currency*/, const std::optional<QString>& /*targetDate*/, const std::optional<QString>& /*notes*/)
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

YFinanceSavingsContributionResult LocalProjectDataStore::createFinanceSavingsContribution(
    const QUuid& /*id*/, const FinanceContext& /*context*/, const std::optional<QUuid>& /*goalId*/,
    const QString& /*amount*/, const QString& /*currency*/, const std::optional<QDateTime>& /*contributedAt*/,
    const std::optional<QString>& /*note*/)
{
    throw notAvailableYet(u"createFinanceSavingsContribution"_s);
}

QList<YFinanceSavingsTransaction> LocalProjectDataStore::listFinanceSavingsTransactions(const QUuid& /*goalId*/)
{
    throw notAvailableYet(u"listFinanceSavingsTransactions"_s);
}

YFinanceSavingsTransactionResult LocalProjectDataStore::createFinanceSavingsTransaction(
    const QUuid& /*id*/, const QUuid& /*goalId*/, YFinanceSavingsTransactionType /*type*/, const QString& /*amount*/,
    const QString& /*currency*/, const std::optional<QDateTime>& /*occurredAt*/, const std::optional<QString>& /*note*/)
{
    throw notAvailableYet(u"createFinanceSavingsTransaction"_s);
}

} // namespace yorvane
