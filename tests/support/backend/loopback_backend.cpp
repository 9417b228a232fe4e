#include "support/backend/loopback_backend.h"

#include <QHash>
#include <QSet>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace yorvane::test {

namespace {

const QString kApiPrefix = QStringLiteral("/api/v1/");

// The query is no part of the key, so one scripted route answers its path whatever the parameters.
// The method's case does not matter, the path's does.
QString routeKey(const QString& method, const QString& path) { return method.toUpper() + u' ' + path; }

// A relative "items" becomes "/api/v1/items", while "/health" stays as it is; a route outside the
// API therefore needs its leading slash.
QString absolutePath(const QString& path) { return path.startsWith(u'/') ? path : kApiPrefix + path; }

// A certificate for 127.0.0.1 signed by its own key: a peer no trust store knows.
std::unique_ptr<httplib::SSLServer> selfSignedServer()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // X.509 counts versions from zero, so 2 means version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // The certificate holds from an hour before its making to an hour after, so a backend kept
    // longer than that presents an expired one.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which with the signature by its own key makes the
    // certificate self-signed. Signing comes last because the signature covers the fields set
    // above.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    // The server's TLS context takes its own references to both, so the ones held here can be
    // released at once.
    auto server = std::make_unique<httplib::SSLServer>(cert, key);
    X509_free(cert);
    EVP_PKEY_free(key);
    return server;
}

// Splits before decoding, so an escaped separator stays inside its value: "a=1%262&b" gives ("a",
// "1&2") and ("b", ""). Order and repeated names are kept, and a plus sign stays a plus sign.
QList<std::pair<QString, QString>> decodeQuery(const QString& raw)
{
    QList<std::pair<QString, QString>> items;
    for (const QString& item : raw.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf(u'=');
        const QString name = equals < 0 ? item : item.left(equals);
        const QString value = equals < 0 ? QString() : item.mid(equals + 1);
        items.append({QUrl::fromPercentEncoding(name.toUtf8()), QUrl::fromPercentEncoding(value.toUtf8())});
    }
    return items;
}

} // namespace

// Gives the first match when a header is repeated. A header sent with an empty value yields an
// empty string, which differs from the nullopt of an absent one.
std::optional<QString> RecordedRequest::header(const QString& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

// A body that does not parse, an empty one included, gives Undefined rather than null, so a test
// can tell it from real JSON.
QJsonValue RecordedRequest::json() const
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
}

ScriptedReply ScriptedReply::json(const QJsonValue& body, int status)
{
    ScriptedReply reply;
    reply.status = status;
    // A JSON document holds only an object or an array, so any other value is wrapped in an array
    // and the brackets are cut off: true becomes "[true]", then "true".
    reply.body = body.isObject() ? QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact)
        : body.isArray()         ? QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact)
                                 : QJsonDocument(QJsonArray{body}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    reply.headers.append(std::pair(QByteArray("Content-Type"), QByteArray("application/json")));
    return reply;
}

ScriptedReply ScriptedReply::envelope(const QJsonValue& data)
{
    return json(QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("data"), data}});
}

