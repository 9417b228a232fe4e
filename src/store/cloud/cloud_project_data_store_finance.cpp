/*
 * Serves the finance part of the store: catalog, provider icons, exchange rates, saved items,
 * payment history, overview, records and income transfers. Each call builds its query or JSON
 * body, sends it through the shared client and maps the reply. Single values go through
 * requireMapped(), which throws when the reply has no usable value, while lists use their own
 * toModel(). Reading the records of several projects reuses the single-project read for each one.
 */
#include "store/cloud/cloud_project_data_store.h"

#include "core/ids.h"
#include "model/currency_code.h"
#include "model/finance/finance_catalog_defaults.h"
#include "store/cloud/cloud_context_query.h"
#include "store/cloud/cloud_finance_requests.h"
#include "store/cloud/cloud_project_reads.h"
#include "store/cloud/cloud_reply_mapping.h"
#include "store/cloud/cloud_sent_body.h"
#include "store/wire/finance_catalog_wire.h"
#include "store/wire/finance_overview_wire.h"
#include "store/wire/fx_rate_wire.h"
#include "store/wire/payment_history_wire.h"
#include "store/wire/wire_support.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Used only for project reads that fail within a larger batch, where the error is logged.
Q_LOGGING_CATEGORY(lcCloudFinance, "yorvane.store.cloud.finance")

QString financeRecordPath(const QUuid& id) { return u"finance/records/"_s + ids::lower(id); }

// Shared by create and update so that both name the same thing when a reply cannot be mapped. The
// request has been answered by then, so this error does not mean that the backend left the record
// unchanged.
YFinanceRecord mappedRecord(const FinanceRecordResponseDTO& reply)
{
    return cloud::requireMapped(reply, u"Finance record"_s);
}

// A search text as the person typed it may carry stray blanks; one of only blanks is no search at all.
void addSearch(QueryItems& query, const std::optional<QString>& text)
{
    // A text of "  rent " is sent as q=rent, while "   " or no text adds no q item, leaving the
    // list unfiltered.
    if (const std::optional<QString> trimmed = wire::trimmedText(text))
        query.append({u"q"_s, *trimmed});
}

} // namespace

// The built-in defaults stand in only after a successful read whose mapped list is empty. A failed
// request throws before that check, so an error is never disguised as a default catalog. The
// defaults are returned, not sent to the backend.
QList<YFinanceCatalogItem> CloudProjectDataStore::listFinanceCatalogItems(YFinanceCatalogKind kind)
{
    const QueryItems query{{u"kind"_s, wireString(kind)}};
    QList<YFinanceCatalogItem> items =
        apiClient_->request<FinanceCatalogListResponseDTO>(u"finance/catalog"_s, u"GET"_s, query).toModel();
    // A workspace that has nothing of this kind yet still gets something to pick from.
    if (items.isEmpty())
        return FinanceCatalogDefaults::items(kind);
    return items;
}

// Custom items are posted to their own route, below the one the list is read from, with the kind
// spelled by the same wireString() as in the list's query.
YFinanceCatalogItem CloudProjectDataStore::createFinanceCatalogItem(YFinanceCatalogKind kind, const QString& label,
                                                                    const std::optional<QString>& iconKey,
                                                                    const std::optional<QString>& color)
{
    const CreateFinanceCatalogItemBody body{wireString(kind), label, iconKey, color};
    return cloud::requireMapped(apiClient_->request<FinanceCatalogItemResponseDTO>(
                                    u"finance/catalog/custom"_s, u"POST"_s, {}, cloud::sentBody(body.toJson())),
                                u"Finance catalog item"_s);
}

// The limit is sent as given, with no range check here. The std::nullopt stands for the absent
// body and is needed to reach the cancellation parameter behind it.
QList<YFinanceProviderIconSearchResult> CloudProjectDataStore::searchFinanceProviderIcons(const QString& query,
                                                                                          qint64 limit,
                                                                                          const CancellationToken& cancel)
{
    // The search text goes out as typed: the backend decides what blanks mean to a provider name.
    return apiClient_
        ->request<SimpleIconSearchResponseDTO>(u"finance/provider-icons/search"_s, u"GET"_s,
                                               {{u"q"_s, query}, {u"limit"_s, QString::number(limit)}}, std::nullopt,
                                               cancel)
        .toModel();
}

// For base "eur" and quotes "usd", "GBP", "USD", the query carries base=EUR and quotes=GBP,USD.
// The days go out exactly as passed in.
QList<YFxRate> CloudProjectDataStore::listFxRates(const QString& baseCurrency, const QString& from, const QString& to,
                                                  const QStringList& quoteCurrencies)
{
    // One spelling and one order for the same set of currencies, so equal requests look equal to any cache
    // between here and the rates provider.
    QStringList quotes;
    quotes.reserve(quoteCurrencies.size());
    // Upper-casing has to come before removeDuplicates(), which compares case-sensitively: "usd"
    // and "USD" would otherwise both stay in the list.
    for (const QString& code : quoteCurrencies)
        quotes.append(CurrencyCode::upperCased(code));
    quotes.removeDuplicates();
    // Sorting discards the caller's order, so callers cannot rely on the quotes being requested in
    // the order they gave.
    quotes.sort();
    const QueryItems query{{u"base"_s, CurrencyCode::upperCased(baseCurrency)},
                           {u"from"_s, from},
                           {u"to"_s, to},
                           {u"quotes"_s, quotes.join(u',')}};
    return apiClient_->request<FxRateRangeCacheResponseDTO>(u"finance/fx/rates/range"_s, u"GET"_s, query).toModel();
}

