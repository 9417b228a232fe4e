#include "store/local/local_project_data_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Subscriptions, prices and payments: not built yet. Each operation refuses with a sentence that says so.

YSubscriptionList LocalProjectDataStore::listSubscriptions(const FinanceContext& /*in*/)
{
    throw notAvailableYet(u"listSubscriptions"_s);
}

YSubscription LocalProjectDataStore::createSubscription(
    const QUuid& /*id*/, const FinanceContext& /*context*/, const QString& /*name*/,
    const std::optional<QString>& /*providerName*/, YSubscriptionBillingInterval /*billingInterval*/,
    qint64 /*billingIntervalCount*/, qint64 /*amountMinor*/, const QString& /*currency*/,
    const std::optional<QString>& /*nextBillingOn*/, const std::optional<QString>& /*startedOn*/,
    const std::optional<QString>& /*notes*/, const std::optional<QUuid>& /*vaultRecordId*/)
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

YSubscriptionPaymentOccurrence LocalProjectDataStore::createSubscriptionPaymentOccurrence(
    const QUuid& /*id*/, const QUuid& /*subscriptionId*/, const QString& /*dueOn*/,
    const std::optional<YSubscriptionPaymentOccurrenceStatus>& /*status*/, const std::optional<qint64>& /*amountMinor*/,
    const std::optional<QString>& /*currency*/, const std::optional<QString>& /*paidOn*/,
    const std::optional<QString>& /*notes*/)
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
