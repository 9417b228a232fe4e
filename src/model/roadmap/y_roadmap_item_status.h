/*
 * Lists the states of a roadmap item with the text that YRoadmapItem reads and writes for each.
 */
#pragma once

#include "model/wire_enum.h"

#include <array>
#include <utility>

namespace yorvane {

enum class YRoadmapItemStatus { planned, inProgress, blocked, done };

template <> struct WireStrings<YRoadmapItemStatus> {
    // The text for inProgress is "in_progress", with an underscore, so the texts cannot be derived
    // from the enumerator names.
    static constexpr std::array table{std::pair{YRoadmapItemStatus::planned, u"planned"},
                                      std::pair{YRoadmapItemStatus::inProgress, u"in_progress"},
                                      std::pair{YRoadmapItemStatus::blocked, u"blocked"},
                                      std::pair{YRoadmapItemStatus::done, u"done"}};
    static constexpr const char* name = "a roadmap item status";
};

} // namespace yorvane
