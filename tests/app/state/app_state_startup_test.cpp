/*
 * Checks which screen, connection state, token and sign-in route a start-up leads to, and when a
 * running state reloads the account. The state is made by the first call of app() and loads
 * nothing until start(), so a test arranges the keyring, client and replies before that. Reloads
 * are counted by the reads of auth/get-session. Their age limits are tested by moving the
 * fixture's now, which the state reads as its clock, so no test waits for real time.
 */
#include "app_state_fixture.h"

#include "app/state/enterprise_state.h"
#include "features/auth/auth_flow_model.h"
#include "ui/y_theme.h"

#include <QCoreApplication>

namespace yorvane::test {
namespace {

// One start-up: what arrange prepares, and what must hold after start(). The route is the one left
// after signup was chosen beforehand.
struct StartUpCase {
    const char* name;
    std::function<void(AppStateTest&)> arrange;
    QString screen;
    BackendConnectionState::Kind connection;
    // The token kept in the keyring afterwards.
    std::optional<QString> token;
    AuthRoute::Kind route;
};

void PrintTo(const StartUpCase& row, std::ostream* os) { *os << row.name; }

class StartUpTest : public AppStateTest, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUpTest, StartsIntoTheScreenOfTheAccountAndKeepsTheTokenUnlessTheSignInWasRefused)
{
    const StartUpCase& row = GetParam();
    // Must come before the first app() call, which builds the state from the fixture's client; the
    // networkDown row replaces that client.
    row.arrange(*this);
    // A route other than the default login, so that the route column tells whether start() touched
    // it: only the refused sign-in moves it back to login.
    app().session()->setAuthRoute(AuthRoute::signup());
    EXPECT_EQ(app().screen(), "startup");

    app().start();

