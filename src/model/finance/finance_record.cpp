/*
 * Carries finance records and per-currency totals between JSON and values, and hashes records.
 * Decoding fills a default-constructed value key by key, and encoding writes the required keys
 * first and then the optional ones. No amount is calculated on either path. A new record field
 * needs a line in both fromJson and toJson to survive a round trip, while the defaulted comparison
 * picks it up by itself.
 */
#include "model/finance/finance_record.h"

#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YFinanceRecord YFinanceRecord::fromJson(const QJsonObject& object)
{
    YFinanceRecord r;
    r.id = json::required<QUuid>(object, u"id"_s);
    r.scope = json::required<YTaskScope>(object, u"scope"_s);
    r.projectId = json::optional<QUuid>(object, u"projectId"_s);
    r.savedItemId = json::optional<QUuid>(object, u"savedItemId"_s);
    r.type = json::required<YFinanceRecordType>(object, u"type"_s);
    r.title = json::required<QString>(object, u"title"_s);
    // Taken as sent, sign included: 1250 in a currency with two decimals means 12.50, and whether
    // it was earned or spent is known only from `type`.
    r.amountMinor = json::required<qint64>(object, u"amountMinor"_s);
    r.currency = json::required<QString>(object, u"currency"_s);
    // Stays a plain string with no date parsing here, unlike the two timestamps below, so a
    // calendar day is not tied to a time zone.
    r.occurredOn = json::required<QString>(object, u"occurredOn"_s);
    r.notes = json::optional<QString>(object, u"notes"_s);
    r.transferSourceProjectId = json::optional<QUuid>(object, u"transferSourceProjectId"_s);
    r.transferSourceFinanceRecordId = json::optional<QUuid>(object, u"transferSourceFinanceRecordId"_s);
    r.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    r.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return r;
}

QJsonObject YFinanceRecord::toJson() const
{
    // QJsonValue has no constructor for QUuid, QDateTime or the enums, so these are converted
    // first; the type becomes "income" or "expense".
    QJsonObject o{{u"id"_s, valuejson::uuid(id)},
                  {u"scope"_s, wireString(scope)},
                  {u"type"_s, wireString(type)},
                  {u"title"_s, title},
                  {u"amountMinor"_s, amountMinor},
                  {u"currency"_s, currency},
                  {u"occurredOn"_s, occurredOn},
                  {u"createdAt"_s, valuejson::instant(createdAt)},
                  {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    // The optional fields follow separately, so that an unset one leaves no key behind.
    valuejson::putUuid(o, u"projectId"_s, projectId);
    valuejson::putUuid(o, u"savedItemId"_s, savedItemId);
    json::putOptional(o, u"notes"_s, notes);
    valuejson::putUuid(o, u"transferSourceProjectId"_s, transferSourceProjectId);
    valuejson::putUuid(o, u"transferSourceFinanceRecordId"_s, transferSourceFinanceRecordId);
    return o;
}

QVariant YFinanceRecord::projectIdValue() const { return optionalVariant(projectId); }
QVariant YFinanceRecord::savedItemIdValue() const { return optionalVariant(savedItemId); }
QVariant YFinanceRecord::notesValue() const { return optionalVariant(notes); }
QVariant YFinanceRecord::transferSourceProjectIdValue() const { return optionalVariant(transferSourceProjectId); }
QVariant YFinanceRecord::transferSourceFinanceRecordIdValue() const
{
    return optionalVariant(transferSourceFinanceRecordId);
}

size_t qHash(const YFinanceRecord& r, size_t seed)
{
    // The first result seeds the second call, which makes the final hash depend on both groups of
    // fields.
    seed = qHashMulti(seed, r.id, valuehash::wire(r.scope), valuehash::optional(r.projectId),
                      valuehash::optional(r.savedItemId), valuehash::wire(r.type), r.title, r.amountMinor);
    return qHashMulti(seed, r.currency, r.occurredOn, valuehash::optional(r.notes),
                      valuehash::optional(r.transferSourceProjectId),
                      valuehash::optional(r.transferSourceFinanceRecordId), r.createdAt, r.updatedAt);
}

YFinanceCurrencyTotal YFinanceCurrencyTotal::fromJson(const QJsonObject& object)
{
    YFinanceCurrencyTotal t;
    t.currency = json::required<QString>(object, u"currency"_s);
    t.incomeMinor = json::required<qint64>(object, u"incomeMinor"_s);
    t.expenseMinor = json::required<qint64>(object, u"expenseMinor"_s);
    // Read from its own key and not checked against the other two: income 5000, expense 2000 and
    // balance 2900 decode to exactly those numbers.
    t.balanceMinor = json::required<qint64>(object, u"balanceMinor"_s);
    return t;
}

QJsonObject YFinanceCurrencyTotal::toJson() const
{
    return {{u"currency"_s, currency},
            {u"incomeMinor"_s, incomeMinor},
            {u"expenseMinor"_s, expenseMinor},
            {u"balanceMinor"_s, balanceMinor}};
}

} // namespace yorvane
