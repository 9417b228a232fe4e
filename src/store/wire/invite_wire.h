#pragma once

// The backend's invite-preview reply. The backend describes an invite loosely: the record sits under one of
// several wrapper keys and the same fact arrives under several names, flat or inside context objects. Every key
// is optional; a value of the wrong JSON type or an unreadable date fails the whole reply. The conversion picks
// the first usable candidate of each fact and never fails.

#include "model/y_invite_preview.h"
#include "store/wire/project_wire.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace yorvane {

// The context object of "workspace", "company" and "enterprise".
struct InviteWorkspaceContextDTO {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> displayName;
    std::optional<QString> companyName;

    bool operator==(const InviteWorkspaceContextDTO&) const = default;
    static InviteWorkspaceContextDTO fromJson(const QJsonObject& object);
};

struct InviteProjectContextDTO {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> displayName;
    std::optional<QString> workspaceName;

    bool operator==(const InviteProjectContextDTO&) const = default;
    static InviteProjectContextDTO fromJson(const QJsonObject& object);
};

struct InviteActorContextDTO {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> displayName;
    std::optional<QString> email;

    bool operator==(const InviteActorContextDTO&) const = default;
    static InviteActorContextDTO fromJson(const QJsonObject& object);
};

struct InvitePreviewDTO {
    std::optional<QString> id;
    std::optional<QString> token;
    std::optional<QString> kind;
    std::optional<QString> type;
    std::optional<QString> inviteeEmail;
    std::optional<QString> invitedEmail;
    std::optional<QString> recipientEmail;
    std::optional<QString> email;
    std::optional<QString> status;
    std::optional<QString> role;
    std::optional<QString> jobFunction;
    std::optional<QString> workspaceName;
    std::optional<QString> companyName;
    std::optional<QString> projectName;
    std::optional<QString> inviterName;
    std::optional<QString> inviterEmail;
    std::optional<ProjectSectionPermissionsDTO> sections;
    std::optional<ProjectSectionPermissionsDTO> permissions;
    std::optional<QDateTime> expiresAt;
    std::optional<QDateTime> acceptedAt;
    std::optional<QDateTime> declinedAt;
    std::optional<QDateTime> createdAt;
    std::optional<InviteWorkspaceContextDTO> workspace;
    std::optional<InviteWorkspaceContextDTO> company;
    std::optional<InviteWorkspaceContextDTO> enterprise;
    std::optional<InviteProjectContextDTO> project;
    std::optional<InviteActorContextDTO> inviter;

    bool operator==(const InvitePreviewDTO&) const = default;
    static InvitePreviewDTO fromJson(const QJsonObject& object);

    // `kind` is what the caller asked for; when it is unknown the record's own words decide. `token` is the
    // caller's, used when the record carries none.
    YInvitePreview toModel(YInviteTargetKind kind, const QString& token) const;
    // What the record says it invites to: its "kind" (else "type") words first, then the flat names, then which
    // context objects it carries.
    YInviteTargetKind inferredKind() const;
};

struct InvitePreviewResponseDTO {
    std::optional<InvitePreviewDTO> invite;
    std::optional<InvitePreviewDTO> enterpriseInvite;
    std::optional<InvitePreviewDTO> workspaceInvite;
    std::optional<InvitePreviewDTO> companyInvite;
    std::optional<InvitePreviewDTO> projectInvite;

    bool operator==(const InvitePreviewResponseDTO&) const = default;
    static InvitePreviewResponseDTO fromJson(const QJsonObject& object);

    // The preview of the first wrapper present, whatever it holds; nothing when the reply has none.
    std::optional<YInvitePreview> toModel(YInviteTargetKind kind, const QString& token) const;
};

} // namespace yorvane
