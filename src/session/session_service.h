#pragma once

#include "store/cloud_failure.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace yorvane {

class APIClient;

// What the sign-in screens ask of the backend, without the backend's types: each call blocks (run it off the
// GUI thread) and throws yorvane::Error with the sentence to show. Arguments go out as given.
class SessionService {
public:
    explicit SessionService(std::shared_ptr<APIClient> client);

    void signIn(const QString& email, const QString& password) const;
    // True when the backend opened a session for the new account (it names a user or a session record);
    // false when it wants the address confirmed first.
    bool signUp(const QString& name, const QString& email, const QString& password) const;
    QUrl socialSignInURL(const QString& provider) const;
    // The token of a social sign-in callback becomes the client's (kept only when it is JWT-shaped); false
    // when it was not kept.
    bool acceptSocialToken(const QString& token) const;
    QString requestPasswordReset(const QString& email) const;
    void sendVerificationEmail(const QString& email) const;
    // Asks the backend to end the session and then forgets the token, its keyring item and the session
    // cookies whatever the answer; the sentence of a failed request, or nothing.
    std::optional<QString> signOut() const;
    // Reads the account after a sign-in (health probe, session, token, account reads): whether someone is
    // signed in.
    bool loadAccount() const;
    // Why the keyring could not keep the new token (it then serves this run only), for the screen to word.
    std::optional<KeyringProblem> tokenStorageProblem() const;

private:
    std::shared_ptr<APIClient> client_;
};

} // namespace yorvane
