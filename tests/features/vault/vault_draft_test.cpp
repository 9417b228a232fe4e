/*
 * Checks the form state behind a vault record without a board, a store or a keyring. Drafts are
 * made from nothing, from a stored record or by hand, and the tests then compare their fields,
 * whether they may be saved and how tall the cost field is. Tables of cases hold the combinations,
 * each built by varying one good starting value. The tests share no state.
 */
#include "features/vault/vault_record_draft.h"
#include "vault_fixture.h"

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

TEST(VaultRecordDraftTest, ANewDraftStartsInNewModeOnlyWithoutSubscriptions)
{
    const VaultRecordDraft none = VaultRecordDraft::from(std::nullopt, {});
    EXPECT_EQ(none.costTrackingMode, VaultCostTrackingMode::newSubscription);
    EXPECT_FALSE(none.trackCost);
    EXPECT_EQ(none.renewalCostCurrency, u"USD"_s);
    EXPECT_EQ(none.renewalIntervalCount, 1);
    // The list decides just the starting mode: one subscription turns it to existing, yet tracking
    // stays off and no subscription is picked.
    const VaultRecordDraft some = VaultRecordDraft::from(std::nullopt, {financeSubscription(u"Hosting"_s)});
    EXPECT_EQ(some.costTrackingMode, VaultCostTrackingMode::existing);
    EXPECT_FALSE(some.trackCost);
    EXPECT_FALSE(some.subscriptionId);
}

TEST(VaultRecordDraftTest, AStoredRecordFillsTheDraft)
{
    YVaultRecord r = vaultRecord(u"shop.test"_s, YVaultRecordType::social);
    r.provider = u"Net"_s;
    r.renewsAt = u"2025-09-01"_s;
    r.details.insert(u"k"_s, u"v"_s);
    r.companyId = QUuid::createUuid();

    struct Case {
        const char* name;
        std::optional<QUuid> subscriptionId;
        std::optional<YVaultLinkedSubscription> summary;
        bool trackCost;
        QString amount;
        QString currency;
        int interval;
        QString nextBilling;
    };
    YVaultLinkedSubscription summary = linked(u"Renewal"_s, YSubscriptionBillingInterval::yearly, 2, 123456, u"EUR"_s);
    summary.nextBillingOn = u"2025-08-15"_s;
    // Same link, amount and interval as summary but no billing day, so the draft has to fall back
    // to the record's renewsAt, 2025-09-01.
    YVaultLinkedSubscription noNext = summary;
    noNext.nextBillingOn.reset();
    const QUuid ownId = QUuid::createUuid();
    const Case cases[] = {
        {"no link", std::nullopt, std::nullopt, false, {}, u"USD"_s, 1, u"2025-09-01"_s},
        {"id only", ownId, std::nullopt, true, {}, u"USD"_s, 1, u"2025-09-01"_s},
        {"summary only", std::nullopt, summary, true, u"1234.56"_s, u"EUR"_s, 2, u"2025-08-15"_s},
        {"summary without next billing", std::nullopt, noNext, true, u"1234.56"_s, u"EUR"_s, 2, u"2025-09-01"_s},
    };
    for (const Case& c : cases) {
        YVaultRecord record = r;
        record.subscriptionId = c.subscriptionId;
        record.subscription = c.summary;
        const VaultRecordDraft d = VaultRecordDraft::from(record, {});
        EXPECT_EQ(d.trackCost, c.trackCost) << c.name;
        // The expected id is the record's own, failing that the one inside the summary, failing
        // both none.
        EXPECT_EQ(d.subscriptionId, c.subscriptionId ? c.subscriptionId : (c.summary ? std::optional(c.summary->id) : std::nullopt))
            << c.name;
        // The mode follows the resolved id and not the list: from() gets an empty list here, and a
        // linked record still opens as existing.
        EXPECT_EQ(d.costTrackingMode, d.subscriptionId ? VaultCostTrackingMode::existing : VaultCostTrackingMode::newSubscription)
            << c.name;
        // Minor units become text, so 123456 reads "1234.56". With an id alone there is no amount
        // to show: it stays empty and the currency is USD.
        EXPECT_EQ(d.renewalCostAmount, c.amount) << c.name;
        EXPECT_EQ(d.renewalCostCurrency, c.currency) << c.name;
        EXPECT_EQ(d.renewalIntervalCount, c.interval) << c.name;
        EXPECT_EQ(d.renewalNextBillingOn, c.nextBilling) << c.name;
        EXPECT_EQ(d.type, YVaultRecordType::social);
        EXPECT_EQ(d.provider, u"Net"_s);
        EXPECT_EQ(d.companyId, r.companyId);
        EXPECT_EQ(d.details, r.details);
        // The password is not part of the record, so the draft starts with an empty one that must
        // not count as a change.
        EXPECT_TRUE(d.password.isEmpty());
        EXPECT_FALSE(d.passwordChanged);
    }
}

