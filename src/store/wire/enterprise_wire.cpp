/*
 * Reads the backend's company account, billing, member and project access replies and converts
 * their records to model values. fromJson() keeps each field optional and the texts as sent;
 * toModel() trims, picks defaults and decides whether a record can be used. Several toModel()
 * functions are static and take an optional DTO, so a missing nested object is handled in the
 * function and not by its caller. Members and policies are dropped when an identifying text is
 * missing, while less important fields fall back. Defaults for roles and rights lean to the lesser
 * right.
 */
#include "store/wire/enterprise_wire.h"

#include "core/json.h"
#include "model/enterprise/enterprise_keys.h"
#include "model/wire_enum.h"
#include "store/wire/backend_values.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

std::optional<QString> text(const QJsonObject& object, const QString& key)
{
    return json::optional<QString>(object, key);
}

// Used for ids that arrive as free text, where a bad one should be left out without failing the
// record around it.
std::optional<QUuid> uuidText(const QString& value)
{
    // Only the standard 36-character form counts; QUuid would also take braces.
    if (value.size() != 36)
        return std::nullopt;
    const QUuid id(value);
    // QUuid is null both for unreadable text and for the nil UUID, so the text itself tells them
    // apart: 36 letters "x" give nothing, while the nil UUID is accepted as an id.
    if (id.isNull() && value != u"00000000-0000-0000-0000-000000000000")
        return std::nullopt;
    return id;
}

using enterprise::trimmedOrNone;

} // namespace

EnterpriseCompanyAddressDTO EnterpriseCompanyAddressDTO::fromJson(const QJsonObject& object)
{
    // The client's key conversion keeps an underscore before a digit, so "line_1" arrives as it was sent.
    const auto line = [&](const QString& camel, const QString& snake) {
        // The presence of the camelCase key decides, not its value: when "line1" is there but
        // null, "line_1" is not consulted.
        return object.contains(camel) ? text(object, camel) : text(object, snake);
    };
    return {line(u"line1"_s, u"line_1"_s), line(u"line2"_s, u"line_2"_s), text(object, u"city"_s),
            text(object, u"region"_s),     text(object, u"postalCode"_s), text(object, u"country"_s)};
}

// A missing address and one with no usable lines both give an address of empty fields, so callers
// need not tell them apart.
EnterpriseCompanyAddress EnterpriseCompanyAddressDTO::toModel(const std::optional<EnterpriseCompanyAddressDTO>& dto)
{
    if (!dto)
        return {};
    return {trimmedOrNone(dto->line1),  trimmedOrNone(dto->line2),      trimmedOrNone(dto->city),
            trimmedOrNone(dto->region), trimmedOrNone(dto->postalCode), trimmedOrNone(dto->country)};
}

EnterpriseCompanyProfileDTO EnterpriseCompanyProfileDTO::fromJson(const QJsonObject& object)
{
    EnterpriseCompanyProfileDTO dto;
    dto.displayName = text(object, u"displayName"_s);
    dto.legalName = text(object, u"legalName"_s);
    dto.billingEmail = text(object, u"billingEmail"_s);
    dto.billingContactName = text(object, u"billingContactName"_s);
    dto.phone = text(object, u"phone"_s);
    dto.website = text(object, u"website"_s);
    dto.taxId = text(object, u"taxId"_s);
    dto.address = json::optional<EnterpriseCompanyAddressDTO>(object, u"address"_s);
    dto.profileUpdatedAt = optionalBackendDate(object, u"profileUpdatedAt"_s);
    return dto;
}

// The fallback is chosen by the caller because the records differ: the billing summary has a
// company name of its own to offer, the account profile passes a fixed word.
EnterpriseCompanyProfile EnterpriseCompanyProfileDTO::toModel(const std::optional<EnterpriseCompanyProfileDTO>& dto,
                                                              const QString& fallbackName)
{
    EnterpriseCompanyProfile profile;
    // Set before the early return, so even a missing profile comes back with a name to show.
    profile.displayName = fallbackName;
    if (!dto)
        return profile;
    // The fallback is overwritten only by a name that survives trimming.
    if (std::optional<QString> name = trimmedOrNone(dto->displayName))
        profile.displayName = *name;
    profile.legalName = trimmedOrNone(dto->legalName);
    profile.billingEmail = trimmedOrNone(dto->billingEmail);
    profile.billingContactName = trimmedOrNone(dto->billingContactName);
    profile.phone = trimmedOrNone(dto->phone);
    profile.website = trimmedOrNone(dto->website);
    profile.taxId = trimmedOrNone(dto->taxId);
    profile.address = EnterpriseCompanyAddressDTO::toModel(dto->address);
    profile.profileUpdatedAt = dto->profileUpdatedAt;
    return profile;
}

