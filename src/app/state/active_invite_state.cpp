#include "app/state/active_invite_state.h"

#include "app/state/wire_text.h"
#include "backend/api_client.h"
#include "backend/yorvane_cloud_write_store.h"

#include <QJsonObject>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The first of the values that is not blank once trimmed, trimmed; empty when there is none.
QString firstInviteValue(std::initializer_list<QJsonValue> candidates)
{
    for (const QJsonValue& candidate : candidates) {
        const QString text = candidate.toString().trimmed();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

QString foldedKey(const QString& key)
{
    QString folded = key.trimmed().toLower();
    folded.remove(u'_').remove(u'-').remove(u' ');
    return folded;
}

bool present(const QJsonObject& record, const QString& key)
{
    return record.contains(key) && !record.value(key).isNull();
}

// What a record says it invites to, when the link did not say.
InviteTargetKind inferredKind(const QJsonObject& record)
{
    const QString stated = present(record, u"kind"_s) ? record.value(u"kind"_s).toString()
        : present(record, u"type"_s)                  ? record.value(u"type"_s).toString()
                                                      : QString();
    const QString said = stated.trimmed().toLower();
    if (said.contains(u"project"_s))
        return InviteTargetKind::project;
    if (said.contains(u"workspace"_s) || said.contains(u"company"_s) || said.contains(u"enterprise"_s))
        return InviteTargetKind::enterprise;
    if (!record.value(u"projectName"_s).toString().trimmed().isEmpty() || present(record, u"project"_s))
        return InviteTargetKind::project;
    if (!record.value(u"companyName"_s).toString().trimmed().isEmpty()
        || !record.value(u"workspaceName"_s).toString().trimmed().isEmpty())
        return InviteTargetKind::enterprise;
    if (present(record, u"workspace"_s) || present(record, u"company"_s) || present(record, u"enterprise"_s))
        return InviteTargetKind::enterprise;
    return InviteTargetKind::unknown;
}

QDateTime inviteDate(const QJsonObject& record, const QString& key)
{
    return present(record, key) ? APIClient::decodeDate(record.value(key)) : QDateTime();
}

// The preview reply: its invite record under one of the names the backend uses for it.
struct InvitePreviewReply {
    QJsonObject object;

    static InvitePreviewReply fromJson(const QJsonObject& object) { return {object}; }

    std::optional<InvitePreview> toModel(InviteTargetKind kind, const QString& token) const
    {
        return InvitePreview::fromReply(object, kind, token);
    }
};

InvitePreview fetchPreview(const YorvaneCloudWriteStore& store, const InviteRoute& route)
{
    const auto enterprise = [&] {
        return store.fetchEnterpriseInvitePreview<InvitePreviewReply>(route.token, InviteTargetKind::enterprise);
    };
    const auto project = [&] {
        return store.fetchProjectInvitePreview<InvitePreviewReply>(route.token, InviteTargetKind::project);
    };
    switch (route.kind) {
    case InviteTargetKind::enterprise: return enterprise();
    case InviteTargetKind::project: return project();
    case InviteTargetKind::unknown: break;
    }
    // A link that does not say what it invites to: a company first, then a project.
    try {
        return enterprise();
    } catch (const std::exception&) {
        return project();
    }
}

} // namespace

std::optional<InvitePreview> InvitePreview::fromReply(const QJsonObject& reply, InviteTargetKind kind,
                                                     const QString& token)
{
    for (const QString& key : {u"invite"_s, u"enterpriseInvite"_s, u"workspaceInvite"_s, u"companyInvite"_s,
                               u"projectInvite"_s}) {
        if (!present(reply, key))
            continue;
        const QJsonObject record = reply.value(key).toObject();
        const QJsonObject workspace = record.value(u"workspace"_s).toObject();
        const QJsonObject company = record.value(u"company"_s).toObject();
        const QJsonObject enterprise = record.value(u"enterprise"_s).toObject();
        const QJsonObject project = record.value(u"project"_s).toObject();
        const QJsonObject inviter = record.value(u"inviter"_s).toObject();
        InvitePreview preview;
        preview.kind = kind == InviteTargetKind::unknown ? inferredKind(record) : kind;
        preview.token = firstInviteValue({record.value(u"token"_s)});
        if (preview.token.isEmpty())
            preview.token = token;
        preview.inviteeEmail = firstInviteValue({record.value(u"inviteeEmail"_s), record.value(u"invitedEmail"_s),
                                                 record.value(u"recipientEmail"_s), record.value(u"email"_s)});
        preview.workspaceName = firstInviteValue({record.value(u"workspaceName"_s), workspace.value(u"displayName"_s),
                                                  workspace.value(u"name"_s), project.value(u"workspaceName"_s)});
        preview.companyName = firstInviteValue({record.value(u"companyName"_s), company.value(u"companyName"_s),
                                                company.value(u"displayName"_s), company.value(u"name"_s),
                                                enterprise.value(u"companyName"_s), enterprise.value(u"displayName"_s),
                                                enterprise.value(u"name"_s)});
        preview.projectName = firstInviteValue({record.value(u"projectName"_s), project.value(u"displayName"_s),
                                                project.value(u"name"_s), project.value(u"title"_s)});
        preview.inviterName = firstInviteValue(
            {record.value(u"inviterName"_s), inviter.value(u"displayName"_s), inviter.value(u"name"_s)});
        preview.inviterEmail = firstInviteValue({record.value(u"inviterEmail"_s), inviter.value(u"email"_s)});
        const QString sectionsKey = present(record, u"sections"_s) ? u"sections"_s : u"permissions"_s;
        if (present(record, sectionsKey))
            preview.sections = wire_text::grantedSections(record.value(sectionsKey).toObject());
        const QString status = record.value(u"status"_s).toString().trimmed().toLower().replace(u'-', u'_');
        const QStringList statuses{u"pending"_s, u"accepted"_s, u"declined"_s, u"expired"_s, u"revoked"_s};
        preview.status = statuses.contains(status) ? status : u"unknown"_s;
        preview.role = record.value(u"role"_s).toString().trimmed();
        preview.jobFunction = record.value(u"jobFunction"_s).toString().trimmed();
        preview.expiresAt = inviteDate(record, u"expiresAt"_s);
        return preview;
    }
    return std::nullopt;
}

QString InvitePreview::title() const
{
    switch (kind) {
    case InviteTargetKind::enterprise:
        return firstInviteValue({companyName, workspaceName, u"Workspace invite"_s});
    case InviteTargetKind::project: return firstInviteValue({projectName, u"Project invite"_s});
    case InviteTargetKind::unknown: break;
    }
    return firstInviteValue({projectName, companyName, workspaceName, u"Invite"_s});
}

QString InvitePreview::contextLabel() const
{
    switch (kind) {
    case InviteTargetKind::enterprise: return firstInviteValue({companyName, workspaceName, u"Workspace"_s});
    case InviteTargetKind::project: return firstInviteValue({projectName, u"Project"_s});
    case InviteTargetKind::unknown: break;
    }
    return title();
}

QString InvitePreview::kindLine() const
{
    switch (kind) {
    case InviteTargetKind::enterprise: return u"Workspace invite"_s;
    case InviteTargetKind::project: return u"Project invite"_s;
    case InviteTargetKind::unknown: break;
    }
    return u"Invite"_s;
}

QString InvitePreview::statusLabel() const
{
    return wire_text::capitalizedWords(status);
}

QString InvitePreview::statusTintRole() const
{
    if (status == u"pending"_s || status == u"expired"_s)
        return u"warning"_s;
    if (status == u"accepted"_s)
        return u"success"_s;
    if (status == u"declined"_s || status == u"revoked"_s)
        return u"textTertiary"_s;
    return u"textSecondary"_s;
}

QString InvitePreview::roleLabel() const
{
    const QString trimmed = role.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (kind == InviteTargetKind::enterprise) {
        const QString key = foldedKey(trimmed);
        if (key == u"owner"_s)
            return u"Owner"_s;
        if (key == u"admin"_s)
            return u"Admin"_s;
        if (key == u"hr"_s)
            return u"HR"_s;
        return u"Member"_s;
    }
    // Project roles: "owner", "manager", "member" and whatever else the backend offers, in words.
    return wire_text::capitalizedWords(trimmed);
}

QString InvitePreview::jobFunctionLabel() const
{
    const QString trimmed = jobFunction.trimmed();
    if (trimmed.isEmpty())
        return {};
    static const QStringList known{u"accountant"_s, u"developer"_s, u"designer"_s, u"consultant"_s,
                                   u"client"_s,     u"contractor"_s, u"other"_s};
    const QString key = foldedKey(trimmed);
    return known.contains(key) ? wire_text::capitalizedWords(key) : wire_text::capitalizedWords(trimmed);
}

QString InvitePreview::inviterLabel() const
{
    const QString name = inviterName.trimmed();
    const QString email = inviterEmail.trimmed();
    if (!name.isEmpty() && !email.isEmpty())
        return name + u" <"_s + email + u">"_s;
    return name.isEmpty() ? email : name;
}

bool InvitePreview::canRespond(const QString& email) const
{
    const QString mine = email.trimmed();
    const QString invited = inviteeEmail.trimmed();
    return status == u"pending"_s && !mine.isEmpty() && !invited.isEmpty()
        && mine.compare(invited, Qt::CaseInsensitive) == 0;
}

QString InvitePreview::noticeTint(const QString& message)
{
    const QString text = message.toLower();
    if (text.contains(u"accepted"_s) || text.contains(u"syncing"_s))
        return u"success"_s;
    if (text.contains(u"declined"_s) || text.contains(u"not found"_s) || text.contains(u"cannot"_s))
        return u"warning"_s;
    return u"info"_s;
}

ActiveInviteState::ActiveInviteState(AccountContext context, QObject* parent)
    : QObject(parent), context_(std::move(context))
{
}

QString ActiveInviteState::previewKind() const
{
    if (!preview_)
        return {};
    switch (preview_->kind) {
    case InviteTargetKind::enterprise: return u"enterprise"_s;
    case InviteTargetKind::project: return u"project"_s;
    case InviteTargetKind::unknown: break;
    }
    return u"unknown"_s;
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
