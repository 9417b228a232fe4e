/*
 * Reads the session reply, with its nested user and session records, and the access token reply.
 * Both sign-in paths share the two nested records, since the e-mail replies carry them too.
 */
#include "store/wire/auth_session_wire.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

BetterAuthUserDTO BetterAuthUserDTO::fromJson(const QJsonObject& object)
{
    BetterAuthUserDTO dto;
    dto.id = json::optional<FlexibleString>(object, u"id"_s);
    dto.email = json::optional<QString>(object, u"email"_s);
    dto.name = wire::optionalText(object, u"name"_s);
    dto.displayName = json::optional<QString>(object, u"displayName"_s);
    dto.emailVerified = json::optional<bool>(object, u"emailVerified"_s);
    return dto;
}

BetterAuthSessionRecordDTO BetterAuthSessionRecordDTO::fromJson(const QJsonObject& object)
{
    // Positional, with the record's own id before the user's; both have the same type, so the
    // compiler cannot catch a swap.
    return {json::optional<FlexibleString>(object, u"id"_s), json::optional<FlexibleString>(object, u"userId"_s),
            optionalBackendDate(object, u"expiresAt"_s)};
}

BetterAuthSessionDTO BetterAuthSessionDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<BetterAuthUserDTO>(object, u"user"_s),
            json::optional<BetterAuthSessionRecordDTO>(object, u"session"_s)};
}

YorvaneAccessTokenDTO YorvaneAccessTokenDTO::fromJson(const QJsonObject& object)
{
    // Unlike the fields above, a missing token is an error, not an absent value.
    return {json::required<QString>(object, u"token"_s)};
}

} // namespace yorvane
