/*
 * Covers investment holdings, movements, price snapshots and summaries on their way from JSON to
 * model, and the create and update bodies on their way back. A row can go wrong at two stages:
 * fromJson throws DecodingError when a required key is missing or a type is wrong, while toModel
 * returns nothing when an id or enum text is unusable. Lists drop rows that do not map, whereas
 * answers made of two halves need both. Builder functions supply valid rows that each test then
 * alters, and the fixture fixes the clock, since missing or unreadable creation times take its
 * current time.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/investment_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
// These ids are well formed, lower case and all different, so a mapping that puts one id in the
// place of another is noticed.
const char* const kHolding = "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40";
const char* const kOther = "0f8fad5b-d9cb-469f-a165-70867728950e";
const char* const kMovement = "a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d";
const char* const kSnapshot = "d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d";

// A row that decodes and maps, used as the starting point for edits. Amounts come both as text and
// as numbers, the currency is lower case, and the optional keys are left out, so the unedited row
// also shows what their absence gives.
QJsonObject holdingRow(const char* id = kHolding)
{
    QJsonObject o = json::parseObject(R"({"assetName":"Acme","assetClass":"stock","currency":"usd",
        "quantity":"1.50000000","buyPrice":12.5,"fees":0,"includeInSavings":true,"totalCost":"18.75"})");
    o.insert("id", QString::fromLatin1(id));
    return o;
}

// A sale with the fractional time .250 and a negative gain. The holding id is the default of
// holdingRow, so the two can be paired in one answer.
QJsonObject movementRow(const char* id = kMovement)
{
    QJsonObject o = json::parseObject(R"({"type":"sell","quantity":"0.5","unitPrice":"130.00","fees":"1",
        "currency":"eur","occurredAt":"2026-02-01T10:00:00.250Z","realizedGainLoss":"-3.10"})");
    o.insert("id", QString::fromLatin1(id));
    o.insert("holdingId", QString::fromLatin1(kHolding));
    return o;
}

// It has no capturedAt or createdAt, so both are filled from the clock when the snapshot is
// mapped.
QJsonObject snapshotRow(const char* source = "manual")
{
    QJsonObject o{{"id", kSnapshot}, {"holdingId", kHolding}, {"price", "101.2500"}};
    o.insert("source", QString::fromLatin1(source));
    return o;
}

// Reduces holdings to their ids in list order, which lets one comparison check both which rows
// survived and their order.
QList<QUuid> holdingIds(const QList<YFinanceInvestmentHolding>& holdings)
{
    QList<QUuid> out;
    for (const YFinanceInvestmentHolding& h : holdings)
        out.append(h.id);
    return out;
}

class InvestmentWire : public ::testing::Test {
protected:
    void SetUp() override { Clock::setCurrent(&clock_); }
    // Cleared before the fixture and its clock_ go away, so that no later code reads a destroyed
    // clock.
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

TEST_F(InvestmentWire, HoldingRowDecodingAndMapping)
{
    using Check = std::function<void(const YFinanceInvestmentHolding&)>;
    // Fails means fromJson throws, Dropped means the row decodes but toModel returns nothing, and
    // Maps means a holding comes out and is passed to check. For the first two check is never
    // called and may stay empty.
    enum class Outcome { Fails, Dropped, Maps };
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        Outcome outcome;
        Check check;
    };
    // The cases run from decoding failures through dropped rows to rows that map with a
    // substituted value. When adding one, choose the outcome by stage: a missing required key or a
    // wrong JSON type fails, a text of the right type but without a usable meaning does not.
    const std::vector<Case> cases{
        {"well-formed row", [](QJsonObject&) {}, Outcome::Maps,
         [](const YFinanceInvestmentHolding& h) {
             EXPECT_EQ(h.id, QUuid::fromString(QLatin1String(kHolding)));
             EXPECT_EQ(h.assetClass, YFinanceInvestmentAssetClass::stock);
             EXPECT_EQ(h.currency, "USD");
             // Text amounts keep their trailing zeros, while the number 12.5 is turned into text
             // and the number 0 becomes "0.0".
             EXPECT_EQ(h.quantity, "1.50000000");
             EXPECT_EQ(h.buyPrice, "12.5");
             EXPECT_EQ(h.fees, "0.0");
             EXPECT_EQ(h.totalCost, "18.75");
             EXPECT_TRUE(h.includeInSavings);
             EXPECT_EQ(h.currentPrice, std::nullopt);
             EXPECT_EQ(h.currentValue, std::nullopt);
             EXPECT_EQ(h.unrealizedGainLoss, std::nullopt);
             EXPECT_EQ(h.archivedAt, std::nullopt);
             // The row has no createdAt or updatedAt, so both take the fixed time of the clock.
             EXPECT_EQ(h.createdAt, kNow);
             EXPECT_EQ(h.updatedAt, kNow);
         }},
        {"no totalCost", [](QJsonObject& o) { o.remove("totalCost"); }, Outcome::Fails, {}},
        {"no includeInSavings", [](QJsonObject& o) { o.remove("includeInSavings"); }, Outcome::Fails, {}},
        {"no quantity", [](QJsonObject& o) { o.remove("quantity"); }, Outcome::Fails, {}},
        {"null id", [](QJsonObject& o) { o.insert("id", QJsonValue::Null); }, Outcome::Fails, {}},
        {"null assetName", [](QJsonObject& o) { o.insert("assetName", QJsonValue::Null); }, Outcome::Fails, {}},
        {"includeInSavings as text", [](QJsonObject& o) { o.insert("includeInSavings", "true"); }, Outcome::Fails,
         {}},
        {"percent as text", [](QJsonObject& o) { o.insert("unrealizedGainLossPercent", "12"); }, Outcome::Fails, {}},
        {"workspaceId as a number", [](QJsonObject& o) { o.insert("workspaceId", 42); }, Outcome::Fails, {}},
        {"createdAt as a number", [](QJsonObject& o) { o.insert("createdAt", 1700000000); }, Outcome::Fails, {}},
        {"id not a UUID", [](QJsonObject& o) { o.insert("id", "holding-1"); }, Outcome::Dropped, {}},
        {"asset class Stock", [](QJsonObject& o) { o.insert("assetClass", "Stock"); }, Outcome::Dropped, {}},
        {"asset class crypto_currency", [](QJsonObject& o) { o.insert("assetClass", "crypto_currency"); },
         Outcome::Dropped, {}},
        {"empty asset class", [](QJsonObject& o) { o.insert("assetClass", ""); }, Outcome::Dropped, {}},
        {"null totalCost reads zero", [](QJsonObject& o) { o.insert("totalCost", QJsonValue::Null); }, Outcome::Maps,
         [](const YFinanceInvestmentHolding& h) { EXPECT_EQ(h.totalCost, "0"); }},
        {"boolean quantity reads zero", [](QJsonObject& o) { o.insert("quantity", true); }, Outcome::Maps,
         [](const YFinanceInvestmentHolding& h) { EXPECT_EQ(h.quantity, "0"); }},
        {"null optional amounts stay absent",
         [](QJsonObject& o) {
             // Null is treated differently by kind of amount: the optional ones here stay absent,
             // while the required totalCost above reads as "0". A missing price is thus not
             // confused with a price of zero.
             o.insert("currentPrice", QJsonValue::Null);
             o.insert("currentValue", QJsonValue::Null);
             o.insert("unrealizedGainLoss", QJsonValue::Null);
         },
         Outcome::Maps,
         [](const YFinanceInvestmentHolding& h) {
             EXPECT_EQ(h.currentPrice, std::nullopt);
             EXPECT_EQ(h.currentValue, std::nullopt);
             EXPECT_EQ(h.unrealizedGainLoss, std::nullopt);
         }},
        {"unusable owner and goal ids become absent",
         [](QJsonObject& o) {
             // Neither id is required for a holding, so an unusable one is cleared and the row
             // kept, unlike the row's own id. The second text is a valid UUID except for its
             // braces, which the mapping does not accept.
             o.insert("workspaceId", "ws-1");
             o.insert("savingsGoalId", "{0f8fad5b-d9cb-469f-a165-70867728950e}");
         },
         Outcome::Maps,
         [](const YFinanceInvestmentHolding& h) {
             EXPECT_EQ(h.workspaceId, std::nullopt);
             EXPECT_EQ(h.savingsGoalId, std::nullopt);
         }},
        {"integer percent reads as floating point", [](QJsonObject& o) { o.insert("unrealizedGainLossPercent", 12); },
         Outcome::Maps, [](const YFinanceInvestmentHolding& h) { EXPECT_EQ(h.unrealizedGainLossPercent, 12.0); }},
        {"unreadable archivedAt leaves the holding live", [](QJsonObject& o) { o.insert("archivedAt", "yesterday"); },
         Outcome::Maps, [](const YFinanceInvestmentHolding& h) { EXPECT_EQ(h.archivedAt, std::nullopt); }},
        {"unreadable createdAt is the time of mapping", [](QJsonObject& o) { o.insert("createdAt", "2026-02-30"); },
         Outcome::Maps, [](const YFinanceInvestmentHolding& h) { EXPECT_EQ(h.createdAt, kNow); }},
        {"texts pass through untrimmed",
         [](QJsonObject& o) {
             // None of these texts is trimmed, upper-cased or checked as a date; "31/12/2025"
             // arrives in the model just as it was sent.
             o.insert("notes", " long term ");
             o.insert("assetSymbol", "acme");
             o.insert("purchaseDate", "31/12/2025");
             o.insert("userId", "42");
         },
         Outcome::Maps,
         [](const YFinanceInvestmentHolding& h) {
             EXPECT_EQ(h.notes, " long term ");
             EXPECT_EQ(h.assetSymbol, "acme");
             EXPECT_EQ(h.purchaseDate, "31/12/2025");
             EXPECT_EQ(h.userId, "42");
         }},
        {"unknown keys are ignored",
         [](QJsonObject& o) {
             o.insert("market", "NASDAQ");
             o.insert("lots", QJsonArray{1, 2});
         },
         Outcome::Maps, [](const YFinanceInvestmentHolding& h) { EXPECT_EQ(h.assetName, "Acme"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new row, so its edit cannot affect the others.
        QJsonObject row = holdingRow();
        c.edit(row);
        // This branch has to come first, because the mapping below calls fromJson outside any
        // EXPECT_THROW and an exception there would end the test.
        if (c.outcome == Outcome::Fails) {
            EXPECT_THROW(FinanceInvestmentHoldingDTO::fromJson(row), DecodingError);
            continue;
        }
        const std::optional<YFinanceInvestmentHolding> holding = FinanceInvestmentHoldingDTO::fromJson(row).toModel();
        if (c.outcome == Outcome::Dropped) {
            EXPECT_EQ(holding, std::nullopt);
            continue;
        }
        // ASSERT stops the test here when nothing was mapped, before the optional is dereferenced
        // on the next line.
        ASSERT_TRUE(holding.has_value());
        c.check(*holding);
    }

    // Writing each asset class with wireString and reading it back ties the two directions
    // together, so a class whose text the decoder does not know fails here.
    for (const YFinanceInvestmentAssetClass kind : allCases<YFinanceInvestmentAssetClass>()) {
        QJsonObject row = holdingRow();
        row.insert("assetClass", wireString(kind));
        EXPECT_EQ(FinanceInvestmentHoldingDTO::fromJson(row).toModel()->assetClass, kind);
    }
}

TEST_F(InvestmentWire, SnakeCaseKeysFillTheSameFields)
{
    // Both texts hold the same values and differ only in the spelling of their keys. They fill the
    // optional fields too, so a key known in one spelling only makes the two models differ; add
    // new fields to both.
    const QByteArray snake = R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
        "workspace_id":"0f8fad5b-d9cb-469f-a165-70867728950e","user_id":"u-1","asset_name":"Acme",
        "asset_symbol":"ACME","trading_view_symbol":"NASDAQ:ACME","asset_class":"fx","currency":"CHF",
        "quantity":"3","buy_price":"0.91","current_price":"0.95","fees":"0.10","purchase_date":"2026-01-05",
        "current_price_updated_at":"2026-02-01T08:00:00Z","include_in_savings":false,
        "savings_goal_id":"a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d","notes":"hedge",
        "archived_at":"2026-02-20T08:00:00.5Z","total_cost":"2.83","current_value":"2.85",
        "unrealized_gain_loss":"0.02","unrealized_gain_loss_percent":0.7,
        "created_at":"2026-01-05T12:00:00+01:00","updated_at":"2026-02-01T08:00:00.000Z"})";
    const QByteArray camel = R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
        "workspaceId":"0f8fad5b-d9cb-469f-a165-70867728950e","userId":"u-1","assetName":"Acme",
        "assetSymbol":"ACME","tradingViewSymbol":"NASDAQ:ACME","assetClass":"fx","currency":"CHF",
        "quantity":"3","buyPrice":"0.91","currentPrice":"0.95","fees":"0.10","purchaseDate":"2026-01-05",
        "currentPriceUpdatedAt":"2026-02-01T08:00:00Z","includeInSavings":false,
        "savingsGoalId":"a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d","notes":"hedge",
        "archivedAt":"2026-02-20T08:00:00.5Z","totalCost":"2.83","currentValue":"2.85",
        "unrealizedGainLoss":"0.02","unrealizedGainLossPercent":0.7,
        "createdAt":"2026-01-05T12:00:00+01:00","updatedAt":"2026-02-01T08:00:00.000Z"})";
    const std::optional<YFinanceInvestmentHolding> fromSnake =
        wire::decodeReply<FinanceInvestmentHoldingDTO>(snake).toModel();
    // Checked first because two empty optionals would compare equal and hide a failure of both
    // spellings.
    ASSERT_TRUE(fromSnake.has_value());
    EXPECT_EQ(fromSnake, wire::decodeReply<FinanceInvestmentHoldingDTO>(camel).toModel());

    // Equality alone would also hold if both spellings lost the same field, so some values are
    // compared with literals as well.
    const YFinanceInvestmentHolding& h = *fromSnake;
    EXPECT_EQ(h.workspaceId, QUuid::fromString(QLatin1String(kOther)));
    EXPECT_EQ(h.savingsGoalId, QUuid::fromString(QLatin1String(kMovement)));
    EXPECT_EQ(h.tradingViewSymbol, "NASDAQ:ACME");
    EXPECT_EQ(h.currentPriceUpdatedAt, QDateTime(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC));
    // The fraction .5 means half a second, hence 500 milliseconds rather than 5.
    EXPECT_EQ(h.archivedAt, QDateTime(QDate(2026, 2, 20), QTime(8, 0, 0, 500), Qt::UTC));
    // The offset is applied: 12:00 at +01:00 is 11:00 in UTC.
    EXPECT_EQ(h.createdAt, QDateTime(QDate(2026, 1, 5), QTime(11, 0), Qt::UTC));
    EXPECT_EQ(h.unrealizedGainLossPercent, 0.7);
    EXPECT_FALSE(h.includeInSavings);
}

TEST_F(InvestmentWire, SummaryDropsUnmappableHoldingsAndKeepsOrder)
{
    // Two rows that map surround two that do not. One has a bad id, the other a valid id and the
    // class "Fund" with a capital, so each is dropped for a reason of its own.
    QJsonObject row2 = holdingRow(kOther);
    QJsonObject bad = holdingRow("not-a-uuid");
    QJsonObject badClass = holdingRow("d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d");
    badClass.insert("assetClass", "Fund");
    QJsonObject summary{{"totalCost", "100.00"},
                        {"totalCurrentValue", 90},
                        {"unrealizedGainLoss", "-10.00"},
                        {"manualPriceLastUpdatedAt", "not a date"},
                        {"holdings", QJsonArray{holdingRow(), bad, badClass, row2}}};
    // Decoding accepts all four rows because their types are right; the two bad ones vanish only
    // in toModel, leaving the first and the last in their order.
    const YFinanceInvestmentSummary s = FinanceInvestmentSummaryDTO::fromJson(summary).toModel();
    EXPECT_EQ(holdingIds(s.holdings),
              (QList<QUuid>{QUuid::fromString(QLatin1String(kHolding)), QUuid::fromString(QLatin1String(kOther))}));
    // The totals stand as delivered, even where they disagree with the holdings.
    EXPECT_EQ(s.totalCost, "100.00");
    // The delivered number 90 becomes "90.0". The two remaining holdings cost 18.75 each, which
    // makes 37.50 and not the 100.00 above, so the totals are not computed from the rows.
    EXPECT_EQ(s.totalCurrentValue, "90.0");
    EXPECT_EQ(s.unrealizedGainLoss, "-10.00");
    // The two missing times differ: generatedAt was not sent and takes the clock's time, while the
    // unreadable manualPriceLastUpdatedAt stays absent.
    EXPECT_EQ(s.generatedAt, kNow);
    EXPECT_EQ(s.manualPriceLastUpdatedAt, std::nullopt);
    EXPECT_EQ(s.unrealizedGainLossPercent, std::nullopt);

    // Runs once with the key removed and once with it set to null; both give an empty list,
    // whereas an object in its place fails below.
    for (const bool asNull : {false, true}) {
        QJsonObject noRows = summary;
        noRows.remove("holdings");
        if (asNull)
            noRows.insert("holdings", QJsonValue::Null);
        EXPECT_TRUE(FinanceInvestmentSummaryDTO::fromJson(noRows).toModel().holdings.isEmpty()) << asNull;
    }

    const std::vector<std::pair<const char*, std::function<void(QJsonObject&)>>> failing{
        {"no totalCost", [](QJsonObject& o) { o.remove("totalCost"); }},
        {"holdings not an array", [](QJsonObject& o) { o.insert("holdings", QJsonObject{}); }},
        {"one malformed holding",
         [](QJsonObject& o) {
             // A holding without its name fails in decoding, and that loses the whole summary,
             // including the valid row beside it. Only rows that decode can be dropped singly.
             QJsonObject broken = holdingRow();
             broken.remove("assetName");
             o.insert("holdings", QJsonArray{holdingRow(kOther), broken});
         }},
        {"generatedAt as a number", [](QJsonObject& o) { o.insert("generatedAt", 0); }},
    };
    for (const auto& [name, edit] : failing) {
        SCOPED_TRACE(name);
        QJsonObject o = summary;
        edit(o);
        EXPECT_THROW(FinanceInvestmentSummaryDTO::fromJson(o), DecodingError);
    }

    // The same summary type read from snake case keys, nested holding included. The whole number
    // 100 is read as a floating-point percentage, and "btc" is upper-cased like any other
    // currency.
    const YFinanceInvestmentSummary snake = wire::decodeReply<FinanceInvestmentSummaryDTO>(R"({
        "generated_at":"2026-02-28T23:59:59Z","total_cost":"1","total_current_value":"2","unrealized_gain_loss":"1",
        "unrealized_gain_loss_percent":100,"holdings":[{"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
        "asset_name":"A","asset_class":"crypto","currency":"btc","quantity":"1","buy_price":"1","fees":"0",
        "include_in_savings":true,"total_cost":"1"}]})").toModel();
    EXPECT_EQ(snake.generatedAt, QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59), Qt::UTC));
    EXPECT_EQ(snake.unrealizedGainLossPercent, 100.0);
    ASSERT_EQ(snake.holdings.size(), 1);
    EXPECT_EQ(snake.holdings.first().currency, "BTC");
}

TEST_F(InvestmentWire, PriceUpdateAnswerNeedsBothHalves)
{
    // The snapshot is built with the source "provider" instead of the default, so the check cannot
    // pass on a fixed value.
    const std::optional<YFinanceInvestmentPriceUpdateResult> result =
        FinanceInvestmentPriceUpdateResponseDTO::fromJson(
            QJsonObject{{"holding", holdingRow()}, {"snapshot", snapshotRow("provider")}})
            .toModel();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->snapshot.source, YFinanceInvestmentPriceSnapshotSource::provider);
    EXPECT_EQ(result->snapshot.price, "101.2500");
    EXPECT_EQ(result->snapshot.holdingId, result->holding.id);
    EXPECT_EQ(result->snapshot.capturedAt, kNow);
    EXPECT_EQ(result->snapshot.createdAt, kNow);

    // Each bad part is well formed JSON with the right types, so the answer decodes and only the
    // mapping of one half fails. The other half is valid in each case but does not come out alone.
    QJsonObject badHolding = holdingRow();
    badHolding.insert("assetClass", "bond");
    QJsonObject badSnapshotHolding = snapshotRow();
    badSnapshotHolding.insert("holdingId", "h-1");
    const std::vector<std::pair<const char*, QJsonObject>> unmappable{
        {"snapshot source Manual", QJsonObject{{"holding", holdingRow()}, {"snapshot", snapshotRow("Manual")}}},
        {"snapshot holdingId not a UUID", QJsonObject{{"holding", holdingRow()}, {"snapshot", badSnapshotHolding}}},
        {"holding does not map", QJsonObject{{"holding", badHolding}, {"snapshot", snapshotRow()}}},
    };
    for (const auto& [name, answer] : unmappable) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FinanceInvestmentPriceUpdateResponseDTO::fromJson(answer).toModel(), std::nullopt);
    }
    // A half that is missing altogether is a decoding error, not an empty result; the same goes
    // for a present snapshot without its price.
    EXPECT_THROW(FinanceInvestmentPriceUpdateResponseDTO::fromJson(QJsonObject{{"holding", holdingRow()}}),
                 DecodingError);
    QJsonObject noPrice = snapshotRow();
    noPrice.remove("price");
    EXPECT_THROW(FinanceInvestmentPriceUpdateResponseDTO::fromJson(QJsonObject{{"holding", holdingRow()},
                                                                               {"snapshot", noPrice}}),
                 DecodingError);

    // The holding answer only unwraps; its caller maps the holding.
    EXPECT_EQ(FinanceInvestmentHoldingResponseDTO::fromJson(QJsonObject{{"holding", holdingRow()}, {"extra", 1}})
                  .toModel()
                  ->assetName,
              "Acme");
    // Null does not count as a holding here, so the answer throws instead of unwrapping to
    // nothing.
    EXPECT_THROW(FinanceInvestmentHoldingResponseDTO::fromJson(QJsonObject{{"holding", QJsonValue::Null}}),
                 DecodingError);
}

TEST_F(InvestmentWire, MovementListDropsUnmappableRows)
{
    // A purchase without a time or a realized gain: it still maps, with the time taken from the
    // clock and the gain absent.
    QJsonObject buy = movementRow("0f8fad5b-d9cb-469f-a165-70867728950e");
    buy.insert("type", "buy");
    buy.remove("occurredAt");
    buy.remove("realizedGainLoss");
    // This row and the next two have valid ids of their own, so the type or the holding id is what
    // gets them dropped. Type names are case-sensitive, which rules out "Buy".
    QJsonObject capitalised = movementRow("11111111-2222-4333-8444-555555555555");
    capitalised.insert("type", "Buy");
    QJsonObject transfer = movementRow("22222222-2222-4333-8444-555555555555");
    transfer.insert("type", "transfer");
    QJsonObject badHolding = movementRow("33333333-2222-4333-8444-555555555555");
    badHolding.insert("holdingId", "h-1");

    // The three bad rows stand between the two good ones, so the result must close the gap: the
    // purchase moves from index 4 to index 1.
    const QList<YFinanceInvestmentTransaction> rows =
        FinanceInvestmentTransactionListResponseDTO::fromJson(
            QJsonObject{{"transactions", QJsonArray{movementRow(), capitalised, transfer, badHolding, buy}}})
            .toModel();
    // The size is asserted because the lines below index the list directly.
    ASSERT_EQ(rows.size(), 2);
    const YFinanceInvestmentTransaction& sale = rows[0];
    EXPECT_EQ(sale.id, QUuid::fromString(QLatin1String(kMovement)));
    EXPECT_EQ(sale.type, YFinanceInvestmentTransactionType::sell);
    EXPECT_EQ(sale.currency, "EUR");
    EXPECT_EQ(sale.unitPrice, "130.00");
    EXPECT_EQ(sale.realizedGainLoss, "-3.10");
    EXPECT_EQ(sale.occurredAt, QDateTime(QDate(2026, 2, 1), QTime(10, 0, 0, 250), Qt::UTC));
    EXPECT_EQ(sale.createdAt, kNow);
    EXPECT_EQ(rows[1].type, YFinanceInvestmentTransactionType::buy);
    EXPECT_EQ(rows[1].occurredAt, kNow);
    EXPECT_EQ(rows[1].realizedGainLoss, std::nullopt);

    // With no mappable row left the result is an empty list, not an error.
    EXPECT_TRUE(FinanceInvestmentTransactionListResponseDTO::fromJson(
                    QJsonObject{{"transactions", QJsonArray{capitalised, transfer}}})
                    .toModel()
                    .isEmpty());
    // Unlike the holdings of a summary, the transactions key is required and may not be null. A
    // row with only an id lacks required fields, and 7 is no object, so both fail the whole list
    // instead of being dropped.
    for (const char* text : {R"({})", R"({"transactions":null})", R"({"transactions":[{"id":"x"}]})",
                             R"({"transactions":[7]})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(wire::decodeReply<FinanceInvestmentTransactionListResponseDTO>(text), DecodingError);
    }
}

TEST_F(InvestmentWire, MovementAnswerNeedsBothHalves)
{
    // Both halves come from the default builders and name the same holding, which is why the ids
    // compared below agree.
    const std::optional<YFinanceInvestmentTransactionResult> result =
        FinanceInvestmentTransactionResponseDTO::fromJson(
            QJsonObject{{"transaction", movementRow()}, {"holding", holdingRow()}})
            .toModel();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->transaction.holdingId, result->holding.id);

    // The broken half is first the holding, through its id, and then the movement, through the
    // type "SELL". Either one empties the whole result.
    QJsonObject badHolding = holdingRow("nope");
    EXPECT_EQ(FinanceInvestmentTransactionResponseDTO::fromJson(
                  QJsonObject{{"transaction", movementRow()}, {"holding", badHolding}})
                  .toModel(),
              std::nullopt);
    QJsonObject badMovement = movementRow();
    badMovement.insert("type", "SELL");
    EXPECT_EQ(FinanceInvestmentTransactionResponseDTO::fromJson(
                  QJsonObject{{"transaction", badMovement}, {"holding", holdingRow()}})
                  .toModel(),
              std::nullopt);
    EXPECT_THROW(FinanceInvestmentTransactionResponseDTO::fromJson(QJsonObject{{"transaction", movementRow()}}),
                 DecodingError);
}

// Compares encoded create and price bodies with the expected JSON, each once with few fields set
// and once with the optional ones filled.
TEST(InvestmentBodies, CreateBodiesLeaveAbsentFieldsOut)
{
    const QUuid holding = QUuid::fromString(QLatin1String("6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40"));
    const QUuid goal = QUuid::fromString(QLatin1String(kOther));
    // Berlin is one hour ahead of UTC on this winter date, so 10:15:00.007 has to be sent as
    // 09:15:00.007Z. The 7 milliseconds also show that the fraction is padded to three digits.
    const QDateTime berlin(QDate(2026, 3, 1), QTime(10, 15, 0, 7), QTimeZone("Europe/Berlin"));

    // Sets just the fields without which the body would be incomplete. includeInSavings is not
    // touched, yet it appears as false in the expected JSON, while the other unset fields write no
    // key.
    CreateFinanceInvestmentHoldingBody minimal;
    minimal.id = holding;
    minimal.assetName = "Acme";
    minimal.assetClass = YFinanceInvestmentAssetClass::crypto;
    minimal.currency = "usd";
    minimal.quantity = "1.50000000";
    minimal.buyPrice = "12.5";

    // Copied from the minimal body, so the two expected texts differ only by the fields set here.
    CreateFinanceInvestmentHoldingBody full = minimal;
    full.assetSymbol = "ACME";
    full.tradingViewSymbol = "NASDAQ:ACME";
    full.currentPrice = "13";
    full.fees = "0";
    full.purchaseDate = "2026-02-01";
    full.includeInSavings = true;
    full.savingsGoalId = goal;
    full.notes = " keep ";

    CreateFinanceInvestmentTransactionBody movement;
    movement.id = QUuid::fromString(QLatin1String(kMovement));
    movement.holdingId = holding;
    movement.type = YFinanceInvestmentTransactionType::sell;
    movement.quantity = "0.5";
    movement.unitPrice = "130.00";
    movement.currency = "eur";
    CreateFinanceInvestmentTransactionBody fullMovement = movement;
    fullMovement.fees = "1.25";
    fullMovement.occurredAt = berlin;
    fullMovement.note = "rebalance";

    UpdateFinanceInvestmentHoldingPriceBody price{"101.2500", std::nullopt};
    UpdateFinanceInvestmentHoldingPriceBody pricedAt{"101.2500", berlin};

    // Currencies set in lower case are sent in upper case and ids in lower case, while amounts and
    // notes go out unchanged, down to the spaces in " keep ".
    const std::vector<std::pair<QJsonObject, const char*>> cases{
        {minimal.toJson(),
         R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","assetName":"Acme","assetClass":"crypto","currency":"USD",
             "quantity":"1.50000000","buyPrice":"12.5","includeInSavings":false})"},
        {full.toJson(),
         R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","assetName":"Acme","assetSymbol":"ACME",
             "tradingViewSymbol":"NASDAQ:ACME","assetClass":"crypto","currency":"USD","quantity":"1.50000000",
             "buyPrice":"12.5","currentPrice":"13","fees":"0","purchaseDate":"2026-02-01","includeInSavings":true,
             "savingsGoalId":"0f8fad5b-d9cb-469f-a165-70867728950e","notes":" keep "})"},
        {movement.toJson(),
         R"({"id":"a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d","holdingId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
             "type":"sell","quantity":"0.5","unitPrice":"130.00","currency":"EUR"})"},
        {fullMovement.toJson(),
         R"({"id":"a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d","holdingId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
             "type":"sell","quantity":"0.5","unitPrice":"130.00","fees":"1.25","currency":"EUR",
             "occurredAt":"2026-03-01T09:15:00.007Z","note":"rebalance"})"},
        {price.toJson(), R"({"price":"101.2500"})"},
        {pricedAt.toJson(), R"({"price":"101.2500","capturedAt":"2026-03-01T09:15:00.007Z"})"},
    };
    for (const auto& [body, expected] : cases) {
        SCOPED_TRACE(expected);
        // Objects are compared after parsing, so the line breaks and key order of the expected
        // texts do not matter, but an unwanted key does.
        EXPECT_EQ(body, json::parseObject(expected));
    }
}

TEST(InvestmentBodies, UpdateBodyTellsAbsentFromNullFromValue)
{
    // Starts each case from a new, untouched body and returns its JSON, so a case lists only the
    // fields it changes.
    const auto body = [](const std::function<void(UpdateFinanceInvestmentHoldingBody&)>& fill) {
        UpdateFinanceInvestmentHoldingBody b;
        fill(b);
        return b.toJson();
    };
    // An untouched field writes no key, Patch null writes null, and a value writes itself. The
    // empty body therefore gives {}, and a false includeInSavings is still written, because false
    // is a value and not absence.
    const std::vector<std::pair<QJsonObject, const char*>> cases{
        {body([](auto&) {}), R"({})"},
        {body([](auto& b) { b.notes = Patch<QString>::null(); }), R"({"notes":null})"},
        {body([](auto& b) { b.includeInSavings = false; }), R"({"includeInSavings":false})"},
        {body([](auto& b) {
             // These six fields take a Patch and can be sent as null. The remaining ones are
             // assigned plain values in the cases here.
             b.assetSymbol = Patch<QString>::null();
             b.tradingViewSymbol = Patch<QString>::null();
             b.currentPrice = Patch<QString>::null();
             b.purchaseDate = Patch<QString>::null();
             b.savingsGoalId = Patch<QUuid>::null();
             b.notes = Patch<QString>::null();
         }),
         R"({"assetSymbol":null,"tradingViewSymbol":null,"currentPrice":null,"purchaseDate":null,
             "savingsGoalId":null,"notes":null})"},
        {body([](auto& b) {
             b.assetName = "Acme";
             b.assetSymbol = Patch<QString>::value("ACME");
             b.tradingViewSymbol = Patch<QString>::value("NYSE:ACME");
             b.assetClass = YFinanceInvestmentAssetClass::other;
             // The currency is sent as it was set, "eur", unlike in the create bodies, which
             // upper-case it.
             b.currency = "eur";
             b.quantity = "2.000";
             b.buyPrice = "10";
             b.currentPrice = Patch<QString>::value("11.5");
             b.fees = "0";
             b.purchaseDate = Patch<QString>::value("2026-01-31");
             b.includeInSavings = true;
             b.savingsGoalId =
                 Patch<QUuid>::value(QUuid::fromString(QLatin1String("0F8FAD5B-D9CB-469F-A165-70867728950E")));
             // An empty text counts as a value, so notes is written as "" and neither left out nor
             // turned into null.
             b.notes = Patch<QString>::value("");
         }),
         R"({"assetName":"Acme","assetSymbol":"ACME","tradingViewSymbol":"NYSE:ACME","assetClass":"other",
             "currency":"eur","quantity":"2.000","buyPrice":"10","currentPrice":"11.5","fees":"0",
             "purchaseDate":"2026-01-31","includeInSavings":true,
             "savingsGoalId":"0f8fad5b-d9cb-469f-a165-70867728950e","notes":""})"},
    };
    for (const auto& [encoded, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(encoded, json::parseObject(expected));
    }
}

} // namespace
} // namespace yorvane
