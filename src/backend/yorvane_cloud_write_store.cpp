/*
 * Builds the account-level backend calls and runs those whose reply type is fixed. The static
 * request builders only assemble verb, path, query and body; the header's templates hand their
 * result to the client through send(), while the remaining operations call the client directly.
 * Text ids and tokens enter a path through withSegment() and JSON bodies pass through encoded(),
 * so input that either refuses throws before anything is sent. Icon calls whose reply carries no
 * icon answer with a state put together here. No call depends on an earlier one.
 */
#include "backend/yorvane_cloud_write_store.h"

#include "backend/http_methods.h"
#include "core/days.h"
#include "core/ids.h"
#include "store/wire/entity_icon_wire.h"
#include "store/wire/sent_texts.h"
#include "store/wire/wire_support.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// A name past its limit is refused before it is sent: the backend would keep it, and its replies about the
// account (the profile, the workspace) could not be read back.
QByteArray encoded(const QJsonObject& body)
{
    wire::requireSentTexts(body);
    return APIClient::encode(body);
}

// Shared base of the workspace icon calls: upload and delete use it bare, while the default icon
// and the image download append "/default" and "/image".
QString iconPath(const QUuid& workspaceId) { return u"icons/workspace/"_s + ids::lower(workspaceId); }

} // namespace

// The client must not be null, since the instance operations dereference it unchecked; the static
// builders work without one.
YorvaneCloudWriteStore::YorvaneCloudWriteStore(std::shared_ptr<APIClient> client)
    : client_(std::move(client))
{
}

QString YorvaneCloudWriteStore::withSegment(QStringView prefix, const QString& text, QStringView suffix)
{
    // Without this check a call meant for one record would be left with nothing between prefix and
    // suffix, so a member removal would name "enterprise/members/". Only a truly empty text is
    // caught: a caller that wants blanks refused trims first, as answerInvite() does.
    if (text.isEmpty())
        throw APIClientError::invalidURL(prefix.toString() + suffix.toString());
    return prefix.toString() + ids::pathSegment(text) + suffix.toString();
}

// --- Notifications ---------------------------------------------------------------------------------------

AccountRequest YorvaneCloudWriteStore::markNotificationReadRequest(const QString& notificationId)
{
    return {http::patch, withSegment(u"notifications/", notificationId, u"/read"), {}, std::nullopt};
}

AccountRequest YorvaneCloudWriteStore::markNotificationsReadRequest(const QString& category)
{
    return {http::patch, u"notifications/read"_s, {}, encoded(NotificationReadBatchBody{category}.toJson())};
}

// Reduces an href to four checked pieces and rebuilds the path from them:
// "/api/v1/projects/invites/abc/accept/" loses its outer slashes, then "api/v1/", and comes back
// as "projects/invites/abc/accept". An href that does not end up in this shape throws invalidURL.
QString YorvaneCloudWriteStore::notificationInviteActionPath(const QString& href)
{
    QString text = href.trimmed();
    if (text.isEmpty())
        throw APIClientError::invalidURL(href);
    const QUrl url(text, QUrl::StrictMode);
    // An absolute href keeps only its path, so its host and query are dropped and the call still
    // goes to the client's own backend. The path stays percent-encoded because decoding has to
    // wait until after the split. A relative href is taken as it stands, so a trailing "?x=1"
    // becomes part of the last piece and is refused below.
    if (url.isValid() && !url.scheme().isEmpty())
        text = url.path(QUrl::FullyEncoded);
    if (text.startsWith(u'/'))
        text.remove(0, 1);
    // One slash is dropped at either end; a second one leaves an empty piece, which breaks the
    // count of four.
    if (text.endsWith(u'/'))
        text.chop(1);
    // Must follow the removal of the leading slash, or the prefix would not match. The 7 is the
    // length of "api/v1/".
    if (text.startsWith(u"api/v1/"))
        text.remove(0, 7);
    // The pieces are checked as the backend will read them, decoded: "%2e%2e" is "..", and "%2F" inside the
    // token would make it two segments. What is sent is built again from the checked pieces.
    const QStringList encoded = text.split(u'/');
    // Splitting comes before decoding so that an encoded slash cannot create a piece:
    // "projects/invites%2Fabc/accept" gives three pieces and is refused, whereas decoding first
    // would have made it four.
    QStringList pieces;
    for (const QString& piece : encoded)
        pieces.append(QUrl::fromPercentEncoding(piece.toUtf8()));
    // The size test stands first because the at() calls after it need four pieces. The fixed words
    // are compared case-sensitively.
    const bool accepted = pieces.size() == 4 && pieces.at(1) == u"invites"
        && (pieces.at(3) == u"accept" || pieces.at(3) == u"decline")
        && (pieces.at(0) == u"projects" || pieces.at(0) == u"enterprise") && !pieces.at(2).trimmed().isEmpty()
        && pieces.at(2) != u"." && pieces.at(2) != u".." && !pieces.at(2).contains(u'/')
        && !pieces.at(2).contains(u'\\');
    if (!accepted)
        throw APIClientError::invalidURL(href);
    // The token is encoded again from its decoded form, so one that arrived encoded is not encoded
    // twice. Blanks around it are kept, as trimming above serves only the emptiness test.
    return pieces.at(0) + u"/invites/"_s + ids::pathSegment(pieces.at(2)) + u'/' + pieces.at(3);
}

