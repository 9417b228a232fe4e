// The task panel in each screen that shows it, on the demo workspace over its real store: its Notes tab takes a
// note wherever the panel is opened, and a control the demo's store cannot serve says so before it is used.

#include "app/demo_window_fixture.h"
#include "support/person_window.h"

#include <QQuickItem>

#include <optional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Puts one simulated person in front of the demo window. Tests reach a task by clicking their way
// to it, so a lost sidebar entry, tab or row fails on the way, before the panel is looked at.
class TaskPanelHostsTest : public DemoWindowTest {
protected:
    PersonWindow& person()
    {
        // Made on the first call, after the test has started the demo, and kept for the rest of
        // the test, so the window is shown at the compact size once.
        if (!person_) {
            person_.emplace(*window(), &loader.engine());
            person_->show(PersonWindow::compact);
        }
        return *person_;
    }

    // Opens a task's panel as a person does: the module from the sidebar, then each step's text or object name.
    void openTask(const QString& module, const QStringList& steps)
    {
        ASSERT_TRUE(person().clickNamed(u"module_"_s + module, person().named(u"sidebar"_s)));
        for (const QString& step : steps) {
            // A leading # marks an object name: "#tab-tasks" clicks the object tab-tasks, while
            // "Lumen Mobile Beta" waits for that text and clicks it.
            if (step.startsWith(u"#"))
                ASSERT_TRUE(person().clickNamed(step.mid(1))) << step.toStdString();
            else
                ASSERT_TRUE(person().waitForText(step) && person().clickText(step)) << step.toStdString();
        }
    }

private:
    std::optional<PersonWindow> person_;
};

TEST_F(TaskPanelHostsTest, ATasksNotesTabTakesANoteInEveryScreenThatShowsThePanel)
{
    startDemo();
    const struct {
        const char* host;
        const char* module;
        QStringList steps;
    } hosts[] = {
        {"Personal › Tasks", "personal", {u"#tab-tasks"_s, u"Plan the week's priorities"_s}},
        {"a project's Tasks", "projects", {u"Lumen Mobile Beta"_s, u"#tab-tasks"_s, u"Ship beta build to testers"_s}},
        {"All Tasks › Personal", "allTasks", {u"#tab-personal"_s, u"Plan the week's priorities"_s}},
    };
    for (const auto& host : hosts) {
        SCOPED_TRACE(host.host);
        // A failed ASSERT inside openTask leaves just that function. The wrapper ends the test
        // too, instead of letting it go on without a panel.
        ASSERT_NO_FATAL_FAILURE(openTask(QString::fromLatin1(host.module), host.steps));
        ASSERT_TRUE(person().waitForNamed(u"panelTab-notes"_s));
        ASSERT_TRUE(person().clickNamed(u"panelTab-notes"_s));
        ASSERT_TRUE(person().waitForNamed(u"composer"_s)) << "the Notes tab shows the notes panel";
        ASSERT_TRUE(person().clickNamed(u"composer"_s));
        // The note names its screen, so the third row, which opens a task titled like the first
        // row's, cannot pass on the note written there.
        const QString note = u"Written from "_s + QString::fromUtf8(host.host);
        person().type(note);
        ASSERT_TRUE(person().clickNamed(u"addNote"_s));
        EXPECT_TRUE(person().waitForText(note)) << "the note stands in the panel's list";
        person().clickNamed(u"panelTab-checklist"_s);
    }
}

TEST_F(TaskPanelHostsTest, TheDemosAssigneePickerSaysWhyItIsOffBeforeItIsUsed)
{
    startDemo();
    ASSERT_NO_FATAL_FAILURE(
        openTask(u"projects"_s, {u"Lumen Mobile Beta"_s, u"#tab-tasks"_s, u"Ship beta build to testers"_s}));
    ASSERT_TRUE(person().waitForNamed(u"assigneeUnavailable"_s));
    EXPECT_FALSE(person().showsNamed(u"assigneeButton"_s)) << "no picker to reach for";
    EXPECT_TRUE(person().showsText(
        u"Assignees need a Yorvane Cloud account; the demo keeps its data on this computer."_s));
    // The explanation stands there before anything was clicked, so no operation has failed and no
    // error may show.
    EXPECT_FALSE(person().showsNamed(u"errorBanner"_s));
}

TEST_F(TaskPanelHostsTest, TheMenuKeyOpensARowsMenuUnderItsPartInSightWithItsEntryMarked)
{
    startDemo();
    const QString title = u"Ship beta build to testers"_s;
    ASSERT_NO_FATAL_FAILURE(openTask(u"projects"_s, {u"Lumen Mobile Beta"_s, u"#tab-tasks"_s, title}));
    ASSERT_TRUE(person().waitForNamed(u"detailPanelLoader"_s));
    // The search is limited to the table, so a title shown elsewhere is not taken for the row's.
    // The loop then climbs from the text to the row, or to null if no ancestor is one.
    QQuickItem* row = person().withText(title, person().named(u"taskTable"_s));
    while (row && row->objectName() != u"taskRow"_s)
        row = row->parentItem();
    ASSERT_NE(row, nullptr);
    // The key press goes to the item with the focus, so the row has to take it first.
    row->forceActiveFocus(Qt::TabFocusReason);
    person().press(Qt::Key_Menu);
    QQuickItem* first = person().withText(u"Mark as Done"_s);
    ASSERT_NE(first, nullptr) << "the menu opens";
    QQuickItem* menu = first;
    // Climbs to the outermost item of the menu, the one placed directly in the content item or the
    // overlay. Stopping earlier would measure a single entry, going further the whole window.
    while (menu->parentItem() && menu->parentItem() != window()->contentItem()
           && !menu->parentItem()->inherits("QQuickOverlay"))
        menu = menu->parentItem();
    const QRectF shown = menu->mapRectToScene(QRectF(0, 0, menu->width(), menu->height()));
    const QRectF rowAt = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    QQuickItem* panel = person().named(u"detailPanelLoader"_s);
    const double panelLeft = panel->mapToScene(QPointF(0, 0)).x();
    EXPECT_TRUE(QRectF(QPointF(0, 0), window()->size()).contains(shown)) << "inside the window";
    EXPECT_LT(shown.left(), panelLeft) << "at the row's part in sight, not over the inspector";
    EXPECT_GE(shown.left(), rowAt.left());
    // With the row's bottom edge at 300, a menu top from 276 to 324 passes.
    EXPECT_NEAR(shown.top(), rowAt.bottom(), 24) << "under the row";
    // The entry the keyboard is on is marked, and the mark follows the arrows.
    for (int step = 0; step < 2; ++step) {
        // Counted anew in each round: the first looks at the menu as opened, the second after one
        // press. No mark and two marks both fail.
        int marked = 0;
        for (QQuickItem* mark : findAllVisible(menu, u"rowMenuHighlight"_s))
            marked += mark->isVisible() ? 1 : 0;
        EXPECT_EQ(marked, 1) << "after " << step << " presses of Down";
        person().press(Qt::Key_Down);
    }
    person().escape();
}

} // namespace
} // namespace yorvane::test
