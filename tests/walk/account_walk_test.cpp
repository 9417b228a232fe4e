// Profile and Settings: every page of each, with the sheets their buttons open.

#include "walk_fixture.h"

namespace yorvane::test {
namespace {

using ProfileWalk = WalkTest;
using SettingsWalk = WalkTest;
using ProfileLanguageWalk = WalkTest;
using SettingsLanguageWalk = WalkTest;

// Each path is a label and its steps in order. The Escape path sees "Cancel" before it presses the
// key, so that missing it afterwards shows the sheet closed and not that it never opened.
const std::vector<Path> kProfilePaths = {
    {"every page",
     {clickNamed("subSidebarRow_preferences"), clickNamed("subSidebarRow_security"), clickNamed("subSidebarRow_account"),
      sees("Account access")}},
    {"the name sheet, closed by Escape",
     {clickNamed("editNameButton"), sees("Cancel"), press(Qt::Key_Escape), misses("Cancel")}},
    {"the name sheet, closed by its Cancel", {clickNamed("editNameButton"), click("Cancel"), misses("Cancel")}},
    {"the way to the region settings", {clickNamed("editInSettings"), seesNamed("settingsModule")}},
};

// Only the last page of the first path has its text checked by name, so "appearance" must stay the
// last row clicked. The "presetGrid" scope keeps a preset's click to the grid.
const std::vector<Path> kSettingsPaths = {
    {"every page",
     {clickNamed("subSidebarRow_workspace"), clickNamed("subSidebarRow_calendar"), clickNamed("subSidebarRow_locale"),
      clickNamed("subSidebarRow_currency"), clickNamed("subSidebarRow_notifications"), clickNamed("subSidebarRow_updates"),
      clickNamed("subSidebarRow_appearance"), sees("Theme preset")}},
    {"a preset chosen and the first one again",
     {clickNamed("subSidebarRow_appearance"), click("Midnight", "presetGrid"), click("Light Calm", "presetGrid"),
      click("Yorvane Dark Glassy", "presetGrid"), sees("Theme preset")}},
};

// The suite names are aliases of one fixture; GoogleTest tells suites apart by the name written
// here, so each can take its own looks.
TEST_P(ProfileWalk, OpensAndClosesWhatThePersonReaches) { walk(u"profile"_s, kProfilePaths); }
TEST_P(SettingsWalk, OpensAndClosesWhatThePersonReaches) { walk(u"settings"_s, kSettingsPaths); }
// Runs the same paths as ProfileWalk, so a step changed there changes both walks.
TEST_P(ProfileLanguageWalk, OpensAndClosesWhatThePersonReaches) { walk(u"profile"_s, kProfilePaths); }
TEST_P(SettingsLanguageWalk, OpensAndClosesWhatThePersonReaches) { walk(u"settings"_s, kSettingsPaths); }

// One test per look, named like Looks/ProfileWalk.OpensAndClosesWhatThePersonReaches/ plus what
// lookName returns, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Looks, ProfileWalk, ::testing::ValuesIn(kLooks), lookName);
INSTANTIATE_TEST_SUITE_P(Looks, SettingsWalk, ::testing::ValuesIn(kLooks), lookName);
INSTANTIATE_TEST_SUITE_P(Languages, ProfileLanguageWalk, ::testing::ValuesIn(kLanguageLooks), lookName);
INSTANTIATE_TEST_SUITE_P(Languages, SettingsLanguageWalk, ::testing::ValuesIn(kLanguageLooks), lookName);

} // namespace
} // namespace yorvane::test
