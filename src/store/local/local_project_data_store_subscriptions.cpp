#include "store/local/local_project_data_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Subscriptions, prices and payments: not built yet. Each operation refuses with a sentence that says so.

YSubscriptionList LocalProjectDataStore::listSubscriptions(const FinanceContext& /*in*/)
{
    throw notAvailableYet(u"listSubscriptions"_s);
}

YSubscription LocalProjectDataStore::createSubscription(const CreateSubscriptionBody& /*body*/)
{
    throw notAvailableYet(u"createSubscription"_s);
}

YSubscription LocalProjectDataStore::updateSubscription(const QUuid& /*id*/, const UpdateSubscriptionBody& /*body*/)
{
    throw notAvailableYet(u"updateSubscription"_s);
}

void LocalProjectDataStore::deleteSubscription(const QUuid& /*id*/)
{
    throw notAvailableYet(u"deleteSubscription"_s);
}

QList<YSubscriptionPrice> LocalProjectDataStore::listSubscriptionPrices(const QUuid& /*subscriptionId*/)
{
    throw notAvailableYet(u"listSubscriptionPrices"_s);
}

QList<YSubscriptionPaymentOccurrence> LocalProjectDataStore::listSubscriptionPaymentOccurrences(
    const QUuid& /*subscriptionId*/, const std::optional<QString>& /*from*/, const std::optional<QString>& /*to*/)
{
    throw notAvailableYet(u"listSubscriptionPaymentOccurrences"_s);
}

YSubscriptionPaymentOccurrence
LocalProjectDataStore::createSubscriptionPaymentOccurrence(const QUuid& /*subscriptionId*/,
                                                           const CreateSubscriptionPaymentOccurrenceBody& /*body*/)
{
    throw notAvailableYet(u"createSubscriptionPaymentOccurrence"_s);
}

YSubscriptionPaymentPayResult
LocalProjectDataStore::paySubscriptionPaymentOccurrence(const QUuid& /*id*/, const QUuid& /*subscriptionId*/,
                                                        const std::optional<QString>& /*paidOn*/)
{
    throw notAvailableYet(u"paySubscriptionPaymentOccurrence"_s);
}

YSubscriptionPaymentOccurrence
LocalProjectDataStore::updateSubscriptionPaymentOccurrence(const QUuid& /*id*/, const QUuid& /*subscriptionId*/,
                                                           const UpdateSubscriptionPaymentOccurrenceBody& /*body*/)
{
    throw notAvailableYet(u"updateSubscriptionPaymentOccurrence"_s);
}

} // namespace yorvane