void YorvaneCloudWriteStore::performNotificationInviteAction(const QString& method, const QString& href) const
{
    // Checked before the href is looked at; "post" in lower case is refused too.
    if (method != http::post && method != http::patch)
        throw APIClientError::invalidURL(href);
    client_->request<EmptyAPIResponse>(notificationInviteActionPath(href), method);
}

// --- Invites ---------------------------------------------------------------------------------------------

void YorvaneCloudWriteStore::answerInvite(QStringView prefix, const QString& token, QStringView answer) const
{
    // Trimming first turns a blank token into an empty one, which withSegment() refuses. For a
    // project, " abc " with "/accept" becomes "projects/invites/abc/accept".
    client_->request<EmptyAPIResponse>(withSegment(prefix, token.trimmed(), answer), http::post);
}

void YorvaneCloudWriteStore::acceptEnterpriseInvite(const QString& token) const
{
    answerInvite(u"enterprise/invites/", token, u"/accept");
}

void YorvaneCloudWriteStore::declineEnterpriseInvite(const QString& token) const
{
    answerInvite(u"enterprise/invites/", token, u"/decline");
}

void YorvaneCloudWriteStore::acceptProjectInvite(const QString& token) const
{
    answerInvite(u"projects/invites/", token, u"/accept");
}

void YorvaneCloudWriteStore::declineProjectInvite(const QString& token) const
{
    answerInvite(u"projects/invites/", token, u"/decline");
}

// --- Workspace and profile -------------------------------------------------------------------------------

WorkspaceOverviewDTO YorvaneCloudWriteStore::updateCurrentWorkspace(const QString& name) const
{
    return client_->request<WorkspaceOverviewDTO>(u"workspaces/current"_s, http::patch, {},
                                                  encoded(WorkspaceMutationBody{name}.toJson()));
}

ProfileResponseDTO YorvaneCloudWriteStore::updateProfile(const ProfileMutationBody& changes) const
{
    return client_->request<ProfileResponseDTO>(u"profile"_s, http::patch, {}, encoded(changes.toJson()));
}

// --- Company organisation --------------------------------------------------------------------------------

std::optional<QString> YorvaneCloudWriteStore::normalizedAssignableEnterpriseRole(const QString& role)
{
    QString text = role.trimmed().toLower();
    // Separators go after the trim and lower-casing, so " H_R " becomes "h_r" and then "hr".
    text.remove(u'_').remove(u'-').remove(u' ');
    if (text == u"member" || text == u"hr" || text == u"admin")
        return text;
    // Throws instead of returning nothing, because createEnterpriseMemberRequest() turns nothing
    // into "member" and would quietly add the person under another role.
    if (text == u"owner")
        throw APIClientError::rule(u"Owner cannot be assigned from Enterprise Management."_s);
    return std::nullopt;
}

