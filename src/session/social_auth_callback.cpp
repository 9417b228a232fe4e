/*
 * Turns the callback address of a social sign-in into a result or into an error with its sentence.
 * parse checks how the address begins, has items collect the values, and then looks at error,
 * token and the rest in that order. items also serves the link router and the coordinator on its
 * own, so it checks neither scheme nor path and answers an unreadable address with an empty map
 * instead of throwing.
 */
#include "session/social_auth_callback.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace yorvane {

SocialAuthCoordinatorError::SocialAuthCoordinatorError(Kind kind, QString message)
    : Error(std::move(message)), kind_(kind)
{
}

SocialAuthCoordinatorError SocialAuthCoordinatorError::providerError(const QString& message)
{
    return {Kind::providerError, u"Sign-in failed: "_s + message + u"."_s};
}

SocialAuthCoordinatorError SocialAuthCoordinatorError::couldNotStart()
{
    return {Kind::couldNotStart, u"Could not open the sign-in browser."_s};
}

SocialAuthCoordinatorError SocialAuthCoordinatorError::cancelled()
{
    return {Kind::cancelled, u"Sign-in was cancelled."_s};
}

SocialAuthCoordinatorError SocialAuthCoordinatorError::invalidCallback()
{
    return {Kind::invalidCallback, u"The sign-in callback was not recognized."_s};
}

SocialAuthCoordinatorError SocialAuthCoordinatorError::missingToken()
{
    return {Kind::missingToken, u"Sign-in completed without an API token."_s};
}

SocialAuthCoordinatorError SocialAuthCoordinatorError::timedOut()
{
    return {Kind::timedOut, u"The browser sign-in took too long and was stopped. Please try again."_s};
}

namespace SocialAuthCallback {

namespace {

const QString kPrefix = u"yorvane://auth/callback"_s;

// `query` percent-encoded. A "+" stays a plus: tokens may carry one, and the callback is no form post.
void addItems(QMap<QString, QString>& map, const QString& query)
{
    // Items without "=" have no value: they say nothing and are skipped.
    for (const QString& pair : query.split(u'&', Qt::SkipEmptyParts)) {
        // Split at the first "=" only, so "token=abc==" keeps the value "abc==".
        const qsizetype equals = pair.indexOf(u'=');
        if (equals < 0)
            continue;
        // Decoding comes after the split, so an encoded "%26" or "%3D" stays inside its value.
        // insert replaces an earlier item of the same name.
        map.insert(QUrl::fromPercentEncoding(pair.left(equals).toUtf8()),
                   QUrl::fromPercentEncoding(pair.mid(equals + 1).toUtf8()));
    }
}

} // namespace

QMap<QString, QString> items(const QString& url)
{
    QMap<QString, QString> map;
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        return map;
    if (parsed.hasQuery())
        addItems(map, parsed.query(QUrl::FullyEncoded));
    if (parsed.hasFragment()) {
        // Placed behind a fixed address so that the fragment can be read as a query. It stays
        // encoded because addItems decodes: "%2525" must end as "%25", and a second decoding would
        // make it "%".
        const QUrl fragment(kPrefix + u'?' + parsed.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
        if (fragment.isValid())
            addItems(map, fragment.query(QUrl::FullyEncoded));
    }
    return map;
}

NativeSocialAuthResult parse(const QString& url)
{
    // Compared on the text: URL parsing would fold the host's case, and "AUTH" is not our callback.
    if (!url.startsWith(kPrefix))
        throw SocialAuthCoordinatorError::invalidCallback();
    const QStringView rest = QStringView(url).mid(kPrefix.size());
    // The prefix alone would also match longer paths: "/callbacks" leaves "s" and "/callback/x"
    // leaves "/x", and both are refused.
    if (!rest.isEmpty() && !rest.startsWith(u'?') && !rest.startsWith(u'#'))
        throw SocialAuthCoordinatorError::invalidCallback();

    const QMap<QString, QString> values = items(url);
    // An empty "error=" does not count as a failure; the token is then still read.
    if (const QString error = values.value(u"error"_s); !error.isEmpty())
        throw SocialAuthCoordinatorError::providerError(error);
    const QString token = values.value(u"token"_s);
    if (token.isEmpty())
        throw SocialAuthCoordinatorError::missingToken();
    // Only the exact text "true" marks a new user; "True", "1" or a missing item gives false.
    NativeSocialAuthResult result{token, std::nullopt, values.value(u"newUser"_s) == u"true"_s};
    if (values.contains(u"provider"_s))
        result.provider = values.value(u"provider"_s);
    return result;
}

} // namespace SocialAuthCallback

} // namespace yorvane
