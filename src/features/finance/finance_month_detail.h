#pragma once

// One month of the book as the month sheet shows it: the three totals, taken in the rail's currency only
// (the client never converts), and one line per record, payment and holding of the month in its own currency.

#include "model/finance/finance_record.h"
#include "model/finance/investment_holding.h"
#include "model/finance/subscription_payment_occurrence.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

struct FinanceMonthLine {
    Q_GADGET
    QML_VALUE_TYPE(financeMonthLine)
    Q_PROPERTY(QString rowId MEMBER rowId CONSTANT)
    // The day as stored ("yyyy-MM-dd"), or "--" for a holding bought on no known day.
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    // The pill's English word (the pill looks it up) and the theme colour it and the amount are drawn in.
    Q_PROPERTY(QString pill MEMBER pill CONSTANT)
    Q_PROPERTY(QString pillTint MEMBER pillTint CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // Already looked up; empty when the line has none.
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    // A payment's "Paid on" / "Not paid" may wrap; notes and symbols stay on one line.
    Q_PROPERTY(bool detailWraps MEMBER detailWraps CONSTANT)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
    Q_PROPERTY(QString amountTint MEMBER amountTint CONSTANT)

public:
    QString rowId;
    QString day;
    QString pill;
    QString pillTint;
    QString title;
    QString detail;
    bool detailWraps = false;
    QString amountText;
    QString amountTint;

    bool operator==(const FinanceMonthLine&) const = default;
};

// Minor units in the month's currency.
struct FinanceMonthTotals {
    qint64 income = 0;
    // One-time expenses plus the payments no record books yet: a paid payment whose record is listed among
    // the expenses is counted once, through that record.
    qint64 spending = 0;
    // Every pending and paid payment of the month, booked or not.
    qint64 recurring = 0;

    bool operator==(const FinanceMonthTotals&) const = default;
};

namespace FinanceMonthDetail {

// `currency` is compared upper-cased, untrimmed; rows in other currencies count in no total.
FinanceMonthTotals totals(const QString& currency, const QList<YFinanceRecord>& incomeRecords,
                          const QList<YFinanceRecord>& expenseRecords,
                          const QList<YSubscriptionPaymentOccurrence>& occurrences);

FinanceMonthLine recordLine(const YFinanceRecord& record);
FinanceMonthLine occurrenceLine(const YSubscriptionPaymentOccurrence& occurrence, const QString& subscriptionName,
                                const QString& languageCode);
FinanceMonthLine holdingLine(const YFinanceInvestmentHolding& holding);

} // namespace FinanceMonthDetail

} // namespace yorvane
