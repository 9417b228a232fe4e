/*
 * Reads and writes one history row as JSON and supplies its QVariant accessors and hash. The row
 * carries its own copy of the record's title, amount and currency, so it can be shown without
 * looking up the record or the saved item.
 */
#include "model/finance/finance_saved_item_value_history_entry.h"

#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YFinanceSavedItemValueHistoryEntry YFinanceSavedItemValueHistoryEntry::fromJson(const QJsonObject& object)
{
    YFinanceSavedItemValueHistoryEntry e;
    e.recordId = json::required<QUuid>(object, u"recordId"_s);
    e.savedItemId = json::required<QUuid>(object, u"savedItemId"_s);
    e.scope = json::required<YTaskScope>(object, u"scope"_s);
    e.projectId = json::optional<QUuid>(object, u"projectId"_s);
    e.type = json::required<YFinanceRecordType>(object, u"type"_s);
    e.title = json::required<QString>(object, u"title"_s);
    // Required here, whereas the saved item's default amount is optional: a row describes a record
    // that has an amount. It means nothing without the currency read next.
    e.amountMinor = json::required<qint64>(object, u"amountMinor"_s);
    e.currency = json::required<QString>(object, u"currency"_s);
    // Stays text and is not parsed, so a calendar day cannot shift through a time zone conversion.
    e.occurredOn = json::required<QString>(object, u"occurredOn"_s);
    e.notes = json::optional<QString>(object, u"notes"_s);
    e.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    return e;
}

QJsonObject YFinanceSavedItemValueHistoryEntry::toJson() const
{
    QJsonObject o{{u"recordId"_s, valuejson::uuid(recordId)},
                  {u"savedItemId"_s, valuejson::uuid(savedItemId)},
                  {u"scope"_s, wireString(scope)},
                  {u"type"_s, wireString(type)},
                  {u"title"_s, title},
                  {u"amountMinor"_s, amountMinor},
                  {u"currency"_s, currency},
                  {u"occurredOn"_s, occurredOn},
                  {u"createdAt"_s, valuejson::instant(createdAt)}};
    // Added after the initializer because projectId and notes are the two fields whose keys may be
    // missing.
    valuejson::putUuid(o, u"projectId"_s, projectId);
    json::putOptional(o, u"notes"_s, notes);
    return o;
}

QVariant YFinanceSavedItemValueHistoryEntry::projectIdValue() const { return optionalVariant(projectId); }
QVariant YFinanceSavedItemValueHistoryEntry::notesValue() const { return optionalVariant(notes); }

size_t qHash(const YFinanceSavedItemValueHistoryEntry& e, size_t seed) noexcept
{
    // The enums go in as their wire text and the optionals through valuehash; the result seeds the
    // second call, so all eleven fields count.
    seed = qHashMulti(seed, e.recordId, e.savedItemId, wireString(e.scope),
                      valuehash::optional(e.projectId), wireString(e.type), e.title);
    return qHashMulti(seed, e.amountMinor, e.currency, e.occurredOn, valuehash::optional(e.notes), e.createdAt);
}

} // namespace yorvane
