/*
 * Carries investment holdings, their prices and their transactions between the app and the backend
 * through apiClient_. A call builds its path, sends a JSON body where there is something to write,
 * and turns the reply into a model with toModel or cloud::requireMapped. Loading the summary and
 * creating a holding first check their finance context; the other operations take no context and
 * go by an id or a body alone.
 */
#include "store/cloud/cloud_project_data_store.h"

#include "core/ids.h"
#include "store/cloud/cloud_finance_requests.h"
#include "store/cloud/cloud_reply_mapping.h"
#include "store/cloud/cloud_sent_body.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The price and transaction calls append to this path, as in
// finance/investments/holdings/ID/price, so it must not end in a slash.
QString holdingPath(const QUuid& id) { return u"finance/investments/holdings/"_s + ids::lower(id); }

YFinanceInvestmentHolding mappedHolding(const FinanceInvestmentHoldingResponseDTO& reply)
{
    return cloud::requireMapped(reply, u"Investment holding"_s);
}

// Both context checks pass this one label, so they name the feature alike.
const QString kInvestments = u"Investments"_s;

} // namespace

YFinanceInvestmentSummary CloudProjectDataStore::loadFinanceInvestmentSummary(const FinanceContext& in)
{
    // The check has to come first: the context is not part of the request, so the backend cannot
    // tell which one the caller meant.
    cloud::requirePersonalFinance(in, kInvestments);
    return apiClient_->request<FinanceInvestmentSummaryDTO>(u"finance/investments/summary"_s, u"GET"_s).toModel();
}

YFinanceInvestmentHolding
CloudProjectDataStore::createFinanceInvestmentHolding(const FinanceContext& context,
                                                      const CreateFinanceInvestmentHoldingBody& body)
{
    cloud::requirePersonalFinance(context, kInvestments);
    // The empty braces fill the query argument, so that the body lands in the fourth place.
    return mappedHolding(apiClient_->request<FinanceInvestmentHoldingResponseDTO>(
        u"finance/investments/holdings"_s, u"POST"_s, {}, cloud::sentBody(body.toJson())));
}

YFinanceInvestmentHolding
CloudProjectDataStore::updateFinanceInvestmentHolding(const QUuid& id, const UpdateFinanceInvestmentHoldingBody& body)
{
    return mappedHolding(apiClient_->request<FinanceInvestmentHoldingResponseDTO>(holdingPath(id), u"PATCH"_s, {},
                                                                                  cloud::sentBody(body.toJson())));
}

void CloudProjectDataStore::archiveFinanceInvestmentHolding(const QUuid& id)
{
    // Archiving goes out as a DELETE, and its reply carries no holding to map.
    apiClient_->request<EmptyAPIResponse>(holdingPath(id), u"DELETE"_s);
}

YFinanceInvestmentPriceUpdateResult
CloudProjectDataStore::updateFinanceInvestmentHoldingPrice(const QUuid& id, const QString& price,
                                                           const std::optional<QDateTime>& capturedAt)
{
    // The price stays text from the caller into the body, so no decimal digits are lost to
    // floating point on this side.
    const UpdateFinanceInvestmentHoldingPriceBody body{price, capturedAt};
    return cloud::requireMapped(
        apiClient_->request<FinanceInvestmentPriceUpdateResponseDTO>(holdingPath(id) + u"/price"_s, u"POST"_s, {},
                                                                     cloud::sentBody(body.toJson())),
        u"Investment price"_s);
}

QList<YFinanceInvestmentTransaction> CloudProjectDataStore::listFinanceInvestmentTransactions(const QUuid& holdingId)
{
    return apiClient_
        ->request<FinanceInvestmentTransactionListResponseDTO>(holdingPath(holdingId) + u"/transactions"_s, u"GET"_s)
        .toModel();
}

YFinanceInvestmentTransactionResult
CloudProjectDataStore::createFinanceInvestmentTransaction(const CreateFinanceInvestmentTransactionBody& body)
{
    // The path names no holding, unlike the list call above, so the body has to say where the
    // transaction belongs.
    return cloud::requireMapped(apiClient_->request<FinanceInvestmentTransactionResponseDTO>(
                                    u"finance/investments/transactions"_s, u"POST"_s, {},
                                    cloud::sentBody(body.toJson())),
                                u"Investment transaction"_s);
}

} // namespace yorvane
