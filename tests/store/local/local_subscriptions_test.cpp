#include "local_seed.h"
#include "local_store_fixture.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

using test::countOf;
using test::expectStoreError;
using test::seed;
using test::utc;

const QUuid kMissing = QUuid::fromString(QLatin1String("99999999-9999-4999-8999-999999999999"));

class LocalSubscriptionsTest : public test::TwoProjectsTest {
protected:
    test::ScopedDeviceZone zone_{"UTC"};

    CreateSubscriptionBody body(const FinanceContext& context = FinanceContext::project(kP),
                                std::optional<QString> nextBillingOn = QString("2025-04-01"))
    {
        CreateSubscriptionBody b;
        b.id = QUuid::createUuid();
        b.context = context;
        b.name = "Hosting";
        b.providerName = QString("Host");
        b.billingInterval = YSubscriptionBillingInterval::monthly;
        b.amountMinor = 1000;
        b.currency = "eur";
        b.nextBillingOn = nextBillingOn;
        return b;
    }
    QUuid subscription(const FinanceContext& context = FinanceContext::project(kP),
                       std::optional<QString> nextBillingOn = QString("2025-04-01"))
    {
        const CreateSubscriptionBody b = body(context, nextBillingOn);
        store().createSubscription(b);
        return b.id;
    }
    QUuid vault(const VaultContext& context, const QString& name = "example.org",
                YVaultRecordType type = YVaultRecordType::domain)
    {
        CreateVaultRecordBody b;
        b.id = QUuid::createUuid();
        b.context = context;
        b.type = type;
        b.name = name;
        store().createVaultRecord(b);
        return b.id;
    }
    QUuid occurrence(const QUuid& subscriptionId, const QString& dueOn,
                     std::optional<YSubscriptionPaymentOccurrenceStatus> status = {})
    {
        CreateSubscriptionPaymentOccurrenceBody b;
        b.id = QUuid::createUuid();
        b.dueOn = dueOn;
        b.status = status;
        b.notes = QString("invoice 7");
        store().createSubscriptionPaymentOccurrence(subscriptionId, b);
        return b.id;
    }
    QStringList names(const FinanceContext& context)
    {
        QStringList out;
        for (const YSubscription& s : store().listSubscriptions(context).subscriptions)
            out << s.name + "@" + s.nextBillingOn.value_or(QString());
        return out;
    }
    QList<YFinanceRecord> financeRecords(const FinanceContext& context)
    {
        return store().listFinanceRecords(context).records;
    }
};

TEST_F(LocalSubscriptionsTest, ListsByContextWithoutDayFirstThenByDayWithLinksAndTotals)
{
    auto named = [&](const char* name, std::optional<QString> day, qint64 amount = 1000, const char* currency = "eur",
                     FinanceContext context = FinanceContext::project(kP)) {
        CreateSubscriptionBody b = body(context, day);
        b.name = name;
        b.amountMinor = amount;
        b.currency = currency;
        store().createSubscription(b);
        later("2025-03-01T09:00:01Z");
        return b.id;
    };
    named("later", QString("2025-03-15"), 999, "usd");
    const QUuid linked = named("early", QString("2025-03-01"));
    named("none-a", std::nullopt);
    clock_.clock().set(utc("2025-03-01T09:00:02Z"));
    named("none-b", std::nullopt);
    named("other", QString("2025-01-01"), 1, "eur", FinanceContext::project(kQ));
    named("mine", QString("2025-01-01"), 1, "eur", FinanceContext::personal());
    LocalSubscriptionRecord stray;
    stray.id = QUuid::createUuid();
    stray.scopeRaw = "Personal";
    stray.name = "stray";
    stray.statusRaw = "active";
    stray.billingIntervalRaw = "monthly";
    stray.currency = "EUR";
    stray.createdAt = stray.updatedAt = kNow;
    seed(store(), stray);
    CreateVaultRecordBody link;
    link.id = QUuid::createUuid();
    link.context = VaultContext::project(kP);
    link.type = YVaultRecordType::social;
    link.name = "profile";
    link.subscriptionId = linked;
    store().createVaultRecord(link);

    EXPECT_EQ(names(FinanceContext::project(kP)),
              QStringList({"none-a@", "none-b@", "early@2025-03-01", "later@2025-03-15"}));
    EXPECT_EQ(names(FinanceContext::personal()), QStringList({"mine@2025-01-01"}));
    const YSubscriptionList list = store().listSubscriptions(FinanceContext::project(kP));
    EXPECT_EQ(list.subscriptions[2].linkedVaultRecords,
              QList<YSubscriptionLinkedVaultRecord>({{link.id, YVaultRecordType::social, "profile", {}, {}}}));
    const QList<YSubscriptionMonthlyTotal> totals{{"EUR", 3000}, {"USD", 999}};
    EXPECT_EQ(list.monthlyTotals, totals);
    expectStoreError([&] { store().listSubscriptions(FinanceContext::project(kMissing)); }, "Project not found.");
}

