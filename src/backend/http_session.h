#pragma once

#include "core/async.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace yorvane {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

// Bytes moved so far and bytes expected (0 while the peer has not said), called from the thread that runs the
// request as a file goes out or comes in.
using TransferProgress = std::function<void(qint64 done, qint64 total)>;

struct HttpRequest {
    QByteArray method;
    QByteArray url;
    // Sent in this order.
    HttpHeaders headers;
    std::optional<QByteArray> body;
    // Cookies of the jar go with the request and cookies of the answer are kept; only for the API's own origin.
    bool withCookies = false;

    // Files: a large upload is read from `bodySource` (`bodySize` bytes, in place of `body`) while it is sent,
    // and the body of a 2xx answer is written to `answerSink` as it arrives (HttpResponse::body stays empty);
    // the body of any other answer is still kept, since the error message is read from it. Neither device is
    // ever read or written whole.
    QIODevice* bodySource = nullptr;
    qint64 bodySize = 0;
    QIODevice* answerSink = nullptr;
    // Bytes sent for an upload from `bodySource`, else bytes received.
    TransferProgress progress;
};

struct HttpResponse {
    int status = 0;
    QByteArray body;
    HttpHeaders headers;

    // The first header of that name, compared without regard to case.
    std::optional<QByteArray> header(QByteArrayView name) const;
};

// The one HTTP connection set of the application over libcurl: connections, DNS answers and TLS sessions are
// reused across requests (a POST or PATCH takes a new connection, so that it is never sent twice), TLS peers and host names are always verified, and HTTP/2 is used where the server
// offers it. Cookies live in one jar in memory, saved to the cookie file of the signed-in account (mode 0600)
// whenever an answer sets one. Thread-safe: any number of requests may run at once from any threads.
class HttpSession {
public:
    struct Options {
        // A request ends when it cannot connect within this time, or when no byte moves either way for this
        // long; a transfer that keeps moving is never cut, however long it takes.
        std::chrono::milliseconds timeout{60'000};
        // The most bytes of an answer held in memory; an answer streamed into `answerSink` is the sink's to
        // bound. Well above the largest answer of a real account: a reply of 200,000 tasks is about 20 MB, twice
        // the tasks of an account of 200 projects of 500 tasks.
        qint64 maxAnswerBytes = qint64(64) * 1024 * 1024;
    };

    HttpSession();
    explicit HttpSession(Options options);
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // Sends the request and waits for the whole answer. An answer with any status is returned; a request that
    // gets none (no connection, time-out, TLS failure, cancellation) or one above maxAnswerBytes throws
    // APIClientError::transport.
    // `cancel` is checked while the request runs.
    HttpResponse perform(const HttpRequest& request, const CancellationToken& cancel = {}) const;

    // The jar takes the cookies of `path` (replacing those in memory) and saves to it from now on.
    void openCookieFile(const QString& path);
    // The cookies in memory stay and are saved to `path` from now on (the sign-in that set them now knows its
    // account).
    void keepCookiesIn(const QString& path);
    // Forgets every cookie and deletes the current cookie file.
    void clearCookies();
    // The jar in the cookie file's format, one cookie a line.
    QStringList cookies() const;

private:
    struct State;
    // Made at the first request or cookie call, so that a session that never sends anything (a demo start)
    // leaves libcurl and its TLS library unstarted.
    State& state() const;

    Options options_;
    mutable std::once_flag stateMade_;
    mutable std::unique_ptr<State> state_;
};

} // namespace yorvane
