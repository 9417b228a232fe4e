/*
 * Converts a due payment to and from JSON, hashes it, and works out which expense records count,
 * given the payments that link to them. The conversions are plain field mapping and do not relate
 * the status to the link or the paid day. countedFinanceRecords is the one function here that acts
 * on the status, through booksRecord, and it leaves both of its input lists unchanged.
 */
#include "model/finance/subscription_payment_occurrence.h"

#include "model/value_hash.h"
#include "model/value_json.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace yorvane {

YSubscriptionPaymentOccurrence YSubscriptionPaymentOccurrence::fromJson(const QJsonObject& object)
{
    YSubscriptionPaymentOccurrence o;
    o.id = json::required<QUuid>(object, u"id"_s);
    o.subscriptionId = json::required<QUuid>(object, u"subscriptionId"_s);
    o.financeRecordId = json::optional<QUuid>(object, u"financeRecordId"_s);
    o.dueOn = json::required<QString>(object, u"dueOn"_s);
    o.status = json::required<YSubscriptionPaymentOccurrenceStatus>(object, u"status"_s);
    o.amountMinor = json::required<qint64>(object, u"amountMinor"_s);
    o.currency = json::required<QString>(object, u"currency"_s);
    o.paidOn = json::optional<QString>(object, u"paidOn"_s);
    o.notes = json::optional<QString>(object, u"notes"_s);
    o.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    o.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return o;
}

QJsonObject YSubscriptionPaymentOccurrence::toJson() const
{
    QJsonObject o{{u"id"_s, valuejson::uuid(id)},
                  {u"subscriptionId"_s, valuejson::uuid(subscriptionId)},
                  {u"dueOn"_s, dueOn},
                  {u"status"_s, wireString(status)},
                  {u"amountMinor"_s, amountMinor},
                  {u"currency"_s, currency},
                  {u"createdAt"_s, valuejson::instant(createdAt)},
                  {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    valuejson::putUuid(o, u"financeRecordId"_s, financeRecordId);
    json::putOptional(o, u"paidOn"_s, paidOn);
    json::putOptional(o, u"notes"_s, notes);
    return o;
}

QVariant YSubscriptionPaymentOccurrence::financeRecordIdValue() const { return optionalVariant(financeRecordId); }
QVariant YSubscriptionPaymentOccurrence::paidOnValue() const { return optionalVariant(paidOn); }
QVariant YSubscriptionPaymentOccurrence::notesValue() const { return optionalVariant(notes); }

size_t qHash(const YSubscriptionPaymentOccurrence& o, size_t seed)
{
    return qHashMulti(seed, o.id, o.subscriptionId, valuehash::optional(o.financeRecordId), o.dueOn,
                      valuehash::wire(o.status), o.amountMinor, o.currency, valuehash::optional(o.paidOn),
                      valuehash::optional(o.notes), o.createdAt, o.updatedAt);
}

QList<YFinanceRecord> countedFinanceRecords(const QList<YFinanceRecord>& records,
                                            const QList<YSubscriptionPaymentOccurrence>& occurrences)
{
    QSet<QUuid> withdrawn;
    QSet<QUuid> booked;
    for (const YSubscriptionPaymentOccurrence& o : occurrences) {
        // A payment without a link says nothing about any record. It has to be passed over before
        // the dereference below, which is undefined for an empty optional.
        if (!o.financeRecordId)
            continue;
        (o.booksRecord() ? booked : withdrawn).insert(*o.financeRecordId);
    }
    // A record can be linked by several payments and so be in both sets; one paid link is enough
    // to keep it. Subtracting after the loop makes the result independent of the order of the
    // payments. With R1 linked by a paid and a skipped payment and R2 by a pending one, withdrawn
    // is {R1, R2} and booked is {R1}, which leaves {R2}: only R2 is dropped.
    withdrawn.subtract(booked);
    // Also the way out when no payment has a link. The returned QList shares its data with the
    // argument, so the records are not copied one by one.
    if (withdrawn.isEmpty())
        return records;
    QList<YFinanceRecord> out;
    out.reserve(records.size());
    // Records that no payment links are in neither set and pass through.
    for (const YFinanceRecord& r : records)
        if (!withdrawn.contains(r.id))
            out.append(r);
    return out;
}

} // namespace yorvane
