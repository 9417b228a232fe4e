#pragma once

// Moving a project's income record into personal finance: the transfer itself and the personal record it made.

#include "model/finance/finance_record.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

struct YFinanceIncomeTransfer {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QUuid sourceProjectId MEMBER sourceProjectId)
    Q_PROPERTY(QUuid sourceFinanceRecordId MEMBER sourceFinanceRecordId)
    Q_PROPERTY(QUuid personalFinanceRecordId MEMBER personalFinanceRecordId)
    Q_PROPERTY(qint64 amountMinor MEMBER amountMinor)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString transferredOn MEMBER transferredOn)
    Q_PROPERTY(QVariant notes READ notesValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    QUuid sourceProjectId;
    QUuid sourceFinanceRecordId;
    QUuid personalFinanceRecordId;
    qint64 amountMinor = 0;
    QString currency;
    // "yyyy-MM-dd", kept as text.
    QString transferredOn;
    std::optional<QString> notes;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YFinanceIncomeTransfer&) const = default;

    // Keys are the field names; non-optional fields are required, optional ones are left out when absent.
    static YFinanceIncomeTransfer fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QVariant notesValue() const;
};

size_t qHash(const YFinanceIncomeTransfer& transfer, size_t seed = 0);

// The transfer and the new personal record that books it.
struct YFinanceIncomeTransferResult {
    YFinanceIncomeTransfer transfer;
    YFinanceRecord record;

    bool operator==(const YFinanceIncomeTransferResult&) const = default;
};

} // namespace yorvane
