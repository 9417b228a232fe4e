/*
 * Works out how an invite is presented and who may answer it. name() picks the best name for the
 * invite's kind; title() and contextLabel() both try it first and fall back to fixed words only
 * when it is empty.
 */
#include "model/y_invite_preview.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The first candidate that is not blank once trimmed, trimmed.
QString firstNonBlankName(std::initializer_list<std::optional<QString>> candidates)
{
    for (const std::optional<QString>& candidate : candidates) {
        if (!candidate)
            continue;
        const QString text = candidate->trimmed();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

QString inviteStatusTint(YInviteStatus status)
{
    // There is no default label, so compilers that warn about unhandled enumerators can point out
    // a newly added status. Unknown leaves the switch and gets the neutral tint below.
    switch (status) {
    case YInviteStatus::pending:
    case YInviteStatus::expired: return u"warning"_s;
    case YInviteStatus::accepted: return u"success"_s;
    case YInviteStatus::declined:
    case YInviteStatus::revoked: return u"textTertiary"_s;
    case YInviteStatus::unknown: break;
    }
    return u"textSecondary"_s;
}

QString YInvitePreview::name() const
{
    switch (kind) {
    // Order is preference: a companyName of only spaces with a workspaceName of " Studio " gives
    // "Studio".
    case YInviteTargetKind::enterprise: return firstNonBlankName({companyName, workspaceName});
    case YInviteTargetKind::project: return firstNonBlankName({projectName});
    case YInviteTargetKind::unknown: break;
    }
    // Reached for an unknown kind, where whichever name was sent is used, the most specific first.
    return firstNonBlankName({projectName, companyName, workspaceName});
}

QString YInvitePreview::title() const
{
    if (const QString named = name(); !named.isEmpty())
        return named;
    switch (kind) {
    case YInviteTargetKind::enterprise: return u"Workspace invite"_s;
    case YInviteTargetKind::project: return u"Project invite"_s;
    case YInviteTargetKind::unknown: break;
    }
    return u"Invite"_s;
}

QString YInvitePreview::contextLabel() const
{
    if (const QString named = name(); !named.isEmpty())
        return named;
    switch (kind) {
    case YInviteTargetKind::enterprise: return u"Workspace"_s;
    case YInviteTargetKind::project: return u"Project"_s;
    case YInviteTargetKind::unknown: break;
    }
    // name() is empty and the kind unknown here, so title() ends in its own last fallback,
    // "Invite".
    return title();
}

bool YInvitePreview::canRespond(const std::optional<QString>& email) const
{
    if (status != YInviteStatus::pending || !email)
        return false;
    const QString mine = email->trimmed();
    const QString invited = inviteeEmail.trimmed();
    // The emptiness checks matter because two blank addresses would otherwise compare equal and
    // allow an answer.
    return !mine.isEmpty() && !invited.isEmpty() && mine.compare(invited, Qt::CaseInsensitive) == 0;
}

} // namespace yorvane
