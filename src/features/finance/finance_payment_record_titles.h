#pragma once

#include "model/finance/subscription_payment_occurrence.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

namespace yorvane {

// The titles of the expense records that payments booked. The store names such a record after its subscription
// in one fixed form ("Subscription payment: Notegrove"); shown, that title reads in the person's language with
// the subscription's name. A title the person changed, and any record no payment links, shows as written.
class FinancePaymentRecordTitles {
public:
    FinancePaymentRecordTitles(const QList<YSubscriptionPaymentOccurrence>& occurrences, QString languageCode);

    // The form the store writes, in English, with the subscription's name for %1.
    static QString storedForm();

    QString shown(const QUuid& recordId, const QString& title) const;

private:
    QSet<QUuid> booked_;
    QString languageCode_;
};

} // namespace yorvane