EnterpriseAccountProfileDTO EnterpriseAccountProfileDTO::fromJson(const QJsonObject& object)
{
    EnterpriseAccountProfileDTO dto;
    dto.accountId = text(object, u"accountId"_s);
    dto.workspaceId = text(object, u"workspaceId"_s);
    dto.role = text(object, u"role"_s);
    dto.memberStatus = text(object, u"memberStatus"_s);
    dto.canUpdateProfile = json::optional<bool>(object, u"canUpdateProfile"_s);
    dto.companyProfile = json::optional<EnterpriseCompanyProfileDTO>(object, u"companyProfile"_s);
    dto.activeMemberCount = json::optional<qint64>(object, u"activeMemberCount"_s);
    dto.invitedMemberCount = json::optional<qint64>(object, u"invitedMemberCount"_s);
    return dto;
}

std::optional<EnterpriseAccountProfile>
EnterpriseAccountProfileDTO::toModel(const std::optional<EnterpriseAccountProfileDTO>& dto)
{
    if (!dto)
        return std::nullopt;
    EnterpriseAccountProfile profile;
    profile.accountId = dto->accountId.value_or(QString());
    profile.workspaceId = dto->workspaceId.value_or(QString());
    // Role and member status stay text, so a word this program does not know is passed on
    // unchanged. The defaults apply to missing values only.
    profile.role = dto->role.value_or(u"member"_s);
    profile.memberStatus = dto->memberStatus.value_or(u"active"_s);
    // Without an explicit answer the account may not edit the profile; unlike in the billing
    // summary, the role is not asked.
    profile.canUpdateProfile = dto->canUpdateProfile.value_or(false);
    // This one is filled even when no profile was sent, and then holds just the name "Company".
    profile.companyProfile = EnterpriseCompanyProfileDTO::toModel(dto->companyProfile, u"Company"_s);
    // The counts stay optional, so an unknown number is not mistaken for 0.
    profile.activeMemberCount = dto->activeMemberCount;
    profile.invitedMemberCount = dto->invitedMemberCount;
    return profile;
}

EnterpriseBillingSummaryDTO EnterpriseBillingSummaryDTO::fromJson(const QJsonObject& object)
{
    EnterpriseBillingSummaryDTO dto;
    dto.accountId = text(object, u"accountId"_s);
    dto.workspaceId = text(object, u"workspaceId"_s);
    dto.companyName = text(object, u"companyName"_s);
    dto.companyProfile = json::optional<EnterpriseCompanyProfileDTO>(object, u"companyProfile"_s);
    dto.role = text(object, u"role"_s);
    dto.memberStatus = text(object, u"memberStatus"_s);
    dto.managedByCompany = json::optional<bool>(object, u"managedByCompany"_s);
    dto.canSelfLeave = json::optional<bool>(object, u"canSelfLeave"_s);
    dto.canUpdateProfile = json::optional<bool>(object, u"canUpdateProfile"_s);
    dto.activeMemberCount = json::optional<qint64>(object, u"activeMemberCount"_s);
    dto.invitedMemberCount = json::optional<qint64>(object, u"invitedMemberCount"_s);
    return dto;
}

std::optional<EnterpriseBillingSummary>
EnterpriseBillingSummaryDTO::toModel(const std::optional<EnterpriseBillingSummaryDTO>& dto)
{
    if (!dto)
        return std::nullopt;
    // The shown name is picked in three steps: the profile's display name, then companyName, then
    // "Company". With companyName "North Mill" and a profile without a display name, the result is
    // "North Mill".
    const QString fallbackName = trimmedOrNone(dto->companyName).value_or(u"Company"_s);
    const EnterpriseCompanyProfile company = EnterpriseCompanyProfileDTO::toModel(dto->companyProfile, fallbackName);
    EnterpriseBillingSummary summary;
    summary.companyName = company.displayName;
    // The profile is built above in any case, because the name comes from it, but it is handed on
    // only when the backend sent one.
    if (dto->companyProfile)
        summary.companyProfile = company;
    summary.accountId = dto->accountId.value_or(QString());
    summary.workspaceId = dto->workspaceId.value_or(QString());
    // Must be set before canUpdateProfile below, whose fallback asks the summary what its role
    // allows. That fallback is computed even when the backend gave an answer, and is then ignored.
    summary.role = dto->role.value_or(u"member"_s);
    summary.memberStatus = dto->memberStatus.value_or(u"active"_s);
    // A reply silent on both points describes a member who is managed by the company and cannot
    // leave alone.
    summary.managedByCompany = dto->managedByCompany.value_or(true);
    summary.canSelfLeave = dto->canSelfLeave.value_or(false);
    // A missing role never grants: the key of the default "member" is no manager role.
    summary.canUpdateProfile = dto->canUpdateProfile.value_or(summary.canManageByRole());
    summary.activeMemberCount = dto->activeMemberCount;
    summary.invitedMemberCount = dto->invitedMemberCount;
    return summary;
}

