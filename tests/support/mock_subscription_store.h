#pragma once

// Subscriptions and their payments as a GoogleMock: a model test of this area states exactly which calls it expects
// and what they answer.

#include "store/subscription_store.h"

#include <gmock/gmock.h>

namespace yorvane::test {

class MockSubscriptionStore : public SubscriptionStore {
public:
    // Out of line, so that the mock's machinery is compiled once rather than in every test that includes it.
    MockSubscriptionStore();
    ~MockSubscriptionStore() override;

    MOCK_METHOD(YSubscriptionList, listSubscriptions, (const FinanceContext&), (override));
    MOCK_METHOD(YSubscription, createSubscription, (const CreateSubscriptionBody&), (override));
    MOCK_METHOD(YSubscription, updateSubscription, (const QUuid&, const UpdateSubscriptionBody&), (override));
    MOCK_METHOD(void, deleteSubscription, (const QUuid&), (override));
    MOCK_METHOD(QList<YSubscriptionPrice>, listSubscriptionPrices, (const QUuid&), (override));
    MOCK_METHOD(QList<YSubscriptionPaymentOccurrence>, listSubscriptionPaymentOccurrences,
                (const QUuid&, const std::optional<QString>&, const std::optional<QString>&), (override));
    MOCK_METHOD(YSubscriptionPaymentOccurrence, createSubscriptionPaymentOccurrence,
                (const QUuid&, const CreateSubscriptionPaymentOccurrenceBody&), (override));
    MOCK_METHOD(YSubscriptionPaymentPayResult, paySubscriptionPaymentOccurrence,
                (const QUuid&, const QUuid&, const std::optional<QString>&), (override));
    MOCK_METHOD(YSubscriptionPaymentOccurrence, updateSubscriptionPaymentOccurrence,
                (const QUuid&, const QUuid&, const UpdateSubscriptionPaymentOccurrenceBody&), (override));
    MOCK_METHOD(YImportApplyResult, importSubscriptionsCSV, (const FinanceContext&, const QString&), (override));
};

} // namespace yorvane::test
