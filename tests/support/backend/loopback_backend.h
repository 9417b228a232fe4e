#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace yorvane::test {

// One request as the loopback backend received it.
struct RecordedRequest {
    QString method;
    // The path exactly as sent, escapes kept ("/api/v1/notifications/a%3Fb/read").
    QString path;
    // The query exactly as sent, without "?"; empty when there was none.
    QString rawQuery;
    // The query items decoded, in the order sent.
    QList<std::pair<QString, QString>> query;
    // Every header; names in lower case.
    QList<std::pair<QString, QString>> headers;
    QByteArray body;

    // The first header of that name (any case), or nothing.
    std::optional<QString> header(const QString& name) const;
    // The body as JSON; an empty or unreadable body gives an undefined value.
    QJsonValue json() const;
};

// What the loopback backend answers to one request.
struct ScriptedReply {
    int status = 200;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    std::chrono::milliseconds delay{0};
    // The status line and headers go out, then the connection closes before the body.
    bool dropConnection = false;

    // A JSON body as it stands.
    static ScriptedReply json(const QJsonValue& body, int status = 200);
    // {"success": true, "data": data}.
    static ScriptedReply envelope(const QJsonValue& data);
    // {"success": false, "error": {"code": code, "message": message}} with the status.
    static ScriptedReply failure(int status, const QString& code, const QString& message);
    static ScriptedReply text(int status, const QByteArray& body, const QByteArray& contentType = "text/plain");

    ScriptedReply withHeader(const QByteArray& name, const QByteArray& value) &&;
    ScriptedReply withDelay(std::chrono::milliseconds wait) &&;

    // Spoilers for LoopbackBackend::spoilNext: the connection closes after the status line and headers; or
    // the answer arrives whole by its length, with only the first half of its body.
    static void dropAfterHeaders(ScriptedReply& reply);
    static void cutBodyInHalf(ScriptedReply& reply);
};

// An HTTP server on 127.0.0.1 at a free port, for the lifetime of the object. Its API lives under "/api/v1"
// and its health check at "/health" (answered with 200 unless scripted otherwise). Routes are scripted by verb
// and path with one reply, or a sequence whose last reply keeps answering. Anything unscripted gets the
// backend's 404 envelope. Every request is recorded. With Tls::selfSigned it serves https with a certificate
// no system trusts, to show that the client refuses such a peer.
class LoopbackBackend {
public:
    enum class Tls { none, selfSigned };

    explicit LoopbackBackend(Tls tls = Tls::none);
    ~LoopbackBackend();
    LoopbackBackend(const LoopbackBackend&) = delete;
    LoopbackBackend& operator=(const LoopbackBackend&) = delete;

    // "http://127.0.0.1:<port>".
    QString origin() const;
    // origin() + "/api/v1".
    QString baseURL() const;
    // origin() + "/health".
    QString healthURL() const;

    // `path` relative to the API base ("auth/get-session") or absolute from the root ("/health"), as sent
    // (escapes included), without query.
    void on(const QString& method, const QString& path, ScriptedReply reply);
    // The replies in this order, one per request; the last keeps answering.
    void onSequence(const QString& method, const QString& path, QList<ScriptedReply> replies);
    // Forgets the scripted replies and spoilers of the route; a handler of it answers again.
    void off(const QString& method, const QString& path);
    // Each request answered by `answer`, called on the server's thread, one request at a time: a fake that
    // keeps state between requests (what a backend holds) needs no lock of its own. A scripted reply of the
    // same route answers first.
    void handle(const QString& method, const QString& path,
                std::function<ScriptedReply(const RecordedRequest&)> answer);

    // The next request of the route is answered as it would be (its script or handler runs, so what the
    // backend does on it is done), then `spoil` changes the reply, or does what must happen at that moment
    // (end the client's process). One request only; spoilers of a route take turns in the order given.
    void spoilNext(const QString& method, const QString& path, std::function<void(ScriptedReply&)> spoil);

    // Every request of the route from now on waits on arrival, unanswered, until release() lets it go (or the
    // backend stops); it is then answered as it would have been, and recorded. The test meanwhile runs what
    // it wants beside the call.
    void hold(const QString& method, const QString& path);
    // Waits until `count` requests of the route are held, or until `limit` passed; whether they were.
    bool awaitHeld(const QString& method, const QString& path, int count = 1,
                   std::chrono::milliseconds limit = std::chrono::seconds(20)) const;
    // How many requests of the route wait now.
    int heldCount(const QString& method, const QString& path) const;
    // The held requests of the route go on, and the route holds no more.
    void release(const QString& method, const QString& path);

    QList<RecordedRequest> requests() const;
    // Requests to one route, in the order received.
    QList<RecordedRequest> requests(const QString& method, const QString& path) const;
    void clearRequests();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace yorvane::test
