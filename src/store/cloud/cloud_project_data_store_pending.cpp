/*
 * Refuses finance operations by throwing what notAvailableYet makes of the operation's name. No
 * body reads its arguments or uses apiClient_, so the outcome is the same for any input and does
 * not depend on earlier calls. Callers see an exception and never an empty list or a default
 * object that could pass for real data. To give an operation a working body, name its parameters
 * again and replace the throw.
 */
#include "store/cloud/cloud_project_data_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Not built for the cloud yet. Each operation refuses with a sentence that says so.

QList<YFinanceCatalogItem> CloudProjectDataStore::listFinanceCatalogItems(YFinanceCatalogKind)
{
    // The throw ends the function, so no return statement is needed. An empty list would read as a
    // catalog without items.
    throw notAvailableYet(u"listFinanceCatalogItems"_s);
}

// The parameters keep their types, which must match the declaration in the class, but have no
// names, so compilers do not warn that they are unused.
YFinanceCatalogItem CloudProjectDataStore::createFinanceCatalogItem(YFinanceCatalogKind, const QString&,
                                                                    const std::optional<QString>&,
                                                                    const std::optional<QString>&)
{
    throw notAvailableYet(u"createFinanceCatalogItem"_s);
}

QList<YFinanceProviderIconSearchResult> CloudProjectDataStore::searchFinanceProviderIcons(const QString&, qint64)
{
    // The name is a plain string and does not follow the function, so a rename has to change both.
    throw notAvailableYet(u"searchFinanceProviderIcons"_s);
}

QList<YFxRate> CloudProjectDataStore::listFxRates(const QString&, const QString&, const QString&, const QStringList&)
{
    // The strings are not checked before the refusal, so malformed input gets the same answer as
    // good input.
    throw notAvailableYet(u"listFxRates"_s);
}

QList<YFinanceSavedItem> CloudProjectDataStore::listFinanceSavedItems(const FinanceContext&,
                                                                      const std::optional<YFinanceRecordType>&,
                                                                      const std::optional<QString>&)
{
    // Both filters are optional, and leaving them out makes no difference: the call throws either
    // way.
    throw notAvailableYet(u"listFinanceSavedItems"_s);
}

YFinanceSavedItem CloudProjectDataStore::createFinanceSavedItem(const CreateFinanceSavedItemBody&)
{
    // Nothing is stored before the throw, so a caller must not treat the body it passed in as
    // saved.
    throw notAvailableYet(u"createFinanceSavedItem"_s);
}

QList<YFinanceSavedItemValueHistoryEntry>
CloudProjectDataStore::listFinanceSavedItemValueHistory(const QUuid&, const std::optional<QString>&,
                                                        const std::optional<QString>&)
{
    // An empty history would mean that the value had not changed; the exception keeps that case
    // apart from having no answer.
    throw notAvailableYet(u"listFinanceSavedItemValueHistory"_s);
}

YFinancePaymentHistoryResponse CloudProjectDataStore::loadFinancePaymentHistory(const FinanceContext&,
                                                                                YFinancePaymentHistoryPeriod,
                                                                                YFinancePaymentHistoryEntryType,
                                                                                const std::optional<QString>&,
                                                                                const std::optional<qint64>&)
{
    // The period and entry type are not looked at, so no choice of them gets past the refusal.
    throw notAvailableYet(u"loadFinancePaymentHistory"_s);
}

YFinanceOverview CloudProjectDataStore::loadFinanceOverview(const FinanceContext&, YFinanceOverviewMonths)
{
    // A default-built overview could be shown as real figures, which is why none is returned.
    throw notAvailableYet(u"loadFinanceOverview"_s);
}

YFinanceRecordList CloudProjectDataStore::listFinanceRecords(const FinanceContext&)
{
    // A screen that loads records together with other data has to catch this itself, or the
    // exception ends the whole load.
    throw notAvailableYet(u"listFinanceRecords"_s);
}

YFinanceRecord CloudProjectDataStore::createFinanceRecord(const CreateFinanceRecordBody&)
{
    throw notAvailableYet(u"createFinanceRecord"_s);
}

YFinanceRecord CloudProjectDataStore::updateFinanceRecord(const QUuid&, const UpdateFinanceRecordBody&)
{
    // The id is not looked up, so a record that exists and one that does not are refused in the
    // same way.
    throw notAvailableYet(u"updateFinanceRecord"_s);
}

// A void operation gives its caller nothing to inspect, so returning quietly would look like a
// finished delete. The exception is the sign that the record was not touched.
void CloudProjectDataStore::deleteFinanceRecord(const QUuid&) { throw notAvailableYet(u"deleteFinanceRecord"_s); }

YFinanceIncomeTransferResult
CloudProjectDataStore::transferProjectIncomeToPersonal(const CreateFinanceIncomeTransferBody&)
{
    // The refusal comes before anything is moved, so this call leaves neither the project nor the
    // personal side half changed.
    throw notAvailableYet(u"transferProjectIncomeToPersonal"_s);
}

YFinanceInvestmentSummary CloudProjectDataStore::loadFinanceInvestmentSummary(const FinanceContext&)
{
    throw notAvailableYet(u"loadFinanceInvestmentSummary"_s);
}

YFinanceInvestmentHolding
CloudProjectDataStore::createFinanceInvestmentHolding(const FinanceContext&, const CreateFinanceInvestmentHoldingBody&)
{
    throw notAvailableYet(u"createFinanceInvestmentHolding"_s);
}

