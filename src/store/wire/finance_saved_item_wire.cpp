/*
 * Reads saved finance items and their value history from backend JSON, maps them to model values
 * and builds the JSON body that creates a saved item. Mapping needs a time to stand in for
 * unusable timestamps, so each mapped type has a toModel that takes it as an argument and one that
 * reads the clock and forwards to the first. A history reply reads the clock once for all its
 * entries. For creation, make prepares the values and toJson then writes them as they are stored.
 */
#include "store/wire/finance_saved_item_wire.h"

#include "core/days.h"
#include "core/ids.h"
#include "core/json.h"
#include "model/currency_code.h"
#include "store/wire/backend_values.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Both timestamps fall back to the same now, so an item with neither gets two equal times rather
// than two clock readings that differ slightly.
std::optional<YFinanceSavedItem> FinanceSavedItemDTO::toModel(const QDateTime& now) const
{
    const FinanceSavedItemDTO& d = *this;
    // The five values the model cannot do without are parsed first and tested together; the
    // dereferences below depend on that test.
    const std::optional<QUuid> id = ids::parse(d.id);
    const std::optional<QUuid> workspaceId = ids::parse(d.workspaceId);
    const std::optional<YTaskScope> scope = fromWireString<YTaskScope>(d.scope);
    const std::optional<YFinanceRecordType> type = fromWireString<YFinanceRecordType>(d.type);
    const std::optional<YFinanceSavedItemStatus> status = fromWireString<YFinanceSavedItemStatus>(d.status);
    if (!id || !workspaceId || !scope || !type || !status)
        return std::nullopt;

    YFinanceSavedItem item;
    item.id = *id;
    item.workspaceId = *workspaceId;
    item.scope = *scope;
    // The project, catalog item and creator ids are optional: text that is no UUID becomes absent
    // and the item is kept.
    item.projectId = ids::parse(d.projectId);
    item.catalogItemId = ids::parse(d.catalogItemId);
    item.type = *type;
    item.label = d.label;
    item.iconKey = d.iconKey;
    item.color = d.color;
    item.defaultAmountMinor = d.defaultAmountMinor;
    // The test keeps a missing currency absent and guards the dereference.
    if (d.defaultCurrency)
        item.defaultCurrency = CurrencyCode::upperCased(*d.defaultCurrency);
    item.notesTemplate = d.notesTemplate;
    item.createdByUserId = ids::parse(d.createdByUserId);
    item.status = *status;
    // A missing timestamp and an unreadable one are treated alike; neither rejects the item.
    item.createdAt = BackendDate::parse(d.createdAt).value_or(now);
    item.updatedAt = BackendDate::parse(d.updatedAt).value_or(now);
    return item;
}

std::optional<YFinanceSavedItemValueHistoryEntry>
FinanceSavedItemValueHistoryEntryDTO::toModel(const QDateTime& now) const
{
    const FinanceSavedItemValueHistoryEntryDTO& d = *this;
    // An entry must name both its record and its saved item. The saved item id is not compared
    // with the one at the top of the history reply.
    const std::optional<QUuid> recordId = ids::parse(d.recordId);
    const std::optional<QUuid> savedItemId = ids::parse(d.savedItemId);
    const std::optional<YTaskScope> scope = fromWireString<YTaskScope>(d.scope);
    const std::optional<YFinanceRecordType> type = fromWireString<YFinanceRecordType>(d.type);
    if (!recordId || !savedItemId || !scope || !type)
        return std::nullopt;

    YFinanceSavedItemValueHistoryEntry entry;
    entry.recordId = *recordId;
    entry.savedItemId = *savedItemId;
    entry.scope = *scope;
    entry.projectId = ids::parse(d.projectId);
    entry.type = *type;
    entry.title = d.title;
    entry.amountMinor = d.amountMinor;
    entry.currency = CurrencyCode::upperCased(d.currency);
    // The day stays text and gets no fallback, unlike the creation time below.
    entry.occurredOn = d.occurredOn;
    entry.notes = d.notes;
    entry.createdAt = BackendDate::parse(d.createdAt).value_or(now);
    return entry;
}

FinanceSavedItemDTO FinanceSavedItemDTO::fromJson(const QJsonObject& object)
{
    FinanceSavedItemDTO d;
    d.id = json::required<QString>(object, u"id"_s);
    d.workspaceId = json::required<QString>(object, u"workspaceId"_s);
    d.scope = json::required<QString>(object, u"scope"_s);
    d.projectId = json::optional<QString>(object, u"projectId"_s);
    d.catalogItemId = json::optional<QString>(object, u"catalogItemId"_s);
    d.type = json::required<QString>(object, u"type"_s);
    d.label = json::required<QString>(object, u"label"_s);
    d.iconKey = json::optional<QString>(object, u"iconKey"_s);
    d.color = json::optional<QString>(object, u"color"_s);
    // Reading this as an optional keeps "no default" apart from a default of 0: a missing key
    // stays absent, while a sent 0 stays 0.
    d.defaultAmountMinor = json::optional<qint64>(object, u"defaultAmountMinor"_s);
    d.defaultCurrency = json::optional<QString>(object, u"defaultCurrency"_s);
    d.notesTemplate = json::optional<QString>(object, u"notesTemplate"_s);
    d.createdByUserId = json::optional<QString>(object, u"createdByUserId"_s);
    // Status, like scope and type, is kept as text, so an unknown word passes here and makes
    // toModel give nothing.
    d.status = json::required<QString>(object, u"status"_s);
    d.createdAt = json::optional<QString>(object, u"createdAt"_s);
    d.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return d;
}

