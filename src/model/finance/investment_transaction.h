#pragma once

// One buy or sell movement of a holding. The quantity is always a magnitude; the direction is the type. The
// realized result of a sale is the backend's figure.

#include "model/finance/investment_holding.h"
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

// Its raw value is its identity.
enum class YFinanceInvestmentTransactionType { buy, sell };

template <> struct WireStrings<YFinanceInvestmentTransactionType> {
    static constexpr std::array table{std::pair{YFinanceInvestmentTransactionType::buy, u"buy"},
                                      std::pair{YFinanceInvestmentTransactionType::sell, u"sell"}};
    static constexpr const char* name = "an investment movement type";
};

struct YFinanceInvestmentTransaction {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QUuid holdingId MEMBER holdingId)
    Q_PROPERTY(QVariant workspaceId READ workspaceIdValue)
    Q_PROPERTY(QVariant userId READ userIdValue)
    Q_PROPERTY(QString type READ typeText)
    Q_PROPERTY(QString quantity MEMBER quantity)
    Q_PROPERTY(QString unitPrice MEMBER unitPrice)
    Q_PROPERTY(QString fees MEMBER fees)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QDateTime occurredAt MEMBER occurredAt)
    Q_PROPERTY(QVariant realizedGainLoss READ realizedGainLossValue)
    Q_PROPERTY(QVariant note READ noteValue)
    Q_PROPERTY(QVariant archivedAt READ archivedAtValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)

public:
    QUuid id;
    QUuid holdingId;
    std::optional<QUuid> workspaceId;
    std::optional<QString> userId;
    YFinanceInvestmentTransactionType type = YFinanceInvestmentTransactionType::buy;
    QString quantity;
    QString unitPrice;
    QString fees;
    QString currency;
    QDateTime occurredAt;
    // Signed; absent when the backend gives none.
    std::optional<QString> realizedGainLoss;
    std::optional<QString> note;
    std::optional<QDateTime> archivedAt;
    QDateTime createdAt;

    bool operator==(const YFinanceInvestmentTransaction&) const = default;

    static YFinanceInvestmentTransaction fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString typeText() const { return wireString(type); }
    QVariant workspaceIdValue() const;
    QVariant userIdValue() const;
    QVariant realizedGainLossValue() const;
    QVariant noteValue() const;
    QVariant archivedAtValue() const;
};

// Over all fields, so equal values hash alike.
size_t qHash(const YFinanceInvestmentTransaction& value, size_t seed = 0);

// What recording a movement gives back: the movement and the holding as it stands after it.
struct YFinanceInvestmentTransactionResult {
    YFinanceInvestmentTransaction transaction;
    YFinanceInvestmentHolding holding;

    bool operator==(const YFinanceInvestmentTransactionResult&) const = default;
};

} // namespace yorvane
