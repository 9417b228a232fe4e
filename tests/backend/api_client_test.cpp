// The client's configuration, addresses, bearer token, cookies and transport failures.

#include "backend_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <thread>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

TEST(APIConfigurationTest, ValuesAreTrimmedAndFallBackWhenUnusable)
{
    const APIConfiguration defaults = APIConfiguration::builtInDefaults();
    // An empty QVariant stands for a key that is not set. The "$(...)" text is a placeholder that
    // was never filled in and counts as unset too. The number 42 is not turned into text, and an
    // ftp address is not usable for the API, so both give the default.
    const std::pair<QVariant, QString> bases[] = {
        {QVariant(), defaults.baseURL},
        {QStringLiteral("  https://api.example.test/api/v1 \n"), QStringLiteral("https://api.example.test/api/v1")},
        {QStringLiteral("$(YORVANE_API_BASE_URL)"), defaults.baseURL},
        {QStringLiteral("   "), defaults.baseURL},
        {QVariant(42), defaults.baseURL},
        {QStringLiteral("not a url"), defaults.baseURL},
        {QStringLiteral("ftp://files.example.test/"), defaults.baseURL},
        // Usable, but refused on every request (see InsecureBaseURL below).
        {QStringLiteral("http://api.example.test/api/v1"), QStringLiteral("http://api.example.test/api/v1")},
    };
    for (const auto& [value, expected] : bases) {
        SCOPED_TRACE(value.toString().toStdString());
        // The lookup answers one key only, so the health address and the origin must fall back on
        // their own, whatever happens to the base address.
        const APIConfiguration config = APIConfiguration::fromLookup([&](const QString& key) {
            return key == u"YorvaneAPIBaseURL" ? value : QVariant();
        });
        EXPECT_EQ(config.baseURL, expected);
        EXPECT_EQ(config.healthURL, defaults.healthURL);
        EXPECT_EQ(config.originHeader, defaults.originHeader);
    }
    EXPECT_TRUE(defaults.baseURL.startsWith(u"https://"));

    // https is accepted for any host and with the scheme in either case, plain http only for this
    // computer: localhost, the whole 127.x.x.x range and [::1]. The host has to match in full,
    // because 127.0.0.1.example.test is an ordinary name that merely begins like a loopback
    // address.
    const std::pair<const char*, bool> secure[] = {
        {"https://api.example.test", true}, {"HTTPS://API.EXAMPLE.TEST/x", true}, {"http://localhost:8080/api", true},
        {"http://127.0.0.1:1/api", true},   {"http://127.8.9.10/", true},          {"http://[::1]:9/", true},
        {"http://example.test/", false},    {"http://10.0.0.1/", false},           {"http://127.0.0.1.example.test/", false},
        {"http://localhost.example.test/", false},
    };
    for (const auto& [url, expected] : secure)
        EXPECT_EQ(APIConfiguration::isSecureURL(QString::fromLatin1(url)), expected) << url;
}

TEST(APIConfigurationTest, EnvironmentWinsOverTheConfigurationFile)
{
    QTemporaryDir home;
    // Points the configuration folder at a temporary one, so the settings of the user running the
    // tests stay out of the result.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    {
        // The inner block matters: QSettings writes its pending values when it is destroyed, so
        // the file is complete before the configuration is read.
        QSettings file(home.filePath(QStringLiteral("Yorvane/Yorvane.conf")), QSettings::IniFormat);
        file.setValue(QStringLiteral("YorvaneAPIBaseURL"), QStringLiteral("https://file.example.test/api/v1"));
        file.setValue(QStringLiteral("YorvaneAPIOrigin"), QStringLiteral("https://web.example.test"));
    }
    // Only the base address is set here, so the result mixes three sources: the base from the
    // environment, the origin from the file and the health address from the defaults.
    qputenv("YORVANE_API_BASE_URL", "https://env.example.test/api/v1");
    const APIConfiguration config = APIConfiguration::fromUserConfiguration();
    // Removed before the checks, so the variable cannot reach later tests in the same process.
    qunsetenv("YORVANE_API_BASE_URL");
    EXPECT_EQ(config.baseURL, QStringLiteral("https://env.example.test/api/v1"));
    EXPECT_EQ(config.originHeader, QStringLiteral("https://web.example.test"));
    EXPECT_EQ(config.healthURL, APIConfiguration::builtInDefaults().healthURL);
}

