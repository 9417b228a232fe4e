/*
 * Holds the state of the signed-out screens: the current route, the connection state, one message
 * line and whether the person is signed in. A request checks its input, shows a loading state,
 * runs the session call through runAsync and finishes in a callback that sets the outcome.
 * Password and social sign-in both end in loadAccount(), which decides whether the person counts
 * as signed in. Most failures pass through fail(), so the connection state and the message change
 * together. The setters signal only real changes, which makes repeated calls harmless.
 */
#include "features/auth/auth_flow_model.h"

#include "core/async.h"
#include "features/kit/store_wording.h"
#include "localization/app_localization.h"
#include "session/session_service.h"
#include "session/social_auth_callback.h"
#include "session/social_auth_coordinator.h"

#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Characters as the person sees them: a letter with its accent or an emoji counts once.
qsizetype visibleLength(const QString& text)
{
    // An e followed by a combining accent is two code units but one step here. The finder starts
    // at 0 and returns -1 past the end, so an empty text counts 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Runs a call of the sign-in service with its failures worded in the person's language (by their kind: what
// the backend said is for the log).
template <class Call> auto worded(const QString& languageCode, Call&& call)
{
    return storewording::withRefusalsIn(languageCode, std::forward<Call>(call));
}

} // namespace

AuthFlowModel::AuthFlowModel(std::shared_ptr<SessionService> session, SocialAuthCoordinator* coordinator,
                             QObject* parent)
    : QObject(parent), session_(std::move(session)), coordinator_(coordinator)
{
    if (coordinator_) {
        // A change of the pending state starts afresh and drops an earlier refusal. Both handlers
        // raise the same signal, so a listener to it hears of a refusal as well as of a start or
        // an end.
        connect(coordinator_, &SocialAuthCoordinator::pendingChanged, this, [this] {
            socialCallbackRefused_ = false;
            Q_EMIT socialSignInPendingChanged();
        });
        connect(coordinator_, &SocialAuthCoordinator::callbackRefused, this, [this] {
            socialCallbackRefused_ = true;
            Q_EMIT socialSignInPendingChanged();
        });
    }
}

AuthFlowModel::~AuthFlowModel() = default;

void AuthFlowModel::setAuthRoute(const AuthRoute& route)
{
    if (route_ == route)
        return;
    route_ = route;
    Q_EMIT routeChanged();
}

void AuthFlowModel::setConnectionState(const BackendConnectionState& state)
{
    if (connection_ == state)
        return;
    connection_ = state;
    Q_EMIT connectionStateChanged();
}

// An empty optional means that there is no message. The text is not always an error: hints such as
// the one after sending a mail use it too.
void AuthFlowModel::setLastBackendError(const std::optional<QString>& text)
{
    if (lastBackendError_ == text)
        return;
    lastBackendError_ = text;
    Q_EMIT lastBackendErrorChanged();
}

void AuthFlowModel::setAuthenticated(bool authenticated)
{
    if (authenticated_ == authenticated)
        return;
    authenticated_ = authenticated;
    Q_EMIT authenticatedChanged();
}

QString AuthFlowModel::routeName() const
{
    switch (route_.kind) {
    case AuthRoute::Kind::login: return u"login"_s;
    case AuthRoute::Kind::signup: return u"signup"_s;
    case AuthRoute::Kind::forgotPassword: return u"forgotPassword"_s;
    case AuthRoute::Kind::emailVerification: return u"emailVerification"_s;
    case AuthRoute::Kind::setupWizard: return u"setupWizard"_s;
    }
    // Reached only if the kind holds none of the listed values. The switch has no default, so a
    // compiler that checks enums can point out a kind added later.
    return u"login"_s;
}

bool AuthFlowModel::isSocialSignInPending() const
{
    return coordinator_ && coordinator_->isPending();
}

void AuthFlowModel::showRoute(const QString& name)
{
    // The route is compared before and after instead of checking the name: an unknown name, or a
    // link to the screen already shown, leaves the message alone.
    const AuthRoute before = route_;
    applyLinkedRoute(name);
    // A message belongs to the screen that raised it: the screen a link leads to starts without one.
    if (route_ != before) {
        setLastBackendError(std::nullopt);
        // Only a failure is cleared. A loading state stays, because its request is still running
        // and will set the outcome itself.
        if (connection_.kind == BackendConnectionState::Kind::offline)
            setConnectionState(BackendConnectionState::idle());
    }
}