TEST_F(LocalSubscriptionsTest, CreateStartsThePriceHistoryAndTakesTheVaultRecord)
{
    struct Case {
        const char* name;
        std::optional<QString> startedOn;
        std::optional<QString> nextBillingOn;
        const char* effectiveFrom;
    };
    const Case cases[] = {
        {"start", QString("2025-01-05"), QString("2025-04-01"), "2025-01-05"},
        {"next billing", {}, QString("2025-04-01"), "2025-04-01"},
        {"today", {}, {}, "2025-03-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateSubscriptionBody b = body(FinanceContext::project(kP), c.nextBillingOn);
        b.startedOn = c.startedOn;
        const YSubscription created = store().createSubscription(b);
        EXPECT_EQ(created.status, YSubscriptionStatus::active);
        EXPECT_EQ(created.currency, QString("EUR"));
        const QList<YSubscriptionPrice> prices = store().listSubscriptionPrices(b.id);
        ASSERT_EQ(prices.size(), 1);
        EXPECT_EQ(prices[0].effectiveFrom, QString(c.effectiveFrom));
        EXPECT_EQ(prices[0].amountMinor, 1000);
        EXPECT_EQ(prices[0].currency, QString("EUR"));
    }
    EXPECT_EQ(projectUpdatedAt(kP), kNow);

    // A vault record moves from its earlier subscription to the new one.
    const QUuid first = subscription();
    CreateVaultRecordBody v;
    v.id = QUuid::createUuid();
    v.context = VaultContext::project(kP);
    v.name = "example.org";
    v.subscriptionId = first;
    store().createVaultRecord(v);
    CreateSubscriptionBody second = body();
    second.vaultRecordId = v.id;
    EXPECT_EQ(store().createSubscription(second).linkedVaultRecords.size(), 1);
    for (const YSubscription& s : store().listSubscriptions(FinanceContext::project(kP)).subscriptions)
        EXPECT_EQ(s.linkedVaultRecords.size(), s.id == second.id ? 1 : 0) << s.id.toString().toStdString();
}

TEST_F(LocalSubscriptionsTest, CreateRefusesAndStoresNothing)
{
    const QUuid otherProject = vault(VaultContext::project(kQ));
    const QUuid deleted = vault(VaultContext::project(kP));
    store().deleteVaultRecord(deleted);
    LocalVaultRecordRecord stray;
    stray.id = QUuid::createUuid();
    stray.scopeRaw = "project";
    stray.typeRaw = "domain";
    stray.createdAt = stray.updatedAt = kNow;
    seed(store(), stray);
    const QUuid taken = subscription();
    store().deleteSubscription(taken);
    const qsizetype subscriptions = countOf<LocalSubscriptionRecord>(store());
    const qsizetype prices = countOf<LocalSubscriptionPriceRecord>(store());

    struct Case {
        const char* name;
        FinanceContext context;
        std::optional<QUuid> vaultRecordId;
        std::optional<QUuid> id;
        const char* error;
    };
    const Case cases[] = {
        {"missing project", FinanceContext::project(kMissing), {}, {}, "Project not found."},
        {"id of a deleted one", FinanceContext::project(kP), {}, taken, "Subscription already exists."},
        {"vault of another project", FinanceContext::project(kP), otherProject, {}, "Vault record not found."},
        {"deleted vault", FinanceContext::project(kP), deleted, {}, "Vault record not found."},
        {"vault not personal", FinanceContext::personal(), stray.id, {}, "Vault record not found."},
        {"missing vault", FinanceContext::personal(), kMissing, {}, "Vault record not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateSubscriptionBody b = body(c.context);
        b.vaultRecordId = c.vaultRecordId;
        if (c.id)
            b.id = *c.id;
        expectStoreError([&] { store().createSubscription(b); }, c.error);
    }
    EXPECT_EQ(countOf<LocalSubscriptionRecord>(store()), subscriptions);
    EXPECT_EQ(countOf<LocalSubscriptionPriceRecord>(store()), prices);
}

TEST_F(LocalSubscriptionsTest, UpdateAppliesTheBodyAndReturnsNoLinks)
{
    CreateSubscriptionBody b = body();
    b.vaultRecordId = vault(VaultContext::project(kP));
    store().createSubscription(b);
    later("2025-03-02T00:00:00Z");

    UpdateSubscriptionBody cancel;
    cancel.status = YSubscriptionStatus::canceled;
    cancel.providerName = Patch<QString>::null();
    cancel.nextBillingOn = Patch<QString>::value("2025-05-01");
    cancel.billingIntervalCount = 0;
    const YSubscription updated = store().updateSubscription(b.id, cancel);
    EXPECT_EQ(updated.status, YSubscriptionStatus::canceled);
    EXPECT_EQ(updated.canceledOn, std::nullopt) << "the cancel day comes only with the body";
    EXPECT_EQ(updated.providerName, std::nullopt);
    EXPECT_EQ(updated.nextBillingOn, QString("2025-05-01"));
    EXPECT_EQ(updated.billingIntervalCount, 1) << "a count below one reads as one";
    EXPECT_EQ(updated.name, QString("Hosting"));
    EXPECT_TRUE(updated.linkedVaultRecords.isEmpty());
    EXPECT_EQ(updated.updatedAt, utc("2025-03-02T00:00:00Z"));
    EXPECT_EQ(projectUpdatedAt(kP), utc("2025-03-02T00:00:00Z"));
    EXPECT_EQ(store().listSubscriptionPrices(b.id).size(), 1) << "an update writes no price";
    expectStoreError([&] { store().updateSubscription(kMissing, cancel); }, "Subscription not found.");
}

TEST_F(LocalSubscriptionsTest, DeleteTakesPricesAndOccurrencesAlongAndKeepsWhatWasSpent)
{
    CreateSubscriptionBody b = body();
    b.vaultRecordId = vault(VaultContext::project(kP));
    store().createSubscription(b);
    const QUuid paid = occurrence(b.id, "2025-03-01");
    occurrence(b.id, "2025-04-01");
    store().paySubscriptionPaymentOccurrence(paid, b.id, {});
    later("2025-03-03T00:00:00Z");

    store().deleteSubscription(b.id);
    EXPECT_TRUE(store().listSubscriptions(FinanceContext::project(kP)).subscriptions.isEmpty());
    store().perform([&](LocalStoreContext& ctx) {
        for (const auto& price : ctx.fetchAll<LocalSubscriptionPriceRecord>())
            EXPECT_EQ(price.deletedAt, utc("2025-03-03T00:00:00Z"));
        for (const auto& occurrence : ctx.fetchAll<LocalSubscriptionPaymentOccurrenceRecord>())
            EXPECT_EQ(occurrence.deletedAt, utc("2025-03-03T00:00:00Z"));
        EXPECT_EQ(ctx.fetchById<LocalVaultRecordRecord>(*b.vaultRecordId)->subscriptionId, std::nullopt);
    });
    EXPECT_EQ(financeRecords(FinanceContext::project(kP)).size(), 1) << "the payment's expense stays";
    EXPECT_EQ(projectUpdatedAt(kP), utc("2025-03-03T00:00:00Z"));
    expectStoreError([&] { store().deleteSubscription(b.id); }, "Subscription not found.");
    expectStoreError([&] { store().listSubscriptionPrices(b.id); }, "Subscription not found.");
    expectStoreError([&] { store().listSubscriptionPaymentOccurrences(b.id, {}, {}); }, "Subscription not found.");
}

TEST_F(LocalSubscriptionsTest, OccurrencesTakeThePriceInEffectAndListByRange)
{
    CreateSubscriptionBody b = body();
    b.startedOn = QString("2025-02-01");
    store().createSubscription(b);
    later("2025-03-01T10:00:00Z");
    seed(store(), LocalSubscriptionPriceRecord{QUuid::createUuid(), b.id, 1500, "usd", "2025-06-01", kNow, kNow, {}});
    seed(store(), LocalSubscriptionPriceRecord{QUuid::createUuid(), b.id, 9, "EUR", "2025-05-01", kNow, kNow, kNow});

    QStringList prices;
    for (const YSubscriptionPrice& price : store().listSubscriptionPrices(b.id))
        prices << price.effectiveFrom + " " + QString::number(price.amountMinor) + " " + price.currency;
    EXPECT_EQ(prices, QStringList({"2025-06-01 1500 USD", "2025-02-01 1000 EUR"}));

    struct Case {
        const char* dueOn;
        std::optional<qint64> amount;
        std::optional<QString> currency;
        qint64 storedAmount;
        const char* storedCurrency;
    };
    const Case cases[] = {
        {"2025-01-15", {}, {}, 1000, "EUR"}, // before any price: the current amount
        {"2025-05-31", {}, {}, 1000, "EUR"}, // the deleted price of May never counts
        {"2025-06-01", {}, {}, 1500, "USD"},
        {"2025-07-01", 0, QString("gbp"), 0, "GBP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dueOn);
        CreateSubscriptionPaymentOccurrenceBody o;
        o.id = QUuid::createUuid();
        o.dueOn = c.dueOn;
        o.amountMinor = c.amount;
        o.currency = c.currency;
        const YSubscriptionPaymentOccurrence created = store().createSubscriptionPaymentOccurrence(b.id, o);
        EXPECT_EQ(created.amountMinor, c.storedAmount);
        EXPECT_EQ(created.currency, QString(c.storedCurrency));
        EXPECT_EQ(created.status, YSubscriptionPaymentOccurrenceStatus::pending);
        EXPECT_EQ(created.financeRecordId, std::nullopt);
    }

    auto due = [&](std::optional<QString> from, std::optional<QString> to) {
        QStringList out;
        for (const YSubscriptionPaymentOccurrence& o : store().listSubscriptionPaymentOccurrences(b.id, from, to))
            out << o.dueOn;
        return out;
    };
    EXPECT_EQ(due({}, {}), QStringList({"2025-01-15", "2025-05-31", "2025-06-01", "2025-07-01"}));
    EXPECT_EQ(due(QString("2025-05-31"), QString("2025-06-01")), QStringList({"2025-05-31", "2025-06-01"}));
    EXPECT_TRUE(due(QString("2025-07-01"), QString("2025-01-01")).isEmpty());
}

TEST_F(LocalSubscriptionsTest, OneLiveOccurrencePerSubscriptionAndDay)
{
    const QUuid s = subscription();
    const QUuid other = subscription();
    const QUuid first = occurrence(s, "2025-04-01");
    occurrence(other, "2025-04-01");
    expectStoreError([&] { occurrence(s, "2025-04-01"); },
                     "A payment occurrence already exists for this subscription date.");
    // A deleted occurrence frees its day but keeps its id.
    store().perform([&](LocalStoreContext& ctx) {
        auto record = *ctx.fetchById<LocalSubscriptionPaymentOccurrenceRecord>(first);
        record.deletedAt = kNow;
        ctx.update(record);
    });
    EXPECT_NO_THROW(occurrence(s, "2025-04-01"));
    CreateSubscriptionPaymentOccurrenceBody again;
    again.id = first;
    again.dueOn = "2025-05-01";
    expectStoreError([&] { store().createSubscriptionPaymentOccurrence(s, again); },
                     "Subscription payment occurrence already exists.");
    expectStoreError([&] { store().createSubscriptionPaymentOccurrence(kMissing, again); }, "Subscription not found.");
    expectStoreError([&] { store().updateSubscriptionPaymentOccurrence(first, s, {}); },
                     "Subscription payment occurrence not found.");
}

TEST_F(LocalSubscriptionsTest, PayingBooksOneExpenseAndRefusesASecondPayment)
{
    const QUuid s = subscription();
    const QUuid o = occurrence(s, "2025-03-01");
    const YSubscriptionPaymentPayResult paid = store().paySubscriptionPaymentOccurrence(o, s, {});
    EXPECT_TRUE(paid.createdFinanceRecord);
    EXPECT_EQ(paid.occurrence.status, YSubscriptionPaymentOccurrenceStatus::paid);
    EXPECT_EQ(paid.occurrence.paidOn, QString("2025-03-01"));
    EXPECT_EQ(paid.occurrence.financeRecordId, paid.financeRecord.id);
    EXPECT_EQ(paid.financeRecord.title, QString("Subscription payment: Hosting"));
    EXPECT_EQ(paid.financeRecord.type, YFinanceRecordType::expense);
    EXPECT_EQ(paid.financeRecord.amountMinor, 1000);
    EXPECT_EQ(paid.financeRecord.currency, QString("EUR"));
    EXPECT_EQ(paid.financeRecord.occurredOn, QString("2025-03-01"));
    EXPECT_EQ(paid.financeRecord.notes, QString("invoice 7"));
    EXPECT_EQ(paid.financeRecord.projectId, kP);

    // Already paid and booked: never a second expense, never a silent success.
    const QString refusal = "This payment is already marked as paid.";
    expectStoreError([&] { store().paySubscriptionPaymentOccurrence(o, s, QString("2025-03-05")); }, refusal);
    UpdateSubscriptionPaymentOccurrenceBody markPaid;
    markPaid.status = YSubscriptionPaymentOccurrenceStatus::paid;
    expectStoreError([&] { store().updateSubscriptionPaymentOccurrence(o, s, markPaid); }, refusal);
    EXPECT_EQ(financeRecords(FinanceContext::project(kP)).size(), 1);

    // Set back to pending it keeps its record; paying again reuses it with the new day.
    UpdateSubscriptionPaymentOccurrenceBody pending;
    pending.status = YSubscriptionPaymentOccurrenceStatus::pending;
    pending.notes = Patch<QString>::null();
    const YSubscriptionPaymentOccurrence reopened = store().updateSubscriptionPaymentOccurrence(o, s, pending);
    EXPECT_EQ(reopened.financeRecordId, paid.financeRecord.id);
    EXPECT_EQ(reopened.paidOn, QString("2025-03-01"));
    EXPECT_EQ(reopened.notes, std::nullopt);
    const YSubscriptionPaymentPayResult again = store().paySubscriptionPaymentOccurrence(o, s, QString("2025-03-07"));
    EXPECT_FALSE(again.createdFinanceRecord);
    EXPECT_EQ(again.financeRecord, paid.financeRecord);
    EXPECT_EQ(again.occurrence.paidOn, QString("2025-03-07"));

    // Stored as paid, it was paid before it came here: paying it books nothing.
    const QUuid storedPaid = occurrence(s, "2025-02-01", YSubscriptionPaymentOccurrenceStatus::paid);
    expectStoreError([&] { store().paySubscriptionPaymentOccurrence(storedPaid, s, {}); }, refusal);
    expectStoreError([&] { store().updateSubscriptionPaymentOccurrence(storedPaid, s, markPaid); }, refusal);
    EXPECT_EQ(financeRecords(FinanceContext::project(kP)).size(), 1);

    // Its booked record deleted, the occurrence counts as unbooked and gets a new one.
    store().deleteFinanceRecord(paid.financeRecord.id);
    markPaid.paidOn = Patch<QString>::value("");
    const YSubscriptionPaymentOccurrence rebooked = store().updateSubscriptionPaymentOccurrence(o, s, markPaid);
    EXPECT_NE(rebooked.financeRecordId, paid.financeRecord.id);
    EXPECT_EQ(rebooked.paidOn, QString(""));
    EXPECT_EQ(financeRecords(FinanceContext::project(kP)).size(), 1);
    EXPECT_EQ(financeRecords(FinanceContext::project(kP)).first().occurredOn, QString(""));
    EXPECT_EQ(store().listSubscriptions(FinanceContext::project(kP)).subscriptions.first().nextBillingOn,
              QString("2025-04-01"));
}

TEST_F(LocalSubscriptionsTest, PaymentTitleAndScopeFollowTheSubscription)
{
    struct Case {
        const char* name;
        const char* vaultName;
        bool deleteVault;
        const char* title;
    };
    const Case cases[] = {
        {"trimmed vault name", "  example.org ", false, "Subscription payment: example.org"},
        {"blank vault name", "   ", false, "Subscription payment: Hosting"},
        {"deleted vault", "example.org", true, "Subscription payment: Hosting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateSubscriptionBody b = body(FinanceContext::personal());
        b.vaultRecordId = vault(VaultContext::personal(), c.vaultName);
        store().createSubscription(b);
        if (c.deleteVault)
            store().deleteVaultRecord(*b.vaultRecordId);
        const QUuid o = occurrence(b.id, "2025-03-01");
        const YSubscriptionPaymentPayResult paid = store().paySubscriptionPaymentOccurrence(o, b.id, {});
        EXPECT_TRUE(paid.createdFinanceRecord);
        EXPECT_EQ(paid.financeRecord.title, QString(c.title));
        EXPECT_EQ(paid.financeRecord.scope, YTaskScope::personal);
        EXPECT_EQ(paid.financeRecord.projectId, std::nullopt);
    }
    EXPECT_EQ(projectUpdatedAt(kP), kBefore);
    expectStoreError([&] { store().paySubscriptionPaymentOccurrence(kMissing, kMissing, {}); },
                     "Subscription payment occurrence not found.");
}

} // namespace
} // namespace yorvane
