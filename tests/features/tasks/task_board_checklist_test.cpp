// Checklist items of a task: adding, ticking, renaming, moving and deleting, and what a refusal leaves.

#include "task_board_fixture.h"

#include "features/tasks/task_detail_panel_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace yorvane::test {
namespace {

// Changes the checklist of one task through TaskBoardModel and compares the store's recorded calls
// with the items the board then holds. Items are written as short texts such as "a@0✓", in
// checklist order, so that one list comparison covers title, position, tick and order together.
// The change tables pass lambdas that receive the board and its first task, and itemOf picks the
// item by title. Refusals are set up in the store by call name and by which call of that name
// fails. The last test watches the same kinds of change through the row model of the detail panel.
QStringList itemTitles(const YTask& task)
{
    QStringList out;
    for (const YChecklistItem& item : TaskBoardModel::sortedInChecklistOrder(task.checklistItems))
        out.append(item.title + u'@' + QString::number(item.position) + (item.done ? QStringLiteral("✓") : QString()));
    return out;
}

// The reference points into the task's own list, so it must be used before that list changes or
// the task goes away. A title that is not there records a test failure without stopping the test.
const YChecklistItem& itemOf(const YTask& task, const QString& title)
{
    for (const YChecklistItem& item : task.checklistItems) {
        if (item.title == title)
            return item;
    }
    ADD_FAILURE() << "no item " << title.toStdString();
    // Static because a reference to it is returned: a local item would be gone as soon as the
    // function ended.
    static const YChecklistItem none;
    return none;
}

TEST_F(TaskBoardTest, ChecklistChanges)
{
    using Change = std::function<void(TaskBoardModel&, const YTask&)>;
    struct Case {
        const char* name;
        T task;
        Change change;
        QStringList calls;
        QStringList itemsAfter;
    };
    // A new item goes one above the highest position: 0, 1 and 5 give 6, where the count would
    // give 3. Deletion can therefore leave gaps. A move swaps positions with the neighbour in two
    // writes, the moved item first. With both at 3 the swap writes 3 twice and the title still
    // decides the order. Moves past either end, blank titles and unchanged titles write nothing.
    const Case cases[] = {
        {"first item", T("t"), [](auto& b, auto& t) { b.addChecklistItem(t, " Socks "); },
         {"createChecklistItem t 0 Socks"}, {"Socks@0"}},
        {"below the highest position, not the count", T("t").item("a", 0).item("b", 1).item("c", 5),
         [](auto& b, auto& t) { b.addChecklistItem(t, "d"); }, {"createChecklistItem t 6 d"},
         {"a@0", "b@1", "c@5", "d@6"}},
        {"blank title", T("t").item("a", 0), [](auto& b, auto& t) { b.addChecklistItem(t, " \n"); }, {}, {"a@0"}},
        {"tick", T("t").item("a", 0), [](auto& b, auto& t) { b.toggleChecklistItem(itemOf(t, "a")); },
         {R"(updateChecklistItem a {"done":true})"}, {"a@0✓"}},
        {"rename trimmed", T("t").item("a", 0), [](auto& b, auto& t) { b.renameChecklistItem(itemOf(t, "a"), " z ");
         }, {R"(updateChecklistItem a {"title":"z"})"}, {"z@0"}},
        {"rename to the same title", T("t").item("a", 0),
         [](auto& b, auto& t) { b.renameChecklistItem(itemOf(t, "a"), " a "); }, {}, {"a@0"}},
        {"second of three up", T("t").item("a", 0).item("b", 1).item("c", 2),
         [](auto& b, auto& t) { b.moveChecklistItem(itemOf(t, "b"), true); },
         {R"(updateChecklistItem b {"position":0})", R"(updateChecklistItem a {"position":1})"},
         {"b@0", "a@1", "c@2"}},
        {"second of three down", T("t").item("a", 0).item("b", 1).item("c", 2),
         [](auto& b, auto& t) { b.moveChecklistItem(itemOf(t, "b"), false); },
         {R"(updateChecklistItem b {"position":2})", R"(updateChecklistItem c {"position":1})"},
         {"a@0", "c@1", "b@2"}},
        {"first up", T("t").item("a", 0).item("b", 1), [](auto& b, auto& t) { b.moveChecklistItem(itemOf(t, "a"), true); },
         {}, {"a@0", "b@1"}},
        {"last down", T("t").item("a", 0).item("b", 1),
         [](auto& b, auto& t) { b.moveChecklistItem(itemOf(t, "b"), false); }, {}, {"a@0", "b@1"}},
        {"equal positions go by title", T("t").item("b", 3).item("a", 3),
         [](auto& b, auto& t) { b.moveChecklistItem(itemOf(t, "a"), false); },
         {R"(updateChecklistItem a {"position":3})", R"(updateChecklistItem b {"position":3})"}, {"a@3", "b@3"}},
        {"delete keeps the other positions", T("t").item("a", 0).item("b", 4).item("c", 9),
         [](auto& b, auto& t) { b.deleteChecklistItem(itemOf(t, "b")); }, {"deleteChecklistItem b"}, {"a@0", "c@9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->tasks = {c.task};
        TaskBoardModel& b = board();
        c.change(b, b.tasks().first());
        EXPECT_EQ(store->calls(), c.calls);
        EXPECT_EQ(itemTitles(b.tasks().first()), c.itemsAfter);
        // Holds for the cases that do nothing as well: a blank title or a move past the end is
        // ignored without a message.
        EXPECT_EQ(b.errorMessage(), std::nullopt);
    }
}

TEST_F(TaskBoardTest, ATickUsesTheLatestCopyOfTheItem)
{
    store->tasks = {T("t").item("a", 0)};
    TaskBoardModel& b = board();
    // A copy on purpose: its `done` stays false through both ticks, like an item drawn before the
    // first one. Flipping the copy would write true twice, so the board has to look up its current
    // item and flip that, which gives true and then false.
    const YChecklistItem drawnBefore = b.tasks().first().checklistItems.first();
    b.toggleChecklistItem(drawnBefore);
    b.toggleChecklistItem(drawnBefore);
    EXPECT_EQ(store->calls(), (QStringList{R"(updateChecklistItem a {"done":true})", R"(updateChecklistItem a {"done":false})"}));
}

TEST_F(TaskBoardTest, ChecklistRefusals)
{
    struct Case {
        const char* name;
        const char* failing;
        // Counts the calls with the name in `failing`, so 2 lets the first write of a move
        // through. Moving "a" down then has already stored a@1 when the write of "b" to 0 is
        // refused, which leaves both at 1.
        int nth;
        std::function<void(TaskBoardModel&, const YTask&)> change;
        QStringList itemsAfter;
    };
    const Case cases[] = {
        {"add", "createChecklistItem", 1, [](auto& b, auto& t) { b.addChecklistItem(t, "c"); }, {"a@0", "b@1"}},
        {"tick", "updateChecklistItem", 1, [](auto& b, auto& t) { b.toggleChecklistItem(itemOf(t, "a")); },
         {"a@0", "b@1"}},
        {"first write of a move", "updateChecklistItem", 1,
         [](auto& b, auto& t) { b.moveChecklistItem(itemOf(t, "a"), false); }, {"a@0", "b@1"}},
        // Half a swap: the store now has both on one position, and the board shows just that.
        {"second write of a move", "updateChecklistItem", 2,
         [](auto& b, auto& t) { b.moveChecklistItem(itemOf(t, "a"), false); }, {"a@1", "b@1"}},
        {"delete", "deleteChecklistItem", 1, [](auto& b, auto& t) { b.deleteChecklistItem(itemOf(t, "a")); },
         {"a@0", "b@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->tasks = {T("t").item("a", 0).item("b", 1)};
        TaskBoardModel& b = board();
        store->failOn(c.failing, c.nth, "Checklist item not found.");
        c.change(b, b.tasks().first());
        EXPECT_EQ(b.errorMessage(), "Checklist item not found.");
        EXPECT_EQ(itemTitles(b.tasks().first()), c.itemsAfter);
        // An id that stayed in this set after a refusal would leave the item marked as being
        // changed, with nothing still running for it.
        EXPECT_TRUE(b.mutatingChecklistItemIds().isEmpty());
    }
}

// The detail panel's checklist keeps the rows it shows when one item changes, so that a row being edited
// keeps its field; a new item is one inserted row.
TEST_F(TaskBoardTest, TheDetailPanelsChecklistKeepsItsRowsAcrossChanges)
{
    store->tasks = {T("t").item("a", 0).item("b", 1)};
    board();
    TaskDetailPanelModel panel;
    panel.setBoard(model.get());
    panel.setTaskId(model->tasks().at(0).id.toString());
    QAbstractItemModel* rows = panel.checklistRowModel();
    // In Fatal mode an inconsistent signal or index ends the test program at once, so the tester
    // checks the row model during the changes below without any expectation of its own.
    QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(rows->rowCount(), 2);
    // The spies are connected after the panel has its board and task, so the signals of the first
    // filling are not counted.
    QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
    QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(rows, &QAbstractItemModel::rowsInserted);

    model->toggleChecklistItem(itemOf(model->tasks().at(0), "b"));
    EXPECT_TRUE(panel.checklistRows().at(1).item.done);
    model->addChecklistItem(model->tasks().at(0), "c");

    EXPECT_EQ(reset.count(), 0);
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(changed.isEmpty());
    for (const QList<QVariant>& signal : changed)
        EXPECT_EQ(signal.first().value<QModelIndex>().row(), 1);
    ASSERT_EQ(inserted.count(), 1);
    // The arguments of rowsInserted are parent, first and last. A first row of 2 means that "c"
    // came in behind the two existing rows.
    EXPECT_EQ(inserted.first().at(1).toInt(), 2);
    EXPECT_EQ(panel.checklistRows().at(2).item.title, "c");
}

} // namespace
} // namespace yorvane::test
