/*
 * Derives management rights and role labels from a company account, and condenses the full account
 * profile into the billing summary. Both types answer the same questions, but the profile compares
 * through key and the summary through summaryKey, so an unusual spelling can be accepted by one
 * and not the other.
 */
#include "model/enterprise/enterprise_account_profile.h"
#include "model/enterprise/enterprise_billing_summary.h"
#include "model/enterprise/enterprise_keys.h"

using namespace Qt::StringLiterals;

namespace yorvane {

bool EnterpriseAccountProfile::canManageByRole() const
{
    // Role and status must both fit: an "admin" whose status is "invited" cannot manage yet.
    return enterprise::key(memberStatus) == u"active" && enterprise::isManagerRole(enterprise::key(role));
}

QString EnterpriseAccountProfile::roleLabel() const
{
    return enterprise::roleLabel(enterprise::key(role));
}

EnterpriseBillingSummary EnterpriseBillingSummary::fromProfile(const EnterpriseAccountProfile& profile)
{
    EnterpriseBillingSummary summary;
    summary.accountId = profile.accountId;
    summary.workspaceId = profile.workspaceId;
    // The name is held twice, here and inside companyProfile, so a later change to one has to be
    // made to both.
    summary.companyName = profile.companyProfile.displayName;
    summary.companyProfile = profile.companyProfile;
    summary.role = profile.role;
    summary.memberStatus = profile.memberStatus;
    summary.managedByCompany = true;
    summary.canSelfLeave = false;
    // Copied from the profile, not worked out from the role, so it can differ from
    // canManageByRole().
    summary.canUpdateProfile = profile.canUpdateProfile;
    summary.activeMemberCount = profile.activeMemberCount;
    summary.invitedMemberCount = profile.invitedMemberCount;
    return summary;
}

bool EnterpriseBillingSummary::canManageByRole() const
{
    return enterprise::summaryKey(memberStatus) == u"active" && enterprise::isManagerRole(enterprise::summaryKey(role));
}

QString EnterpriseBillingSummary::roleLabel() const
{
    return enterprise::roleLabel(enterprise::summaryKey(role));
}

} // namespace yorvane
