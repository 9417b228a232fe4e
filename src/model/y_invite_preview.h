#pragma once

// An invitation into a company workspace or a single project as the application previews it before the person
// answers, and the route an opened invite link resolves to.

#include "model/value_hash.h"
#include "model/wire_enum.h"
#include "model/y_project_access.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

enum class YInviteTargetKind { enterprise, project, unknown };

template <> struct WireStrings<YInviteTargetKind> {
    static constexpr std::array table{std::pair{YInviteTargetKind::enterprise, u"enterprise"},
                                      std::pair{YInviteTargetKind::project, u"project"},
                                      std::pair{YInviteTargetKind::unknown, u"unknown"}};
    static constexpr const char* name = "an invite kind";
};

enum class YInviteStatus { pending, accepted, declined, expired, revoked, unknown };

template <> struct WireStrings<YInviteStatus> {
    static constexpr std::array table{
        std::pair{YInviteStatus::pending, u"pending"},   std::pair{YInviteStatus::accepted, u"accepted"},
        std::pair{YInviteStatus::declined, u"declined"}, std::pair{YInviteStatus::expired, u"expired"},
        std::pair{YInviteStatus::revoked, u"revoked"},   std::pair{YInviteStatus::unknown, u"unknown"}};
    static constexpr const char* name = "an invite status";
};

// The palette role the status is drawn in ("warning", "success", "textTertiary", "textSecondary"); the view
// reads the colour of that role from the theme shown at the time.
QString inviteStatusTint(YInviteStatus status);

// An invite link as recognised: what is being joined and the token as the link carried it.
struct YInviteRoute {
    YInviteTargetKind kind = YInviteTargetKind::unknown;
    QString token;

    bool operator==(const YInviteRoute&) const = default;
};

// Texts are trimmed; an optional text is absent rather than empty.
struct YInvitePreview {
    YInviteTargetKind kind = YInviteTargetKind::unknown;
    QString token;
    QString inviteeEmail;
    YInviteStatus status = YInviteStatus::unknown;
    std::optional<QString> role;
    std::optional<QString> jobFunction;
    std::optional<QString> workspaceName;
    std::optional<QString> companyName;
    std::optional<QString> projectName;
    std::optional<QString> inviterName;
    std::optional<QString> inviterEmail;
    std::optional<YProjectSectionPermissions> sections;
    std::optional<QDateTime> expiresAt;
    std::optional<QDateTime> acceptedAt;
    std::optional<QDateTime> declinedAt;
    std::optional<QDateTime> createdAt;

    bool operator==(const YInvitePreview&) const = default;

    // The name of what the invite leads into, as the backend wrote it; empty when it sent none.
    QString name() const;
    // The heading: that name, else the kind's own name (words of the program's, to be translated).
    QString title() const;
    // The short name of what the invite leads into.
    QString contextLabel() const;
    // Whether the person signed in with that address may accept or decline: only the invitee, only while the
    // invite is pending.
    bool canRespond(const std::optional<QString>& email) const;
};

inline size_t qHash(const YInviteRoute& route, size_t seed = 0) noexcept
{
    return qHashMulti(valuehash::wire(route.kind, seed), route.token);
}

inline size_t qHash(const YInvitePreview& p, size_t seed = 0) noexcept
{
    using valuehash::optional;
    size_t h = qHashMulti(valuehash::wire(p.status, valuehash::wire(p.kind, seed)), p.token, p.inviteeEmail);
    for (const auto* text : {&p.role, &p.jobFunction, &p.workspaceName, &p.companyName, &p.projectName,
                             &p.inviterName, &p.inviterEmail})
        h = optional(*text, h);
    h = optional(p.sections, h);
    for (const auto* date : {&p.expiresAt, &p.acceptedAt, &p.declinedAt, &p.createdAt})
        h = optional(*date, h);
    return h;
}

} // namespace yorvane
