#pragma once

#include "model/wire_enum.h"
#include "ui/module_sub_page.h"

#include <QList>

#include <array>
#include <utility>

namespace yorvane {

// The pages of the Settings module, in the order its sub-sidebar lists them; each raw value is the case name
// and is what the navigation state keeps.
enum class SettingsSubPage { workspace, enterprise, calendar, appearance, locale, currency, notifications, updates };

template <> struct WireStrings<SettingsSubPage> {
    static constexpr std::array table{std::pair{SettingsSubPage::workspace, u"workspace"},
                                      std::pair{SettingsSubPage::enterprise, u"enterprise"},
                                      std::pair{SettingsSubPage::calendar, u"calendar"},
                                      std::pair{SettingsSubPage::appearance, u"appearance"},
                                      std::pair{SettingsSubPage::locale, u"locale"},
                                      std::pair{SettingsSubPage::currency, u"currency"},
                                      std::pair{SettingsSubPage::notifications, u"notifications"},
                                      std::pair{SettingsSubPage::updates, u"updates"}};
    static constexpr const char* name = "a settings page";
};

// The pages of the Profile module.
enum class ProfileSubPage { account, preferences, security };

template <> struct WireStrings<ProfileSubPage> {
    static constexpr std::array table{std::pair{ProfileSubPage::account, u"account"},
                                      std::pair{ProfileSubPage::preferences, u"preferences"},
                                      std::pair{ProfileSubPage::security, u"security"}};
    static constexpr const char* name = "a profile page";
};

// What the module shell's sub-sidebar shows of a page: its raw value as id, the English title, the symbol;
// no page of either module is marked coming soon or grouped.
ModuleSubPage moduleSubPage(SettingsSubPage page);
ModuleSubPage moduleSubPage(ProfileSubPage page);

} // namespace yorvane
