#pragma once

#include <QString>

namespace yorvane {

// The screen of the signed-out flow; `setupWizard` also while a signed-in account must finish setup.
struct AuthRoute {
    enum class Kind { login, signup, forgotPassword, emailVerification, setupWizard };

    Kind kind = Kind::login;
    // The address waiting for confirmation; only for emailVerification.
    QString email;

    static AuthRoute login() { return {Kind::login, {}}; }
    static AuthRoute signup() { return {Kind::signup, {}}; }
    static AuthRoute forgotPassword() { return {Kind::forgotPassword, {}}; }
    static AuthRoute emailVerification(const QString& email) { return {Kind::emailVerification, email}; }
    static AuthRoute setupWizard() { return {Kind::setupWizard, {}}; }

    bool operator==(const AuthRoute&) const = default;
};

} // namespace yorvane
