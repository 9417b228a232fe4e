// All Tasks: its personal, work and reminder lists, a task's panel opened from a row and closed every way a
// person closes it, and the filters of the work list.

#include "walk_fixture.h"

namespace yorvane::test {
namespace {

using AllTasksWalk = WalkTest;

const QString kWorkTask = u"Close pilot invoicing"_s;

const std::vector<Path> kAllTasksPaths = {
    {"every tab", {clickNamed("tab-work"), sees("All projects"), clickNamed("tab-reminders"), clickNamed("tab-personal"), sees("Add Task")}},
    {"a work task's panel, closed by its own button",
     {clickNamed("tab-work"), click(kWorkTask, "allTasksList"), sees("Add an item"), click("Close", "bridgeDetailPanel"),
      misses("Add an item")}},
    {"a work task's panel, closed by the inspector's button",
     {clickNamed("tab-work"), click(kWorkTask, "allTasksList"), sees("Add an item"), click("Close", "allTasksInspector"),
      misses("Add an item")}},
    {"a work task's panel, closed by a second click on its row",
     {clickNamed("tab-work"), click(kWorkTask, "allTasksList"), sees("Add an item"), click(kWorkTask, "allTasksList"),
      misses("Add an item")}},
    {"a work task's panel, left by switching tabs",
     {clickNamed("tab-work"), click(kWorkTask, "allTasksList"), sees("Add an item"), clickNamed("tab-personal"),
      clickNamed("tab-work"), sees("All projects")}},
    {"the work list's filters",
     {clickNamed("tab-work"), click("Overdue"), click("Completed", "workCategoryBar"), click("Upcoming"),
      click("Design", "workCategoryBar"), click("All", "workCategoryBar"), click("Lumen Mobile Beta", "workSummary"),
      click("All projects")}},
    {"a personal task's panel", {clickNamed("tab-personal"), click("Plan the week's priorities"), sees("Add an item"),
                                 click("Close"), misses("Add an item")}},
};

TEST_P(AllTasksWalk, OpensAndClosesWhatThePersonReaches) { walk(u"allTasks"_s, kAllTasksPaths); }

INSTANTIATE_TEST_SUITE_P(Looks, AllTasksWalk, ::testing::ValuesIn(kLooks), lookName);

} // namespace
} // namespace yorvane::test
