/*
 * Recognises titles of booked payment records and translates their fixed part.
 */
#include "features/finance/finance_payment_record_titles.h"

#include "localization/app_localization.h"

using namespace Qt::StringLiterals;

namespace yorvane {

FinancePaymentRecordTitles::FinancePaymentRecordTitles(const QList<YSubscriptionPaymentOccurrence>& occurrences,
                                                       QString languageCode)
    : languageCode_(std::move(languageCode))
{
    // A payment set back to pending keeps its record's link; the record is still the payment's.
    for (const YSubscriptionPaymentOccurrence& o : occurrences)
        if (o.financeRecordId)
            booked_.insert(*o.financeRecordId);
}

QString FinancePaymentRecordTitles::storedForm() { return u"Subscription payment: %1"_s; }

QString FinancePaymentRecordTitles::shown(const QUuid& recordId, const QString& title) const
{
    // The text before %1, "Subscription payment: ", so "Subscription payment: Notegrove" leaves
    // "Notegrove" for the translated form.
    static const QString prefix = storedForm().section(u"%1"_s, 0, 0);
    // Both must hold: a matching title on an unlinked record was written by someone, and a linked
    // record without the prefix was renamed.
    if (booked_.isEmpty() || !title.startsWith(prefix) || !booked_.contains(recordId))
        return title;
    return AppLocalization::localized(storedForm(), languageCode_).arg(title.mid(prefix.size()));
}

} // namespace yorvane