AccountRequest YorvaneCloudWriteStore::updateEnterpriseAccountProfileRequest(const EnterpriseAccountProfilePatch& patch)
{
    return {http::patch, u"enterprise/account"_s, {}, encoded(EnterpriseAccountProfileMutationBody{patch}.toJson())};
}

AccountRequest YorvaneCloudWriteStore::fetchEnterpriseMembersRequest(const EnterpriseMemberListQuery& query)
{
    // A filter of "all" is the same as none; only that exact text is left out.
    auto filter = [](const std::optional<QString>& text) {
        std::optional<QString> trimmed = wire::trimmedText(text);
        // An empty optional never equals a text, so a missing filter falls through and stays
        // missing.
        return trimmed == u"all"_s ? std::nullopt : trimmed;
    };
    QueryItems items{{u"limit"_s, QString::number(query.limit)}};
    // The search text and the cursor bypass the filter: searching for "all" is a real search and
    // must be sent.
    if (const auto q = wire::trimmedText(query.q))
        items.append({u"q"_s, *q});
    if (const auto status = filter(query.status))
        items.append({u"status"_s, *status});
    // Three states: unset leaves the parameter out, while false is sent as "false" and so differs
    // from not filtering.
    if (query.linked)
        items.append({u"linked"_s, *query.linked ? u"true"_s : u"false"_s});
    if (const auto jobFunction = filter(query.jobFunction))
        items.append({u"jobFunction"_s, *jobFunction});
    if (const auto cursor = wire::trimmedText(query.cursor))
        items.append({u"cursor"_s, *cursor});
    return {http::get, u"enterprise/members"_s, items, std::nullopt};
}

AccountRequest YorvaneCloudWriteStore::createEnterpriseMemberRequest(const QString& email, const QString& role,
                                                                     const std::optional<QString>& jobFunction)
{
    // An unrecognised role such as "guest" falls back to "member"; an owner role throws here,
    // before a body exists.
    const EnterpriseMemberCreateBody body{email, normalizedAssignableEnterpriseRole(role).value_or(u"member"_s),
                                          wire::trimmedText(jobFunction)};
    return {http::post, u"enterprise/members"_s, {}, encoded(body.toJson())};
}

AccountRequest YorvaneCloudWriteStore::updateEnterpriseMemberRequest(const QString& memberId,
                                                                     const std::optional<QString>& role,
                                                                     const std::optional<QString>& jobFunction,
                                                                     const std::optional<QString>& status)
{
    EnterpriseMemberUpdateBody body;
    // Unlike creation there is no fallback: an unrecognised role leaves the field without a value,
    // so a misspelt text is not turned into a request for "member". The status below is passed on
    // without trimming or checking.
    if (role)
        body.role = normalizedAssignableEnterpriseRole(*role);
    body.jobFunction = wire::trimmedText(jobFunction);
    body.status = status;
    return {http::patch, withSegment(u"enterprise/members/", memberId), {}, encoded(body.toJson())};
}

AccountRequest YorvaneCloudWriteStore::removeEnterpriseMemberRequest(const QString& memberId)
{
    return {http::del, withSegment(u"enterprise/members/", memberId), {}, std::nullopt};
}

AccountRequest YorvaneCloudWriteStore::fetchEnterpriseProjectAccessPoliciesRequest(const std::optional<QString>& memberId,
                                                                                   std::optional<bool> activeOnly)
{
    QueryItems items;
    // The id is a query filter here, not a path segment, so a missing one widens the listing
    // instead of failing with invalidURL.
    if (const auto member = wire::trimmedText(memberId))
        items.append({u"memberId"_s, *member});
    if (activeOnly)
        items.append({u"activeOnly"_s, *activeOnly ? u"true"_s : u"false"_s});
    return {http::get, u"enterprise/project-access-policies"_s, items, std::nullopt};
}

