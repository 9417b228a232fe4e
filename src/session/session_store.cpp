/*
 * Makes the authentication calls through the shared client, whose bearer token and cookies are the
 * sign-in state the methods change. Both e-mail paths only build a body; completeCredentialSignIn
 * then sends it, reads the session and fetches an API token, in that order, because the later
 * steps build on the session the credential call opened. A social sign-in gets just its start
 * address here, and its token reaches the client by another way.
 */
#include "session/session_store.h"

#include "store/wire/auth_email_wire.h"
#include "store/wire/sent_texts.h"

#include <QLoggingCategory>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace yorvane {

Q_LOGGING_CATEGORY(lcSession, "yorvane.session")

namespace {
const QString kPost = u"POST"_s;
} // namespace

SessionStore::SessionStore(std::shared_ptr<APIClient> client) : client_(std::move(client)) {}

void SessionStore::dropToken() const
{
    client_->setBearerToken(std::nullopt);
}

BetterAuthSessionDTO SessionStore::completeCredentialSignIn(const QString& path, const QJsonObject& body) const
{
    // A name past its limit is refused before anything is sent: the account would be made, and every session
    // reply naming it could not be read back.
    wire::requireSentTexts(body);
    // A token left from an earlier account must not ride along with a new sign-in.
    dropToken();
    // Stands outside the try blocks: a failure here reaches the caller, with the earlier token
    // already gone.
    const auto reply = client_->request<BetterAuthEmailAuthDTO>(path, kPost, {}, APIClient::encode(body));

    // The fallback answer. A session read that gives a value replaces it whole, with no merging;
    // an empty or failed read leaves it as it is.
    BetterAuthSessionDTO session{reply.user, reply.session};
    try {
        if (auto read = client_->requestOptional<BetterAuthSessionDTO>(u"auth/get-session"_s, u"GET"_s))
            session = *std::move(read);
    } catch (const std::exception&) {
        qCInfo(lcSession) << "Session read after sign-in failed; using the sign-in reply";
    }
    try {
        // Goes out with no bearer token, as that was dropped above, so the session cookie has to
        // identify the person.
        const auto token = client_->request<YorvaneAccessTokenDTO>(u"dev-auth/access-token"_s, kPost);
        client_->setBearerToken(token.token);
    } catch (const std::exception&) {
        // The session cookie still works for the calls that follow.
        qCInfo(lcSession) << "No API token after sign-in";
    }
    return session;
}

BetterAuthSessionDTO SessionStore::signInEmail(const QString& email, const QString& password) const
{
    return completeCredentialSignIn(u"auth/sign-in/email"_s, BetterAuthSignInEmailRequest{email, password}.toJson());
}

BetterAuthSessionDTO SessionStore::signUpEmail(const QString& name, const QString& email,
                                               const QString& password) const
{
    return completeCredentialSignIn(u"auth/sign-up/email"_s,
                                    BetterAuthSignUpEmailRequest{email, password, name}.toJson());
}

QUrl SessionStore::socialSignInURL(const QString& provider, bool requestSignUp) const
{
    // Comes before the checks, so a refused provider or base address also leaves the client
    // without a token.
    dropToken();
    const QString normalized = provider.trimmed().toLower();
    if (normalized != u"google"_s && normalized != u"apple"_s)
        throw APIClientError::invalidURL(u"auth-options/social/"_s + provider + u"/start"_s);

    // Slashes are trimmed at both ends so that the join below has exactly one: a base ending in
    // "/api//" gives "/api/auth-options/...".
    QString base = client_->baseURL();
    while (base.startsWith(u'/'))
        base.remove(0, 1);
    while (base.endsWith(u'/'))
        base.chop(1);
    QUrl url(base + u"/auth-options/social/"_s + normalized + u"/start"_s, QUrl::StrictMode);
    // An empty base would still parse, as a relative address no browser can open, hence the
    // separate test for a scheme.
    if (!url.isValid() || url.scheme().isEmpty())
        throw APIClientError::invalidURL(u"auth-options/social/"_s + normalized + u"/start"_s);
    QUrlQuery query;
    // "mac" is the backend's name for the desktop client's flow.
    query.addQueryItem(u"mode"_s, u"mac"_s);
    // SocialAuthCoordinator::openProviderURL finds this item by its name and adds the attempt's
    // one-time value to the address in it.
    query.addQueryItem(u"returnTo"_s, kCallbackURL);
    query.addQueryItem(u"requestSignUp"_s, requestSignUp ? u"true"_s : u"false"_s);
    url.setQuery(query);
    return url;
}

QString SessionStore::requestPasswordReset(const QString& email) const
{
    const auto reply = client_->request<BetterAuthStatusDTO>(u"auth/request-password-reset"_s, kPost, {},
                                                             APIClient::encode(BetterAuthEmailRequest{email}.toJson()));
    return reply.message.value_or(kDefaultResetMessage);
}

void SessionStore::sendVerificationEmail(const QString& email) const
{
    client_->request<BetterAuthStatusDTO>(u"auth/send-verification-email"_s, kPost, {},
                                          APIClient::encode(BetterAuthEmailRequest{email}.toJson()));
}

void SessionStore::signOut() const
{
    // A throw here skips the drop below and leaves the token in place; SessionService::signOut
    // covers that case with forgetLocalSession.
    client_->request<EmptyAPIResponse>(u"auth/sign-out"_s, kPost, {}, APIClient::encode(QJsonObject()));
    dropToken();
}

void SessionStore::forgetLocalSession() const
{
    // Token and cookies must both go: a session cookie left behind could be exchanged for a new
    // token, as completeCredentialSignIn does.
    dropToken();
    client_->session().clearCookies();
}

} // namespace yorvane
