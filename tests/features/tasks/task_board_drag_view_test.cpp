// A long board reordered by the pointer alone, in a real window over the store of this computer: the last of
// 2,000 tasks dragged by its number to the top scrolls the list by itself, its title follows the pointer, a
// line shows where it lands, and after the drop only the row under the pointer looks hovered.

#include "long_board_window.h"

#include "support/visual_items.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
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

};

TEST_F(TaskBoardDragView, TheLastOfTwoThousandTasksDraggedToTheTopByThePointerAlone)
{
    QQuickItem* table = person->named(u"taskTable"_s);
    ASSERT_NE(table, nullptr);
    // Where the person starts: the end of the list.
    QMetaObject::invokeMethod(table, "positionViewAtEnd");
    ASSERT_TRUE(person->waitForText(u"Bulk task 2000"_s));
    QQuickItem* last = rowTitled(u"Bulk task 2000"_s);
    ASSERT_NE(last, nullptr);

    // Pressed on its number, moved a little, then held near the table's top edge: the list scrolls by itself.
    const QRectF lastAt = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
    QQuickItem* numbers = person->named(u"reorderGrip"_s);
    ASSERT_NE(numbers, nullptr);
    const QPoint grip(int(numbers->mapToScene(QPointF(numbers->width() / 2, 0)).x()), int(lastAt.center().y()));
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, grip - QPoint(0, 20));
    person->press(Qt::Key_Shift);
    QQuickItem* title = person->named(u"dragTitle"_s);
    ASSERT_NE(title, nullptr) << "the row's title follows the pointer";
    EXPECT_NEAR(title->mapToScene(QPointF(0, title->height() / 2)).y(), grip.y() - 20, 2);

    const QRectF tableAt = table->mapRectToScene(QRectF(0, 0, table->width(), table->height()));
    const QPoint nearTop(grip.x(), int(tableAt.top()) + 4);
    QTest::mouseMove(window, nearTop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->property("contentY").toDouble() <= table->property("originY").toDouble() + 1; },
                                15000))
        << "the list reaches its top without a wheel";

    // Down to the first row's upper half: the line shows above it, and the drop puts the task first.
    QQuickItem* first = rowTitled(u"Bulk task 1"_s);
    ASSERT_NE(first, nullptr);
    const QRectF firstAt = first->mapRectToScene(QRectF(0, 0, first->width(), first->height()));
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

    // Of all the rows crossed, only the one under the pointer looks hovered.
    int hovered = 0;
    for (QQuickItem* row : findAllVisible(table, u"taskRow"_s))
        hovered += row->property("hovered").toBool() ? 1 : 0;
    EXPECT_LE(hovered, 1);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
