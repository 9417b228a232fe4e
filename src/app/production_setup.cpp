#include "app/production_setup.h"

#include "backend/api_client.h"
#include "core/async.h"
#include "core/days.h"
#include "demo/demo_workspace.h"
#include "demo/marketing_demo_content.h"
#include "demo/marketing_demo_mode.h"
#include "platform/ini_user_defaults.h"
#include "platform/linux_update_engine.h"
#include "weather/weather_configuration.h"
#include "weather/weather_services.h"
#include "features/documents/document_open_cache.h"
#include "features/documents/documents_thumbnails.h"
#include "model/current_locale.h"
#include "platform/in_memory_secret_store.h"
#include "platform/secret_service_store.h"
#include "session/social_auth_coordinator.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/hybrid/cloud_store_side.h"
#include "store/hybrid/hybrid_project_data_store.h"
#include "store/hybrid/local_store_scope.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_project_data_store.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include <mutex>

namespace yorvane {

namespace {

// The half of a data scope on this computer, opened by the first call that needs it: the state switches
// scopes on the GUI thread (at start, at sign-in and sign-out), while the calls come from the worker pool.
// Making a new store file takes tens of milliseconds, and at a demo start the seeding makes it meanwhile.
class LocalScopeOpenedOnFirstUse : public HybridLocalScope {
public:
    explicit LocalScopeOpenedOnFirstUse(QString scopeKey) : scopeKey_(std::move(scopeKey)) {}

    ProjectDataStore& store() override { return opened().store(); }
    LocalFinanceCacheStore& financeCache() override { return opened().financeCache(); }
    bool contains(RoutedRecord kind, const QUuid& id) override { return opened().contains(kind, id); }
    LocalProjectExportSnapshot exportProjectSnapshot(const QUuid& id) override
    {
        return opened().exportProjectSnapshot(id);
    }
    LocalProjectImport importCloudProjectSnapshot(const LocalProjectExportSnapshot& snapshot) override
    {
        return opened().importCloudProjectSnapshot(snapshot);
    }
    void finishCloudProjectImport(const QUuid& id) override { opened().finishCloudProjectImport(id); }
    void removeMovedProject(const QUuid& id) override { opened().removeMovedProject(id); }
    void markMoveToCloud(const QUuid& id) override { opened().markMoveToCloud(id); }
    QList<LocalUnfinishedMoves::Move> unfinishedMoves() override { return opened().unfinishedMoves(); }
    void clearUnfinishedMove(const QUuid& id) override { opened().clearUnfinishedMove(id); }
    void copyRoadmapItem(const YRoadmapItem& item, const QUuid& projectId) override
    {
        opened().copyRoadmapItem(item, projectId);
    }
    void copyDocument(const YDocument& document, const QUuid& projectId, const QByteArray& data) override
    {
        opened().copyDocument(document, projectId, data);
    }
    void setLocaleId(const QString& localeId) override
    {
        std::lock_guard lock(mutex_);
        localeId_ = localeId;
        if (scope_)
            scope_->setLocaleId(localeId);
    }

private:
    LocalStoreScope& opened()
    {
        std::lock_guard lock(mutex_);
        if (!scope_) {
            scope_ = std::make_unique<LocalStoreScope>(scopeKey_);
            if (localeId_)
                scope_->setLocaleId(*localeId_);
        }
        return *scope_;
    }

    const QString scopeKey_;
    std::mutex mutex_;
    std::optional<QString> localeId_;
    std::unique_ptr<LocalStoreScope> scope_;
};

} // namespace

std::shared_ptr<APIClient> backendClient(bool demo, const std::shared_ptr<SecretStore>& keyring)
{
    return std::make_shared<APIClient>(
        APIConfiguration::fromUserConfiguration(), std::make_shared<HttpSession>(),
        KeychainSessionTokenStore(demo ? std::make_shared<InMemorySecretStore>() : keyring));
}

DemoWorkspaceHooks demoWorkspaceHooks(const std::optional<QString>& storeFilePath)
{
    DemoWorkspaceHooks hooks;
    hooks.isEnabled = [] { return MarketingDemoMode::isEnabled(); };
    hooks.scopeKey = MarketingDemoMode::localScopeKey();
    hooks.seed = [storeFilePath](const QTimeZone& zone) {
        // A store of its own on the scope's file: the seeding writes everything in one transaction, and the
        // routing store reads the result once it is committed.
        LocalProjectDataStore store(MarketingDemoMode::localScopeKey(), storeFilePath);
        DemoWorkspaceOptions options;
        options.zone = zone;
        DemoWorkspace::prepare(store, options);
    };
    hooks.snapshot = [] { return MarketingDemoContent::snapshot(); };
    return hooks;
}

AppStateSetup productionSetup()
{
    AppStateSetup setup;
    const bool demo = MarketingDemoMode::isEnabled();
    // The system keyring is reached only outside the demo.
    setup.client = backendClient(demo, demo ? nullptr : std::make_shared<SecretServiceStore>());
    setup.makeProjectData = [](const std::shared_ptr<APIClient>& client) {
        auto store = std::make_shared<HybridProjectDataStore>(
            std::make_shared<CloudStoreSide>(std::make_shared<CloudProjectDataStore>(client)),
            [](const QString& key) { return std::make_shared<LocalScopeOpenedOnFirstUse>(key); },
            LocalDataScope::signedOutKey());
        // Made on the GUI thread, the one place the default locale may be read.
        store->setLocaleId(currentLocaleId());
        // Downloaded copies and thumbnails of documents belong to the account that fetched them: a sign-out or a
        // switch of account clears them all.
        auto lastKey = std::make_shared<std::optional<QString>>();
        auto configureScope = [store, lastKey](const QString& key) {
            if (*lastKey && **lastKey != key) {
                DocumentOpenCache::purgeAll(DocumentOpenCache::defaultRoot());
                DocumentsThumbnails::purgeAll(DocumentsThumbnails::defaultRoot());
            }
            *lastKey = key;
            store->configureLocalDataScope(key);
        };
        return ProjectDataBinding{store, std::move(configureScope),
                                  [store](const QString& localeId) { store->setLocaleId(localeId); }};
    };
    setup.moveAccountCaches = [](const QString& fromKey, const QString& toKey) {
        for (const QString& root : {DocumentOpenCache::defaultRoot(), DocumentsThumbnails::defaultRoot()}) {
            const QString from = DocumentOpenCache(root, fromKey).accountFolder();
            const QString to = DocumentOpenCache(root, toKey).accountFolder();
            if (QFileInfo(from).isDir() && !QFileInfo::exists(to))
                QDir().rename(from, to);
        }
    };
    setup.browser = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    asyncPool().start([] { DocumentOpenCache::purgeStale(DocumentOpenCache::defaultRoot(), Clock::current().now()); });
    setup.demo = demoWorkspaceHooks();
    setup.weather = WeatherServices::desktop(WeatherConfiguration::fromUserConfiguration(),
                                             std::make_shared<IniUserDefaults>(),
                                             [] { return MarketingDemoMode::isEnabled(); });
    setup.updates = LinuxUpdateEngine::forThisProgram();
    return setup;
}

} // namespace yorvane
