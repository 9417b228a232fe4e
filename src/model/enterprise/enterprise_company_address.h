#pragma once

#include <QString>

#include <optional>

namespace yorvane {

// The company's postal address; each line trimmed, and absent rather than blank.
struct EnterpriseCompanyAddress {
    std::optional<QString> line1;
    std::optional<QString> line2;
    std::optional<QString> city;
    std::optional<QString> region;
    std::optional<QString> postalCode;
    std::optional<QString> country;

    bool operator==(const EnterpriseCompanyAddress&) const = default;
};

} // namespace yorvane
