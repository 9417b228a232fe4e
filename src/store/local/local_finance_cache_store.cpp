/*
 * Caches finance catalogs and exchange rates in an SQLite file that belongs to a data scope. The
 * constructor settles the path and opens one Connection, which copies of the store share. Loads
 * and saves pass their work to Connection::run(), which serialises them, wraps each in a
 * transaction and turns a failure into a fallback value, so callers see a missing entry and not an
 * error. A catalog is one JSON text per kind; rates are one row per base, quote and day.
 */
#include "store/local/local_finance_cache_store.h"

#include "core/error.h"
#include "core/icu_locale.h"
#include "model/finance/finance_catalog_defaults.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_private_files.h"
#include "store/local/local_store_log.h"
#include "store/local/sqlite_database.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <exception>
#include <mutex>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

constexpr int schemaVersion = 1;
constexpr int busyTimeoutMilliseconds = 5000;

const QString kFileName = u"finance-cache.sqlite"_s;

void createSchema(SqliteDatabase& database)
{
    const int found = database.userVersion();
    if (found == schemaVersion)
        return;
    // SQLite reports version 0 for a new file, which is the one case where tables are made.
    // Another number throws, and the constructor then leaves the cache without a database.
    if (found != 0)
        throw std::runtime_error("finance cache file of another version");
    // quote_key holds the upper-case quote while quote_currency keeps the spelling received, so
    // "usd" and "USD" for one base and day share a row. The version is set in the same transaction
    // as the tables, so neither is committed without the other.
    database.exec(u"CREATE TABLE IF NOT EXISTS catalog (kind TEXT PRIMARY KEY NOT NULL, items TEXT NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS fx_rates (base TEXT NOT NULL, quote_key TEXT NOT NULL,"
                  " rate_date TEXT NOT NULL, provider TEXT NOT NULL, base_currency TEXT NOT NULL,"
                  " quote_currency TEXT NOT NULL, rate TEXT NOT NULL, fetched_at INTEGER NOT NULL,"
                  " PRIMARY KEY (base, quote_key, rate_date)) WITHOUT ROWID;");
    database.setUserVersion(schemaVersion);
}

QString encodeCatalog(const QList<YFinanceCatalogItem>& items)
{
    QJsonArray array;
    for (const YFinanceCatalogItem& item : items)
        array.append(item.toJson());
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Nothing when the text is no array of items: one unreadable item makes the whole list count as absent.
std::optional<QList<YFinanceCatalogItem>> decodeCatalog(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return std::nullopt;
    QList<YFinanceCatalogItem> items;
    for (const QJsonValue& value : document.array()) {
        if (!value.isObject())
            return std::nullopt;
        items.append(YFinanceCatalogItem::fromJson(value.toObject()));
    }
    return items;
}

} // namespace

// The one connection that copies share; every use holds the mutex. Without a database (the file could not
// be opened) every read finds nothing and every write is dropped.
class LocalFinanceCacheStore::Connection {
public:
    // `scopeKey` names the cache in the log: its path holds the person's e-mail address.
    Connection(const QString& path, const QString& scopeKey)
    {
        try {
            if (path.isEmpty())
                throw std::runtime_error("no data folder for this scope");
            if (!LocalPrivateFiles::makeFolder(QFileInfo(path).absolutePath()))
                throw std::runtime_error("folder could not be created");
            // The file exists with its final mode before SQLite opens it, because SQLite gives the
            // -wal and -shm files the mode of the database file.
            LocalPrivateFiles::createFile(path);
            LocalPrivateFiles::narrowFile(path);
            auto database = std::make_unique<SqliteDatabase>(path);
            database->setBusyTimeout(busyTimeoutMilliseconds);
            // Has to come before the transaction: SQLite cannot switch to WAL inside one. The busy
            // timeout is already set, so a lock held by another connection is waited for here too.
            database->exec(u"PRAGMA journal_mode = WAL");
            SqliteTransaction transaction(*database);
            createSchema(*database);
            transaction.commit();
            // Assigned last, so a step that throws earlier leaves the member null and run()
            // answers with fallbacks. The move changes only the owner of the database object, not
            // its address, so the transaction's reference holds until the block ends.
            database_ = std::move(database);
        } catch (const std::exception& error) {
            qCWarning(lcLocalStore) << "The finance cache of" << LocalDataScope::logName(scopeKey) << "is unavailable:"
                                    << error.what();
        }
    }

