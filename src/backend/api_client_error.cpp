/*
 * Turns each way a backend call can fail into one error that carries a CloudFailure and, apart
 * from it, the text for the log. The named constructors choose the kinds and go through one
 * private constructor; transport, server and api then fill in the fields it takes no argument for.
 * isAuthenticationFailure later works from kind, status and code alone, without looking at the
 * CloudFailure.
 */
#include "backend/api_client_error.h"

#include <array>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {
// The backend's codes for a missing or ended sign-in, compared exactly.
constexpr std::array kSessionCodes{u"unauthorized", u"unauthenticated", u"session_expired", u"session_not_found",
                                   u"invalid_session", u"invalid_token"};

bool isSessionCode(const QString& code)
{
    for (const char16_t* known : kSessionCodes) {
        if (code == QStringView(known))
            return true;
    }
    return false;
}
} // namespace

// A null message, which is the default, is replaced by the standard sentence for the failure; only
// rule passes its own. An empty but non-null text would be kept as it is.
APIClientError::APIClientError(Kind kind, CloudFailure failure, QString detail, QString message)
    : CloudCallError(message.isNull() ? cloudFailureMessage(failure) : std::move(message), failure)
    , kind_(kind)
    , detail_(std::move(detail))
{
}

APIClientError APIClientError::invalidURL(const QString& path)
{
    return APIClientError(Kind::invalidURL, {CloudFailure::Kind::badAddress, 0, {}, {}}, path);
}

APIClientError APIClientError::insecureURL(const QString& url)
{
    return APIClientError(Kind::invalidURL, {CloudFailure::Kind::badAddress, 0, {}, url}, url);
}

APIClientError APIClientError::transport(TransportFailure failure, const QString& description)
{
    using Failure = CloudFailure::Kind;
    // Stays as it is for cannotConnect, tls and other, which share this kind; transportFailure_
    // still tells them apart.
    Failure kind = Failure::connectionFailed;
    switch (failure) {
    case TransportFailure::timedOut: kind = Failure::noAnswer; break;
    case TransportFailure::cancelled: kind = Failure::cancelled; break;
    case TransportFailure::file: kind = Failure::localFile; break;
    case TransportFailure::cannotConnect:
    case TransportFailure::tls:
    case TransportFailure::other: break;
    }
    APIClientError error(Kind::transport, {kind, 0, {}, {}}, description);
    error.transportFailure_ = failure;
    return error;
}

APIClientError APIClientError::server(int status, const QString& message, const QString& code)
{
    // Only the status decides here: 401 means signed out whatever the code says, while 403 is a
    // refusal. The failure gets the code trimmed and in lower case, whereas code_ keeps it as
    // sent.
    APIClientError error(Kind::server, {status == 401 ? CloudFailure::Kind::signedOut : CloudFailure::Kind::refused,
                                        status, code.trimmed().toLower(), {}},
                         message);
    error.status_ = status;
    error.code_ = code;
    return error;
}

APIClientError APIClientError::api(const QString& message, const QString& code)
{
    APIClientError error(Kind::api, {isSessionCode(code) ? CloudFailure::Kind::signedOut : CloudFailure::Kind::refused,
                                     0, code.trimmed().toLower(), {}},
                         message);
    error.code_ = code;
    return error;
}

APIClientError APIClientError::rule(const QString& sentence)
{
    // The kind is api but no code is set, so isAuthenticationFailure gives false for a rule.
    return APIClientError(Kind::api, {CloudFailure::Kind::ownRule, 0, {}, {}}, sentence, sentence);
}

APIClientError APIClientError::decoding(const QString& detail)
{
    return APIClientError(Kind::decoding, {CloudFailure::Kind::unreadableReply, 0, {}, {}}, detail);
}

APIClientError APIClientError::sessionExpired()
{
    return APIClientError(Kind::sessionExpired, {CloudFailure::Kind::signedOut, 0, {}, {}}, u"session expired"_s);
}

bool APIClientError::isAuthenticationFailure() const noexcept
{
    switch (kind_) {
    case Kind::server:
        return status_ == 401;
    case Kind::api: return isSessionCode(code_);
    case Kind::sessionExpired:
        return true;
    case Kind::invalidURL:
    case Kind::transport:
    case Kind::decoding:
        return false;
    }
    return false;
}

} // namespace yorvane