TEST_F(BackendTest, PathsResolveUnderTheBaseURL)
{
    const QString base = backend.baseURL();
    // Outer slashes are dropped, "health" leads to its own address outside the base, and a full
    // URL stays as it is. Other text is percent-encoded once: "ü" becomes its UTF-8 bytes %C3%BC,
    // an existing %2F is not encoded again, and a lone "%" becomes %25. A "?" belongs to the path
    // and does not start a query.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("projects/a"), base + QStringLiteral("/projects/a")},
        {QStringLiteral("/projects/a/"), base + QStringLiteral("/projects/a")},
        {QStringLiteral("health"), backend.healthURL()},
        {QStringLiteral("/health"), backend.healthURL()},
        {QStringLiteral("https://cdn.example.test/x?y=1"), QStringLiteral("https://cdn.example.test/x?y=1")},
        {QStringLiteral("notes/a b/ü"), base + QStringLiteral("/notes/a%20b/%C3%BC")},
        {QStringLiteral("notes/a%2Fb"), base + QStringLiteral("/notes/a%2Fb")},
        {QStringLiteral("notes/100%"), base + QStringLiteral("/notes/100%25")},
        {QStringLiteral("notes?x"), base + QStringLiteral("/notes%3Fx")},
    };
    for (const auto& [path, url] : cases)
        EXPECT_EQ(api().endpointURL(path), url) << path.toStdString();
}