// Takes just the three screens that need nothing from an earlier step. Other names, including
// emailVerification and setupWizard, leave the route as it is.
void AuthFlowModel::applyLinkedRoute(const QString& name)
{
    if (name == u"login"_s)
        setAuthRoute(AuthRoute::login());
    else if (name == u"signup"_s)
        setAuthRoute(AuthRoute::signup());
    else if (name == u"forgotPassword"_s)
        setAuthRoute(AuthRoute::forgotPassword());
}

void AuthFlowModel::fail(const QString& message)
{
    setConnectionState(BackendConnectionState::offline(message));
    setLastBackendError(message);
}

// Calls `done` with whether the person is signed in, and with false after a failure. When
// accountLoad_ is set it takes over completely: nothing below runs, so the signed-in flag,
// connection state and message are left to it.
void AuthFlowModel::loadAccount(std::function<void(bool signedIn)> done)
{
    if (accountLoad_) {
        accountLoad_(std::move(done));
        return;
    }
    // The work captures copies of the session pointer and the language, not the model. The shared
    // pointer keeps the service alive until the call returns, and a language change meanwhile does
    // not affect its wording.
    runAsync(
        this, [session = session_, language = languageCode_] { return worded(language, [&] { return session->loadAccount(); }); },
        [this, done](bool signedIn) {
            setAuthenticated(signedIn);
            // Online even when signedIn is false: the load itself succeeded, it just found no
            // signed-in account.
            setConnectionState(BackendConnectionState::online());
            // The sign-in holds for this run, but the keyring could not keep it for the next.
            if (const std::optional<KeyringProblem> problem = session_->tokenStorageProblem())
                setLastBackendError(storewording::keyringProblemText(*problem, languageCode_));
            // Called last, so that a caller that changes the route or the message, as signUp()
            // does, is not overwritten by the lines above.
            done(signedIn);
        },
        [this, done](const QString& message) {
            setAuthenticated(false);
            fail(message);
            done(false);
        });
}

void AuthFlowModel::finishSignIn()
{
    // Needs no follow-up of its own, since loadAccount() already sets the signed-in flag and any
    // message.
    loadAccount([](bool) {});
}

// Used by signUp() both when the service gives no session and when the account load after it does
// not end signed in. The connection goes back to idle because waiting for the person to verify is
// no failure; this also replaces the offline state and message a failed load has just set.
void AuthFlowModel::needsVerification(const QString& email)
{
    setAuthRoute(AuthRoute::emailVerification(email));
    setConnectionState(BackendConnectionState::idle());
    setLastBackendError(localized(u"Check your email to verify your account, then sign in."_s));
}

void AuthFlowModel::signIn(const QString& email, const QString& password)
{
    // Only the address is trimmed. Spaces in a password may be part of it, so it is checked and
    // sent as typed.
    const QString address = email.trimmed();
    if (address.isEmpty() || password.isEmpty()) {
        setLastBackendError(localized(u"Email and password are required."_s));
        return;
    }
    setConnectionState(BackendConnectionState::loading(localized(u"Signing in..."_s)));
    setLastBackendError(std::nullopt);
    runAsync(
        this,
        [session = session_, address, password, language = languageCode_] {
            // Translates failures itself instead of using worded(), because one kind needs its own
            // sentence here. Other cloud failures get the shared wording, and exceptions of other
            // types pass through unchanged.
            try {
                session->signIn(address, password);
            } catch (const CloudCallError& error) {
                // At sign-in, a refused sign-in is about what was typed, not a session that ended.
                if (error.failure().kind == CloudFailure::Kind::signedOut)
                    throw Error(AppLocalization::localized(u"The e-mail address or password is not correct."_s, language));
                throw Error(storewording::cloudFailureText(error, language));
            }
        },
        [this] { finishSignIn(); }, [this](const QString& message) { fail(message); });
}

