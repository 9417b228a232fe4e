#include "store/wire/finance_record_wire.h"

#include "core/backend_values.h"
#include "core/days.h"
#include "core/ids.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace financewire {

QDateTime instantOrNow(const std::optional<QString>& text)
{
    if (std::optional<QDateTime> parsed = BackendDate::parse(text))
        return *parsed;
    return Clock::current().now();
}

std::optional<QUuid> optionalUuid(const std::optional<QString>& text)
{
    return text ? ids::parse(*text) : std::nullopt;
}

QString currency(const QString& code) { return code.toUpper(); }

} // namespace financewire

FinanceRecordDTO FinanceRecordDTO::fromJson(const QJsonObject& object)
{
    FinanceRecordDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.scope = json::required<QString>(object, u"scope"_s);
    dto.projectId = json::optional<QString>(object, u"projectId"_s);
    dto.savedItemId = json::optional<QString>(object, u"savedItemId"_s);
    dto.type = json::required<QString>(object, u"type"_s);
    dto.title = json::required<QString>(object, u"title"_s);
    dto.amountMinor = json::required<qint64>(object, u"amountMinor"_s);
    dto.currency = json::required<QString>(object, u"currency"_s);
    dto.occurredOn = json::required<QString>(object, u"occurredOn"_s);
    dto.notes = json::optional<QString>(object, u"notes"_s);
    dto.transferSourceProjectId = json::optional<QString>(object, u"transferSourceProjectId"_s);
    dto.transferSourceFinanceRecordId = json::optional<QString>(object, u"transferSourceFinanceRecordId"_s);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<YFinanceRecord> FinanceRecordDTO::toModel() const
{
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
    r.projectId = financewire::optionalUuid(projectId);
    r.savedItemId = financewire::optionalUuid(savedItemId);
    r.type = *mappedType;
    r.title = title;
    r.amountMinor = amountMinor;
    r.currency = financewire::currency(currency);
    r.occurredOn = occurredOn;
    r.notes = notes;
    r.transferSourceProjectId = financewire::optionalUuid(transferSourceProjectId);
    r.transferSourceFinanceRecordId = financewire::optionalUuid(transferSourceFinanceRecordId);
    r.createdAt = financewire::instantOrNow(createdAt);
    r.updatedAt = financewire::instantOrNow(updatedAt);
    return r;
}

FinanceCurrencyTotalDTO FinanceCurrencyTotalDTO::fromJson(const QJsonObject& object)
{
    return {json::required<QString>(object, u"currency"_s), json::required<qint64>(object, u"incomeMinor"_s),
            json::required<qint64>(object, u"expenseMinor"_s), json::required<qint64>(object, u"balanceMinor"_s)};
}

YFinanceCurrencyTotal FinanceCurrencyTotalDTO::toModel() const
{
    return {financewire::currency(currency), incomeMinor, expenseMinor, balanceMinor};
}

FinanceRecordListResponseDTO FinanceRecordListResponseDTO::fromJson(const QJsonObject& object)
{
    return {json::required<QList<FinanceRecordDTO>>(object, u"records"_s),
            json::required<QList<FinanceCurrencyTotalDTO>>(object, u"totalsByCurrency"_s)};
}

YFinanceRecordList FinanceRecordListResponseDTO::toModel() const
{
    YFinanceRecordList list;
    list.records.reserve(records.size());
    for (const FinanceRecordDTO& row : records) {
        if (std::optional<YFinanceRecord> record = row.toModel())
            list.records.append(std::move(*record));
    }
    list.totalsByCurrency.reserve(totalsByCurrency.size());
    for (const FinanceCurrencyTotalDTO& total : totalsByCurrency)
        list.totalsByCurrency.append(total.toModel());
    return list;
}

FinanceRecordResponseDTO FinanceRecordResponseDTO::fromJson(const QJsonObject& object)
{
    return {json::required<FinanceRecordDTO>(object, u"record"_s)};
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
    dto.notes = json::optional<QString>(object, u"notes"_s);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<YFinanceIncomeTransfer> FinanceIncomeTransferDTO::toModel() const
{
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
    t.currency = financewire::currency(currency);
    t.transferredOn = transferredOn;
    t.notes = notes;
    t.createdAt = financewire::instantOrNow(createdAt);
    t.updatedAt = financewire::instantOrNow(updatedAt);
    return t;
}

FinanceIncomeTransferResponseDTO FinanceIncomeTransferResponseDTO::fromJson(const QJsonObject& object)
{
    return {json::required<FinanceIncomeTransferDTO>(object, u"transfer"_s),
            json::required<FinanceRecordDTO>(object, u"record"_s)};
}

std::optional<YFinanceIncomeTransferResult> FinanceIncomeTransferResponseDTO::toModel() const
{
    std::optional<YFinanceIncomeTransfer> mappedTransfer = transfer.toModel();
    if (!mappedTransfer)
        return std::nullopt;
    std::optional<YFinanceRecord> mappedRecord = record.toModel();
    if (!mappedRecord)
        return std::nullopt;
    return YFinanceIncomeTransferResult{std::move(*mappedTransfer), std::move(*mappedRecord)};
}

QJsonObject CreateFinanceRecordBody::toJson() const
{
    QJsonObject body{{u"id"_s, ids::lower(id)},
                     {u"scope"_s, wireString(context.isProject() ? YTaskScope::project : YTaskScope::personal)},
                     {u"type"_s, wireString(type)},
                     {u"title"_s, title},
                     {u"amountMinor"_s, amountMinor},
                     {u"currency"_s, currency.toUpper()},
                     {u"occurredOn"_s, occurredOn}};
    if (context.projectId())
        body.insert(u"projectId"_s, ids::lower(*context.projectId()));
    if (savedItemId)
        body.insert(u"savedItemId"_s, ids::lower(*savedItemId));
    json::putOptional(body, u"notes"_s, notes);
    return body;
}

QJsonObject UpdateFinanceRecordBody::toJson() const
{
    using Key = UpdateFinanceRecordBodyKey;
    QJsonObject body;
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
    QJsonObject body{{u"sourceProjectId"_s, ids::lower(sourceProjectId)},
                     {u"sourceFinanceRecordId"_s, ids::lower(sourceFinanceRecordId)}};
    json::putOptional(body, u"transferredOn"_s, transferredOn);
    json::putOptional(body, u"notes"_s, notes);
    return body;
}

} // namespace yorvane
