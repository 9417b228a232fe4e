#pragma once

#include "core/async.h"
#include "session/auth_route.h"
#include "session/backend_connection_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

class SessionService;
class SocialAuthCoordinator;

// The state and actions of the signed-out screens: which screen shows, the connection state, the one line of
// outcome text under the forms, and e-mail sign-in, sign-up, social sign-in, password reset, verification
// mails and sign-out. Inputs are checked and trimmed here (passwords never trimmed); every outcome lands in
// `lastBackendError`. The application makes one and hands it to the flow view as `flow`.
class AuthFlowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the sign-in flow.")
    // The language the flow's hints, progress texts and failures are written in.
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY languageCodeChanged)
    Q_PROPERTY(QString route READ routeName NOTIFY routeChanged)
    Q_PROPERTY(QString routeEmail READ routeEmail NOTIFY routeChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY connectionStateChanged)
    // The text the connection state carries (loading, unavailable, offline); empty while idle or online.
    Q_PROPERTY(QString connectionText READ connectionText NOTIFY connectionStateChanged)
    // "loading", "unavailable", "offline", "idle" or "online".
    Q_PROPERTY(QString connectionKind READ connectionKind NOTIFY connectionStateChanged)
    Q_PROPERTY(QString lastBackendError READ lastBackendErrorText NOTIFY lastBackendErrorChanged)
    Q_PROPERTY(bool hasBackendMessage READ hasBackendMessage NOTIFY lastBackendErrorChanged)
    Q_PROPERTY(bool socialSignInPending READ isSocialSignInPending NOTIFY socialSignInPendingChanged)
    // A callback that was not the waiting sign-in's reached it; the sign-in goes on waiting. Cleared when the
    // sign-in ends.
    Q_PROPERTY(bool socialCallbackRefused READ isSocialCallbackRefused NOTIFY socialSignInPendingChanged)
    Q_PROPERTY(bool authenticated READ isAuthenticated NOTIFY authenticatedChanged)

public:
    // The account load after a backend accepted a sign-in. It reports whether someone is signed in after it.
    using AccountLoad = std::function<void(std::function<void(bool signedIn)> done)>;

    AuthFlowModel(std::shared_ptr<SessionService> session, SocialAuthCoordinator* coordinator,
                  QObject* parent = nullptr);
    ~AuthFlowModel() override;

    const AuthRoute& authRoute() const { return route_; }
    void setAuthRoute(const AuthRoute& route);
    const BackendConnectionState& connectionState() const { return connection_; }
    void setConnectionState(const BackendConnectionState& state);
    const std::optional<QString>& lastBackendError() const { return lastBackendError_; }
    void setLastBackendError(const std::optional<QString>& text);
    void setAuthenticated(bool authenticated);

    // The application's own account load (which also applies the account); without one the model reads the
    // account itself and publishes only the outcome in `connectionState` and `authenticated`.
    void setAccountLoad(AccountLoad load) { accountLoad_ = std::move(load); }
    // Whether an invite link is being answered (a sign-up then does not go on to the setup wizard).
    void setInviteOpen(std::function<bool()> inviteOpen) { inviteOpen_ = std::move(inviteOpen); }
    // Whether the account lives on this computer only (the demo workspace): signing out of it asks no backend
    // and leaves the session kept on this computer alone.
    void setLocalAccount(std::function<bool()> localAccount) { localAccount_ = std::move(localAccount); }

    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);

    QString routeName() const;
    QString routeEmail() const { return route_.email; }
    bool isLoading() const { return connection_.isLoading(); }
    QString connectionText() const { return connection_.text; }
    QString connectionKind() const;
    QString lastBackendErrorText() const { return lastBackendError_.value_or(QString()); }
    bool hasBackendMessage() const { return lastBackendError_.has_value(); }
    bool isSocialSignInPending() const;
    bool isSocialCallbackRefused() const { return socialCallbackRefused_; }
    bool isAuthenticated() const { return authenticated_; }

    // "login", "signup" or "forgotPassword": the links between the screens.
    Q_INVOKABLE void showRoute(const QString& name);
    Q_INVOKABLE void signIn(const QString& email, const QString& password);
    Q_INVOKABLE void signUp(const QString& name, const QString& email, const QString& password);
    Q_INVOKABLE void signInWithSocialProvider(const QString& provider);
    Q_INVOKABLE void cancelSocialSignIn();
    Q_INVOKABLE void requestPasswordReset(const QString& email);
    Q_INVOKABLE void resendVerificationEmail(const QString& email);
    Q_INVOKABLE void completeEmailVerification(const QString& email);
    Q_INVOKABLE void signOut();

Q_SIGNALS:
    void languageCodeChanged();
    void routeChanged();
    void connectionStateChanged();
    void lastBackendErrorChanged();
    void socialSignInPendingChanged();
    void authenticatedChanged();
    // The person signed out: the application drops what it held of the account.
    void signedOut();

private:
    QString localized(const QString& text) const;
    void fail(const QString& message);
    void applyLinkedRoute(const QString& name);
    void loadAccount(std::function<void(bool signedIn)> done);
    void finishSignIn();
    void needsVerification(const QString& email);
    void acceptSocialCallback(const QString& callbackURL);
    // A reset or verification mail: `send` returns the hint to show once the backend took the request.
    void sendMail(const QString& email, const QString& status,
                  std::function<QString(const SessionService&, const QString&)> send);

    std::shared_ptr<SessionService> session_;
    QPointer<SocialAuthCoordinator> coordinator_;
    AccountLoad accountLoad_;
    std::function<bool()> inviteOpen_;
    std::function<bool()> localAccount_;

    QString languageCode_ = QStringLiteral("en");
    AuthRoute route_;
    bool socialCallbackRefused_ = false;
    BackendConnectionState connection_;
    std::optional<QString> lastBackendError_;
    bool authenticated_ = false;
    Generation socialAttempts_;
};

} // namespace yorvane