ScriptedReply ScriptedReply::failure(int status, const QString& code, const QString& message)
{
    const QJsonObject error{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
    return json(QJsonObject{{QStringLiteral("success"), false}, {QStringLiteral("error"), error}}, status);
}

ScriptedReply ScriptedReply::text(int status, const QByteArray& body, const QByteArray& contentType)
{
    ScriptedReply reply;
    reply.status = status;
    reply.body = body;
    reply.headers.append(std::pair(QByteArray("Content-Type"), contentType));
    return reply;
}

// Callable only on a temporary or a moved reply, so it chains straight after a factory. It
// appends; a second Content-Type still wins, because the last one is used when the reply is
// written.
ScriptedReply ScriptedReply::withHeader(const QByteArray& name, const QByteArray& value) &&
{
    headers.append(std::pair(name, value));
    return std::move(*this);
}

ScriptedReply ScriptedReply::withDelay(std::chrono::milliseconds wait) &&
{
    delay = wait;
    return std::move(*this);
}

void ScriptedReply::dropAfterHeaders(ScriptedReply& reply) { reply.dropConnection = true; }

// The length sent is that of the cut body, so the client sees a complete transfer whose content
// breaks off: 15 bytes become 7.
void ScriptedReply::cutBodyInHalf(ScriptedReply& reply) { reply.body.truncate(reply.body.size() / 2); }

// Shared by the test thread and the server's workers. The port and the TLS choice are set before
// the listening thread starts and need no lock afterwards.
struct LoopbackBackend::State {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool tls = false;

    mutable std::mutex mutex;
    // Serves held requests, delayed replies and the test waiting in awaitHeld alike, so it must be
    // notified with notify_all; waking just one could pick the wrong waiter.
    std::condition_variable wake;
    bool stopping = false;
    QHash<QString, QList<ScriptedReply>> routes;
    QHash<QString, std::function<ScriptedReply(const RecordedRequest&)>> handlers;
    QHash<QString, QList<std::function<void(ScriptedReply&)>>> spoilers;
    // The routes that hold their requests, and how many of each wait now.
    QSet<QString> holding;
    QHash<QString, int> held;
    // Held while a handler answers, so that handlers run one at a time without holding `mutex`.
    std::mutex handling;
    QList<RecordedRequest> recorded;

    // The spoiler is taken before the answer is made but runs after it. A handler's effects have
    // thus already happened when the client sees the spoiled reply, as with an answer lost on the
    // way back.
    ScriptedReply replyFor(const RecordedRequest& request)
    {
        std::function<void(ScriptedReply&)> spoil;
        {
            const std::lock_guard lock(mutex);
            auto it = spoilers.find(routeKey(request.method, request.path));
            if (it != spoilers.end() && !it->isEmpty())
                spoil = it->takeFirst();
        }
        ScriptedReply reply = answerFor(request);
        if (spoil)
            spoil(reply);
        return reply;
    }

    ScriptedReply answerFor(const RecordedRequest& request)
    {
        std::function<ScriptedReply(const RecordedRequest&)> handler;
        {
            const std::lock_guard lock(mutex);
            recorded.append(request);
            const QString key = routeKey(request.method, request.path);
            auto it = routes.find(key);
            // The last reply of a sequence is never used up: with 500 then 200 scripted, the first
            // request gets 500 and each later one 200. An empty list falls through to the handler.
            if (it != routes.end() && !it->isEmpty())
                return it->size() > 1 ? it->takeFirst() : it->first();
            // Copied out so that it runs without `mutex`; a handler can then call the backend's
            // own methods, such as requests(), which lock it.
            handler = handlers.value(key);
        }
        if (handler) {
            const std::lock_guard one(handling);
            return handler(request);
        }
        if (request.path == u"/health")
            return ScriptedReply::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("ok")}});
        // A request that matches nothing has still been recorded above, so a test can find the
        // unexpected call.
        return ScriptedReply::failure(404, QStringLiteral("not_found"),
                                      QStringLiteral("No route for %1 %2").arg(request.method, request.path));
    }

    void handle(const httplib::Request& in, httplib::Response& out)
    {
        RecordedRequest request;
        request.method = QString::fromStdString(in.method);
        const QString target = QString::fromStdString(in.target);
        const qsizetype mark = target.indexOf(u'?');
        // "/api/v1/items?page=2" splits into "/api/v1/items" and "page=2". The path comes from the
        // raw target and keeps its percent escapes, so a scripted path must be written in the same
        // form.
        request.path = mark < 0 ? target : target.left(mark);
        request.rawQuery = mark < 0 ? QString() : target.mid(mark + 1);
        request.query = decodeQuery(request.rawQuery);
        for (const auto& [name, value] : in.headers) {
            // The server's own notes about the connection are no headers of the request.
            if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT")
                continue;
            request.headers.append({QString::fromStdString(name).toLower(), QString::fromStdString(value)});
        }
        request.body = QByteArray::fromStdString(in.body);

        {
            std::unique_lock lock(mutex);
            const QString key = routeKey(request.method, request.path);
            // Holding comes before the reply is chosen and the request recorded. A reply scripted
            // during the hold therefore still applies, and requests() does not list the request
            // until it is released.
            if (holding.contains(key)) {
                ++held[key];
                wake.notify_all();
                wake.wait(lock, [&] { return stopping || !holding.contains(key); });
                --held[key];
            }
        }
        const ScriptedReply reply = replyFor(request);
        if (reply.delay.count() > 0) {
            std::unique_lock lock(mutex);
            // Other notifications do not shorten the delay, since the predicate looks only at
            // `stopping`; shutdown ends it early, so the destructor need not sit out a long one.
            wake.wait_for(lock, reply.delay, [this] { return stopping; });
        }
        out.status = reply.status;
        std::string contentType = "application/octet-stream";
        for (const auto& [name, value] : reply.headers) {
            if (name.compare("Content-Type", Qt::CaseInsensitive) == 0)
                contentType = value.toStdString();
            else
                out.set_header(name.toStdString(), value.toStdString());
        }
        if (reply.dropConnection) {
            // Promises 16 bytes more than the body has and then fails before sending any, so the
            // client gets headers but never the body. The surplus keeps the promised length above
            // zero for an empty body.
            out.set_content_provider(size_t(reply.body.size()) + 16, contentType,
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
        } else {
            out.set_content(reply.body.toStdString(), contentType);
        }
    }
};

