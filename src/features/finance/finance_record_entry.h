#pragma once

// One row of the income records table or of the expense timeline, as the row shows it: every text and
// flag worked out once per change of the lists, not per frame.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

struct FinanceRecordEntry {
    Q_GADGET
    QML_VALUE_TYPE(financeRecordEntry)
    // "manual-<ID>" or "subscription-<ID>" (upper-case UUID): a record and a payment never share a row id.
    Q_PROPERTY(QString rowId MEMBER rowId CONSTANT)
    // The record's or the payment's id as view text.
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(bool isPayment MEMBER isPayment CONSTANT)
    // "income" or "expense".
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    // The day as stored ("yyyy-MM-dd").
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // The notes of a record, or "Subscription payment" (English; the view looks it up) for a payment.
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
    // A payment's status raw value; empty for a record.
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
    Q_PROPERTY(bool canTransfer MEMBER canTransfer CONSTANT)
    // Why the transfer is offered but cannot be made here (English; the view looks it up); empty when it can.
    Q_PROPERTY(QString transferBlocked MEMBER transferBlocked CONSTANT)
    // A paid payment is not paid again.
    Q_PROPERTY(bool canPay MEMBER canPay CONSTANT)

public:
    QString rowId;
    QString id;
    bool isPayment = false;
    QString type;
    QString day;
    QString title;
    QString detail;
    QString amountText;
    QString status;
    bool selected = false;
    bool canTransfer = false;
    QString transferBlocked;
    bool canPay = false;

    bool operator==(const FinanceRecordEntry&) const = default;
};

} // namespace yorvane
