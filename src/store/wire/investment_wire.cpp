/*
 * Carries investment holdings, price snapshots and movements between the backend's JSON and the
 * app's model. Replies pass through two stages: fromJson checks presence and JSON type and fails
 * the whole reply, then toModel checks meaning and returns nothing for an entry whose own id,
 * holding id or enum value cannot be read. Lesser fields degrade singly instead. Replies that pair
 * two entries reuse the same decoders and converters. Request bodies go the other way, straight
 * from typed fields to JSON.
 */
#include "store/wire/investment_wire.h"

#include "core/ids.h"
#include "model/currency_code.h"
#include "store/wire/backend_values.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

FinanceInvestmentHoldingDTO FinanceInvestmentHoldingDTO::fromJson(const QJsonObject& object)
{
    FinanceInvestmentHoldingDTO d;
    d.id = json::required<QString>(object, u"id"_s);
    d.workspaceId = json::optional<QString>(object, u"workspaceId"_s);
    d.userId = json::optional<QString>(object, u"userId"_s);
    d.assetName = json::required<QString>(object, u"assetName"_s);
    d.assetSymbol = json::optional<QString>(object, u"assetSymbol"_s);
    d.tradingViewSymbol = json::optional<QString>(object, u"tradingViewSymbol"_s);
    d.assetClass = json::required<QString>(object, u"assetClass"_s);
    d.currency = json::required<QString>(object, u"currency"_s);
    // Amounts go through the decimal decoder, so text and numbers are both accepted, and a null in
    // a required amount reads "0" instead of failing the reply.
    d.quantity = FinanceDecimalStringDTO::required(object, u"quantity"_s);
    d.buyPrice = FinanceDecimalStringDTO::required(object, u"buyPrice"_s);
    // Optional because a holding may have no price yet; absence stays distinct from a price of
    // "0".
    d.currentPrice = FinanceDecimalStringDTO::optional(object, u"currentPrice"_s);
    d.fees = FinanceDecimalStringDTO::required(object, u"fees"_s);
    d.purchaseDate = json::optional<QString>(object, u"purchaseDate"_s);
    d.currentPriceUpdatedAt = json::optional<QString>(object, u"currentPriceUpdatedAt"_s);
    d.includeInSavings = json::required<bool>(object, u"includeInSavings"_s);
    d.savingsGoalId = json::optional<QString>(object, u"savingsGoalId"_s);
    d.notes = wire::optionalText(object, u"notes"_s, TextKind::body);
    d.archivedAt = json::optional<QString>(object, u"archivedAt"_s);
    d.totalCost = FinanceDecimalStringDTO::required(object, u"totalCost"_s);
    d.currentValue = FinanceDecimalStringDTO::optional(object, u"currentValue"_s);
    d.unrealizedGainLoss = FinanceDecimalStringDTO::optional(object, u"unrealizedGainLoss"_s);
    // The percentage is the one figure here kept as a double; the money amounts beside it stay
    // text so that no digits are lost.
    d.unrealizedGainLossPercent = json::optional<double>(object, u"unrealizedGainLossPercent"_s);
    d.createdAt = json::optional<QString>(object, u"createdAt"_s);
    d.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return d;
}