EnterpriseMembersPageDTO EnterpriseMembersPageDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<qint64>(object, u"limit"_s), text(object, u"nextCursor"_s),
            json::optional<bool>(object, u"hasMore"_s)};
}

EnterpriseMembersPage EnterpriseMembersPageDTO::toModel(const std::optional<EnterpriseMembersPageDTO>& dto)
{
    if (!dto)
        return {};
    // The limit of 25 stands in for a missing value only; a page that is missing altogether gets
    // the model's own initial values from the return above. Cursor and hasMore are copied
    // independently, and without hasMore no further page is announced.
    return {dto->limit.value_or(25), trimmedOrNone(dto->nextCursor), dto->hasMore.value_or(false)};
}

EnterpriseSeatSummaryDTO EnterpriseSeatSummaryDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<qint64>(object, u"activeMemberCount"_s),
            json::optional<qint64>(object, u"invitedMemberCount"_s)};
}

EnterpriseSeatSummary EnterpriseSeatSummaryDTO::toModel(const std::optional<EnterpriseSeatSummaryDTO>& dto)
{
    if (!dto)
        return {};
    // Here a missing count does become 0, unlike the counts of the account and billing records.
    return {dto->activeMemberCount.value_or(0), dto->invitedMemberCount.value_or(0)};
}

EnterpriseMemberSummaryDTO EnterpriseMemberSummaryDTO::fromJson(const QJsonObject& object)
{
    EnterpriseMemberSummaryDTO dto;
    dto.id = text(object, u"id"_s);
    dto.enterpriseAccountId = text(object, u"enterpriseAccountId"_s);
    dto.workspaceId = text(object, u"workspaceId"_s);
    dto.userId = text(object, u"userId"_s);
    dto.email = text(object, u"email"_s);
    dto.name = text(object, u"name"_s);
    dto.role = text(object, u"role"_s);
    dto.jobFunction = text(object, u"jobFunction"_s);
    dto.status = text(object, u"status"_s);
    dto.managed = json::optional<bool>(object, u"managed"_s);
    dto.joinedAt = optionalBackendDate(object, u"joinedAt"_s);
    dto.removedAt = optionalBackendDate(object, u"removedAt"_s);
    dto.createdAt = optionalBackendDate(object, u"createdAt"_s);
    dto.updatedAt = optionalBackendDate(object, u"updatedAt"_s);
    return dto;
}

std::optional<EnterpriseMember> EnterpriseMemberSummaryDTO::toModel() const
{
    // Id and e-mail are the two texts a member cannot do without. The trimmed forms are stored, so
    // surrounding spaces do not reach the model.
    const std::optional<QString> memberId = trimmedOrNone(id);
    if (!memberId)
        return std::nullopt;
    const std::optional<QString> address = trimmedOrNone(email);
    if (!address)
        return std::nullopt;
    EnterpriseMember member;
    member.id = *memberId;
    member.email = *address;
    member.enterpriseAccountId = enterpriseAccountId.value_or(QString());
    member.workspaceId = workspaceId.value_or(QString());
    // A user id that is not a UUID is treated like a missing one; the member is still kept.
    member.userId = userId ? uuidText(*userId) : std::nullopt;
    member.name = trimmedOrNone(name);
    member.role = role.value_or(u"member"_s);
    member.jobFunction = trimmedOrNone(jobFunction);
    // A member without a status counts as invited, while the account and billing records above
    // assume "active".
    member.status = status.value_or(u"invited"_s);
    member.managed = managed.value_or(true);
    member.joinedAt = joinedAt;
    member.removedAt = removedAt;
    member.createdAt = createdAt;
    member.updatedAt = updatedAt;
    return member;
}

