// All Tasks: its personal, work and reminder lists, a task's panel opened from a row and closed every way a
// person closes it, and the filters of the work list.

#include "walk_fixture.h"

#include <QRegularExpression>
#include <QSet>

namespace yorvane::test {
namespace {

using AllTasksWalk = WalkTest;
using AllTasksLanguageWalk = WalkTest;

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
    {"a work task's panel, closed by Escape",
     {clickNamed("tab-work"), click(kWorkTask, "allTasksList"), sees("Add an item"), press(Qt::Key_Escape),
      misses("Add an item")}},
    {"a personal task's panel, closed by Escape",
     {clickNamed("tab-personal"), click("Plan the week's priorities"), sees("Add an item"), press(Qt::Key_Escape),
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
TEST_P(AllTasksLanguageWalk, OpensAndClosesWhatThePersonReaches) { walk(u"allTasks"_s, kAllTasksPaths); }

// The work list's time-of-day groups: each header says its hours and how many rows it holds and titles the
// row's columns; a click on it folds its rows away and a second one brings them back.
TEST_P(AllTasksWalk, WorkGroupsSayTheirHoursAndFoldAway)
{
    ASSERT_TRUE(take(clickNamed(u"module_allTasks"_s, u"sidebar"_s)));
    ASSERT_TRUE(take(clickNamed(u"tab-work"_s)));
    ASSERT_TRUE(take(sees(u"Date & Time"_s, u"allTasksList"_s)));
    EXPECT_TRUE(person->showsText(u"Project"_s, person->named(u"allTasksList"_s)));
    QQuickItem* list = person->named(u"allTasksList"_s);
    const QList<QQuickItem*> summaries = findAllVisible(list, u"sectionSummary"_s);
    ASSERT_FALSE(summaries.isEmpty());
    const QRegularExpression summary(u"^(\\d\\d:\\d\\d - \\d\\d:\\d\\d|Any time) \u00B7 \\d+ items?$"_s);
    for (QQuickItem* line : summaries)
        EXPECT_TRUE(summary.match(line->property("text").toString()).hasMatch()) << line->property("text").toString().toStdString();

    // The topmost group's header and the first row under it.
    QQuickItem* chevron = nullptr;
    for (QQuickItem* item : findAllVisible(list, u"sectionChevron"_s)) {
        if (!chevron || item->mapToScene(QPointF()).y() < chevron->mapToScene(QPointF()).y())
            chevron = item;
    }
    ASSERT_NE(chevron, nullptr);
    QQuickItem* header = chevron;
    while (header && !header->objectName().startsWith(u"sectionHeader-"_s))
        header = header->parentItem();
    ASSERT_TRUE(header && header->parentItem());
    QQuickItem* firstRow = nullptr;
    for (QQuickItem* sibling : header->parentItem()->childItems()) {
        if (sibling != header && findVisual(sibling, u"rowCheck"_s))
            firstRow = sibling;
    }
    ASSERT_NE(firstRow, nullptr);
    EXPECT_GE(firstRow->mapToScene(QPointF()).y(), header->mapToScene(QPointF(0, header->height())).y() - 1)
        << "the row stands under its header";
    // Rows in "In Progress" and in "Pending" alike: every state cell stands in one column, under the last title.
    const QList<QQuickItem*> stateCells = findAllVisible(list, u"stateCell"_s);
    const QList<QQuickItem*> columns = findAllVisible(header, u"workColumn"_s);
    ASSERT_FALSE(columns.isEmpty());
    QSet<QString> states;
    for (QQuickItem* label : findAllVisible(list, u"stateLabel"_s))
        states.insert(label->property("text").toString());
    EXPECT_GE(states.size(), 2) << "the demo's work rows show more than one state";
    const double columnX = columns.last()->mapToScene(QPointF()).x();
    for (QQuickItem* cell : stateCells) {
        EXPECT_NEAR(cell->mapToScene(QPointF()).x(), columnX, 0.5);
        EXPECT_NEAR(cell->width(), stateCells.first()->width(), 0.5);
    }
    ASSERT_TRUE(person->click(header));
    EXPECT_FALSE(firstRow->isVisible()) << "the group's rows fold away";
    ASSERT_TRUE(person->click(header));
    EXPECT_TRUE(firstRow->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Looks, AllTasksWalk, ::testing::ValuesIn(kLooks), lookName);
INSTANTIATE_TEST_SUITE_P(Languages, AllTasksLanguageWalk, ::testing::ValuesIn(kLanguageLooks), lookName);

} // namespace
} // namespace yorvane::test
