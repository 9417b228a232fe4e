// Categories of a task list: creating, renaming and deleting with their refusals, the filter toggle.

#include "task_board_fixture.h"

#include "model/task_category_policy.h"

namespace yorvane::test {
namespace {

// Runs category changes through a TaskBoardModel and checks both sides of each one: the calls the
// store recorded and the list, filter and message the board then shows. The table-driven tests
// fill the store first and call board() after, because the board takes its categories from there.
// The expected calls name the change alone, so the log has to be empty when board() returns. Names
// are compared by a key that ignores case, accents and outer blanks, and this key decides what
// counts as a duplicate and what the filter covers.
QList<YTaskCategory> numbered(int count)
{
    QList<YTaskCategory> out;
    for (int i = 1; i <= count; ++i)
        out.append(category(QStringLiteral("C%1").arg(i)));
    return out;
}

TEST_F(TaskBoardTest, CreatingACategory)
{
    const QString duplicate = TaskBoardModel::duplicateCategoryMessage();
    const QString limit = TaskCategoryPolicy::limitMessage();
    struct Case {
        const char* name;
        int listed;
        const char* label;
        bool storeFails;
        QStringList calls;
        std::optional<QString> message;
        int countAfter;
    };
    // The order of the board's checks shows in the last rows. With 12 listed, "errands" gets the
    // duplicate message and not the limit message, so the duplicate check has to come first. The
    // limit refuses the 13th category: 11 listed still grow to 12.
    const Case cases[] = {
        {"blank label", 1, " \n\t", false, {}, "earlier", 1},
        {"same name in other case and accents", 1, "  Érrands ", false, {}, duplicate, 1},
        {"new name, 11 listed", 11, " Garden ", false, {"createCategory Garden"}, std::nullopt, 12},
        {"new name, 12 listed", 12, "Garden", false, {}, limit, 12},
        {"duplicate at the limit", 12, "errands", false, {}, duplicate, 12},
        {"store refuses", 1, "Garden", true, {"createCategory Garden"}, "The store said no.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->categories = numbered(c.listed);
        // The first label becomes the one that the duplicate cases collide with. This has to
        // happen before board(), or the board would still list "C1".
        store->categories.first().label = "Errands";
        TaskBoardModel& b = board();
        // A message left from before tells two outcomes apart: a blank label returns early and
        // leaves "earlier" standing, while an accepted name clears it to nullopt.
        b.setCategoryErrorMessage(QStringLiteral("earlier"));
        if (c.storeFails)
            store->failOn("createCategory");
        b.createCategory(QString::fromUtf8(c.label));
        EXPECT_EQ(store->calls(), c.calls);
        EXPECT_EQ(b.categoryErrorMessage(), c.message);
        EXPECT_EQ(b.categoryCount(), c.countAfter);
        // Entered just for the case that grows from 11 to 12. It shows that " Garden " is trimmed
        // before it is stored and that a new category goes to the end of the list.
        if (c.countAfter > c.listed) {
            EXPECT_EQ(b.categories().last().label, "Garden");
        }
    }
}

TEST_F(TaskBoardTest, RenamingACategory)
{
    struct Case {
        const char* name;
        const char* label;
        QStringList calls;
        QStringList labelsAfter;
        std::optional<QString> message;
    };
    // A category does not count as its own duplicate: " work " has the key of "Work" and is still
    // written, trimmed. "HOME" has the key of the other category and is refused before the store
    // is called. Blank and unchanged labels do nothing at all, so even the earlier message stays.
    const Case cases[] = {
        {"blank", "  ", {}, {"Work", "Home"}, "earlier"},
        {"unchanged", "Work", {}, {"Work", "Home"}, "earlier"},
        {"own label in other case", " work ", {"renameCategory Work -> work"}, {"work", "Home"}, std::nullopt},
        {"another category's key", "HOME", {}, {"Work", "Home"}, TaskBoardModel::duplicateCategoryMessage()},
        {"new label keeps its place", "Office", {"renameCategory Work -> Office"}, {"Office", "Home"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->categories = {category("Work"), category("Home")};
        TaskBoardModel& b = board();
        b.setCategoryErrorMessage(QStringLiteral("earlier"));
        b.renameCategory(b.categories().first(), QString::fromUtf8(c.label));
        EXPECT_EQ(store->calls(), c.calls);
        EXPECT_EQ(labels(b.categories()), c.labelsAfter);
        EXPECT_EQ(b.categoryErrorMessage(), c.message);
    }
    store->categories = {category("Work"), category("Home")};
    store->failOn("renameCategory");
    // The object expression is evaluated before the arguments (a rule since C++17), so board() has
    // already set up `model` when the argument reads its first category.
    board().renameCategory(model->categories().first(), "Office");
    EXPECT_EQ(model->categoryErrorMessage(), "The store said no.");
    EXPECT_EQ(labels(model->categories()), (QStringList{"Work", "Home"}));
}

TEST_F(TaskBoardTest, DeletingACategory)
{
    const YTaskCategory work = category("Work");
    // Same key as "Work" but an id of its own, which separates what goes by id from what goes by
    // key.
    const YTaskCategory workAgain = category("WORK");
    const YTaskCategory home = category("Home");
    struct Case {
        const char* name;
        std::optional<QUuid> filter;
        YTaskCategory deleted;
        bool storeFails;
        bool filterCleared;
    };
    // Deleting "WORK" clears a filter that holds the id of "Work", although "Work" itself stays
    // listed: the filter is matched by key, while the deletion takes one id, from 3 categories to
    // 2. A refused deletion must leave the filter alone too.
    const Case cases[] = {
        {"the filter category", work.id, work, false, true},
        {"another category of the filter's key", work.id, workAgain, false, true},
        {"a category the filter does not cover", work.id, home, false, false},
        {"store refuses", work.id, work, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->categories = {work, workAgain, home};
        // Task "a" sits in the category being deleted and "b" in a different one: "b" is in Home,
        // unless Home is the one deleted, when it is in Work.
        store->tasks = {T("a").category(c.deleted.id), T("b").category(c.deleted.id == home.id ? work.id : home.id)};
        TaskBoardModel& b = board();
        b.setCategoryFilter(c.filter);
        if (c.storeFails)
            store->failOn("deleteCategory");
        b.deleteCategory(c.deleted);

        EXPECT_EQ(b.categories().size(), c.storeFails ? 3 : 2);
        EXPECT_EQ(b.categoryFilter(), c.filterCleared ? std::nullopt : c.filter);
        EXPECT_EQ(shown("a").categoryId, c.storeFails ? std::optional(c.deleted.id) : std::nullopt)
            << "its tasks keep their place and lose the category";
        // Both titles are expected even where the filter on Work still stands, so tasks() is the
        // full list and not the filtered one.
        EXPECT_EQ(titles(b.tasks()), (QStringList{"a", "b"}));
        EXPECT_EQ(b.categoryErrorMessage(), c.storeFails ? std::optional<QString>("The store said no.") : std::nullopt);
    }
}

TEST_F(TaskBoardTest, TogglingTheFilterAndTheCountText)
{
    const YTaskCategory work = category("Work");
    const YTaskCategory workAgain = category("work");
    const YTaskCategory home = category("Home");
    TaskBoardModel& empty = board();
    EXPECT_EQ(empty.categoryLimitText(), "0/12 categories");

    store->categories = {work, workAgain, home};
    TaskBoardModel& b = board();
    EXPECT_EQ(b.categoryLimitText(), "3/12 categories");
    b.toggleCategoryFilter(work);
    EXPECT_EQ(b.categoryFilter(), work.id);
    b.toggleCategoryFilter(home);
    EXPECT_EQ(b.categoryFilter(), home.id);
    // Traced: the filter goes from Home back to Work, then toggling "work" clears it. A comparison
    // by id would have switched the filter to the id of workAgain instead.
    b.toggleCategoryFilter(work);
    b.toggleCategoryFilter(workAgain);
    EXPECT_EQ(b.categoryFilter(), std::nullopt) << "another label of the filter's key clears it";
}

} // namespace
} // namespace yorvane::test