YFinanceInvestmentHolding
CloudProjectDataStore::updateFinanceInvestmentHolding(const QUuid&, const UpdateFinanceInvestmentHoldingBody&)
{
    throw notAvailableYet(u"updateFinanceInvestmentHolding"_s);
}

void CloudProjectDataStore::archiveFinanceInvestmentHolding(const QUuid&)
{
    // With no return value, the exception is all that tells a caller that nothing was archived.
    throw notAvailableYet(u"archiveFinanceInvestmentHolding"_s);
}

YFinanceInvestmentPriceUpdateResult
CloudProjectDataStore::updateFinanceInvestmentHoldingPrice(const QUuid&, const QString&,
                                                           const std::optional<QDateTime>&)
{
    throw notAvailableYet(u"updateFinanceInvestmentHoldingPrice"_s);
}

QList<YFinanceInvestmentTransaction> CloudProjectDataStore::listFinanceInvestmentTransactions(const QUuid&)
{
    // No list comes back, not even an empty one, so a caller cannot conclude that the holding has
    // no transactions.
    throw notAvailableYet(u"listFinanceInvestmentTransactions"_s);
}

YFinanceInvestmentTransactionResult
CloudProjectDataStore::createFinanceInvestmentTransaction(const CreateFinanceInvestmentTransactionBody&)
{
    throw notAvailableYet(u"createFinanceInvestmentTransaction"_s);
}

YFinanceSavingsSummary CloudProjectDataStore::loadFinanceSavingsSummary(const FinanceContext&)
{
    throw notAvailableYet(u"loadFinanceSavingsSummary"_s);
}

YFinanceSavingsGoal CloudProjectDataStore::createFinanceSavingsGoal(const FinanceContext&,
                                                                    const CreateFinanceSavingsGoalBody&)
{
    throw notAvailableYet(u"createFinanceSavingsGoal"_s);
}

YFinanceSavingsGoal CloudProjectDataStore::updateFinanceSavingsGoal(const QUuid&, const UpdateFinanceSavingsGoalBody&)
{
    throw notAvailableYet(u"updateFinanceSavingsGoal"_s);
}

void CloudProjectDataStore::archiveFinanceSavingsGoal(const QUuid&)
{
    throw notAvailableYet(u"archiveFinanceSavingsGoal"_s);
}

YFinanceSavingsContributionResult
CloudProjectDataStore::createFinanceSavingsContribution(const FinanceContext&,
                                                        const CreateFinanceSavingsContributionBody&)
{
    // The context is not examined, so personal and project finance meet the same refusal.
    throw notAvailableYet(u"createFinanceSavingsContribution"_s);
}

QList<YFinanceSavingsTransaction> CloudProjectDataStore::listFinanceSavingsTransactions(const QUuid&)
{
    throw notAvailableYet(u"listFinanceSavingsTransactions"_s);
}

YFinanceSavingsTransactionResult
CloudProjectDataStore::createFinanceSavingsTransaction(const CreateFinanceSavingsTransactionBody&)
{
    throw notAvailableYet(u"createFinanceSavingsTransaction"_s);
}

YSubscriptionList CloudProjectDataStore::listSubscriptions(const FinanceContext&)
{
    throw notAvailableYet(u"listSubscriptions"_s);
}

YSubscription CloudProjectDataStore::createSubscription(const CreateSubscriptionBody&)
{
    // The caller gets no subscription object, and so no id that later calls could be given.
    throw notAvailableYet(u"createSubscription"_s);
}

YSubscription CloudProjectDataStore::updateSubscription(const QUuid&, const UpdateSubscriptionBody&)
{
    throw notAvailableYet(u"updateSubscription"_s);
}

void CloudProjectDataStore::deleteSubscription(const QUuid&) { throw notAvailableYet(u"deleteSubscription"_s); }

QList<YSubscriptionPrice> CloudProjectDataStore::listSubscriptionPrices(const QUuid&)
{
    throw notAvailableYet(u"listSubscriptionPrices"_s);
}

QList<YSubscriptionPaymentOccurrence>
CloudProjectDataStore::listSubscriptionPaymentOccurrences(const QUuid&, const std::optional<QString>&,
                                                          const std::optional<QString>&)
{
    throw notAvailableYet(u"listSubscriptionPaymentOccurrences"_s);
}

YSubscriptionPaymentOccurrence
CloudProjectDataStore::createSubscriptionPaymentOccurrence(const QUuid&, const CreateSubscriptionPaymentOccurrenceBody&)
{
    throw notAvailableYet(u"createSubscriptionPaymentOccurrence"_s);
}

YSubscriptionPaymentPayResult CloudProjectDataStore::paySubscriptionPaymentOccurrence(const QUuid&, const QUuid&,
                                                                                      const std::optional<QString>&)
{
    // A returned result would tell the caller that the payment had gone through, so the throw has
    // to come in its place.
    throw notAvailableYet(u"paySubscriptionPaymentOccurrence"_s);
}

YSubscriptionPaymentOccurrence
CloudProjectDataStore::updateSubscriptionPaymentOccurrence(const QUuid&, const QUuid&,
                                                           const UpdateSubscriptionPaymentOccurrenceBody&)
{
    // The two ids are not compared with anything, so a pair that does not belong together is
    // refused just like one that does.
    throw notAvailableYet(u"updateSubscriptionPaymentOccurrence"_s);
}

} // namespace yorvane
