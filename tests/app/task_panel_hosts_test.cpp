// The task panel in each screen that shows it, on the demo workspace over its real store: its Notes tab takes a
// note wherever the panel is opened, and a control the demo's store cannot serve says so before it is used.

#include "app/demo_window_fixture.h"
#include "support/person_window.h"

#include <QQuickItem>

#include <optional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class TaskPanelHostsTest : public DemoWindowTest {
protected:
    PersonWindow& person()
    {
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
        ASSERT_NO_FATAL_FAILURE(openTask(QString::fromLatin1(host.module), host.steps));
        ASSERT_TRUE(person().waitForNamed(u"panelTab-notes"_s));
        ASSERT_TRUE(person().clickNamed(u"panelTab-notes"_s));
        ASSERT_TRUE(person().waitForNamed(u"composer"_s)) << "the Notes tab shows the notes panel";
        ASSERT_TRUE(person().clickNamed(u"composer"_s));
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
    ASSERT_TRUE(person().waitForNamed(u"assigneeButton"_s));
    EXPECT_FALSE(person().named(u"assigneeButton"_s)->isEnabled());
    EXPECT_TRUE(person().showsText(
        u"Assignees need a Yorvane Cloud account; the demo keeps its data on this computer."_s));
    EXPECT_FALSE(person().showsNamed(u"errorBanner"_s));
}

} // namespace
} // namespace yorvane::test
