#include "app/production_setup.h"
#include "backend/api_client.h"
#include "core/async.h"
#include "demo/marketing_demo_mode.h"
#include "platform/in_memory_secret_store.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_project_data_store.h"
#include "store/local_store_file_notice.h"
#include "store/project_data_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QScopeGuard>

#include <atomic>
#include <optional>

namespace yorvane {
namespace {

// A keyring that counts every call made to it.
class CountingSecretStore : public InMemorySecretStore {
public:
    std::optional<QString> load(const SecretKey& key) override
    {
        ++calls;
        return InMemorySecretStore::load(key);
    }
    void save(const SecretKey& key, const QString& secret) override
    {
        ++calls;
        InMemorySecretStore::save(key, secret);
    }
    void remove(const SecretKey& key) override
    {
        ++calls;
        InMemorySecretStore::remove(key);
    }

    std::atomic<int> calls = 0;
};

struct KeyringCase {
    const char* name;
    bool demo;
    QString stored;
    std::optional<QString> bearer;
    // What the keyring holds once the client has started.
    std::optional<QString> kept;
};

// A demo start reads, writes and clears nothing in the keyring, so a real sign-in kept there outlives it;
// any other start reads the token kept there (and drops one that is no token).
TEST(ProductionSetupTest, OnlyAStartOutsideTheDemoUsesTheKeyring)
{
    const QString token = "header.payload.signature";
    const SecretKey key{KeychainSessionTokenStore::kService, KeychainSessionTokenStore::kAccount};
    const KeyringCase cases[] = {
        {"account, a token kept", false, token, token, token},
        {"account, no token kept", false, "not a token", std::nullopt, std::nullopt},
        {"demo, a token kept", true, token, std::nullopt, token},
        {"demo, no token kept", true, "not a token", std::nullopt, "not a token"},
    };
    for (const KeyringCase& row : cases) {
        SCOPED_TRACE(row.name);
        auto keyring = std::make_shared<CountingSecretStore>();
        keyring->InMemorySecretStore::save(key, row.stored);

        const std::shared_ptr<APIClient> client = backendClient(row.demo, keyring);
        EXPECT_EQ(client->bearerToken(), row.bearer);
        if (row.demo) {
            // Signing in during the demo keeps the token for this run only.
            EXPECT_FALSE(client->setBearerToken("other.signed.token").has_value());
            EXPECT_EQ(client->bearerToken(), "other.signed.token");
            client->setBearerToken(std::nullopt);
            EXPECT_EQ(keyring->calls, 0);
        }
        EXPECT_EQ(keyring->InMemorySecretStore::load(key), row.kept);
    }
}

// The production setup as a demo start makes it, in a folder of its own.
class ProductionStoreTest : public test::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        qputenv("YORVANE_MARKETING_DEMO", "1");
        setup = productionSetup();
        data = setup.makeProjectData(setup.client);
    }
    void TearDown() override { qunsetenv("YORVANE_MARKETING_DEMO"); }

    AppStateSetup setup;
    ProjectDataBinding data;
};

// A demo start switches the routing store to the demo scope on the GUI thread before the seeding runs on a
// worker: the switch opens no file, and once seeded the workspace is read through the routing store.
TEST_F(ProductionStoreTest, TheDemoScopeOpensAtItsFirstUseAndReadsTheSeededWorkspace)
{
    const QString folder = LocalDataScope::defaultDirectory(MarketingDemoMode::localScopeKey());

    data.configureLocalDataScope(setup.demo.scopeKey);
    EXPECT_FALSE(QFileInfo::exists(folder));

    setup.demo.seed(QTimeZone::utc());
    EXPECT_EQ(data.store->listProjects().size(), 6);
}

// A scope whose file is there is opened on a worker as soon as the state switches to it, not by the first
// screen's first read; what another connection commits afterwards (the demo's seeding) is still read.
TEST_F(ProductionStoreTest, AScopeWhoseFileIsThereOpensAtTheSwitchAndReadsWhatIsWrittenAfter)
{
    const QString file = LocalDataScope::storeFilePath(LocalDataScope::defaultDirectory(setup.demo.scopeKey));
    // An empty store, closed again: no write-ahead log is left beside it until a connection opens it.
    { LocalProjectDataStore made(setup.demo.scopeKey); }
    ASSERT_TRUE(QFileInfo::exists(file));
    ASSERT_FALSE(QFileInfo::exists(file + QStringLiteral("-wal")));

    data.configureLocalDataScope(setup.demo.scopeKey);
    ASSERT_TRUE(asyncPool().waitForDone(10000));
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral("-wal")));

    setup.demo.seed(QTimeZone::utc());
    EXPECT_EQ(data.store->listProjects().size(), 6);
}

// A store file that cannot be used is told through the routing store the window asks, as the store itself
// tells it: the person learns why their projects are missing and where the file is.
TEST_F(ProductionStoreTest, ADamagedStoreFileIsToldThroughTheRoutingStore)
{
    const QString file = LocalDataScope::storeFilePath(LocalDataScope::defaultDirectory(setup.demo.scopeKey));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(8192, 'x'));
    damaged.close();

    data.configureLocalDataScope(setup.demo.scopeKey);
    auto* notices = dynamic_cast<LocalStoreNotices*>(data.store.get());
    ASSERT_NE(notices, nullptr);
    const std::optional<LocalStoreFileNotice> notice = notices->takeFileNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->kind, LocalStoreFileNotice::Kind::damaged);
    EXPECT_EQ(QFileInfo(notice->file).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    ASSERT_TRUE(asyncPool().waitForDone(10000));
}

} // namespace
} // namespace yorvane
