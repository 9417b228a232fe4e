#pragma once

// A savings goal: a named target and the amount saved so far, both decimal text in the goal's currency. The
// value derives nothing itself; progress and the remaining amount are worked out by the screens that show it.

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

struct YFinanceSavingsGoal {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QVariant workspaceId READ workspaceIdValue)
    Q_PROPERTY(QVariant userId READ userIdValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant targetAmount READ targetAmountValue)
    Q_PROPERTY(QString currentAmount MEMBER currentAmount)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QVariant targetDate READ targetDateValue)
    Q_PROPERTY(QVariant notes READ notesValue)
    Q_PROPERTY(QVariant archivedAt READ archivedAtValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    std::optional<QUuid> workspaceId;
    std::optional<QString> userId;
    QString name;
    // Absent for a goal without a target.
    std::optional<QString> targetAmount;
    QString currentAmount;
    QString currency;
    // "yyyy-MM-dd", kept as text.
    std::optional<QString> targetDate;
    std::optional<QString> notes;
    // Absent for a live goal.
    std::optional<QDateTime> archivedAt;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YFinanceSavingsGoal&) const = default;

    // Keys are the field names; non-optional fields are required, optional ones are left out when absent.
    static YFinanceSavingsGoal fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QVariant workspaceIdValue() const;
    QVariant userIdValue() const;
    QVariant targetAmountValue() const;
    QVariant targetDateValue() const;
    QVariant notesValue() const;
    QVariant archivedAtValue() const;
};

// Over all fields, so equal values hash alike.
size_t qHash(const YFinanceSavingsGoal& value, size_t seed = 0);

} // namespace yorvane
