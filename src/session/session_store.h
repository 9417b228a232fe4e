#pragma once

#include "backend/api_client.h"
#include "store/wire/auth_session_wire.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace yorvane {

// The client side of the backend's authentication service: e-mail sign-in and sign-up, the exchange of the
// cookie session for an API token, the start address of a social sign-in, the reset and verification mails,
// and sign-out. Holds only the shared client; every call blocks, so callers run it off the GUI thread, one
// sign-in path at a time (they change the client's bearer token). Arguments are sent as given: trimming and
// checking them is the caller's job.
class SessionStore {
public:
    explicit SessionStore(std::shared_ptr<APIClient> client);

    // Signs in, reads the session and exchanges it for an API token. Only the credential call can fail; a
    // session read that fails gives the user and session of the sign-in reply, a failed exchange leaves the
    // client without a token.
    BetterAuthSessionDTO signInEmail(const QString& email, const QString& password) const;
    // The same with a new account. A backend that wants the address confirmed first gives no session, often
    // neither user nor session record.
    BetterAuthSessionDTO signUpEmail(const QString& name, const QString& email, const QString& password) const;
    // The provider's start page for "google" or "apple" (any case, blanks around), returning to
    // "yorvane://auth/callback". Sends nothing, but drops the current token. Throws invalidURL otherwise.
    QUrl socialSignInURL(const QString& provider, bool requestSignUp) const;
    // The backend's message, or our own sentence when it sent none.
    QString requestPasswordReset(const QString& email) const;
    void sendVerificationEmail(const QString& email) const;
    // Asks the backend to end the session; only when it agreed are the token and its keyring item dropped.
    void signOut() const;
    // What this computer keeps of a sign-in, gone whatever the backend said: the token, its keyring item and
    // the cookie jar with its file, so that the next start does not sign the person back in.
    void forgetLocalSession() const;

    static inline const QString kCallbackURL = QStringLiteral("yorvane://auth/callback");
    static inline const QString kDefaultResetMessage =
        QStringLiteral("If this email exists in our system, check your email for the reset link.");

private:
    BetterAuthSessionDTO completeCredentialSignIn(const QString& path, const QJsonObject& body) const;
    void dropToken() const;

    std::shared_ptr<APIClient> client_;
};

} // namespace yorvane
