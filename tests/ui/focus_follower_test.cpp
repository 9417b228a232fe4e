/*
 * Tabs through a window 300 high whose content is far taller and holds a second, sideways
 * Flickable, and checks after the key presses that the focused control lies wholly inside the
 * window. The FocusFollower is only declared in the page: the test moves the focus and then reads
 * the scroll offsets back, without setting them itself. inSight works in scene coordinates, which
 * already include the scroll of both flickables. The last checks show that both of them scrolled,
 * and that a control already in view leaves the page where it is.
 */
#include "support/qml_loader.h"
#include "support/visual_items.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

namespace yorvane {
namespace {

// A page of forty buttons, a strip of buttons that scrolls sideways, and a field taller than the page: as
// a person tabs through, the button with the keyboard is always in sight.
constexpr char kPage[] = R"(
import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
Window {
    width: 400; height: 300
    FocusFollower {}
    Flickable {
        objectName: "page"
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        Column {
            id: column
            width: parent.width
            Repeater {
                model: 40
                Button { objectName: "button" + index; text: "Button " + index; width: 200; height: 40 }
            }
            Flickable {
                objectName: "strip"
                width: 400; height: 40
                contentWidth: row.width
                clip: true
                Row {
                    id: row
                    Repeater {
                        model: 10
                        Button { objectName: "chip" + index; text: "Chip " + index; width: 120; height: 40 }
                    }
                }
            }
            TextArea { objectName: "tall"; width: 400; height: 900; text: "Notes" }
        }
    }
}
)";

// The part of `item` its flickables show, in the window.
bool inSight(QQuickItem* item, QQuickWindow* window)
{
    // Mapping to the scene applies the offset of each flickable on the way. Button 39 lies at 1560
    // to 1600 in the column, so with contentY 0 its bottom is past 300 and it is out of sight;
    // with contentY 1300 it lands at 260 to 300, and the inclusive comparison accepts it.
    const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return place.top() >= 0 && place.bottom() <= window->height() && place.left() >= 0
           && place.right() <= window->width();
}

TEST(FocusFollower, TabKeepsTheFocusedControlInSightInEveryFlickableAroundIt)
{
    // Has to be chosen before the first window of the process is constructed.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    test::QmlLoader loader;
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(kPage));
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Buttons made by a Repeater are found through the visual tree, so the searches start at
    // contentItem.
    QQuickItem* page = yorvane::test::findVisual(window->contentItem(), QStringLiteral("page"));
    QQuickItem* strip = yorvane::test::findVisual(window->contentItem(), QStringLiteral("strip"));
    QQuickItem* first = yorvane::test::findVisual(window->contentItem(), QStringLiteral("button0"));
    QQuickItem* last = yorvane::test::findVisual(window->contentItem(), QStringLiteral("button39"));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    first->forceActiveFocus(Qt::TabFocusReason);

    // From button0, 39 Tabs reach button39 and the next ten walk chip0 to chip9.
    for (int step = 1; step < 50; ++step) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem* focused = window->activeFocusItem();
        ASSERT_NE(focused, nullptr);
        SCOPED_TRACE(focused->objectName().toStdString());
        if (focused->objectName() == QStringLiteral("tall")) {
            // Taller than the page: scrolled to, its top shows; once it shows in part, nothing moves for it.
            const QRectF place = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
            EXPECT_GE(place.top(), 0);
            EXPECT_LT(place.top(), window->height());
            last->forceActiveFocus(Qt::TabFocusReason);
            const qreal back = page->property("contentY").toReal();
            focused->forceActiveFocus(Qt::TabFocusReason);
            EXPECT_EQ(page->property("contentY").toReal(), back);
            break;
        }
        EXPECT_TRUE(inSight(focused, window)) << "after Tab " << step;
    }
    // Keeps the walk from passing with nothing to scroll: button39 needs contentY of at least
    // 1300, and chip9, at 1080 to 1200 in a strip 400 wide, needs contentX of at least 800.
    EXPECT_GT(page->property("contentY").toReal(), 0) << "the page scrolled down";
    EXPECT_GT(strip->property("contentX").toReal(), 0) << "the strip scrolled sideways";

    // A control already in sight moves nothing.
    QQuickItem* shown = last;
    shown->forceActiveFocus(Qt::TabFocusReason);
    // Read after button39 took the focus, so a scroll that brought it into sight is already in the
    // number.
    const qreal at = page->property("contentY").toReal();
    ASSERT_TRUE(inSight(shown, window));
    QTest::keyClick(window, Qt::Key_Backtab);
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(page->property("contentY").toReal(), at);
    loader.expectClean();
}

} // namespace
} // namespace yorvane