std::optional<YFinanceSavedItem> FinanceSavedItemDTO::toModel() const
{
    // The clock is read on each call. To give a batch of items one common fallback time, take the
    // time once and pass it to the other overload.
    return toModel(Clock::current().now());
}

FinanceSavedItemValueHistoryEntryDTO FinanceSavedItemValueHistoryEntryDTO::fromJson(const QJsonObject& object)
{
    FinanceSavedItemValueHistoryEntryDTO d;
    d.recordId = json::required<QString>(object, u"recordId"_s);
    d.savedItemId = json::required<QString>(object, u"savedItemId"_s);
    d.scope = json::required<QString>(object, u"scope"_s);
    d.projectId = json::optional<QString>(object, u"projectId"_s);
    d.type = json::required<QString>(object, u"type"_s);
    // The title is read through wire::requiredText, as in a finance record, so it can fail on more
    // than a missing key.
    d.title = wire::requiredText(object, u"title"_s);
    d.amountMinor = json::required<qint64>(object, u"amountMinor"_s);
    d.currency = json::required<QString>(object, u"currency"_s);
    d.occurredOn = json::required<QString>(object, u"occurredOn"_s);
    d.notes = wire::optionalText(object, u"notes"_s, TextKind::body);
    d.createdAt = json::optional<QString>(object, u"createdAt"_s);
    return d;
}

std::optional<YFinanceSavedItemValueHistoryEntry> FinanceSavedItemValueHistoryEntryDTO::toModel() const
{
    return toModel(Clock::current().now());
}

FinanceSavedItemValueHistoryResponseDTO FinanceSavedItemValueHistoryResponseDTO::fromJson(const QJsonObject& object)
{
    FinanceSavedItemValueHistoryResponseDTO d;
    d.savedItemId = json::required<QString>(object, u"savedItemId"_s);
    // History is read as a plain required list, so one unreadable entry fails the whole reply. An
    // entry that reads but does not map is only left out later, in toModel.
    d.history = json::required<QList<FinanceSavedItemValueHistoryEntryDTO>>(object, u"history"_s);
    return d;
}

QList<YFinanceSavedItemValueHistoryEntry> FinanceSavedItemValueHistoryResponseDTO::toModel() const
{
    // One clock reading serves every row, so entries without a usable creation time all get the
    // same one. Only the entries are returned; a caller that needs the saved item id must take it
    // from the DTO.
    return wire::mapRows(history, Clock::current().now());
}

// Prepares a body from loose values. The default currency is the only one altered; the rest are
// copied, and nothing is rejected.
CreateFinanceSavedItemBody CreateFinanceSavedItemBody::make(
    const QUuid& id, const FinanceContext& context, const std::optional<QUuid>& catalogItemId,
    YFinanceRecordType type, const QString& label, const std::optional<QString>& iconKey,
    const std::optional<QString>& color, std::optional<qint64> defaultAmountMinor,
    const std::optional<QString>& defaultCurrency, const std::optional<QString>& notesTemplate)
{
    CreateFinanceSavedItemBody body;
    body.id = id;
    body.context = context;
    body.catalogItemId = catalogItemId;
    body.type = type;
    body.label = label;
    body.iconKey = iconKey;
    body.color = color;
    body.defaultAmountMinor = defaultAmountMinor;
    // Upper-casing comes before the cut, so the result has at most three characters even if
    // upper-casing lengthens the text. "euros" becomes "EUROS" and then "EUR"; "eu" stays short as
    // "EU".
    if (defaultCurrency)
        body.defaultCurrency = CurrencyCode::upperCased(*defaultCurrency).left(3);
    body.notesTemplate = notesTemplate;
    return body;
}

QJsonObject CreateFinanceSavedItemBody::toJson() const
{
    // The id, type and label are written every time, even when the label is empty.
    QJsonObject o{{u"id"_s, ids::lower(id)}, {u"type"_s, wireString(type)}, {u"label"_s, label}};
    wire::putScope(o, context.projectId());
    json::putOptional(o, u"catalogItemId"_s, catalogItemId);
    json::putOptional(o, u"iconKey"_s, iconKey);
    json::putOptional(o, u"color"_s, color);
    // Only an absent amount leaves the key out; a default of 0 is written as 0.
    json::putOptional(o, u"defaultAmountMinor"_s, defaultAmountMinor);
    // The currency is written as stored. The upper-casing and the cut to three characters happen
    // in make, so a body filled in by hand skips both.
    json::putOptional(o, u"defaultCurrency"_s, defaultCurrency);
    json::putOptional(o, u"notesTemplate"_s, notesTemplate);
    return o;
}

} // namespace yorvane