EnterpriseProjectAccessPolicySummaryDTO EnterpriseProjectAccessPolicySummaryDTO::fromJson(const QJsonObject& object)
{
    EnterpriseProjectAccessPolicySummaryDTO dto;
    dto.id = text(object, u"id"_s);
    dto.enterpriseAccountId = text(object, u"enterpriseAccountId"_s);
    dto.workspaceId = text(object, u"workspaceId"_s);
    dto.memberId = text(object, u"memberId"_s);
    dto.memberEmail = text(object, u"memberEmail"_s);
    dto.memberName = text(object, u"memberName"_s);
    dto.jobFunction = text(object, u"jobFunction"_s);
    dto.projectScope = text(object, u"projectScope"_s);
    // Read as texts and not as UUIDs, so that toModel() can leave out a single bad id.
    dto.projectIds = json::optional<QList<QString>>(object, u"projectIds"_s);
    dto.projectRole = text(object, u"projectRole"_s);
    dto.permissions = json::optional<ProjectSectionPermissionsDTO>(object, u"permissions"_s);
    dto.disabledAt = optionalBackendDate(object, u"disabledAt"_s);
    dto.createdAt = optionalBackendDate(object, u"createdAt"_s);
    dto.updatedAt = optionalBackendDate(object, u"updatedAt"_s);
    return dto;
}

std::optional<EnterpriseProjectAccessPolicy> EnterpriseProjectAccessPolicySummaryDTO::toModel() const
{
    // Policy id, member id and member e-mail are all needed; the first that is missing ends the
    // conversion before a policy is built.
    const std::optional<QString> policyId = trimmedOrNone(id);
    if (!policyId)
        return std::nullopt;
    const std::optional<QString> member = trimmedOrNone(memberId);
    if (!member)
        return std::nullopt;
    const std::optional<QString> address = trimmedOrNone(memberEmail);
    if (!address)
        return std::nullopt;
    EnterpriseProjectAccessPolicy policy;
    policy.id = *policyId;
    policy.memberId = *member;
    policy.memberEmail = *address;
    // Ids that do not parse are skipped, the others keep their order, and duplicates are not
    // removed. A list of "abc" and one valid UUID gives one project.
    for (const QString& project : projectIds.value_or(QList<QString>())) {
        if (const std::optional<QUuid> projectId = uuidText(project))
            policy.projectIds.append(*projectId);
    }
    // The inner default covers a missing role and the outer one an unknown word; both end as
    // member. This role becomes an enum, whereas a member's company role stays text.
    policy.projectRole
        = fromWireString<YProjectMemberRole>(projectRole.value_or(u"member"_s)).value_or(YProjectMemberRole::member);
    // When no permissions were sent, the policy keeps those it was created with.
    if (permissions)
        policy.permissions = permissions->toModel();
    policy.memberName = trimmedOrNone(memberName);
    // Missing reads as "other" here, while a member record leaves its job function empty.
    policy.jobFunction = jobFunction.value_or(u"other"_s);
    policy.projectScope = projectScope.value_or(u"selected"_s);
    policy.enterpriseAccountId = enterpriseAccountId.value_or(QString());
    policy.workspaceId = workspaceId.value_or(QString());
    // A disabled policy is converted like any other; whoever uses the list has to look at this
    // date.
    policy.disabledAt = disabledAt;
    policy.createdAt = createdAt;
    policy.updatedAt = updatedAt;
    return policy;
}

EnterpriseAccountProfileResponseDTO EnterpriseAccountProfileResponseDTO::fromJson(const QJsonObject& object)
{
    // The key is optional, so a reply without it is read as having no enterprise account.
    return {json::optional<EnterpriseAccountProfileDTO>(object, u"enterprise"_s)};
}

EnterpriseMembersResponseDTO EnterpriseMembersResponseDTO::fromJson(const QJsonObject& object)
{
    // The list stays optional, which keeps a reply without "members" distinct from one with an
    // empty list.
    return {json::optional<QList<EnterpriseMemberSummaryDTO>>(object, u"members"_s),
            json::optional<EnterpriseSeatSummaryDTO>(object, u"seats"_s),
            json::optional<EnterpriseMembersPageDTO>(object, u"page"_s)};
}

EnterpriseMemberResponseDTO EnterpriseMemberResponseDTO::fromJson(const QJsonObject& object)
{
    // The delivery word is kept exactly as sent and is not matched against known values.
    return {json::optional<EnterpriseMemberSummaryDTO>(object, u"member"_s),
            json::optional<EnterpriseSeatSummaryDTO>(object, u"seats"_s), text(object, u"emailDelivery"_s)};
}

EnterpriseProjectAccessPoliciesResponseDTO EnterpriseProjectAccessPoliciesResponseDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<QList<EnterpriseProjectAccessPolicySummaryDTO>>(object, u"policies"_s)};
}

EnterpriseProjectAccessPolicyResponseDTO EnterpriseProjectAccessPolicyResponseDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<EnterpriseProjectAccessPolicySummaryDTO>(object, u"policy"_s)};
}

} // namespace yorvane
