#include "backend/api_client_error.h"

#include <array>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {
// The backend's codes for a missing or ended sign-in, compared exactly.
constexpr std::array kSessionCodes{u"unauthorized", u"unauthenticated", u"session_expired", u"session_not_found",
                                   u"invalid_session", u"invalid_token"};
} // namespace

APIClientError::APIClientError(Kind kind, QString message)
    : Error(std::move(message))
    , kind_(kind)
{
}

APIClientError APIClientError::invalidURL(const QString& path)
{
    APIClientError error(Kind::invalidURL, u"Invalid API path: "_s + path);
    error.detail_ = path;
    return error;
}

APIClientError APIClientError::insecureURL(const QString& url)
{
    APIClientError error(Kind::invalidURL,
                         u"Invalid API address: %1. The address must start with https:// (plain http is accepted "
                         "only for this computer: localhost, 127.0.0.1 or ::1)."_s.arg(url));
    error.detail_ = url;
    return error;
}

APIClientError APIClientError::transport(TransportFailure failure, const QString& description)
{
    const QString message = failure == TransportFailure::cannotConnect
        ? u"Cannot connect to the Yorvane API. Check your connection and try again."_s
        : description;
    APIClientError error(Kind::transport, message);
    error.transportFailure_ = failure;
    error.detail_ = description;
    return error;
}

APIClientError APIClientError::server(int status, const QString& message, const QString& code)
{
    APIClientError error(Kind::server, u"HTTP %1: %2"_s.arg(status).arg(message));
    error.status_ = status;
    error.detail_ = message;
    error.code_ = code;
    return error;
}

APIClientError APIClientError::api(const QString& message, const QString& code)
{
    APIClientError error(Kind::api, message);
    error.detail_ = message;
    error.code_ = code;
    return error;
}

APIClientError APIClientError::decoding(const QString& message)
{
    APIClientError error(Kind::decoding, message);
    error.detail_ = message;
    return error;
}

APIClientError APIClientError::sessionExpired()
{
    return APIClientError(Kind::sessionExpired, u"Session expired. Please sign in again."_s);
}

bool APIClientError::isAuthenticationFailure() const noexcept
{
    switch (kind_) {
    case Kind::server:
        return status_ == 401;
    case Kind::api:
        for (const char16_t* code : kSessionCodes) {
            if (code_ == QStringView(code))
                return true;
        }
        return false;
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
