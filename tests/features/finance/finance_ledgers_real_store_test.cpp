// The investment and savings models on real stores: the loopback backend for the cloud (a holding added and a
// sale recorded, a goal added and a spend refused), and the store of this computer, which refuses outside the
// demo and answers empty summaries inside it.

#include "features/finance/finance_investments_model.h"
#include "features/finance/finance_savings_model.h"

#include "finance_store_fixtures.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include "backend/backend_fixture.h"
#include "core/async.h"
#include "core/ids.h"
#include "features/kit/view_ids.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_project_data_store.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Both ids are fixed because they appear in the request paths as well as in the scripted JSON. A
// reply whose id differed from its path would leave select() with nothing to find.
const QUuid kHolding = QUuid::fromString(u"{7C9E6679-7425-40DE-944B-E07FC1F90AE7}"_s);
const QUuid kGoal = QUuid::fromString(u"{A3BB189E-8BF9-3888-9912-ACE4E6543002}"_s);

// The cost adds up from the other fields: 10 × 100 + 10 in fees = 1010. At the price of 120 the
// holding is worth 1200, which gives the gain of 190 in the summary below.
QJsonObject holdingJson()
{
    return {{u"id"_s, ids::lower(kHolding)}, {u"asset_name"_s, u"Acme"_s}, {u"asset_class"_s, u"stock"_s},
            {u"currency"_s, u"eur"_s},       {u"quantity"_s, u"10"_s},      {u"buy_price"_s, u"100"_s},
            {u"fees"_s, u"10"_s},            {u"include_in_savings"_s, false}, {u"total_cost"_s, u"1010"_s},
            {u"current_price"_s, u"120"_s}};
}

// Amounts travel as strings, not JSON numbers, and the currency arrives in lower case here so that
// the model has something to normalise.
QJsonObject goalJson(const QString& saved)
{
    return {{u"id"_s, ids::lower(kGoal)}, {u"name"_s, u"Trip"_s}, {u"current_amount"_s, saved},
            {u"target_amount"_s, u"800"_s}, {u"currency"_s, u"eur"_s}};
}

class LedgersCloud : public FinanceCloudTest {};

TEST_F(LedgersCloud, AHoldingIsAddedAndASaleRecordedThroughTheBackend)
{
    backend.on(u"GET"_s, u"finance/investments/summary"_s,
               ScriptedReply::envelope(QJsonObject{{u"total_cost"_s, u"1010"_s},
                                                   {u"total_current_value"_s, u"1200"_s},
                                                   {u"unrealized_gain_loss"_s, u"190"_s},
                                                   {u"holdings"_s, QJsonArray{holdingJson()}}}));
    // The reply is the same holding whatever was posted, so what the draft sent has to be checked
    // on the recorded request.
    backend.on(u"POST"_s, u"finance/investments/holdings"_s,
               ScriptedReply::envelope(QJsonObject{{u"holding"_s, holdingJson()}}));
    // The gain follows from the holding: 5 × 120 − 2 in fees = 598, less half the cost of 1010,
    // which is 505, leaves 93.
    QJsonObject sale{{u"id"_s, ids::lower(QUuid::createUuid())}, {u"holding_id"_s, ids::lower(kHolding)},
                     {u"type"_s, u"sell"_s}, {u"quantity"_s, u"5"_s}, {u"unit_price"_s, u"120"_s},
                     {u"fees"_s, u"2"_s}, {u"currency"_s, u"EUR"_s}, {u"realized_gain_loss"_s, u"93"_s}};
    backend.on(u"POST"_s, u"finance/investments/transactions"_s,
               ScriptedReply::envelope(QJsonObject{{u"transaction"_s, sale}, {u"holding"_s, holdingJson()}}));
    backend.on(u"GET"_s, u"finance/investments/holdings/"_s + ids::lower(kHolding) + u"/transactions"_s,
               ScriptedReply::envelope(QJsonObject{{u"transactions"_s, QJsonArray{sale}}}));

    FinanceInvestmentsModel model(FinanceContext::personal(), store);
    model.load();
    // The holdings are read straight after load() with no wait, so the test relies on the store's
    // calls finishing before load() returns.
    ASSERT_EQ(model.holdings().size(), 1);
    EXPECT_EQ(model.holdings().first().currency, u"EUR"_s);

    model.setDraftAssetName(u"Acme"_s);
    // The trailing zero is typed on purpose: the request is expected to carry "1.5", the shortest
    // form of the same number.
    model.setDraftQuantity(u"1.50"_s);
    model.setDraftBuyPrice(u"100"_s);
    model.setDraftCurrency(u"eur"_s);
    model.saveDraft();
    // Replies are scripted by the path after the API prefix, while recorded requests are looked up
    // by the whole path.
    const auto posts = backend.requests(u"POST"_s, u"/api/v1/finance/investments/holdings"_s);
    ASSERT_EQ(posts.size(), 1);
    const QJsonObject sent = posts.first().json().toObject();
    EXPECT_EQ(sent.value(u"quantity"_s).toString(), u"1.5"_s);
    EXPECT_EQ(sent.value(u"currency"_s).toString(), u"EUR"_s);
    // The test types no purchase date, so this one is the draft's own default.
    EXPECT_EQ(sent.value(u"purchaseDate"_s).toString(), u"2025-03-14"_s);
    // Fees left blank are left out of the request; they are not sent as zero.
    EXPECT_FALSE(sent.contains(u"fees"_s));

    model.select(viewIdText(kHolding));
    model.setTransactionType(YFinanceInvestmentTransactionType::sell);
    model.setTransactionQuantity(u"5"_s);
    model.setTransactionFees(u"2"_s);
    // The preview is worked out before anything is posted and has to agree with the backend's 93.
    // No unit price is typed: 120 is the holding's current price, and the buy price of 100 would
    // give −7.
    EXPECT_EQ(model.salePreview(model.holdings().first())->realizedGainLoss, u"93"_s);
    model.createSelectedTransaction();
    EXPECT_EQ(model.statusMessage(), u"Sale movement recorded."_s);
    EXPECT_EQ(model.historyModel()->count(), 1);
    // The three reads are the first load, the one after the holding was saved and the one after
    // the sale was recorded.
    EXPECT_EQ(backend.requests(u"GET"_s, u"/api/v1/finance/investments/summary"_s).size(), 3)
        << "read again after each change";
}

