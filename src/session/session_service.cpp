/*
 * Turns each request of the sign-in screens into a call on a store built for that one call, or on
 * the client itself. What lasts between calls is in the shared client, so the token one call
 * leaves there serves the next. For a social sign-in, socialSignInURL has to come before
 * acceptSocialToken, because building the address drops the client's token.
 */
#include "session/session_service.h"

#include "backend/api_client.h"
#include "backend/yorvane_cloud_store.h"
#include "core/async.h"
#include "session/session_store.h"

namespace yorvane {

SessionService::SessionService(std::shared_ptr<APIClient> client) : client_(std::move(client)) {}

void SessionService::signIn(const QString& email, const QString& password) const
{
    SessionStore(client_).signInEmail(email, password);
}

bool SessionService::signUp(const QString& name, const QString& email, const QString& password) const
{
    const BetterAuthSessionDTO session = SessionStore(client_).signUpEmail(name, email, password);
    return session.user.has_value() || session.session.has_value();
}

QUrl SessionService::socialSignInURL(const QString& provider) const
{
    // Always asks for sign-up as well: a person new to us coming from either screen gets an account.
    return SessionStore(client_).socialSignInURL(provider, true);
}

bool SessionService::acceptSocialToken(const QString& token) const
{
    client_->setBearerToken(token);
    // Read back from the client, because a token it did not keep shows only as a missing bearer
    // token.
    return client_->bearerToken().has_value();
}

QString SessionService::requestPasswordReset(const QString& email) const
{
    return SessionStore(client_).requestPasswordReset(email);
}

void SessionService::sendVerificationEmail(const QString& email) const
{
    SessionStore(client_).sendVerificationEmail(email);
}

std::optional<QString> SessionService::signOut() const
{
    const SessionStore store(client_);
    std::optional<QString> failure;
    // Whatever the request throws is turned into text, so that the local cleanup below still runs.
    // After a success that cleanup drops the token a second time and clears the cookies, which the
    // store's own signOut leaves alone.
    try {
        store.signOut();
    } catch (...) {
        failure = errorMessageFor(std::current_exception());
    }
    store.forgetLocalSession();
    return failure;
}

bool SessionService::loadAccount() const
{
    return YorvaneCloudStore(client_).loadCloudShell(SyncMode::yorvaneCloud).isAuthenticated;
}

std::optional<KeyringProblem> SessionService::tokenStorageProblem() const
{
    return client_->tokenStorageProblem();
}

} // namespace yorvane
