#pragma once

// The portfolio as the backend sums it up. The totals are taken as delivered and never recomputed from the
// holdings or compared with them.

#include "model/finance/investment_holding.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace yorvane {

struct YFinanceInvestmentSummary {
    Q_GADGET
    Q_PROPERTY(QDateTime generatedAt MEMBER generatedAt)
    Q_PROPERTY(QString totalCost MEMBER totalCost)
    Q_PROPERTY(QString totalCurrentValue MEMBER totalCurrentValue)
    Q_PROPERTY(QString unrealizedGainLoss MEMBER unrealizedGainLoss)
    Q_PROPERTY(QVariant unrealizedGainLossPercent READ unrealizedGainLossPercentValue)
    Q_PROPERTY(QVariant manualPriceLastUpdatedAt READ manualPriceLastUpdatedAtValue)
    Q_PROPERTY(QList<YFinanceInvestmentHolding> holdings MEMBER holdings)

public:
    QDateTime generatedAt;
    QString totalCost;
    QString totalCurrentValue;
    // Signed; the sign is part of the text.
    QString unrealizedGainLoss;
    // The backend's figure, passed through unchanged.
    std::optional<double> unrealizedGainLossPercent;
    std::optional<QDateTime> manualPriceLastUpdatedAt;
    // In the backend's order.
    QList<YFinanceInvestmentHolding> holdings;

    bool operator==(const YFinanceInvestmentSummary&) const = default;

    // Held before anything is loaded and answered by stores without investment data: generated at the start of
    // 1970 UTC, "0.00" for the three totals, nothing else.
    static YFinanceInvestmentSummary empty();

    static YFinanceInvestmentSummary fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QVariant unrealizedGainLossPercentValue() const;
    QVariant manualPriceLastUpdatedAtValue() const;
};

} // namespace yorvane
