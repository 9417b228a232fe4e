#pragma once

// The authentication service's JSON for the session and the API token, as the backend client reads it
// (snake_case keys turned into camelCase first). Every field is optional unless said otherwise.

#include "store/wire/backend_values.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace yorvane {

struct BetterAuthUserDTO {
    std::optional<FlexibleString> id;
    std::optional<QString> email;
    std::optional<QString> name;
    std::optional<QString> displayName;
    std::optional<bool> emailVerified;

    bool operator==(const BetterAuthUserDTO&) const = default;

    static BetterAuthUserDTO fromJson(const QJsonObject& object);
};

struct BetterAuthSessionRecordDTO {
    std::optional<FlexibleString> id;
    std::optional<FlexibleString> userId;
    std::optional<QDateTime> expiresAt;

    bool operator==(const BetterAuthSessionRecordDTO&) const = default;

    static BetterAuthSessionRecordDTO fromJson(const QJsonObject& object);
};

// Reply of GET "auth/get-session": someone is signed in when `user` is present.
struct BetterAuthSessionDTO {
    std::optional<BetterAuthUserDTO> user;
    std::optional<BetterAuthSessionRecordDTO> session;

    bool operator==(const BetterAuthSessionDTO&) const = default;

    static BetterAuthSessionDTO fromJson(const QJsonObject& object);
};

// Reply of POST "dev-auth/access-token"; `token` is required.
struct YorvaneAccessTokenDTO {
    QString token;

    bool operator==(const YorvaneAccessTokenDTO&) const = default;

    static YorvaneAccessTokenDTO fromJson(const QJsonObject& object);
};

} // namespace yorvane
