/*
 * Manages subscriptions, their price history and their payment occurrences on the backend through
 * apiClient_. Paths are built in layers, from subscription to its occurrences to a single
 * occurrence, so an occurrence is reached through the subscription that owns it. Single objects
 * come back through cloud::requireMapped and lists through toModel. Unlike a check that admits
 * personal finance alone, listing passes the context's project id on as a query.
 */
#include "store/cloud/cloud_project_data_store.h"

#include "core/ids.h"
#include "store/cloud/cloud_context_query.h"
#include "store/cloud/cloud_finance_requests.h"
#include "store/cloud/cloud_reply_mapping.h"
#include "store/cloud/cloud_sent_body.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QString subscriptionPath(const QUuid& id) { return u"finance/subscriptions/"_s + ids::lower(id); }

// Listing and creating occurrences use this path directly, and occurrencePath extends it by one
// id.
QString occurrencesPath(const QUuid& subscriptionId)
{
    return subscriptionPath(subscriptionId) + u"/payment-occurrences"_s;
}

// The owner comes first, in the order of the path: subscription S and occurrence P give
// finance/subscriptions/S/payment-occurrences/P.
QString occurrencePath(const QUuid& subscriptionId, const QUuid& id)
{
    return occurrencesPath(subscriptionId) + u'/' + ids::lower(id);
}

YSubscription mappedSubscription(const SubscriptionResponseDTO& reply)
{
    return cloud::requireMapped(reply, u"Subscription"_s);
}

// Creating and updating an occurrence share this; paying does not, because its reply has a
// different type.
YSubscriptionPaymentOccurrence mappedOccurrence(const SubscriptionPaymentOccurrenceResponseDTO& reply)
{
    return cloud::requireMapped(reply, u"Payment occurrence"_s);
}

} // namespace

YSubscriptionList CloudProjectDataStore::listSubscriptions(const FinanceContext& in)
{
    // The optional project id is handed over as it is, so contextQuery decides how a context
    // without a project is expressed.
    return apiClient_
        ->request<SubscriptionListResponseDTO>(u"finance/subscriptions"_s, u"GET"_s,
                                               cloud::contextQuery(in.projectId()))
        .toModel();
}

// No context is passed, so whether the subscription belongs to a project has to be stated in the
// body.
YSubscription CloudProjectDataStore::createSubscription(const CreateSubscriptionBody& body)
{
    return mappedSubscription(apiClient_->request<SubscriptionResponseDTO>(u"finance/subscriptions"_s, u"POST"_s, {},
                                                                           cloud::sentBody(body.toJson())));
}

YSubscription CloudProjectDataStore::updateSubscription(const QUuid& id, const UpdateSubscriptionBody& body)
{
    return mappedSubscription(apiClient_->request<SubscriptionResponseDTO>(subscriptionPath(id), u"PATCH"_s, {},
                                                                           cloud::sentBody(body.toJson())));
}

void CloudProjectDataStore::deleteSubscription(const QUuid& id)
{
    // The empty reply type means that success shows simply in the call returning.
    apiClient_->request<EmptyAPIResponse>(subscriptionPath(id), u"DELETE"_s);
}

QList<YSubscriptionPrice> CloudProjectDataStore::listSubscriptionPrices(const QUuid& subscriptionId)
{
    // Prices are read here below the subscription; no call in this group writes one directly.
    return apiClient_
        ->request<SubscriptionPriceHistoryResponseDTO>(subscriptionPath(subscriptionId) + u"/prices"_s, u"GET"_s)
        .toModel();
}

QList<YSubscriptionPaymentOccurrence>
CloudProjectDataStore::listSubscriptionPaymentOccurrences(const QUuid& subscriptionId,
                                                          const std::optional<QString>& from,
                                                          const std::optional<QString>& to)
{
    // Either end of the range may be missing, and both optionals go to dayRangeQuery unchanged,
    // without a check that from comes before to.
    return apiClient_
        ->request<SubscriptionPaymentOccurrenceListResponseDTO>(occurrencesPath(subscriptionId), u"GET"_s,
                                                                cloud::dayRangeQuery(from, to))
        .toModel();
}

YSubscriptionPaymentOccurrence
CloudProjectDataStore::createSubscriptionPaymentOccurrence(const QUuid& subscriptionId,
                                                           const CreateSubscriptionPaymentOccurrenceBody& body)
{
    // The subscription is named by the path, so the body need only describe the occurrence.
    return mappedOccurrence(apiClient_->request<SubscriptionPaymentOccurrenceResponseDTO>(
        occurrencesPath(subscriptionId), u"POST"_s, {}, cloud::sentBody(body.toJson())));
}

// The occurrence id comes first here, but the path helper takes the subscription first. Both are
// QUuid, so the compiler accepts a swapped pair, and the request would then address the wrong
// objects.
YSubscriptionPaymentPayResult
CloudProjectDataStore::paySubscriptionPaymentOccurrence(const QUuid& id, const QUuid& subscriptionId,
                                                        const std::optional<QString>& paidOn)
{
    // Paying is a post to /pay below the occurrence. The body is sent even when paidOn is empty,
    // so the missing day is left for the backend to deal with.
    return cloud::requireMapped(apiClient_->request<SubscriptionPaymentOccurrencePayResponseDTO>(
                                    occurrencePath(subscriptionId, id) + u"/pay"_s, u"POST"_s, {},
                                    cloud::sentBody(PaySubscriptionPaymentOccurrenceBody{paidOn}.toJson())),
                                u"Payment occurrence pay"_s);
}

YSubscriptionPaymentOccurrence
CloudProjectDataStore::updateSubscriptionPaymentOccurrence(const QUuid& id, const QUuid& subscriptionId,
                                                           const UpdateSubscriptionPaymentOccurrenceBody& body)
{
    // The ids change places here as well, from occurrence first in the parameters to subscription
    // first in the path.
    return mappedOccurrence(apiClient_->request<SubscriptionPaymentOccurrenceResponseDTO>(
        occurrencePath(subscriptionId, id), u"PATCH"_s, {}, cloud::sentBody(body.toJson())));
}

} // namespace yorvane
