// Links reaching the application state through the real link intake: a second start of the application (a
// process of its own) hands them to the first, as the desktop's URL handler does.

#include "app_state_fixture.h"

#include "features/auth/auth_flow_model.h"
#include "platform/link_intake.h"
#include "session/social_auth_coordinator.h"

#include <QProcess>
#include <QTest>
#include <QUrlQuery>

#include <sys/stat.h>

namespace yorvane::test {
namespace {

class AppStateLinksTest : public AppStateTest {
protected:
    void SetUp() override
    {
        AppStateTest::SetUp();
        const QString folder = path("runtime");
        ASSERT_TRUE(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        intake = std::make_unique<LinkIntake>(folder + "/yorvane-links");
        ASSERT_EQ(intake->start({}), LinkIntake::Role::primary);
        intake->setReceiver([this](const QStringList& links) { app().handleExternalURLs(links); });
    }

    // The application started once more with these links; true once that start handed them over and ended.
    bool secondStart(const QStringList& links)
    {
        QProcess process;
        process.start(LINK_INTAKE_FORWARDER, QStringList{intake->socketPath()} + links);
        if (!process.waitForStarted(5000))
            return false;
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 15000)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // Starts a browser sign-in; the one-time value its start address carries back.
    QString startSocialSignIn()
    {
        app().session()->signInWithSocialProvider("google");
        if (browsed.isEmpty())
            return {};
        const QUrl returnTo(QUrlQuery(browsed.last()).queryItemValue("returnTo", QUrl::FullyDecoded));
        return QUrlQuery(returnTo).queryItemValue(SocialAuthCoordinator::kAttemptItem, QUrl::FullyDecoded);
    }

    // Whether the account was read with this token (the sign-in exchanges it for a fresh one afterwards).
    bool readAccountWith(const QString& token) const
    {
        for (const RecordedRequest& request : backend.requests("GET", "auth/get-session")) {
            if (request.header("Authorization") == "Bearer " + token)
                return true;
        }
        return false;
    }

    static QString callback(const QString& value, const QString& token)
    {
        return "yorvane://auth/callback?" + (value.isEmpty() ? QString() : "attempt=" + value + "&") + "token=" + token
               + "&provider=google";
    }

    std::unique_ptr<LinkIntake> intake;
};

// Any program of the person's, or any page the browser lets open a link, can hand the application a callback:
// only the one that carries the waiting sign-in's own value signs in, and only once.
TEST_F(AppStateLinksTest, ASignInCallbackCountsOnlyForTheSignInWaitingForIt)
{
    const QString own = "own.api.token";
    const QString foreign = "foreign.api.token";
    const struct {
        const char* name;
        bool waiting;
        // What the foreign callback carries: "none", "another" (made up), "earlier" (of an attempt that ended),
        // or "replay" (the waiting sign-in's own callback, handed over once more after it was used).
        const char* value;
    } cases[] = {
        {"no sign-in waiting", false, "none"},
        {"a waiting sign-in, a callback without a value", true, "none"},
        {"a waiting sign-in, a callback with another value", true, "another"},
        {"a waiting sign-in, a callback of an earlier sign-in", true, "earlier"},
        {"a waiting sign-in, its own callback replayed", true, "replay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.reset();
        browsed.clear();
        secrets->remove({KeychainSessionTokenStore::kService, KeychainSessionTokenStore::kAccount});
        // Nobody signed in at the start, whatever the case before left scripted.
        backend.on("GET", "auth/get-session", ScriptedReply::text(404, "Not Found"));
        app().start();
        ASSERT_FALSE(app().isAuthenticated());
        signedInBackend();
        AuthFlowModel& flow = *app().session();

        QString earlier;
        if (QByteArray(c.value) == "earlier") {
            earlier = startSocialSignIn();
            flow.cancelSocialSignIn();
        }
        const QString value = c.waiting ? startSocialSignIn() : QString();
        if (c.waiting) {
            ASSERT_FALSE(value.isEmpty());
        }

        if (QByteArray(c.value) == "replay") {
            const QString link = callback(value, own);
            ASSERT_TRUE(secondStart({link}));
            ASSERT_TRUE(app().isAuthenticated());
            const int requests = int(backend.requests().size());
            ASSERT_TRUE(secondStart({link}));
            EXPECT_EQ(int(backend.requests().size()), requests) << "the replay reached the backend";
            EXPECT_TRUE(readAccountWith(own));
            EXPECT_FALSE(flow.isSocialSignInPending());
            continue;
        }

        const QString carried = QByteArray(c.value) == "another" ? QString("A").repeated(value.size())
                                : QByteArray(c.value) == "earlier" ? earlier
                                                                  : QString();
        const int requests = int(backend.requests().size());
        ASSERT_TRUE(secondStart({callback(carried, foreign)}));
        EXPECT_FALSE(app().isAuthenticated());
        EXPECT_FALSE(storedToken());
        EXPECT_EQ(int(backend.requests().size()), requests) << "the foreign callback reached the backend";
        EXPECT_EQ(flow.isSocialSignInPending(), c.waiting) << "the sign-in stopped waiting";
        EXPECT_EQ(flow.isSocialCallbackRefused(), c.waiting);
        if (!c.waiting)
            continue;

        // The real callback still finds its sign-in.
        ASSERT_TRUE(secondStart({callback(value, own)}));
        EXPECT_TRUE(app().isAuthenticated());
        EXPECT_TRUE(readAccountWith(own));
        EXPECT_FALSE(readAccountWith(foreign));
        EXPECT_FALSE(flow.isSocialSignInPending());
        EXPECT_FALSE(flow.isSocialCallbackRefused());
    }

    // The one case left: the waiting sign-in's own callback, first time.
    state.reset();
    browsed.clear();
    secrets->remove({KeychainSessionTokenStore::kService, KeychainSessionTokenStore::kAccount});
    backend.on("GET", "auth/get-session", ScriptedReply::text(404, "Not Found"));
    app().start();
    ASSERT_FALSE(app().isAuthenticated());
    signedInBackend();
    const QString value = startSocialSignIn();
    ASSERT_TRUE(secondStart({callback(value, own)}));
    EXPECT_TRUE(app().isAuthenticated());
    EXPECT_TRUE(readAccountWith(own));
}

// A message full of invite links opens one invite, the newest of those taken: one read of the backend, not
// one per link.
TEST_F(AppStateLinksTest, ManyInviteLinksInOneStartOpenOnlyTheNewestTaken)
{
    startSignedIn();
    QStringList links;
    for (int i = 0; i < 5000; ++i)
        links.append("yorvane://projects/invites/T" + QString::number(i));
    const QString newest = "T" + QString::number(LinkIntake::maxLinksPerMessage - 1);
    backend.on("GET", "projects/invites/" + newest,
               ScriptedReply::envelope(QJsonObject{{"invite", QJsonObject{{"project_name", "Roof"}}}}));
    backend.clearRequests();

    ASSERT_TRUE(secondStart(links));

    int inviteReads = 0;
    for (const RecordedRequest& request : backend.requests())
        inviteReads += request.path.contains("/invites/") ? 1 : 0;
    EXPECT_EQ(inviteReads, 1);
    EXPECT_EQ(backend.requests("GET", "projects/invites/" + newest).size(), 1);
    EXPECT_EQ(app().invite()->title(), "Roof");
}

} // namespace
} // namespace yorvane::test
