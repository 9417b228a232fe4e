/*
 * Tests how the store under test routes finance calls between a cloud store, the cache of the
 * current scope and that scope's local store, and when it opens a new scope. The first test builds
 * a real LocalStoreScope on disk; the others drive the fixture's store against fakes. They fill a
 * fake's preset answers, call the store, then look at the result, the cache and which fakes were
 * called. Going offline means installing a cloud hook that throws, and it stays in force until the
 * hook is replaced.
 */
#include "hybrid_fixture.h"

#include "store/hybrid/local_store_scope.h"

#include <QDateTime>

#include <filesystem>
#include <future>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using HybridScopeTest = HybridStoreTest;

// Each call draws a new random id, so two items with the same label still differ. A test that
// compares items keeps the one it made. The key is the lower-cased label: "Rent" gives "rent".
YFinanceCatalogItem catalogItem(const QString& label)
{
    YFinanceCatalogItem item;
    item.id = QUuid::createUuid();
    item.kind = YFinanceCatalogKind::expenseCategory;
    item.label = label;
    item.key = label.toLower();
    item.createdAt = item.updatedAt = QDateTime(QDate(2026, 11, 1), QTime(8, 0), Qt::UTC);
    return item;
}

// How many descriptors of this process are open on the file.
int openDescriptorsOf(const QString& file)
{
    namespace fs = std::filesystem;
    // The links under /proc/self/fd hold resolved absolute paths, so the wanted path is resolved
    // too. canonical() throws when the file does not exist, so the file must have been created
    // before this is called.
    const fs::path wanted = fs::canonical(fs::path(file.toStdString()));
    int open = 0;
    std::error_code failed;
    for (const fs::directory_entry& fd : fs::directory_iterator("/proc/self/fd", failed)) {
        std::error_code unreadable;
        // A link that can't be read yields an empty path, which never equals the wanted one, so it
        // is skipped.
        if (fs::read_symlink(fd.path(), unreadable) == wanted)
            ++open;
    }
    return open;
}

// The routing store's half of a scope and the scope's local store answer from one finance cache object: one
// connection to its file, so a write of one is never held up by the other's lock.
TEST_F(HybridScopeTest, theScopeAndItsLocalStoreShareOneFinanceCache)
{
    const QString storeFile = path(u"scope/store.sqlite"_s);
    LocalStoreScope scope(u"email-ana@example.test"_s, storeFile);
    scope.financeCache().saveCatalog(YFinanceCatalogKind::expenseCategory, {catalogItem(u"Rent"_s)});
    const QList<YFinanceCatalogItem> read = scope.store().listFinanceCatalogItems(YFinanceCatalogKind::expenseCategory);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first().label, u"Rent"_s);
    EXPECT_EQ(&scope.financeCache(), &scope.localStore().financeCache());
    // Comparing addresses alone would miss a second connection opened elsewhere in the process;
    // the descriptor count catches it.
    EXPECT_EQ(openDescriptorsOf(LocalFinanceCacheStore::filePathBeside(storeFile)), 1);
}

TEST_F(HybridScopeTest, aScopeIsOpenedOnlyWhenItsKeyChanges)
{
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(store->localDataScopeKey(), u"signed-out"_s);

    store->configureLocalDataScope(u"email-ana@example.test"_s);
    // Trimmed and lower-cased, this is the key already in use, so the count stays at 2:
    // signed-out, then ana.
    store->configureLocalDataScope(u"  EMAIL-Ana@Example.test "_s);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(local().key, store->localDataScopeKey());

    // Nothing left after normalizing: the signed-out scope, opened again from its files.
    store->configureLocalDataScope(u"   "_s);
    EXPECT_EQ(store->localDataScopeKey(), u"signed-out"_s);
    EXPECT_EQ(opened.size(), 3);
    EXPECT_EQ(local().key, u"signed-out"_s);
}

TEST_F(HybridScopeTest, aCallKeepsTheStoreAndCacheItStartedWith)
{
    // Holding the pointer keeps the first scope readable after the store has switched away from
    // it.
    const std::shared_ptr<FakeLocalScope> first = opened.last();
    first->recorder.catalog = {};
    cloud().catalog = {catalogItem(u"Rent"_s)};
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Runs on the worker thread and parks the call inside the cloud. A promise can be set only
    // once, so the hook allows for a single cloud call.
    cloud().onCall = [&](const QString&) {
        entered.set_value();
        released.wait();
    };

    auto running = std::async(std::launch::async,
                              [&] { return store->listFinanceCatalogItems(YFinanceCatalogKind::expenseCategory); });
    // Without this wait the scope could change before the call had picked its store and cache. The
    // switch must also return while the call is still parked, since release comes after it.
    entered.get_future().wait();
    store->configureLocalDataScope(u"email-bo@example.test"_s);
    release.set_value();
    // Joins the worker before the caches are read, and rethrows anything the call threw.
    running.get();

    // The cloud answer went to the cache of the scope the call started in, never to the new one.
    EXPECT_TRUE(first->cache.loadCatalog(YFinanceCatalogKind::expenseCategory).has_value());
    EXPECT_FALSE(local().cache.loadCatalog(YFinanceCatalogKind::expenseCategory).has_value());
    EXPECT_NE(&local(), first.get());
}

