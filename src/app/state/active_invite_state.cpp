#include "app/state/active_invite_state.h"

#include "backend/yorvane_cloud_write_store.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QString firstText(const QJsonObject& record, std::initializer_list<QString> keys)
{
    for (const QString& key : keys) {
        const QString text = record.value(key).toString().trimmed();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

// The preview reply: the invite's record, at the top or under "invite".
struct InvitePreviewReply {
    QJsonObject object;

    static InvitePreviewReply fromJson(const QJsonObject& object) { return {object}; }

    std::optional<InvitePreview> toModel(InviteTargetKind kind, const QString&) const
    {
        const QJsonObject record = object.value(u"invite"_s).isObject() ? object.value(u"invite"_s).toObject() : object;
        InvitePreview preview;
        preview.kind = kind;
        preview.inviteeEmail = firstText(record, {u"inviteeEmail"_s, u"email"_s});
        if (preview.inviteeEmail.isEmpty())
            return std::nullopt;
        preview.status = firstText(record, {u"status"_s}).toLower();
        if (preview.status.isEmpty())
            preview.status = u"unknown"_s;
        const QString company = firstText(record, {u"companyName"_s});
        const QString workspace = firstText(record, {u"workspaceName"_s});
        const QString project = firstText(record, {u"projectName"_s});
        switch (kind) {
        case InviteTargetKind::enterprise:
            preview.title = !company.isEmpty() ? company : !workspace.isEmpty() ? workspace : u"Workspace invite"_s;
            break;
        case InviteTargetKind::project: preview.title = !project.isEmpty() ? project : u"Project invite"_s; break;
        case InviteTargetKind::unknown:
            preview.title = !project.isEmpty() ? project
                : !company.isEmpty()           ? company
                : !workspace.isEmpty()         ? workspace
                                               : u"Invite"_s;
            break;
        }
        return preview;
    }
};

InvitePreview fetchPreview(const YorvaneCloudWriteStore& store, const InviteRoute& route)
{
    switch (route.kind) {
    case InviteTargetKind::enterprise:
        return store.fetchEnterpriseInvitePreview<InvitePreviewReply>(route.token, route.kind);
    case InviteTargetKind::project:
        return store.fetchProjectInvitePreview<InvitePreviewReply>(route.token, route.kind);
    case InviteTargetKind::unknown:
        break;
    }
    // A link that does not say what it invites to: a company first, then a project.
    try {
        return store.fetchEnterpriseInvitePreview<InvitePreviewReply>(route.token, route.kind);
    } catch (const std::exception&) {
        return store.fetchProjectInvitePreview<InvitePreviewReply>(route.token, route.kind);
    }
}

} // namespace

ActiveInviteState::ActiveInviteState(AccountContext context, QObject* parent)
    : QObject(parent), context_(std::move(context))
{
}

QString ActiveInviteState::kindText() const
{
    if (!route_)
        return {};
    switch (route_->kind) {
    case InviteTargetKind::enterprise: return u"enterprise"_s;
    case InviteTargetKind::project: return u"project"_s;
    case InviteTargetKind::unknown: break;
    }
    return u"unknown"_s;
}

bool ActiveInviteState::open(const InviteRoute& route)
{
    if (route.token.trimmed().isEmpty())
        return false;
    route_ = route;
    preview_.reset();
    message_.clear();
    Q_EMIT changed();
    load(true);
    return true;
}

void ActiveInviteState::refresh()
{
    load(true);
}

void ActiveInviteState::reloadQuietly()
{
    load(false);
}

void ActiveInviteState::close()
{
    loads_.next();
    route_.reset();
    preview_.reset();
    message_.clear();
    loading_ = false;
    Q_EMIT changed();
}

void ActiveInviteState::stopActivity()
{
    if (!loading_)
        return;
    loads_.next();
    loading_ = false;
    Q_EMIT changed();
}

void ActiveInviteState::load(bool showLoading)
{
    if (!route_)
        return;
    // Invites are answered with the live backend; the demo workspace has none to ask.
    if (context_.demo())
        return;
    if (showLoading)
        loading_ = true;
    message_.clear();
    Q_EMIT changed();
    const Generation::Ticket ticket = loads_.next();
    runAsync(
        this,
        [client = context_.client, route = *route_] {
            return attemptBackend([&] { return fetchPreview(YorvaneCloudWriteStore(client), route); });
        },
        [this, ticket](const BackendOutcome<InvitePreview>& outcome) {
            if (!loads_.isCurrent(ticket))
                return;
            loading_ = false;
            const bool signedIn = context_.signedIn();
            if (outcome.ok())
                preview_ = outcome.value;
            else
                message_ = errorText(outcome.failure, !signedIn);
            Q_EMIT changed();
            // Signed out, a refusal is what the screen expects; signed in, the sign-in is gone.
            if (!outcome.ok() && signedIn && outcome.failure.authenticationFailure)
                context_.report(message_, true);
        },
        [](const QString&) {});
}

QString ActiveInviteState::errorText(const BackendFailure& failure, bool signedOut)
{
    if (failure.refusal && !failure.authenticationFailure) {
        const QString text = failure.detail.toLower();
        if (text.contains(u"invite_email_mismatch"_s) || text.contains(u"wrong_email"_s))
            return u"This signed-in account does not match the invited email."_s;
        if (text.contains(u"expired"_s))
            return u"This invite has expired."_s;
        if (text.contains(u"declined"_s))
            return u"This invite has already been declined."_s;
        if (text.contains(u"accepted"_s))
            return u"This invite has already been accepted."_s;
        return failure.message;
    }
    switch (failure.status) {
    case 401:
        return signedOut ? u"Sign in or create an account with the invited email to view this invite."_s
                         : u"Your session expired. Sign in with the invited email and try again."_s;
    case 403: return u"This signed-in account cannot respond to the invite. Use the invited email account."_s;
    case 404: return u"Invite was not found. It may have expired, been declined, or already been handled."_s;
    default: return failure.message;
    }
}

} // namespace yorvane
