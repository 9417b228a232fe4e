#pragma once

#include "model/wire_enum.h"

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <utility>

namespace yorvane {

// The company-level fields of the company profile; the wire keys equal the case names.
enum class EnterpriseAccountProfileField { displayName, legalName, billingEmail, billingContactName, phone, website, taxId };

template <> struct WireStrings<EnterpriseAccountProfileField> {
    static constexpr std::array table{std::pair{EnterpriseAccountProfileField::displayName, u"displayName"},
                                      std::pair{EnterpriseAccountProfileField::legalName, u"legalName"},
                                      std::pair{EnterpriseAccountProfileField::billingEmail, u"billingEmail"},
                                      std::pair{EnterpriseAccountProfileField::billingContactName, u"billingContactName"},
                                      std::pair{EnterpriseAccountProfileField::phone, u"phone"},
                                      std::pair{EnterpriseAccountProfileField::website, u"website"},
                                      std::pair{EnterpriseAccountProfileField::taxId, u"taxId"}};
    static constexpr const char* name = "a company profile field";
};

// The lines of the company's postal address.
enum class EnterpriseCompanyAddressField { line1, line2, city, region, postalCode, country };

template <> struct WireStrings<EnterpriseCompanyAddressField> {
    static constexpr std::array table{std::pair{EnterpriseCompanyAddressField::line1, u"line1"},
                                      std::pair{EnterpriseCompanyAddressField::line2, u"line2"},
                                      std::pair{EnterpriseCompanyAddressField::city, u"city"},
                                      std::pair{EnterpriseCompanyAddressField::region, u"region"},
                                      std::pair{EnterpriseCompanyAddressField::postalCode, u"postalCode"},
                                      std::pair{EnterpriseCompanyAddressField::country, u"country"}};
    static constexpr const char* name = "a company address field";
};

// The changed fields of the company profile: a field in a map with text sets it, with nothing clears it; a
// field that is not in a map stays as it is. The maps iterate in the fields' declaration order.
struct EnterpriseAccountProfilePatch {
    std::map<EnterpriseAccountProfileField, std::optional<QString>> fields;
    std::map<EnterpriseCompanyAddressField, std::optional<QString>> address;

    bool operator==(const EnterpriseAccountProfilePatch&) const = default;

    bool isEmpty() const { return fields.empty() && address.empty(); }
};

} // namespace yorvane