// Can end in three ways: on the verification screen, in the setup wizard, or signed in with the
// route unchanged when an invite is open. Input that is refused changes only the message, not the
// connection state.
void AuthFlowModel::signUp(const QString& name, const QString& email, const QString& password)
{
    const QString person = name.trimmed();
    const QString address = email.trimmed();
    if (person.isEmpty() || address.isEmpty() || password.isEmpty()) {
        setLastBackendError(localized(u"Name, email and password are required."_s));
        return;
    }
    // Counts what the person sees, so eight emoji pass although QString stores them in more than
    // eight code units.
    if (visibleLength(password) < 8) {
        setLastBackendError(localized(u"Password must be at least 8 characters."_s));
        return;
    }
    setConnectionState(BackendConnectionState::loading(localized(u"Creating account..."_s)));
    setLastBackendError(std::nullopt);
    runAsync(
        this,
        [session = session_, person, address, password, language = languageCode_] {
            return worded(language, [&] { return session->signUp(person, address, password); });
        },
        [this, address](bool hasSession) {
            if (!hasSession) {
                needsVerification(address);
                return;
            }
            // Having a session is not yet enough: the wizard opens only once the account has
            // loaded as signed in.
            loadAccount([this, address](bool signedIn) {
                if (!signedIn) {
                    needsVerification(address);
                    return;
                }
                // An unset inviteOpen_ counts as no open invite, so the wizard is shown. With an
                // invite open the route is left alone.
                if (!inviteOpen_ || !inviteOpen_())
                    setAuthRoute(AuthRoute::setupWizard());
            });
        },
        [this](const QString& message) { fail(message); });
}

// Works in two stages: the session service supplies the provider's address, then the coordinator
// opens it and later hands back a callback for acceptSocialCallback(). Names are compared trimmed
// and in lower case, so " Google " is accepted, while a refusal quotes the name as it was given.
void AuthFlowModel::signInWithSocialProvider(const QString& provider)
{
    const QString normalized = provider.trimmed().toLower();
    if (normalized != u"google"_s && normalized != u"apple"_s) {
        setLastBackendError(localized(u"%1 sign-in is not supported yet."_s).arg(provider));
        return;
    }
    const QString label = normalized == u"google"_s ? u"Google"_s : u"Apple"_s;
    // Taken before the request starts, so a second attempt makes this ticket outdated and the
    // coordinator's failure callback below can tell that it was replaced.
    const Generation::Ticket ticket = socialAttempts_.next();
    setConnectionState(BackendConnectionState::loading(localized(u"Opening %1 sign-in..."_s).arg(label)));
    setLastBackendError(std::nullopt);
    runAsync(
        this,
        [session = session_, normalized, language = languageCode_] {
            return worded(language, [&] { return session->socialSignInURL(normalized); });
        },
        [this, ticket](const QUrl& url) {
            // The coordinator is optional, and its absence is reported only here, after the
            // address has been fetched.
            if (!coordinator_) {
                fail(SocialAuthCoordinatorError::couldNotStart().message());
                return;
            }
            // The coordinator holds these callbacks while the person is with the provider, and the
            // model may be destroyed in that time. The guarded pointer then reads as null and the
            // callback does nothing.
            QPointer<AuthFlowModel> self(this);
            coordinator_->openProviderURL(
                url,
                [self](const QString& callback) {
                    if (self)
                        self->acceptSocialCallback(callback);
                },
                [self, ticket](const QString& message) {
                    // An attempt that a newer one replaced must not paint over the newer one's progress.
                    if (self && self->socialAttempts_.isCurrent(ticket))
                        self->fail(message);
                });
        },
        [this](const QString& message) { fail(message); });
}

// A callback that cannot be parsed fails at once, without a service call. Otherwise the token is
// handed to the session, and finishSignIn() runs only after it was kept, because the account load
// depends on that sign-in.
void AuthFlowModel::acceptSocialCallback(const QString& callbackURL)
{
    NativeSocialAuthResult result;
    try {
        result = SocialAuthCallback::parse(callbackURL);
    } catch (const SocialAuthCoordinatorError& error) {
        fail(error.message());
        return;
    }
    runAsync(
        this,
        [session = session_, token = result.token, language = languageCode_] {
            return worded(language, [&] { return session->acceptSocialToken(token); });
        },
        [this](bool kept) {
            // A token the backend could never have made is no sign-in: say so rather than fall back silently.
            if (!kept) {
                fail(localized(u"The sign-in could not be finished. Please try again."_s));
                return;
            }
            finishSignIn();
        },
        [this](const QString& message) { fail(message); });
}

void AuthFlowModel::cancelSocialSignIn()
{
    // Changes no state here; what follows reaches the model through the coordinator's signals and
    // the callbacks given to openProviderURL().
    if (coordinator_)
        coordinator_->cancel();
}

