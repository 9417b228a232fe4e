// The demo workspace keeps to this computer: started with the production wiring, every address the program can
// be configured with pointed at one loopback server, and walked through its screens, it sends that server
// nothing.

#include "app/production_setup.h"
#include "app/qml_plugins.h"
#include "app/region_setup_model.h"
#include "app/state/navigation_state.h"
#include "app/state/preferences_state.h"
#include "app/state/software_update_controller.h"
#include "demo/marketing_demo_content.h"
#include "platform/linux_update_engine.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_demo_team.h"
#include "support/backend/loopback_backend.h"
#include "support/qml_loader.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

namespace yorvane::test {
namespace {

class DemoOfflineTest : public TempDirTest {
protected:
    void TearDown() override
    {
        qunsetenv("YORVANE_MARKETING_DEMO");
        for (const char* name : {"YORVANE_API_BASE_URL", "YORVANE_API_HEALTH_URL", "YORVANE_API_ORIGIN"})
            qunsetenv(name);
        LocalDemoAccess::clear();
        LocalDemoTeam::resetAccount();
    }

    // Every address of the user's configuration, and of the environment, at the loopback server.
    void pointEverythingAt(const LoopbackBackend& server)
    {
        QDir().mkpath(path("xdg_config_home/Yorvane"));
        QSettings settings(path("xdg_config_home/Yorvane/Yorvane.conf"), QSettings::IniFormat);
        settings.setValue("YorvaneAPIBaseURL", server.baseURL());
        settings.setValue("YorvaneAPIHealthURL", server.healthURL());
        settings.setValue("YorvaneAPIOrigin", server.origin());
        settings.setValue("YorvaneWeatherForecastURL", server.origin() + "/forecast");
        settings.setValue("YorvaneWeatherGeocodingURL", server.origin() + "/geocoding");
        settings.setValue("update/feedUrl", server.origin() + "/feed.json");
        settings.setValue("update/publicKey", QString::fromLatin1(QByteArray(32, '\x07').toBase64()));
        settings.sync();
        qputenv("YORVANE_API_BASE_URL", server.baseURL().toUtf8());
        qputenv("YORVANE_API_HEALTH_URL", server.healthURL().toUtf8());
        qputenv("YORVANE_API_ORIGIN", server.origin().toUtf8());
    }

    // A moment for what a step started to run (loads, debounced searches) and for the frames it draws.
    static void settle(int ms = 300) { QTest::qWait(ms); }
};

TEST_F(DemoOfflineTest, VisitingEveryScreenSendsNothing)
{
    LoopbackBackend server;
    pointEverythingAt(server);
    qputenv("YORVANE_MARKETING_DEMO", "1");

    AppStateSetup setup = productionSetup();
    // The program's own update engine stays off in a build folder; this one is configured as an installed
    // copy's would be, so that a check of the feed would reach the server.
    LinuxUpdateEngine::Options updates;
    updates.setup = UpdateSetup::fromUserConfiguration();
    ASSERT_TRUE(updates.setup.configuration.has_value()) << updates.setup.reason.toStdString();
    updates.runningBuild = QStringLiteral("1");
    updates.dataRoot = path("xdg_data_home/Yorvane");
    updates.cacheFolder = path("xdg_cache_home/Yorvane/updates");
    setup.updates = std::make_shared<LinuxUpdateEngine>(updates);

    AppState state(std::move(setup));
    state.start();
    QmlLoader loader;
    loader.setInitialProperties({{QStringLiteral("appState"), QVariant::fromValue(&state)},
                                 {QStringLiteral("width"), 1280},
                                 {QStringLiteral("height"), 820}});
    auto* window = qobject_cast<QQuickWindow*>(loader.load(QUrl(QString::fromLatin1(mainWindowUrl))));
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.screen() == QStringLiteral("shell"); }, 10000));

    NavigationState& navigation = *state.navigation();
    const auto visit = [&](const QString& module) {
        navigation.setSelectedModule(module);
        EXPECT_EQ(navigation.selectedModule(), module);
        settle();
    };
    for (const QString module : {"home", "allTasks", "agenda", "profile"})
        visit(module);
    for (const QString page : {"preferences", "security", "account"}) {
        navigation.setProfilePage(page);
        settle();
    }
    for (const QString section : {"tasks", "notes", "finance", "vault", "docs"}) {
        navigation.setPersonalTargetSection(section);
        visit("personal");
    }
    for (const QString tab : {"tasks", "notes", "roadmap", "finance", "vault", "docs"}) {
        navigation.setProjectTargetId(MarketingDemoContent::brandProjectId());
        navigation.setProjectTargetTab(tab);
        visit("projects");
    }
    visit("settings");
    for (const QString page :
         {"workspace", "appearance", "locale", "currency", "notifications", "enterprise", "calendar", "updates"}) {
        navigation.setSettingsPage(page);
        settle();
    }
    // The person asks for an update, and for a city in the region sheet.
    state.updates()->checkForUpdates();
    state.preferences()->setRegionSheetPresented(true);
    settle();
    auto* sheet = window->findChild<QObject*>(QStringLiteral("regionWeatherSetupSheet"));
    ASSERT_NE(sheet, nullptr);
    auto* region = sheet->property("setup").value<RegionSetupModel*>();
    ASSERT_NE(region, nullptr);
    region->selectWeatherChoice(QStringLiteral("manualCity"));
    region->editManualCity(QStringLiteral("Berl"));
    // Past the suggestions' pause, and past the first quiet look at the update feed.
    settle(SoftwareUpdateController::kFirstProbeDelayMs + 500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return region->cityInput()->suggestions().rowCount() > 0; }, 2000))
        << "the offline list names Berlin";

    QStringList sent;
    for (const RecordedRequest& request : server.requests())
        sent.append(request.method + u' ' + request.path);
    EXPECT_TRUE(sent.isEmpty()) << sent.join(u'\n').toStdString();
}

} // namespace
} // namespace yorvane::test
