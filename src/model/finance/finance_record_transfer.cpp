/*
 * Converts the transfer of a project's income into personal finance to and from JSON, and hashes
 * it. The value holds only the ids of the two records it links, so the records themselves have to
 * be looked up elsewhere. Both directions share their key strings and must be changed together.
 */
#include "model/finance/finance_record_transfer.h"

#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YFinanceIncomeTransfer YFinanceIncomeTransfer::fromJson(const QJsonObject& object)
{
    YFinanceIncomeTransfer t;
    t.id = json::required<QUuid>(object, u"id"_s);
    // All three links are required here, whereas the matching source links on YFinanceRecord are
    // optional because an ordinary record has none.
    t.sourceProjectId = json::required<QUuid>(object, u"sourceProjectId"_s);
    t.sourceFinanceRecordId = json::required<QUuid>(object, u"sourceFinanceRecordId"_s);
    t.personalFinanceRecordId = json::required<QUuid>(object, u"personalFinanceRecordId"_s);
    t.amountMinor = json::required<qint64>(object, u"amountMinor"_s);
    t.currency = json::required<QString>(object, u"currency"_s);
    // The day is kept as the text received, while the creation and update times below become
    // QDateTime values.
    t.transferredOn = json::required<QString>(object, u"transferredOn"_s);
    t.notes = json::optional<QString>(object, u"notes"_s);
    t.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    t.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return t;
}

QJsonObject YFinanceIncomeTransfer::toJson() const
{
    QJsonObject o{{u"id"_s, valuejson::uuid(id)},
                  {u"sourceProjectId"_s, valuejson::uuid(sourceProjectId)},
                  {u"sourceFinanceRecordId"_s, valuejson::uuid(sourceFinanceRecordId)},
                  {u"personalFinanceRecordId"_s, valuejson::uuid(personalFinanceRecordId)},
                  {u"amountMinor"_s, amountMinor},
                  {u"currency"_s, currency},
                  {u"transferredOn"_s, transferredOn},
                  {u"createdAt"_s, valuejson::instant(createdAt)},
                  {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    // The only optional field, so it alone is added after the fixed keys.
    json::putOptional(o, u"notes"_s, notes);
    return o;
}

QVariant YFinanceIncomeTransfer::notesValue() const { return optionalVariant(notes); }

size_t qHash(const YFinanceIncomeTransfer& t, size_t seed)
{
    // Takes in every field that operator== compares; a value left out of the comparison must stay
    // out of here too, or equal transfers could hash differently.
    return qHashMulti(seed, t.id, t.sourceProjectId, t.sourceFinanceRecordId, t.personalFinanceRecordId, t.amountMinor,
                      t.currency, t.transferredOn, valuehash::optional(t.notes), t.createdAt, t.updatedAt);
}

} // namespace yorvane