LoopbackBackend::LoopbackBackend(Tls tls)
    : state_(std::make_unique<State>())
{
    state_->tls = tls == Tls::selfSigned;
    state_->server = state_->tls ? selfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *state_->server;
    // Kept-alive connections each hold a worker; the client keeps several when requests run side by side.
    server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    server.set_keep_alive_timeout(2);
    // Answers go out at once; Nagle's delay against the client's delayed acknowledgement would add 40 ms each.
    server.set_tcp_nodelay(true);
    // The raw pointer stays valid because the destructor joins the listening thread before the
    // state is destroyed.
    const auto handler = [state = state_.get()](const httplib::Request& in, httplib::Response& out) {
        state->handle(in, out);
    };
    // The server takes every path and the lookup happens per request, which lets tests add and
    // remove routes while it runs.
    server.Get(".*", handler);
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Patch(".*", handler);
    server.Delete(".*", handler);
    state_->port = server.bind_to_any_port("127.0.0.1");
    // Thrown before the thread exists, so no running thread is left behind when construction
    // fails.
    if (state_->port <= 0)
        throw std::runtime_error("The loopback backend found no free port.");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // Waiting here lets a test connect as soon as the constructor returns, and makes sure the
    // destructor's stop() meets a running server.
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The flag is set and the waiters woken before the server stops, because the listening thread ends
// only after its workers do; a request still held would otherwise keep join() waiting forever.
LoopbackBackend::~LoopbackBackend()
{
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->wake.notify_all();
    state_->server->stop();
    state_->thread.join();
}

QString LoopbackBackend::origin() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(state_->tls ? QStringLiteral("https") : QStringLiteral("http")).arg(state_->port);
}

QString LoopbackBackend::baseURL() const { return origin() + QStringLiteral("/api/v1"); }

QString LoopbackBackend::healthURL() const { return origin() + QStringLiteral("/health"); }

// A sequence of one, so the reply answers every request to the route until it is replaced or taken
// off.
void LoopbackBackend::on(const QString& method, const QString& path, ScriptedReply reply)
{
    onSequence(method, path, {std::move(reply)});
}

void LoopbackBackend::onSequence(const QString& method, const QString& path, QList<ScriptedReply> replies)
{
    const std::lock_guard lock(state_->mutex);
    state_->routes.insert(routeKey(method, absolutePath(path)), std::move(replies));
}

// Drops the scripted replies and any unused spoilers. A handler or a hold on the route stays, so
// the handler answers again from here on.
void LoopbackBackend::off(const QString& method, const QString& path)
{
    const std::lock_guard lock(state_->mutex);
    state_->routes.remove(routeKey(method, absolutePath(path)));
    state_->spoilers.remove(routeKey(method, absolutePath(path)));
}

// Answers only while the route has no scripted replies; a second handler replaces the first.
void LoopbackBackend::handle(const QString& method, const QString& path,
                             std::function<ScriptedReply(const RecordedRequest&)> answer)
{
    const std::lock_guard lock(state_->mutex);
    state_->handlers.insert(routeKey(method, absolutePath(path)), std::move(answer));
}

// Each call spoils one request, in the order added: two calls affect the next two answers.
void LoopbackBackend::spoilNext(const QString& method, const QString& path,
                                std::function<void(ScriptedReply&)> spoil)
{
    const std::lock_guard lock(state_->mutex);
    state_->spoilers[routeKey(method, absolutePath(path))].append(std::move(spoil));
}

void LoopbackBackend::hold(const QString& method, const QString& path)
{
    const std::lock_guard lock(state_->mutex);
    state_->holding.insert(routeKey(method, absolutePath(path)));
}

// Counts the requests waiting at the same moment, not all that ever arrived, and returns false if
// the limit passes first.
bool LoopbackBackend::awaitHeld(const QString& method, const QString& path, int count,
                                std::chrono::milliseconds limit) const
{
    const QString key = routeKey(method, absolutePath(path));
    std::unique_lock lock(state_->mutex);
    return state_->wake.wait_for(lock, limit, [&] { return state_->held.value(key) >= count; });
}

int LoopbackBackend::heldCount(const QString& method, const QString& path) const
{
    const std::lock_guard lock(state_->mutex);
    return state_->held.value(routeKey(method, absolutePath(path)));
}

// Lets all the route's held requests go together. Each lowers the count as its own thread wakes,
// so heldCount may still be above zero just after this returns.
void LoopbackBackend::release(const QString& method, const QString& path)
{
    {
        const std::lock_guard lock(state_->mutex);
        state_->holding.remove(routeKey(method, absolutePath(path)));
    }
    state_->wake.notify_all();
}

// Returns a copy, which later requests do not change.
QList<RecordedRequest> LoopbackBackend::requests() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->recorded;
}

// Takes the path in the same relative or absolute form as on(), and matches whatever the query
// was.
QList<RecordedRequest> LoopbackBackend::requests(const QString& method, const QString& path) const
{
    const std::lock_guard lock(state_->mutex);
    QList<RecordedRequest> out;
    const QString wanted = absolutePath(path);
    for (const RecordedRequest& request : state_->recorded) {
        if (request.method.compare(method, Qt::CaseInsensitive) == 0 && request.path == wanted)
            out.append(request);
    }
    return out;
}

void LoopbackBackend::clearRequests()
{
    const std::lock_guard lock(state_->mutex);
    state_->recorded.clear();
}

} // namespace yorvane::test
