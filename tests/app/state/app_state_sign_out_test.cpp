/*
 * Checks what ends a session and what remains of the account afterwards, by driving AppState
 * against the loopback backend. The sign-out tests sign Ann in, script the reply under test,
 * trigger the action that sends the request, then read the state and the keyring. Work runs
 * inline, so the outcome can be read straight after the call; the test on late answers gives that
 * up and waits for the pool and the event loop instead.
 */
#include "app_state_fixture.h"

#include "features/auth/auth_flow_model.h"

#include <QTest>
#include <QThreadPool>

#include <chrono>

namespace yorvane::test {
namespace {

// Rows are built when the suite is registered, before a fixture exists, so act is handed the state
// instead of capturing it.
struct RefusalCase {
    const char* name;
    // The request the backend refuses, and the action that sends it.
    const char* method;
    const char* path;
    std::function<void(AppState&)> act;
    QString message;
};

// GoogleTest finds this through the row's namespace; without it a failing row would be printed as
// raw bytes.
void PrintTo(const RefusalCase& row, std::ostream* os) { *os << row.name; }

class RefusedSignInTest : public AppStateTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedSignInTest, ARefusedSignInAnywhereSignsOutEverywhere)
{
    const RefusalCase& row = GetParam();
    startSignedIn();
    // Moves away from the default module, so that "home" below proves a reset.
    app().navigation()->setSelectedModule("projects");
    app().notifications()->setDrawerPresented(true);
    // Scripted only after the sign-in: start-up loads the notifications itself and would otherwise
    // meet the 401 before act runs.
    backend.on(row.method, row.path, ScriptedReply::failure(401, "UNAUTHORIZED", "Session expired"));

    row.act(app());

