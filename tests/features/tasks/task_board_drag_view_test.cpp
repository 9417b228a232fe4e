// A long board reordered by the pointer alone, in a real window over the store of this computer, with a task's
// panel open beside the table: the last of 2,000 tasks dragged by its number to the top scrolls the list by
// itself, its title follows the pointer, a line shows where it lands, after the drop only the row under the
// pointer looks hovered, and the panel keeps its controls.

#include "long_board_window.h"

#include "support/visual_items.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class TaskBoardDragView : public LongBoardWindowTest {
protected:
    void SetUp() override { open(std::make_shared<LocalProjectDataStore>(u"signed-out"_s, storeFile()), 2000); }

    QStringList firstTitles(int count)
    {
        QStringList out;
        for (const YTask& task : TaskBoardLists::sortedInBoardOrder(local->listTasks(TaskListContext::project(project)))) {
            if (out.size() == count)
                break;
            out.append(task.title);
        }
        return out;
    }
    QRectF sceneRect(const QQuickItem* item) const { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
    int hoveredRows(QQuickItem* table) const
    {
        int hovered = 0;
        for (QQuickItem* row : findAllVisible(table, u"taskRow"_s))
            hovered += row->property("hovered").toBool() ? 1 : 0;
        return hovered;
    }
};

TEST_F(TaskBoardDragView, TheLastOfTwoThousandTasksDraggedToTheTopByThePointerAlone)
{
    // The panel of another task stands beside the table all along.
    ASSERT_TRUE(person->clickText(u"Bulk task 5"_s));
    ASSERT_TRUE(person->waitForNamed(u"titleField"_s));

    QQuickItem* table = person->named(u"taskTable"_s);
    ASSERT_NE(table, nullptr);
    // Where the person starts: the end of the list.
    QMetaObject::invokeMethod(table, "positionViewAtEnd");
    ASSERT_TRUE(person->waitForText(u"Bulk task 2000"_s));
    QQuickItem* last = rowTitled(u"Bulk task 2000"_s);
    ASSERT_NE(last, nullptr);

    // Pressed on its number, moved a little, then held near the table's top edge: the list scrolls by itself.
    QQuickItem* numbers = person->named(u"reorderGrip"_s);
    ASSERT_NE(numbers, nullptr);
    const QPoint grip(int(numbers->mapToScene(QPointF(numbers->width() / 2, 0)).x()), int(sceneRect(last).center().y()));
    QTest::mouseMove(window, grip);
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, grip - QPoint(0, 20));
    person->press(Qt::Key_Shift);
    QQuickItem* title = person->named(u"dragTitle"_s);
    ASSERT_NE(title, nullptr) << "the row's title follows the pointer";
    EXPECT_NEAR(title->mapToScene(QPointF(0, title->height() / 2)).y(), grip.y() - 20, 2);

    const QPoint nearTop(grip.x(), int(sceneRect(table).top()) + 4);
    QTest::mouseMove(window, nearTop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->property("contentY").toDouble() <= table->property("originY").toDouble() + 1; },
                                15000))
        << "the list reaches its top without a wheel";

    // Down to the first row's upper half: the line shows above it, and the drop puts the task first.
    QQuickItem* first = rowTitled(u"Bulk task 1"_s);
    ASSERT_NE(first, nullptr);
    const QRectF firstAt = sceneRect(first);
    const QPoint onFirst(grip.x(), int(firstAt.top() + firstAt.height() / 3));
    QTest::mouseMove(window, onFirst);
    person->press(Qt::Key_Shift);
    QQuickItem* line = person->named(u"dropLine"_s);
    ASSERT_NE(line, nullptr) << "a line shows where the row lands";
    EXPECT_NEAR(line->mapToScene(QPointF(0, line->height() / 2)).y(), firstAt.top(), 3);
    QTest::mouseRelease(window, Qt::LeftButton, {}, onFirst);
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstTitles(1) == QStringList{u"Bulk task 2000"_s}; }, 5000));
    EXPECT_EQ(firstTitles(3), (QStringList{u"Bulk task 2000"_s, u"Bulk task 1"_s, u"Bulk task 2"_s}));
    person->press(Qt::Key_Shift);
    EXPECT_FALSE(person->showsNamed(u"dragTitle"_s));

    // Of all the rows crossed, only the one under the pointer looks hovered, and none once it has left the table.
    EXPECT_LE(hoveredRows(table), 1);
    QQuickItem* field = person->named(u"titleField"_s);
    ASSERT_NE(field, nullptr);
    QTest::mouseMove(window, sceneRect(field).center().toPoint());
    person->press(Qt::Key_Shift);
    EXPECT_EQ(hoveredRows(table), 0);

    // The panel beside keeps its controls: its title takes the click and the keys.
    ASSERT_TRUE(person->click(field));
    EXPECT_TRUE(field->hasActiveFocus());
    loader.expectClean();
}

TEST_F(TaskBoardDragView, EachWheelNotchWhileDraggingMovesAboutThreeRows)
{
    QQuickItem* table = person->named(u"taskTable"_s);
    QQuickItem* numbers = person->named(u"reorderGrip"_s);
    ASSERT_NE(numbers, nullptr);
    QQuickItem* row = rowTitled(u"Bulk task 4"_s);
    ASSERT_NE(row, nullptr);
    const QPoint grip(int(numbers->mapToScene(QPointF(numbers->width() / 2, 0)).x()), int(sceneRect(row).center().y()));
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, grip + QPoint(0, 20));
    person->press(Qt::Key_Shift);
    const double before = table->property("contentY").toDouble();
    // Ten notches in one quick run: none is lost.
    for (int notch = 0; notch < 10; ++notch) {
        const QPointF at(grip + QPoint(0, 20));
        QWheelEvent event(at, window->mapToGlobal(at), {}, {0, -120}, Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &event);
    }
    person->press(Qt::Key_Shift);
    const double rowHeight = row->height();
    EXPECT_NEAR(table->property("contentY").toDouble() - before, 30 * rowHeight, 3 * rowHeight);
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + QPoint(0, 20));
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
