/*
 * Checks the cache of finance catalogs and exchange rates that lies in a file beside the project
 * store. Most tests write through a LocalFinanceCacheStore and read back through the project store
 * or a second cache object, which works because both are opened on the same path and account.
 * Catalogs are kept as one list per kind, with built-in items as the fallback when nothing
 * readable is stored; rates are kept per base currency, merged by quote and day and trimmed to a
 * number of days. The rest covers writes from several threads and damaged data.
 */
#include "local_store_fixture.h"
#include "model/current_locale.h"

#include "model/finance/finance_catalog_defaults.h"
#include "store/local/local_finance_cache_store.h"
#include "store/local/sqlite_database.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTimeZone>

#include <thread>
#include <vector>

namespace yorvane {
namespace {

using test::LocalStoreTest;

// The kind the tests write to; incomeSource serves once as the kind that was left alone.
const auto kKind = YFinanceCatalogKind::expenseCategory;

class LocalFinanceCacheTest : public LocalStoreTest {
protected:
    void SetUp() override
    {
        LocalStoreTest::SetUp();
        // The locale id is set through a free function and not on the store, so it would outlast
        // this fixture if TearDown didn't set it to C again.
        setCurrentLocaleId(QStringLiteral("en_US"));
    }
    void TearDown() override
    {
        setCurrentLocaleId(QStringLiteral("C"));
        LocalStoreTest::TearDown();
    }
    // Derived from the store's own path, so that what cache() writes is what store() lists.
    QString cachePath() const { return LocalFinanceCacheStore::filePathBeside(storePath()); }
    // Builds a new object per call. A save followed by a load in these tests therefore passes
    // between two objects, and nothing kept inside one of them could make it succeed.
    LocalFinanceCacheStore cache() const { return LocalFinanceCacheStore(QString("test@example.com"), cachePath()); }

