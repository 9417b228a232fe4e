#pragma once

#include "backend/account_write_bodies.h"
#include "backend/api_client.h"
#include "model/enterprise/enterprise_account_profile_patch.h"
#include "model/enterprise/enterprise_member_list_query.h"
#include "model/entity_icon_state.h"
#include "model/icons/entity_icon_upload_policy.h"
#include "model/y_project_access.h"
#include "store/wire/account_wire.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

namespace yorvane {

// One call the write store makes: verb, path under the base URL, query and JSON body.
struct AccountRequest {
    QString method;
    QString path;
    QueryItems query;
    std::optional<QByteArray> body;

    bool operator==(const AccountRequest&) const = default;
};

// The account-level writes: notification read marks, invite answers and previews, the workspace name, the
// profile, the company account with its members and project access policies, and the workspace icon. Holds
// only the shared client and keeps no state; every operation is one backend call, may run on any thread at
// the same time as others, and passes the client's errors on unchanged.
//
// Text ids and tokens go into paths as one percent-encoded segment. Operations whose reply belongs to the
// notification centre or the company organisation take the reply type as a template argument (any wire record
// with fromJson) and return it as decoded; the request builders beside them say what is sent.
class YorvaneCloudWriteStore {
public:
    explicit YorvaneCloudWriteStore(std::shared_ptr<APIClient> client);

    const std::shared_ptr<APIClient>& apiClient() const { return client_; }

    // --- Notifications -----------------------------------------------------------------------------------
    template <class Reply> Reply markNotificationRead(const QString& notificationId) const
    {
        return send<Reply>(markNotificationReadRequest(notificationId));
    }
    // `category` is the raw value of a notification category ("invites", "all").
    template <class Reply> Reply markNotificationsRead(const QString& category) const
    {
        return send<Reply>(markNotificationsReadRequest(category));
    }
    // Sends an invite notification's accept or decline action: `method` must be exactly "POST" or "PATCH" and
    // `href` must name an invite answer; otherwise invalidURL with the href, and nothing is sent.
    void performNotificationInviteAction(const QString& method, const QString& href) const;
    // The backend path an action's href names ("projects/invites/<token>/accept"), or invalidURL.
    static QString notificationInviteActionPath(const QString& href);

    // --- Invites -----------------------------------------------------------------------------------------
    void acceptEnterpriseInvite(const QString& token) const;
    void declineEnterpriseInvite(const QString& token) const;
    void acceptProjectInvite(const QString& token) const;
    void declineProjectInvite(const QString& token) const;
    // The reply mapped by `ResponseDTO::toModel(kind, trimmedToken)`, which gives the preview or nothing;
    // nothing fails with "Enterprise invite response could not be mapped.".
    template <class ResponseDTO, class Kind> auto fetchEnterpriseInvitePreview(const QString& token, Kind kind) const
    {
        return fetchInvitePreview<ResponseDTO>(u"enterprise/invites/", token, kind,
                                               u"Enterprise invite response could not be mapped.");
    }
    template <class ResponseDTO, class Kind> auto fetchProjectInvitePreview(const QString& token, Kind kind) const
    {
        return fetchInvitePreview<ResponseDTO>(u"projects/invites/", token, kind,
                                               u"Project invite response could not be mapped.");
    }

    // --- Workspace and profile ---------------------------------------------------------------------------
    WorkspaceOverviewDTO updateCurrentWorkspace(const QString& name) const;
    // Sends only the fields that hold a value.
    ProfileResponseDTO updateProfile(const ProfileMutationBody& changes) const;

