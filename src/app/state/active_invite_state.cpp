/*
 * Keeps one invite open by its route, fetches its preview from the backend and turns preview and
 * failures into words for the screen. Opening, refreshing and quiet reloading all end in load(),
 * which fetches through runAsync and takes in the outcome in a callback. A ticket drawn from
 * loads_ ties each outcome to its request, so closing the invite or starting another load makes an
 * earlier answer stale. The invite_card functions hold no state and work only from the preview or
 * message handed to them.
 */
#include "app/state/active_invite_state.h"

#include "app/state/wire_text.h"
#include "backend/api_client.h"
#include "backend/yorvane_cloud_write_store.h"
#include "store/wire/invite_wire.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Drops case, underscores, hyphens and spaces so that spellings compare equal: " Team_Lead" and
// "team-lead" both become "teamlead".
QString foldedKey(const QString& key)
{
    QString folded = key.trimmed().toLower();
    folded.remove(u'_').remove(u'-').remove(u' ');
    return folded;
}

YInvitePreview fetchPreview(const YorvaneCloudWriteStore& store, const YInviteRoute& route)
{
    const auto enterprise = [&] {
        return store.fetchEnterpriseInvitePreview<InvitePreviewResponseDTO>(route.token, YInviteTargetKind::enterprise);
    };
    const auto project = [&] {
        return store.fetchProjectInvitePreview<InvitePreviewResponseDTO>(route.token, YInviteTargetKind::project);
    };
    switch (route.kind) {
    case YInviteTargetKind::enterprise: return enterprise();
    case YInviteTargetKind::project: return project();
    case YInviteTargetKind::unknown: break;
    }
    // A link that does not say what it invites to: a company first, then a project.
    try {
        return enterprise();
    } catch (const std::exception&) {
        // Any std::exception from the company request leads here, not just an invite that was not
        // found. If this request throws too, its failure is the one the caller gets.
        return project();
    }
}

} // namespace

namespace invite_card {

QString kindLine(const YInvitePreview& preview)
{
    switch (preview.kind) {
    case YInviteTargetKind::enterprise: return u"Workspace invite"_s;
    case YInviteTargetKind::project: return u"Project invite"_s;
    case YInviteTargetKind::unknown: break;
    }
    return u"Invite"_s;
}

QString statusLabel(const YInvitePreview& preview)
{
    return wire_text::capitalizedWords(wireString(preview.status));
}

QString roleLabel(const YInvitePreview& preview)
{
    if (!preview.role)
        return {};
    const QString role = preview.role->trimmed();
    if (preview.kind == YInviteTargetKind::enterprise) {
        const QString key = foldedKey(role);
        if (key == u"owner"_s)
            return u"Owner"_s;
        if (key == u"admin"_s)
            return u"Admin"_s;
        if (key == u"hr"_s)
            return u"HR"_s;
        // A workspace role outside the three above, even a blank one, reads as a plain member.
        return u"Member"_s;
    }
    // Project roles: "owner", "manager", "member" and whatever else the backend offers, in words.
    return wire_text::capitalizedWords(role);
}

QString jobFunctionLabel(const YInvitePreview& preview)
{
    if (!preview.jobFunction)
        return {};
    const QString jobFunction = preview.jobFunction->trimmed();
    static const QStringList known{u"accountant"_s, u"developer"_s, u"designer"_s, u"consultant"_s,
                                   u"client"_s,     u"contractor"_s, u"other"_s};
    const QString key = foldedKey(jobFunction);
    // A known function is worded from its folded key, so "CONTRACTOR" and "con-tractor" give the
    // same label. Anything else keeps its own text, because folding would run its words together.
    return known.contains(key) ? wire_text::capitalizedWords(key) : wire_text::capitalizedWords(jobFunction);
}

QString inviterLabel(const YInvitePreview& preview)
{
    const QString name = preview.inviterName.value_or(QString()).trimmed();
    const QString email = preview.inviterEmail.value_or(QString()).trimmed();
    if (!name.isEmpty() && !email.isEmpty())
        return name + u" <"_s + email + u">"_s;
    return name.isEmpty() ? email : name;
}

// Matches the English text, so rewording a message can change its tint. The success words are
// tested first and win when both groups occur. "This invite has already been declined." gives
// "warning", while "This invite has expired." matches nothing and gives "info".
QString noticeTint(const QString& message)
{
    const QString text = message.toLower();
    if (text.contains(u"accepted"_s) || text.contains(u"syncing"_s))
        return u"success"_s;
    if (text.contains(u"declined"_s) || text.contains(u"not found"_s) || text.contains(u"cannot"_s))
        return u"warning"_s;
    return u"info"_s;
}

} // namespace invite_card

ActiveInviteState::ActiveInviteState(AccountContext context, QObject* parent)
    : QObject(parent), context_(std::move(context))
{
}

QString ActiveInviteState::previewKind() const
{
    if (!preview_)
        return {};
    switch (preview_->kind) {
    case YInviteTargetKind::enterprise: return u"enterprise"_s;
    case YInviteTargetKind::project: return u"project"_s;
    case YInviteTargetKind::unknown: break;
    }
    return u"unknown"_s;
}

// Reads the route, where previewKind() reads the preview: a link that names no kind stays
// "unknown" here even after the backend has told which it is.
QString ActiveInviteState::kindText() const
{
    if (!route_)
        return {};
    switch (route_->kind) {
    case YInviteTargetKind::enterprise: return u"enterprise"_s;
    case YInviteTargetKind::project: return u"project"_s;
    case YInviteTargetKind::unknown: break;
    }
    return u"unknown"_s;
}

bool ActiveInviteState::open(const YInviteRoute& route)
{
    if (route.token.trimmed().isEmpty())
        return false;
    route_ = route;
    preview_.reset();
    message_.clear();
    // Announced before loading, since load() returns without a signal in the demo workspace.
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
    // Outdates the ticket of a running load, whose answer would otherwise put a preview back on a
    // closed invite.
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
    // A quiet load leaves the flag as it is. If it overtakes a visible load, the flag stays true
    // until the quiet one's outcome clears it.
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
        [this, ticket](const BackendOutcome<YInvitePreview>& outcome) {
            if (!loads_.isCurrent(ticket))
                return;
            loading_ = false;
            // Read once, so that the wording of the error and the decision to report it below rest
            // on the same answer.
            const bool signedIn = context_.signedIn();
            // A failure leaves preview_ alone: after a failed refresh the earlier preview stands
            // beside the new message.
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

// The first matching word in a refusal's detail decides, so the order of the tests matters. A
// refusal without a known word keeps the backend's message, even with status 403 or 404.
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
    // Reached by authentication failures and by failures that are not refusals; here only the
    // status picks the sentence.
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
