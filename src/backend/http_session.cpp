#include "backend/http_session.h"

#include "backend/api_client_error.h"
#include "platform/curl_failure.h"
#include "platform/curl_library.h"
#include "platform/system_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>


#include <array>
#include <chrono>
#include <cstdio>
#include <mutex>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcHttp, "yorvane.backend.http")

struct EasyDeleter {
    void operator()(CURL* h) const { curlLibrary().easy_cleanup(h); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

struct ListDeleter {
    void operator()(curl_slist* l) const { curlLibrary().slist_free_all(l); }
};
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

// A share handle with one lock per kind of shared data, so requests on other threads wait only for the part
// they touch.
class Share {
public:
    explicit Share(bool withCookies)
        : handle_(curlLibrary().share_init())
    {
        curlLibrary().share_setopt(handle_, CURLSHOPT_LOCKFUNC, &Share::lock);
        curlLibrary().share_setopt(handle_, CURLSHOPT_UNLOCKFUNC, &Share::unlock);
        curlLibrary().share_setopt(handle_, CURLSHOPT_USERDATA, this);
        curlLibrary().share_setopt(handle_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curlLibrary().share_setopt(handle_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        curlLibrary().share_setopt(handle_, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        if (withCookies)
            curlLibrary().share_setopt(handle_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    }
    ~Share() { curlLibrary().share_cleanup(handle_); }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;

    CURLSH* handle() const { return handle_; }

private:
    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self)
    {
        static_cast<Share*>(self)->locks_.at(std::size_t(data)).lock();
    }
    static void unlock(CURL*, curl_lock_data data, void* self)
    {
        static_cast<Share*>(self)->locks_.at(std::size_t(data)).unlock();
    }

    CURLSH* handle_;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks_;
};

struct Transfer {
    CURL* handle = nullptr;
    const HttpRequest* request = nullptr;
    HttpResponse response;
    const CancellationToken* cancel = nullptr;
    bool setsCookies = false;
    // What the source or the sink said when it failed; the transfer was stopped for it.
    std::optional<QString> fileFailure;
    qint64 reportedDone = -1;
    qint64 reportedTotal = -1;
    qint64 maxAnswerBytes = 0;
    bool tooLarge = false;
    // When a byte last moved either way, and how long the transfer may stand still.
    std::chrono::steady_clock::time_point lastMoved = std::chrono::steady_clock::now();
    std::chrono::milliseconds idleLimit{0};
    qint64 moved = 0;
    bool stalled = false;

    void movedNow() { lastMoved = std::chrono::steady_clock::now(); }
};

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const qint64 length = qint64(size * count);
    QIODevice* sink = transfer->request->answerSink;
    long status = 0;
    if (sink)
        curlLibrary().easy_getinfo(transfer->handle, CURLINFO_RESPONSE_CODE, &status);
    transfer->movedNow();
    if (!sink || status < 200 || status > 299) {
        if (transfer->response.body.size() + length > transfer->maxAnswerBytes) {
            transfer->tooLarge = true;
            return 0; // stops the transfer
        }
        transfer->response.body.append(data, qsizetype(length));
        return size * count;
    }
    if (sink->write(data, length) != length) {
        transfer->fileFailure = sink->errorString();
        return 0; // stops the transfer
    }
    return size * count;
}

size_t readBody(char* buffer, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const qint64 read = transfer->request->bodySource->read(buffer, qint64(size * count));
    if (read > 0)
        transfer->movedNow();
    if (read < 0) {
        transfer->fileFailure = transfer->request->bodySource->errorString();
        return CURL_READFUNC_ABORT;
    }
    return size_t(read);
}

// libcurl rewinds the source when it has to send the body again (a PUT on a reused connection that the server
// closed).
int seekBody(void* user, curl_off_t offset, int origin)
{
    auto* transfer = static_cast<Transfer*>(user);
    QIODevice* source = transfer->request->bodySource;
    if (origin != SEEK_SET || source->isSequential())
        return CURL_SEEKFUNC_CANTSEEK;
    return source->seek(qint64(offset)) ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
}

size_t writeHeader(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    transfer->movedNow();
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        // A new status line (after an interim 100 answer): only the last answer's headers count.
        transfer->response.headers.clear();
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        QByteArray name = line.left(colon).trimmed();
        if (name.compare("set-cookie", Qt::CaseInsensitive) == 0)
            transfer->setsCookies = true;
        transfer->response.headers.append({std::move(name), line.mid(colon + 1).trimmed()});
    }
    return size * count;
}

int progress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal, curl_off_t uploaded)
{
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->cancel && transfer->cancel->isCancelled())
        return 1;
    // A transfer ends when nothing moves for the idle limit, not after a fixed total: a large file on a slow
    // link takes as long as it takes.
    if (const qint64 moved = qint64(downloaded) + qint64(uploaded); moved != transfer->moved) {
        transfer->moved = moved;
        transfer->movedNow();
    } else if (std::chrono::steady_clock::now() - transfer->lastMoved > transfer->idleLimit) {
        transfer->stalled = true;
        return 1;
    }
    if (const TransferProgress& report = transfer->request->progress) {
        // A body sent from memory is an upload as much as one read from a file.
        const bool upload = transfer->request->bodySource != nullptr
                            || (transfer->request->body && !transfer->request->body->isEmpty());
        const qint64 done = upload ? qint64(uploaded) : qint64(downloaded);
        const qint64 total = upload ? qint64(uploadTotal) : qint64(downloadTotal);
        // libcurl calls this about once a second even when nothing moved; the caller hears only of changes.
        if (done != transfer->reportedDone || total != transfer->reportedTotal) {
            transfer->reportedDone = done;
            transfer->reportedTotal = total;
            report(done, total);
        }
    }
    return 0;
}

APIClientError transportError(CURLcode code, const char* buffer)
{
    using Failure = APIClientError::TransportFailure;
    const CurlFailure failed = curlFailure(code, buffer);
    switch (failed.kind) {
    case CurlFailure::Kind::cannotConnect:
        return APIClientError::transport(Failure::cannotConnect, failed.detail);
    case CurlFailure::Kind::timedOut:
        return APIClientError::transport(Failure::timedOut, u"The request timed out."_s);
    case CurlFailure::Kind::cancelled:
        return APIClientError::transport(Failure::cancelled, u"The request was cancelled."_s);
    case CurlFailure::Kind::tls:
        return APIClientError::transport(
            Failure::tls, u"A secure connection to the server could not be made: %1"_s.arg(failed.detail));
    case CurlFailure::Kind::tooLarge:
    case CurlFailure::Kind::other:
        break;
    }
    return APIClientError::transport(Failure::other, u"The connection to the server failed: %1"_s.arg(failed.detail));
}

} // namespace

