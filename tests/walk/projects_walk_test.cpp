// Projects: the list and its filters, every tab of a project with the sections, sheets and panes each offers.

#include "walk_fixture.h"

#include <QDir>

namespace yorvane::test {
namespace {

using ProjectsWalk = WalkTest;
using ProjectsLanguageWalk = WalkTest;

// Walks the Projects module through its list, each project tab, and the sheets, menus and panes
// opened from them. Every path begins with a click inside listPane, which picks the project or
// opens the new project sheet whatever the path before left on screen. The scope matters because a
// project's name can stand both in the list and in projectDetail. Order matters too, since two
// paths create projects that remain: "Klick Test", then "Bulk 2000". The table serves a suite of
// looks and one of languages, while the share pane and the file chooser have fixtures and paths of
// their own.
const std::vector<Path> kProjectsPaths = {
    {"the list's filters", {click("Active", "listPane"), click("Archived", "listPane"), click("All", "listPane"),
                            sees("Lumen Mobile Beta", "listPane")}},
    {"every tab of a project",
     {click("Lumen Mobile Beta", "listPane"), clickNamed("tab-notes"), clickNamed("tab-roadmap"),
      clickNamed("tab-finance"), clickNamed("tab-vault"), clickNamed("tab-docs"), clickNamed("tab-tasks"),
      sees("Add Task", "sectionView")}},
    {"every tab of another project",
     {click("Website Rebuild", "listPane"), clickNamed("tab-docs"), clickNamed("tab-vault"), clickNamed("tab-finance"),
      clickNamed("tab-roadmap"), clickNamed("tab-notes"), clickNamed("tab-tasks"), sees("Add Task", "sectionView")}},
    {"a project's finance sections",
     {click("Lumen Mobile Beta", "listPane"), clickNamed("tab-finance"), clickNamed("tab-income", "sectionTabs"),
      clickNamed("tab-expenses", "sectionTabs"), clickNamed("tab-subscriptions", "sectionTabs"),
      clickNamed("tab-overview", "sectionTabs"), clickNamed("tab-tasks")}},
    {"a project's payment history, with its chips",
     {click("Billing Ops Dashboard", "listPane"), clickNamed("tab-finance"),
      clickNamed("tab-paymentHistory", "sectionTabs"), click("All", "sectionView"), clickNamed("tab-tasks")}},
    {"a roadmap item's status menu and the composer's date, each closed by Escape",
     {click("Lumen Mobile Beta", "listPane"), clickNamed("tab-roadmap"), clickNamed("statusMenuButton"),
      seesNamed("status-planned"), press(Qt::Key_Escape), missesNamed("status-planned"), clickNamed("roadmapStartField"),
      seesNamed("roadmapDatePicker"), press(Qt::Key_Escape), missesNamed("roadmapDatePicker")}},
    {"the share pane, opened and closed again",
     {click("Lumen Mobile Beta", "listPane"), click("Share"), seesNamed("sharePane"), click("Share"),
      missesNamed("sharePane")}},
    {"a project task's panel, closed by its button",
     {click("Lumen Mobile Beta", "listPane"), clickNamed("tab-tasks"), click("Ship beta build to testers"),
      sees("Add an item"), click("Close", "sectionView"), misses("Add an item")}},
    {"a project task's panel, closed by Escape from its row and from inside it",
     {click("Lumen Mobile Beta", "listPane"), clickNamed("tab-tasks"), click("Ship beta build to testers"),
      sees("Add an item"), press(Qt::Key_Escape), misses("Add an item"), click("Ship beta build to testers"),
      clickNamed("titleField"), press(Qt::Key_Escape), misses("Add an item"), sees("Ship beta build to testers")}},
    {"the new project sheet, closed by Escape",
     {click("New Project", "listPane"), sees("Where does this project live?"), press(Qt::Key_Escape),
      misses("Where does this project live?")}},
    {"the new project sheet, closed by its Cancel",
     {click("New Project", "listPane"), click("Local"), click("Cancel"), misses("Where does this project live?")}},
    {"the settings sheet, every tab, and the delete dialog left by its Cancel",
     {click("Lumen Mobile Beta", "listPane"), clickNamed("settingsButton"), seesNamed("tabContent"),
      clickNamed("tab_transfer"), clickNamed("tab_appearance"), clickNamed("tab_data"), clickNamed("tab_danger"),
      clickNamed("rowButton", "deleteRow"), seesNamed("confirm"), clickNamed("cancel"), missesNamed("confirm")}},
    {"the settings sheet, closed by Escape",
     {click("Lumen Mobile Beta", "listPane"), clickNamed("settingsButton"), seesNamed("tabContent"),
      press(Qt::Key_Escape), missesNamed("tabContent")}},
    {"the task composer's date and repeat, each closed by Escape",
     {click("Lumen Mobile Beta", "listPane"), clickNamed("tab-tasks"), click("Add Task"), click("Date", "composerForm"),
      sees("Next week"), press(Qt::Key_Escape), misses("Next week"), click("Repeat", "composerForm"), sees("Daily"),
      press(Qt::Key_Escape), misses("Daily")}},
    {"the task import, closed by Escape",
     {click("Lumen Mobile Beta", "listPane"), clickNamed("tab-tasks"), click("Import CSV"), sees("Choose CSV"),
      press(Qt::Key_Escape), misses("Choose CSV")}},
    // The demo cannot make a cloud project: the sheet starts on this computer and says why before Create.
    {"the demo's new project made with the sheet's first choice",
     {click("New Project", "listPane"),
      sees("Cloud projects need a Yorvane Cloud account; the demo keeps its data on this computer."),
      clickNamed("nameField"), typeText("Klick Test"), click("Create"), misses("Where does this project live?"),
      sees("Klick Test", "projectDetail")}},
    // Last: the project it makes stays in the list for any path after it. The screen shows a project only while
    // the list holds it.
    {"a project made here, still listed after another screen",
     {click("New Project", "listPane"), clickNamed("nameField"), typeText("Bulk 2000"), click("Local"),
      click("Create"), sees("Bulk 2000", "projectDetail"), clickNamed("module_home", "sidebar"),
      clickNamed("module_projects", "sidebar"), sees("Bulk 2000", "projectDetail"), sees("Add Task", "sectionView"),
      click("Lumen Mobile Beta", "listPane"), misses("Bulk 2000", "projectDetail")}},
};

// After a file chooser closes the keyboard is back on what began the import, and the toolbar search, whose
// list the person closed before, stays shut. In German, then English, in one window.
const std::vector<Path> kChooserPaths = {
    {"the search's list closed, then the import's chooser closed: the list stays shut",
     {click("Lumen Mobile Beta", "listPane"), clickNamed("tab-tasks"), clickNamed("searchField"),
      sees("GO TO"), press(Qt::Key_Escape), misses("GO TO"), click("Import CSV"), click("Choose CSV"),
      seesNamed("fileDialogPathBar"), press(Qt::Key_Escape), missesNamed("fileDialogPathBar"), misses("GO TO")}},
};

// The suite name decides which looks these paths run with; the fixture behind both names is the
// same.
TEST_P(ProjectsWalk, OpensAndClosesWhatThePersonReaches) { walk(u"projects"_s, kProjectsPaths); }
// Shares kProjectsPaths with the test above, so a new path must hold in every language look as
// well as in every look.
TEST_P(ProjectsLanguageWalk, OpensAndClosesWhatThePersonReaches) { walk(u"projects"_s, kProjectsPaths); }

// One run of the whole path table for each entry of kLooks.
INSTANTIATE_TEST_SUITE_P(Looks, ProjectsWalk, ::testing::ValuesIn(kLooks), lookName);
// Kept apart from the instantiation above so that the two lists of looks can change independently.
INSTANTIATE_TEST_SUITE_P(Languages, ProjectsLanguageWalk, ::testing::ValuesIn(kLanguageLooks), lookName);

// Beside the open share pane a project's tasks read whole at the smallest window: each row's date and menu stand
// left of the pane, inside the window, with no sideways scrolling, in English and German.
using ProjectsSharePaneWalk = WalkTest;
// Walks to the tasks with the share pane open, then compares edges in scene coordinates, once for
// each language. Seeing the pane is not enough here: a cell can be visible and still lie partly
// beneath it, so the positions themselves are checked.
TEST_P(ProjectsSharePaneWalk, keepsEachTasksDateAndMenuInViewBesideTheSharePane)
{
    // This path deliberately ends with the pane open, as the measuring below needs it. Share is a
    // toggle: were the pane still open when the path starts again, the click would close it and
    // seesNamed would fail.
    const std::vector<Path> paths = {
        {"the share pane beside the tasks",
         {click("Lumen Mobile Beta", "listPane"), clickNamed("tab-tasks"), click("Share"), seesNamed("sharePane")}},
    };
    // The loop over languages stands in the test itself because the measuring has to happen
    // between opening the pane and closing it, in each language.
    for (const QString& language : languages()) {
        SCOPED_TRACE(language.toStdString());
        speak(language);
        walkIn(u"projects"_s, paths);
        // Positions are read straight from the items from here on, so the layout must have come to
        // rest after the pane opened.
        settleWindow(*window);
        QQuickItem* pane = person->named(u"sharePane"_s);
        // A fatal assertion inside a called function ends only that function, so the walk may have
        // failed and still returned here; the pane is checked before it is used.
        ASSERT_NE(pane, nullptr);
        // The pane's left edge in scene coordinates, the same system the cells' boxes are mapped
        // to below, so the two can be compared although their parents differ.
        const double paneLeft = pane->mapToScene(QPointF(0, 0)).x();
        int rows = 0;
        for (const char* name : {"dateCell", "rowMenuButton"}) {
            for (QQuickItem* cell : findAllVisible(window->contentItem(), QString::fromLatin1(name))) {
                const QRectF box = cell->mapRectToScene(cell->boundingRect());
                // Only cells that begin above the window's lower edge count: in a window 700 high,
                // a cell with its top at 699 is checked and one at 700 is passed over.
                if (box.top() >= window->height())
                    continue; // a row below the window's end
                // Counts cells, not rows: a row showing both its date and its menu button adds
                // two.
                ++rows;
                EXPECT_GE(box.left(), 0) << name;
                // Half a pixel is allowed for fractional positions: with the pane at 600, a right
                // edge of 600.4 passes and 601 fails.
                EXPECT_LE(box.right(), paneLeft + 0.5) << name << " of a row runs under the share pane";
            }
        }
        // Keeps the loop from passing with nothing measured. At least three cells are needed, so a
        // single row with its two cells is too few, while two full rows give four.
        EXPECT_GT(rows, 2) << "the rows are shown";
        // The bar is checked only if it is found. Its size is the share of the content in view, so
        // 1 means everything fits; 0.999 forgives rounding, while 990 of 1000 pixels gives 0.99
        // and fails.
        if (QQuickItem* bar = person->named(u"sidewaysScrollBar"_s)) {
            EXPECT_GE(bar->property("size").toDouble(), 0.999) << "the table fits without scrolling sideways";
        }
        // Like the scroll bar, the card is optional: without one there is no edge to compare.
        if (QQuickItem* card = person->named(u"projectControlsCard"_s)) {
            const QRectF box = card->mapRectToScene(card->boundingRect());
            EXPECT_LE(box.right(), paneLeft + 0.5) << "the controls card stands left of the pane";
        }
        // Closed again for the next language's walk.
        ASSERT_TRUE(take(click("Share")));
    }
}
// One look is enough, as the test goes through the languages itself; the last field lists them in
// the order they are walked.
const Look kSharePaneLooks[] = {{"glass", "yorvaneDarkGlassy", PersonWindow::compact, "en de"}};
INSTANTIATE_TEST_SUITE_P(Looks, ProjectsSharePaneWalk, ::testing::ValuesIn(kSharePaneLooks), lookName);

// The chooser shows the person's own folders, named as they named them.
class ProjectsChooserWalk : public WalkTest {
public:
    // Adds each folder name on the way to the home directory to ownTexts, since those names come
    // from the machine and not from the application. For "/home/user" these are "home" and "user";
    // SkipEmptyParts drops the empty piece before the first slash.
    void SetUp() override
    {
        // The base fixture is set up before its state is added to. If it fails fatally, the loop
        // still touches only ownTexts, and GoogleTest then skips the test body.
        WalkTest::SetUp();
        for (const QString& folder : QDir::homePath().split(u'/', Qt::SkipEmptyParts))
            ownTexts.insert(folder);
    }
};
// Needs a class of its own rather than another alias, because its SetUp differs from WalkTest's.
TEST_P(ProjectsChooserWalk, LeavesTheSearchShutAfterAChooser) { walk(u"projects"_s, kChooserPaths); }
// German comes first here, the reverse of the share pane's order, so the English walk follows a
// change of language in the same window.
const Look kChooserLooks[] = {{"glass", "yorvaneDarkGlassy", PersonWindow::compact, "de en"}};
INSTANTIATE_TEST_SUITE_P(Looks, ProjectsChooserWalk, ::testing::ValuesIn(kChooserLooks), lookName);

} // namespace
} // namespace yorvane::test
