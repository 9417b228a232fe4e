#pragma once

// A manually kept investment position. Every amount is decimal text exactly as the backend or the person
// produced it; the value derives nothing (no market value, cost basis or gain of its own): the backend computes
// totalCost, currentValue and the unrealized result, and the client shows them as delivered.

#include "model/wire_enum.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// The kind of asset of a holding; its raw value is its identity.
enum class YFinanceInvestmentAssetClass { stock, crypto, fund, commodity, fx, other };

template <> struct WireStrings<YFinanceInvestmentAssetClass> {
    static constexpr std::array table{std::pair{YFinanceInvestmentAssetClass::stock, u"stock"},
                                      std::pair{YFinanceInvestmentAssetClass::crypto, u"crypto"},
                                      std::pair{YFinanceInvestmentAssetClass::fund, u"fund"},
                                      std::pair{YFinanceInvestmentAssetClass::commodity, u"commodity"},
                                      std::pair{YFinanceInvestmentAssetClass::fx, u"fx"},
                                      std::pair{YFinanceInvestmentAssetClass::other, u"other"}};
    static constexpr const char* name = "an investment asset class";
};

struct YFinanceInvestmentHolding {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QVariant workspaceId READ workspaceIdValue)
    Q_PROPERTY(QVariant userId READ userIdValue)
    Q_PROPERTY(QString assetName MEMBER assetName)
    Q_PROPERTY(QVariant assetSymbol READ assetSymbolValue)
    Q_PROPERTY(QVariant tradingViewSymbol READ tradingViewSymbolValue)
    Q_PROPERTY(QString assetClass READ assetClassText)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString quantity MEMBER quantity)
    Q_PROPERTY(QString buyPrice MEMBER buyPrice)
    Q_PROPERTY(QVariant currentPrice READ currentPriceValue)
    Q_PROPERTY(QString fees MEMBER fees)
    Q_PROPERTY(QVariant purchaseDate READ purchaseDateValue)
    Q_PROPERTY(QVariant currentPriceUpdatedAt READ currentPriceUpdatedAtValue)
    Q_PROPERTY(bool includeInSavings MEMBER includeInSavings)
    Q_PROPERTY(QVariant savingsGoalId READ savingsGoalIdValue)
    Q_PROPERTY(QVariant notes READ notesValue)
    Q_PROPERTY(QVariant archivedAt READ archivedAtValue)
    Q_PROPERTY(QString totalCost MEMBER totalCost)
    Q_PROPERTY(QVariant currentValue READ currentValueValue)
    Q_PROPERTY(QVariant unrealizedGainLoss READ unrealizedGainLossValue)
    Q_PROPERTY(QVariant unrealizedGainLossPercent READ unrealizedGainLossPercentValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    std::optional<QUuid> workspaceId;
    std::optional<QString> userId;
    QString assetName;
    std::optional<QString> assetSymbol;
    // Chart symbol such as "NASDAQ:AAPL"; metadata only, no price is ever fetched with it.
    std::optional<QString> tradingViewSymbol;
    YFinanceInvestmentAssetClass assetClass = YFinanceInvestmentAssetClass::stock;
    QString currency;
    QString quantity;
    QString buyPrice;
    // Entered by hand; absent while none was entered.
    std::optional<QString> currentPrice;
    QString fees;
    // "yyyy-MM-dd", kept as text.
    std::optional<QString> purchaseDate;
    std::optional<QDateTime> currentPriceUpdatedAt;
    bool includeInSavings = false;
    std::optional<QUuid> savingsGoalId;
    std::optional<QString> notes;
    // Absent for a live holding.
    std::optional<QDateTime> archivedAt;
    QString totalCost;
    std::optional<QString> currentValue;
    // Signed; the sign is part of the text.
    std::optional<QString> unrealizedGainLoss;
    // The backend's figure, passed through unchanged.
    std::optional<double> unrealizedGainLossPercent;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YFinanceInvestmentHolding&) const = default;

    // Keys are the field names; non-optional fields are required, optional ones are left out when absent.
    static YFinanceInvestmentHolding fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString assetClassText() const { return wireString(assetClass); }
    QVariant workspaceIdValue() const;
    QVariant userIdValue() const;
    QVariant assetSymbolValue() const;
    QVariant tradingViewSymbolValue() const;
    QVariant currentPriceValue() const;
    QVariant purchaseDateValue() const;
    QVariant currentPriceUpdatedAtValue() const;
    QVariant savingsGoalIdValue() const;
    QVariant notesValue() const;
    QVariant archivedAtValue() const;
    QVariant currentValueValue() const;
    QVariant unrealizedGainLossValue() const;
    QVariant unrealizedGainLossPercentValue() const;
};

// Over all fields, so equal values hash alike.
size_t qHash(const YFinanceInvestmentHolding& value, size_t seed = 0);

} // namespace yorvane
