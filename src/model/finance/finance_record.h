#pragma once

// One income or expense entry of the finance book, and the per-currency totals that come with a list of them.
// Amounts are qint64 minor units of the record's currency; the record type, not a sign, tells income from
// expense. Totals are carried as delivered: the client never recomputes a balance.

#include "model/value_hash.h"
#include "model/wire_enum.h"
#include "model/y_task_scope.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// The finance values' former name for the shared hashing pieces, still used by callers outside the model.

enum class YFinanceRecordType { income, expense };

template <> struct WireStrings<YFinanceRecordType> {
    static constexpr std::array table{std::pair{YFinanceRecordType::income, u"income"},
                                      std::pair{YFinanceRecordType::expense, u"expense"}};
    static constexpr const char* name = "a finance record type (income or expense)";
};

struct YFinanceRecord {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString scope READ scopeText)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(QVariant savedItemId READ savedItemIdValue)
    Q_PROPERTY(QString type READ typeText)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 amountMinor MEMBER amountMinor)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString occurredOn MEMBER occurredOn)
    Q_PROPERTY(QVariant notes READ notesValue)
    Q_PROPERTY(QVariant transferSourceProjectId READ transferSourceProjectIdValue)
    Q_PROPERTY(QVariant transferSourceFinanceRecordId READ transferSourceFinanceRecordIdValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    YTaskScope scope = YTaskScope::personal;
    std::optional<QUuid> projectId;
    // The saved item (record template) the record was made from.
    std::optional<QUuid> savedItemId;
    YFinanceRecordType type = YFinanceRecordType::expense;
    QString title;
    // A magnitude; carried without a sign check.
    qint64 amountMinor = 0;
    QString currency;
    // "yyyy-MM-dd", kept as text.
    QString occurredOn;
    std::optional<QString> notes;
    // Set on a personal record made by moving a project's income: the project and its record.
    std::optional<QUuid> transferSourceProjectId;
    std::optional<QUuid> transferSourceFinanceRecordId;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YFinanceRecord&) const = default;

    // Keys are the field names; non-optional fields are required, optional ones are left out when absent.
    static YFinanceRecord fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString scopeText() const { return wireString(scope); }
    QString typeText() const { return wireString(type); }
    QVariant projectIdValue() const;
    QVariant savedItemIdValue() const;
    QVariant notesValue() const;
    QVariant transferSourceProjectIdValue() const;
    QVariant transferSourceFinanceRecordIdValue() const;
};

size_t qHash(const YFinanceRecord& record, size_t seed = 0);

// The income, expense and balance of one currency, as the store summed them.
struct YFinanceCurrencyTotal {
    Q_GADGET
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(qint64 incomeMinor MEMBER incomeMinor)
    Q_PROPERTY(qint64 expenseMinor MEMBER expenseMinor)
    Q_PROPERTY(qint64 balanceMinor MEMBER balanceMinor)

public:
    QString currency;
    qint64 incomeMinor = 0;
    qint64 expenseMinor = 0;
    qint64 balanceMinor = 0;

    bool operator==(const YFinanceCurrencyTotal&) const = default;

    static YFinanceCurrencyTotal fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

inline size_t qHash(const YFinanceCurrencyTotal& total, size_t seed = 0)
{
    return qHashMulti(seed, total.currency, total.incomeMinor, total.expenseMinor, total.balanceMinor);
}

// The answer of a record listing: the records and the per-currency totals, each in the order delivered.
struct YFinanceRecordList {
    QList<YFinanceRecord> records;
    QList<YFinanceCurrencyTotal> totalsByCurrency;

    bool operator==(const YFinanceRecordList&) const = default;
};

} // namespace yorvane
