/*
 * Gives vault tests their values and a board whose surroundings they control. The builders fill in
 * a random id and the few fields a test is likely to compare, and leave the rest at their
 * defaults. The fixtures put a fixed time and zone in place for the length of a test; on top of
 * that, the board fixture shares its stores and keyring with the boards it makes. A test states
 * the answers of a load first and then triggers that load.
 */
#pragma once

// One-line builders of vault values, and a fixture with the board on mocked stores, an in-memory keyring, a
// fixed clock and the Berlin zone.

#include "core/async.h"
#include "core/days.h"
#include "features/vault/vault_board_model.h"
#include "platform/in_memory_secret_store.h"
#include "support/mock_subscription_store.h"
#include "support/mock_vault_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTimeZone>
#include <QUuid>

#include <functional>

namespace yorvane::test {

inline const QTimeZone kVaultZone{QByteArrayLiteral("Europe/Berlin")};

// Both timestamps are the same fixed instant, so a new value reads as not yet edited. The random
// id keeps two records of one name apart.
inline YVaultRecord vaultRecord(const QString& name, YVaultRecordType type = YVaultRecordType::domain)
{
    YVaultRecord r;
    r.id = QUuid::createUuid();
    r.type = type;
    r.name = name;
    r.createdAt = QDateTime(QDate(2025, 1, 1), QTime(9, 0), QTimeZone::utc());
    r.updatedAt = r.createdAt;
    return r;
}

// The amount is in minor units, so the default 1200 is 12.00 EUR. The next billing day is left
// unset; a test that needs one adds it.
inline YVaultLinkedSubscription linked(const QString& name, YSubscriptionBillingInterval interval,
                                       qint64 count = 1, qint64 amount = 1200, const QString& currency = QStringLiteral("EUR"))
{
    YVaultLinkedSubscription s;
    s.id = QUuid::createUuid();
    s.name = name;
    s.billingInterval = interval;
    s.billingIntervalCount = count;
    s.currentAmountMinor = amount;
    s.currency = currency;
    return s;
}

inline YSubscription financeSubscription(const QString& name, qint64 amount = 1500)
{
    YSubscription s;
    s.id = QUuid::createUuid();
    s.name = name;
    s.billingInterval = YSubscriptionBillingInterval::yearly;
    s.currentAmountMinor = amount;
    s.currency = QStringLiteral("USD");
    return s;
}

inline YCompany vaultCompany(const QString& name)
{
    YCompany c;
    c.id = QUuid::createUuid();
    c.name = name;
    return c;
}

inline YSubscriptionPaymentOccurrence dueOccurrence(const QString& dueOn, YSubscriptionPaymentOccurrenceStatus status)
{
    YSubscriptionPaymentOccurrence o;
    o.id = QUuid::createUuid();
    o.dueOn = dueOn;
    o.status = status;
    return o;
}

// Today is 1 March 2025 in Berlin (noon).
class VaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeviceTimeZone::setOverride(kVaultZone);
        // Noon in Berlin is 11:00 UTC on this winter day, so the calendar day is the same in both
        // zones.
        clock.set(QDateTime(QDate(2025, 3, 1), QTime(12, 0), kVaultZone));
        Clock::setCurrent(&clock);
    }
    void TearDown() override
    {
        // The clock is a member whose address was handed out in SetUp, so it has to be withdrawn
        // before the fixture is destroyed.
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
    }

    FixedClock clock;
};

// The board of a project vault on strict mocks: each test states the calls it expects.
class VaultBoardTest : public VaultTest {
protected:
    static inline const QString kScope = QStringLiteral("email-ana@example.com");

    std::unique_ptr<VaultBoardModel> makeBoard(const VaultContext& context = VaultContext::project(project))
    {
        auto board = std::make_unique<VaultBoardModel>(VaultBoardModel::Stores{vault, subscriptions},
                                                       VaultPasswordStore(secrets, kScope));
        board->setContext(context);
        return board;
    }
    // The next reload answers these lists.
    void answerLoad(const QList<YVaultRecord>& records, const QList<YCompany>& companies = {},
                    const QList<YSubscription>& subs = {})
    {
        // WillOnce allows a single call, and gMock tries the newest matching expectation first
        // without retiring it. Call this again after the reload it answers, not twice in advance,
        // or the second reload fails on the used-up newer expectation.
        EXPECT_CALL(*vault, listCompanies(::testing::_, ::testing::_)).WillOnce(::testing::Return(companies));
        EXPECT_CALL(*vault, listVaultRecords(::testing::_, ::testing::_)).WillOnce(::testing::Return(records));
        EXPECT_CALL(*subscriptions, listSubscriptions(::testing::_))
            .WillOnce(::testing::Return(YSubscriptionList{subs, {}}));
    }
    // The next reload answers whatever the records are by then (for records an action just made).
    void answerLoadWith(std::function<QList<YVaultRecord>()> records)
    {
        EXPECT_CALL(*vault, listCompanies(::testing::_, ::testing::_)).WillOnce(::testing::Return(QList<YCompany>{}));
        // The lambda runs when the list is asked for, whereas Return would fix the records while
        // the expectation is being set. Anything that records refers to must still exist then.
        EXPECT_CALL(*vault, listVaultRecords(::testing::_, ::testing::_))
            .WillOnce([records](const VaultContext&, const std::optional<QUuid>&) { return records(); });
        EXPECT_CALL(*subscriptions, listSubscriptions(::testing::_)).WillOnce(::testing::Return(YSubscriptionList{}));
    }
    // Built from the same keyring and scope as the board's own password store, so the key is the
    // one the board uses.
    SecretKey keyOf(const QUuid& id) const { return VaultPasswordStore(secrets, kScope).key(id); }

    // Static because makeBoard uses it in a default argument, where a non-static member is not
    // allowed.
    static inline const QUuid project = QUuid::fromString(QStringLiteral("{7a000000-0000-4000-8000-000000000001}"));
    InlineAsyncScope inlineCalls;
    std::shared_ptr<::testing::StrictMock<MockVaultStore>> vault = std::make_shared<::testing::StrictMock<MockVaultStore>>();
    std::shared_ptr<::testing::StrictMock<MockSubscriptionStore>> subscriptions
        = std::make_shared<::testing::StrictMock<MockSubscriptionStore>>();
    std::shared_ptr<InMemorySecretStore> secrets = std::make_shared<InMemorySecretStore>();
};

} // namespace yorvane::test
