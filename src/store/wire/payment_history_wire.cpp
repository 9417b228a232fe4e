/*
 * Turns the payment history JSON into model values in two stages. A static fromJson first copies
 * an object into a struct whose enumerations, ids and times are still text; toModel then
 * interprets that text and hands back the model type. The response struct drives both stages: its
 * fromJson pulls in the nested lists, and its toModel maps them through wire::mapRows. The split
 * decides how much a bad value costs, since a wrong JSON shape is caught in the first stage for
 * the whole reply, while an unknown kind or source is noticed only in the second and costs one
 * element. Totals and counts pass through as sent and are not recomputed.
 */
#include "store/wire/payment_history_wire.h"

#include "core/ids.h"
#include "model/currency_code.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

FinancePaymentHistoryReferenceAmountDTO FinancePaymentHistoryReferenceAmountDTO::fromJson(const QJsonObject& object)
{
    // The values are matched to the struct's fields by position, so this order must stay that of
    // the declaration. amountMinor and missingRate are read independently: an absent amount stays
    // absent instead of becoming 0, and the flag is not derived from it.
    return {json::required<QString>(object, u"currency"_s), json::optional<qint64>(object, u"amountMinor"_s),
            json::optional<QString>(object, u"fxDate"_s), json::required<bool>(object, u"missingRate"_s)};
}

YFinancePaymentHistoryReferenceAmount FinancePaymentHistoryReferenceAmountDTO::toModel() const
{
    // Returns a plain value, not an optional, so a reference amount is never a reason to drop the
    // entry that holds it.
    return {CurrencyCode::upperCased(currency), amountMinor, fxDate, missingRate};
}

FinancePaymentHistoryCurrencyTotalDTO FinancePaymentHistoryCurrencyTotalDTO::fromJson(const QJsonObject& object)
{
    // Five neighbouring values share the type qint64, so swapping two of them, or reordering the
    // fields in the struct, still compiles and silently exchanges the amounts. netMinor is taken
    // from the reply rather than calculated from the other three.
    return {json::required<QString>(object, u"currency"_s),     json::required<qint64>(object, u"incomeMinor"_s),
            json::required<qint64>(object, u"expenseMinor"_s),  json::required<qint64>(object, u"subscriptionMinor"_s),
            json::required<qint64>(object, u"netMinor"_s),      json::required<qint64>(object, u"count"_s)};
}

YFinancePaymentHistoryCurrencyTotal FinancePaymentHistoryCurrencyTotalDTO::toModel() const
{
    return {CurrencyCode::upperCased(currency), incomeMinor, expenseMinor, subscriptionMinor, netMinor, count};
}

FinancePaymentHistoryReferenceTotalDTO FinancePaymentHistoryReferenceTotalDTO::fromJson(const QJsonObject& object)
{
    // Same positional rule as for the currency totals, with missingRateCount as a seventh value at
    // the end. It is required here, so the two kinds of total cannot be decoded from each other's
    // shape without losing that check.
    return {json::required<QString>(object, u"currency"_s),
            json::required<qint64>(object, u"incomeMinor"_s),
            json::required<qint64>(object, u"expenseMinor"_s),
            json::required<qint64>(object, u"subscriptionMinor"_s),
            json::required<qint64>(object, u"netMinor"_s),
            json::required<qint64>(object, u"count"_s),
            json::required<qint64>(object, u"missingRateCount"_s)};
}

YFinancePaymentHistoryReferenceTotal FinancePaymentHistoryReferenceTotalDTO::toModel() const
{
    return {CurrencyCode::upperCased(currency), incomeMinor, expenseMinor, subscriptionMinor, netMinor, count,
            missingRateCount};
}

FinancePaymentHistoryMonthSummaryDTO FinancePaymentHistoryMonthSummaryDTO::fromJson(const QJsonObject& object)
{
    // Each array element goes through its own struct's fromJson, so one total without netMinor
    // fails the month and with it the reply. An empty array is a valid value; a missing one is
    // not.
    return {json::required<QString>(object, u"month"_s),
            json::required<QList<FinancePaymentHistoryCurrencyTotalDTO>>(object, u"totalsByCurrency"_s),
            json::required<QList<FinancePaymentHistoryReferenceTotalDTO>>(object, u"referenceTotals"_s),
            json::required<qint64>(object, u"count"_s)};
}

YFinancePaymentHistoryMonthSummary FinancePaymentHistoryMonthSummaryDTO::toModel() const
{
    // Both kinds of total map to plain values, so the lists keep their length and order here.
    // month is handed on as text, and count is not compared with the lists.
    return {month, wire::mapRows(totalsByCurrency), wire::mapRows(referenceTotals), count};
}

