#include "app/state/navigation_state.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace yorvane::test {
namespace {

QList<ShellModule> rows(const NavigationState& navigation)
{
    return static_cast<GadgetListModel<ShellModule>*>(navigation.modules())->items();
}

// The table is what the sidebar, the rail and the detail container show: every row must be a module the
// navigation takes, in sidebar order, each group titled once at its first row.
TEST(NavigationStateTest, TheModuleTableNamesEveryModuleOnceInItsGroup)
{
    NavigationState navigation;
    const QList<ShellModule> modules = rows(navigation);

    QStringList raw;
    QStringList openers;
    for (const ShellModule& module : modules) {
        ASSERT_TRUE(NavigationState::module(module.module).has_value()) << module.module.toStdString();
        EXPECT_EQ(NavigationState::rawValue(*NavigationState::module(module.module)), module.module);
        EXPECT_FALSE(module.title.isEmpty());
        EXPECT_FALSE(module.icon.isEmpty());
        raw.append(module.module);
        if (module.opensGroup)
            openers.append(module.group);
    }
    EXPECT_EQ(raw, (QStringList{"home", "allTasks", "personal", "projects", "agenda", "profile", "settings"}));
    EXPECT_EQ(openers, (QStringList{"Workspace", "Account"}));
    // Leaving the projects screen must not lose what was typed in it.
    const ShellModule projects = navigation.entry("projects");
    EXPECT_EQ(projects.host, "ProjectsModuleHost.qml");
    EXPECT_TRUE(projects.keepsState);
    // The Personal module starts afresh on Tasks each time it is chosen.
    const ShellModule personal = navigation.entry("personal");
    EXPECT_EQ(personal.host, "PersonalModuleHost.qml");
    EXPECT_FALSE(personal.keepsState);
}

TEST(NavigationStateTest, TheSelectedEntryFollowsTheSelectionAndFallsBackToHome)
{
    NavigationState navigation;
    QSignalSpy changed(&navigation, &NavigationState::selectedModuleChanged);

    navigation.setSelectedModule("agenda");
    EXPECT_EQ(navigation.selectedEntry().title, "Agenda");
    EXPECT_EQ(changed.count(), 1);

    navigation.setSelectedModule("nowhere");
    EXPECT_EQ(navigation.selectedModule(), QString());
    EXPECT_EQ(navigation.selectedEntry().module, "home");
    EXPECT_EQ(navigation.entry("nowhere").module, "home");
}

} // namespace
} // namespace yorvane::test
