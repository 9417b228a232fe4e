/*
 * Builds the request bodies for e-mail authentication and reads the replies to them. Requests copy
 * their members unchecked, so an empty string is still sent; replies keep absent fields absent.
 */
#include "store/wire/auth_email_wire.h"

using namespace Qt::StringLiterals;

namespace yorvane {

QJsonObject BetterAuthSignInEmailRequest::toJson() const
{
    return {{u"email"_s, email}, {u"password"_s, password}, {u"rememberMe"_s, true}};
}

QJsonObject BetterAuthSignUpEmailRequest::toJson() const
{
    // Differs from the sign-in body only by the name.
    return {{u"email"_s, email}, {u"password"_s, password}, {u"name"_s, name}, {u"rememberMe"_s, true}};
}

QJsonObject BetterAuthEmailRequest::toJson() const
{
    return {{u"email"_s, email}};
}

BetterAuthEmailAuthDTO BetterAuthEmailAuthDTO::fromJson(const QJsonObject& object)
{
    BetterAuthEmailAuthDTO dto;
    dto.redirect = json::optional<bool>(object, u"redirect"_s);
    dto.token = json::optional<QString>(object, u"token"_s);
    dto.url = json::optional<QString>(object, u"url"_s);
    // User and session are read separately, so either can be present without the other.
    dto.user = json::optional<BetterAuthUserDTO>(object, u"user"_s);
    dto.session = json::optional<BetterAuthSessionRecordDTO>(object, u"session"_s);
    return dto;
}

BetterAuthStatusDTO BetterAuthStatusDTO::fromJson(const QJsonObject& object)
{
    // Positional: status and success are both booleans, so a swap would compile unnoticed.
    return {json::optional<bool>(object, u"status"_s), json::optional<bool>(object, u"success"_s),
            json::optional<QString>(object, u"message"_s)};
}

} // namespace yorvane