FinancePaymentHistoryItemSummaryDTO FinancePaymentHistoryItemSummaryDTO::fromJson(const QJsonObject& object)
{
    FinancePaymentHistoryItemSummaryDTO dto;
    dto.itemKey = json::required<QString>(object, u"itemKey"_s);
    dto.itemId = json::optional<QString>(object, u"itemId"_s);
    dto.itemLabel = json::required<QString>(object, u"itemLabel"_s);
    // Kept as text on purpose of the two stages: an unknown kind must pass decoding so that
    // toModel can give up this one summary instead of the whole reply.
    dto.entryType = json::required<QString>(object, u"entryType"_s);
    dto.providerName = json::optional<QString>(object, u"providerName"_s);
    dto.totalsByCurrency =
        json::required<QList<FinancePaymentHistoryCurrencyTotalDTO>>(object, u"totalsByCurrency"_s);
    dto.referenceTotals = json::required<QList<FinancePaymentHistoryReferenceTotalDTO>>(object, u"referenceTotals"_s);
    dto.count = json::required<qint64>(object, u"count"_s);
    dto.firstDate = json::required<QString>(object, u"firstDate"_s);
    dto.lastDate = json::required<QString>(object, u"lastDate"_s);
    return dto;
}

std::optional<YFinancePaymentHistoryItemSummary> FinancePaymentHistoryItemSummaryDTO::toModel() const
{
    // The kind is settled before anything else is mapped, because it is the only field that can
    // make a summary unusable. For example "income" continues, while "Income" or "all" returns
    // nothing and wire::mapRows leaves the summary out.
    const std::optional<YFinancePaymentHistoryEntryKind> kind =
        fromWireString<YFinancePaymentHistoryEntryKind>(entryType);
    if (!kind)
        return std::nullopt;
    // Filled by position again; itemKey and itemLabel, like firstDate and lastDate, are texts that
    // could be exchanged without a compile error. The dates are passed on unparsed.
    return YFinancePaymentHistoryItemSummary{itemKey,
                                             itemId,
                                             itemLabel,
                                             *kind,
                                             providerName,
                                             wire::mapRows(totalsByCurrency),
                                             wire::mapRows(referenceTotals),
                                             count,
                                             firstDate,
                                             lastDate};
}

// Assigns by field name, so unlike the braced forms above it does not depend on the declaration
// order. Ids, enumerations and dates are only checked for being JSON strings here; their content
// is judged in toModel or not at all.
FinancePaymentHistoryEntryDTO FinancePaymentHistoryEntryDTO::fromJson(const QJsonObject& object)
{
    FinancePaymentHistoryEntryDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.source = json::required<QString>(object, u"source"_s);
    dto.entryType = json::required<QString>(object, u"entryType"_s);
    dto.itemKey = json::required<QString>(object, u"itemKey"_s);
    dto.itemId = json::optional<QString>(object, u"itemId"_s);
    dto.itemLabel = json::required<QString>(object, u"itemLabel"_s);
    // The title and the notes are read through the wire text helpers, whereas itemLabel and
    // providerName are taken directly from the JSON. Keep that difference in mind when adding
    // another text field.
    dto.title = wire::requiredText(object, u"title"_s);
    dto.savedItemId = json::optional<QString>(object, u"savedItemId"_s);
    dto.subscriptionId = json::optional<QString>(object, u"subscriptionId"_s);
    dto.providerName = json::optional<QString>(object, u"providerName"_s);
    dto.financeRecordId = json::optional<QString>(object, u"financeRecordId"_s);
    dto.status = json::required<QString>(object, u"status"_s);
    dto.date = json::required<QString>(object, u"date"_s);
    dto.month = json::required<QString>(object, u"month"_s);
    dto.amountMinor = json::required<qint64>(object, u"amountMinor"_s);
    dto.currency = json::required<QString>(object, u"currency"_s);
    dto.referenceAmounts =
        json::required<QList<FinancePaymentHistoryReferenceAmountDTO>>(object, u"referenceAmounts"_s);
    dto.notes = wire::optionalText(object, u"notes"_s, TextKind::body);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    return dto;
}

std::optional<YFinancePaymentHistoryEntry> FinancePaymentHistoryEntryDTO::toModel() const
{
    // Both enumerations must be known before an entry is built, so no half-filled entry leaves
    // this method. A row with a valid source and the type "transfer" yields nothing, just as one
    // with an unknown source does.
    const std::optional<YFinancePaymentHistorySource> mappedSource =
        fromWireString<YFinancePaymentHistorySource>(source);
    if (!mappedSource)
        return std::nullopt;
    const std::optional<YFinancePaymentHistoryEntryKind> kind =
        fromWireString<YFinancePaymentHistoryEntryKind>(entryType);
    if (!kind)
        return std::nullopt;

    YFinancePaymentHistoryEntry e;
    e.id = id;
    e.source = *mappedSource;
    e.entryType = *kind;
    e.itemKey = itemKey;
    e.itemId = itemId;
    e.itemLabel = itemLabel;
    e.title = title;
    // These three references are optional, so an unparsable one costs only the link and the
    // payment stays in the list. id, itemId and itemKey are not parsed and may hold any text.
    e.savedItemId = ids::parse(savedItemId);
    e.subscriptionId = ids::parse(subscriptionId);
    e.providerName = providerName;
    e.financeRecordId = ids::parse(financeRecordId);
    e.status = status;
    e.date = date;
    e.month = month;
    e.amountMinor = amountMinor;
    // Rows and totals go through the same upper-casing, so "eur" in a row and "EUR" in a total end
    // up equal and can be matched by code.
    e.currency = CurrencyCode::upperCased(currency);
    e.referenceAmounts = wire::mapRows(referenceAmounts);
    e.notes = notes;
    // With an absent or unreadable time, mapping the same DTO twice can give two different values,
    // so createdAt is then no basis for comparing entries.
    e.createdAt = wire::instantOrNow(createdAt);
    return e;
}