std::optional<YFinanceInvestmentHolding> FinanceInvestmentHoldingDTO::toModel() const
{
    // Without a readable id the holding could not be matched with its snapshots and movements, so
    // it is rejected as a whole.
    const std::optional<QUuid> holdingId = ids::parse(id);
    if (!holdingId)
        return std::nullopt;
    // An unknown asset class also rejects the holding, since no fallback class is chosen here.
    const std::optional<YFinanceInvestmentAssetClass> kind = fromWireString<YFinanceInvestmentAssetClass>(assetClass);
    if (!kind)
        return std::nullopt;

    YFinanceInvestmentHolding h;
    h.id = *holdingId;
    // Unlike the holding's own id, a workspace id that is missing or not a UUID just becomes
    // absent.
    h.workspaceId = ids::parse(workspaceId);
    h.userId = userId;
    h.assetName = assetName;
    h.assetSymbol = assetSymbol;
    h.tradingViewSymbol = tradingViewSymbol;
    h.assetClass = *kind;
    h.currency = CurrencyCode::upperCased(currency);
    h.quantity = quantity.value;
    h.buyPrice = buyPrice.value;
    h.currentPrice = FinanceDecimalStringDTO::text(currentPrice);
    h.fees = fees.value;
    h.purchaseDate = purchaseDate;
    // No fallback to the present here: filling in the current time would claim a price update that
    // was not reported.
    h.currentPriceUpdatedAt = BackendDate::parse(currentPriceUpdatedAt);
    h.includeInSavings = includeInSavings;
    h.savingsGoalId = ids::parse(savingsGoalId);
    h.notes = notes;
    // Must stay empty when missing or unreadable; a fallback to the current time would turn an
    // active holding into an archived one.
    h.archivedAt = BackendDate::parse(archivedAt);
    h.totalCost = totalCost.value;
    h.currentValue = FinanceDecimalStringDTO::text(currentValue);
    h.unrealizedGainLoss = FinanceDecimalStringDTO::text(unrealizedGainLoss);
    h.unrealizedGainLossPercent = unrealizedGainLossPercent;
    // Creation and update times always hold a value in the model, so a missing one is replaced by
    // the current time.
    h.createdAt = wire::instantOrNow(createdAt);
    h.updatedAt = wire::instantOrNow(updatedAt);
    return h;
}

FinanceInvestmentPriceSnapshotDTO FinanceInvestmentPriceSnapshotDTO::fromJson(const QJsonObject& object)
{
    FinanceInvestmentPriceSnapshotDTO d;
    d.id = json::required<QString>(object, u"id"_s);
    d.holdingId = json::required<QString>(object, u"holdingId"_s);
    d.workspaceId = json::optional<QString>(object, u"workspaceId"_s);
    d.userId = json::optional<QString>(object, u"userId"_s);
    d.price = FinanceDecimalStringDTO::required(object, u"price"_s);
    d.source = json::required<QString>(object, u"source"_s);
    d.capturedAt = json::optional<QString>(object, u"capturedAt"_s);
    d.createdAt = json::optional<QString>(object, u"createdAt"_s);
    return d;
}

std::optional<YFinanceInvestmentPriceSnapshot> FinanceInvestmentPriceSnapshotDTO::toModel() const
{
    const std::optional<QUuid> snapshotId = ids::parse(id);
    const std::optional<QUuid> holding = ids::parse(holdingId);
    // A snapshot needs both ids: its own, and that of the holding whose price it records.
    if (!snapshotId || !holding)
        return std::nullopt;
    const std::optional<YFinanceInvestmentPriceSnapshotSource> from =
        fromWireString<YFinanceInvestmentPriceSnapshotSource>(source);
    // An unknown source drops the snapshot, even when its price is readable.
    if (!from)
        return std::nullopt;

    YFinanceInvestmentPriceSnapshot s;
    s.id = *snapshotId;
    s.holdingId = *holding;
    s.workspaceId = ids::parse(workspaceId);
    s.userId = userId;
    s.price = price.value;
    s.source = *from;
    // The two times are filled in separately, so a missing creation time leaves a valid capture
    // time untouched.
    s.capturedAt = wire::instantOrNow(capturedAt);
    s.createdAt = wire::instantOrNow(createdAt);
    return s;
}

FinanceInvestmentTransactionDTO FinanceInvestmentTransactionDTO::fromJson(const QJsonObject& object)
{
    FinanceInvestmentTransactionDTO d;
    d.id = json::required<QString>(object, u"id"_s);
    d.holdingId = json::required<QString>(object, u"holdingId"_s);
    d.workspaceId = json::optional<QString>(object, u"workspaceId"_s);
    d.userId = json::optional<QString>(object, u"userId"_s);
    d.type = json::required<QString>(object, u"type"_s);
    d.quantity = FinanceDecimalStringDTO::required(object, u"quantity"_s);
    d.unitPrice = FinanceDecimalStringDTO::required(object, u"unitPrice"_s);
    d.fees = FinanceDecimalStringDTO::required(object, u"fees"_s);
    d.currency = json::required<QString>(object, u"currency"_s);
    d.occurredAt = json::optional<QString>(object, u"occurredAt"_s);
    // Optional, so that a movement with no realized result stays distinct from one that realized
    // "0".
    d.realizedGainLoss = FinanceDecimalStringDTO::optional(object, u"realizedGainLoss"_s);
    d.note = wire::optionalText(object, u"note"_s);
    d.archivedAt = json::optional<QString>(object, u"archivedAt"_s);
    d.createdAt = json::optional<QString>(object, u"createdAt"_s);
    return d;
}