// Type and search text are optional filters on top of the context; an absent one is left out of
// the query rather than sent empty.
QList<YFinanceSavedItem> CloudProjectDataStore::listFinanceSavedItems(const FinanceContext& in,
                                                                      const std::optional<YFinanceRecordType>& type,
                                                                      const std::optional<QString>& query)
{
    QueryItems items = cloud::contextQuery(in.projectId());
    if (type)
        items.append({u"type"_s, wireString(*type)});
    addSearch(items, query);
    return apiClient_->request<FinanceSavedItemListResponseDTO>(u"finance/saved-items"_s, u"GET"_s, items).toModel();
}

YFinanceSavedItem CloudProjectDataStore::createFinanceSavedItem(const CreateFinanceSavedItemBody& body)
{
    return cloud::requireMapped(apiClient_->request<FinanceSavedItemResponseDTO>(
                                    u"finance/saved-items"_s, u"POST"_s, {}, cloud::sentBody(body.toJson())),
                                u"Finance saved item"_s);
}

// Takes no context, since the saved item's id in the path is enough to find its history; both ends
// of the day range are optional.
QList<YFinanceSavedItemValueHistoryEntry>
CloudProjectDataStore::listFinanceSavedItemValueHistory(const QUuid& savedItemId, const std::optional<QString>& from,
                                                        const std::optional<QString>& to)
{
    return apiClient_
        ->request<FinanceSavedItemValueHistoryResponseDTO>(
            u"finance/saved-items/"_s + ids::lower(savedItemId) + u"/value-history"_s, u"GET"_s,
            cloud::dayRangeQuery(from, to))
        .toModel();
}

// Period and entry type are always sent, then the context, then the optional filters. With the
// year period and 2024 the query gains year=2024; with the year period and no year, the item is
// left out.
YFinancePaymentHistoryResponse
CloudProjectDataStore::loadFinancePaymentHistory(const FinanceContext& in, YFinancePaymentHistoryPeriod period,
                                                 YFinancePaymentHistoryEntryType entryType,
                                                 const std::optional<QString>& query, const std::optional<qint64>& year)
{
    QueryItems items{{u"period"_s, wireString(period)}, {u"type"_s, wireString(entryType)}};
    items.append(cloud::contextQuery(in.projectId()));
    addSearch(items, query);
    // Only the calendar-year period is about a year; any other keeps its own window whatever year the
    // screen last showed.
    if (period == YFinancePaymentHistoryPeriod::year && year)
        items.append({u"year"_s, QString::number(*year)});
    return cloud::requireMapped(
        apiClient_->request<FinancePaymentHistoryResponseDTO>(u"finance/payment-history"_s, u"GET"_s, items),
        u"Finance payment history"_s);
}

YFinanceOverview CloudProjectDataStore::loadFinanceOverview(const FinanceContext& in, YFinanceOverviewMonths months)
{
    // The enum's numeric value is what goes over the wire, so renumbering its enumerators would
    // change the request.
    QueryItems items{{u"months"_s, QString::number(static_cast<int>(months))}};
    items.append(cloud::contextQuery(in.projectId()));
    return cloud::requireMapped(
        apiClient_->request<FinanceOverviewResponseDTO>(u"finance/overview"_s, u"GET"_s, items),
        u"Finance overview"_s);
}

YFinanceRecordList CloudProjectDataStore::listFinanceRecords(const FinanceContext& in)
{
    return apiClient_
        ->request<FinanceRecordListResponseDTO>(u"finance/records"_s, u"GET"_s, cloud::contextQuery(in.projectId()))
        .toModel();
}

// Keeps just the records of each project's list and drops whatever else YFinanceRecordList holds.
// Each read uses a project context, so the personal space is not asked for here.
QHash<QUuid, QList<YFinanceRecord>> CloudProjectDataStore::listFinanceRecordsOfProjects(const QList<QUuid>& projectIds)
{
    // The backend lists the records of one place at a time.
    return cloud::readEachProject<QList<YFinanceRecord>>(
        projectIds, 4, [&](const QUuid& id) { return listFinanceRecords(FinanceContext::project(id)).records; },
        [](const std::exception& error) {
            // The callback logs the error and returns without rethrowing it, so the log line is
            // where the cause can be found. It does not name the project.
            qCInfo(lcCloudFinance) << "Finance records of a project could not be read:" << error.what();
        });
}

YFinanceRecord CloudProjectDataStore::createFinanceRecord(const CreateFinanceRecordBody& body)
{
    return mappedRecord(apiClient_->request<FinanceRecordResponseDTO>(u"finance/records"_s, u"POST"_s, {},
                                                                      cloud::sentBody(body.toJson())));
}

// The record to change is named by the path, not by the body, and the returned record is the
// backend's reply rather than the values sent.
YFinanceRecord CloudProjectDataStore::updateFinanceRecord(const QUuid& id, const UpdateFinanceRecordBody& body)
{
    return mappedRecord(apiClient_->request<FinanceRecordResponseDTO>(financeRecordPath(id), u"PATCH"_s, {},
                                                                      cloud::sentBody(body.toJson())));
}

void CloudProjectDataStore::deleteFinanceRecord(const QUuid& id)
{
    apiClient_->request<EmptyAPIResponse>(financeRecordPath(id), u"DELETE"_s);
}

// The whole transfer is one POST: this store makes no separate record calls for the project side
// and the personal side, so there is no half-done sequence to undo here.
YFinanceIncomeTransferResult
CloudProjectDataStore::transferProjectIncomeToPersonal(const CreateFinanceIncomeTransferBody& body)
{
    return cloud::requireMapped(apiClient_->request<FinanceIncomeTransferResponseDTO>(
                                    u"finance/transfers"_s, u"POST"_s, {}, cloud::sentBody(body.toJson())),
                                u"Finance transfer"_s);
}

} // namespace yorvane
