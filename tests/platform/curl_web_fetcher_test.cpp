// The plain web fetcher against the loopback server: what it sends, which addresses it refuses, and how a
// request ends without an answer.

#include "platform/curl_web_fetcher.h"
#include "platform/in_memory_web_fetcher.h"

#include "support/backend/loopback_backend.h"

#include <gtest/gtest.h>

#include <thread>

namespace yorvane::test {
namespace {

using Reason = WebFetchError::Reason;

// Runs the call and turns its WebFetchError into a reason that EXPECT_EQ can compare. A call that
// returns normally is recorded as a failure, and the value other is there just to have something
// to return. Exceptions of other types are not caught here and go on to the test.
Reason failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const WebFetchError& error) {
        return error.reason();
    }
    ADD_FAILURE() << "no WebFetchError";
    return Reason::other;
}

TEST(CurlWebFetcher, SendsOnlyTheGivenHeadersAndKeepsNoCookies)
{
    LoopbackBackend server;
    server.on("GET", "/v1/forecast", ScriptedReply::text(200, "{}").withHeader("Set-Cookie", "session=abc; Path=/"));
    const CurlWebFetcher fetcher;
    const QUrl url(server.origin() + "/v1/forecast?latitude=1.00000");
    // Both rounds use the same fetcher. The first reply sets a cookie, so the second request is
    // the one that would carry it if the fetcher kept any.
    for (int round = 0; round < 2; ++round) {
        const WebResponse response = fetcher.get({url, {{"User-Agent", "Yorvane Linux App"}, {"Accept", "x/y"}}});
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "{}");
    }
    const QList<RecordedRequest> requests = server.requests("GET", "/v1/forecast");
    ASSERT_EQ(requests.size(), 2);
    for (const RecordedRequest& request : requests) {
        EXPECT_EQ(request.rawQuery, "latitude=1.00000");
        EXPECT_EQ(request.header("User-Agent"), std::optional<QString>("Yorvane Linux App"));
        EXPECT_EQ(request.header("Accept"), std::optional<QString>("x/y"));
        EXPECT_FALSE(request.header("Cookie").has_value());
        EXPECT_FALSE(request.header("Authorization").has_value());
    }
}

TEST(CurlWebFetcher, AnswersOfEveryStatusComeBack)
{
    LoopbackBackend server;
    server.on("GET", "/missing", ScriptedReply::text(404, "nope"));
    // A 404 is still an answer: get returns it with its body and does not throw.
    const WebResponse response = CurlWebFetcher().get({QUrl(server.origin() + "/missing"), {}});
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "nope");
}

TEST(CurlWebFetcher, RefusesPlainHttpBeyondThisComputerAndUntrustedPeers)
{
    const struct {
        const char* url;
        bool allowed;
    } addresses[] = {
        {"https://api.example.test/v1", true}, {"http://127.0.0.1:80/", true},  {"http://127.8.9.10/", true},
        {"http://localhost/", true},           {"http://[::1]:8080/", true},    {"http://api.example.test/", false},
        {"http://10.0.0.1/", false},           {"ftp://127.0.0.1/", false},     {"file:///etc/passwd", false},
    };
    for (const auto& a : addresses) {
        SCOPED_TRACE(a.url);
        EXPECT_EQ(WebFetcher::isAllowedAddress(QUrl(a.url)), a.allowed);
    }
    // The reason is refusedAddress and not a connection error, so get itself applies the address
    // rule.
    EXPECT_EQ(failureOf([] { CurlWebFetcher().get({QUrl("http://api.example.test/v1/forecast"), {}}); }),
              Reason::refusedAddress);

    LoopbackBackend tls(LoopbackBackend::Tls::selfSigned);
    tls.on("GET", "/v1/forecast", ScriptedReply::text(200, "{}"));
    QString https = tls.origin();
    https.replace("http://", "https://");
    EXPECT_EQ(failureOf([&] { CurlWebFetcher().get({QUrl(https + "/v1/forecast"), {}}); }), Reason::tls);
}

TEST(CurlWebFetcher, StopsAtTheSizeCapTheTimeLimitOrTheCallersCancel)
{
    LoopbackBackend server;
    server.on("GET", "/big", ScriptedReply::text(200, QByteArray(4096, 'x')));
    server.on("GET", "/slow", ScriptedReply::text(200, "late").withDelay(std::chrono::milliseconds(3000)));
    // The limits are the time allowed, then the size cap in bytes. The 4096-byte body breaks a cap
    // of 1024 but passes a cap of exactly 4096, so the cap itself is still allowed.
    const CurlWebFetcher small({std::chrono::milliseconds(10'000), 1024});
    EXPECT_EQ(failureOf([&] { small.get({QUrl(server.origin() + "/big"), {}}); }), Reason::tooLarge);
    EXPECT_EQ(CurlWebFetcher({std::chrono::milliseconds(10'000), 4096}).get({QUrl(server.origin() + "/big"), {}}).body.size(),
              4096);

    // 200 ms run out long before the reply that is held back for 3000 ms.
    const CurlWebFetcher hasty({std::chrono::milliseconds(200), 1024});
    EXPECT_EQ(failureOf([&] { hasty.get({QUrl(server.origin() + "/slow"), {}}); }), Reason::timedOut);

    const CancellationToken cancel;
    // The cancel comes from a second thread because get blocks this one. At about 100 ms it falls
    // inside the 3000 ms delay, while the request is waiting.
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel.cancel();
    });
    EXPECT_EQ(failureOf([&] { CurlWebFetcher().get({QUrl(server.origin() + "/slow"), {}}, cancel); }),
              Reason::cancelled);
    // The thread uses the token by reference, so it must end before the token does; destroying a
    // thread that was not joined would also terminate the program.
    canceller.join();
    // The token stays cancelled, so a request that starts with it ends for the same reason.
    EXPECT_EQ(failureOf([&] { CurlWebFetcher().get({QUrl(server.origin() + "/slow"), {}}, cancel); }),
              Reason::cancelled);
}

TEST(InMemoryWebFetcher, AnswersByPathAndRecords)
{
    InMemoryWebFetcher fetcher;
    // Answers are found by path alone: the host and the query ?name=a play no part in the match. A
    // path with no answer gives 404.
    fetcher.answer("/v1/search", WebResponse{200, "{}"});
    fetcher.answer("/v1/forecast", WebFetchError(Reason::cannotConnect, "offline"));
    EXPECT_EQ(fetcher.get({QUrl("https://x.test/v1/search?name=a"), {}}).body, "{}");
    EXPECT_EQ(fetcher.get({QUrl("https://x.test/other"), {}}).status, 404);
    EXPECT_EQ(failureOf([&] { fetcher.get({QUrl("https://x.test/v1/forecast"), {}}); }), Reason::cannotConnect);
    // The unmatched request and the one that threw are recorded too.
    EXPECT_EQ(fetcher.requests().size(), 3);
}

} // namespace
} // namespace yorvane::test
