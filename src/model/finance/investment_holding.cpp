/*
 * Moves an investment holding between JSON and its C++ form, and provides the QVariant accessors
 * and the hash. Prices, quantities and totals pass through as text without being parsed or checked
 * against each other, so a holding written back carries the same digits it was read with. Each
 * field appears in fromJson, toJson and qHash, and the three have to be kept in step when a field
 * is added.
 */
#include "model/finance/investment_holding.h"

#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YFinanceInvestmentHolding YFinanceInvestmentHolding::fromJson(const QJsonObject& object)
{
    YFinanceInvestmentHolding h;
    h.id = json::required<QUuid>(object, u"id"_s);
    h.workspaceId = json::optional<QUuid>(object, u"workspaceId"_s);
    // Text, unlike the neighbouring ids, so its letter case and form are kept as received and it
    // is written back with putOptional, not putUuid.
    h.userId = json::optional<QString>(object, u"userId"_s);
    h.assetName = json::required<QString>(object, u"assetName"_s);
    h.assetSymbol = json::optional<QString>(object, u"assetSymbol"_s);
    h.tradingViewSymbol = json::optional<QString>(object, u"tradingViewSymbol"_s);
    h.assetClass = json::required<YFinanceInvestmentAssetClass>(object, u"assetClass"_s);
    h.currency = json::required<QString>(object, u"currency"_s);
    // Decimal text avoids binary rounding: 0.1 has no exact double. It also means that "1.50" and
    // "1.5" are different values to operator==.
    h.quantity = json::required<QString>(object, u"quantity"_s);
    h.buyPrice = json::required<QString>(object, u"buyPrice"_s);
    // May be absent, and so may currentValue and the two unrealized figures below. Each is read
    // separately, so code using one has to test that one and not infer it from another.
    h.currentPrice = json::optional<QString>(object, u"currentPrice"_s);
    h.fees = json::required<QString>(object, u"fees"_s);
    h.purchaseDate = json::optional<QString>(object, u"purchaseDate"_s);
    h.currentPriceUpdatedAt = valuejson::optionalInstant(object, u"currentPriceUpdatedAt"_s);
    // Has to be present even when false; the false default in the struct does not stand in for a
    // missing key.
    h.includeInSavings = json::required<bool>(object, u"includeInSavings"_s);
    h.savingsGoalId = json::optional<QUuid>(object, u"savingsGoalId"_s);
    h.notes = json::optional<QString>(object, u"notes"_s);
    // Doubles as the archive flag: a holding counts as live as long as this has no value.
    h.archivedAt = valuejson::optionalInstant(object, u"archivedAt"_s);
    h.totalCost = json::required<QString>(object, u"totalCost"_s);
    h.currentValue = json::optional<QString>(object, u"currentValue"_s);
    h.unrealizedGainLoss = json::optional<QString>(object, u"unrealizedGainLoss"_s);
    // The one figure kept as a double and not as text, so it suits display but not exact
    // arithmetic.
    h.unrealizedGainLossPercent = json::optional<double>(object, u"unrealizedGainLossPercent"_s);
    h.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    h.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return h;
}

QJsonObject YFinanceInvestmentHolding::toJson() const
{
    // Holds the eleven fields that have to be present for fromJson to read the object back. Moving
    // an optional field up here would write its key even when there is no value.
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"assetName"_s, assetName},
                       {u"assetClass"_s, wireString(assetClass)},
                       {u"currency"_s, currency},
                       {u"quantity"_s, quantity},
                       {u"buyPrice"_s, buyPrice},
                       {u"fees"_s, fees},
                       {u"includeInSavings"_s, includeInSavings},
                       {u"totalCost"_s, totalCost},
                       {u"createdAt"_s, valuejson::instant(createdAt)},
                       {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    valuejson::putUuid(object, u"workspaceId"_s, workspaceId);
    json::putOptional(object, u"userId"_s, userId);
    json::putOptional(object, u"assetSymbol"_s, assetSymbol);
    json::putOptional(object, u"tradingViewSymbol"_s, tradingViewSymbol);
    json::putOptional(object, u"currentPrice"_s, currentPrice);
    json::putOptional(object, u"purchaseDate"_s, purchaseDate);
    // Instants need their own helper so they are written in the same form as createdAt and
    // updatedAt above.
    valuejson::putInstant(object, u"currentPriceUpdatedAt"_s, currentPriceUpdatedAt);
    valuejson::putUuid(object, u"savingsGoalId"_s, savingsGoalId);
    json::putOptional(object, u"notes"_s, notes);
    valuejson::putInstant(object, u"archivedAt"_s, archivedAt);
    json::putOptional(object, u"currentValue"_s, currentValue);
    json::putOptional(object, u"unrealizedGainLoss"_s, unrealizedGainLoss);
    json::putOptional(object, u"unrealizedGainLossPercent"_s, unrealizedGainLossPercent);
    return object;
}