    // The default id is evaluated anew at each call, so two items share an id only if the caller
    // passes one. The timestamps are constant.
    static YFinanceCatalogItem item(const char* label, const char* key,
                                    YFinanceCatalogSource source = YFinanceCatalogSource::user,
                                    QUuid id = QUuid::createUuid())
    {
        YFinanceCatalogItem out;
        out.id = id;
        out.kind = kKind;
        out.source = source;
        out.key = QString(key);
        out.label = QString(label);
        out.createdAt = out.updatedAt = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
        return out;
    }
    // The rate's value stays text, so 0.9 is compared as written and not as a floating-point
    // number. The constant timestamp lets a rate built later compare equal to one that was stored.
    static YFxRate rate(const char* quote, const char* day, const char* value, const char* provider = "ecb",
                        const char* base = "USD")
    {
        return YFxRate{QString(provider), QString(base), QString(quote), QString(day), QString(value),
                       QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC)};
    }
    static QStringList labels(const QList<YFinanceCatalogItem>& items)
    {
        QStringList out;
        for (const YFinanceCatalogItem& i : items)
            out << i.label;
        return out;
    }
    // Joins a rate's id and value, for example ecb-USD-EUR-2025-01-01=0.91, so one comparison
    // covers provider, base, quote, day, value and the order of the list.
    static QStringList ids(const QList<YFxRate>& rates)
    {
        QStringList out;
        for (const YFxRate& r : rates)
            out << r.id() + QLatin1Char('=') + r.rate;
        return out;
    }
};

TEST_F(LocalFinanceCacheTest, CatalogFallsBackToBuiltInsAndKeepsAStoredEmptyList)
{
    EXPECT_EQ(store().listFinanceCatalogItems(kKind), FinanceCatalogDefaults::items(kKind));
    // Saving an empty list is different from saving nothing: from here on this kind lists as
    // empty, while incomeSource still shows its built-in items.
    cache().saveCatalog(kKind, {});
    EXPECT_TRUE(store().listFinanceCatalogItems(kKind).isEmpty());
    EXPECT_EQ(store().listFinanceCatalogItems(YFinanceCatalogKind::incomeSource),
              FinanceCatalogDefaults::items(YFinanceCatalogKind::incomeSource));

    // A list written whole keeps the caller's order and survives reopening.
    const QList<YFinanceCatalogItem> whole{item("zeta", "z"), item("Alpha", "a")};
    // Replaces the empty list stored above. Zeta before Alpha survives because saveCatalog doesn't
    // sort; upsertCatalogItem does.
    cache().saveCatalog(kKind, whole);
    reopen();
    EXPECT_EQ(store().listFinanceCatalogItems(kKind), whole);
}

TEST_F(LocalFinanceCacheTest, UpsertReplacesByIdOrKindSourceAndKeyAndSortsStably)
{
    const QList<YFinanceCatalogItem> builtIns = FinanceCatalogDefaults::items(kKind);
    ASSERT_FALSE(builtIns.isEmpty());
    const YFinanceCatalogItem builtIn = builtIns.first();

    // Into nothing stored: the built-in items plus the new one, sorted by label.
    const YFinanceCatalogItem sameKeyAsBuiltIn = item("My own", builtIn.key.toUtf8().constData());
    cache().upsertCatalogItem(sameKeyAsBuiltIn, "en");
    QList<YFinanceCatalogItem> stored = *cache().loadCatalog(kKind);
    EXPECT_EQ(stored.size(), builtIns.size() + 1);
    EXPECT_TRUE(stored.contains(builtIn)) << "a user item with a built-in's key keeps the built-in beside it";
    // Stable sorting leaves an ordered list as it is, so equality means the stored labels were in
    // case-insensitive order already. It can't reveal a wrong order among equal labels; the beta
    // and Beta items below do that.
    QStringList sorted = labels(stored);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(labels(stored), sorted);

    // Starts from a stored empty list, since an upsert into nothing stored would bring the
    // built-in items in again.
    cache().saveCatalog(kKind, {});
    const YFinanceCatalogItem first = item("beta", "b");
    cache().upsertCatalogItem(first, "en");
    cache().upsertCatalogItem(item("Beta", "b2"), "en");
    cache().upsertCatalogItem(item("alpha", "a"), "en");
    // The labels beta and Beta are equal without case, so the one added first stays first, while
    // alpha moves ahead although it came last.
    EXPECT_EQ(labels(*cache().loadCatalog(kKind)), (QStringList{"alpha", "beta", "Beta"}));

    struct Case {
        const char* name;
        YFinanceCatalogItem replacement;
        QStringList labels;
    };
    // The cases run in order and each builds on the list left by the one before. The first
    // replaces beta by id and gives it the key other; the second has a new id but finds that key
    // with the same source and replaces it; the third has the key too, but with the system source,
    // so the list grows to four.
    const Case cases[] = {
        {"same id, new key", item("BETA renamed", "other", YFinanceCatalogSource::user, first.id),
         {"alpha", "Beta", "BETA renamed"}},
        {"same kind, source and key, new id", item("gamma", "other"), {"alpha", "Beta", "gamma"}},
        {"same key from the other source stays beside", item("delta", "other", YFinanceCatalogSource::system),
         {"alpha", "Beta", "delta", "gamma"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cache().upsertCatalogItem(c.replacement, "en");
        EXPECT_EQ(labels(*cache().loadCatalog(kKind)), c.labels);
    }
}

TEST_F(LocalFinanceCacheTest, RatesMergePerQuoteAndDayAndLoadByRangeAndQuotes)
{
    const LocalFinanceCacheStore c = cache();
    // Saving no rates is allowed and leaves the base empty.
    c.saveFxRates({}, QString("usd"));
    EXPECT_TRUE(store().listFxRates(QString("USD"), QString("2000-01-01"), QString("2100-01-01"), {}).isEmpty());

    // The second argument names the base the batch is stored under, and usd means the same as USD.
    // The JPY rate carries EUR as its own base, so it must not come back in any USD query below.
    c.saveFxRates({rate("EUR", "2025-01-02", "0.9"), rate("GBP", "2025-01-01", "0.8"), rate("EUR", "2025-01-01", "0.91"),
                   rate("TRY", "2025-01-03", "30"), rate("JPY", "2025-01-02", "150", "ecb", "EUR")},
                  QString("usd"));
    // The same quote and day replaces the stored rate, whatever the provider and the quote's case.
    c.saveFxRates({rate("eur", "2025-01-02", "0.95", "other"), rate("EUR", "2025-01-02", "0.96", "other")},
                  QString("USD"));

    struct Case {
        const char* name;
        const char* base;
        const char* from;
        const char* to;
        QStringList quotes;
        QStringList expected;
    };
    const Case cases[] = {
        {"everything in range, by day then quote", "USD", "2025-01-01", "2025-01-03", {},
         {"ecb-USD-EUR-2025-01-01=0.91", "ecb-USD-GBP-2025-01-01=0.8", "other-USD-EUR-2025-01-02=0.96",
          "ecb-USD-TRY-2025-01-03=30"}},
        {"both ends included", "usd", "2025-01-02", "2025-01-03", {},
         {"other-USD-EUR-2025-01-02=0.96", "ecb-USD-TRY-2025-01-03=30"}},
        {"quotes in any case", "USD", "2025-01-01", "2025-01-03", {"eur"},
         {"ecb-USD-EUR-2025-01-01=0.91", "other-USD-EUR-2025-01-02=0.96"}},
        {"first day after the last", "USD", "2025-01-03", "2025-01-01", {}, {}},
        {"a rate whose own base differs is never returned", "USD", "2025-01-02", "2025-01-02", {"JPY"}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(ids(store().listFxRates(QString(k.base), QString(k.from), QString(k.to), k.quotes)), k.expected);
    }
    // The same day as both ends selects exactly that day.
    const QList<YFxRate> one = c.loadFxRates(QString("USD"), QString("2025-01-03"), QString("2025-01-03"), {});
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.first(), rate("TRY", "2025-01-03", "30"));
}

TEST_F(LocalFinanceCacheTest, KeepsOnlyTheNewestDaysOfABase)
{
    const LocalFinanceCacheStore c = cache();
    const QDate start(2024, 1, 1);
    // The days are numbered 0 to maxRateDays + 49. Keeping the newest maxRateDays drops numbers 0
    // to 49, so the oldest one left is start + 50, which is 2024-02-20.
    const int days = LocalFinanceCacheStore::maxRateDays + 50;
    QList<YFxRate> rates;
    for (int i = 0; i < days - 1; ++i) {
        const QByteArray day = start.addDays(i).toString(Qt::ISODate).toLatin1();
        // Two quotes per day show that the limit counts days and not rows: twice maxRateDays rows
        // have to remain.
        rates << rate("EUR", day.constData(), "1") << rate("GBP", day.constData(), "1");
    }
    c.saveFxRates(rates, QString("USD"));
    const QByteArray lastDay = start.addDays(days - 1).toString(Qt::ISODate).toLatin1();
    // The newest day arrives in a save of its own, so old days have to be dropped on a merge with
    // stored rates as well as within one large batch.
    c.saveFxRates({rate("EUR", lastDay.constData(), "1"), rate("GBP", lastDay.constData(), "1")}, QString("USD"));
    // Older than the USD days above, so it would be the first to go if the bases shared one limit.
    c.saveFxRates({rate("USD", "2020-01-01", "1", "ecb", "EUR")}, QString("EUR"));
    const QList<YFxRate> kept = c.loadFxRates(QString("USD"), QString("2000-01-01"), QString("2100-01-01"), {});
    ASSERT_EQ(kept.size(), 2 * LocalFinanceCacheStore::maxRateDays);
    EXPECT_EQ(kept.first().rateDate, start.addDays(50).toString(Qt::ISODate));
    EXPECT_EQ(kept.last().rateDate, start.addDays(days - 1).toString(Qt::ISODate));
    EXPECT_EQ(c.loadFxRates(QString("EUR"), QString("2000-01-01"), QString("2100-01-01"), {}).size(), 1)
        << "another base keeps its own days";
}

TEST_F(LocalFinanceCacheTest, TwoCachesOfOneScopeShareWritesAndLoseNoneUnderThreads)
{
    const LocalFinanceCacheStore routing = cache();
    const LocalFinanceCacheStore local = cache();
    // An empty stored list keeps the built-in items out of the count at the end.
    cache().saveCatalog(kKind, {});
    constexpr int perThread = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value because the loop goes on changing t. The caches
        // are captured by reference, which holds because the threads are joined before the test
        // returns. Two threads share each cache object.
        threads.emplace_back([&, t] {
            const LocalFinanceCacheStore& mine = t % 2 ? routing : local;
            for (int i = 0; i < perThread; ++i) {
                // Keys run from k0-0 to k3-24 without a repeat, so no upsert may replace another's
                // item.
                const QByteArray key = QByteArray("k") + QByteArray::number(t) + '-' + QByteArray::number(i);
                mine.upsertCatalogItem(item(key.constData(), key.constData()), "en");
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Four threads with 25 items each make 100. A kind's list is stored as a whole, so two
    // overlapping upserts that both started from the same old list would leave fewer.
    EXPECT_EQ(local.loadCatalog(kKind)->size(), 4 * perThread);
    EXPECT_EQ(store().listFinanceCatalogItems(kKind).size(), 4 * perThread);
}

TEST_F(LocalFinanceCacheTest, TheRoutingStoresCacheIsTheDefaultStoresOwn)
{
    LocalProjectDataStore local(QString(" Jane@Example.com "));
    ASSERT_TRUE(local.isAvailable());
    const QList<YFinanceCatalogItem> items{item("Mine", "mine")};
    // The account is spelled here without the spaces and capitals used above, and no path is given
    // to either object; both spellings have to lead to the same cache.
    LocalFinanceCacheStore(QString("jane@example.com")).saveCatalog(kKind, items);
    EXPECT_EQ(local.listFinanceCatalogItems(kKind), items);
}

TEST_F(LocalFinanceCacheTest, AnUnreadableRowOrFileCountsAsNothing)
{
    cache().saveCatalog(kKind, {item("x", "x")});
    {
        // The direct connection is confined to this block, so it is closed before the cache reads
        // the file again.
        SqliteDatabase database(cachePath());
        // Valid JSON with a number where the label's text belongs, so it is the decoding of the
        // item that fails and not the JSON parser.
        database.exec(u"UPDATE catalog SET items = '[{\"label\": 1}]'");
    }
    EXPECT_FALSE(cache().loadCatalog(kKind));
    // An unreadable list falls back to the built-in items, unlike a stored empty list, which stays
    // empty.
    EXPECT_EQ(store().listFinanceCatalogItems(kKind), FinanceCatalogDefaults::items(kKind));

    const QString garbage = path(QString("garbage.sqlite"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An SQLite file starts with a fixed header text, which a block of x characters lacks, so it
    // isn't accepted as a database.
    file.write(QByteArray(4096, 'x'));
    file.close();
    const LocalFinanceCacheStore broken(QString("test@example.com"), garbage);
    // Neither write may throw: with a damaged cache they have no effect, and the reads below
    // answer with no rates and with the built-in catalog.
    broken.saveFxRates({rate("EUR", "2025-01-01", "1")}, QString("USD"));
    broken.upsertCatalogItem(item("y", "y"), "en");
    EXPECT_TRUE(broken.loadFxRates(QString("USD"), QString("2025-01-01"), QString("2025-01-01"), {}).isEmpty());
    EXPECT_EQ(broken.catalogOrDefaults(kKind), FinanceCatalogDefaults::items(kKind));
}

} // namespace
} // namespace yorvane
