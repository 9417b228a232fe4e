#pragma once

#include "core/error.h"

#include <QString>

namespace yorvane {

// The error of every backend call. message() is the sentence a person sees.
class APIClientError : public Error {
public:
    enum class Kind { invalidURL, transport, server, api, decoding, sessionExpired };

    // Why no HTTP answer arrived.
    enum class TransportFailure { cannotConnect, timedOut, cancelled, tls, other };

    // "Invalid API path: " and the path as the caller gave it.
    static APIClientError invalidURL(const QString& path);
    // A configured base or health URL that would send the sign-in over an unprotected connection.
    static APIClientError insecureURL(const QString& url);
    // `description` is the transport's own sentence, used for everything but a failed connection.
    static APIClientError transport(TransportFailure failure, const QString& description);
    // "HTTP " + status + ": " + message; `code` is the machine code of the envelope the answer carried.
    static APIClientError server(int status, const QString& message, const QString& code = {});
    // A refusal in the backend's envelope; `code` is its machine code when it sent one.
    static APIClientError api(const QString& message, const QString& code = {});
    static APIClientError decoding(const QString& message);
    static APIClientError sessionExpired();

    Kind kind() const noexcept { return kind_; }
    TransportFailure transportFailure() const noexcept { return transportFailure_; }
    // The HTTP status of a server error, 0 otherwise.
    int status() const noexcept { return status_; }
    // The server error's or refusal's message without the "HTTP ..." prefix; the path of an invalid URL.
    const QString& detail() const noexcept { return detail_; }
    // The backend's machine code of a refusal or of a failed answer's envelope, empty when it sent none.
    const QString& code() const noexcept { return code_; }

    // The sign-in is gone: HTTP 401, a refusal with one of the backend's session codes, or an expired session.
    // The wording of a message is never consulted: a text about an author is not about authentication.
    bool isAuthenticationFailure() const noexcept;

private:
    APIClientError(Kind kind, QString message);

    Kind kind_;
    TransportFailure transportFailure_ = TransportFailure::other;
    int status_ = 0;
    QString detail_;
    QString code_;
};

} // namespace yorvane