    // Runs `work` on the database inside one transaction; on any failure logs it and returns `fallback`.
    // Writes take the write lock at once; reads (`deferred`) run in a read transaction, which never waits
    // for the other connection to the file, so a read never falls back to no data while a write runs.
    template <class Result, class Work>
    Result run(const char* what, Result fallback, Work&& work,
               SqliteTransaction::Mode mode = SqliteTransaction::Mode::immediate)
    {
        // Held during the whole of `work`, which therefore must not call run() or a method that
        // does: the mutex is not recursive.
        std::lock_guard lock(mutex_);
        if (!database_)
            return fallback;
        try {
            SqliteTransaction transaction(*database_, mode);
            // The result is returned only after the commit; if that throws, it is discarded for
            // the fallback.
            Result result = work(*database_);
            transaction.commit();
            return result;
        } catch (const Error& error) {
            qCWarning(lcLocalStore) << "Finance cache:" << what << "failed:" << error.message();
        } catch (const std::exception& error) {
            qCWarning(lcLocalStore) << "Finance cache:" << what << "failed:" << error.what();
        }
        return fallback;
    }

private:
    std::mutex mutex_;
    std::unique_ptr<SqliteDatabase> database_;
};

LocalFinanceCacheStore::LocalFinanceCacheStore(const QString& dataScopeKey, const std::optional<QString>& filePath)
    : scopeKey_(LocalDataScope::normalizedScopeKey(dataScopeKey))
{
    QString path = filePath.value_or(QString());
    // An empty path counts as no path. If the scope has no default folder either, the path stays
    // empty, and Connection logs that and runs without a database.
    if (path.isEmpty()) {
        // Where the local store of the scope keeps it, so the routing store's cache and the local store's
        // are one.
        const QString folder = LocalDataScope::defaultDirectory(scopeKey_);
        if (!folder.isEmpty())
            path = filePathBeside(LocalDataScope::storeFilePath(folder));
    }
    connection_ = std::make_shared<Connection>(path, scopeKey_);
}

QString LocalFinanceCacheStore::filePathBeside(const QString& storeFilePath)
{
    return QFileInfo(storeFilePath).dir().filePath(kFileName);
}

const QString& LocalFinanceCacheStore::scopeKey() const
{
    return scopeKey_;
}

// ---- Catalog ----

