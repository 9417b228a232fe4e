/*
 * Carries savings goals, contributions and transactions between the app and the backend through
 * apiClient_. Operations that take a FinanceContext check it before they send anything; those on
 * an existing goal use its id, and a new transaction relies on its body. Writes send JSON and map
 * the reply through cloud::requireMapped, while the summary and the transaction list use toModel.
 */
#include "store/cloud/cloud_project_data_store.h"

#include "core/ids.h"
#include "store/cloud/cloud_finance_requests.h"
#include "store/cloud/cloud_reply_mapping.h"
#include "store/cloud/cloud_sent_body.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// This is the address of one goal. Listing its transactions appends to it, giving
// finance/savings/goals/ID/transactions, so no slash may be added at the end.
QString goalPath(const QUuid& id) { return u"finance/savings/goals/"_s + ids::lower(id); }

// Create and update share this mapping, so both describe a reply they cannot use in the same
// words.
YFinanceSavingsGoal mappedGoal(const FinanceSavingsGoalResponseDTO& reply)
{
    return cloud::requireMapped(reply, u"Savings goal"_s);
}

// The three context checks below share this label.
const QString kSavings = u"Savings"_s;

} // namespace

YFinanceSavingsSummary CloudProjectDataStore::loadFinanceSavingsSummary(const FinanceContext& in)
{
    // The context serves the check alone and is not sent, so leaving the check out would silently
    // load the summary for a context it does not describe.
    cloud::requirePersonalFinance(in, kSavings);
    return apiClient_->request<FinanceSavingsSummaryDTO>(u"finance/savings/summary"_s, u"GET"_s).toModel();
}

YFinanceSavingsGoal CloudProjectDataStore::createFinanceSavingsGoal(const FinanceContext& context,
                                                                    const CreateFinanceSavingsGoalBody& body)
{
    cloud::requirePersonalFinance(context, kSavings);
    return mappedGoal(apiClient_->request<FinanceSavingsGoalResponseDTO>(u"finance/savings/goals"_s, u"POST"_s, {},
                                                                         cloud::sentBody(body.toJson())));
}

YFinanceSavingsGoal CloudProjectDataStore::updateFinanceSavingsGoal(const QUuid& id,
                                                                    const UpdateFinanceSavingsGoalBody& body)
{
    return mappedGoal(apiClient_->request<FinanceSavingsGoalResponseDTO>(goalPath(id), u"PATCH"_s, {},
                                                                         cloud::sentBody(body.toJson())));
}

// There is no context to check here: the id alone picks the goal.
void CloudProjectDataStore::archiveFinanceSavingsGoal(const QUuid& id)
{
    // The reply type is empty, so a caller that shows goals has to drop this one or load them
    // again.
    apiClient_->request<EmptyAPIResponse>(goalPath(id), u"DELETE"_s);
}

YFinanceSavingsContributionResult
CloudProjectDataStore::createFinanceSavingsContribution(const FinanceContext& context,
                                                        const CreateFinanceSavingsContributionBody& body)
{
    cloud::requirePersonalFinance(context, kSavings);
    // A contribution has its own result type, so it is mapped here and not through mappedGoal.
    return cloud::requireMapped(apiClient_->request<FinanceSavingsContributionResponseDTO>(
                                    u"finance/savings/contributions"_s, u"POST"_s, {},
                                    cloud::sentBody(body.toJson())),
                                u"Savings contribution"_s);
}

QList<YFinanceSavingsTransaction> CloudProjectDataStore::listFinanceSavingsTransactions(const QUuid& goalId)
{
    return apiClient_
        ->request<FinanceSavingsTransactionListResponseDTO>(goalPath(goalId) + u"/transactions"_s, u"GET"_s)
        .toModel();
}

YFinanceSavingsTransactionResult
CloudProjectDataStore::createFinanceSavingsTransaction(const CreateFinanceSavingsTransactionBody& body)
{
    // New transactions go to one shared path, not below a goal as in the list call, so the goal
    // has to be named by the body.
    return cloud::requireMapped(apiClient_->request<FinanceSavingsTransactionResponseDTO>(
                                    u"finance/savings/transactions"_s, u"POST"_s, {},
                                    cloud::sentBody(body.toJson())),
                                u"Savings transaction"_s);
}

} // namespace yorvane
