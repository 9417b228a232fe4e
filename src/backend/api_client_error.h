#pragma once

#include "store/cloud_failure.h"

#include <QString>

namespace yorvane {

// The error of every backend call. message() is this program's own sentence for what kind of failure it is
// (CloudFailure); what the backend or the transport said, and the path, stay in detail() for the log.
class APIClientError : public CloudCallError {
public:
    enum class Kind { invalidURL, transport, server, api, decoding, sessionExpired };

    // Why no HTTP answer arrived; `file` is a file of this computer the call reads or writes.
    enum class TransportFailure { cannotConnect, timedOut, cancelled, tls, file, other };

    // A path the caller gave that makes no URL (kept in detail()).
    static APIClientError invalidURL(const QString& path);
    // A configured base or health URL that would send the sign-in over an unprotected connection.
    static APIClientError insecureURL(const QString& url);
    // `description` is the transport's own sentence, for the log.
    static APIClientError transport(TransportFailure failure, const QString& description);
    // An answer outside 2xx: `message` is what its body said, for the log; `code` is the machine code of the
    // envelope it carried.
    static APIClientError server(int status, const QString& message, const QString& code = {});
    // A refusal in the backend's envelope: `message` is the backend's, for the log; `code` its machine code.
    static APIClientError api(const QString& message, const QString& code = {});
    // A rule of this program's own, checked before or after asking the backend: `sentence` is what a person
    // reads, and has a row in the language tables.
    static APIClientError rule(const QString& sentence);
    // A reply that could not be read; `detail` says what was wrong with it, for the log.
    static APIClientError decoding(const QString& detail);
    static APIClientError sessionExpired();

    Kind kind() const noexcept { return kind_; }
    TransportFailure transportFailure() const noexcept { return transportFailure_; }
    // The HTTP status of a server error, 0 otherwise.
    int status() const noexcept { return status_; }
    // For the log, never for a screen: what the backend's answer said, the transport's sentence, what was
    // wrong with a reply, or the path of an invalid URL.
    const QString& detail() const noexcept { return detail_; }
    // The backend's machine code of a refusal or of a failed answer's envelope, empty when it sent none.
    const QString& code() const noexcept { return code_; }

    // The sign-in is gone: HTTP 401, a refusal with one of the backend's session codes, or an expired session.
    // The wording of a message is never consulted: a text about an author is not about authentication.
    bool isAuthenticationFailure() const noexcept;

private:
    APIClientError(Kind kind, CloudFailure failure, QString detail, QString message = {});

    Kind kind_;
    TransportFailure transportFailure_ = TransportFailure::other;
    int status_ = 0;
    QString detail_;
    QString code_;
};

} // namespace yorvane
