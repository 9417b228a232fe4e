// Where the keyboard goes as the pickers of a task's panel and the panel itself close, in a real window at
// 1280×820 over the store of this computer, driven as a person drives it.

#include "long_board_window.h"

#include "support/visual_items.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class TaskPanelKeyboardView : public LongBoardWindowTest {
protected:
    void SetUp() override
    {
        open(std::make_shared<LocalProjectDataStore>(u"signed-out"_s, storeFile()), 2);
        ASSERT_TRUE(person->clickText(u"Bulk task 1"_s));
        ASSERT_TRUE(person->waitForNamed(u"categoryButton"_s));
    }

    // Whether the keyboard is on the item or on something inside it.
    bool keyboardIn(const QQuickItem* item) const
    {
        for (const QQuickItem* at = window->activeFocusItem(); at; at = at->parentItem()) {
            if (at == item)
                return true;
        }
        return false;
    }
};

// A category picked with the pointer leaves the keyboard on the panel's button without a ring; the menu
// reached and closed by the keyboard gives it back with the ring. Closed by its button with the keyboard inside
// it, the panel leaves the keyboard on its task's row, never on what the closing hides.
TEST_F(TaskPanelKeyboardView, ThePickersAndThePanelGiveTheKeyboardBackAsTheyClose)
{
    QQuickItem* button = person->named(u"categoryButton"_s);
    ASSERT_TRUE(person->click(button));
    ASSERT_TRUE(person->clickText(u"Apps"_s));
    EXPECT_EQ(window->activeFocusItem(), button) << "the keyboard is back on the menu's button";
    EXPECT_FALSE(button->property("visualFocus").toBool()) << "a pointer's pick draws no ring";

    // From the keyboard: Tab on from the button and back to it, Return opens the menu, Escape closes it.
    person->press(Qt::Key_Tab);
    person->press(Qt::Key_Backtab);
    ASSERT_EQ(window->activeFocusItem(), button);
    person->press(Qt::Key_Return);
    ASSERT_TRUE(person->showsText(u"No category"_s)) << "the menu is open";
    person->escape();
    // A loaded machine may draw the menu's way out over more frames than a step settles for.
    EXPECT_TRUE(person->waitForText(u"No category"_s, false)) << "Escape closes the menu";
    EXPECT_EQ(window->activeFocusItem(), button);
    EXPECT_TRUE(button->property("visualFocus").toBool()) << "the keyboard's way back draws the ring";

    ASSERT_TRUE(person->clickNamed(u"detailPanelCloseButton"_s));
    EXPECT_FALSE(person->showsNamed(u"categoryButton"_s)) << "the panel is closed";
    QQuickItem* row = rowTitled(u"Bulk task 1"_s);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(keyboardIn(row)) << "the keyboard is on the task's row, not on "
                                 << (window->activeFocusItem() ? describeItem(*window->activeFocusItem()).toStdString()
                                                               : std::string("nothing"));
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