// The shared path for mails sent to a typed address. `send` does the call and returns the sentence
// to show, so it runs as part of the work and must not rely on the model. `status` is shown while
// the call runs.
void AuthFlowModel::sendMail(const QString& email, const QString& status,
                             std::function<QString(const SessionService&, const QString&)> send)
{
    const QString address = email.trimmed();
    if (address.isEmpty()) {
        setLastBackendError(localized(u"Email is required."_s));
        return;
    }
    setConnectionState(BackendConnectionState::loading(status));
    setLastBackendError(std::nullopt);
    runAsync(
        this,
        [session = session_, address, send, language = languageCode_] {
            return worded(language, [&] { return send(*session, address); });
        },
        [this](const QString& outcome) {
            // The screen stays; the outcome is a hint under the form.
            setConnectionState(BackendConnectionState::idle());
            setLastBackendError(outcome);
        },
        [this](const QString& message) { fail(message); });
}

void AuthFlowModel::requestPasswordReset(const QString& email)
{
    sendMail(email, localized(u"Sending reset link..."_s),
             [](const SessionService& session, const QString& address) { return session.requestPasswordReset(address); });
}

void AuthFlowModel::resendVerificationEmail(const QString& email)
{
    // Worded before the work starts and captured by value, so the lambda needs neither the model
    // nor its language.
    const QString sent = localized(u"Verification email sent. Check your inbox, then sign in."_s);
    sendMail(email, localized(u"Sending verification email..."_s),
             [sent](const SessionService& session, const QString& address) {
                 session.sendVerificationEmail(address);
                 return sent;
             });
}

// Asks the service nothing. It only returns to the login screen with a hint that names the
// address; whether the address is verified shows at the next sign-in.
void AuthFlowModel::completeEmailVerification(const QString& email)
{
    setAuthRoute(AuthRoute::login());
    setConnectionState(BackendConnectionState::idle());
    setLastBackendError(localized(u"After verifying %1, sign in with your email and password."_s).arg(email));
}

void AuthFlowModel::setLanguageCode(const QString& code)
{
    // Compared after resolving, so two codes that resolve to the same language cause no signal.
    // Messages already set keep the language they were worded in.
    const QString resolved = AppLocalization::languageCode(code);
    if (resolved == languageCode_)
        return;
    languageCode_ = resolved;
    Q_EMIT languageCodeChanged();
}

QString AuthFlowModel::localized(const QString& text) const { return AppLocalization::localized(text, languageCode_); }

// All three ways out run the same `finish`: a local account, a completed call and a call that
// threw. A failure therefore changes only the message, and the person still ends on the login
// screen.
void AuthFlowModel::signOut()
{
    // Signed out on this computer whatever the backend said; its refusal stays visible on the sign-in screen.
    const auto finish = [this](const std::optional<QString>& failure) {
        // What was said while signed in (a keyring that could not keep the sign-in) is over; only a refusal
        // of the sign-out itself is the sign-in screen's to say.
        // The sign-out's failure comes as the sentence of its kind, which the lookup words.
        setLastBackendError(failure ? std::optional(localized(*failure)) : std::nullopt);
        setAuthenticated(false);
        setAuthRoute(AuthRoute::login());
        setConnectionState(BackendConnectionState::idle());
        // Sent last, so that listeners find the flag, route, connection state and message already
        // in their signed-out form.
        Q_EMIT signedOut();
    };
    // A local account has no backend session to end, so the service is not called.
    if (localAccount_ && localAccount_()) {
        finish(std::nullopt);
        return;
    }
    // A refusal can arrive as the call's returned value or as a thrown error; both reach `finish`
    // as an optional text, which is empty when nothing went wrong.
    runAsync(
        this, [session = session_] { return session->signOut(); }, finish,
        [finish](const QString& message) { finish(message); });
}

QString AuthFlowModel::connectionKind() const
{
    switch (connection_.kind) {
    case BackendConnectionState::Kind::loading:
        return QStringLiteral("loading");
    case BackendConnectionState::Kind::unavailable:
        return QStringLiteral("unavailable");
    case BackendConnectionState::Kind::offline:
        return QStringLiteral("offline");
    case BackendConnectionState::Kind::online:
        return QStringLiteral("online");
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case BackendConnectionState::Kind::idle:
        break;
    }
    return QStringLiteral("idle");
}

} // namespace yorvane