std::optional<YFinanceInvestmentTransaction> FinanceInvestmentTransactionDTO::toModel() const
{
    const std::optional<QUuid> movementId = ids::parse(id);
    const std::optional<QUuid> holding = ids::parse(holdingId);
    if (!movementId || !holding)
        return std::nullopt;
    const std::optional<YFinanceInvestmentTransactionType> direction =
        fromWireString<YFinanceInvestmentTransactionType>(type);
    // Quantity and price mean little without knowing the kind of movement, so an unknown type
    // rejects it and no default is assumed.
    if (!direction)
        return std::nullopt;

    YFinanceInvestmentTransaction t;
    t.id = *movementId;
    t.holdingId = *holding;
    t.workspaceId = ids::parse(workspaceId);
    t.userId = userId;
    t.type = *direction;
    t.quantity = quantity.value;
    t.unitPrice = unitPrice.value;
    t.fees = fees.value;
    t.currency = CurrencyCode::upperCased(currency);
    t.occurredAt = wire::instantOrNow(occurredAt);
    t.realizedGainLoss = FinanceDecimalStringDTO::text(realizedGainLoss);
    t.note = note;
    // As with holdings, an absent archive time means not archived and gets no substitute.
    t.archivedAt = BackendDate::parse(archivedAt);
    t.createdAt = wire::instantOrNow(createdAt);
    return t;
}

FinanceInvestmentSummaryDTO FinanceInvestmentSummaryDTO::fromJson(const QJsonObject& object)
{
    FinanceInvestmentSummaryDTO d;
    d.generatedAt = json::optional<QString>(object, u"generatedAt"_s);
    d.totalCost = FinanceDecimalStringDTO::required(object, u"totalCost"_s);
    // The totals are required here, although a single holding may lack its current value and gain.
    d.totalCurrentValue = FinanceDecimalStringDTO::required(object, u"totalCurrentValue"_s);
    d.unrealizedGainLoss = FinanceDecimalStringDTO::required(object, u"unrealizedGainLoss"_s);
    d.unrealizedGainLossPercent = json::optional<double>(object, u"unrealizedGainLossPercent"_s);
    d.manualPriceLastUpdatedAt = json::optional<QString>(object, u"manualPriceLastUpdatedAt"_s);
    // The list may be missing, but when present each holding is decoded strictly, so one without
    // "assetName" fails the whole summary.
    d.holdings = json::optional<QList<FinanceInvestmentHoldingDTO>>(object, u"holdings"_s);
    return d;
}

YFinanceInvestmentSummary FinanceInvestmentSummaryDTO::toModel() const
{
    YFinanceInvestmentSummary s;
    s.generatedAt = wire::instantOrNow(generatedAt);
    // Totals are copied as the backend computed them; they are not summed again from the holdings,
    // so they stand even if a holding fails to convert.
    s.totalCost = totalCost.value;
    s.totalCurrentValue = totalCurrentValue.value;
    s.unrealizedGainLoss = unrealizedGainLoss.value;
    s.unrealizedGainLossPercent = unrealizedGainLossPercent;
    s.manualPriceLastUpdatedAt = BackendDate::parse(manualPriceLastUpdatedAt);
    // Without a list the model's holdings keep their initial state.
    if (holdings)
        s.holdings = wire::mapRows(*holdings);
    return s;
}

FinanceInvestmentPriceUpdateResponseDTO FinanceInvestmentPriceUpdateResponseDTO::fromJson(const QJsonObject& object)
{
    // Both halves are required, and braces evaluate left to right, so a reply lacking both reports
    // "holding" first.
    return {json::required<FinanceInvestmentHoldingDTO>(object, u"holding"_s),
            json::required<FinanceInvestmentPriceSnapshotDTO>(object, u"snapshot"_s)};
}

std::optional<YFinanceInvestmentPriceUpdateResult> FinanceInvestmentPriceUpdateResponseDTO::toModel() const
{
    // Either half can convert to nothing, for instance through an unreadable id, so the combined
    // result is optional too.
    return wire::mapBoth<YFinanceInvestmentPriceUpdateResult>(holding, snapshot);
}

