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

#include <memory>
#include <mutex>

namespace yorvane {

namespace {

// The half of a data scope on this computer, opened by the first call that needs it: the state switches
// scopes on the GUI thread (at start, at sign-in and sign-out), while the calls come from the worker pool.
// Making a new store file takes tens of milliseconds, and at a demo start the seeding makes it meanwhile.
// A file that is there already may hold a large account, whose opening checks every page of it (a tenth of a
// second at 200 projects): a switch to its scope opens it on a worker at once (openAhead()), while the start
// makes its window, rather than in the first screen's first read.
class LocalScopeOpenedOnFirstUse : public HybridLocalScope,
                                   public std::enable_shared_from_this<LocalScopeOpenedOnFirstUse> {
public:
    explicit LocalScopeOpenedOnFirstUse(QString scopeKey) : scopeKey_(std::move(scopeKey)) {}

    // Opens the scope's store on the worker pool when its file is there; a missing file is still made only
    // by the first call that needs it. The calls meanwhile wait for that opening as for their own.
    void openAhead()
    {
        const QString folder = LocalDataScope::defaultDirectory(scopeKey_);
        if (folder.isEmpty() || !QFileInfo::exists(LocalDataScope::storeFilePath(folder)))
            return;
        asyncPool().start([scope = weak_from_this()] {
            if (const std::shared_ptr<LocalScopeOpenedOnFirstUse> opening = scope.lock())
                opening->opened();
        });
    }

    ProjectDataStore& store() override { return opened().store(); }
    LocalFinanceCacheStore& financeCache() override { return opened().financeCache(); }
    std::optional<LocalStoreFileNotice> takeFileNotice() override { return opened().takeFileNotice(); }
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
    // The routing store sets the locale on the GUI thread, also while the store is being opened: it waits
    // only for the locale's own lock, never for the opening.
    void setLocaleId(const QString& localeId) override
    {
        std::lock_guard lock(localeMutex_);
        localeId_ = localeId;
        if (scope_)
            scope_->setLocaleId(localeId);
    }

private:
    LocalStoreScope& opened()
    {
        std::lock_guard opening(openingMutex_);
        if (!scope_) {
            // The first screen's reads run while the file's check does.
            auto scope = std::make_unique<LocalStoreScope>(scopeKey_, std::nullopt,
                                                           LocalProjectDataStore::FileCheck::besideFirstReads);
            std::lock_guard lock(localeMutex_);
            if (localeId_)
                scope->setLocaleId(*localeId_);
            scope_ = std::move(scope);
        }
        return *scope_;
    }

    const QString scopeKey_;
    // Held while the store opens; `scope_` is set under both locks and read under either.
    std::mutex openingMutex_;
    std::mutex localeMutex_;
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
        // The scope the routing store made last: a switch opens its own ahead, while the signed-out scope
        // the routing store starts with is left for its first use (it is replaced at once at most starts).
        auto made = std::make_shared<std::weak_ptr<LocalScopeOpenedOnFirstUse>>();
        auto store = std::make_shared<HybridProjectDataStore>(
            std::make_shared<CloudStoreSide>(std::make_shared<CloudProjectDataStore>(client)),
            [made](const QString& key) {
                auto scope = std::make_shared<LocalScopeOpenedOnFirstUse>(key);
                *made = scope;
                return scope;
            },
            LocalDataScope::signedOutKey());
        // Made on the GUI thread, the one place the default locale may be read.
        store->setLocaleId(currentLocaleId());
        // Downloaded copies and thumbnails of documents belong to the account that fetched them: a sign-out or a
        // switch of account clears them all.
        auto lastKey = std::make_shared<std::optional<QString>>();
        auto configureScope = [store, lastKey, made](const QString& key) {
            if (*lastKey && **lastKey != key) {
                DocumentOpenCache::purgeAll(DocumentOpenCache::defaultRoot());
                DocumentsThumbnails::purgeAll(DocumentsThumbnails::defaultRoot());
            }
            *lastKey = key;
            made->reset();
            store->configureLocalDataScope(key);
            if (const std::shared_ptr<LocalScopeOpenedOnFirstUse> switched = made->lock())
                switched->openAhead();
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
