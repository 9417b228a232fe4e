// Creating, reordering, editing and deleting tasks: what is sent to the store, in which order, and what the
// board shows afterwards, also when the store refuses part-way.

#include "task_board_fixture.h"

#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <atomic>

namespace yorvane::test {
namespace {

// Each row fills the store, creates one task and compares the calls sent literally, so an extra
// field, a missing one or a changed order fails it. Only the new task's id is cut out before the
// comparison.
TEST_F(TaskBoardTest, CreatingATask)
{
    const YTaskCategory errands = category("Errands");
    const YTaskCategory home = category("Home");
    // Made fresh for this test and never put in the store's categories, so a task created with it
    // names a category the board cannot find.
    const QString foreign = QUuid::createUuid().toString(QUuid::WithoutBraces);
    struct Case {
        const char* name;
        QList<YTask> existing;
        std::optional<QUuid> filter;
        const char* title;
        std::optional<QUuid> categoryId;
        QStringList checklist;
        QStringList calls; // "%E" stands for the Errands id, "%H" for Home's
        QStringList shownAfter;
    };
    // A new task goes one past the highest position on the board, counting completed tasks: 0, 3
    // and a done 7 give 8, and an empty board gives 0. The filter's category is used only when no
    // category is given; an unknown one leaves categoryId out instead of falling back. Checklist
    // lines are numbered before blank ones are skipped, so " Socks ", "   ", "Shoes" are sent as 0
    // and 2.
    const Case cases[] = {
        {"blank title", {}, std::nullopt, "  \n", std::nullopt, {}, {}, {}},
        {"empty board, trimmed title", {}, std::nullopt, "  Buy milk ", std::nullopt, {},
         {R"(createTask Buy milk {"position":0,"scope":"personal","title":"Buy milk"})"}, {"Buy milk"}},
        {"after the highest position, done ones too",
         {T("a", 0), T("b", 3), T("c", 7).status(YTaskStatus::done)}, std::nullopt, "New", std::nullopt, {},
         {R"(createTask New {"position":8,"scope":"personal","title":"New"})"}, {"a", "b", "c", "New"}},
        {"in the filter's category", {}, errands.id, "New", std::nullopt, {},
         {R"(createTask New {"categoryId":"%E","position":0,"scope":"personal","title":"New"})"}, {"New"}},
        {"a named category wins over the filter", {}, errands.id, "New", home.id, {},
         {R"(createTask New {"categoryId":"%H","position":0,"scope":"personal","title":"New"})"}, {"New"}},
        {"an unknown category is dropped, not replaced", {}, errands.id, "New", QUuid::fromString(foreign), {},
         {R"(createTask New {"position":0,"scope":"personal","title":"New"})"}, {"New"}},
        {"checklist lines keep their numbers", {}, std::nullopt, "Pack", std::nullopt, {" Socks ", "   ", "Shoes"},
         {R"(createTask Pack {"position":0,"scope":"personal","title":"Pack"})", "createChecklistItem Pack 0 Socks",
          "createChecklistItem Pack 2 Shoes"},
         {"Pack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->tasks = c.existing;
        store->categories = {errands, home};
        TaskBoardModel& b = board();
        b.setCategoryFilter(c.filter);
        b.createTask(QString::fromUtf8(c.title), c.categoryId, std::nullopt, std::nullopt, c.checklist);

        QStringList expected;
        for (QString call : c.calls) {
            // The new task's id is the store's to report; the rest is compared exactly.
            call.replace("%E", errands.id.toString(QUuid::WithoutBraces)).replace("%H", home.id.toString(QUuid::WithoutBraces));
            expected.append(call);
        }
        QStringList calls = store->calls();
        // The optional comma takes the separator along when another key stands before the id:
        // {"categoryId":"…","id":"…","position":0} becomes {"categoryId":"…","position":0}. The
        // quote before id keeps the pattern from matching inside "categoryId".
        static const QRegularExpression id(R"re(,?"id":"[0-9a-f-]+")re");
        // When the id is the first key, cutting it leaves {,"position":0 behind, so the stray
        // comma after the brace goes as well.
        for (QString& call : calls)
            call.replace(id, QString()).replace("{,", "{");
        EXPECT_EQ(calls, expected);
        // Two rows create a task outside the filter's category, one in Home and one with no
        // category. With the filter cleared, the titles compared do not depend on it.
        b.setCategoryFilter(std::nullopt);
        EXPECT_EQ(titles(b.tasks()), c.shownAfter);
        if (!c.checklist.isEmpty()) {
            EXPECT_EQ(shown("Pack").checklistItems.size(), 2);
        }
    }
}

// The task and its checklist lines are separate writes with no undo: when a line is refused, the
// task and the lines already stored stay, and the board must show just those.
TEST_F(TaskBoardTest, ATaskWhoseChecklistFailsPartWayShowsAsTheStoreHoldsIt)
{
    TaskBoardModel& b = board();
    // The number picks which call is refused. The refused call is still recorded, which is why two
    // calls are counted below while only one item, Socks, ends up on the task.
    store->failOn("createChecklistItem", 2, "Checklist item already exists.");
    b.createTask("Pack", std::nullopt, std::nullopt, std::nullopt, {"Socks", "Shoes", "Hat"});
    EXPECT_EQ(store->calls().filter("createChecklistItem").size(), 2) << "the third line is not sent";
    EXPECT_EQ(b.errorMessage(), "Checklist item already exists.") << "the reload keeps the message";
    ASSERT_EQ(titles(b.tasks()), QStringList{"Pack"});
    EXPECT_EQ(shown("Pack").checklistItems.size(), 1);

    // Here 1 means the next createTask from this point on, although one has already gone through
    // for Pack. With the task itself refused, nothing is added and the new message replaces the
    // checklist one.
    store->failOn("createTask", 1, "Task already exists.");
    b.createTask("Other", std::nullopt, std::nullopt, std::nullopt, {});
    EXPECT_EQ(b.errorMessage(), "Task already exists.");
    EXPECT_EQ(titles(b.tasks()), QStringList{"Pack"});
}

// A task dragged down lands after its target, one dragged up lands before it. The open tasks are
// then numbered from 0 in their new order, and the writes go out in that order too.
TEST_F(TaskBoardTest, DroppingATaskRenumbersTheOpenTasksThatMoved)
{
    struct Case {
        const char* name;
        QList<YTask> tasks;
        const char* dragged;
        const char* target;
        QStringList calls;
        QStringList order;
    };
    // In the first row the order becomes B, C, A, D, so B goes from 1 to 0, C from 5 to 1, A from
    // 0 to 2 and D from 6 to 3. D is written although it stays fourth, because closing the gap
    // changes its number. A drop onto itself or onto a completed task must write nothing and leave
    // no message.
    const Case cases[] = {
        {"down onto the third of four", {T("A", 0), T("B", 1), T("C", 5), T("D", 6)}, "A", "C",
         {R"(updateTask B {"position":0})", R"(updateTask C {"position":1})", R"(updateTask A {"position":2})",
          R"(updateTask D {"position":3})"},
         {"B", "C", "A", "D"}},
        {"first onto last", {T("A", 0), T("B", 1), T("C", 2)}, "A", "C",
         {R"(updateTask B {"position":0})", R"(updateTask C {"position":1})", R"(updateTask A {"position":2})"},
         {"B", "C", "A"}},
        {"up lands before the target", {T("A", 0), T("B", 1), T("C", 2)}, "C", "A",
         {R"(updateTask C {"position":0})", R"(updateTask A {"position":1})", R"(updateTask B {"position":2})"},
         {"C", "A", "B"}},
        {"onto itself", {T("A", 0), T("B", 1)}, "A", "A", {}, {"A", "B"}},
        {"onto a completed task", {T("A", 0), T("B", 1), T("X", 2).status(YTaskStatus::done)}, "A", "X", {}, {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->tasks = c.tasks;
        TaskBoardModel& b = board();
        b.moveTask(shown(c.dragged).id, shown(c.target).id);
        EXPECT_EQ(store->calls(), c.calls);
        // Only open tasks are compared, as the completed X has no place in the order being
        // dragged.
        EXPECT_EQ(titles(b.openTasks()), c.order);
        EXPECT_EQ(b.errorMessage(), std::nullopt);
    }
}

TEST_F(TaskBoardTest, AReorderThatFailsPutsTheOldOrderBackThenShowsWhatTheStoreHolds)
{
    // Ids in title order, so that tasks on one position keep that order too.
    store->tasks = {T("A", 0).id(QUuid::fromString(QStringLiteral("a0000000-0000-0000-0000-000000000000"))),
                    T("B", 1).id(QUuid::fromString(QStringLiteral("b0000000-0000-0000-0000-000000000000"))),
                    T("C", 2).id(QUuid::fromString(QStringLiteral("c0000000-0000-0000-0000-000000000000")))};
    TaskBoardModel& b = board();
    QStringList published;
    // Connected once the board is filled, so the list holds only the orders the drop itself makes
    // visible, including ones that are replaced at once and could not be seen at the end.
    QObject::connect(&b, &TaskBoardModel::tasksChanged, [&] { published.append(titles(b.openTasks()).join(',')); });
    // The writes go B to 0, C to 1, A to 2. Refusing the second leaves the store with B moved and
    // C and A untouched.
    store->failOn("updateTask", 2, "Offline.");
    b.moveTask(shown("A").id, shown("C").id);

    EXPECT_EQ(store->calls().filter("updateTask").size(), 2) << "the third write is not sent";
    EXPECT_EQ(b.errorMessage(), "Offline.");
    // At once the drop, then the order as it was, then the store's: B was written to 0, A is still 0.
    EXPECT_EQ(published, (QStringList{"B,C,A", "A,B,C", "A,B,C"}));
    // This tells the reload from the mere putting back: the old order restored on the board would
    // have B at 1, while the store holds the 0 that was written before the failure.
    EXPECT_EQ(shown("B").position, 0);
    EXPECT_FALSE(b.isLoading());
}

// A failed drop puts back the places it changed, and only them: a rename that landed while the drop's writes
// were in flight stays on the board.
TEST(TaskBoardDrop, AFailedDropKeepsAChangeThatLandedWhileItsWritesRan)
{
    // Built by hand instead of through the fixture, because the drop's writes have to run on
    // another thread while this one makes the rename.
    auto store = std::make_shared<FakeTaskStore>();
    store->tasks = {T("A", 0).id(QUuid::fromString(QStringLiteral("a0000000-0000-0000-0000-000000000000"))),
                    T("B", 1).id(QUuid::fromString(QStringLiteral("b0000000-0000-0000-0000-000000000000"))),
                    T("C", 2).id(QUuid::fromString(QStringLiteral("c0000000-0000-0000-0000-000000000000")))};
    // The first semaphore tells the test that the drop's write has reached the store; the second
    // keeps that write there until the test lets it go.
    QSemaphore held;
    QSemaphore release;
    // The gate can be entered from several threads, and the rename is an updateTask as well. The
    // atomic exchange lets exactly one call, the drop's first, be held; without it the rename
    // would wait too and never be stored.
    std::atomic_bool first = true;
    // The drop's first write waits until the rename is stored; the write after it is refused.
    store->gate = [&](const QString& operation) {
        if (operation == "updateTask" && first.exchange(false)) {
            held.release();
            release.acquire();
        }
    };
    // The rename passes the gate while the drop's first write is held, so the rename counts as the
    // first updateTask and the held write as the second, the one refused.
    store->failOn("updateTask", 2, "Offline.");
    auto team = std::make_shared<::testing::NiceMock<MockTeamStore>>();
    TaskBoardModel board(TaskListContext::personal(), store, team);
    {
        // Only the load runs inline, so the tasks are there when the scope ends. The drop must
        // come after it: run inline, its first write would block this thread in the gate, and
        // nothing would be left to release it.
        InlineAsyncScope inlineLoad;
        board.load();
    }
    // Returns a copy, since the board's list may change while the test waits. A title that is not
    // there gives a default task with a null id, which is what the wait for the rename checks.
    const auto task = [&](const QString& title) {
        const auto found = std::find_if(board.tasks().cbegin(), board.tasks().cend(),
                                        [&](const YTask& t) { return t.title == title; });
        return found == board.tasks().cend() ? YTask() : *found;
    };

    board.moveTask(task("C").id, task("A").id);
    // From here the drop's first write is known to be inside the gate, so the rename below cannot
    // overtake it and be the call that is held.
    ASSERT_TRUE(held.tryAcquire(1, 5000));
    // The new order shows while no write has finished yet.
    EXPECT_EQ(titles(board.openTasks()), (QStringList{"C", "A", "B"}));
    board.updateTitle(task("B"), "Renamed");
    // Waiting this way keeps the event loop running, so a result handed back to this thread can
    // reach the board.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !task("Renamed").id.isNull(); }, 5000));
    release.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.errorMessage().has_value(); }, 5000));
    // The workers use the semaphores and the flag above through the gate, so the pool has to be
    // idle before these locals go away.
    ASSERT_TRUE(asyncPool().waitForDone(5000));

    EXPECT_EQ(board.errorMessage(), "Offline.");
    // B keeps its new title and its old middle place: restoring the whole list as it was before
    // the drop would bring the old title back.
    EXPECT_EQ(titles(board.openTasks()), (QStringList{"A", "Renamed", "C"}));
    EXPECT_EQ(task("C").position, 2);
}

// Every row starts with the message "earlier" on the board. An edit that is stored clears it, one
// that has nothing to send leaves it, and one the board or the store does not honour replaces it
// with its own.
TEST_F(TaskBoardTest, EditsSendOnlyTheirFields)
{
    const YTaskCategory work = category("Work");
    const QUuid project = QUuid::createUuid();
    // Written in capitals on purpose of the row that expects the id in lower case: the text is
    // parsed to a value, and the call must carry the lower-case form.
    const QUuid person = QUuid::fromString(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    const QDateTime due(QDate(2026, 4, 1), QTime(7, 30), QTimeZone::utc());
    const QString workId = work.id.toString(QUuid::WithoutBraces);
    using Edit = std::function<void(TaskBoardModel&, const YTask&)>;
    struct Case {
        const char* name;
        T task;
        Edit edit;
        QStringList calls;
        std::optional<QString> message;
        bool storeKeepsAssignees = true;
    };
    const Case cases[] = {
        {"title trimmed", T("Old"), [](auto& b, auto& t) { b.updateTitle(t, " New "); },
         {R"(updateTask Old {"title":"New"})"}, std::nullopt},
        {"same title with blanks", T("Old"), [](auto& b, auto& t) { b.updateTitle(t, " Old\n"); }, {}, "earlier"},
        {"blank title", T("Old"), [](auto& b, auto& t) { b.updateTitle(t, " "); }, {}, "earlier"},
        {"category set", T("t"), [&](auto& b, auto& t) { b.updateCategory(t, work.id); },
         {R"(updateTask t {"categoryId":")" + workId + R"("})"}, std::nullopt},
        {"category cleared", T("t").category(work.id), [](auto& b, auto& t) { b.updateCategory(t, std::nullopt); },
         {R"(updateTask t {"categoryId":null})"}, std::nullopt},
        {"category of another list", T("t"), [](auto& b, auto& t) { b.updateCategory(t, QUuid::createUuid()); }, {},
         TaskBoardModel::foreignCategoryMessage()},
        {"assignee, lower-case id", T("t").project(project), [&](auto& b, auto& t) { b.updateAssignee(t, person); },
         {R"(updateTask t {"assigneeUserId":"0f8fad5b-d9cb-469f-a165-70867728950e"})"}, std::nullopt},
        {"assignee cleared", T("t").project(project), [](auto& b, auto& t) { b.updateAssignee(t, std::nullopt); },
         {R"(updateTask t {"assigneeUserId":null})"}, std::nullopt},
        {"assignee the store does not keep", T("t").project(project),
         [&](auto& b, auto& t) { b.updateAssignee(t, person); },
         {R"(updateTask t {"assigneeUserId":"0f8fad5b-d9cb-469f-a165-70867728950e"})"},
         TaskBoardModel::assigneeNotKeptMessage(), false},
        {"no assignee where none is kept", T("t").project(project),
         [](auto& b, auto& t) { b.updateAssignee(t, std::nullopt); }, {R"(updateTask t {"assigneeUserId":null})"},
         std::nullopt, false},
        {"no assignee on a personal task", T("t"), [&](auto& b, auto& t) { b.updateAssignee(t, person); }, {}, "earlier"},
        {"a rule reopens a done task", T("t").status(YTaskStatus::done),
         [&](auto& b, auto& t) { b.updateSchedule(t, due, QStringLiteral("FREQ=DAILY")); },
         {R"(updateTask t {"dueAt":"2026-04-01T07:30:00.000Z","recurrence":"FREQ=DAILY","status":"todo"})"},
         std::nullopt},
        {"no rule leaves the status", T("t").status(YTaskStatus::done),
         [](auto& b, auto& t) { b.updateSchedule(t, std::nullopt, std::nullopt); },
         {R"(updateTask t {"dueAt":null,"recurrence":null})"}, std::nullopt},
        {"row menu: same status", T("t").status(YTaskStatus::inProgress),
         [](auto& b, auto& t) { b.setStatus(t, YTaskStatus::inProgress); }, {}, "earlier"},
        {"row menu: done on a repeating task", T("t").rule("FREQ=DAILY"),
         [](auto& b, auto& t) { b.setStatus(t, YTaskStatus::done); }, {}, "earlier"},
        {"row menu: in progress", T("t"), [](auto& b, auto& t) { b.setStatus(t, YTaskStatus::inProgress); },
         {R"(updateTask t {"status":"in_progress"})"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->tasks = {c.task};
        store->categories = {work};
        store->keepsAssignees = c.storeKeepsAssignees;
        TaskBoardModel& b = board();
        // A message left by an earlier failure, which a success clears.
        store->failOn("deleteTask", 1, "earlier");
        b.deleteTask(b.tasks().first());
        // Drops the refused delete from the record, so that only the edit's own calls are
        // compared.
        store->clearCalls();
        c.edit(b, b.tasks().first());
        EXPECT_EQ(store->calls(), c.calls);
        EXPECT_EQ(b.errorMessage(), c.message);
    }
}

// A refused edit must not leave the new title on the board, and the store's message is shown word
// for word.
TEST_F(TaskBoardTest, AnEditTheStoreRefusesLeavesTheTask)
{
    store->tasks = {T("Old")};
    TaskBoardModel& b = board();
    store->failOn("updateTask", 1, "Choose a category from this task list.");
    b.updateTitle(b.tasks().first(), "New");
    EXPECT_EQ(b.errorMessage(), "Choose a category from this task list.");
    EXPECT_EQ(titles(b.tasks()), QStringList{"Old"});
}

TEST_F(TaskBoardTest, DeletingATask)
{
    struct Case {
        const char* name;
        const char* deleted;
        bool storeFails;
        QStringList left;
        bool selectionKept;
    };
    // A is selected in every row. The selection goes only when the selected task is really
    // deleted; a refused delete keeps the task, its selection and adds a message.
    const Case cases[] = {
        {"the selected task", "A", false, {"B"}, false},
        {"another task", "B", false, {"A"}, true},
        {"store refuses", "A", true, {"A", "B"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->tasks = {T("A"), T("B")};
        TaskBoardModel& b = board();
        // Selected anew for each row, because the first one ends with nothing selected.
        b.setSelectedTaskId(shown("A").id);
        if (c.storeFails)
            store->failOn("deleteTask");
        b.deleteTask(shown(c.deleted));
        EXPECT_EQ(titles(b.tasks()), c.left);
        EXPECT_EQ(b.selectedTaskId().has_value(), c.selectionKept);
        EXPECT_EQ(b.errorMessage().has_value(), c.storeFails);
    }
}

} // namespace
} // namespace yorvane::test
