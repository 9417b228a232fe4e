// The board changes under a pointer that does not move: a ticked task leaves and the next slides under it, or the
// panel's tabs are made again in a new order. What looks hovered and what tip shows afterwards must belong to the
// item now under the pointer, never to the one that was there.

#include "long_board_window.h"

#include "support/visual_items.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class TaskBoardStillPointerView : public LongBoardWindowTest {
protected:
    void SetUp() override { open(std::make_shared<LocalProjectDataStore>(u"signed-out"_s, storeFile()), 6); }

    static QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

    // The completion buttons of the board's visible rows.
    QList<QQuickItem*> checkButtons() const
    {
        QList<QQuickItem*> found;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->metaObject()->indexOfProperty("isRecurring") >= 0 && item->metaObject()->indexOfProperty("tip") >= 0)
                found.append(item);
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(person->named(u"taskTable"_s));
        return found;
    }
    // The tip a completion button has made, if it has made one yet.
    static QObject* tipOf(QQuickItem* button)
    {
        for (QQuickItem* child : button->childItems()) {
            if (child->inherits("QQuickLoader"))
                return child->property("item").value<QObject*>();
        }
        return nullptr;
    }
    static bool tipOpen(QQuickItem* button)
    {
        QObject* tip = tipOf(button);
        return tip && tip->property("opened").toBool();
    }
};

TEST_F(TaskBoardStillPointerView, AfterATickOnlyTheTaskNowUnderThePointerLooksHoveredAndShowsItsTip)
{
    QQuickItem* first = rowTitled(u"Bulk task 1"_s);
    ASSERT_NE(first, nullptr);
    QQuickItem* button = nullptr;
    for (QQuickItem* candidate : checkButtons())
        if (first->isAncestorOf(candidate))
            button = candidate;
    ASSERT_NE(button, nullptr);
    const QPoint at = sceneRect(button).center().toPoint();

    // The pointer rests on the first task's button until its tip shows, then ticks it.
    QTest::mouseMove(window, at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tipOpen(button); }, 3000)) << "the tip shows over the button";
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->openTasks().size() == 5; }, 5000)) << "the tick is stored";
    person->press(Qt::Key_Shift);

    // The next task is now the row under the pointer (a row the table let go may wait unseen in its pool, still
    // titled as before).
    QQuickItem* next = rowTitled(u"Bulk task 2"_s);
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(sceneRect(next).contains(at)) << "the next task is now under the pointer";
    const auto openTipsElsewhere = [&] {
        QStringList out;
        for (QQuickItem* candidate : checkButtons()) {
            if (tipOpen(candidate) && !next->isAncestorOf(candidate))
                out.append(tipOf(candidate)->property("text").toString());
        }
        return out;
    };
    // Its own tip comes in its turn; no other button's tip stays open on the way.
    const bool nextTipShown = QTest::qWaitFor([&] {
        QQuickItem* own = nullptr;
        for (QQuickItem* candidate : checkButtons())
            if (next->isAncestorOf(candidate))
                own = candidate;
        return !openTipsElsewhere().isEmpty() || (own && tipOpen(own));
    }, 3000);
    EXPECT_TRUE(nextTipShown) << "the tip of the button under the pointer shows";
    EXPECT_EQ(openTipsElsewhere(), QStringList()) << "a tip outlives its button";

    for (QQuickItem* row : findAllVisible(person->named(u"taskTable"_s), u"taskRow"_s))
        EXPECT_EQ(row->property("hovered").toBool(), row == next) << describeItem(*row).toStdString();
    loader.expectClean();
}

// A panel tab dragged onto another and let go there: the tabs are made again in their new order under the still
// pointer, and only the tab now under it holds the hover its "Drag to reorder" tip shows with.
TEST_F(TaskBoardStillPointerView, AfterATabDragOnlyTheTabNowUnderThePointerHoldsTheHoverItsTipShowsWith)
{
    ASSERT_TRUE(person->clickText(u"Bulk task 3"_s));
    ASSERT_TRUE(person->waitForNamed(u"panelTab-notes"_s));
    QQuickItem* from = person->named(u"panelTab-checklist"_s);
    QQuickItem* onto = person->named(u"panelTab-notes"_s);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(onto, nullptr);
    const QPoint start = sceneRect(from).center().toPoint();
    // Past the middle of the other tab: the drag carries the point the tab was taken by, its corner.
    const QPoint end = (sceneRect(onto).center() + QPointF(sceneRect(onto).width() / 4, 0)).toPoint();
    QTest::mouseMove(window, start);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 6; ++step)
        QTest::mouseMove(window, start + (end - start) * step / 6);
    QTest::mouseRelease(window, Qt::LeftButton, {}, end);
    person->press(Qt::Key_Shift);

    // Every tab's pointer area that believes the pointer is on it; only the tab now under the pointer may.
    const auto claimingTabs = [&] {
        QStringList out;
        for (const QString& name : {u"panelTab-details"_s, u"panelTab-checklist"_s, u"panelTab-notes"_s}) {
            QQuickItem* tab = person->named(name);
            if (!tab)
                continue;
            for (QQuickItem* child : tab->childItems()) {
                if (child->inherits("QQuickMouseArea") && child->property("containsMouse").toBool()
                    && !sceneRect(tab).contains(end))
                    out.append(name);
            }
        }
        return out;
    };
    EXPECT_EQ(claimingTabs(), QStringList());
    QQuickItem* under = nullptr;
    for (const QString& name : {u"panelTab-details"_s, u"panelTab-checklist"_s, u"panelTab-notes"_s}) {
        QQuickItem* tab = person->named(name);
        if (tab && sceneRect(tab).contains(end))
            under = tab;
    }
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->objectName(), u"panelTab-checklist"_s) << "the dragged tab took the place it was let go on";
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