TEST_F(LedgersCloud, ASpendTheBackendRefusesReadsAsTooLarge)
{
    backend.on(u"GET"_s, u"finance/savings/summary"_s,
               ScriptedReply::envelope(QJsonObject{{u"cash_savings_total"_s, u"100"_s},
                                                   {u"investment_savings_total"_s, u"0"_s},
                                                   {u"total_savings"_s, u"100"_s},
                                                   {u"goals"_s, QJsonArray{goalJson(u"100"_s)}}}));
    backend.on(u"GET"_s, u"finance/savings/goals/"_s + ids::lower(kGoal) + u"/transactions"_s,
               ScriptedReply::envelope(QJsonObject{{u"transactions"_s, QJsonArray{}}}));
    backend.on(u"POST"_s, u"finance/savings/transactions"_s,
               ScriptedReply::failure(422, u"invalid"_s, u"Insufficient balance in goal"_s));

    FinanceSavingsModel model(FinanceContext::personal(), store);
    model.load();
    model.select(viewIdText(kGoal));
    model.setTransactionType(YFinanceSavingsTransactionType::withdrawal);
    // Spending exactly the 100 saved passes the model's own check, so the request goes out and the
    // refusal comes from the backend.
    model.setTransactionAmount(u"100"_s);
    model.createSelectedTransaction();
    // The model shows its own sentence in place of the backend's "Insufficient balance in goal".
    EXPECT_EQ(model.transactionErrorMessage(), u"Spend amount cannot be higher than the current saved amount."_s);
    const auto posts = backend.requests(u"POST"_s, u"/api/v1/finance/savings/transactions"_s);
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts.first().json().toObject().value(u"type"_s).toString(), u"withdrawal"_s);
    EXPECT_EQ(posts.first().json().toObject().value(u"currency"_s).toString(), u"EUR"_s);
}

class LedgersLocal : public TempDirTest {
protected:
    void SetUp() override
    {
        // The base goes first, because path() below needs the temporary directory.
        TempDirTest::SetUp();
        store = std::make_shared<LocalProjectDataStore>(u"ledgers-test"_s, path(u"local.store"_s));
    }
    void TearDown() override
    {
        // Demo access is static state shared by the whole process. Clearing it here, where a
        // failed test also arrives, keeps it from reaching the next test.
        LocalDemoAccess::clear();
        TempDirTest::TearDown();
    }

    // Declared before the store, so it outlives it: members are destroyed in reverse order.
    InlineAsyncScope inlineCalls;
    std::shared_ptr<LocalProjectDataStore> store;
};

TEST_F(LedgersLocal, OutsideTheDemoTheLocalStoreRefusesAndInsideItAnswersEmpty)
{
    FinanceInvestmentsModel investments(FinanceContext::personal(), store);
    FinanceSavingsModel savings(FinanceContext::personal(), store);
    investments.load();
    savings.load();
    // A refused load still counts as loaded; the error tells it apart from an empty ledger.
    EXPECT_TRUE(investments.hasLoaded());
    EXPECT_TRUE(investments.errorMessage().has_value());
    EXPECT_TRUE(savings.errorMessage().has_value());

    // A random id is enough to switch the demo on. The same store and models are used again, so
    // access is looked up at the time of a call and not when the store is built.
    LocalDemoAccess::setDemoProjectIds({QUuid::createUuid()});
    investments.load();
    savings.load();
    EXPECT_EQ(investments.errorMessage(), std::nullopt);
    EXPECT_EQ(investments.summary(), YFinanceInvestmentSummary::empty());
    EXPECT_EQ(savings.errorMessage(), std::nullopt);
    EXPECT_EQ(savings.summary(), YFinanceSavingsSummary::empty());

    savings.setDraftName(u"Trip"_s);
    savings.saveGoal();
    // The demo answers reads but refuses this write, and the refusal must also lower the saving
    // flag.
    EXPECT_TRUE(savings.errorMessage().has_value()) << "the demo stores no goals";
    EXPECT_FALSE(savings.isSaving());
}

} // namespace
} // namespace yorvane::test
