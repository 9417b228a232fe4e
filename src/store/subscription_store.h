#pragma once

// Subscriptions with their price history and payments, and the subscription CSV import. One area of
// ProjectDataStore (project_data_store.h holds the conventions every area follows).

#include "model/finance/scope_context.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_list.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "model/finance/subscription_price.h"
#include "model/imports/y_import_apply_result.h"
#include "store/wire/subscription_wire.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

class SubscriptionStore {
public:
    virtual ~SubscriptionStore() = default;

    SubscriptionStore(const SubscriptionStore&) = delete;
    SubscriptionStore& operator=(const SubscriptionStore&) = delete;

    // The subscriptions not deleted, with monthly totals per currency. Route: project; demo: local.
    virtual YSubscriptionList listSubscriptions(const FinanceContext& in) = 0;
    // An active subscription in the body's context with a first price entry; links the body's vault record.
    // Route: project; demo: local.
    virtual YSubscription createSubscription(const CreateSubscriptionBody& body) = 0;
    // Route: record (subscription).
    virtual YSubscription updateSubscription(const QUuid& id, const UpdateSubscriptionBody& body) = 0;
    // Route: record (subscription).
    virtual void deleteSubscription(const QUuid& id) = 0;
    // Route: record (subscription).
    virtual QList<YSubscriptionPrice> listSubscriptionPrices(const QUuid& subscriptionId) = 0;
    // Limited to the day range when given. Route: record (subscription).
    virtual QList<YSubscriptionPaymentOccurrence> listSubscriptionPaymentOccurrences(
        const QUuid& subscriptionId, const std::optional<QString>& from, const std::optional<QString>& to) = 0;
    // Route: record (subscription).
    virtual YSubscriptionPaymentOccurrence createSubscriptionPaymentOccurrence(
        const QUuid& subscriptionId, const CreateSubscriptionPaymentOccurrenceBody& body) = 0;
    // Marks the occurrence paid (on today when paidOn is absent) and books the expense record.
    // Route: record (subscription).
    virtual YSubscriptionPaymentPayResult paySubscriptionPaymentOccurrence(const QUuid& id,
                                                                           const QUuid& subscriptionId,
                                                                           const std::optional<QString>& paidOn) = 0;
    // Route: record (subscription).
    virtual YSubscriptionPaymentOccurrence updateSubscriptionPaymentOccurrence(
        const QUuid& id, const QUuid& subscriptionId, const UpdateSubscriptionPaymentOccurrenceBody& body) = 0;

    // Route: project; demo: local.
    virtual YImportApplyResult importSubscriptionsCSV(const FinanceContext& context, const QString& csv) = 0;

protected:
    SubscriptionStore() = default;
};

} // namespace yorvane
