#pragma once

#include "model/wire_enum.h"

#include <array>
#include <utility>

namespace yorvane {

// Whether a record belongs to the user's personal space or to one project (named by its project id).
enum class YTaskScope { personal, project };

template <> struct WireStrings<YTaskScope> {
    static constexpr std::array table{std::pair{YTaskScope::personal, u"personal"},
                                      std::pair{YTaskScope::project, u"project"}};
    static constexpr const char* name = "a scope (personal or project)";
};

} // namespace yorvane