TEST(VaultRecordDraftTest, CanSaveAndTheCostFieldHeight)
{
    // The base draft can be saved as it stands, so a false result in the table comes from what the
    // case changed.
    const auto draft = [](auto change) {
        VaultRecordDraft d;
        d.name = u"shop.test"_s;
        d.trackCost = true;
        d.costTrackingMode = VaultCostTrackingMode::newSubscription;
        d.renewalCostAmount = u"12.50"_s;
        d.renewalCostCurrency = u"usd"_s;
        d.renewsAt = u"2025-09-01"_s;
        change(d);
        return d;
    };
    struct Case {
        const char* name;
        VaultRecordDraft d;
        bool canSave;
        // The height depends on the mode and not on validity: 52 with tracking off, 162 for
        // existing, 198 for new, even when the name is blank.
        int height;
    };
    const Case cases[] = {
        {"new, complete", draft([](VaultRecordDraft&) {}), true, 198},
        {"blank name", draft([](VaultRecordDraft& d) { d.name = u"  \n"_s; }), false, 198},
        {"tracking off", draft([](VaultRecordDraft& d) { d.trackCost = false; d.renewalCostAmount.clear(); }), true, 52},
        {"existing without choice", draft([](VaultRecordDraft& d) { d.costTrackingMode = VaultCostTrackingMode::existing; }),
         false, 162},
        {"existing with choice", draft([](VaultRecordDraft& d) {
             d.costTrackingMode = VaultCostTrackingMode::existing;
             // A random id is enough, since a draft checks that a choice was made and does not
             // look the subscription up.
             d.subscriptionId = QUuid::createUuid();
         }),
         true, 162},
        {"currency of two letters", draft([](VaultRecordDraft& d) { d.renewalCostCurrency = u"us"_s; }), false, 198},
        {"currency with a fourth character", draft([](VaultRecordDraft& d) { d.renewalCostCurrency = u"eur1"_s; }), true, 198},
        {"amount zero", draft([](VaultRecordDraft& d) { d.renewalCostAmount = u"0"_s; }), false, 198},
        {"both days blank", draft([](VaultRecordDraft& d) { d.renewsAt = u" "_s; }), false, 198},
        {"next billing day only", draft([](VaultRecordDraft& d) {
             // Either day will do for a new subscription. Here the next billing day stands in for
             // the cleared renewsAt.
             d.renewsAt.clear();
             d.renewalNextBillingOn = u"2025-10-01"_s;
         }),
         true, 198},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.d.canSave(), c.canSave) << c.name;
        EXPECT_EQ(vault_draft::costTrackingFieldHeight(c.d), c.height) << c.name;
    }
    // The first three letters count, in upper case: "usdx" gives USD, while "eu" is too short and
    // gives nothing.
    EXPECT_EQ(vault_draft::currencyCode(u"usdx"_s), u"USD"_s);
    EXPECT_EQ(vault_draft::currencyCode(u"eu"_s), std::nullopt);
}

TEST(VaultCompanyDraftTest, NeedsAName)
{
    VaultCompanyDraft d;
    EXPECT_FALSE(d.canSave());
    d.name = u" Acme "_s;
    EXPECT_TRUE(d.canSave());
}

} // namespace
} // namespace yorvane::test
