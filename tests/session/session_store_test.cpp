// The authentication service's calls against the loopback backend: what goes out, what comes back, and what
// becomes of the bearer token and its keyring item.

#include "backend/backend_fixture.h"

#include "core/text_limits.h"
#include "session/session_store.h"

#include <QUrlQuery>

namespace yorvane::test {
namespace {

// Drives the session store through sign-in, sign-up, mails, sign-out and forgetting the session,
// with scripted replies standing for the backend. Each test scripts its answers first, then calls
// the store, and afterwards checks the recorded requests together with the token in the client and
// in the keyring. The two token places are checked side by side because they have to change
// together. A sign-in is one credential call followed by a session read and a token exchange, and
// the tests pin down which of these may fail without failing the whole.
const QString kPost = QStringLiteral("POST");
const QString kGet = QStringLiteral("GET");

class SessionStoreTest : public BackendTest {
protected:
    // The call to api() comes first because some tests have just dropped the client with
    // client.reset() and need one in place before the store is built on it.
    SessionStore store()
    {
        api();
        return SessionStore(client);
    }
    // Scripts the three replies of a full sign-in. The credential reply always names user 7 and
    // sets a cookie, so a test can tell a user taken from this reply ("7", from a JSON number)
    // from one taken from the session read, and can recognise the cookie in the token exchange.
    void signInAnswers(const char* getSession, const ScriptedReply& tokenReply)
    {
        backend.on(kPost, "auth/sign-in/email",
                   ScriptedReply::json(object(R"({"user": {"id": 7, "email": "reply@example.test"},
                                                   "session": {"id": "s1", "user_id": 7}})"))
                       .withHeader("Set-Cookie", "session=abc; Path=/; HttpOnly"));
        backend.on(kGet, "auth/get-session", ScriptedReply::text(200, getSession, "application/json"));
        backend.on(kPost, "dev-auth/access-token", tokenReply);
    }
    int count(const QString& method, const char* path) const { return int(backend.requests(method, path).size()); }
};

TEST_F(SessionStoreTest, SignInSendsTheCredentialsThenReadsTheSessionAndExchangesTheToken)
{
    // An older token has to be in place before the call; otherwise the check for a missing
    // Authorization header would prove nothing.
    storeToken(QStringLiteral("old.stale.token"));
    signInAnswers(R"({"user": {"id": "u-2", "email": "ann@example.test", "email_verified": true}})",
                  ScriptedReply::envelope(object(R"({"token": "new.api.token"})")));

    // The spaces around the address and the password are deliberate: both must reach the backend
    // untrimmed.
    const BetterAuthSessionDTO session = store().signInEmail(" ann@example.test", " pass word ");

    const auto signIn = backend.requests(kPost, "auth/sign-in/email");
    ASSERT_EQ(signIn.size(), 1);
    EXPECT_EQ(signIn[0].json().toObject(),
              object(R"({"email": " ann@example.test", "password": " pass word ", "rememberMe": true})"));
    EXPECT_FALSE(signIn[0].header("Authorization")) << "the stale token must not ride along";
    ASSERT_EQ(count(kPost, "dev-auth/access-token"), 1);
    // The exchange is authorised by the cookie that the sign-in reply has just set, so it can only
    // come after that reply.
    EXPECT_EQ(backend.requests(kPost, "dev-auth/access-token")[0].header("Cookie"), QStringLiteral("session=abc"));
    ASSERT_TRUE(session.user);
    // u-2 comes from the session read, which wins over user 7 of the sign-in reply.
    EXPECT_EQ(session.user->id->value, "u-2");
    EXPECT_EQ(session.user->emailVerified, true);
    EXPECT_EQ(api().bearerToken(), QStringLiteral("new.api.token"));
    EXPECT_EQ(storedToken(), QStringLiteral("new.api.token"));
}

TEST_F(SessionStoreTest, OnlyTheCredentialCallDecidesWhetherSignInFails)
{
    const struct {
        const char* name;
        const char* getSession;
        ScriptedReply token;
        // "7" means that the store fell back to the sign-in reply; "u-9" means that the session
        // read supplied the user.
        const char* userId; // of the result
        // Expected both in the client and in the keyring; nullopt means that neither holds a
        // token. "a..c" has two dots but an empty middle piece, so it is dropped just as a missing
        // token is.
        std::optional<QString> bearer;
    } cases[] = {
        {"session read answers null: the sign-in reply's user", "null",
         ScriptedReply::envelope(object(R"({"token": "a.b.c"})")), "7", QStringLiteral("a.b.c")},
        {"session read fails: the sign-in reply's user", "{\"success\": false, \"message\": \"nope\"}",
         ScriptedReply::envelope(object(R"({"token": "a.b.c"})")), "7", QStringLiteral("a.b.c")},
        {"token exchange fails: signed in without a token", R"({"user": {"id": "u-9"}})",
         ScriptedReply::failure(500, "boom", "Broken"), "u-9", std::nullopt},
        {"token without three pieces is not kept", R"({"user": {"id": "u-9"}})",
         ScriptedReply::envelope(object(R"({"token": "a..c"})")), "u-9", std::nullopt},
        {"token reply without a token", R"({"user": {"id": "u-9"}})", ScriptedReply::envelope(QJsonObject()), "u-9",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round starts with an old token, so an expected nullopt shows that the old one was
        // removed and not merely that no new one arrived.
        storeToken(kToken);
        client.reset();
        signInAnswers(c.getSession, c.token);
        const BetterAuthSessionDTO session = store().signInEmail("ann@example.test", "secret-123");
        ASSERT_TRUE(session.user);
        EXPECT_EQ(session.user->id->value, c.userId);
        EXPECT_EQ(api().bearerToken(), c.bearer);
        EXPECT_EQ(storedToken(), c.bearer);
        EXPECT_EQ(count(kPost, "dev-auth/access-token"), 1) << "the exchange is tried whatever the session read gave";
        // Without this the count of exchanges would grow from round to round and the check for
        // exactly one would fail in the second.
        backend.clearRequests();
    }
}

TEST_F(SessionStoreTest, AWrongPasswordFailsWithTheServerTextAndNothingFollows)
{
    storeToken(kToken);
    backend.on(kPost, "auth/sign-in/email", ScriptedReply::failure(401, "INVALID_EMAIL_OR_PASSWORD", "Invalid email or password"));
    EXPECT_EQ(errorOf([&] { store().signInEmail("ann@example.test", "wrong"); }),
              QStringLiteral("Invalid email or password"));
    // The credential call throws before the later steps, so neither the session read nor the
    // exchange may be seen.
    EXPECT_EQ(count(kGet, "auth/get-session"), 0);
    EXPECT_EQ(count(kPost, "dev-auth/access-token"), 0);
    EXPECT_FALSE(storedToken()) << "the old token went before the attempt";
    EXPECT_FALSE(api().bearerToken());
}

TEST_F(SessionStoreTest, SignUpSendsTheNameAndMayEndWithoutASession)
{
    // The reply names no user, and both following calls are refused. That leaves nothing to build
    // a session from, yet sign-up must return an empty one instead of throwing.
    backend.on(kPost, "auth/sign-up/email", ScriptedReply::json(object(R"({"token": null})")));
    backend.on(kGet, "auth/get-session", ScriptedReply::failure(401, "UNAUTHORIZED", "No session"));
    backend.on(kPost, "dev-auth/access-token", ScriptedReply::failure(401, "UNAUTHORIZED", "No session"));

    const BetterAuthSessionDTO session = store().signUpEmail("Ann", "ann@example.test", "12345678");
    EXPECT_EQ(session, BetterAuthSessionDTO{});
    EXPECT_EQ(backend.requests(kPost, "auth/sign-up/email")[0].json().toObject(),
              object(R"({"email": "ann@example.test", "password": "12345678", "name": "Ann", "rememberMe": true})"));
    EXPECT_FALSE(api().bearerToken());
}

// A name past a name's limit would make an account whose every session reply could not be read back: it is
// refused with the limit and the length, and nothing is sent.
TEST_F(SessionStoreTest, SignUpWithANamePastItsLimitSendsNothing)
{
    // One character more than the limit: with a limit of 300 the name has 301, the two numbers in
    // the expected message.
    const QString name(TextLimits::limitOf(TextKind::name) + 1, u'n');
    try {
        store().signUpEmail(name, QStringLiteral("ann@example.test"), QStringLiteral("12345678"));
        ADD_FAILURE() << "a name past the limit was taken";
    } catch (const TextTooLongError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("The name has 301 characters; it can have at most 300."));
    }
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(SessionStoreTest, SocialSignInAddressesAreBuiltFromTheBaseURL)
{
    const struct {
        const char* provider;
        bool signUp;
        // Known providers are matched after trimming and lowercasing, so "  GOOGLE\n" gives
        // google.
        const char* path; // empty: refused
        // A refused provider appears in the error as it was passed in: " GitHub " keeps its spaces
        // and capitals.
        const char* error;
    } cases[] = {
        {"google", true, "/api/v1/auth-options/social/google/start", ""},
        {"  GOOGLE\n", false, "/api/v1/auth-options/social/google/start", ""},
        {"Apple", true, "/api/v1/auth-options/social/apple/start", ""},
        {" GitHub ", true, "", "auth-options/social/ GitHub /start"},
        {"", true, "", "auth-options/social//start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.provider);
        storeToken(kToken);
        client.reset();
        // Rows with an empty path expect an error and have no address to take apart, so they skip
        // the checks below.
        if (*c.path == '\0') {
            EXPECT_EQ(errorOf([&] { store().socialSignInURL(c.provider, c.signUp); }), c.error);
            continue;
        }
        const QUrl url = store().socialSignInURL(c.provider, c.signUp);
        EXPECT_EQ(url.scheme() + "://" + url.authority(), backend.origin());
        EXPECT_EQ(url.path(), c.path);
        const QUrlQuery query(url);
        // Lists are compared, so the order of the items counts as well as their values.
        EXPECT_EQ(query.queryItems(QUrl::FullyDecoded),
                  (QList<std::pair<QString, QString>>{{"mode", "mac"},
                                                     {"returnTo", "yorvane://auth/callback"},
                                                     {"requestSignUp", c.signUp ? "true" : "false"}}));
        EXPECT_FALSE(storedToken()) << "a social sign-in starts without the old token";
    }
    EXPECT_TRUE(backend.requests().isEmpty()) << "building the address sends nothing";
}

TEST_F(SessionStoreTest, ResetAndVerificationMails)
{
    storeToken(kToken);
    const struct {
        const char* name;
        ScriptedReply reply;
        // Either the returned text or, with "error: " in front, the text of the exception, so one
        // column covers both endings.
        const char* result;
    } resets[] = {
        {"the backend's message", ScriptedReply::envelope(object(R"({"status": true, "message": "Sent it."})")), "Sent it."},
        {"an empty message stays empty", ScriptedReply::json(object(R"({"message": ""})")), ""},
        {"no message: ours", ScriptedReply::json(object(R"({"status": true})")),
         "If this email exists in our system, check your email for the reset link."},
        {"a refusal in the envelope", ScriptedReply::json(object(R"({"success": false, "message": "Too many requests"})")),
         "error: Too many requests"},
    };
    for (const auto& r : resets) {
        SCOPED_TRACE(r.name);
        backend.on(kPost, "auth/request-password-reset", r.reply);
        QString got;
        const QString error = errorOf([&] { got = store().requestPasswordReset("ann@example.test"); });
        // errorOf gives "<no error>" when nothing was thrown; only then does got hold an answer.
        EXPECT_EQ(error == "<no error>" ? got : "error: " + error, r.result);
    }
    // The rounds all send the same body, so looking at the first request is enough.
    EXPECT_EQ(backend.requests(kPost, "auth/request-password-reset")[0].json().toObject(),
              object(R"({"email": "ann@example.test"})"));

    backend.on(kPost, "auth/send-verification-email", ScriptedReply::json(object(R"({"status": true})")));
    store().sendVerificationEmail("ann@example.test");
    EXPECT_EQ(backend.requests(kPost, "auth/send-verification-email")[0].json().toObject(),
              object(R"({"email": "ann@example.test"})"));
    EXPECT_EQ(storedToken(), kToken) << "mails leave the token alone";
}

TEST_F(SessionStoreTest, SignOutDropsTheTokenOnlyWhenTheBackendAgreed)
{
    // A 503 must leave the token in both places: the backend still holds the session, and a later
    // sign-out needs the token to authorise itself, as the second half shows.
    storeToken(kToken);
    backend.on(kPost, "auth/sign-out", ScriptedReply::text(503, "down"));
    EXPECT_EQ(errorOf([&] { store().signOut(); }), QStringLiteral("down"));
    EXPECT_EQ(storedToken(), kToken);
    EXPECT_EQ(api().bearerToken(), kToken);

    // Scripting the same call again replaces the 503 for the next attempt.
    backend.on(kPost, "auth/sign-out", ScriptedReply::json(object(R"({"success": true})")));
    store().signOut();
    // The refused attempt was recorded too, so the request of interest is the last one. Its body
    // is an empty JSON object, not an empty body.
    EXPECT_EQ(backend.requests(kPost, "auth/sign-out").last().body, "{}");
    EXPECT_EQ(backend.requests(kPost, "auth/sign-out").last().header("Authorization"), "Bearer " + kToken);
    EXPECT_FALSE(storedToken());
    EXPECT_FALSE(api().bearerToken());
}

TEST_F(SessionStoreTest, ForgettingTheLocalSessionRemovesTokenCookiesAndTheCookieFile)
{
    const QString cookieFile = path("cookies");
    // Here session is the fixture's member; the sign-in tests hide it behind a local result of the
    // same name. The file is opened before the request so that the cookie from the reply is
    // written to it.
    session->openCookieFile(cookieFile);
    storeToken(kToken);
    // Max-Age gives the cookie a lifetime of an hour, unlike the one in signInAnswers, which has
    // none and would end with the session.
    backend.on(kGet, "profile", ScriptedReply::envelope(QJsonObject()).withHeader("Set-Cookie", "session=abc; Path=/; Max-Age=3600"));
    api().request<EmptyAPIResponse>("profile", kGet);
    // Cookie and file must exist at this point, or the checks after forgetting would pass without
    // anything having been removed.
    ASSERT_FALSE(session->cookies().isEmpty());
    ASSERT_TRUE(QFile::exists(cookieFile));

    store().forgetLocalSession();
    EXPECT_TRUE(session->cookies().isEmpty());
    EXPECT_FALSE(QFile::exists(cookieFile));
    EXPECT_FALSE(storedToken());
    EXPECT_FALSE(api().bearerToken());
}

} // namespace
} // namespace yorvane::test
