// What people write, at its longest: a category name of 41 characters, a long project name and a task title as
// long as a title can be, without a space. Each stays in its place on the board and in the task panel, and no
// step holds the window.

#include "walk_fixture.h"

#include "core/text_limits.h"
#include "store/data_store_handle.h"
#include "store/project_data_store.h"
#include "store/wire/project_wire.h"
#include "store/wire/task_wire.h"

namespace yorvane::test {
namespace {

const QString kLongCategory = u"Quarterly planning and budget review 2027"_s;
const QString kLongProject = u"Website Rebuild for the Regional Offices, Partner Portals and Help Centre"_s;
const QString kLongTitle = QString(TextLimits::limitOf(TextKind::name), u'W');

class LongTextWalk : public WalkTest {
public:
    LongTextWalk() { guardsHolds = true; }

    void SetUp() override
    {
        WalkTest::SetUp();
        if (HasFatalFailure())
            return;
        // Written to the demo's own store, as the person would have written them on another day.
        const std::shared_ptr<ProjectDataStore> store = state->store().store();
        ASSERT_NE(store, nullptr);
        for (const YProject& project : store->listProjects()) {
            const TaskListContext context = TaskListContext::project(project.id);
            if (project.name == u"Billing Ops Dashboard"_s) {
                for (const YTaskCategory& category : store->listCategories(context))
                    if (category.label == u"Strategy"_s)
                        store->renameCategory(category.id, context, kLongCategory);
            } else if (project.name == u"Launch Campaign"_s) {
                CreateTaskBody body;
                body.id = QUuid::createUuid();
                body.context = context;
                body.title = kLongTitle;
                store->createTask(body);
            } else if (project.name == u"Website Rebuild"_s) {
                UpdateProjectBody body;
                body.name = kLongProject;
                store->updateProject(project.id, body);
            }
        }
        for (const QString& own : {kLongCategory, kLongProject, kLongTitle})
            ownTexts.insert(own);
    }
};

const std::vector<Path> kLongTextPaths = {
    {"a long category's pill in its row and on the task panel's button",
     {click("Billing Ops Dashboard", "listPane"), clickNamed("tab-tasks"), sees("Define dashboard metrics"),
      click("Define dashboard metrics"), seesNamed("categoryButton"), press(Qt::Key_Escape),
      missesNamed("categoryButton")}},
    {"the longest title without a space, its panel opened at once",
     {click("Launch Campaign", "listPane"), clickNamed("tab-tasks"), click(kLongTitle), seesNamed("titleField"),
      press(Qt::Key_Escape), missesNamed("titleField")}},
    {"a long project name in the list and over its board",
     {click(kLongProject, "listPane"), clickNamed("tab-tasks"), sees("Add Task", "sectionView")}},
};

TEST_P(LongTextWalk, KeepsLongTextsInTheirPlace) { walk(u"projects"_s, kLongTextPaths); }

// Beside the open task panel too, each category pill ends inside its row's title column, in each language.
TEST_P(LongTextWalk, KeepsEveryCategoryPillInItsTitleColumn)
{
    for (const QString& language : languages()) {
        SCOPED_TRACE(language.toStdString());
        speak(language);
        for (const Step& step : {clickNamed(u"module_projects"_s, u"sidebar"_s),
                                 click(u"Billing Ops Dashboard"_s, u"listPane"_s), clickNamed(u"tab-tasks"_s),
                                 click(u"Define dashboard metrics"_s), seesNamed(u"categoryButton"_s)})
            ASSERT_TRUE(take(step)) << describe(step);
        int pills = 0;
        for (QQuickItem* column : findAllVisible(window->contentItem(), u"titleBlock"_s)) {
            const double end = column->mapToScene(QPointF(column->width(), 0)).x();
            for (QQuickItem* pill : findAllVisible(column, u"categoryPill"_s)) {
                ++pills;
                EXPECT_LE(pill->mapToScene(QPointF(pill->width(), 0)).x(), end + 0.5)
                    << pill->property("label").toString().toStdString() << " runs past its title column";
            }
        }
        EXPECT_GT(pills, 0);
        ASSERT_TRUE(take(press(Qt::Key_Escape)));
    }
}

const Look kLongTextLooks[] = {
    {"glass", "yorvaneDarkGlassy", PersonWindow::compact, "en de"},
};
INSTANTIATE_TEST_SUITE_P(Looks, LongTextWalk, ::testing::ValuesIn(kLongTextLooks), lookName);

} // namespace
} // namespace yorvane::test