FinanceInvestmentTransactionResponseDTO FinanceInvestmentTransactionResponseDTO::fromJson(const QJsonObject& object)
{
    // The movement comes with its holding, which lets the caller take over both from a single
    // reply.
    return {json::required<FinanceInvestmentTransactionDTO>(object, u"transaction"_s),
            json::required<FinanceInvestmentHoldingDTO>(object, u"holding"_s)};
}

std::optional<YFinanceInvestmentTransactionResult> FinanceInvestmentTransactionResponseDTO::toModel() const
{
    return wire::mapBoth<YFinanceInvestmentTransactionResult>(transaction, holding);
}

QJsonObject CreateFinanceInvestmentHoldingBody::toJson() const
{
    // These keys are written in every request; ids go out in lower case, the asset class as its
    // raw text and the currency in upper case.
    QJsonObject body{{u"id"_s, ids::lower(id)},
                     {u"assetName"_s, assetName},
                     {u"assetClass"_s, wireString(assetClass)},
                     {u"currency"_s, CurrencyCode::upperCased(currency)},
                     {u"quantity"_s, quantity},
                     {u"buyPrice"_s, buyPrice},
                     {u"includeInSavings"_s, includeInSavings}};
    json::putOptional(body, u"assetSymbol"_s, assetSymbol);
    json::putOptional(body, u"tradingViewSymbol"_s, tradingViewSymbol);
    json::putOptional(body, u"currentPrice"_s, currentPrice);
    // Fees may be left out of the request, although a holding in a reply must carry them.
    json::putOptional(body, u"fees"_s, fees);
    json::putOptional(body, u"purchaseDate"_s, purchaseDate);
    json::putOptional(body, u"savingsGoalId"_s, savingsGoalId);
    json::putOptional(body, u"notes"_s, notes);
    return body;
}

QJsonObject UpdateFinanceInvestmentHoldingBody::toJson() const
{
    // Starts empty so that a partial update names only what changes. The fields written through
    // writeTo are exactly those a holding reply may omit; the ones written through putOptional are
    // required in replies, and leaving them unset just omits the key.
    QJsonObject body;
    json::putOptional(body, u"assetName"_s, assetName);
    assetSymbol.writeTo(body, u"assetSymbol"_s);
    tradingViewSymbol.writeTo(body, u"tradingViewSymbol"_s);
    json::putOptional(body, u"assetClass"_s, assetClass);
    // Written as held; upper-casing at this stage happens only in the create bodies.
    json::putOptional(body, u"currency"_s, currency);
    json::putOptional(body, u"quantity"_s, quantity);
    json::putOptional(body, u"buyPrice"_s, buyPrice);
    currentPrice.writeTo(body, u"currentPrice"_s);
    json::putOptional(body, u"fees"_s, fees);
    purchaseDate.writeTo(body, u"purchaseDate"_s);
    json::putOptional(body, u"includeInSavings"_s, includeInSavings);
    savingsGoalId.writeTo(body, u"savingsGoalId"_s);
    notes.writeTo(body, u"notes"_s);
    return body;
}

QJsonObject UpdateFinanceInvestmentHoldingPriceBody::toJson() const
{
    QJsonObject body{{u"price"_s, price}};
    // Uses the same helper as a movement's "occurredAt", so both instants are written in one
    // format.
    wire::putInstant(body, u"capturedAt"_s, capturedAt);
    return body;
}

QJsonObject CreateFinanceInvestmentTransactionBody::toJson() const
{
    // The movement carries its own id as well as the holding's, so the two must not be mixed up:
    // both are UUIDs and a swap would compile.
    QJsonObject body{{u"id"_s, ids::lower(id)},
                     {u"holdingId"_s, ids::lower(holdingId)},
                     {u"type"_s, wireString(type)},
                     {u"quantity"_s, quantity},
                     {u"unitPrice"_s, unitPrice},
                     {u"currency"_s, CurrencyCode::upperCased(currency)}};
    json::putOptional(body, u"fees"_s, fees);
    wire::putInstant(body, u"occurredAt"_s, occurredAt);
    json::putOptional(body, u"note"_s, note);
    return body;
}

} // namespace yorvane
