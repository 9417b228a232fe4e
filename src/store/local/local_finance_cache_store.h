#pragma once

// The finance catalog and exchange rates of one data scope, kept on this computer so that finance screens
// still work when the backend cannot be reached. The routing store writes every list the cloud returns and
// reads it back when a cloud call fails; the local store answers its own catalog and rate requests from it.
//
// Storage: a small SQLite file of its own beside the scope's store file, so that updating one currency's
// rates never rewrites everything else. Catalog lists are one short row per kind; rates are one row each,
// at most one per base, quote currency and day, and only the newest `maxRateDays` days of each base
// currency are kept, so the file cannot grow for ever.
//
// Threads: copies share one connection behind one mutex. A scope's local store makes the one object of its
// file, which the routing store's half of the scope answers with too; two objects of the same file (two
// copies of Yorvane) are two connections and see each other's writes. A read-then-write (an upsert, a rate
// merge) is one transaction, so concurrent updates never lose one another.
//
// Never reports an error: a file that cannot be opened, a row that does not decode or a failed write is
// logged and counts as no data (catalog reads then give the built-in items).

#include "model/finance/finance_catalog_item.h"
#include "model/finance/fx_rate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace yorvane {

class LocalFinanceCacheStore {
public:
    static constexpr int maxRateDays = 400;

    // The cache of a data scope (normalized like the local store's scope key), beside the scope's default
    // store file, or in the file given.
    explicit LocalFinanceCacheStore(const QString& dataScopeKey, const std::optional<QString>& filePath = {});

    // The file beside a local store file.
    static QString filePathBeside(const QString& storeFilePath);

    const QString& scopeKey() const;

    // ---- Catalog ----

    // The stored list of a kind; nothing when none was stored (a stored empty list is an empty list).
    std::optional<QList<YFinanceCatalogItem>> loadCatalog(YFinanceCatalogKind kind) const;
    // Replaces the list of a kind, in the order given.
    void saveCatalog(YFinanceCatalogKind kind, const QList<YFinanceCatalogItem>& items) const;
    // The stored list of a kind, or the built-in items of the kind when none was stored.
    QList<YFinanceCatalogItem> catalogOrDefaults(YFinanceCatalogKind kind) const;
    // Inserts or replaces one item in the list of its kind (starting from the built-in items when nothing is
    // stored): an item with the same id, or the same kind, source and key, is replaced. The list stays
    // sorted by label, compared without case in `localeId`; equal labels keep their order, so the
    // new item goes after them.
    void upsertCatalogItem(const YFinanceCatalogItem& item, const QString& localeId) const;

    // ---- Exchange rates ----

    // Merges rates into the cache of a base currency (any case): a rate replaces the stored one of the same
    // quote currency (any case) and day, whatever its provider; a later rate in the list wins over an
    // earlier one. Then days older than the newest `maxRateDays` days of that base are dropped.
    void saveFxRates(const QList<YFxRate>& rates, const QString& baseCurrency) const;
    // The cached rates of a base currency from `from` to `to` (day keys, both included), limited to the
    // quote currencies listed (any case) unless the list is empty; by day, then quote currency. A rate whose
    // own base differs from the one asked for is never returned.
    QList<YFxRate> loadFxRates(const QString& baseCurrency, const QString& from, const QString& to,
                               const QStringList& quoteCurrencies) const;

private:
    class Connection;
    QString scopeKey_;
    std::shared_ptr<Connection> connection_;
};

} // namespace yorvane
