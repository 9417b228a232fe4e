#pragma once

// Money put into savings, towards a goal or, without one, as unlinked cash. Contributions have no archived
// state.

#include "model/finance/savings_goal.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

struct YFinanceSavingsContribution {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QVariant goalId READ goalIdValue)
    Q_PROPERTY(QVariant workspaceId READ workspaceIdValue)
    Q_PROPERTY(QVariant userId READ userIdValue)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QDateTime contributedAt MEMBER contributedAt)
    Q_PROPERTY(QVariant note READ noteValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)

public:
    QUuid id;
    // Absent for unlinked cash.
    std::optional<QUuid> goalId;
    std::optional<QUuid> workspaceId;
    std::optional<QString> userId;
    QString amount;
    QString currency;
    QDateTime contributedAt;
    std::optional<QString> note;
    QDateTime createdAt;

    bool operator==(const YFinanceSavingsContribution&) const = default;

    static YFinanceSavingsContribution fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QVariant goalIdValue() const;
    QVariant workspaceIdValue() const;
    QVariant userIdValue() const;
    QVariant noteValue() const;
};

// Over all fields, so equal values hash alike.
size_t qHash(const YFinanceSavingsContribution& value, size_t seed = 0);

// What recording a contribution gives back: the contribution and, when the backend sends one, the goal it went
// to as it stands after it.
struct YFinanceSavingsContributionResult {
    YFinanceSavingsContribution contribution;
    std::optional<YFinanceSavingsGoal> goal;

    bool operator==(const YFinanceSavingsContributionResult&) const = default;
};

} // namespace yorvane
