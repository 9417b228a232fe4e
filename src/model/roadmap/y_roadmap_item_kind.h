#pragma once

#include "model/wire_enum.h"

#include <array>
#include <utility>

namespace yorvane {

// What a roadmap step is: a stretch of work or a single point in time.
enum class YRoadmapItemKind { phase, milestone };

template <> struct WireStrings<YRoadmapItemKind> {
    static constexpr std::array table{std::pair{YRoadmapItemKind::phase, u"phase"},
                                      std::pair{YRoadmapItemKind::milestone, u"milestone"}};
    static constexpr const char* name = "a roadmap item kind";
};

} // namespace yorvane
