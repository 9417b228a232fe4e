/*
 * Routes savings and subscription calls to one store and returns its answer unmerged. Calls that
 * carry a finance context go through byContext, which picks the store from it. Savings calls
 * without a context have no record lookup: changes to a goal go to the backend, while the
 * transaction calls choose by demo mode. Calls on an existing subscription, its prices and its
 * payment occurrences go through byRecord with the subscription's id, so all of them reach the
 * store that holds it.
 */
#include "store/hybrid/hybrid_project_data_store.h"

namespace yorvane {

// ---- Savings: only the backend keeps them, for the personal context; the local store answers the demo
// workspace and refuses a project of its own with its sentence. ----

YFinanceSavingsSummary HybridProjectDataStore::loadFinanceSavingsSummary(const FinanceContext& in)
{
    // The same context picks the store and is then passed to it, so the two cannot differ.
    return byContext(in, [&](ProjectDataStore& store) { return store.loadFinanceSavingsSummary(in); });
}

YFinanceSavingsGoal HybridProjectDataStore::createFinanceSavingsGoal(const FinanceContext& context,
                                                                     const CreateFinanceSavingsGoalBody& body)
{
    return byContext(context, [&](ProjectDataStore& store) { return store.createFinanceSavingsGoal(context, body); });
}

YFinanceSavingsGoal HybridProjectDataStore::updateFinanceSavingsGoal(const QUuid& id,
                                                                     const UpdateFinanceSavingsGoalBody& body)
{
    // A goal comes with its id alone, and no store is searched for it: the call is made on the
    // backend.
    return onCloud([&](ProjectDataStore& store) { return store.updateFinanceSavingsGoal(id, body); });
}

void HybridProjectDataStore::archiveFinanceSavingsGoal(const QUuid& id)
{
    // As for an update, the goal's id is only passed on and does not choose the store.
    onCloud([&](ProjectDataStore& store) { store.archiveFinanceSavingsGoal(id); });
}

YFinanceSavingsContributionResult
HybridProjectDataStore::createFinanceSavingsContribution(const FinanceContext& context,
                                                         const CreateFinanceSavingsContributionBody& body)
{
    // The context argument alone decides; nothing in the body is read for the choice.
    return byContext(context,
                     [&](ProjectDataStore& store) { return store.createFinanceSavingsContribution(context, body); });
}

QList<YFinanceSavingsTransaction> HybridProjectDataStore::listFinanceSavingsTransactions(const QUuid& goalId)
{
    // The call is kept in a named lambda so that either branch below can run the same one.
    auto list = [&](ProjectDataStore& store) { return store.listFinanceSavingsTransactions(goalId); };
    return demoMode() ? onLocal(list) : onCloud(list);
}

YFinanceSavingsTransactionResult
HybridProjectDataStore::createFinanceSavingsTransaction(const CreateFinanceSavingsTransactionBody& body)
{
    // The body is not read for routing. Demo mode picks the store as it does for the list above,
    // so a new transaction is written where the list is read from.
    auto create = [&](ProjectDataStore& store) { return store.createFinanceSavingsTransaction(body); };
    return demoMode() ? onLocal(create) : onCloud(create);
}

// ---- Subscriptions: a list by its context, everything else by the subscription it names (never by the
// occurrence's own id). ----

YSubscriptionList HybridProjectDataStore::listSubscriptions(const FinanceContext& in)
{
    return byContext(in, [&](ProjectDataStore& store) { return store.listSubscriptions(in); });
}

YSubscription HybridProjectDataStore::createSubscription(const CreateSubscriptionBody& body)
{
    // The context travels inside the body here, and the new subscription is created in the store
    // that listSubscriptions would read for that context.
    return byContext(body.context, [&](ProjectDataStore& store) { return store.createSubscription(body); });
}

YSubscription HybridProjectDataStore::updateSubscription(const QUuid& id, const UpdateSubscriptionBody& body)
{
    // From creation on the context is no longer needed: the subscription's id finds its store.
    return byRecord(RoutedRecord::subscription, id,
                    [&](ProjectDataStore& store) { return store.updateSubscription(id, body); });
}

void HybridProjectDataStore::deleteSubscription(const QUuid& id)
{
    byRecord(RoutedRecord::subscription, id, [&](ProjectDataStore& store) { store.deleteSubscription(id); });
}

QList<YSubscriptionPrice> HybridProjectDataStore::listSubscriptionPrices(const QUuid& subscriptionId)
{
    return byRecord(RoutedRecord::subscription, subscriptionId,
                    [&](ProjectDataStore& store) { return store.listSubscriptionPrices(subscriptionId); });
}

QList<YSubscriptionPaymentOccurrence>
HybridProjectDataStore::listSubscriptionPaymentOccurrences(const QUuid& subscriptionId,
                                                           const std::optional<QString>& from,
                                                           const std::optional<QString>& to)
{
    // The optional bounds are handed on as they came, also when one or both are missing; no
    // default is set here.
    return byRecord(RoutedRecord::subscription, subscriptionId, [&](ProjectDataStore& store) {
        return store.listSubscriptionPaymentOccurrences(subscriptionId, from, to);
    });
}

YSubscriptionPaymentOccurrence
HybridProjectDataStore::createSubscriptionPaymentOccurrence(const QUuid& subscriptionId,
                                                            const CreateSubscriptionPaymentOccurrenceBody& body)
{
    // The occurrence is created beside its subscription, in the same store.
    return byRecord(RoutedRecord::subscription, subscriptionId, [&](ProjectDataStore& store) {
        return store.createSubscriptionPaymentOccurrence(subscriptionId, body);
    });
}

YSubscriptionPaymentPayResult HybridProjectDataStore::paySubscriptionPaymentOccurrence(
    const QUuid& id, const QUuid& subscriptionId, const std::optional<QString>& paidOn)
{
    // Two ids of the same type stand side by side: the occurrence's first, the subscription's
    // second. Swapping them would still compile but would look up the store by the wrong record.
    return byRecord(RoutedRecord::subscription, subscriptionId, [&](ProjectDataStore& store) {
        return store.paySubscriptionPaymentOccurrence(id, subscriptionId, paidOn);
    });
}

YSubscriptionPaymentOccurrence
HybridProjectDataStore::updateSubscriptionPaymentOccurrence(const QUuid& id, const QUuid& subscriptionId,
                                                            const UpdateSubscriptionPaymentOccurrenceBody& body)
{
    // The same order of ids as for paying: the second one picks the store, and both are passed on.
    return byRecord(RoutedRecord::subscription, subscriptionId, [&](ProjectDataStore& store) {
        return store.updateSubscriptionPaymentOccurrence(id, subscriptionId, body);
    });
}

} // namespace yorvane