// Everything but the quote and day is fixed, so a rate built again from the same arguments can be
// compared with a stored one.
YFxRate rate(const QString& quote, const QString& day)
{
    return {u"ecb"_s, u"USD"_s, quote, day, u"0.9"_s, QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC)};
}

void offline(RecordingStore& cloud)
{
    cloud.onCall = [](const QString&) { throw Error(u"Offline."_s); };
}

constexpr YFinanceCatalogKind kKind = YFinanceCatalogKind::expenseCategory;

TEST_F(HybridScopeTest, theCatalogComesFromTheCloudElseTheCacheElseTheLocalStore)
{
    const QList<YFinanceCatalogItem> online{catalogItem(u"Rent"_s), catalogItem(u"Food"_s)};
    cloud().catalog = online;
    EXPECT_EQ(store->listFinanceCatalogItems(kKind), online);
    EXPECT_EQ(local().cache.loadCatalog(kKind), online);

    offline(cloud());
    EXPECT_EQ(store->listFinanceCatalogItems(kKind), online);
    // The list saved by the online call was enough; the local store is asked only when the cache
    // has nothing to give.
    EXPECT_FALSE(local().recorder.wasCalled());

    // A stored empty list does not count: the local store answers (with the built-in rows).
    local().cache.saveCatalog(kKind, {});
    local().recorder.catalog = {catalogItem(u"Built in"_s)};
    EXPECT_EQ(store->listFinanceCatalogItems(kKind), local().recorder.catalog);
}

TEST_F(HybridScopeTest, aCatalogItemMadeOfflineIsKeptInTheCache)
{
    offline(cloud());
    local().recorder.createdCatalogItem = catalogItem(u"Car wash"_s);
    EXPECT_EQ(store->createFinanceCatalogItem(kKind, u" Car wash "_s, std::nullopt, std::nullopt),
              local().recorder.createdCatalogItem);
    EXPECT_TRUE(local().cache.loadCatalog(kKind)->contains(local().recorder.createdCatalogItem));

    // Clears the throwing hook, so the cloud answers again and its new item must reach the cache
    // as well.
    cloud().onCall = nullptr;
    cloud().createdCatalogItem = catalogItem(u"Gym"_s);
    EXPECT_EQ(store->createFinanceCatalogItem(kKind, u"Gym"_s, std::nullopt, std::nullopt),
              cloud().createdCatalogItem);
    EXPECT_TRUE(local().cache.loadCatalog(kKind)->contains(cloud().createdCatalogItem));
}

TEST_F(HybridScopeTest, ratesSeenOnlineAreAnsweredOffline)
{
    cloud().rates = {rate(u"EUR"_s, u"2026-12-01"_s), rate(u"GBP"_s, u"2026-12-01"_s)};
    EXPECT_EQ(store->listFxRates(u"usd"_s, u"2026-12-01"_s, u"2026-12-02"_s, {u"EUR"_s, u"GBP"_s}), cloud().rates);

    offline(cloud());
    // The base and quote match in either case, and the cached GBP rate is filtered out. One cached
    // day, 2026-12-01, is enough to answer the two-day range.
    EXPECT_EQ(store->listFxRates(u"USD"_s, u"2026-12-01"_s, u"2026-12-02"_s, {u"eur"_s}),
              QList<YFxRate>{rate(u"EUR"_s, u"2026-12-01"_s)});
    EXPECT_FALSE(local().recorder.wasCalled());

    // Nothing cached for those days: the local store's answer.
    EXPECT_TRUE(store->listFxRates(u"USD"_s, u"2027-01-01"_s, u"2027-01-02"_s, {}).isEmpty());
    // Exactly one call shows that the earlier cached answer never reached the local store.
    EXPECT_EQ(local().recorder.calls(), QStringList{u"listFxRates"_s});

    EXPECT_TRUE(store->searchFinanceProviderIcons(u"net"_s, 5).isEmpty());
}

TEST_F(HybridScopeTest, demoModeAnswersFinanceLookupsWithoutTheNetwork)
{
    local().cache.saveCatalog(kKind, {catalogItem(u"Cached"_s)});
    demo = true;
    EXPECT_EQ(store->listFinanceCatalogItems(kKind).size(), 1);
    EXPECT_TRUE(store->searchFinanceProviderIcons(u"net"_s, 5).isEmpty());
    // The cloud is not offline here, so only this check proves that demo mode skipped it.
    EXPECT_FALSE(cloud().wasCalled());
}

} // namespace
} // namespace yorvane::test