    // --- Company organisation ----------------------------------------------------------------------------
    template <class Reply> Reply updateEnterpriseAccountProfile(const EnterpriseAccountProfilePatch& patch) const
    {
        return send<Reply>(updateEnterpriseAccountProfileRequest(patch));
    }
    template <class Reply> Reply fetchEnterpriseMembers(const EnterpriseMemberListQuery& query) const
    {
        return send<Reply>(fetchEnterpriseMembersRequest(query));
    }
    template <class Reply>
    Reply createEnterpriseMember(const QString& email, const QString& role, const std::optional<QString>& jobFunction) const
    {
        return send<Reply>(createEnterpriseMemberRequest(email, role, jobFunction));
    }
    template <class Reply>
    Reply updateEnterpriseMember(const QString& memberId, const std::optional<QString>& role,
                                 const std::optional<QString>& jobFunction, const std::optional<QString>& status) const
    {
        return send<Reply>(updateEnterpriseMemberRequest(memberId, role, jobFunction, status));
    }
    template <class Reply> Reply removeEnterpriseMember(const QString& memberId) const
    {
        return send<Reply>(removeEnterpriseMemberRequest(memberId));
    }
    template <class Reply>
    Reply fetchEnterpriseProjectAccessPolicies(const std::optional<QString>& memberId, std::optional<bool> activeOnly) const
    {
        return send<Reply>(fetchEnterpriseProjectAccessPoliciesRequest(memberId, activeOnly));
    }
    template <class Reply>
    Reply createEnterpriseProjectAccessPolicy(const QString& memberId, const std::optional<QString>& jobFunction,
                                              const QString& projectScope, const QList<QUuid>& projectIds,
                                              YProjectMemberRole projectRole,
                                              const YProjectSectionPermissions& permissions) const
    {
        return send<Reply>(createEnterpriseProjectAccessPolicyRequest(memberId, jobFunction, projectScope, projectIds,
                                                                     projectRole, permissions));
    }
    template <class Reply> Reply deleteEnterpriseProjectAccessPolicy(const QString& policyId) const
    {
        return send<Reply>(deleteEnterpriseProjectAccessPolicyRequest(policyId));
    }

    // A role text trimmed, lower-cased and stripped of "_", "-" and blanks: "member", "hr" or "admin", nothing
    // for anything else; an owner fails with APIClientError::api, since that role is never handed out here.
    static std::optional<QString> normalizedAssignableEnterpriseRole(const QString& role);

    // --- Workspace icon ----------------------------------------------------------------------------------
    EntityIconUploadPolicy fetchWorkspaceIconPolicy() const;
    EntityIconState setWorkspaceDefaultIcon(const QUuid& workspaceId, const std::optional<QString>& iconKey,
                                            const std::optional<QString>& iconColor) const;
    // The bytes go out exactly as given, as the PUT body with the type "image/png".
    EntityIconState uploadWorkspaceIcon(const QUuid& workspaceId, const QByteArray& pngData) const;
    EntityIconState deleteWorkspaceIcon(const QUuid& workspaceId) const;
    QByteArray downloadWorkspaceIconImage(const QUuid& workspaceId) const;

    // --- What each operation sends (also for tests) ------------------------------------------------------
    static AccountRequest markNotificationReadRequest(const QString& notificationId);
    static AccountRequest markNotificationsReadRequest(const QString& category);
    static AccountRequest updateEnterpriseAccountProfileRequest(const EnterpriseAccountProfilePatch& patch);
    static AccountRequest fetchEnterpriseMembersRequest(const EnterpriseMemberListQuery& query);
    static AccountRequest createEnterpriseMemberRequest(const QString& email, const QString& role,
                                                        const std::optional<QString>& jobFunction);
    static AccountRequest updateEnterpriseMemberRequest(const QString& memberId, const std::optional<QString>& role,
                                                        const std::optional<QString>& jobFunction,
                                                        const std::optional<QString>& status);
    static AccountRequest removeEnterpriseMemberRequest(const QString& memberId);
    static AccountRequest fetchEnterpriseProjectAccessPoliciesRequest(const std::optional<QString>& memberId,
                                                                      std::optional<bool> activeOnly);
    static AccountRequest createEnterpriseProjectAccessPolicyRequest(const QString& memberId,
                                                                     const std::optional<QString>& jobFunction,
                                                                     const QString& projectScope,
                                                                     const QList<QUuid>& projectIds,
                                                                     YProjectMemberRole projectRole,
                                                                     const YProjectSectionPermissions& permissions);
    static AccountRequest deleteEnterpriseProjectAccessPolicyRequest(const QString& policyId);

private:
    template <class Reply> Reply send(const AccountRequest& request) const
    {
        return client_->request<Reply>(request.path, request.method, request.query, request.body);
    }

    template <class ResponseDTO, class Kind>
    auto fetchInvitePreview(QStringView prefix, const QString& token, Kind kind, QStringView unmappable) const
    {
        const QString trimmed = token.trimmed();
        const ResponseDTO reply = client_->request<ResponseDTO>(withSegment(prefix, trimmed), QStringLiteral("GET"));
        auto preview = reply.toModel(kind, trimmed);
        if (!preview)
            throw APIClientError::decoding(unmappable.toString());
        return *std::move(preview);
    }

    void answerInvite(QStringView prefix, const QString& token, QStringView answer) const;

    // `prefix` followed by the text id or token as one path segment. An empty text has no segment to stand for
    // and is refused with invalidURL.
    static QString withSegment(QStringView prefix, const QString& text, QStringView suffix = {});

    std::shared_ptr<APIClient> client_;
};

} // namespace yorvane
