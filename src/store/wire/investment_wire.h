#pragma once

// The backend's JSON for manual investments: holdings, buy and sell movements, price snapshots and the
// portfolio summary, and the bodies that create and change them. Replies are read after the backend client has
// turned snake_case keys into camelCase (json::camelCaseKeys); bodies are written with the keys exactly as named
// here.
//
// Decoding is strict by JSON type: a required key that is missing, a required key other than an amount that is
// null, or a key of the wrong JSON type fails the whole reply with a DecodingError. Optional keys may be missing
// or null; unlisted keys are ignored. Amounts never fail once present (see FinanceDecimalStringDTO).
//
// Mapping to the domain values (toModel) never throws: a row whose identifier is not a UUID, or whose asset
// class, movement type or price source is not exactly one of its raw values, maps to nothing. Optional
// identifiers that are not UUIDs become absent; missing or unreadable creation, update, capture and occurrence
// times become the time of mapping (Clock::current()), each read separately. Amount texts pass through as they
// arrived; nothing is recomputed.

#include "core/patch.h"
#include "model/finance/investment_holding.h"
#include "model/finance/investment_price_snapshot.h"
#include "model/finance/investment_summary.h"
#include "model/finance/investment_transaction.h"
#include "store/wire/finance_wire.h"
#include "store/wire/wire_reply.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

struct FinanceInvestmentHoldingDTO {
    QString id;
    std::optional<QString> workspaceId;
    std::optional<QString> userId;
    QString assetName;
    std::optional<QString> assetSymbol;
    std::optional<QString> tradingViewSymbol;
    QString assetClass;
    QString currency;
    FinanceDecimalStringDTO quantity;
    FinanceDecimalStringDTO buyPrice;
    std::optional<FinanceDecimalStringDTO> currentPrice;
    FinanceDecimalStringDTO fees;
    std::optional<QString> purchaseDate;
    std::optional<QString> currentPriceUpdatedAt;
    bool includeInSavings = false;
    std::optional<QString> savingsGoalId;
    std::optional<QString> notes;
    std::optional<QString> archivedAt;
    FinanceDecimalStringDTO totalCost;
    std::optional<FinanceDecimalStringDTO> currentValue;
    std::optional<FinanceDecimalStringDTO> unrealizedGainLoss;
    // Any JSON number; an integer reads as the same floating-point value.
    std::optional<double> unrealizedGainLossPercent;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const FinanceInvestmentHoldingDTO&) const = default;

    // Required: id, assetName, assetClass, currency, quantity, buyPrice, fees, includeInSavings, totalCost.
    static FinanceInvestmentHoldingDTO fromJson(const QJsonObject& object);
    // Nothing when id is not a UUID or assetClass is not a raw value; the currency is upper-cased; an
    // unreadable savingsGoalId unlinks the holding from its goal.
    std::optional<YFinanceInvestmentHolding> toModel() const;
};

struct FinanceInvestmentPriceSnapshotDTO {
    QString id;
    QString holdingId;
    std::optional<QString> workspaceId;
    std::optional<QString> userId;
    FinanceDecimalStringDTO price;
    QString source;
    std::optional<QString> capturedAt;
    std::optional<QString> createdAt;

    bool operator==(const FinanceInvestmentPriceSnapshotDTO&) const = default;

    // Required: id, holdingId, price, source.
    static FinanceInvestmentPriceSnapshotDTO fromJson(const QJsonObject& object);
    // Nothing when id or holdingId is not a UUID or source is not "manual" or "provider".
    std::optional<YFinanceInvestmentPriceSnapshot> toModel() const;
};

struct FinanceInvestmentTransactionDTO {
    QString id;
    QString holdingId;
    std::optional<QString> workspaceId;
    std::optional<QString> userId;
    QString type;
    FinanceDecimalStringDTO quantity;
    FinanceDecimalStringDTO unitPrice;
    FinanceDecimalStringDTO fees;
    QString currency;
    std::optional<QString> occurredAt;
    std::optional<FinanceDecimalStringDTO> realizedGainLoss;
    std::optional<QString> note;
    std::optional<QString> archivedAt;
    std::optional<QString> createdAt;

    bool operator==(const FinanceInvestmentTransactionDTO&) const = default;

    // Required: id, holdingId, type, quantity, unitPrice, fees, currency.
    static FinanceInvestmentTransactionDTO fromJson(const QJsonObject& object);
    // Nothing when id or holdingId is not a UUID or type is not "buy" or "sell".
    std::optional<YFinanceInvestmentTransaction> toModel() const;
};

