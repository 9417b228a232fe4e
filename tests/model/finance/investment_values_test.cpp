/*
 * Checks the investment value types: their enumeration texts, JSON form, equality, hashing and
 * property access. Three builders supply a holding with its optional fields filled, a holding
 * without them, and a sale; the tests copy these and alter single fields. Amounts are held as
 * decimal text throughout, while the percentage is a number, and several checks depend on that
 * difference. The builders draw random ids, so a test that compares values must keep one result
 * and reuse it.
 */
#include "core/json.h"
#include "model/finance/investment_holding.h"
#include "model/finance/investment_price_snapshot.h"
#include "model/finance/investment_summary.h"
#include "model/finance/investment_transaction.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSet>

#include <functional>

namespace yorvane {
namespace {

// Carries 125 ms so that a round trip losing the milliseconds shows up as an inequality.
const QDateTime kCreated(QDate(2026, 1, 2), QTime(8, 15, 30, 125), Qt::UTC);

// Two calls never give equal holdings, because the ids are created anew each time. The cost and
// value texts fit the quantity: 1.5 at 100.10 is 150.15, and 1.5 at 120 is 180.00.
YFinanceInvestmentHolding fullHolding()
{
    YFinanceInvestmentHolding h;
    h.id = QUuid::createUuid();
    h.workspaceId = QUuid::createUuid();
    h.userId = "user-7";
    h.assetName = "Acme Corp";
    h.assetSymbol = "ACME";
    h.tradingViewSymbol = "NASDAQ:ACME";
    h.assetClass = YFinanceInvestmentAssetClass::fund;
    h.currency = "EUR";
    h.quantity = "1.50000000";
    h.buyPrice = "100.10";
    h.currentPrice = "120";
    h.fees = "0.00";
    h.purchaseDate = "2025-12-31";
    h.currentPriceUpdatedAt = kCreated.addDays(3);
    h.includeInSavings = true;
    h.savingsGoalId = QUuid::createUuid();
    h.notes = "  long term ";
    h.archivedAt = kCreated.addDays(9);
    h.totalCost = "150.15";
    h.currentValue = "180.00";
    h.unrealizedGainLoss = "-29.85";
    h.unrealizedGainLossPercent = -12.5;
    h.createdAt = kCreated;
    h.updatedAt = kCreated.addSecs(60);
    return h;
}

// Leaves the optional fields unset for the tests of absent keys. includeInSavings is not set
// either and keeps its default, but it still has to appear in the JSON, since reading refuses a
// holding without it.
YFinanceInvestmentHolding minimalHolding()
{
    YFinanceInvestmentHolding h;
    h.id = QUuid::createUuid();
    h.assetName = "Gold";
    h.assetClass = YFinanceInvestmentAssetClass::commodity;
    h.currency = "USD";
    h.quantity = "2";
    h.buyPrice = "1900";
    h.fees = "0";
    h.totalCost = "3800";
    h.createdAt = h.updatedAt = kCreated;
    return h;
}

YFinanceInvestmentTransaction sale()
{
    YFinanceInvestmentTransaction t;
    t.id = QUuid::createUuid();
    t.holdingId = QUuid::createUuid();
    t.type = YFinanceInvestmentTransactionType::sell;
    t.quantity = "0.5";
    t.unitPrice = "130.00";
    t.fees = "1.25";
    t.currency = "EUR";
    t.occurredAt = kCreated;
    t.realizedGainLoss = "-3.10";
    t.note = "rebalance";
    t.createdAt = kCreated.addSecs(1);
    return t;
}

TEST(InvestmentValues, EnumerationsMatchTheirRawValuesExactly)
{
    EXPECT_EQ(wireString(YFinanceInvestmentAssetClass::commodity), "commodity");
    EXPECT_EQ(fromWireString<YFinanceInvestmentTransactionType>(u"sell"), YFinanceInvestmentTransactionType::sell);
    EXPECT_EQ(fromWireString<YFinanceInvestmentPriceSnapshotSource>(u"provider"),
              YFinanceInvestmentPriceSnapshotSource::provider);

    // Near misses: a capital, another spelling, an empty text and a leading blank. None may match,
    // so the lookup neither folds case nor trims.
    for (const char* text : {"Stock", "crypto_currency", "", " fx"})
        EXPECT_EQ(fromWireString<YFinanceInvestmentAssetClass>(QString::fromLatin1(text)), std::nullopt) << text;
    for (const char* text : {"BUY", "Buy", "transfer"})
        EXPECT_EQ(fromWireString<YFinanceInvestmentTransactionType>(QString::fromLatin1(text)), std::nullopt) << text;
    for (const char* text : {"Manual", "MANUAL", ""})
        EXPECT_EQ(fromWireString<YFinanceInvestmentPriceSnapshotSource>(QString::fromLatin1(text)), std::nullopt)
            << text;
}

TEST(InvestmentValues, EmptySummaryIsZeroAtTheEpoch)
{
    const YFinanceInvestmentSummary empty = YFinanceInvestmentSummary::empty();
    // A fixed instant instead of the current time keeps two empty summaries equal, which the round
    // trip test relies on when it calls empty() twice.
    EXPECT_EQ(empty.generatedAt.toMSecsSinceEpoch(), 0);
    EXPECT_EQ(empty.totalCost, "0.00");
    EXPECT_EQ(empty.totalCurrentValue, "0.00");
    EXPECT_EQ(empty.unrealizedGainLoss, "0.00");
    EXPECT_EQ(empty.unrealizedGainLossPercent, std::nullopt);
    EXPECT_EQ(empty.manualPriceLastUpdatedAt, std::nullopt);
    EXPECT_TRUE(empty.holdings.isEmpty());

    YFinanceInvestmentSummary loaded = empty;
    // The totals stay at "0.00" here, so the inequality can come from the list of holdings alone.
    loaded.holdings.append(minimalHolding());
    EXPECT_NE(loaded, empty);
}

TEST(InvestmentValues, ValuesRoundTripThroughTheirOwnJson)
{
    // The list holds one copy of each holding and the loop refers to it, so writing, reading and
    // comparing all use the same random ids.
    for (const YFinanceInvestmentHolding& h : {fullHolding(), minimalHolding()}) {
        SCOPED_TRACE(h.assetName.toStdString());
        EXPECT_EQ(YFinanceInvestmentHolding::fromJson(h.toJson()), h);
    }
    const QJsonObject minimal = minimalHolding().toJson();
    // contains() is also true for a key whose value is null, so this demands that absent fields
    // are left out and not written as null.
    for (const char* key : {"workspaceId", "userId", "assetSymbol", "tradingViewSymbol", "currentPrice",
                            "purchaseDate", "currentPriceUpdatedAt", "savingsGoalId", "notes", "archivedAt",
                            "currentValue", "unrealizedGainLoss", "unrealizedGainLossPercent"})
        EXPECT_FALSE(minimal.contains(QLatin1String(key))) << key;
    // Amount texts are written exactly as held, never reformatted.
    EXPECT_EQ(fullHolding().toJson().value("quantity").toString(), "1.50000000");
    EXPECT_EQ(fullHolding().toJson().value("assetClass").toString(), "fund");

    const YFinanceInvestmentTransaction t = sale();
    EXPECT_EQ(YFinanceInvestmentTransaction::fromJson(t.toJson()), t);
    EXPECT_EQ(t.toJson().value("type").toString(), "sell");

    YFinanceInvestmentPriceSnapshot s;
    s.id = QUuid::createUuid();
    s.holdingId = QUuid::createUuid();
    s.price = "101.2500";
    s.source = YFinanceInvestmentPriceSnapshotSource::provider;
    s.capturedAt = kCreated;
    s.createdAt = kCreated.addSecs(2);
    EXPECT_EQ(YFinanceInvestmentPriceSnapshot::fromJson(s.toJson()), s);

    YFinanceInvestmentSummary summary = YFinanceInvestmentSummary::empty();
    summary.unrealizedGainLossPercent = 3.25;
    summary.manualPriceLastUpdatedAt = kCreated;
    summary.holdings = {fullHolding(), minimalHolding()};
    EXPECT_EQ(YFinanceInvestmentSummary::fromJson(summary.toJson()), summary);
    // An empty list of holdings must be written as a list, since a summary without that key is
    // refused on reading.
    EXPECT_EQ(YFinanceInvestmentSummary::fromJson(YFinanceInvestmentSummary::empty().toJson()),
              YFinanceInvestmentSummary::empty());
}

TEST(InvestmentValues, OwnJsonRefusesBrokenValues)
{
    // Each edit introduces a single fault into a valid holding. The percentage may be missing, as
    // the minimal holding shows, but once present it must be a number; the quantity is the reverse
    // case, where a number is refused because it must be text.
    const std::vector<std::pair<const char*, std::function<void(QJsonObject&)>>> holdingCases{
        {"no id", [](QJsonObject& o) { o.remove("id"); }},
        {"no totalCost", [](QJsonObject& o) { o.remove("totalCost"); }},
        {"no includeInSavings", [](QJsonObject& o) { o.remove("includeInSavings"); }},
        {"capitalised asset class", [](QJsonObject& o) { o.insert("assetClass", "Stock"); }},
        {"quantity as a number", [](QJsonObject& o) { o.insert("quantity", 1.5); }},
        {"percent as text", [](QJsonObject& o) { o.insert("unrealizedGainLossPercent", "12"); }},
        {"unreadable createdAt", [](QJsonObject& o) { o.insert("createdAt", "yesterday"); }},
    };
    for (const auto& [name, edit] : holdingCases) {
        SCOPED_TRACE(name);
        // Built afresh on each pass, so one edit cannot leak into the next case and cause its
        // throw.
        QJsonObject o = fullHolding().toJson();
        edit(o);
        EXPECT_THROW(YFinanceInvestmentHolding::fromJson(o), DecodingError);
    }
    QJsonObject movement = sale().toJson();
    movement.insert("type", "BUY");
    EXPECT_THROW(YFinanceInvestmentTransaction::fromJson(movement), DecodingError);
    QJsonObject summary = YFinanceInvestmentSummary::empty().toJson();
    // A missing list is an error and not read as an empty one.
    summary.remove("holdings");
    EXPECT_THROW(YFinanceInvestmentSummary::fromJson(summary), DecodingError);
}

TEST(InvestmentValues, EqualValuesHashAlike)
{
    const YFinanceInvestmentHolding h = fullHolding();
    YFinanceInvestmentHolding live = h;
    live.archivedAt.reset();
    // An empty note and an absent note are different values; the set below must keep both.
    YFinanceInvestmentHolding emptyNotes = h;
    emptyNotes.notes = "";
    YFinanceInvestmentHolding noNotes = h;
    noNotes.notes.reset();
    // Equal values built apart hash alike: the same instant written in another zone.
    YFinanceInvestmentHolding elsewhere = h;
    // 08:15:30 UTC becomes 10:15:30 at +02:00. QDateTime compares instants, so the holdings are
    // equal although the stored clock times differ.
    elsewhere.createdAt = h.createdAt.toOffsetFromUtc(7200);
    // Stops the test if the two differ, because equal hashes are only required of equal values.
    ASSERT_EQ(elsewhere, h);
    EXPECT_EQ(qHash(elsewhere), qHash(h));
    // Five values go in and h is there twice, which leaves four: h, live, emptyNotes and noNotes.
    EXPECT_EQ((QSet<YFinanceInvestmentHolding>{h, h, live, emptyNotes, noNotes}).size(), 4);

    const YFinanceInvestmentTransaction t = sale();
    YFinanceInvestmentTransaction buy = t;
    buy.type = YFinanceInvestmentTransactionType::buy;
    EXPECT_EQ((QSet<YFinanceInvestmentTransaction>{t, t, buy}).size(), 2);
}

TEST(InvestmentValues, GadgetShowsAbsentFieldsAsUndefined)
{
    const YFinanceInvestmentHolding h = minimalHolding();
    const QMetaObject& meta = YFinanceInvestmentHolding::staticMetaObject;
    // An unset optional must read as an invalid variant, not as an empty string.
    EXPECT_FALSE(meta.property(meta.indexOfProperty("currentPrice")).readOnGadget(&h).isValid());
    EXPECT_EQ(meta.property(meta.indexOfProperty("assetClass")).readOnGadget(&h).toString(), "commodity");
    const YFinanceInvestmentHolding full = fullHolding();
    // Also proves that the property name exists. An unknown name would give an invalid variant
    // too, so the check on the minimal holding means little without this one.
    EXPECT_EQ(meta.property(meta.indexOfProperty("currentPrice")).readOnGadget(&full).toString(), "120");
}

} // namespace
} // namespace yorvane
