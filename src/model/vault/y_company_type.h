#pragma once

#include "model/wire_enum.h"

#include <array>
#include <utility>

namespace yorvane {

// A business, vendor or organization, or a person or client relationship.
enum class YCompanyType { company, client };

template <> struct WireStrings<YCompanyType> {
    static constexpr std::array table{std::pair{YCompanyType::company, u"company"},
                                      std::pair{YCompanyType::client, u"client"}};
    static constexpr const char* name = "a company type";
};

} // namespace yorvane
