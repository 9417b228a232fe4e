// The shell around the modules: every page of the sidebar, the menu bar's menus, the top bar's menus and
// popovers, the search field, the notification drawer and the about box, each opened and closed as a person does.

#include "walk_fixture.h"

#include <algorithm>
#include <iterator>

namespace yorvane::test {
namespace {

using ShellWalk = WalkTest;
using ShellLanguageWalk = WalkTest;
using ShellOtherLanguagesWalk = WalkTest;

// Drives the window through its shell with a table of named step lists, which the parameterised
// suites replay through the shared fixture, and with one keyboard search written out by hand. Each
// path starts with a fresh click on the home module in the sidebar, so one path's last page
// doesn't affect the next, and a step that can't be taken ends only its own path. Texts are
// written in English and looked up in the walk's language when a step runs. The sidebar path must
// stay first, because the nine-language suite takes just the front entry.
const std::vector<Path> kShellPaths = {
    {"every page of the sidebar",
     {clickNamed("module_allTasks"), seesNamed("allTasksModule"), clickNamed("module_personal"),
      seesNamed("personalModule"), clickNamed("module_projects"), seesNamed("projectsModule"),
      clickNamed("module_agenda"), seesNamed("agendaModule"), clickNamed("module_profile"),
      seesNamed("profileModule"), clickNamed("module_settings"), seesNamed("settingsModule"),
      clickNamed("module_home"), seesNamed("homeModule")}},
    {"the menus of the menu bar, closed by Escape and by a second click",
     {click("File"), sees("Quit"), press(Qt::Key_Escape), misses("Quit"),
      click("View"), sees("Toggle Sidebar"), click("View"), misses("Toggle Sidebar"),
      click("Navigate"), sees("Settings…"), press(Qt::Key_Escape), misses("Settings…"),
      click("Appearance"), sees("Theme"), press(Qt::Key_Escape),
      click("Help"), sees("About Yorvane"), press(Qt::Key_Escape), misses("About Yorvane")}},
    {"a page chosen from the Navigate menu", {click("Navigate"), click("Profile"), seesNamed("profileModule")}},
    {"the about box, closed by its button", {click("Help"), click("About Yorvane"), sees("OK"), click("OK"), misses("OK")}},
    {"the sidebar folded to a rail and opened again",
     {clickNamed("sidebarToggle"), misses("Workspace", "sidebar"), clickNamed("sidebarToggle"),
      sees("Workspace", "sidebar")}},
    {"the quick add menu",
     {click("Quick Add"), sees("Personal Task"), press(Qt::Key_Escape), misses("Personal Task"),
      click("Quick Add"), click("Personal Task"), missesNamed("quickAddReminder")}},
    {"the account menu, and a page chosen from it",
     {click("Corin"), sees("Sign Out"), press(Qt::Key_Escape), misses("Sign Out"), click("Corin"),
      click("Settings"), seesNamed("settingsModule")}},
    {"the sync pill's menu", {clickNamed("syncPill", "topBar"), seesNamed("syncDetail"), press(Qt::Key_Escape), missesNamed("syncDetail")}},
    {"the notification drawer, closed by its button and by a second click on the bell",
     {clickNamed("notificationButton"), seesNamed("notificationDrawer"), click("Invites", "notificationDrawer"),
      click("Notifications", "notificationDrawer"), click("Read", "notificationDrawer"), clickNamed("closeDrawer"),
      missesNamed("notificationDrawer"), clickNamed("notificationButton"), seesNamed("notificationDrawer"),
      clickNamed("notificationButton"), missesNamed("notificationDrawer")}},
    {"the search field's results, left by Escape and by choosing one",
     {click("Search Yorvane..."), sees("GO TO"), press(Qt::Key_Escape), misses("GO TO"), click("Search Yorvane..."),
      click("Agenda", "searchResults"), seesNamed("agendaModule")}},
    {"the region sheet from the weather pill, closed by Escape",
     {clickNamed("weather"), sees("Region & Weather Setup"), press(Qt::Key_Escape), misses("Region & Weather Setup")}},
    {"the new project sheet from Quick Add, closed by Escape",
     {click("Quick Add"), click("Project"), sees("Where does this project live?"), press(Qt::Key_Escape),
      misses("Where does this project live?")}},
};

TEST_P(ShellWalk, OpensAndClosesWhatThePersonReaches) { walk(u"home"_s, kShellPaths); }
// The same table serves German, Russian and Japanese: "GO TO" is looked up as "Go to" and put back
// in capitals when it has no row of its own.
TEST_P(ShellLanguageWalk, OpensAndClosesWhatThePersonReaches) { walk(u"home"_s, kShellPaths); }
// Fourteen steps plus the opening click on home, in nine languages, make 135 steps in one window.
TEST_P(ShellOtherLanguagesWalk, ShowsEveryPageOfTheSidebar) { walk(u"home"_s, {kShellPaths.front()}); }

// A task found by the search opens with the keyboard alone: Down to its row, Return, and its project's board
// shows that task's panel.
TEST_P(ShellWalk, ATaskFoundBySearchOpensWithTheKeyboard)
{
    const QString title = u"Choose billing vendors"_s;
    // Goes through take, so if the click opens an overlay, Escape is tried on it and the field is
    // clicked again before typing starts.
    ASSERT_TRUE(take(click(u"Search Yorvane..."_s)));
    // Typed directly, so the text isn't recorded in ownTexts; that set is read only in looks that
    // start in another language, and this suite's are both English.
    person->type(u"billing vendors"_s);
    ASSERT_TRUE(waitUntil([&] { return person->withText(title, person->named(u"searchResults"_s)); }));
    QList<QQuickItem*> rows = findAllVisible(person->named(u"searchResults"_s), u"searchRow"_s);
    // A row's index must equal its place on screen, since it becomes the number of Down presses;
    // scene coordinates compare rows whatever their parents.
    std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](QQuickItem* row) { return row->property("title").toString() == title; });
    // Stops here when no row has the exact title, as the end iterator would otherwise count as one
    // Down per row.
    ASSERT_NE(found, rows.end());
    // The first row counts as already chosen: index 0 needs no press, index 2 needs two.
    for (qsizetype down = std::distance(rows.begin(), found); down > 0; --down)
        person->press(Qt::Key_Down);
    person->enter();

    ASSERT_TRUE(take(seesNamed(u"projectsModule"_s)));
    // Both items are looked up again on every try, as the panel may not exist yet; matching the
    // title rules out another task's panel.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* panel = person->named(u"detailPanelLoader"_s);
        QQuickItem* field = panel ? findVisual(panel, u"titleField"_s) : nullptr;
        return field && field->property("text").toString() == title;
    })) << "the task's own panel is open";
    EXPECT_TRUE(person->showsText(u"Add an item"_s, person->named(u"detailPanelLoader"_s)));
}

// The suite names are aliases of one fixture, so each gets its own looks: two tests in two looks
// here, then three cases and one below, eight in all.
INSTANTIATE_TEST_SUITE_P(Looks, ShellWalk, ::testing::ValuesIn(kLooks), lookName);
INSTANTIATE_TEST_SUITE_P(Languages, ShellLanguageWalk, ::testing::ValuesIn(kLanguageLooks), lookName);
INSTANTIATE_TEST_SUITE_P(Languages, ShellOtherLanguagesWalk, ::testing::ValuesIn(kOtherLanguagesLooks), lookName);

} // namespace
} // namespace yorvane::test
