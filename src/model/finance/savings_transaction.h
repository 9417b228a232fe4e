#pragma once

// A deposit into a goal or a withdrawal (a spend from savings) out of it. The amount is always a magnitude; the
// direction is the type.

#include "model/finance/savings_goal.h"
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
enum class YFinanceSavingsTransactionType { deposit, withdrawal };

template <> struct WireStrings<YFinanceSavingsTransactionType> {
    static constexpr std::array table{std::pair{YFinanceSavingsTransactionType::deposit, u"deposit"},
                                      std::pair{YFinanceSavingsTransactionType::withdrawal, u"withdrawal"}};
    static constexpr const char* name = "a savings movement type";
};

struct YFinanceSavingsTransaction {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QUuid goalId MEMBER goalId)
    Q_PROPERTY(QVariant workspaceId READ workspaceIdValue)
    Q_PROPERTY(QVariant userId READ userIdValue)
    Q_PROPERTY(QString type READ typeText)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QDateTime occurredAt MEMBER occurredAt)
    Q_PROPERTY(QVariant note READ noteValue)
    Q_PROPERTY(QVariant archivedAt READ archivedAtValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)

public:
    QUuid id;
    QUuid goalId;
    std::optional<QUuid> workspaceId;
    std::optional<QString> userId;
    YFinanceSavingsTransactionType type = YFinanceSavingsTransactionType::deposit;
    QString amount;
    QString currency;
    QDateTime occurredAt;
    std::optional<QString> note;
    std::optional<QDateTime> archivedAt;
    QDateTime createdAt;

    bool operator==(const YFinanceSavingsTransaction&) const = default;

    static YFinanceSavingsTransaction fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString typeText() const { return wireString(type); }
    QVariant workspaceIdValue() const;
    QVariant userIdValue() const;
    QVariant noteValue() const;
    QVariant archivedAtValue() const;
};

// Over all fields, so equal values hash alike.
size_t qHash(const YFinanceSavingsTransaction& value, size_t seed = 0);

// What recording a movement gives back: the movement and the goal as it stands after it.
struct YFinanceSavingsTransactionResult {
    YFinanceSavingsTransaction transaction;
    YFinanceSavingsGoal goal;

    bool operator==(const YFinanceSavingsTransactionResult&) const = default;
};

} // namespace yorvane
