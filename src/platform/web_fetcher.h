#pragma once

#include "core/async.h"
#include "core/error.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <utility>

namespace yorvane {

// A plain GET of a public web service (weather, place names): no cookies, no account token, nothing but the
// headers given.
struct WebRequest {
    QUrl url;
    // Sent in this order.
    QList<std::pair<QByteArray, QByteArray>> headers;

    bool operator==(const WebRequest&) const = default;
};

// An answer with any status; the caller decides what a status means.
struct WebResponse {
    int status = 0;
    QByteArray body;
};

// No answer came: the address is refused, the host cannot be reached, the time ran out, the answer grew past
// the size limit, or the caller cancelled.
class WebFetchError : public Error {
public:
    enum class Reason { refusedAddress, cannotConnect, timedOut, tooLarge, cancelled, tls, other };

    WebFetchError(Reason reason, QString message);

    Reason reason() const noexcept { return reason_; }

private:
    Reason reason_;
};

// Fetches public web resources. Implementations are thread-safe and block the calling thread until the answer
// is complete; `cancel` is checked while the request runs.
class WebFetcher {
public:
    virtual ~WebFetcher();

    virtual WebResponse get(const WebRequest& request, const CancellationToken& cancel = {}) const = 0;

    // https, or plain http to this computer only (a loopback address or "localhost"): what a fetcher accepts.
    static bool isAllowedAddress(const QUrl& url);
};

} // namespace yorvane
