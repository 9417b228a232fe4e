#pragma once

// One due payment of a tracked subscription, and what paying it gives back.

#include "model/finance/finance_record.h"
#include "model/wire_enum.h"

#include <QDateTime>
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

enum class YSubscriptionPaymentOccurrenceStatus { pending, paid, skipped };

template <> struct WireStrings<YSubscriptionPaymentOccurrenceStatus> {
    static constexpr std::array table{std::pair{YSubscriptionPaymentOccurrenceStatus::pending, u"pending"},
                                      std::pair{YSubscriptionPaymentOccurrenceStatus::paid, u"paid"},
                                      std::pair{YSubscriptionPaymentOccurrenceStatus::skipped, u"skipped"}};
    static constexpr const char* name = "a payment status (pending, paid or skipped)";
};

struct YSubscriptionPaymentOccurrence {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QUuid subscriptionId MEMBER subscriptionId)
    Q_PROPERTY(QVariant financeRecordId READ financeRecordIdValue)
    Q_PROPERTY(QString dueOn MEMBER dueOn)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(qint64 amountMinor MEMBER amountMinor)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QVariant paidOn READ paidOnValue)
    Q_PROPERTY(QVariant notes READ notesValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    QUuid subscriptionId;
    // The expense record that books this payment, once it was paid through the store.
    std::optional<QUuid> financeRecordId;
    // "yyyy-MM-dd", kept as text (as is paidOn).
    QString dueOn;
    YSubscriptionPaymentOccurrenceStatus status = YSubscriptionPaymentOccurrenceStatus::pending;
    qint64 amountMinor = 0;
    QString currency;
    std::optional<QString> paidOn;
    std::optional<QString> notes;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YSubscriptionPaymentOccurrence&) const = default;

    // Keys are the field names; non-optional fields are required, optional ones are left out when absent.
    static YSubscriptionPaymentOccurrence fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString statusText() const { return wireString(status); }
    // Whether the linked expense record stands for this payment: only while it is paid. A payment set back to
    // pending or skipped keeps its link, so paying it again reuses the record, but the record then counts nowhere
    // and the payment is counted as one no record books.
    bool booksRecord() const { return financeRecordId && status == YSubscriptionPaymentOccurrenceStatus::paid; }
    QVariant financeRecordIdValue() const;
    QVariant paidOnValue() const;
    QVariant notesValue() const;
};

size_t qHash(const YSubscriptionPaymentOccurrence& occurrence, size_t seed = 0);

// The records that count in totals, lists and statistics: all but those whose payment was set back from paid
// (linked by a payment that no longer books it, and by none that does). The order is kept.
QList<YFinanceRecord> countedFinanceRecords(const QList<YFinanceRecord>& records,
                                            const QList<YSubscriptionPaymentOccurrence>& occurrences);

// The result of paying an occurrence: the occurrence after paying, the expense record that books it, and whether
// this payment created that record (false when it already existed).
struct YSubscriptionPaymentPayResult {
    YSubscriptionPaymentOccurrence occurrence;
    YFinanceRecord financeRecord;
    bool createdFinanceRecord = false;

    bool operator==(const YSubscriptionPaymentPayResult&) const = default;
};

} // namespace yorvane
