// Home: the dashboard's cards and the places their links lead to.

#include "walk_fixture.h"

namespace yorvane::test {
namespace {

using HomeWalk = WalkTest;

const std::vector<Path> kHomePaths = {
    {"the finance card's scopes", {clickNamed("financeScopePersonal"), clickNamed("financeScopeProject"), sees("Finance Snapshot")}},
    {"the focus card's scopes", {clickNamed("scopePersonal"), clickNamed("scopeProject"), sees("Today Focus")}},
    {"the finance card's link to Projects", {click("Open Projects", "financeCard"), seesNamed("projectsModule")}},
    {"the project pulse's link to Projects", {click("View all projects"), seesNamed("projectsModule")}},
    {"the roadmaps card's link to Projects", {click("Open Projects", "roadmapsCard"), seesNamed("projectsModule")}},
    {"the timeline's link to the agenda", {click("Open Agenda"), seesNamed("agendaModule")}},
    {"the focus card's link to All Tasks", {click("Open All Tasks"), seesNamed("allTasksModule")}},
};

TEST_P(HomeWalk, OpensAndClosesWhatThePersonReaches) { walk(u"home"_s, kHomePaths); }

INSTANTIATE_TEST_SUITE_P(Looks, HomeWalk, ::testing::ValuesIn(kLooks), lookName);

} // namespace
} // namespace yorvane::test
