#pragma once

#include "model/wire_enum.h"

#include <array>
#include <utility>

namespace yorvane {

// What a vault record describes: a domain name with its registrar and renewal, a profile or social
// account, or a mailbox or e-mail service.
enum class YVaultRecordType { domain, social, email };

template <> struct WireStrings<YVaultRecordType> {
    static constexpr std::array table{std::pair{YVaultRecordType::domain, u"domain"},
                                      std::pair{YVaultRecordType::social, u"social"},
                                      std::pair{YVaultRecordType::email, u"email"}};
    static constexpr const char* name = "a vault record type";
};

} // namespace yorvane
