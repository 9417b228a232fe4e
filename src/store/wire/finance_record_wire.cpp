/*
 * Converts finance records, per-currency totals and income transfers between backend JSON and
 * model values, in both directions. Replies pass through fromJson, which fails on keys it cannot
 * read, and then through toModel, which checks ids and enum words; request bodies go the other way
 * through toJson. FinanceRecordDTO and FinanceCurrencyTotalDTO are also read inside the finance
 * overview reply, so changing their keys or their mapping changes that reply too.
 */
#include "store/wire/finance_record_wire.h"

#include "core/ids.h"
#include "model/currency_code.h"
#include "store/wire/wire_reply.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

FinanceRecordDTO FinanceRecordDTO::fromJson(const QJsonObject& object)
{
    FinanceRecordDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.scope = json::required<QString>(object, u"scope"_s);
    dto.projectId = json::optional<QString>(object, u"projectId"_s);
    dto.savedItemId = json::optional<QString>(object, u"savedItemId"_s);
    dto.type = json::required<QString>(object, u"type"_s);
    // wire::requiredText applies the title limit at reading time. A title past it makes this
    // record unreadable, and what that costs depends on the caller: the record listing loses one
    // row.
    dto.title = wire::requiredText(object, u"title"_s);
    dto.amountMinor = json::required<qint64>(object, u"amountMinor"_s);
    dto.currency = json::required<QString>(object, u"currency"_s);
    dto.occurredOn = json::required<QString>(object, u"occurredOn"_s);
    dto.notes = wire::optionalText(object, u"notes"_s, TextKind::body);
    dto.transferSourceProjectId = json::optional<QString>(object, u"transferSourceProjectId"_s);
    dto.transferSourceFinanceRecordId = json::optional<QString>(object, u"transferSourceFinanceRecordId"_s);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<YFinanceRecord> FinanceRecordDTO::toModel() const
{
    // Each check returns early, so the dereferences below only run once id, scope and type have
    // all been read.
    const std::optional<QUuid> mappedId = ids::parse(id);
    if (!mappedId)
        return std::nullopt;
    const std::optional<YTaskScope> mappedScope = fromWireString<YTaskScope>(scope);
    if (!mappedScope)
        return std::nullopt;
    const std::optional<YFinanceRecordType> mappedType = fromWireString<YFinanceRecordType>(type);
    if (!mappedType)
        return std::nullopt;

    YFinanceRecord r;
    r.id = *mappedId;
    r.scope = *mappedScope;
    // Scope and project id are not checked against each other. Scope "project" with the project id
    // "abc" still maps, as a project record without a project id, so code using the model must not
    // infer one from the other.
    r.projectId = ids::parse(projectId);
    r.savedItemId = ids::parse(savedItemId);
    r.type = *mappedType;
    r.title = title;
    r.amountMinor = amountMinor;
    r.currency = CurrencyCode::upperCased(currency);
    r.occurredOn = occurredOn;
    r.notes = notes;
    r.transferSourceProjectId = ids::parse(transferSourceProjectId);
    r.transferSourceFinanceRecordId = ids::parse(transferSourceFinanceRecordId);
    r.createdAt = wire::instantOrNow(createdAt);
    r.updatedAt = wire::instantOrNow(updatedAt);
    return r;
}

FinanceCurrencyTotalDTO FinanceCurrencyTotalDTO::fromJson(const QJsonObject& object)
{
    // Income, expense and balance share one type and are matched by position, so this order must
    // follow the struct's declaration.
    return {json::required<QString>(object, u"currency"_s), json::required<qint64>(object, u"incomeMinor"_s),
            json::required<qint64>(object, u"expenseMinor"_s), json::required<qint64>(object, u"balanceMinor"_s)};
}

YFinanceCurrencyTotal FinanceCurrencyTotalDTO::toModel() const
{
    return {CurrencyCode::upperCased(currency), incomeMinor, expenseMinor, balanceMinor};
}

FinanceRecordListResponseDTO FinanceRecordListResponseDTO::fromJson(const QJsonObject& object)
{
    // One record whose title is past the limit leaves the others readable.
    QList<wire::UnreadRow> unread;
    // The list of unread rows is local and goes no further, so the caller sees a shorter list and
    // no reason for it.
    QList<FinanceRecordDTO> records = wire::readRows<FinanceRecordDTO>(object, u"records"_s, unread);
    // Totals are read strictly: one total with a missing key fails the whole reply, even when
    // every record was readable. The move hands the record list over without copying it.
    return {std::move(records), json::required<QList<FinanceCurrencyTotalDTO>>(object, u"totalsByCurrency"_s)};
}

YFinanceRecordList FinanceRecordListResponseDTO::toModel() const
{
    YFinanceRecordList list;
    // Rows can be lost a second time here. Of ten records sent, one unreadable and one with an
    // unknown type leave eight, while the totals stay as sent, so they need not match the sum of
    // the records in the list.
    list.records = wire::mapRows(records);
    list.totalsByCurrency = wire::mapRows(totalsByCurrency);
    return list;
}

FinanceIncomeTransferDTO FinanceIncomeTransferDTO::fromJson(const QJsonObject& object)
{
    FinanceIncomeTransferDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.sourceProjectId = json::required<QString>(object, u"sourceProjectId"_s);
    dto.sourceFinanceRecordId = json::required<QString>(object, u"sourceFinanceRecordId"_s);
    dto.personalFinanceRecordId = json::required<QString>(object, u"personalFinanceRecordId"_s);
    dto.amountMinor = json::required<qint64>(object, u"amountMinor"_s);
    dto.currency = json::required<QString>(object, u"currency"_s);
    dto.transferredOn = json::required<QString>(object, u"transferredOn"_s);
    dto.notes = wire::optionalText(object, u"notes"_s, TextKind::body);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<YFinanceIncomeTransfer> FinanceIncomeTransferDTO::toModel() const
{
    // All four ids are parsed before a single test, so one bad id rejects the transfer whichever
    // it is. None is optional, as the model holds each as a plain UUID.
    const std::optional<QUuid> mappedId = ids::parse(id);
    const std::optional<QUuid> project = ids::parse(sourceProjectId);
    const std::optional<QUuid> sourceRecord = ids::parse(sourceFinanceRecordId);
    const std::optional<QUuid> personalRecord = ids::parse(personalFinanceRecordId);
    if (!mappedId || !project || !sourceRecord || !personalRecord)
        return std::nullopt;

    YFinanceIncomeTransfer t;
    t.id = *mappedId;
    t.sourceProjectId = *project;
    t.sourceFinanceRecordId = *sourceRecord;
    t.personalFinanceRecordId = *personalRecord;
    t.amountMinor = amountMinor;
    t.currency = CurrencyCode::upperCased(currency);
    t.transferredOn = transferredOn;
    t.notes = notes;
    t.createdAt = wire::instantOrNow(createdAt);
    t.updatedAt = wire::instantOrNow(updatedAt);
    return t;
}

FinanceIncomeTransferResponseDTO FinanceIncomeTransferResponseDTO::fromJson(const QJsonObject& object)
{
    return {json::required<FinanceIncomeTransferDTO>(object, u"transfer"_s),
            json::required<FinanceRecordDTO>(object, u"record"_s)};
}

std::optional<YFinanceIncomeTransferResult> FinanceIncomeTransferResponseDTO::toModel() const
{
    // The transfer and the record are mapped by their own toModel rules, so an unknown record type
    // also rejects a transfer that is itself fine.
    return wire::mapBoth<YFinanceIncomeTransferResult>(transfer, record);
}

QJsonObject CreateFinanceRecordBody::toJson() const
{
    // These six keys are written every time, even for an empty title or an amount of 0; toJson
    // does not check the values.
    QJsonObject body{{u"id"_s, ids::lower(id)},
                     {u"type"_s, wireString(type)},
                     {u"title"_s, title},
                     {u"amountMinor"_s, amountMinor},
                     {u"currency"_s, CurrencyCode::upperCased(currency)},
                     {u"occurredOn"_s, occurredOn}};
    // Both scope keys come from the one context, so a body cannot name a project and claim to be
    // personal.
    wire::putScope(body, context.projectId());
    json::putOptional(body, u"savedItemId"_s, savedItemId);
    json::putOptional(body, u"notes"_s, notes);
    return body;
}

QJsonObject UpdateFinanceRecordBody::toJson() const
{
    using Key = UpdateFinanceRecordBodyKey;
    // Key names come from the string table of UpdateFinanceRecordBodyKey, so a new field needs an
    // enum value and a table entry as well as a line here.
    QJsonObject body;
    // The saved item and the notes are patches with three states: unchanged, set and cleared. The
    // other fields have no cleared state. Setting the title to "Rent" and clearing the notes gives
    // {"title": "Rent", "notes": null}.
    savedItemId.writeTo(body, wireString(Key::savedItemId));
    json::putOptional(body, wireString(Key::type), type);
    json::putOptional(body, wireString(Key::title), title);
    json::putOptional(body, wireString(Key::amountMinor), amountMinor);
    json::putOptional(body, wireString(Key::currency), currency);
    json::putOptional(body, wireString(Key::occurredOn), occurredOn);
    notes.writeTo(body, wireString(Key::notes));
    return body;
}

QJsonObject CreateFinanceIncomeTransferBody::toJson() const
{
    // The request names the income record only by its ids. It carries no amount or currency, so a
    // part of the record's amount cannot be asked for here; both values come back in the reply's
    // transfer.
    QJsonObject body{{u"sourceProjectId"_s, ids::lower(sourceProjectId)},
                     {u"sourceFinanceRecordId"_s, ids::lower(sourceFinanceRecordId)}};
    json::putOptional(body, u"transferredOn"_s, transferredOn);
    json::putOptional(body, u"notes"_s, notes);
    return body;
}

} // namespace yorvane
