/*
 * Gives a manual reminder its four states and ties each one to the lower-case word that stands for
 * it in text.
 */
#pragma once

#include "model/wire_enum.h"

#include <array>
#include <utility>

namespace yorvane {

// Lifecycle of a manual reminder.
enum class ManualReminderStatus { active, completed, snoozed, archived };

template <> struct WireStrings<ManualReminderStatus> {
    // Keep one pair for each enumerator; ManualReminder::statusText gets its word through
    // wireString.
    static constexpr std::array table{std::pair{ManualReminderStatus::active, u"active"},
                                      std::pair{ManualReminderStatus::completed, u"completed"},
                                      std::pair{ManualReminderStatus::snoozed, u"snoozed"},
                                      std::pair{ManualReminderStatus::archived, u"archived"}};
    static constexpr const char* name = "a reminder status";
};

} // namespace yorvane
