#pragma once

#include "model/finance/finance_record.h"
#include "model/y_task_scope.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

// One record filed under a saved item, as the backend reports it.
struct YFinanceSavedItemValueHistoryEntry {
    Q_GADGET
    Q_PROPERTY(QUuid recordId MEMBER recordId)
    Q_PROPERTY(QUuid savedItemId MEMBER savedItemId)
    Q_PROPERTY(QString scope READ scopeText)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(QString type READ typeText)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 amountMinor MEMBER amountMinor)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString occurredOn MEMBER occurredOn)
    Q_PROPERTY(QVariant notes READ notesValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)

public:
    // The record; also the row's identity.
    QUuid recordId;
    QUuid savedItemId;
    YTaskScope scope = YTaskScope::personal;
    std::optional<QUuid> projectId;
    YFinanceRecordType type = YFinanceRecordType::expense;
    QString title;
    // In minor units of currency.
    qint64 amountMinor = 0;
    // Upper case.
    QString currency;
    // "yyyy-MM-dd" as the backend sent it.
    QString occurredOn;
    std::optional<QString> notes;
    QDateTime createdAt;

    bool operator==(const YFinanceSavedItemValueHistoryEntry&) const = default;
    // Found by argument-dependent lookup only, so it never hides another qHash of this namespace.
    friend size_t qHash(const YFinanceSavedItemValueHistoryEntry& entry, size_t seed) noexcept;

    // Keys are the field names; non-optional fields are required, optional ones are left out when absent.
    static YFinanceSavedItemValueHistoryEntry fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString scopeText() const { return wireString(scope); }
    QString typeText() const { return wireString(type); }
    QVariant projectIdValue() const;
    QVariant notesValue() const;
};


} // namespace yorvane
