/*
 * Turns a link into an invite kind and a token, or into nothing. The route function first gathers
 * the query items, the lower-cased host and the decoded path segments, then tries the known link
 * shapes in a fixed order and stops at the first that matches. Shapes that name the kind
 * themselves ignore the query; the rest take it from the "kind" or "type" item. Each route is
 * built by routeWith, so its token check applies to every shape.
 */
#include "app/state/invite_links.h"

#include <QStringList>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

std::optional<YInviteRoute> routeWith(YInviteTargetKind kind, const QString& token)
{
    const QString trimmed = token.trimmed();
    // Tokens arrive here already percent-decoded, so an encoded ".." is refused as well.
    if (trimmed.isEmpty() || trimmed == u"."_s || trimmed == u".."_s)
        return std::nullopt;
    return YInviteRoute{kind, token};
}

QStringList pathSegments(const QUrl& url)
{
    // Split before decoding: an encoded "/" stays inside its segment.
    QStringList segments;
    // Empty pieces are skipped so that doubled or trailing slashes don't shift the positions route
    // counts on: "/invite//abc/" gives "invite" and "abc".
    for (const QString& piece : url.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts))
        segments.append(QUrl::fromPercentEncoding(piece.toUtf8()));
    return segments;
}

std::optional<QString> nonBlank(const QMap<QString, QString>& items, const QString& key)
{
    const auto found = items.constFind(key);
    // A missing item and a blank one look the same to the caller, which can then try another item.
    if (found == items.constEnd() || found->trimmed().isEmpty())
        return std::nullopt;
    return found->trimmed();
}

} // namespace

QMap<QString, QString> InviteLinks::queryItems(const QUrl& url)
{
    QMap<QString, QString> items;
    if (!url.isValid())
        return items;
    const QString query = url.query(QUrl::FullyEncoded);
    if (query.isEmpty() && !url.hasQuery())
        return items;
    for (const QString& pair : query.split(u'&', Qt::SkipEmptyParts)) {
        // Only the first "=" separates name and value, so "token=a=b" gives "a=b".
        const qsizetype equals = pair.indexOf(u'=');
        if (equals < 0)
            continue;
        const auto decode = [](const QString& text) {
            // "+" must become a space before decoding; afterwards an encoded plus would be lost
            // too. "a+b%2Bc" gives "a b+c".
            return QUrl::fromPercentEncoding(QString(text).replace(u'+', u' ').toUtf8());
        };
        items.insert(decode(pair.left(equals)), decode(pair.mid(equals + 1)));
    }
    return items;
}

YInviteTargetKind InviteLinks::kind(const std::optional<QString>& value)
{
    if (!value)
        return YInviteTargetKind::unknown;
    const QString text = value->trimmed().toLower();
    if (text.contains(u"enterprise"_s) || text.contains(u"workspace"_s) || text.contains(u"company"_s))
        return YInviteTargetKind::enterprise;
    if (text.contains(u"project"_s))
        return YInviteTargetKind::project;
    return YInviteTargetKind::unknown;
}

std::optional<YInviteRoute> InviteLinks::route(const QUrl& url)
{
    const QMap<QString, QString> items = queryItems(url);
    const QString host = url.host().toLower();
    const QStringList segments = pathSegments(url);
    // The lower-cased copy is for comparing only; tokens come from the untouched segments because
    // their case matters.
    QStringList lower;
    for (const QString& segment : segments)
        lower.append(segment.toLower());
    const qsizetype n = segments.size();

    std::optional<QString> hintText;
    // A "kind" item wins even when blank, and "type" is then not read.
    if (items.contains(u"kind"_s))
        hintText = items.value(u"kind"_s);
    else if (items.contains(u"type"_s))
        hintText = items.value(u"type"_s);
    const YInviteTargetKind hint = kind(hintText);

    if (host == u"enterprise"_s && n >= 2 && lower[0] == u"invites"_s)
        return routeWith(YInviteTargetKind::enterprise, segments[1]);
    if (host == u"projects"_s && n >= 2 && lower[0] == u"invites"_s)
        return routeWith(YInviteTargetKind::project, segments[1]);
    // A link with this host is settled here: the path token goes first, then the "token" item, and
    // no later shape is tried.
    if (host == u"invite"_s) {
        if (n >= 1 && !segments[0].trimmed().isEmpty())
            return routeWith(hint, segments[0].trimmed());
        if (const auto token = nonBlank(items, u"token"_s))
            return routeWith(hint, *token);
        return std::nullopt;
    }
    if (n >= 3 && lower[0] == u"enterprise"_s && lower[1] == u"invites"_s)
        return routeWith(YInviteTargetKind::enterprise, segments[2]);
    if (n >= 3 && lower[0] == u"projects"_s && lower[1] == u"invites"_s)
        return routeWith(YInviteTargetKind::project, segments[2]);
    if (n >= 2 && lower[0] == u"invite"_s)
        return routeWith(hint, segments[1]);
    // Last resort for any host and path: a blank "inviteToken" falls back to "token".
    if (items.contains(u"inviteToken"_s) || items.contains(u"token"_s)) {
        std::optional<QString> token = nonBlank(items, u"inviteToken"_s);
        if (!token)
            token = nonBlank(items, u"token"_s);
        if (token)
            return routeWith(hint, *token);
    }
    return std::nullopt;
}

} // namespace yorvane
