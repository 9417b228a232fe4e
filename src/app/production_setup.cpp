#include "app/production_setup.h"

#include "backend/api_client.h"
#include "demo/demo_workspace.h"
#include "demo/marketing_demo_content.h"
#include "demo/marketing_demo_mode.h"
#include "model/current_locale.h"
#include "session/social_auth_coordinator.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/hybrid/hybrid_project_data_store.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_project_data_store.h"

#include <QDesktopServices>

namespace yorvane {

DemoWorkspaceHooks demoWorkspaceHooks(const std::optional<QString>& storeFilePath)
{
    DemoWorkspaceHooks hooks;
    hooks.isEnabled = [] { return MarketingDemoMode::isEnabled(); };
    hooks.scopeKey = MarketingDemoMode::localScopeKey();
    hooks.seed = [storeFilePath] {
        // A store of its own on the scope's file: the seeding writes everything in one transaction, and the
        // routing store reads the result once it is committed.
        LocalProjectDataStore store(MarketingDemoMode::localScopeKey(), storeFilePath);
        DemoWorkspace::prepare(store);
    };
    hooks.snapshot = [] { return MarketingDemoContent::snapshot(); };
    return hooks;
}

AppStateSetup productionSetup()
{
    AppStateSetup setup;
    setup.client = APIClient::createDefault();
    setup.makeProjectData = [](const std::shared_ptr<APIClient>& client) {
        auto store = std::make_shared<HybridProjectDataStore>(std::make_shared<CloudProjectDataStore>(client),
                                                              LocalDataScope::signedOutKey());
        // Made on the GUI thread, the one place the default locale may be read.
        store->setLocaleId(currentLocaleId());
        return ProjectDataBinding{store, [store](const QString& key) { store->configureLocalDataScope(key); },
                                  [store](const QString& localeId) { store->setLocaleId(localeId); }};
    };
    setup.browser = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    setup.demo = demoWorkspaceHooks();
    return setup;
}

} // namespace yorvane
