#pragma once

#include "model/wire_enum.h"

#include <array>
#include <utility>

namespace yorvane {

// normal stands in wherever a priority is missing or not one of these words.
enum class ManualReminderPriority { low, normal, high, urgent };

template <> struct WireStrings<ManualReminderPriority> {
    static constexpr std::array table{std::pair{ManualReminderPriority::low, u"low"},
                                      std::pair{ManualReminderPriority::normal, u"normal"},
                                      std::pair{ManualReminderPriority::high, u"high"},
                                      std::pair{ManualReminderPriority::urgent, u"urgent"}};
    static constexpr const char* name = "a reminder priority";
};

} // namespace yorvane
