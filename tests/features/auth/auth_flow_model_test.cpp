// The sign-in flow's actions against the loopback backend: checks before any call, the connection state and
// the one outcome line they publish, the screen they lead to, and the token they leave behind.

#include "auth_flow_fixture.h"

#include "session/external_link_router.h"

namespace yorvane::test {
namespace {

using Kind = BackendConnectionState::Kind;

// Each row hands one action an input that the flow refuses by itself. A refusal has to show in
// three places at once: the message is set, the connection state stays idle because nothing was
// started, and the route stays on login. The backend has no scripted reply here, since no row may
// get as far as a request.
TEST_F(AuthFlowTest, InputIsCheckedBeforeAnyCall)
{
    // The row with accented letters fixes how length is counted. An e followed by a combining
    // accent, repeated seven times, is 14 UTF-16 code units but 7 characters to a reader, so
    // comparing QString::size() with 8 would let it through. The social row shows that the
    // provider's name is quoted as given: " GitHub " followed by " sign-in" gives the two spaces
    // in the expected text.
    const struct {
        const char* name;
        std::function<void(AuthFlowModel&)> act;
        const char* message;
    } cases[] = {
        {"sign-in, e-mail of blanks", [](AuthFlowModel& f) { f.signIn(" \n ", "secret"); }, "Email and password are required."},
        {"sign-in, no password", [](AuthFlowModel& f) { f.signIn("ann@example.test", ""); }, "Email and password are required."},
        {"sign-up, no name", [](AuthFlowModel& f) { f.signUp("  ", "ann@example.test", "12345678"); },
         "Name, email and password are required."},
        {"sign-up, 7 characters", [](AuthFlowModel& f) { f.signUp("Ann", "ann@example.test", "1234567"); },
         "Password must be at least 8 characters."},
        {"sign-up, 7 accented letters in 14 code units",
         [](AuthFlowModel& f) { f.signUp("Ann", "ann@example.test", QString("e\u0301").repeated(7)); },
         "Password must be at least 8 characters."},
        {"social, unknown provider", [](AuthFlowModel& f) { f.signInWithSocialProvider(" GitHub "); },
         " GitHub  sign-in is not supported yet."},
        {"reset, no e-mail", [](AuthFlowModel& f) { f.requestPasswordReset("  "); }, "Email is required."},
        {"resend, no e-mail", [](AuthFlowModel& f) { f.resendVerificationEmail(""); }, "Email is required."},
    };
    // A token is stored beforehand so that the last check means something: an action that cleared
    // the token before looking at its input would be caught there.
    storeToken(kToken);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Neighbouring rows expect the same text, such as the first two, so a message left from
        // the row before would hide an action that published nothing.
        flow->setLastBackendError(std::nullopt);
        c.act(*flow);
        EXPECT_EQ(flow->lastBackendError(), QString(c.message));
        EXPECT_EQ(flow->connectionState(), BackendConnectionState::idle());
        EXPECT_EQ(flow->authRoute(), AuthRoute::login());
    }
    // One check after the loop covers all rows, because neither the backend's request list nor the
    // list of opened addresses is cleared between them.
    EXPECT_TRUE(backend.requests().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(storedToken(), kToken) << "a refused input leaves the stored token alone";
}

// The flow's own hints follow the window's language, whole sentences with the name or address put in.
TEST_F(AuthFlowTest, HintsAreWrittenInThePersonsLanguage)
{
    using namespace Qt::StringLiterals;
    // The rows mix refusals with one plain hint: completeEmailVerification refuses nothing, yet
    // its sentence goes through the same lastBackendError line. Its German text has the address in
    // the middle of the sentence, which gluing a translated beginning to the address could not
    // produce.
    const struct {
        const char* language;
        std::function<void(AuthFlowModel&)> act;
        QString message;
    } cases[] = {
        {"de", [](AuthFlowModel& f) { f.signIn("", "secret"); }, u"E-Mail und Passwort sind erforderlich."_s},
        {"ru", [](AuthFlowModel& f) { f.signUp("Ann", "ann@example.test", "1234567"); },
         u"Пароль должен содержать не менее 8 символов."_s},
        {"fr", [](AuthFlowModel& f) { f.signInWithSocialProvider("GitHub"); },
         u"La connexion avec GitHub n’est pas encore prise en charge."_s},
        {"de", [](AuthFlowModel& f) { f.completeEmailVerification("ann@example.test"); },
         u"Melde dich nach der Bestätigung von ann@example.test mit deiner E-Mail-Adresse und deinem Passwort an."_s},
        {"ja", [](AuthFlowModel& f) { f.requestPasswordReset(" "); }, u"メールアドレスは必須です。"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the action, because the message is compared as soon as the
        // action returns. One flow object passes through de, ru, fr, de and ja, so a language read
        // once and then kept would fail from the second row on.
        flow->setLanguageCode(QString::fromLatin1(c.language));
        flow->setLastBackendError(std::nullopt);
        c.act(*flow);
        EXPECT_EQ(flow->lastBackendError(), c.message);
    }
    // The table ended on ja, so reading de here can only come from resolving the name, not from a
    // value that stayed in place.
    flow->setLanguageCode(u"Deutsch"_s);
    EXPECT_EQ(flow->languageCode(), u"de"_s) << "a stored language value is resolved to its code";
}

// The whole chain runs inside the one signIn call: the credentials are posted, the account is
// loaded and an API token is fetched and stored. Since the fixture runs work inline, the checks
// can follow directly, without waiting.
TEST_F(AuthFlowTest, SigningInWithEmailLoadsTheAccount)
{
    // The replies must be in place before signIn, which has used them by the time it returns.
    acceptSignIn();
    // The two fields are treated differently on purpose: blanks and the line break around the
    // address are dropped, while the spaces around the password may be part of it and must arrive
    // untouched.
    flow->signIn("  ann@example.test\n", " pass word ");

    const auto sent = backend.requests("POST", "auth/sign-in/email");
    // This has to be an ASSERT, since the lines below index the first request and would read past
    // the end of an empty list.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].json()["email"], "ann@example.test");
    EXPECT_EQ(sent[0].json()["password"], " pass word ") << "passwords are sent as typed";
    EXPECT_TRUE(flow->isAuthenticated());
    EXPECT_EQ(flow->connectionState(), BackendConnectionState::online());
    EXPECT_FALSE(flow->lastBackendError());
    // This value appears only in the scripted reply of the token endpoint, so finding it stored
    // shows that the last step of the chain ran and that its result was kept.
    EXPECT_EQ(storedToken(), "fresh.api.token");
}

// Each row scripts one failing reply and checks that the person sees the app's own wording, not
// the server's: a 429 with the body "Slow down" becomes "The cloud is busy. Try again in a
// moment." A known error code may give a precise text, as the wrong password does, while
// USER_ALREADY_EXISTS ends in the general refusal.
TEST_F(AuthFlowTest, FailedCallsShowTheirTextAndLeaveNoToken)
{
    const struct {
        const char* name;
        const char* path;
        ScriptedReply reply;
        std::function<void(AuthFlowModel&)> act;
        const char* message;
    } cases[] = {
        {"wrong password", "auth/sign-in/email",
         ScriptedReply::failure(401, "INVALID_EMAIL_OR_PASSWORD", "Invalid email or password"),
         [](AuthFlowModel& f) { f.signIn("ann@example.test", "wrong"); }, "The e-mail address or password is not correct."},
        {"address taken", "auth/sign-up/email", ScriptedReply::failure(422, "USER_ALREADY_EXISTS", "User already exists"),
         [](AuthFlowModel& f) { f.signUp("Ann", "ann@example.test", "12345678"); }, "The cloud refused the request."},
        {"reset refused", "auth/request-password-reset", ScriptedReply::text(500, "Mail server down"),
         [](AuthFlowModel& f) { f.requestPasswordReset("ann@example.test"); },
         "The cloud ran into a problem. Try again later."},
        {"resend refused", "auth/send-verification-email", ScriptedReply::text(429, "Slow down"),
         [](AuthFlowModel& f) { f.resendVerificationEmail("ann@example.test"); },
         "The cloud is busy. Try again in a moment."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.on("POST", c.path, c.reply);
        c.act(*flow);
        // The flow is reused without clearing its message. That works because the four expected
        // texts differ, so the text of one row cannot satisfy the next; a new row with a repeated
        // text would need the message reset first.
        EXPECT_EQ(flow->lastBackendError(), QString(c.message));
        // The offline state carries the same sentence as the message line, so a failure has to set
        // both.
        EXPECT_EQ(flow->connectionState(), BackendConnectionState::offline(c.message));
        EXPECT_FALSE(flow->isLoading());
        EXPECT_FALSE(flow->isAuthenticated());
        EXPECT_EQ(flow->authRoute(), AuthRoute::login());
    }
    EXPECT_FALSE(storedToken());
}

// Two facts decide the route after a sign-up: whether the backend signed the person in, and
// whether an invite is being answered. Without a signed-in user the flow goes to the verification
// screen, with the trimmed address in the route; with one it goes to the setup wizard, unless an
// invite is open.
TEST_F(AuthFlowTest, WhereASignUpLeads)
{
    const struct {
        const char* name;
        bool replyHasUser;
        bool inviteOpen;
        AuthRoute route;
        bool authenticated;
        std::optional<QString> message;
    } cases[] = {
        {"signed in: the setup wizard", true, false, AuthRoute::setupWizard(), true, std::nullopt},
        {"signed in while answering an invite: stays", true, true, AuthRoute::signup(), true, std::nullopt},
        {"the address must be confirmed first", false, false, AuthRoute::emailVerification("new@example.test"), false,
         QStringLiteral("Check your email to verify your account, then sign in.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier rows end signed in and on another route, so each row gets its own flow. The
        // client, the coordinator and the scripted backend are shared by all rows.
        flow = std::make_unique<AuthFlowModel>(std::make_shared<SessionService>(client), &coordinator);
        if (c.replyHasUser) {
            acceptSignIn("auth/sign-up/email");
        } else {
            // A reply with a null token and no user, followed by a null session, stands for an
            // account that was created but not signed in. Both replies have to be set here,
            // because the rows before scripted a signed-in user on the same two paths.
            backend.on("POST", "auth/sign-up/email", ScriptedReply::json(QJsonObject{{"token", QJsonValue()}}));
            backend.on("GET", "auth/get-session", ScriptedReply::json(QJsonValue()));
        }
        // The function is installed before signUp, since the route is chosen inside that call.
        flow->setInviteOpen([&] { return c.inviteOpen; });
        // Starting on the sign-up screen is what gives the invite row its meaning: its expected
        // route equals the starting one, so it passes only if the flow does not move.
        flow->setAuthRoute(AuthRoute::signup());
        flow->signUp(" Ann ", " new@example.test ", "12345678");
        EXPECT_EQ(backend.requests("POST", "auth/sign-up/email")[0].json()["name"], "Ann");
        EXPECT_EQ(flow->authRoute(), c.route);
        EXPECT_EQ(flow->isAuthenticated(), c.authenticated);
        EXPECT_EQ(flow->lastBackendError(), c.message);
        EXPECT_FALSE(flow->isLoading());
    }
}

// Successful mail requests report through lastBackendError too, so a text there is not by itself a
// sign of failure; the connection state tells the two apart.
TEST_F(AuthFlowTest, MailsAndTheReturnFromVerification)
{
    backend.on("POST", "auth/request-password-reset", ScriptedReply::json(QJsonObject{{"status", true}}));
    flow->setAuthRoute(AuthRoute::forgotPassword());
    flow->requestPasswordReset(" ann@example.test ");
    EXPECT_EQ(backend.requests("POST", "auth/request-password-reset")[0].json()["email"], "ann@example.test");
    // The sentence is conditional so that it does not reveal whether an account exists for the
    // address.
    EXPECT_EQ(flow->lastBackendError(), "If this email exists in our system, check your email for the reset link.");
    // Success ends in idle rather than online, because sending a mail signs nobody in, and the
    // person stays on the reset screen to read the message.
    EXPECT_EQ(flow->connectionState(), BackendConnectionState::idle());
    EXPECT_EQ(flow->authRoute(), AuthRoute::forgotPassword());

    backend.on("POST", "auth/send-verification-email", ScriptedReply::json(QJsonObject{{"status", true}}));
    flow->resendVerificationEmail("ann@example.test");
    EXPECT_EQ(flow->lastBackendError(), "Verification email sent. Check your inbox, then sign in.");

    flow->setAuthRoute(AuthRoute::emailVerification(" Ann@Example.test"));
    flow->completeEmailVerification(" Ann@Example.test");
    EXPECT_EQ(flow->authRoute(), AuthRoute::login());
    EXPECT_EQ(flow->lastBackendError(), "After verifying  Ann@Example.test, sign in with your email and password.");
}

// The round trip goes from the flow through the coordinator to the recorded browser address, and
// back as a link through the router to the same coordinator, which lets the flow finish. The
// router must therefore be built on the fixture's coordinator, where the sign-in is waiting.
TEST_F(AuthFlowTest, SocialSignInRunsThroughTheBrowserAndTheCallbackLink)
{
    acceptSignIn();
    ExternalLinkRouter router(coordinator, {}, {});
    // An older token is stored so that its removal can be seen once the browser has been opened.
    storeToken(kToken);

    // The name is trimmed and matched without regard to case: "  APPLE " becomes "apple" in the
    // start address and "Apple" in the line shown to the person.
    flow->signInWithSocialProvider("  APPLE ");
    EXPECT_EQ(flow->connectionState(), BackendConnectionState::loading("Opening Apple sign-in..."));
    EXPECT_TRUE(flow->isSocialSignInPending());
    EXPECT_EQ(lastOpened().path(), "/api/v1/auth-options/social/apple/start");
    EXPECT_EQ(QUrlQuery(lastOpened()).queryItemValue("requestSignUp"), "true");
    EXPECT_FALSE(storedToken()) << "the old token goes when the browser opens";

    // The callback is built once and kept, because the very same link is routed a second time
    // below.
    const QString answer = callback("token=social.api.token&provider=apple&newUser=true");
    router.route(answer);
    EXPECT_FALSE(flow->isSocialSignInPending());
    EXPECT_TRUE(flow->isAuthenticated());
    EXPECT_EQ(flow->connectionState(), BackendConnectionState::online());
    // The header shows that the account was loaded with the token from the callback and not with
    // the older one stored at the start.
    EXPECT_EQ(backend.requests("GET", "auth/get-session").last().header("Authorization"), "Bearer social.api.token");

    // All requests are counted, not just those for the session, so that a replay causing any call
    // at all would show. The first delivery ended the waiting sign-in, so the same link finds
    // nothing left to answer.
    const int before = int(backend.requests().size());
    router.route(answer);
    EXPECT_EQ(int(backend.requests().size()), before) << "a replayed callback does nothing";
}

// Every row starts a Google sign-in and then ends it in its own way. An ending without a token
// must leave the reason both in the offline state and in the message line.
TEST_F(AuthFlowTest, SocialSignInsThatEndWithoutAToken)
{
    // The refusing row sends an error and a token together: the error has to win, and the token
    // must not be stored. An empty message marks the row in which a second attempt takes the place
    // of the first.
    const struct {
        const char* name;
        std::function<void(AuthFlowTest&)> end;
        const char* message;
    } cases[] = {
        {"the person cancels", [](AuthFlowTest& t) { t.flow->cancelSocialSignIn(); }, "Sign-in was cancelled."},
        {"the provider refuses",
         [](AuthFlowTest& t) { t.coordinator.deliverCallback(t.callback("error=access_denied&token=x.y.z")); },
         "Sign-in failed: access_denied."},
        {"a callback without a token",
         [](AuthFlowTest& t) { t.coordinator.deliverCallback(t.callback("provider=google")); },
         "Sign-in completed without an API token."},
        // The first attempt ends cancelled, but the second one's progress stays on screen.
        {"another provider's button", [](AuthFlowTest& t) { t.flow->signInWithSocialProvider("Apple"); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flow and the coordinator are shared by the rows, so an attempt that a row leaves
        // waiting is dropped before the next one begins.
        coordinator.cancel();
        flow->signInWithSocialProvider("google");
        ASSERT_TRUE(flow->isSocialSignInPending());
        c.end(*this);
        // Starting Apple ends the Google attempt as cancelled, but that late outcome must not
        // replace the progress of the new attempt with "Sign-in was cancelled."
        if (*c.message == '\0') {
            EXPECT_TRUE(flow->isSocialSignInPending());
            EXPECT_EQ(flow->connectionState(), BackendConnectionState::loading("Opening Apple sign-in..."));
            EXPECT_FALSE(flow->lastBackendError());
            continue;
        }
        EXPECT_EQ(flow->connectionState(), BackendConnectionState::offline(c.message));
        EXPECT_EQ(flow->lastBackendError(), QString(c.message));
        EXPECT_FALSE(flow->isAuthenticated());
    }
    // Checked after all rows: the token x.y.z that came along with the error was not kept, and no
    // attempt went on to load an account.
    EXPECT_FALSE(storedToken());
    EXPECT_TRUE(backend.requests().isEmpty());
}

// A message belongs to the screen or the session that raised it: a link to another screen, or signing out,
// leaves the next screen without it.
TEST_F(AuthFlowTest, AMessageEndsWithTheScreenOrTheSessionThatRaisedIt)
{
    // The keyring row sets this text directly instead of making a keyring fail, so it tests how
    // long a message lasts and not how it comes about.
    const QString keyring = QStringLiteral("Your sign-in could not be kept in the system keyring.");
    // Raising and leaving are separate steps so that the loop can check in between that there was
    // a message to lose.
    const struct {
        const char* name;
        std::function<void(AuthFlowTest&)> raise;
        std::function<void(AuthFlowTest&)> leave;
        AuthRoute next;
    } cases[] = {
        {"a failed sign-in, then Create an account",
         [](AuthFlowTest& t) {
             t.backend.on("POST", "auth/sign-in/email",
                          ScriptedReply::failure(401, "INVALID_EMAIL_OR_PASSWORD", "Invalid email or password"));
             t.flow->signIn("ann@example.test", "wrong");
         },
         [](AuthFlowTest& t) { t.flow->showRoute("signup"); }, AuthRoute::signup()},
        {"a failed sign-in, then Forgot password",
         [](AuthFlowTest& t) {
             t.backend.on("POST", "auth/sign-in/email", ScriptedReply::text(503, "Maintenance"));
             t.flow->signIn("ann@example.test", "secret-123");
         },
         [](AuthFlowTest& t) { t.flow->showRoute("forgotPassword"); }, AuthRoute::forgotPassword()},
        {"a refused reset, then back to Sign in",
         [](AuthFlowTest& t) {
             // This row ends on login, which is also where a new flow starts, so it has to move to
             // the reset screen first; otherwise the route check would pass without any move.
             t.flow->showRoute("forgotPassword");
             t.flow->requestPasswordReset("  ");
         },
         [](AuthFlowTest& t) { t.flow->showRoute("login"); }, AuthRoute::login()},
        {"the keyring's word while signed in, then Sign Out",
         [&](AuthFlowTest& t) {
             // The scripted sign-out succeeds on purpose: a failing one publishes a message of its
             // own, which would hide whether the old one was dropped. An ASSERT that fails in here
             // leaves only this lambda, not the test.
             t.acceptSignIn();
             t.backend.on("POST", "auth/sign-out", ScriptedReply::json(QJsonObject{{"success", true}}));
             t.flow->signIn("ann@example.test", "secret-123");
             ASSERT_TRUE(t.flow->isAuthenticated());
             t.flow->setLastBackendError(keyring);
         },
         [](AuthFlowTest& t) { t.flow->signOut(); }, AuthRoute::login()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        flow = std::make_unique<AuthFlowModel>(std::make_shared<SessionService>(client), &coordinator);
        c.raise(*this);
        ASSERT_TRUE(flow->lastBackendError()) << "the first screen has its message";

        c.leave(*this);
        EXPECT_EQ(flow->authRoute(), c.next);
        EXPECT_EQ(flow->lastBackendError(), std::nullopt);
        // A failed sign-in puts its text into the offline state as well as the message line, so
        // leaving the screen has to end that state too.
        EXPECT_NE(flow->connectionState().kind, BackendConnectionState::Kind::offline);
    }
}

// A callback whose token the backend could not have made ends the browser sign-in with a word, not silently.
TEST_F(AuthFlowTest, ACallbackWithAMalformedTokenSaysTheSignInCouldNotBeFinished)
{
    // The replies for a complete sign-in are ready, so a token that slipped through would end
    // signed in; only the check of the token itself can stop these rounds.
    acceptSignIn();
    // The tokens cover the ways to miss three non-empty parts: no dots at all, two parts, three
    // empty parts and four parts. By contrast, "social.api.token" in the round trip above is
    // accepted.
    for (const char* token : {"tok-good-123", "a.b", "..", "a.b.c.d"}) {
        SCOPED_TRACE(token);
        // Each round needs a new attempt, because the callback ends the waiting one even when its
        // token is refused.
        flow->signInWithSocialProvider("google");
        ASSERT_TRUE(flow->isSocialSignInPending());
        coordinator.deliverCallback(callback(QStringLiteral("token=") + QString::fromLatin1(token)));
        EXPECT_FALSE(flow->isSocialSignInPending());
        EXPECT_FALSE(flow->isAuthenticated());
        EXPECT_EQ(flow->lastBackendError(), QStringLiteral("The sign-in could not be finished. Please try again."));
        EXPECT_EQ(flow->connectionState().kind, BackendConnectionState::Kind::offline);
    }
    EXPECT_FALSE(storedToken());
    // The malformed token is turned down before it is used, so the backend never sees it as a
    // bearer token.
    EXPECT_TRUE(backend.requests("GET", "auth/get-session").isEmpty());
}

// Signing out is decided locally: token, cookies and cookie file go whatever the backend answers,
// and the answer changes only the message.
TEST_F(AuthFlowTest, SignOutForgetsTheSessionEvenWhenTheBackendIsUnreachable)
{
    const struct {
        const char* name;
        ScriptedReply reply;
        std::optional<QString> message;
    } cases[] = {
        {"the backend agrees", ScriptedReply::json(QJsonObject{{"success", true}}), std::nullopt},
        {"the backend fails", ScriptedReply::text(503, "Maintenance"),
         QStringLiteral("The cloud ran into a problem. Try again later.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cookie file is opened before the sign-in, so that the cookie from its reply is
        // written there. Asserting that the file exists gives the later check of its removal
        // something to prove.
        const QString cookieFile = path("cookies");
        session->openCookieFile(cookieFile);
        acceptSignIn();
        // This must come after acceptSignIn, whose reply on the same path it replaces with one
        // that also sets a cookie. Max-Age makes the cookie persistent for an hour; with neither
        // Max-Age nor Expires it would count as a session cookie.
        backend.on("POST", "auth/sign-in/email",
                   ScriptedReply::json(QJsonObject{{"user", QJsonObject{{"id", kUserId}}}})
                       .withHeader("Set-Cookie", "session=abc; Path=/; Max-Age=3600"));
        flow->signIn("ann@example.test", "secret-123");
        ASSERT_TRUE(flow->isAuthenticated());
        ASSERT_TRUE(QFile::exists(cookieFile));
        // The spy has to be attached before signOut, because the signal is emitted while that call
        // runs.
        QSignalSpy signedOut(flow.get(), &AuthFlowModel::signedOut);
        backend.on("POST", "auth/sign-out", c.reply);

        flow->signOut();
        EXPECT_EQ(backend.requests("POST", "auth/sign-out").size(), 1);
        EXPECT_EQ(signedOut.size(), 1);
        EXPECT_FALSE(flow->isAuthenticated());
        EXPECT_EQ(flow->authRoute(), AuthRoute::login());
        // Even the row with the 503 ends idle and not offline, with its text only in the message
        // line.
        EXPECT_EQ(flow->connectionState(), BackendConnectionState::idle());
        EXPECT_EQ(flow->lastBackendError(), c.message);
        EXPECT_FALSE(storedToken());
        EXPECT_TRUE(session->cookies().isEmpty());
        EXPECT_FALSE(QFile::exists(cookieFile));

        // The next start: a new client over the same keyring finds no token and sends no session cookie.
        auto next = makeClient(configuration());
        EXPECT_FALSE(next->bearerToken());
        // Cleared so that index 0 below is the new client's own request. This also removes the
        // row's sign-out call, which keeps the count of exactly one valid for the next row.
        backend.clearRequests();
        backend.on("GET", "auth/get-session", ScriptedReply::json(QJsonValue()));
        EXPECT_FALSE(SessionService(next).loadAccount());
        EXPECT_FALSE(backend.requests("GET", "auth/get-session")[0].header("Cookie"));
        backend.clearRequests();
    }
}

} // namespace
} // namespace yorvane::test
