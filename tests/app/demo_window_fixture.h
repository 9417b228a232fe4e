#pragma once

// The main window over the seeded demo workspace as the application makes it, at the size people meet it.
#include "app/qml_plugins.h"
#include "app/state/app_state_fixture.h"
#include "app/state/navigation_state.h"
#include "demo/demo_workspace.h"
#include "demo/marketing_demo_mode.h"
#include "platform/in_memory_location_provider.h"
#include "platform/in_memory_user_defaults.h"
#include "store/local/local_project_data_store.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "weather/weather_fakes.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

namespace yorvane::test {

class DemoWindowTest : public AppStateTest {
public:
    // The state of the demo as the application makes it, over a local store of the demo's scope in the test's
    // folder, seeded for real, and the weather reader in demo mode.
    void startDemo()
    {
        api();
        const QString file = path(QStringLiteral("demo.store"));
        store = makeStore ? makeStore(MarketingDemoMode::localScopeKey(), file)
                          : std::make_shared<LocalProjectDataStore>(MarketingDemoMode::localScopeKey(), file);
        AppStateSetup setup;
        setup.client = client;
        setup.makeProjectData = [this](const std::shared_ptr<APIClient>&) {
            return ProjectDataBinding{store, [this](const QString& key) { scopes.append(key); }, {}};
        };
        setup.browser = [](const QUrl&) { return true; };
        setup.demo.isEnabled = [this] { return demo; };
        setup.demo.scopeKey = MarketingDemoMode::localScopeKey();
        setup.demo.seed = [this](const QTimeZone& zone) {
            DemoWorkspaceOptions options;
            options.zone = zone;
            DemoWorkspace::prepare(*store, options);
        };
        setup.demo.snapshot = [] {
            AppDataSnapshot snapshot;
            snapshot.isAuthenticated = true;
            snapshot.user.id = QUuid::createUuid();
            snapshot.user.email = QStringLiteral("demo@example.test");
            snapshot.user.displayName = QStringLiteral("Demo Person");
            snapshot.workspace.id = QUuid::createUuid();
            snapshot.workspace.name = QStringLiteral("Demo Workspace");
            return snapshot;
        };
        setup.preferencesFile = path(QStringLiteral("preferences.ini"));
        setup.onboardingFlagsFile = path(QStringLiteral("onboarding.ini"));
        setup.clock = [this] { return now; };
        setup.notificationServiceProbe = [] { return true; };
        setup.desktopNotifier = notifier;
        setup.remindersFile = [this](const QString& key) { return path(key + QStringLiteral("-reminders.json")); };
        HomeWeatherReader::Services weatherServices;
        weatherServices.location = std::make_shared<InMemoryLocationProvider>();
        weatherServices.geocoder = geocoder;
        weatherServices.forecaster = std::make_shared<FakeForecaster>();
        weatherServices.defaults = std::make_shared<InMemoryUserDefaults>();
        weatherServices.demoMode = [] { return true; };
        setup.weather.reader = std::make_shared<HomeWeatherReader>(weatherServices);
        setup.weather.geocoder = geocoder;
        demo = true;
        state = std::make_unique<AppState>(std::move(setup));
        state->start();
        ASSERT_TRUE(state->isAuthenticated());
        ASSERT_FALSE(store->listProjects().isEmpty());
    }

    QQuickWindow* window()
    {
        if (!window_) {
            loader.setInitialProperties({{QStringLiteral("appState"), QVariant::fromValue(&app())}});
            window_ = qobject_cast<QQuickWindow*>(loader.load(QUrl(QString::fromLatin1(mainWindowUrl))));
            if (window_) {
                window_->resize(1280, 820);
                window_->show();
                window_->requestActivate();
                EXPECT_TRUE(QTest::qWaitForWindowActive(window_));
            }
        }
        return window_;
    }

    template <class T = QQuickItem> T* find(const QString& name)
    {
        return window() ? findInWindow<T>(*window(), name) : nullptr;
    }

    // Chooses a module as the sidebar does and waits, as a person does, until its screen has replaced the one
    // before: it is made in slices between frames, and until it is complete the screen before stays.
    void chooseModule(const QString& module)
    {
        ASSERT_NE(window(), nullptr);
        app().navigation()->setSelectedModule(module);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QQuickItem* host = find(module + QStringLiteral("Host"));
                return host && host->isVisible();
            },
            8000))
            << module.toStdString();
        waitForLoaders(*window());
    }

    std::shared_ptr<LocalProjectDataStore> store;
    // Makes the demo's store (of that scope, in that file) where a test needs one of its own kind.
    std::function<std::shared_ptr<LocalProjectDataStore>(const QString& scope, const QString& file)> makeStore;
    // The places a city search finds; none unless a test says.
    std::shared_ptr<FakeGeocoder> geocoder = std::make_shared<FakeGeocoder>();
    QmlLoader loader;

private:
    QQuickWindow* window_ = nullptr;
};

} // namespace yorvane::test