struct FinanceInvestmentSummaryDTO {
    std::optional<QString> generatedAt;
    FinanceDecimalStringDTO totalCost;
    FinanceDecimalStringDTO totalCurrentValue;
    FinanceDecimalStringDTO unrealizedGainLoss;
    std::optional<double> unrealizedGainLossPercent;
    std::optional<QString> manualPriceLastUpdatedAt;
    // Missing and null alike give no holdings.
    std::optional<QList<FinanceInvestmentHoldingDTO>> holdings;

    bool operator==(const FinanceInvestmentSummaryDTO&) const = default;

    // Required: totalCost, totalCurrentValue, unrealizedGainLoss. One malformed holding fails the whole reply.
    static FinanceInvestmentSummaryDTO fromJson(const QJsonObject& object);
    // Always a summary: holdings that map to nothing are left out, the others keep their order.
    YFinanceInvestmentSummary toModel() const;
};

// Reply of holding creation and update; the caller maps `holding` and treats nothing as a mapping failure.
using FinanceInvestmentHoldingResponseDTO = wire::Reply<FinanceInvestmentHoldingDTO, u"holding">;

// Reply of a manual price.
struct FinanceInvestmentPriceUpdateResponseDTO {
    FinanceInvestmentHoldingDTO holding;
    FinanceInvestmentPriceSnapshotDTO snapshot;

    static FinanceInvestmentPriceUpdateResponseDTO fromJson(const QJsonObject& object);
    // Nothing unless both the holding and the snapshot map.
    std::optional<YFinanceInvestmentPriceUpdateResult> toModel() const;
};

// Reply of the movements of one holding.
using FinanceInvestmentTransactionListResponseDTO = wire::ListReply<FinanceInvestmentTransactionDTO, u"transactions">;

// Reply of a new movement.
struct FinanceInvestmentTransactionResponseDTO {
    FinanceInvestmentTransactionDTO transaction;
    FinanceInvestmentHoldingDTO holding;

    static FinanceInvestmentTransactionResponseDTO fromJson(const QJsonObject& object);
    // Nothing unless both the movement and the holding map.
    std::optional<YFinanceInvestmentTransactionResult> toModel() const;
};

// Body of holding creation. Identifiers are written as lower-case UUID text, the asset class as its raw value
// and the currency upper-cased; amounts, the day, names and notes go out exactly as given. Absent optionals are
// left out, never written as null; includeInSavings is always written.
struct CreateFinanceInvestmentHoldingBody {
    QUuid id;
    QString assetName;
    std::optional<QString> assetSymbol;
    std::optional<QString> tradingViewSymbol;
    YFinanceInvestmentAssetClass assetClass = YFinanceInvestmentAssetClass::stock;
    QString currency;
    QString quantity;
    QString buyPrice;
    std::optional<QString> currentPrice;
    std::optional<QString> fees;
    // "yyyy-MM-dd"
    std::optional<QString> purchaseDate;
    bool includeInSavings = false;
    std::optional<QUuid> savingsGoalId;
    std::optional<QString> notes;

    bool operator==(const CreateFinanceInvestmentHoldingBody&) const = default;

    QJsonObject toJson() const;
};

// Body of a holding change, encoded exactly as its caller built it: a field not set is left out. The six
// clearable fields are written as JSON null when set to clear. An update with no field set is "{}".
struct UpdateFinanceInvestmentHoldingBody {
    std::optional<QString> assetName;
    Patch<QString> assetSymbol;
    Patch<QString> tradingViewSymbol;
    std::optional<YFinanceInvestmentAssetClass> assetClass;
    std::optional<QString> currency;
    std::optional<QString> quantity;
    std::optional<QString> buyPrice;
    Patch<QString> currentPrice;
    std::optional<QString> fees;
    Patch<QString> purchaseDate;
    std::optional<bool> includeInSavings;
    Patch<QUuid> savingsGoalId;
    Patch<QString> notes;

    bool operator==(const UpdateFinanceInvestmentHoldingBody&) const = default;

    QJsonObject toJson() const;
};

// Body of a manual price; capturedAt is written as UTC ISO 8601 with milliseconds, left out when absent.
struct UpdateFinanceInvestmentHoldingPriceBody {
    QString price;
    std::optional<QDateTime> capturedAt;

    bool operator==(const UpdateFinanceInvestmentHoldingPriceBody&) const = default;

    QJsonObject toJson() const;
};

// Body of a new buy or sell movement; written like the holding creation body, occurredAt as UTC ISO 8601 with
// milliseconds.
struct CreateFinanceInvestmentTransactionBody {
    QUuid id;
    QUuid holdingId;
    YFinanceInvestmentTransactionType type = YFinanceInvestmentTransactionType::buy;
    QString quantity;
    QString unitPrice;
    std::optional<QString> fees;
    QString currency;
    std::optional<QDateTime> occurredAt;
    std::optional<QString> note;

    bool operator==(const CreateFinanceInvestmentTransactionBody&) const = default;

    QJsonObject toJson() const;
};

} // namespace yorvane
