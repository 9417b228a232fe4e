#include "store/hybrid/hybrid_project_data_store.h"

#include "store/local/local_finance_cache_store.h"

#include <exception>

namespace yorvane {

// These four keep the finance screens usable while the backend cannot be reached: the cloud answer is kept
// in the scope's cache, and a failed call is answered from it (or from the local store) instead of failing.
// Each call keeps one scope from start to end, so a cloud answer is never stored in another account's cache.

QList<YFinanceCatalogItem> HybridProjectDataStore::listFinanceCatalogItems(YFinanceCatalogKind kind)
{
    const std::shared_ptr<HybridLocalScope> local = scope();
    try {
        QList<YFinanceCatalogItem> items = cloudStore().listFinanceCatalogItems(kind);
        local->financeCache().saveCatalog(kind, items);
        return items;
    } catch (const std::exception&) {
    }
    if (std::optional<QList<YFinanceCatalogItem>> cached = local->financeCache().loadCatalog(kind);
        cached && !cached->isEmpty())
        return std::move(*cached);
    return local->store().listFinanceCatalogItems(kind);
}

YFinanceCatalogItem HybridProjectDataStore::createFinanceCatalogItem(YFinanceCatalogKind kind, const QString& label,
                                                                     const std::optional<QString>& iconKey,
                                                                     const std::optional<QString>& color)
{
    const std::shared_ptr<HybridLocalScope> local = scope();
    YFinanceCatalogItem item;
    try {
        item = cloudStore().createFinanceCatalogItem(kind, label, iconKey, color);
    } catch (const std::exception&) {
        // Made on this computer; it lives in this scope's cache until the next cloud list replaces it.
        item = local->store().createFinanceCatalogItem(kind, label, iconKey, color);
    }
    local->financeCache().upsertCatalogItem(item, locale_.get());
    return item;
}

QList<YFinanceProviderIconSearchResult> HybridProjectDataStore::searchFinanceProviderIcons(const QString& query,
                                                                                           qint64 limit,
                                                                                           const CancellationToken& cancel)
{
    try {
        return cloudStore().searchFinanceProviderIcons(query, limit, cancel);
    } catch (const std::exception&) {
        return {};
    }
}

QList<YFxRate> HybridProjectDataStore::listFxRates(const QString& baseCurrency, const QString& from, const QString& to,
                                                   const QStringList& quoteCurrencies)
{
    const std::shared_ptr<HybridLocalScope> local = scope();
    try {
        QList<YFxRate> rates = cloudStore().listFxRates(baseCurrency, from, to, quoteCurrencies);
        local->financeCache().saveFxRates(rates, baseCurrency);
        return rates;
    } catch (const std::exception&) {
    }
    QList<YFxRate> cached = local->financeCache().loadFxRates(baseCurrency, from, to, quoteCurrencies);
    if (!cached.isEmpty())
        return cached;
    return local->store().listFxRates(baseCurrency, from, to, quoteCurrencies);
}

} // namespace yorvane