AccountRequest YorvaneCloudWriteStore::createEnterpriseProjectAccessPolicyRequest(
    const QString& memberId, const std::optional<QString>& jobFunction, const QString& projectScope,
    const QList<QUuid>& projectIds, YProjectMemberRole projectRole, const YProjectSectionPermissions& permissions)
{
    EnterpriseProjectAccessPolicyMutationBody body;
    body.memberId = memberId;
    body.jobFunction = wire::trimmedText(jobFunction);
    body.projectScope = projectScope;
    // The list has to be set before the loop appends through it. It also makes an empty selection
    // an empty list rather than an absent one.
    body.projectIds = QStringList();
    for (const QUuid& id : projectIds)
        body.projectIds->append(ids::lower(id));
    // A policy never makes anyone a project owner.
    body.projectRole = projectRole == YProjectMemberRole::manager ? u"manager"_s : u"member"_s;
    body.permissions = permissions;
    return {http::post, u"enterprise/project-access-policies"_s, {}, encoded(body.toJson())};
}

AccountRequest YorvaneCloudWriteStore::deleteEnterpriseProjectAccessPolicyRequest(const QString& policyId)
{
    return {http::del, withSegment(u"enterprise/project-access-policies/", policyId), {}, std::nullopt};
}

// --- Workspace icon --------------------------------------------------------------------------------------

EntityIconUploadPolicy YorvaneCloudWriteStore::fetchWorkspaceIconPolicy() const
{
    const auto reply = client_->request<EntityIconPolicyResponseDTO>(u"icons/policy"_s, http::get);
    // A reply that names no entity type is accepted, and case is ignored: "Workspace" passes,
    // "project" throws.
    if (reply.entityType && reply.entityType->toLower() != u"workspace")
        throw APIClientError::decoding(u"Icon policy response returned an unsupported entity type."_s);
    return reply.policy ? reply.policy->toModel() : EntityIconUploadPolicy::defaultPolicy();
}

EntityIconState YorvaneCloudWriteStore::setWorkspaceDefaultIcon(const QUuid& workspaceId,
                                                                const std::optional<QString>& iconKey,
                                                                const std::optional<QString>& iconColor) const
{
    const auto reply = client_->request<EntityIconResponseDTO>(iconPath(workspaceId) + u"/default"_s, http::patch, {},
                                                               encoded(EntityIconDefaultMutationBody{iconKey, iconColor}.toJson()));
    if (reply.icon)
        return reply.icon->toModel();
    // The reply had no icon, so the state repeats the key and colour that were just sent.
    EntityIconState state;
    state.key = iconKey;
    state.colorHex = iconColor;
    return state;
}

EntityIconState YorvaneCloudWriteStore::uploadWorkspaceIcon(const QUuid& workspaceId, const QByteArray& pngData) const
{
    const QString path = iconPath(workspaceId);
    // The upload returns raw bytes, so decoding is done here as a separate step. The call stays
    // outside the try block, which leaves its own errors untouched.
    const QByteArray answer = client_->uploadData(path, {}, pngData, u"image/png"_s);
    EntityIconResponseDTO reply;
    try {
        reply = APIClient::decodeReply<EntityIconResponseDTO>(answer, path);
    } catch (const APIClientError& error) {
        // Only decoding errors are reworded to name the path; the bare throw passes any other kind
        // on as the same exception.
        if (error.kind() != APIClientError::Kind::decoding)
            throw;
        throw APIClientError::decoding(u"Could not decode upload response for "_s + path + u'.');
    }
    if (reply.icon)
        return reply.icon->toModel();
    // Stands in for a missing icon using what is known locally: the size is the number of bytes
    // sent, and the time comes from the application's Clock, not from the backend.
    EntityIconState state;
    state.mode = EntityIconMode::custom;
    state.customUpdatedAt = Clock::current().now();
    state.customSizeBytes = pngData.size();
    return state;
}

EntityIconState YorvaneCloudWriteStore::deleteWorkspaceIcon(const QUuid& workspaceId) const
{
    const auto reply = client_->request<EntityIconResponseDTO>(iconPath(workspaceId), http::del);
    return reply.icon ? reply.icon->toModel() : EntityIconState::empty();
}

QByteArray YorvaneCloudWriteStore::downloadWorkspaceIconImage(const QUuid& workspaceId) const
{
    return client_->download(iconPath(workspaceId) + u"/image"_s).data;
}

} // namespace yorvane