std::optional<QByteArray> HttpResponse::header(QByteArrayView name) const
{
    for (const auto& [key, value] : headers) {
        if (QByteArrayView(key).compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

struct HttpSession::State {
    explicit State(Options o)
        : options(o)
    {
        // libcurl is loaded and started before its first handle.
        curlLibrary();
        cookieShare = std::make_unique<Share>(true);
        plainShare = std::make_unique<Share>(false);
    }

    // An easy handle on the cookie jar, for reading and writing cookies outside a request.
    Easy cookieHandle() const
    {
        Easy handle(curlLibrary().easy_init());
        curlLibrary().easy_setopt(handle.get(), CURLOPT_SHARE, cookieShare->handle());
        curlLibrary().easy_setopt(handle.get(), CURLOPT_COOKIEFILE, "");
        return handle;
    }

    QStringList cookieLines() const
    {
        const Easy handle = cookieHandle();
        curl_slist* raw = nullptr;
        curlLibrary().easy_getinfo(handle.get(), CURLINFO_COOKIELIST, &raw);
        const HeaderList list(raw);
        QStringList lines;
        for (const curl_slist* item = raw; item; item = item->next)
            lines.append(QString::fromUtf8(item->data));
        return lines;
    }

    // Called with fileMutex held.
    void saveCookies() const
    {
        if (!cookieFile)
            return;
        const QString path = *cookieFile;
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString temporary = path + u".new"_s;
        QFile::remove(temporary);
        QFile file(temporary);
        // Created owner-only: the file holds the session cookie, which is as good as a password.
        if (!file.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            qCWarning(lcHttp) << "Cannot write the cookie file" << temporary << file.errorString();
            return;
        }
        QByteArray content = "# Netscape HTTP Cookie File\n";
        for (const QString& line : cookieLines())
            content += line.toUtf8() + '\n';
        const bool written = file.write(content) == content.size() && file.flush();
        file.close();
        if (!written || std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
            qCWarning(lcHttp) << "Cannot replace the cookie file" << path;
            QFile::remove(temporary);
        }
    }

    // Called with fileMutex held.
    void eraseCookies() const
    {
        const Easy handle = cookieHandle();
        curlLibrary().easy_setopt(handle.get(), CURLOPT_COOKIELIST, "ALL");
    }

    Options options;
    std::unique_ptr<Share> cookieShare;
    std::unique_ptr<Share> plainShare;
    mutable std::mutex fileMutex;
    std::optional<QString> cookieFile;
};

HttpSession::HttpSession()
    : HttpSession(Options{})
{
}

HttpSession::HttpSession(Options options)
    : options_(options)
{
}

HttpSession::State& HttpSession::state() const
{
    // Without a usable libcurl nothing can be sent: every request fails as a transport would, and the next
    // one tries to load it again.
    try {
        std::call_once(stateMade_, [this] { state_ = std::make_unique<State>(options_); });
    } catch (const SystemLibraryError& error) {
        throw APIClientError::transport(APIClientError::TransportFailure::other, error.message());
    }
    return *state_;
}

HttpSession::~HttpSession() = default;

HttpResponse HttpSession::perform(const HttpRequest& request, const CancellationToken& cancel) const
{
    State& shared = state();
    const Easy easy(curlLibrary().easy_init());
    CURL* h = easy.get();
    Transfer transfer;
    transfer.handle = h;
    transfer.request = &request;
    transfer.cancel = &cancel;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    curlLibrary().easy_setopt(h, CURLOPT_URL, request.url.constData());
    curlLibrary().easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Paths go out exactly as built: an encoded "%2E%2E" segment must not be folded into the path.
    curlLibrary().easy_setopt(h, CURLOPT_PATH_AS_IS, 1L);
    curlLibrary().easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curlLibrary().easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(shared.options.timeout.count()));
    transfer.idleLimit = shared.options.timeout;
    transfer.maxAnswerBytes = shared.options.maxAnswerBytes;
    curlLibrary().easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curlLibrary().easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curlLibrary().easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_2TLS));
    curlLibrary().easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curlLibrary().easy_setopt(h, CURLOPT_USERAGENT, "Yorvane");
    curlLibrary().easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    // Large answers (a month's overview, a project export) arrive in a few big reads instead of many small
    // ones: each read that has to wait is a wake-up, and on a busy machine every wake-up waits for a turn.
    curlLibrary().easy_setopt(h, CURLOPT_BUFFERSIZE, 512L * 1024L);
    curlLibrary().easy_setopt(h, CURLOPT_WRITEFUNCTION, &writeBody);
    curlLibrary().easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curlLibrary().easy_setopt(h, CURLOPT_HEADERFUNCTION, &writeHeader);
    curlLibrary().easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    curlLibrary().easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curlLibrary().easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &progress);
    curlLibrary().easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    if (request.withCookies) {
        curlLibrary().easy_setopt(h, CURLOPT_SHARE, shared.cookieShare->handle());
        curlLibrary().easy_setopt(h, CURLOPT_COOKIEFILE, "");
    } else {
        curlLibrary().easy_setopt(h, CURLOPT_SHARE, shared.plainShare->handle());
    }

    // libcurl sends a request again, unasked, when a connection it reused closes before any answer: the
    // server may well have read and applied it. That is harmless for a read, but a POST or PATCH (a CSV
    // import, an income transfer) would be applied twice, so those always go out on a connection of their own.
    if (request.method == "POST" || request.method == "PATCH")
        curlLibrary().easy_setopt(h, CURLOPT_FRESH_CONNECT, 1L);

    const bool sendsBody = request.body.has_value() || request.bodySource || request.method == "POST"
        || request.method == "PUT" || request.method == "PATCH";
    if (request.bodySource) {
        curlLibrary().easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curlLibrary().easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.constData());
        curlLibrary().easy_setopt(h, CURLOPT_READFUNCTION, &readBody);
        curlLibrary().easy_setopt(h, CURLOPT_READDATA, &transfer);
        curlLibrary().easy_setopt(h, CURLOPT_SEEKFUNCTION, &seekBody);
        curlLibrary().easy_setopt(h, CURLOPT_SEEKDATA, &transfer);
        curlLibrary().easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(request.bodySize));
    } else if (request.method == "GET" && !request.body) {
        curlLibrary().easy_setopt(h, CURLOPT_HTTPGET, 1L);
    } else {
        curlLibrary().easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.constData());
        if (sendsBody) {
            // A write without a body still says so with "Content-Length: 0".
            static const char empty[] = "";
            curlLibrary().easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body ? request.body->size() : 0));
            curlLibrary().easy_setopt(h, CURLOPT_POSTFIELDS, request.body ? request.body->constData() : empty);
        }
    }

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers)
        headers = curlLibrary().slist_append(headers, (name + ": " + value).constData());
    bool typed = false;
    for (const auto& header : request.headers)
        typed = typed || header.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
    // libcurl would add a form content type to a body and wait for "100 Continue" before a large one.
    if (sendsBody && !typed)
        headers = curlLibrary().slist_append(headers, "Content-Type:");
    headers = curlLibrary().slist_append(headers, "Expect:");
    const HeaderList headerList(headers);
    curlLibrary().easy_setopt(h, CURLOPT_HTTPHEADER, headers);

    const CURLcode code = curlLibrary().easy_perform(h);
    if (code != CURLE_OK && transfer.fileFailure) {
        const bool reading = code == CURLE_ABORTED_BY_CALLBACK || code == CURLE_READ_ERROR;
        throw APIClientError::transport(APIClientError::TransportFailure::file,
                                        (reading ? u"The file could not be read: %1"_s
                                                 : u"The file could not be written: %1"_s)
                                            .arg(*transfer.fileFailure));
    }
    if (code != CURLE_OK && transfer.tooLarge)
        throw APIClientError::transport(APIClientError::TransportFailure::other,
                                        u"The answer from the server was larger than expected."_s);
    if (code != CURLE_OK && transfer.stalled)
        throw APIClientError::transport(APIClientError::TransportFailure::timedOut, u"The request timed out."_s);
    if (code != CURLE_OK)
        throw transportError(code, errorBuffer);
    long status = 0;
    curlLibrary().easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = int(status);

    if (request.withCookies && transfer.setsCookies) {
        const std::lock_guard lock(shared.fileMutex);
        shared.saveCookies();
    }
    return std::move(transfer.response);
}

void HttpSession::openCookieFile(const QString& path)
{
    State& shared = state();
    const std::lock_guard lock(shared.fileMutex);
    shared.eraseCookies();
    shared.cookieFile = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const Easy handle = shared.cookieHandle();
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || (line.startsWith('#') && !line.startsWith("#HttpOnly_")))
            continue;
        curlLibrary().easy_setopt(handle.get(), CURLOPT_COOKIELIST, line.constData());
    }
}

void HttpSession::keepCookiesIn(const QString& path)
{
    State& shared = state();
    const std::lock_guard lock(shared.fileMutex);
    shared.cookieFile = path;
    shared.saveCookies();
}

void HttpSession::clearCookies()
{
    State* loaded = nullptr;
    try {
        loaded = &state();
    } catch (const APIClientError&) {
        // A session that could not load libcurl never held a cookie.
        return;
    }
    State& shared = *loaded;
    const std::lock_guard lock(shared.fileMutex);
    shared.eraseCookies();
    if (shared.cookieFile)
        QFile::remove(*shared.cookieFile);
}

QStringList HttpSession::cookies() const { return state().cookieLines(); }

} // namespace yorvane
