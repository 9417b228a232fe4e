// The category menu of a task's panel in a real window over the store of this computer: a category made while
// the menu is open joins it, in its place, with no complaint from the menu.

#include "long_board_window.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class TaskBoardMenusView : public LongBoardWindowTest {
protected:
    void SetUp() override { open(std::make_shared<LocalProjectDataStore>(u"signed-out"_s, storeFile()), 4); }
};

TEST_F(TaskBoardMenusView, ACategoryMadeWhileThePanelsMenuIsOpenJoinsIt)
{
    board->createCategory(u"Admin"_s);
    ASSERT_TRUE(person->clickText(u"Bulk task 1"_s));
    ASSERT_TRUE(person->waitForNamed(u"categoryButton"_s));
    ASSERT_TRUE(person->clickNamed(u"categoryButton"_s));
    ASSERT_TRUE(person->waitForText(u"Admin"_s));

    board->createCategory(u"Errands"_s);
    ASSERT_TRUE(person->waitForText(u"Errands"_s)) << "the new category in the open menu";
    QQuickItem* first = person->withText(u"Admin"_s);
    QQuickItem* made = person->withText(u"Errands"_s);
    ASSERT_TRUE(first && made);
    EXPECT_LT(first->mapToScene(QPointF(0, 0)).y(), made->mapToScene(QPointF(0, 0)).y()) << "in the order of the categories";
    ASSERT_TRUE(person->clickText(u"Errands"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return person->showsText(u"Errands"_s, person->named(u"categoryButton"_s)); }, 2000))
        << "the choice is taken";
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