namespace {

std::optional<QList<YFinanceCatalogItem>> readCatalog(SqliteDatabase& database, YFinanceCatalogKind kind)
{
    SqliteStatement& statement = database.cached(u"SELECT items FROM catalog WHERE kind = ?1");
    statement.bind(1, wireString(kind));
    // No row, text that is no list of items and a parse that throws std::exception all give
    // nothing. A stored "[]" is different: it gives an empty list, which callers do not replace
    // with defaults.
    if (!statement.step())
        return std::nullopt;
    const QString text = statement.text(0);
    // Reset before parsing, so the cached statement does not stay on its row when decoding fails.
    statement.reset();
    try {
        return decodeCatalog(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void writeCatalog(SqliteDatabase& database, YFinanceCatalogKind kind, const QList<YFinanceCatalogItem>& items)
{
    SqliteStatement& statement = database.cached(u"INSERT OR REPLACE INTO catalog (kind, items) VALUES (?1, ?2)");
    statement.bind(1, wireString(kind));
    statement.bind(2, encodeCatalog(items));
    statement.run();
}

} // namespace

std::optional<QList<YFinanceCatalogItem>> LocalFinanceCacheStore::loadCatalog(YFinanceCatalogKind kind) const
{
    return connection_->run(
        "reading the catalog", std::optional<QList<YFinanceCatalogItem>>(),
        [&](SqliteDatabase& database) { return readCatalog(database, kind); }, SqliteTransaction::Mode::deferred);
}

void LocalFinanceCacheStore::saveCatalog(YFinanceCatalogKind kind, const QList<YFinanceCatalogItem>& items) const
{
    // The fallback equals the success value, and the result is ignored: a failed save shows only
    // in the log.
    connection_->run("storing the catalog", true, [&](SqliteDatabase& database) {
        writeCatalog(database, kind, items);
        return true;
    });
}

QList<YFinanceCatalogItem> LocalFinanceCacheStore::catalogOrDefaults(YFinanceCatalogKind kind) const
{
    return loadCatalog(kind).value_or(FinanceCatalogDefaults::items(kind));
}

void LocalFinanceCacheStore::upsertCatalogItem(const YFinanceCatalogItem& item, const QString& localeId) const
{
    // Reading, changing and writing back share one immediate transaction, so another connection to
    // the file cannot store a list in between and have it overwritten. The first item for a kind
    // is added to the defaults, which are then stored with it.
    connection_->run("storing a catalog item", true, [&](SqliteDatabase& database) {
        QList<YFinanceCatalogItem> items
            = readCatalog(database, item.kind).value_or(FinanceCatalogDefaults::items(item.kind));
        // An old entry gives way when it has the same id, or the same source and key under another
        // id. An item with id 9 thus replaces one with id 4 if both have the same kind, source and
        // key.
        items.removeIf([&](const YFinanceCatalogItem& old) {
            return old.id == item.id || (old.kind == item.kind && old.source == item.source && old.key == item.key);
        });
        items.append(item);
        // The whole list is sorted again for this locale; being appended last, the new item
        // follows others whose labels compare equal.
        std::stable_sort(items.begin(), items.end(), [&](const YFinanceCatalogItem& a, const YFinanceCatalogItem& b) {
            return icu::compare(a.label, b.label, localeId) < 0;
        });
        writeCatalog(database, item.kind, items);
        return true;
    });
}

// ---- Exchange rates ----

void LocalFinanceCacheStore::saveFxRates(const QList<YFxRate>& rates, const QString& baseCurrency) const
{
    const QString base = baseCurrency.toUpper();
    connection_->run("storing exchange rates", true, [&](SqliteDatabase& database) {
        SqliteStatement& insert = database.cached(
            u"INSERT OR REPLACE INTO fx_rates (base, quote_key, rate_date, provider, base_currency, quote_currency,"
            " rate, fetched_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        for (const YFxRate& rate : rates) {
            // The row is filed under the base the caller asked for, in upper case; the rate's own
            // base goes into base_currency and is checked on loading.
            insert.bind(1, base);
            insert.bind(2, rate.quoteCurrency.toUpper());
            insert.bind(3, rate.rateDate);
            insert.bind(4, rate.provider);
            insert.bind(5, rate.baseCurrency);
            insert.bind(6, rate.quoteCurrency);
            insert.bind(7, rate.rate);
            insert.bind(8, rate.fetchedAt.toMSecsSinceEpoch());
            insert.run();
            // The one cached statement serves every rate, and SQLite refuses new bindings until it
            // is reset.
            insert.reset();
        }
        // Only the newest days of this base stay.
        SqliteStatement& prune = database.cached(
            u"DELETE FROM fx_rates WHERE base = ?1 AND rate_date NOT IN (SELECT DISTINCT rate_date FROM fx_rates"
            " WHERE base = ?1 ORDER BY rate_date DESC LIMIT ?2)");
        // The limit counts distinct days, not rows: with a limit of 2 and rates for the 1st, 2nd
        // and 3rd, all quotes of the 1st go. Days are compared as text, so the order follows the
        // calendar only for fixed-width, year-first dates. Other bases are untouched.
        prune.bind(1, base);
        prune.bind(2, maxRateDays);
        prune.run();
        return true;
    });
}

QList<YFxRate> LocalFinanceCacheStore::loadFxRates(const QString& baseCurrency, const QString& from,
                                                   const QString& to, const QStringList& quoteCurrencies) const
{
    const QString base = baseCurrency.toUpper();
    QSet<QString> wanted;
    for (const QString& quote : quoteCurrencies)
        wanted.insert(quote.toUpper());
    return connection_->run("reading exchange rates", QList<YFxRate>(), [&](SqliteDatabase& database) {
        SqliteStatement& select = database.cached(
            u"SELECT provider, base_currency, quote_currency, rate_date, rate, fetched_at FROM fx_rates"
            " WHERE base = ?1 AND rate_date >= ?2 AND rate_date <= ?3 ORDER BY rate_date, quote_currency");
        // Both ends of the range are included, and `from` after `to` finds nothing. The bounds are
        // compared as text too, so they need the format of the stored dates.
        select.bind(1, base);
        select.bind(2, from);
        select.bind(3, to);
        QList<YFxRate> out;
        while (select.step()) {
            YFxRate rate;
            rate.provider = select.text(0);
            rate.baseCurrency = select.text(1);
            rate.quoteCurrency = select.text(2);
            rate.rateDate = select.text(3);
            rate.rate = select.text(4);
            rate.fetchedAt = QDateTime::fromMSecsSinceEpoch(select.int64(5), Qt::UTC);
            // A row can be filed under the requested base although its own base differs; such a
            // rate is left out.
            if (rate.baseCurrency.toUpper() != base)
                continue;
            // An empty set means that no quotes were named, and every quote passes. The filter is
            // applied here, so the cached SQL stays the same for any number of quotes.
            if (!wanted.isEmpty() && !wanted.contains(rate.quoteCurrency.toUpper()))
                continue;
            out.append(std::move(rate));
        }
        return out;
    }, SqliteTransaction::Mode::deferred);
}

} // namespace yorvane