TEST_F(BackendTest, BearerTokensAreKeptOnlyWhenWellFormed)
{
    // After trimming, a token needs three parts that are not empty. ".a.b.c" has a, b and c and is
    // kept with its leading dot, while "a..b" has only two and is refused.
    const std::pair<std::optional<QString>, std::optional<QString>> cases[] = {
        {QStringLiteral("a.b.c\n"), QStringLiteral("a.b.c")},
        {QStringLiteral(" .a.b.c "), QStringLiteral(".a.b.c")},
        {QStringLiteral("a..b"), std::nullopt},
        {QStringLiteral("a.b"), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [given, kept] : cases) {
        SCOPED_TRACE(given.value_or("<none>").toStdString());
        // An old token is stored before each row, so the checks show that a refused or absent
        // token erases it instead of leaving it in use.
        storeToken(QStringLiteral("old.token.value"));
        // The return value reports keyring trouble only. A malformed token is dropped without
        // being reported, so the answer is nullopt for every row.
        EXPECT_EQ(api().setBearerToken(given), std::nullopt);
        EXPECT_EQ(api().bearerToken(), kept);
        EXPECT_EQ(storedToken(), kept);
    }
}

TEST_F(BackendTest, AStoredTokenIsUsedOnlyWhenWellFormed)
{
    // Written straight to the store, past the check in setBearerToken, so the client meets it when
    // reading. It must then be removed from the store as well, not just ignored.
    storeToken(QStringLiteral("a..b"));
    EXPECT_EQ(api().bearerToken(), std::nullopt);
    EXPECT_EQ(storedToken(), std::nullopt);
    backend.on(QStringLiteral("GET"), QStringLiteral("r"), ScriptedReply::envelope(QJsonObject()));
    api().request<EmptyAPIResponse>(QStringLiteral("r"), QStringLiteral("GET"));
    // The header is left out completely, not sent with an empty value.
    EXPECT_EQ(backend.requests().first().header(QStringLiteral("Authorization")), std::nullopt);

    storeToken(kToken);
    // setBearerToken is never called on this client, so its token can only come from the store.
    const auto second = makeClient(configuration());
    EXPECT_EQ(second->bearerToken(), kToken);
}

TEST_F(BackendTest, WithoutAKeyringTheTokenLivesForThisRunOnly)
{
    // The client says which trouble it is; the Secret Service's own words stay in the log.
    secrets->setUnavailable(SecretStoreError::Reason::unavailable);
    // The trouble is returned and not thrown, and the token is usable all the same. The client
    // also remembers the problem, and a later attempt replaces it: "unavailable" turns into
    // "locked" below.
    EXPECT_EQ(api().setBearerToken(kToken), KeyringProblem::unavailable);
    EXPECT_EQ(api().bearerToken(), kToken);
    EXPECT_EQ(api().tokenStorageProblem(), KeyringProblem::unavailable);
    secrets->setUnavailable(SecretStoreError::Reason::locked);
    EXPECT_EQ(api().setBearerToken(kToken), KeyringProblem::locked);
    EXPECT_EQ(api().tokenStorageProblem(), KeyringProblem::locked);

    secrets->setUnavailable(std::nullopt);
    // The keyring is back, but the token held in memory was not written by itself. It takes
    // another setBearerToken to store it and clear the remembered problem.
    EXPECT_EQ(storedToken(), std::nullopt);
    EXPECT_EQ(api().setBearerToken(kToken), std::nullopt);
    EXPECT_EQ(api().tokenStorageProblem(), std::nullopt);
    EXPECT_EQ(storedToken(), kToken);
    // A client started while the keyring is locked starts signed out, without an error.
    secrets->setUnavailable(SecretStoreError::Reason::locked);
    // The store does hold kToken from the step above, so the missing token here is due to the
    // lock.
    EXPECT_EQ(makeClient(configuration())->bearerToken(), std::nullopt);
}

TEST_F(BackendTest, TokenAndCookiesGoOnlyToTheConfiguredOrigin)
{
    // A second server on the same computer, set apart by its port. Cookies are not kept apart by
    // port as such, so the client itself has to compare the full origin.
    LoopbackBackend other;
    ASSERT_EQ(api().setBearerToken(kToken), std::nullopt);
    // The sign-in has to come first: it fills the cookie jar, so that there is something to hold
    // back from the other server.
    backend.on(QStringLiteral("POST"), QStringLiteral("auth/sign-in/email"),
               ScriptedReply::envelope(QJsonObject()).withHeader("Set-Cookie", "session=s3cret; Path=/; HttpOnly"));
    api().request<EmptyAPIResponse>(QStringLiteral("auth/sign-in/email"), QStringLiteral("POST"));

    other.on(QStringLiteral("GET"), QStringLiteral("/file"), ScriptedReply::text(200, "bytes"));
    other.on(QStringLiteral("GET"), QStringLiteral("/data"), ScriptedReply::json(QJsonObject()));
    // Full URLs are sent through both download and request, since each of them must leave out the
    // token and the cookie.
    EXPECT_EQ(api().download(other.origin() + QStringLiteral("/file")).data, QByteArray("bytes"));
    api().request<EmptyAPIResponse>(other.origin() + QStringLiteral("/data"), QStringLiteral("GET"));
    for (const RecordedRequest& request : other.requests()) {
        EXPECT_EQ(request.header(QStringLiteral("Authorization")), std::nullopt) << request.path.toStdString();
        EXPECT_EQ(request.header(QStringLiteral("Cookie")), std::nullopt) << request.path.toStdString();
    }

    // The counterpart to the loop above: the same client does send both to its own backend, so
    // their absence there was not for want of a token or cookie. Only the name and value of the
    // cookie go back, without Path or HttpOnly.
    backend.on(QStringLiteral("GET"), QStringLiteral("profile"), ScriptedReply::envelope(QJsonObject()));
    api().request<EmptyAPIResponse>(QStringLiteral("profile"), QStringLiteral("GET"));
    const RecordedRequest own = backend.requests(QStringLiteral("GET"), QStringLiteral("profile")).first();
    EXPECT_EQ(own.header(QStringLiteral("Authorization")), QStringLiteral("Bearer ") + kToken);
    EXPECT_EQ(own.header(QStringLiteral("Cookie")), QStringLiteral("session=s3cret"));
}

TEST_F(BackendTest, InsecureBaseURLIsRefusedBeforeAnythingIsSent)
{
    // Making the client with this address works and setting a token does too. The refusal comes
    // with the request, and its error names the address.
    const auto insecure = makeClient({QStringLiteral("http://api.example.test/api/v1"), backend.healthURL(), kOrigin});
    insecure->setBearerToken(kToken);
    const QString error = errorOf([&] { insecure->request<EmptyAPIResponse>(QStringLiteral("profile"), QStringLiteral("GET")); });
    EXPECT_EQ(error, u"http://api.example.test/api/v1"_s);
    // The loopback health URL is plain http to this computer, which is allowed.
    EXPECT_NO_THROW(insecure->requestData(insecure->healthURL(), QStringLiteral("GET")));
}

TEST_F(BackendTest, CookiesArePersistedPerScopeOwnerOnlyAndGoneAfterSignOut)
{
    const QString annFile = path(QStringLiteral("data/Users/ann/cookies.txt"));
    const QString bobFile = path(QStringLiteral("data/Users/bob/cookies.txt"));
    // The file is opened before the sign-in, so the cookies from that reply are saved under Ann's
    // scope.
    session->openCookieFile(annFile);
    backend.on(QStringLiteral("POST"), QStringLiteral("auth/sign-in/email"),
               ScriptedReply::envelope(QJsonObject())
                   .withHeader("Set-Cookie", "session=ann1; Path=/; HttpOnly; Max-Age=3600")
                   .withHeader("Set-Cookie", "pref=1; Path=/"));
    api().request<EmptyAPIResponse>(QStringLiteral("auth/sign-in/email"), QStringLiteral("POST"));

    ASSERT_TRUE(QFile::exists(annFile));
    // The mask keeps the read and write bits of group and others, and none of them may be set. The
    // owner's own bits are not part of this check.
    EXPECT_EQ(QFileInfo(annFile).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    QFile saved(annFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    // In the file a tab separates the cookie's name from its value.
    EXPECT_TRUE(content.contains("session\tann1")) << content.toStdString();

    // Another scope starts without Ann's cookies; opening Ann's file again brings them back in a new session.
    session->openCookieFile(bobFile);
    // Changing the file must also empty the cookies in memory, or Ann's session would be sent
    // under Bob's scope.
    EXPECT_TRUE(session->cookies().isEmpty());
    // A new session has no cookies in memory, as after a restart of the application, so whatever
    // it sends was read from Ann's file.
    auto restarted = std::make_shared<HttpSession>();
    restarted->openCookieFile(annFile);
    // The client and this test share one session object, so the later calls on the session change
    // what the client sends.
    const auto again = std::make_shared<APIClient>(configuration(), restarted, KeychainSessionTokenStore(secrets));
    backend.on(QStringLiteral("GET"), QStringLiteral("auth/get-session"), ScriptedReply::json(QJsonObject()));
    again->request<EmptyAPIResponse>(QStringLiteral("auth/get-session"), QStringLiteral("GET"));
    const QString cookie = backend.requests(QStringLiteral("GET"), QStringLiteral("auth/get-session")).last()
                               .header(QStringLiteral("Cookie")).value_or(QString());
    EXPECT_TRUE(cookie.contains(u"session=ann1")) << cookie.toStdString();

    // A sign-in that learns its account afterwards keeps its cookies in that account's file.
    restarted->keepCookiesIn(bobFile);
    EXPECT_TRUE(QFile::exists(bobFile));

    // Clearing covers both places: the file of the current scope, which is now Bob's, and the
    // cookies in memory.
    restarted->clearCookies();
    EXPECT_FALSE(QFile::exists(bobFile));
    EXPECT_TRUE(restarted->cookies().isEmpty());
    again->request<EmptyAPIResponse>(QStringLiteral("auth/get-session"), QStringLiteral("GET"));
    // last() picks the newest call, because the earlier one to this path did carry the cookie.
    EXPECT_EQ(backend.requests(QStringLiteral("GET"), QStringLiteral("auth/get-session")).last().header(QStringLiteral("Cookie")),
              std::nullopt);
}

TEST_F(BackendTest, TransportFailuresSayWhatHappened)
{
    using Failure = APIClientError::TransportFailure;
    // Returns the kind of failure with its message, so that both can be compared at once. A call
    // that does not throw gives Failure::other, which is also what the dropped connection expects
    // below, so the recorded test failure is what tells the two apart.
    const auto failureOf = [](auto&& call) -> std::pair<Failure, QString> {
        try {
            call();
        } catch (const APIClientError& error) {
            EXPECT_EQ(error.kind(), APIClientError::Kind::transport);
            return {error.transportFailure(), error.message()};
        }
        ADD_FAILURE() << "no transport failure";
        return {Failure::other, {}};
    };

    // Nothing listens on the port of a backend that has gone away.
    QString closedBase;
    {
        // The inner block ends the server and closes its port, while its address is kept for the
        // client.
        LoopbackBackend gone;
        closedBase = gone.baseURL();
    }
    const auto closed = makeClient({closedBase, closedBase, kOrigin});
    EXPECT_EQ(failureOf([&] { closed->request<EmptyAPIResponse>(QStringLiteral("x"), QStringLiteral("GET")); }),
              std::pair(Failure::cannotConnect, QStringLiteral("The connection to the cloud failed.")));

    backend.on(QStringLiteral("GET"), QStringLiteral("slow"), ScriptedReply::json(QJsonObject()).withDelay(std::chrono::seconds(5)));
    // The time limit is an option of the session, so this case needs its own client. It gives up
    // after 300 ms, well before the 5 s reply.
    const auto impatient = std::make_shared<APIClient>(configuration(), std::make_shared<HttpSession>(HttpSession::Options{std::chrono::milliseconds(300)}),
                                                       KeychainSessionTokenStore(secrets));
    EXPECT_EQ(failureOf([&] { impatient->request<EmptyAPIResponse>(QStringLiteral("slow"), QStringLiteral("GET")); }),
              std::pair(Failure::timedOut, QStringLiteral("The cloud did not answer in time.")));

    CancellationToken cancel;
    // The thread holds a copy of the token, and cancelling that copy has to stop the request that
    // was given the original. The 200 ms pause lets the request get under way first.
    std::thread canceller([cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel.cancel();
    });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(failureOf([&] { api().request<EmptyAPIResponse>(QStringLiteral("slow"), QStringLiteral("GET"), {}, std::nullopt, cancel); }),
              std::pair(Failure::cancelled, QStringLiteral("The request was cancelled.")));
    // A std::thread must be joined before it is destroyed, or the program is terminated.
    canceller.join();
    // The reply would take 5 s, so ending within 3 s shows that the cancellation broke off the
    // wait.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));

    ScriptedReply dropped = ScriptedReply::json(QJsonObject{{QStringLiteral("a"), 1}});
    dropped.dropConnection = true;
    backend.on(QStringLiteral("GET"), QStringLiteral("dropped"), dropped);
    // Only the kind is compared here, not the message.
    EXPECT_EQ(failureOf([&] { api().request<EmptyAPIResponse>(QStringLiteral("dropped"), QStringLiteral("GET")); }).first,
              Failure::other);
}

TEST_F(BackendTest, UntrustedCertificatesAreRefused)
{
    // Its certificate is signed by itself, so no known authority vouches for it.
    LoopbackBackend tls(LoopbackBackend::Tls::selfSigned);
    tls.on(QStringLiteral("GET"), QStringLiteral("profile"), ScriptedReply::envelope(QJsonObject()));
    const auto secure = makeClient({tls.baseURL(), tls.healthURL(), kOrigin});
    secure->setBearerToken(kToken);
    try {
        secure->request<EmptyAPIResponse>(QStringLiteral("profile"), QStringLiteral("GET"));
        FAIL() << "a self-signed peer was trusted";
    } catch (const APIClientError& error) {
        // The kind and the detail name the secure connection as the cause, while the message keeps
        // the general line also used when nothing listens on the port.
        EXPECT_EQ(error.transportFailure(), APIClientError::TransportFailure::tls) << error.message().toStdString();
        EXPECT_TRUE(error.detail().startsWith(u"A secure connection to the server could not be made"));
        EXPECT_EQ(error.message(), u"The connection to the cloud failed."_s);
    }
    // The connection ends during the handshake, so no request, and with it no bearer token,
    // reaches the server.
    EXPECT_TRUE(tls.requests().isEmpty());
}

TEST_F(BackendTest, RequestsRunSideBySideFromManyThreads)
{
    backend.on(QStringLiteral("GET"), QStringLiteral("slowish"),
               ScriptedReply::envelope(QJsonObject{{QStringLiteral("name"), QStringLiteral("x")}}).withDelay(std::chrono::milliseconds(250)));
    // Set before the threads start, so they share a client whose token no longer changes.
    api().setBearerToken(kToken);
    std::vector<std::thread> threads;
    // Eight threads may add to this at the same moment, so a plain int would be a data race.
    std::atomic<int> succeeded{0};
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            // The reply's content is checked as well, so a thread counts only if it received the
            // right body.
            if (api().request<AnyReply>(QStringLiteral("slowish"), QStringLiteral("GET")).object.value(u"name").toString() == u"x")
                ++succeeded;
        });
    }
    // All threads must be finished before the count and the time are read.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(succeeded, 8);
    // One after another they would take 2 s.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500));
}

} // namespace
} // namespace yorvane::test
