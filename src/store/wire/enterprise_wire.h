#pragma once

// The backend's JSON for the company organisation: the company account with its details, member pages, single
// members with the member counts, project access policies, and the membership summary of the account load.
// Every key is optional and every value strict in its JSON type (an id sent as a number, a flag sent as text
// or one bad list element fails the whole reply); dates take the backend client's date rule. The conversions
// to the model fill the defaults and drop what cannot stand.

#include "model/enterprise/enterprise_account_profile.h"
#include "model/enterprise/enterprise_billing_summary.h"
#include "model/enterprise/enterprise_company_address.h"
#include "model/enterprise/enterprise_company_profile.h"
#include "model/enterprise/enterprise_member.h"
#include "model/enterprise/enterprise_members_page.h"
#include "model/enterprise/enterprise_project_access_policy.h"
#include "model/enterprise/enterprise_seat_summary.h"
#include "store/wire/project_wire.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace yorvane {

struct EnterpriseCompanyAddressDTO {
    std::optional<QString> line1;
    std::optional<QString> line2;
    std::optional<QString> city;
    std::optional<QString> region;
    std::optional<QString> postalCode;
    std::optional<QString> country;

    bool operator==(const EnterpriseCompanyAddressDTO&) const = default;

    static EnterpriseCompanyAddressDTO fromJson(const QJsonObject& object);
    // Every line trimmed, blank ones absent; no record gives an empty address.
    static EnterpriseCompanyAddress toModel(const std::optional<EnterpriseCompanyAddressDTO>& dto);
};

struct EnterpriseCompanyProfileDTO {
    std::optional<QString> displayName;
    std::optional<QString> legalName;
    std::optional<QString> billingEmail;
    std::optional<QString> billingContactName;
    std::optional<QString> phone;
    std::optional<QString> website;
    std::optional<QString> taxId;
    std::optional<EnterpriseCompanyAddressDTO> address;
    std::optional<QDateTime> profileUpdatedAt;

    bool operator==(const EnterpriseCompanyProfileDTO&) const = default;

    static EnterpriseCompanyProfileDTO fromJson(const QJsonObject& object);
    // A blank or missing display name is `fallbackName`, exactly as given.
    static EnterpriseCompanyProfile toModel(const std::optional<EnterpriseCompanyProfileDTO>& dto,
                                            const QString& fallbackName);
};

struct EnterpriseAccountProfileDTO {
    std::optional<QString> accountId;
    std::optional<QString> workspaceId;
    std::optional<QString> role;
    std::optional<QString> memberStatus;
    std::optional<bool> canUpdateProfile;
    std::optional<EnterpriseCompanyProfileDTO> companyProfile;
    std::optional<qint64> activeMemberCount;
    std::optional<qint64> invitedMemberCount;

    bool operator==(const EnterpriseAccountProfileDTO&) const = default;

    static EnterpriseAccountProfileDTO fromJson(const QJsonObject& object);
    static std::optional<EnterpriseAccountProfile> toModel(const std::optional<EnterpriseAccountProfileDTO>& dto);
};

struct EnterpriseBillingSummaryDTO {
    std::optional<QString> accountId;
    std::optional<QString> workspaceId;
    std::optional<QString> companyName;
    std::optional<EnterpriseCompanyProfileDTO> companyProfile;
    std::optional<QString> role;
    std::optional<QString> memberStatus;
    std::optional<bool> managedByCompany;
    std::optional<bool> canSelfLeave;
    std::optional<bool> canUpdateProfile;
    std::optional<qint64> activeMemberCount;
    std::optional<qint64> invitedMemberCount;

    bool operator==(const EnterpriseBillingSummaryDTO&) const = default;

    static EnterpriseBillingSummaryDTO fromJson(const QJsonObject& object);
    // Without canUpdateProfile, an active owner, admin or HR member may update; a missing role never may.
    static std::optional<EnterpriseBillingSummary> toModel(const std::optional<EnterpriseBillingSummaryDTO>& dto);
};

struct EnterpriseMembersPageDTO {
    std::optional<qint64> limit;
    std::optional<QString> nextCursor;
    std::optional<bool> hasMore;