// The thirteen accessors from here on each wrap one optional field for a read-only property. They
// compute nothing, so a change to a field shows on the next read.
QVariant YFinanceInvestmentHolding::workspaceIdValue() const { return optionalVariant(workspaceId); }
QVariant YFinanceInvestmentHolding::userIdValue() const { return optionalVariant(userId); }
QVariant YFinanceInvestmentHolding::assetSymbolValue() const { return optionalVariant(assetSymbol); }
QVariant YFinanceInvestmentHolding::tradingViewSymbolValue() const { return optionalVariant(tradingViewSymbol); }
QVariant YFinanceInvestmentHolding::currentPriceValue() const { return optionalVariant(currentPrice); }
QVariant YFinanceInvestmentHolding::purchaseDateValue() const { return optionalVariant(purchaseDate); }
QVariant YFinanceInvestmentHolding::currentPriceUpdatedAtValue() const
{
    return optionalVariant(currentPriceUpdatedAt);
}
QVariant YFinanceInvestmentHolding::savingsGoalIdValue() const { return optionalVariant(savingsGoalId); }
QVariant YFinanceInvestmentHolding::notesValue() const { return optionalVariant(notes); }
QVariant YFinanceInvestmentHolding::archivedAtValue() const { return optionalVariant(archivedAt); }
// The doubled name follows the pattern of field name plus "Value", here for the field
// currentValue.
QVariant YFinanceInvestmentHolding::currentValueValue() const { return optionalVariant(currentValue); }
QVariant YFinanceInvestmentHolding::unrealizedGainLossValue() const { return optionalVariant(unrealizedGainLoss); }
QVariant YFinanceInvestmentHolding::unrealizedGainLossPercentValue() const
{
    return optionalVariant(unrealizedGainLossPercent);
}

// The default seed of 0 is given in the header declaration and must not be repeated here, as C++
// rejects a second default argument.
size_t qHash(const YFinanceInvestmentHolding& h, size_t seed)
{
    // The non-optional fields are combined first in a single call, with the asset class as its
    // wire text.
    seed = qHashMulti(seed, h.id, h.assetName, wireString(h.assetClass), h.currency,
                      h.quantity, h.buyPrice, h.fees, h.includeInSavings, h.totalCost, h.createdAt, h.updatedAt);
    // From here each optional is folded in with the running seed, so every step depends on those
    // before it. Passing the original seed to one of these calls would discard what was gathered
    // so far.
    seed = valuehash::optional(h.workspaceId, seed);
    seed = valuehash::optional(h.userId, seed);
    seed = valuehash::optional(h.assetSymbol, seed);
    seed = valuehash::optional(h.tradingViewSymbol, seed);
    seed = valuehash::optional(h.currentPrice, seed);
    seed = valuehash::optional(h.purchaseDate, seed);
    seed = valuehash::optional(h.currentPriceUpdatedAt, seed);
    seed = valuehash::optional(h.savingsGoalId, seed);
    seed = valuehash::optional(h.notes, seed);
    seed = valuehash::optional(h.archivedAt, seed);
    seed = valuehash::optional(h.currentValue, seed);
    seed = valuehash::optional(h.unrealizedGainLoss, seed);
    return valuehash::optional(h.unrealizedGainLossPercent, seed);
}

} // namespace yorvane