FinancePaymentHistoryResponseDTO FinancePaymentHistoryResponseDTO::fromJson(const QJsonObject& object)
{
    FinancePaymentHistoryResponseDTO dto;
    dto.generatedAt = json::optional<QString>(object, u"generatedAt"_s);
    dto.scope = json::required<QString>(object, u"scope"_s);
    dto.projectId = json::optional<QString>(object, u"projectId"_s);
    dto.from = json::required<QString>(object, u"from"_s);
    dto.to = json::required<QString>(object, u"to"_s);
    dto.period = json::required<QString>(object, u"period"_s);
    dto.year = json::optional<qint64>(object, u"year"_s);
    dto.query = json::optional<QString>(object, u"query"_s);
    dto.entryType = json::required<QString>(object, u"entryType"_s);
    dto.baseCurrency = json::required<QString>(object, u"baseCurrency"_s);
    dto.referenceCurrencies = json::required<QList<QString>>(object, u"referenceCurrencies"_s);
    dto.totalsByCurrency =
        json::required<QList<FinancePaymentHistoryCurrencyTotalDTO>>(object, u"totalsByCurrency"_s);
    dto.referenceTotals = json::required<QList<FinancePaymentHistoryReferenceTotalDTO>>(object, u"referenceTotals"_s);
    // The nested lists are decoded completely before any mapping starts, so a single malformed
    // row, month or item summary prevents the response struct from being produced at all.
    dto.monthSummaries = json::required<QList<FinancePaymentHistoryMonthSummaryDTO>>(object, u"monthSummaries"_s);
    dto.itemSummaries = json::required<QList<FinancePaymentHistoryItemSummaryDTO>>(object, u"itemSummaries"_s);
    dto.rows = json::required<QList<FinancePaymentHistoryEntryDTO>>(object, u"rows"_s);
    return dto;
}

std::optional<YFinancePaymentHistoryResponse> FinancePaymentHistoryResponseDTO::toModel() const
{
    // An unknown value here discards the whole response, in contrast to the rows, because scope,
    // period and filter describe everything in it.
    const std::optional<YTaskScope> mappedScope = fromWireString<YTaskScope>(scope);
    if (!mappedScope)
        return std::nullopt;
    const std::optional<YFinancePaymentHistoryPeriod> mappedPeriod =
        fromWireString<YFinancePaymentHistoryPeriod>(period);
    if (!mappedPeriod)
        return std::nullopt;
    // The filter has its own enumeration, separate from the YFinancePaymentHistoryEntryKind of
    // rows and summaries. "all" is meaningful as a filter but not as the kind of one payment, so
    // the two types must not be merged.
    const std::optional<YFinancePaymentHistoryEntryType> mappedType =
        fromWireString<YFinancePaymentHistoryEntryType>(entryType);
    if (!mappedType)
        return std::nullopt;

    YFinancePaymentHistoryResponse r;
    r.scope = *mappedScope;
    r.period = *mappedPeriod;
    r.entryType = *mappedType;
    r.generatedAt = wire::instantOrNow(generatedAt);
    r.projectId = ids::parse(projectId);
    r.baseCurrency = CurrencyCode::upperCased(baseCurrency);
    // The size is known, so one reservation covers the loop. Order and duplicates are kept: "usd"
    // and "USD" in the reply become two entries "USD".
    r.referenceCurrencies.reserve(referenceCurrencies.size());
    for (const QString& code : referenceCurrencies)
        r.referenceCurrencies.append(CurrencyCode::upperCased(code));
    r.totalsByCurrency = wire::mapRows(totalsByCurrency);
    r.referenceTotals = wire::mapRows(referenceTotals);
    r.monthSummaries = wire::mapRows(monthSummaries);
    // Summaries and rows are filtered separately and nothing is adjusted afterwards. If one of
    // three rows has an unknown source, two rows remain while a summary that counted it still says
    // 3, so counts must not be used as the length of rows.
    r.itemSummaries = wire::mapRows(itemSummaries);
    r.rows = wire::mapRows(rows);
    r.from = from;
    r.to = to;
    r.year = year;
    r.query = query;
    return r;
}

} // namespace yorvane