    bool operator==(const EnterpriseMembersPageDTO&) const = default;

    static EnterpriseMembersPageDTO fromJson(const QJsonObject& object);
    // No record is the first page's state: limit 25, nothing more.
    static EnterpriseMembersPage toModel(const std::optional<EnterpriseMembersPageDTO>& dto);
};

struct EnterpriseSeatSummaryDTO {
    std::optional<qint64> activeMemberCount;
    std::optional<qint64> invitedMemberCount;

    bool operator==(const EnterpriseSeatSummaryDTO&) const = default;

    static EnterpriseSeatSummaryDTO fromJson(const QJsonObject& object);
    static EnterpriseSeatSummary toModel(const std::optional<EnterpriseSeatSummaryDTO>& dto);
};

struct EnterpriseMemberSummaryDTO {
    std::optional<QString> id;
    std::optional<QString> enterpriseAccountId;
    std::optional<QString> workspaceId;
    std::optional<QString> userId;
    std::optional<QString> email;
    std::optional<QString> name;
    std::optional<QString> role;
    std::optional<QString> jobFunction;
    std::optional<QString> status;
    std::optional<bool> managed;
    std::optional<QDateTime> joinedAt;
    std::optional<QDateTime> removedAt;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const EnterpriseMemberSummaryDTO&) const = default;

    static EnterpriseMemberSummaryDTO fromJson(const QJsonObject& object);
    // Nothing without an id or an address; a user id that is no UUID leaves the member unlinked.
    std::optional<EnterpriseMember> toModel() const;
};

struct EnterpriseProjectAccessPolicySummaryDTO {
    std::optional<QString> id;
    std::optional<QString> enterpriseAccountId;
    std::optional<QString> workspaceId;
    std::optional<QString> memberId;
    std::optional<QString> memberEmail;
    std::optional<QString> memberName;
    std::optional<QString> jobFunction;
    std::optional<QString> projectScope;
    std::optional<QList<QString>> projectIds;
    std::optional<QString> projectRole;
    std::optional<ProjectSectionPermissionsDTO> permissions;
    std::optional<QDateTime> disabledAt;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const EnterpriseProjectAccessPolicySummaryDTO&) const = default;

    static EnterpriseProjectAccessPolicySummaryDTO fromJson(const QJsonObject& object);
    // Nothing without an id, a member id or a member address. Project ids that are no UUID are skipped; a
    // project role other than exactly "owner", "manager" or "member" is member.
    std::optional<EnterpriseProjectAccessPolicy> toModel() const;
};

struct EnterpriseAccountProfileResponseDTO {
    std::optional<EnterpriseAccountProfileDTO> enterprise;

    static EnterpriseAccountProfileResponseDTO fromJson(const QJsonObject& object);
};

struct EnterpriseMembersResponseDTO {
    std::optional<QList<EnterpriseMemberSummaryDTO>> members;
    std::optional<EnterpriseSeatSummaryDTO> seats;
    std::optional<EnterpriseMembersPageDTO> page;

    static EnterpriseMembersResponseDTO fromJson(const QJsonObject& object);
};

struct EnterpriseMemberResponseDTO {
    std::optional<EnterpriseMemberSummaryDTO> member;
    std::optional<EnterpriseSeatSummaryDTO> seats;
    // How the invitation e-mail of a new member went ("sent", "failed", "skipped").
    std::optional<QString> emailDelivery;

    static EnterpriseMemberResponseDTO fromJson(const QJsonObject& object);
};

struct EnterpriseProjectAccessPoliciesResponseDTO {
    std::optional<QList<EnterpriseProjectAccessPolicySummaryDTO>> policies;

    static EnterpriseProjectAccessPoliciesResponseDTO fromJson(const QJsonObject& object);
};

struct EnterpriseProjectAccessPolicyResponseDTO {
    std::optional<EnterpriseProjectAccessPolicySummaryDTO> policy;

    static EnterpriseProjectAccessPolicyResponseDTO fromJson(const QJsonObject& object);
};

} // namespace yorvane