    EXPECT_FALSE(app().isAuthenticated());
    EXPECT_EQ(app().screen(), "signIn");
    EXPECT_EQ(app().session()->authRoute().kind, AuthRoute::Kind::login);
    // The person reads the action's own wording, not the backend's "Session expired".
    EXPECT_EQ(app().session()->lastBackendError(), row.message);
    EXPECT_EQ(storedToken(), std::nullopt);
    EXPECT_EQ(client->bearerToken(), std::nullopt);
    EXPECT_EQ(app().navigation()->selectedModule(), "home");
    EXPECT_FALSE(app().notifications()->isDrawerPresented());
    EXPECT_EQ(app().notifications()->status(), "idle");
    EXPECT_TRUE(app().preferences()->user().email.isEmpty());
    EXPECT_EQ(app().workspace()->name(), "Yorvane Workspace");
    EXPECT_EQ(scopes.last(), "signed-out");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSignInTest,
    ::testing::Values(
        RefusalCase{"notificationLoad", "GET", "notifications",
                    [](AppState& app) { app.notifications()->selectTab("invites"); },
                    "Sign in again to load notifications."},
        RefusalCase{"workspaceRename", "PATCH", "workspaces/current",
                    [](AppState& app) { app.workspace()->saveName("New name"); }, "You are signed out. Sign in again, then try once more."},
        RefusalCase{"profileUpdate", "PATCH", "profile",
                    [](AppState& app) { app.preferences()->updateDisplayName("Ann B."); }, "You are signed out. Sign in again, then try once more."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(AppStateTest, AFailedRequestThatIsNoRefusedSignInKeepsTheSession)
{
    startSignedIn();
    // The same request as in the notificationLoad row, but with 403 instead of 401: the error
    // stays within the notifications.
    backend.on("GET", "notifications", ScriptedReply::failure(403, "FORBIDDEN", "no"));

    app().notifications()->selectTab("invites");

    EXPECT_TRUE(app().isAuthenticated());
    // Start-up exchanged kToken for this one, so the fresh token is what must survive.
    EXPECT_EQ(storedToken(), kFreshToken);
    EXPECT_EQ(app().notifications()->status(), "error");
    EXPECT_EQ(app().notifications()->message(), "You do not have access to notification center.");
}

TEST_F(AppStateTest, SigningOutFromTheFlowClearsTheAccountEvenWhenTheBackendIsUnreachable)
{
    startSignedIn();
    app().navigation()->setSelectedModule("settings");
    backend.on("POST", "auth/sign-out", ScriptedReply::text(502, "bad gateway"));

    app().session()->signOut();

    EXPECT_FALSE(app().isAuthenticated());
    EXPECT_EQ(app().screen(), "signIn");
    EXPECT_EQ(storedToken(), std::nullopt);
    EXPECT_EQ(app().navigation()->selectedModule(), "home");
    // The failed request is still reported, although the account is cleared regardless.
    EXPECT_TRUE(app().session()->lastBackendError().has_value());
    EXPECT_EQ(scopes.last(), "signed-out");
}

TEST_F(AppStateTest, AnswersArrivingAfterTheAccountSignedOutChangeNothing)
{
    using namespace std::chrono_literals;
    startSignedIn();
    const QJsonObject profile{{"id", kUserId}, {"email", "ann@example.test"}, {"name", "Ann Late"}};
    // The delay holds both PATCH answers back, while the sign-out below is answered at once and
    // overtakes them.
    backend.on("PATCH", "profile", ScriptedReply::envelope(QJsonObject{{"profile", profile}}).withDelay(300ms));
    const QJsonObject workspace{{"id", "5b0e6c4e-3f1d-4c55-9c1a-0b7f0d7e8a11"}, {"name", "Late Desk"}};
    backend.on("PATCH", "workspaces/current",
               ScriptedReply::envelope(QJsonObject{{"workspace", workspace}}).withDelay(300ms));
    backend.on("POST", "auth/sign-out", ScriptedReply::envelope(QJsonObject{}));
    // From here on the requests overlap as they do for a person.
    inlineAsync.reset();

    app().preferences()->updateDisplayName("Ann Late");
    app().workspace()->saveName("Late Desk");
    app().session()->signOut();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !app().isAuthenticated(); }, 5000));
    // The wait above ends with the sign-out, when the delayed answers may still be on their way.
    // Waiting for the workers and then delivering posted events gives those answers their chance
    // to do damage before the checks.
    ASSERT_TRUE(asyncPool().waitForDone(5000));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    // Both requests must really have been sent, or the checks below would hold without any late
    // answer.
    ASSERT_EQ(requestsTo("PATCH", "profile"), 1);
    ASSERT_EQ(requestsTo("PATCH", "workspaces/current"), 1);
    EXPECT_EQ(app().screen(), "signIn");
    EXPECT_TRUE(app().preferences()->user().email.isEmpty());
    EXPECT_EQ(app().preferences()->user().displayName, UserProfile::empty().displayName);
    EXPECT_EQ(app().workspace()->name(), "Yorvane Workspace");
    // The dropped save must not leave its loading flag on.
    EXPECT_FALSE(app().workspace()->actionIsLoading());
    EXPECT_EQ(app().session()->lastBackendError(), std::nullopt);
}

TEST_F(AppStateTest, ASignInThroughTheFlowLoadsAndShowsTheAccount)
{
    // Started before the backend knows Ann and with no stored token, so that the sign-in itself
    // has to load the account.
    app().start();
    signedInBackend();
    backend.on("POST", "auth/sign-in/email",
               ScriptedReply::json(QJsonObject{{"user", QJsonObject{{"id", kUserId}, {"email", "ann@example.test"}}}}));
    app().navigation()->setSelectedModule("agenda");

    app().session()->signIn(" ann@example.test ", "secret pass");

    EXPECT_TRUE(app().isAuthenticated());
    EXPECT_EQ(app().screen(), "shell");
    EXPECT_EQ(app().navigation()->selectedModule(), "home");
    EXPECT_EQ(app().workspace()->name(), "Ann's Desk");
    EXPECT_EQ(app().session()->connectionState().kind, BackendConnectionState::Kind::online);
}

} // namespace
} // namespace yorvane::test
