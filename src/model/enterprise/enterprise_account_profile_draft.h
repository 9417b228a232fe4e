#pragma once

#include "model/enterprise/enterprise_account_profile.h"
#include "model/enterprise/enterprise_account_profile_patch.h"

#include <QString>

namespace yorvane {

// What the company profile form holds: the texts exactly as typed, none of them absent.
struct EnterpriseAccountProfileDraft {
    QString displayName;
    QString legalName;
    QString billingEmail;
    QString billingContactName;
    QString phone;
    QString website;
    QString taxId;
    QString addressLine1;
    QString addressLine2;
    QString city;
    QString region;
    QString postalCode;
    QString country;

    bool operator==(const EnterpriseAccountProfileDraft&) const = default;

    // The company's details, an absent one as the empty text.
    static EnterpriseAccountProfileDraft fromProfile(const EnterpriseAccountProfile& profile);

    // A company needs a name.
    bool isValid() const;
    // The fields that differ from `profile` once both sides are trimmed: a blank field clears, an unchanged one
    // is left out. The display name is never cleared, only set (to the empty text when blank).
    EnterpriseAccountProfilePatch patch(const EnterpriseAccountProfile& profile) const;
};

} // namespace yorvane