    EXPECT_EQ(app().screen(), row.screen);
    EXPECT_FALSE(app().isBootstrapping());
    EXPECT_EQ(app().session()->connectionState().kind, row.connection);
    // Three outcomes for a stored kToken: exchanged for kFreshToken when signed in, removed after
    // a 401, and kept as it was when the backend is down or failing, so that a later start can use
    // it.
    EXPECT_EQ(storedToken(), row.token);
    EXPECT_EQ(app().session()->authRoute().kind, row.route);
    // The refused sign-in counts as offline too, so this covers three of the five rows.
    if (row.connection == BackendConnectionState::Kind::offline) {
        EXPECT_FALSE(app().session()->connectionState().text.isEmpty());
        EXPECT_EQ(app().session()->lastBackendError(), app().session()->connectionState().text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpTest,
    ::testing::Values(
        StartUpCase{"signedOut", [](AppStateTest&) {}, "signIn", BackendConnectionState::Kind::online, std::nullopt,
                    AuthRoute::Kind::signup},
        StartUpCase{"signedIn", [](AppStateTest& t) {
                        t.storeToken(kToken);
                        t.signedInBackend();
                    },
                    "shell", BackendConnectionState::Kind::online, kFreshToken, AuthRoute::Kind::signup},
        StartUpCase{"expiredToken", [](AppStateTest& t) {
                        t.storeToken(kToken);
                        // A 401 is an answer about the token itself, which is why this row loses
                        // it while the two rows below keep theirs.
                        t.backend.on("GET", "auth/get-session", ScriptedReply::failure(401, "UNAUTHORIZED", "expired"));
                    },
                    "signIn", BackendConnectionState::Kind::offline, std::nullopt, AuthRoute::Kind::login},
        StartUpCase{"networkDown", [](AppStateTest& t) {
                        t.storeToken(kToken);
                        // Nothing listens on the discard port of this machine.
                        t.client = t.makeClient({"http://127.0.0.1:9/api/v1", "http://127.0.0.1:9/health", kOrigin});
                    },
                    "signIn", BackendConnectionState::Kind::offline, kToken, AuthRoute::Kind::signup},
        StartUpCase{"backendError", [](AppStateTest& t) {
                        t.storeToken(kToken);
                        // The health address lies outside the API's base path, hence the leading
                        // slash. A failing health check says nothing about the token, so it stays.
                        t.backend.on("GET", "/health", ScriptedReply::text(500, "down for maintenance"));
                    },
                    "signIn", BackendConnectionState::Kind::offline, kToken, AuthRoute::Kind::signup}),
    [](const ::testing::TestParamInfo<StartUpCase>& info) { return std::string(info.param.name); });

TEST_F(AppStateTest, ANewStateWaitsForItsFirstLoadWithTheDefaultsOfNobodySignedIn)
{
    // The preset is shared by the whole process. Setting another one first shows that making the
    // state puts the default back.
    YTheme::setCurrentPreset(ThemePreset::midnight);
    const AppState& fresh = app();

    EXPECT_TRUE(fresh.isBootstrapping());
    EXPECT_EQ(fresh.screen(), "startup");
    EXPECT_FALSE(fresh.isAuthenticated());
    EXPECT_EQ(fresh.session()->connectionState().kind, BackendConnectionState::Kind::idle);
    EXPECT_EQ(fresh.session()->authRoute().kind, AuthRoute::Kind::login);
    EXPECT_EQ(fresh.navigation()->selectedModule(), "home");
    EXPECT_EQ(fresh.navigation()->settingsPage(), "appearance");
    EXPECT_EQ(fresh.navigation()->profilePage(), "account");
    EXPECT_EQ(fresh.preferences()->user().displayName, "Yorvane User");
    EXPECT_EQ(fresh.preferences()->themeVersion(), 1);
    EXPECT_EQ(YTheme::currentPreset(), ThemePreset::yorvaneDarkGlassy);
    EXPECT_EQ(fresh.workspace()->name(), "Yorvane Workspace");
    EXPECT_EQ(fresh.workspace()->dataModeText(), "yorvaneCloud");
    // Making the state sends nothing; the first request belongs to start().
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(AppStateTest, SignedInStartUpUsesTheAccountsOwnLocalDataAndLoadsTheNotifications)
{
    startSignedIn();

    EXPECT_EQ(app().workspace()->name(), "Ann's Desk");
    ASSERT_FALSE(scopes.isEmpty());
    // The key of the local data is derived from the account's email.
    EXPECT_EQ(scopes.last(), "email-ann@example.test");
    EXPECT_EQ(requestsTo("GET", "notifications"), 1);
}

TEST_F(AppStateTest, TheLoadingTextNamesWhereTheWorkspaceKeepsItsData)
{
    QStringList texts;
    // Connected before the start, so that the first load's text is caught too. Only loading states
    // are kept, as the texts of the settled states are not under test.
    QObject::connect(app().session(), &AuthFlowModel::connectionStateChanged, [&] {
        if (app().session()->isLoading())
            texts.append(app().session()->connectionText());
    });
    startSignedIn();
    // The mode in this reply switches the workspace to local data, which the next load has to
    // name.
    backend.on("PATCH", "workspaces/current",
               ScriptedReply::envelope(QJsonObject{{"workspace", QJsonObject{{"id", "5b0e6c4e-3f1d-4c55-9c1a-0b7f0d7e8a11"},
                                                                             {"name", "Local Desk"},
                                                                             {"mode", "local_reference"}}}}));
    app().workspace()->saveName("Local Desk");

    // The start-up load does not count as a refresh, so this first activation reloads at once
    // without moving the clock.
    app().handleAppBecameActive();

    // One text for each load: the first begins before any workspace is known and names the cloud,
    // the second follows the saved mode.
    EXPECT_EQ(texts, QStringList({"Loading Yorvane Cloud...", "Loading Local..."}));
    EXPECT_EQ(app().workspace()->dataModeText(), "local");
    EXPECT_EQ(app().session()->connectionState().kind, BackendConnectionState::Kind::online);
}

TEST_F(AppStateTest, ARefreshUpdatesInPlaceAndNeverShowsTheStartUpStatusAgain)
{
    startSignedIn();
    app().navigation()->setSelectedModule("projects");
    // Kept to compare identity later: a refresh must update these objects, not replace them, since
    // whoever holds a pointer would be left with a dead one.
    const auto* navigation = app().navigation();
    const auto* notifications = app().notifications();
    const auto* workspace = app().workspace();
    const auto* preferences = app().preferences();
    const DataStoreHandle store = app().store();
    QStringList screens;
    // Records every change on the way, because a start-up screen shown briefly would be gone again
    // when the inline refresh returns.
    QObject::connect(&app(), &AppState::screenChanged, [&] { screens.append(app().screen()); });
    const int sessionReads = requestsTo("GET", "auth/get-session");

    app().handleAppBecameActive();

    // Proves that a refresh took place; without one the checks below would hold trivially.
    EXPECT_EQ(requestsTo("GET", "auth/get-session"), sessionReads + 1);
    EXPECT_FALSE(screens.contains("startup")) << screens.join(",").toStdString();
    EXPECT_EQ(app().screen(), "shell");
    EXPECT_EQ(app().navigation()->selectedModule(), "projects");
    EXPECT_EQ(app().navigation(), navigation);
    EXPECT_EQ(app().notifications(), notifications);
    EXPECT_EQ(app().workspace(), workspace);
    EXPECT_EQ(app().preferences(), preferences);
    EXPECT_EQ(app().store(), store);
}

TEST_F(AppStateTest, ARefreshThatCannotReachTheBackendKeepsTheSessionAndWhatIsShown)
{
    startSignedIn();
    // The health check fails only after the sign-in. At start-up a failing one ends on the sign-in
    // screen, here the shell stays and just the connection turns offline.
    backend.on("GET", "/health", ScriptedReply::text(503, "unavailable"));

    app().handleAppBecameActive();

    EXPECT_TRUE(app().isAuthenticated());
    EXPECT_EQ(app().screen(), "shell");
    EXPECT_EQ(app().workspace()->name(), "Ann's Desk");
    EXPECT_EQ(storedToken(), kFreshToken);
    EXPECT_EQ(app().session()->connectionState().kind, BackendConnectionState::Kind::offline);
}

TEST_F(AppStateTest, ActivationRefreshesOnlyWhenTheLastRefreshIsFiveMinutesOld)
{
    startSignedIn();
    app().handleAppBecameActive(); // the start-up load is no refresh: this one refreshes and stamps
    const int reads = requestsTo("GET", "auth/get-session");

    // 299 seconds after the stamp nothing is read, at 300 the reload runs. The skipped activation
    // must not stamp either, or the next one would see an age of 1 second.
    now = now.addSecs(299);
    app().handleAppBecameActive();
    EXPECT_EQ(requestsTo("GET", "auth/get-session"), reads);

    now = now.addSecs(1);
    app().handleAppBecameActive();
    EXPECT_EQ(requestsTo("GET", "auth/get-session"), reads + 1);
}

TEST_F(AppStateTest, TheCompanyScreensReloadTheAccountOnlyWhenItsLastReloadIsTwoMinutesOld)
{
    startSignedIn();
    // The screen asks while its view is being made; the reload starts from the event loop.
    const auto screenAppears = [this] {
        // The limit is given in seconds: an age of 119 is still fresh, 120 is stale.
        app().enterprise()->refreshAccountSnapshotIfStale(120);
        QCoreApplication::processEvents();
    };
    screenAppears(); // the start-up load is no refresh: this one is
    const int reads = requestsTo("GET", "auth/get-session");

    now = now.addSecs(119);
    screenAppears();
    EXPECT_EQ(requestsTo("GET", "auth/get-session"), reads);

    now = now.addSecs(1);
    // Called without the helper, so that the moment between the request and the event loop can be
    // checked: nothing is read until events are processed.
    app().enterprise()->refreshAccountSnapshotIfStale(120);
    EXPECT_EQ(requestsTo("GET", "auth/get-session"), reads) << "started while the view is still being made";
    QCoreApplication::processEvents();
    EXPECT_EQ(requestsTo("GET", "auth/get-session"), reads + 1);
}

TEST_F(AppStateTest, ActivationWhileSignedOutReadsNothing)
{
    app().start();
    // Drops what start() itself sent, so that the list shows only the activation's requests.
    backend.clearRequests();

    app().handleAppBecameActive();

    EXPECT_TRUE(backend.requests().isEmpty());
}

} // namespace
} // namespace yorvane::test
