#pragma once

// The authentication service's e-mail sign-in, sign-up and mail requests: the bodies we send (keys exactly as
// written) and the replies we read (snake_case keys turned into camelCase first; every field optional).

#include "store/wire/auth_session_wire.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace yorvane {

// Body of POST "auth/sign-in/email"; the session is always remembered.
struct BetterAuthSignInEmailRequest {
    QString email;
    QString password;

    QJsonObject toJson() const;
};

// Body of POST "auth/sign-up/email".
struct BetterAuthSignUpEmailRequest {
    QString email;
    QString password;
    QString name;

    QJsonObject toJson() const;
};

// Body of the password-reset and verification-mail requests.
struct BetterAuthEmailRequest {
    QString email;

    QJsonObject toJson() const;
};

// Reply of sign-in and sign-up. Only `user` and `session` are used, and only when the session read that
// follows fails.
struct BetterAuthEmailAuthDTO {
    std::optional<bool> redirect;
    std::optional<QString> token;
    std::optional<QString> url;
    std::optional<BetterAuthUserDTO> user;
    std::optional<BetterAuthSessionRecordDTO> session;

    bool operator==(const BetterAuthEmailAuthDTO&) const = default;

    static BetterAuthEmailAuthDTO fromJson(const QJsonObject& object);
};

// Reply of the password-reset and verification-mail requests.
struct BetterAuthStatusDTO {
    std::optional<bool> status;
    std::optional<bool> success;
    std::optional<QString> message;

    bool operator==(const BetterAuthStatusDTO&) const = default;

    static BetterAuthStatusDTO fromJson(const QJsonObject& object);
};

} // namespace yorvane
