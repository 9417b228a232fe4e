/*
 * Fills the company profile form from a loaded profile and works out what the person changed.
 * fromProfile() flattens the company and its address into plain texts, and patch() compares the
 * edited texts with a profile and collects only the differences. patch() doesn't call isValid(),
 * so a caller has to ask that first to keep a blank company name out of the patch.
 */
#include "model/enterprise/enterprise_account_profile_draft.h"

#include "model/enterprise/enterprise_keys.h"

namespace yorvane {

namespace {

// Adds an entry only when the two sides differ after trimming. With "Acme" stored, " Acme " adds
// nothing, "Acme Ltd" sets the new text, and a blank draft adds an entry without a value, which
// clears the field. Blank against absent is no change.
template <class Key>
void compare(std::map<Key, std::optional<QString>>& into, Key key, const QString& draft,
             const std::optional<QString>& current)
{
    const std::optional<QString> typed = enterprise::trimmedOrNone(draft);
    if (typed != enterprise::trimmedOrNone(current))
        into.emplace(key, typed);
}

} // namespace

EnterpriseAccountProfileDraft EnterpriseAccountProfileDraft::fromProfile(const EnterpriseAccountProfile& profile)
{
    const EnterpriseCompanyProfile& company = profile.companyProfile;
    const EnterpriseCompanyAddress& address = company.address;
    // The values fill the draft's fields by position. All are strings, so the compiler can't
    // notice two in the wrong order; keep this list in the order of the struct.
    return {company.displayName,
            company.legalName.value_or(QString()),
            company.billingEmail.value_or(QString()),
            company.billingContactName.value_or(QString()),
            company.phone.value_or(QString()),
            company.website.value_or(QString()),
            company.taxId.value_or(QString()),
            address.line1.value_or(QString()),
            address.line2.value_or(QString()),
            address.city.value_or(QString()),
            address.region.value_or(QString()),
            address.postalCode.value_or(QString()),
            address.country.value_or(QString())};
}

bool EnterpriseAccountProfileDraft::isValid() const
{
    return !displayName.trimmed().isEmpty();
}

EnterpriseAccountProfilePatch EnterpriseAccountProfileDraft::patch(const EnterpriseAccountProfile& profile) const
{
    using Field = EnterpriseAccountProfileField;
    using Line = EnterpriseCompanyAddressField;
    const EnterpriseCompanyProfile& company = profile.companyProfile;
    EnterpriseAccountProfilePatch out;
    // Handled apart from compare(), which would turn a blank name into an entry without a value,
    // and that means clearing the field.
    if (displayName.trimmed() != company.displayName.trimmed())
        out.fields.emplace(Field::displayName, displayName.trimmed());
    compare(out.fields, Field::legalName, legalName, company.legalName);
    compare(out.fields, Field::billingEmail, billingEmail, company.billingEmail);
    compare(out.fields, Field::billingContactName, billingContactName, company.billingContactName);
    compare(out.fields, Field::phone, phone, company.phone);
    compare(out.fields, Field::website, website, company.website);
    compare(out.fields, Field::taxId, taxId, company.taxId);
    // Address lines go into their own map, so a change to the city alone leaves the company fields
    // empty and the other lines untouched.
    compare(out.address, Line::line1, addressLine1, company.address.line1);
    compare(out.address, Line::line2, addressLine2, company.address.line2);
    compare(out.address, Line::city, city, company.address.city);
    compare(out.address, Line::region, region, company.address.region);
    compare(out.address, Line::postalCode, postalCode, company.address.postalCode);
    compare(out.address, Line::country, country, company.address.country);
    return out;
}

} // namespace yorvane
