// The board screen's lines and state: flat and time-of-day tables, the states that stand in for rows, the
// project status filters, the inspector's width and the row clicks, the composer and the inspector's
// presenter. Today is Tuesday 2026-03-10, 09:00 in Berlin.

#include "task_board_fixture.h"

#include "features/tasks/table_composer_model.h"
#include "features/tasks/task_board_screen.h"
#include "features/tasks/task_detail_panel_model.h"
#include "model/scoped_device_zone.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// A moment in March 2026 on the Berlin clock, so that tests name just the day and the hour. Berlin
// is one hour ahead of UTC on these days: at(12, 14, 30) is 13:30 UTC, which is 09:30 in New York,
// already on summer time.
QDateTime at(int day, int hour, int minute = 0) { return QDateTime(QDate(2026, 3, day), QTime(hour, minute), kBerlin); }

// Puts a screen on top of the board that the base fixture keeps in `model`. A test fills `store`,
// then calls board(), then screen(), and reads the outcome through lines(): the screen is handed
// the board as it stands at that moment.
class TaskBoardScreenTest : public TaskBoardTest {
protected:
    void SetUp() override
    {
        TaskBoardTest::SetUp();
        // The user defaults of these tests live in a folder of their own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, defaults.path());
        // Values written by one test, such as a panel width or a tab order, must not be read back
        // by the next.
        QSettings().clear();
    }

    // Replaces the screen with a new one on the current board. The reference holds until the next
    // call, which destroys the screen it refers to. The view gets a plain pointer; `model` goes on
    // owning the board.
    TaskBoardScreen& screen(const QString& grouping = u"flat"_s)
    {
        view = std::make_unique<TaskBoardScreen>();
        // The tester is attached before the grouping and the board are set, so it also checks the
        // row changes that these two calls cause. A broken model rule is reported as a warning in
        // the log, not as a failed test.
        tester = std::make_unique<QAbstractItemModelTester>(view->entryRows(),
                                                            QAbstractItemModelTester::FailureReportingMode::Warning);
        view->setGrouping(grouping);
        view->setBoard(model.get());
        return *view;
    }

    // The lines as "kind" or "kind:detail", cards closed with "|".
    QStringList lines() const
    {
        // A kind without a branch below, such as "columns", stays as the bare word. An "empty"
        // line reads as its own title when it has one; without one it reads "filtered" or
        // "default", so the expected lists can tell the reasons apart.
        QStringList out;
        for (const TaskTableEntry& e : view->entries()) {
            QString text = e.kind;
            if (e.kind == u"row")
                text += u':' + QString::number(e.index) + u' ' + e.task.title;
            else if (e.kind == u"bucket")
                text += u':' + e.bucketLabel + u' ' + e.bucketCountText;
            else if (e.kind == u"empty")
                text += u':' + (e.emptyTitle.isEmpty() ? (e.emptyFiltered ? u"filtered"_s : u"default"_s) : e.emptyTitle);
            else if (e.kind == u"error")
                text += u':' + e.message;
            // The mark goes on whichever line closes the card, which may be a header: a folded
            // bucket reads "bucket:Morning · 2 items |".
            if (e.cardBottom)
                text += u" |"_s;
            out.append(text);
        }
        return out;
    }

    QTemporaryDir defaults;
    // Destroyed before the base fixture's members, so the screen is gone before the board it
    // points to.
    std::unique_ptr<TaskBoardScreen> view;
    // Declared after `view` because members are destroyed in reverse order: the tester must let go
    // of the rows before the screen that owns them goes.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(TaskBoardScreenTest, FlatAndTimeOfDayTables)
{
    // The times sit on the edges of the buckets: 06:00 and 11:59 are both morning, 12:00 is noon,
    // 21:59 is still evening, and 22:00 belongs to no part of the day and joins the undated task
    // under Anytime.
    store->tasks = {T("Anytime task", 0),           T("Breakfast", 1).due(at(12, 6)),  T("Late", 2).due(at(12, 22)),
                    T("Lunch", 3).due(at(12, 12)),  T("Call", 4).due(at(12, 11, 59)), T("Dinner", 5).due(at(12, 21, 59)),
                    T("Done", 6).status(YTaskStatus::done)};
    board();
    screen();
    // The flat table keeps the order of the positions, whatever the due times are, and leaves out
    // the completed task.
    EXPECT_EQ(lines(), (QStringList{u"columns"_s, u"row:1 Anytime task"_s, u"row:2 Breakfast"_s, u"row:3 Late"_s,
                                    u"row:4 Lunch"_s, u"row:5 Call"_s, u"row:6 Dinner |"_s}));

    view->setGrouping(u"dailyRhythm"_s);
    // Row numbers begin again at 1 in each bucket, and the last row of each bucket closes its
    // card.
    EXPECT_EQ(lines(), (QStringList{u"bucket:Morning · 2 items"_s, u"row:1 Breakfast"_s, u"row:2 Call |"_s,
                                    u"bucket:Noon · 1 item"_s, u"row:1 Lunch |"_s, u"bucket:Evening · 1 item"_s,
                                    u"row:1 Dinner |"_s, u"bucket:Anytime · 2 items"_s, u"row:1 Anytime task"_s,
                                    u"row:2 Late |"_s}));
    EXPECT_EQ(view->entries().at(0).gapAbove, 0);
    // Entry 3 is the Noon header: entries 0 to 2 are the Morning header and its two rows.
    EXPECT_GT(view->entries().at(3).gapAbove, 0) << "cards after the first stand apart";

    view->toggleBucket(u"morning"_s);
    // The folded header keeps its count of 2 although its rows are gone, and Noon follows it
    // directly.
    EXPECT_EQ(lines().mid(0, 2), (QStringList{u"bucket:Morning · 2 items |"_s, u"bucket:Noon · 1 item"_s}));
    EXPECT_FALSE(view->entries().at(0).expanded);

    view->setLanguageCode(u"de"_s);
    // The words are made anew for the language while the bucket stays folded, so entry 0 is still
    // the Morning header.
    EXPECT_EQ(view->entries().at(0).bucketCountText, u"· 2 Einträge"_s);
}

// A board left open past the person's midnight, or through a change of their zone, draws its rows again: an
// unchanged task's date cell reads the new day's words and the new zone's time, as a fresh board would.
TEST_F(TaskBoardScreenTest, RowsAreDrawnAgainAtTheNewDayAndAfterAChangeOfZone)
{
    store->tasks = {T("Call the printer", 0).due(at(11, 10))};
    board();
    screen();
    // Watches the row model itself, since a view draws a row again when dataChanged names it;
    // correct values in entries() alone would not show that.
    QSignalSpy redrawn(view->entryRows(), &QAbstractItemModel::dataChanged);
    // Both parts of the first row's date cell as one string. An empty string means that no row was
    // shown at all.
    const auto cell = [&] {
        for (const TaskTableEntry& e : view->entries()) {
            if (e.kind == u"row") {
                const taskrow::DateCell date = e.date();
                return date.line1 + u' ' + date.line2.value_or(QString());
            }
        }
        return QString();
    };
    // Several passes, because a handler that runs in one pass may queue more work for the next,
    // and the counts below must be read after all of that.
    const auto runEvents = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    };
    runEvents();
    // Signals from the first drawing are dropped here. The spy is not cleared again, so the counts
    // below add up: 1 after midnight, 2 after the change of zone.
    redrawn.clear();
    EXPECT_EQ(cell(), u"Tomorrow 10:00"_s);

    // Time passes: nothing is called by hand.
    setNow(QDateTime(QDate(2026, 3, 11), QTime(0, 0, 30), kBerlin));
    runEvents();
    EXPECT_EQ(redrawn.count(), 1) << "the row is drawn again";
    // The task is now due today, so the day's name gives way to the part of the day.
    EXPECT_EQ(cell(), u"Morning 10:00"_s);

    // 00:00:30 on 11 March in Berlin is 19:00:30 on 10 March in New York, and the due time of
    // 10:00 becomes 05:00 on the 11th. The same instant therefore reads "Tomorrow" again.
    const ScopedPersonZone person("America/New_York");
    runEvents();
    EXPECT_EQ(redrawn.count(), 2) << "the row is drawn again in the new zone";
    EXPECT_EQ(cell(), u"Tomorrow 05:00"_s) << "New York is still on 10 March";
    EXPECT_EQ(model->today(), u"2026-03-10"_s);
}

// Where the keyboard goes when a row leaves: the shown rows on either side of it, past the card headers and the
// rows of a folded card, and the line that shows a task's row.
TEST_F(TaskBoardScreenTest, RowsBesideARowPassOverHeadersAndFoldedCards)
{
    store->tasks = {T("Anytime task", 0), T("Breakfast", 1).due(at(12, 6)), T("Late", 2).due(at(12, 22)),
                    T("Lunch", 3).due(at(12, 12)), T("Call", 4).due(at(12, 11, 59)), T("Dinner", 5).due(at(12, 21, 59))};
    board();
    // With Noon folded, the shown rows run Breakfast, Call, Dinner, Anytime task, Late. Lunch
    // exists on the board but has no line.
    screen(u"dailyRhythm"_s).toggleBucket(u"noon"_s);
    // An unknown title comes back unchanged. The case "Nothing" relies on this: it hands
    // rowsBeside() a string that is no task's id.
    const auto idOf = [&](const QString& title) {
        for (const YTask& task : model->tasks()) {
            if (task.title == title)
                return task.id.toString(QUuid::WithoutBraces);
        }
        return title;
    };
    const auto titleOf = [&](const QString& id) {
        for (const YTask& task : model->tasks()) {
            if (task.id.toString(QUuid::WithoutBraces) == id)
                return task.title;
        }
        return id;
    };
    struct Case {
        QString row;
        // The row after comes first, then the row before; an empty string means there is none on
        // that side.
        QStringList beside;
    };
    // Call and Dinner are neighbours although the Noon header, its hidden Lunch and the Evening
    // header lie between them. Breakfast has nothing before it and Late nothing after it. A hidden
    // row and an unknown one both get two empty strings.
    for (const Case& c : {Case{u"Breakfast"_s, {u"Call"_s, u""_s}}, Case{u"Call"_s, {u"Dinner"_s, u"Breakfast"_s}},
                          Case{u"Dinner"_s, {u"Anytime task"_s, u"Call"_s}}, Case{u"Late"_s, {u""_s, u"Anytime task"_s}},
                          Case{u"Lunch"_s, {u""_s, u""_s}}, Case{u"Nothing"_s, {u""_s, u""_s}}}) {
        SCOPED_TRACE(c.row.toStdString());
        QStringList beside = view->rowsBeside(idOf(c.row));
        // Ids are turned into titles for readable failures; an empty id stays empty, as it stands
        // for a missing neighbour.
        for (QString& id : beside)
            id = id.isEmpty() ? id : titleOf(id);
        EXPECT_EQ(beside, c.beside);
    }
    const int dinner = view->lineOfTask(idOf(u"Dinner"_s));
    // The line is used as an index next, so a -1 must stop the test here.
    ASSERT_GE(dinner, 0);
    EXPECT_EQ(view->entries().at(dinner).task.title, u"Dinner"_s);
    EXPECT_EQ(view->lineOfTask(idOf(u"Lunch"_s)), -1) << "a folded card shows no row";
    EXPECT_EQ(view->lineOfTask(QString()), -1);
}

TEST_F(TaskBoardScreenTest, StatesThatStandInForRows)
{
    struct Case {
        const char* name;
        QList<YTask> tasks;
        // Runs once the board and the screen exist, because it changes both. It may be left empty,
        // and calling an empty std::function would throw, hence the check in the loop.
        std::function<void(TaskBoardModel&, TaskBoardScreen&)> setUp;
        QStringList expected;
    };
    // The filter in the second case is a freshly made id that no task carries, so the list is
    // empty because of the filter and not for lack of tasks. The last case shows that the
    // time-of-day grouping draws no bucket headers when there are no tasks.
    const Case cases[] = {
        {"empty list", {}, {}, {u"columns"_s, u"empty:default |"_s}},
        {"everything filtered away", {T("a")},
         [](TaskBoardModel& m, TaskBoardScreen&) { m.setCategoryFilter(QUuid::createUuid()); },
         {u"columns"_s, u"empty:filtered |"_s}},
        {"showing completed, none", {T("a")}, [](TaskBoardModel&, TaskBoardScreen& s) { s.setShowCompleted(true); },
         {u"columns"_s, u"empty:No completed tasks |"_s}},
        {"rhythm grouping falls back to the flat empty state", {},
         [](TaskBoardModel&, TaskBoardScreen& s) { s.setGrouping(u"dailyRhythm"_s); },
         {u"columns"_s, u"empty:default |"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from default settings, whatever the one before it left stored.
        QSettings().clear();
        store->tasks = c.tasks;
        board();
        screen();
        if (c.setUp)
            c.setUp(*model, *view);
        EXPECT_EQ(lines(), c.expected);
    }

    store = std::make_shared<FakeTaskStore>();
    // The failure is arranged on a new store before board() is called, so that the board's first
    // listing meets it. The error then stands alone: even the column header is left out.
    store->failOn(u"listTasks"_s, 1, u"The connection was lost."_s);
    board();
    screen();
    EXPECT_EQ(lines(), QStringList{u"error:The connection was lost. |"_s});
}

TEST_F(TaskBoardScreenTest, ProjectStatusFilters)
{
    const QUuid project = QUuid::createUuid();
    // Overdue goes by the day and not by the instant. It is 09:00 on the 10th: a task due at 00:00
    // that day is nine hours past and still upcoming, while 23:59 on the 9th is overdue. A task
    // without a date counts as upcoming.
    store->tasks = {T("No date", 0).project(project), T("Yesterday", 1).project(project).due(at(9, 23, 59)),
                    T("Today's first instant", 2).project(project).due(at(10, 0)),
                    T("Done", 3).project(project).status(YTaskStatus::done)};
    board(project);
    screen();
    ASSERT_TRUE(view->usesProjectStatusFilters());
    struct Case {
        const char* filter;
        QStringList rows;
        bool completedRows;
    };
    const Case cases[] = {{"upcoming", {u"No date"_s, u"Today's first instant"_s}, false},
                          {"overdue", {u"Yesterday"_s}, false},
                          {"completed", {u"Done"_s}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        view->setProjectStatusFilter(QString::fromUtf8(c.filter));
        EXPECT_EQ(titles(view->snapshot().visibleTasks), c.rows);
        EXPECT_EQ(view->snapshot().displaysCompletedRows, c.completedRows);
        // Completed rows cannot be dragged into another order; open ones can, under either of the
        // other filters.
        EXPECT_EQ(view->entries().last().reorderable, !c.completedRows);
        // The three counts describe the whole project, so they stay 2, 1 and 1 whichever filter is
        // chosen.
        EXPECT_EQ((std::tuple{view->upcomingCount(), view->overdueCount(), view->completedCount()}), (std::tuple{2, 1, 1}));
    }
    // The open count takes in the overdue task: 2 upcoming and 1 overdue make 3, and the completed
    // one brings the total to 4.
    EXPECT_EQ(view->statusSummary().toMap(),
              (QVariantMap{{u"openCount"_s, 3}, {u"completedDoneCount"_s, 1}, {u"completedTotalCount"_s, 4}}));

    view->setShowsCompletedToggleInToolbar(false);
    EXPECT_FALSE(view->usesProjectStatusFilters());
    // Without the project filters nothing is set apart as overdue, so all 3 open tasks are counted
    // as upcoming.
    EXPECT_EQ((std::tuple{view->upcomingCount(), view->overdueCount(), view->completedCount()}), (std::tuple{3, 0, 1}));
}

TEST_F(TaskBoardScreenTest, RowClicksSelectAndTheInspectorKeepsItsWidth)
{
    store->tasks = {T("a", 0), T("b", 1)};
    board();
    screen();
    const QString a = model->tasks().at(0).id.toString();
    view->selectTask(a);
    EXPECT_EQ(model->selectedTaskId(), model->tasks().at(0).id);
    // Entry 0 is the column header, so entry 1 is the first task.
    EXPECT_TRUE(view->entries().at(1).isSelected);
    view->selectTask(a);
    EXPECT_FALSE(model->selectedTaskId().has_value()) << "clicking the selected row clears the selection";
    // While the panel is suppressed, a click on a row leaves the selection empty.
    view->setSuppressesDetailPanel(true);
    view->selectTask(a);
    EXPECT_FALSE(model->selectedTaskId().has_value());

    struct Case {
        double available;
        double stored;
        double shown;
    };
    // The stored width is shown when there is room: 380 of 1000. A narrow window reduces it, 700
    // to 336 in a width of 800, but not below 300, as the width of 600 shows. A wide window still
    // stops at 720.
    const Case widths[] = {{1000, 380, 380}, {600, 500, 300}, {800, 700, 336}, {2000, 900, 720}};
    for (const Case& c : widths) {
        SCOPED_TRACE(testing::Message() << c.available << " / " << c.stored);
        QSettings().setValue(u"yorvane.taskPanel.width"_s, c.stored);
        // Made after the width is stored, so that it starts from that value.
        TaskBoardScreen fresh;
        fresh.setAvailableWidth(c.available);
        EXPECT_EQ(fresh.inspectorWidth(), c.shown);
    }

    QSettings().setValue(u"yorvane.taskPanel.width"_s, 380);
    TaskBoardScreen fresh;
    // Wide enough for the full 720, so the limits met below are those of the panel and not of the
    // window.
    fresh.setAvailableWidth(2000);
    QSignalSpy shownWidth(&fresh, &TaskBoardScreen::inspectorWidthChanged);
    // A negative distance widens the panel: 380 + 1000 is held at 720. The drag to +1000 gives 380
    // - 1000, which is held at 300.
    fresh.dragPanel(-1000);
    EXPECT_EQ(fresh.panelWidth(), 720);
    EXPECT_EQ(fresh.inspectorWidth(), 720) << "the shown width follows the handle";
    fresh.dragPanel(1000);
    EXPECT_EQ(fresh.panelWidth(), 300) << "the drag measures from where it began";
    EXPECT_EQ(fresh.inspectorWidth(), 300);
    EXPECT_EQ(shownWidth.count(), 2);
    // The end of the drag is part of the sequence: the stored width is read after it, and it is
    // the last width shown.
    fresh.endPanelDrag();
    EXPECT_EQ(QSettings().value(u"yorvane.taskPanel.width"_s).toDouble(), 300);
}

TEST_F(TaskBoardScreenTest, ASelectionChangeUpdatesLinesInPlace)
{
    store->tasks = {T("a", 0), T("b", 1)};
    board();
    screen();
    // A reset makes an item view rebuild its rows, so a selection has to arrive as a change of
    // existing rows. Nothing was selected before, so one dataChanged is enough.
    QSignalSpy resets(view->entryRows(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(view->entryRows(), &QAbstractItemModel::dataChanged);
    model->setSelectedTaskId(model->tasks().at(1).id);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(TaskBoardScreenTest, DraggedRowsDropOnAnother)
{
    store->tasks = {T("a", 0), T("b", 1), T("c", 2)};
    board();
    screen();
    view->dropOn(model->tasks().at(0).id.toString());
    EXPECT_EQ(titles(model->openTasks()), (QStringList{u"a"_s, u"b"_s, u"c"_s})) << "no drag, no move";
    // The dragged id is set first and the drop names the target. The dragged row takes the
    // target's place and the others move down: c dropped on a gives c, a, b.
    view->setDraggedTaskId(model->tasks().at(2).id.toString());
    view->dropOn(model->tasks().at(0).id.toString());
    EXPECT_EQ(titles(model->openTasks()), (QStringList{u"c"_s, u"a"_s, u"b"_s}));
    // The drop uses up the drag, so a later drop without a new drag moves nothing.
    EXPECT_TRUE(view->draggedTaskId().isEmpty());
}

// One operation is published once: a drop shows at once and then what the store returned, however many tasks
// it renumbered; a tick marks the task busy, stores it and clears the mark in one publication.
TEST_F(TaskBoardScreenTest, AnOperationIsPublishedOnce)
{
    struct Case {
        const char* name;
        std::function<void(TaskBoardModel&, TaskBoardScreen&)> act;
        QStringList open;
        // Expected both for the board's own signal and for the screen's summary signal: the screen
        // must derive its lines once for each publication, no more.
        int publications;
    };
    const QList<Case> cases{
        {"a drop of the last task on the first",
         [](TaskBoardModel& board, TaskBoardScreen& view) {
             view.setDraggedTaskId(board.openTasks().last().id.toString());
             view.dropOn(board.openTasks().first().id.toString());
         },
         {u"d"_s, u"a"_s, u"b"_s, u"c"_s},
         2},
        {"a tick", [](TaskBoardModel& board, TaskBoardScreen&) { board.toggleCompletion(board.openTasks().at(1)); },
         {u"a"_s, u"c"_s, u"d"_s},
         1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The tester goes before the rows it watches, and the old screen goes before board() is
        // called again for the next case.
        tester.reset();
        view.reset();
        store->tasks = {T("a", 0), T("b", 1), T("c", 2), T("d", 3)};
        board();
        screen();
        // The spies are attached after loading, so the signals of board() and screen() are not
        // counted.
        QSignalSpy published(model.get(), &TaskBoardModel::changed);
        QSignalSpy derived(view.get(), &TaskBoardScreen::summaryChanged);
        row.act(*model, *view);
        EXPECT_EQ(titles(model->openTasks()), row.open);
        EXPECT_EQ(published.count(), row.publications);
        EXPECT_EQ(derived.count(), row.publications);
    }
}

// Needs the board and its store but no screen; the composer model is driven directly, as the form
// would drive it.
class TableComposer : public TaskBoardTest {};

TEST_F(TableComposer, SubmitsWhatTheFormHolds)
{
    const YTaskCategory errands = category(u"Errands"_s);
    // The category is in the store before board() is called, so the board can list it.
    store->categories = {errands};
    board();
    struct Case {
        const char* name;
        std::function<void(TableComposerModel&)> fill;
        QStringList calls; // the tasks stored: title | category | due | rule | checklist
    };
    const Case cases[] = {
        {"blank title: nothing", [](auto& c) { c.setTitle(u"  \n "_s); }, {}},
        {"plain", [](auto& c) { c.setTitle(u"  Call mum "_s); },
         {u"Call mum | - | - | - | "_s}},
        {"category, weekly from tomorrow, checklist with the line left in the field",
         [&](auto& c) {
             // Choosing a repeat without a date fills in tomorrow at 09:00. Tomorrow is Wednesday
             // 11 March, hence BYDAY=WE. The checklist lines are trimmed, the blank one is not
             // added, and " second", never added by hand, is taken along by submit().
             c.setTitle(u"Plan"_s);
             c.setCategoryId(errands.id.toString());
             c.setRepeat(u"weekly"_s);
             c.setChecklistDraft(u"  first "_s);
             c.addChecklistLine();
             c.setChecklistDraft(u"   "_s);
             c.addChecklistLine();
             c.setChecklistDraft(u" second"_s);
         },
         {u"Plan | Errands | 2026-03-11 09:00 | FREQ=WEEKLY;BYDAY=WE | first, second"_s}},
        {"repeat with the date cleared keeps only the rule",
         [](auto& c) {
             // The order matters: setRepeat() fills in a date, and clearing it afterwards must
             // leave the rule as it is.
             c.setTitle(u"Water"_s);
             c.setRepeat(u"daily"_s);
             c.clearDueDate();
         },
         {u"Water | - | - | FREQ=DAILY | "_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->tasks.clear();
        board();
        TableComposerModel composer;
        composer.setBoard(model.get());
        // Opened first, so that finding it closed after submit() means something.
        composer.expand();
        c.fill(composer);
        composer.submit();
        QStringList created;
        for (const YTask& task : store->tasks) {
            QStringList items;
            // Items are put in checklist order before they are joined, so the comparison does not
            // depend on how the store holds them.
            for (const YChecklistItem& item : TaskBoardModel::sortedInChecklistOrder(task.checklistItems))
                items.append(item.title);
            created.append(task.title + u" | "_s + (task.categoryId == errands.id ? u"Errands"_s : u"-"_s) + u" | "_s
                           + (task.dueAt ? task.dueAt->toTimeZone(kBerlin).toString(u"yyyy-MM-dd HH:mm"_s) : u"-"_s)
                           + u" | "_s + task.recurrence.value_or(u"-"_s) + u" | "_s + items.join(u", "_s));
        }
        EXPECT_EQ(created, c.calls);
        // The form is expected to close and empty itself after a task was stored; the blank title
        // stores none and is left out of this check.
        if (!c.calls.isEmpty()) {
            EXPECT_FALSE(composer.expanded());
            EXPECT_TRUE(composer.title().isEmpty());
            EXPECT_TRUE(composer.checklist().isEmpty());
        }
    }
}

TEST_F(TableComposer, LabelsOfTheOptionRow)
{
    board();
    TableComposerModel composer;
    composer.setBoard(model.get());
    EXPECT_EQ((QStringList{composer.categoryText(), composer.dateText(), composer.timeText(), composer.repeatText()}),
              (QStringList{u"Category"_s, u"Date"_s, u"Time"_s, u"Repeat"_s}));
    composer.setCategoryId(QUuid::createUuid().toString());
    EXPECT_EQ(composer.categoryText(), u"Category"_s) << "an id no longer listed reads as the placeholder";
    // No date was chosen, so the repeat brings its own: 11 March at 09:00, and the monthly label
    // takes its day from that date.
    composer.setRepeat(u"monthly"_s);
    EXPECT_EQ((QStringList{composer.dateText(), composer.timeText(), composer.repeatText()}),
              (QStringList{u"11 Mar"_s, u"09:00"_s, u"Monthly on day 11"_s}));
    composer.setRepeat(u"none"_s);
    EXPECT_TRUE(composer.dueEnabled()) << "\"Does not repeat\" keeps the date";
}

// Builds on the screen's fixture for its settings folder, since the panel keeps its chosen tab and
// tab order there.
class TaskDetailPanel : public TaskBoardScreenTest {};

TEST_F(TaskDetailPanel, TabOrderIsRepairedAndReordered)
{
    // Known names keep their order, repeated and unknown ones are dropped, and missing tabs follow
    // in the default order. Names must match exactly: in "Notes, schedule" the capital and the
    // space make both unknown, which leaves the default order.
    const std::pair<const char*, const char*> orders[] = {
        {"", "checklist,notes,schedule"},       {"schedule", "schedule,checklist,notes"},
        {"notes,notes,other", "notes,checklist,schedule"}, {"Notes, schedule", "checklist,notes,schedule"},
        {",,schedule,", "schedule,checklist,notes"}};
    for (const auto& [raw, expected] : orders)
        EXPECT_EQ(TaskDetailPanelModel::normalizedTabOrder(QString::fromUtf8(raw)).join(u','), QString::fromUtf8(expected))
            << raw;

    const QStringList order{u"checklist"_s, u"notes"_s, u"schedule"_s};
    // The dragged tab ends up where the target was. Moved to the right it lands after the target,
    // as checklist on notes shows; moved to the left it lands before it. A tab dropped on itself
    // changes nothing.
    const std::tuple<const char*, const char*, const char*> moves[] = {
        {"checklist", "schedule", "notes,schedule,checklist"},
        {"schedule", "checklist", "schedule,checklist,notes"},
        {"checklist", "notes", "notes,checklist,schedule"},
        {"notes", "notes", "checklist,notes,schedule"}};
    for (const auto& [dragged, target, expected] : moves)
        EXPECT_EQ(TaskDetailPanelModel::movedTab(order, QString::fromUtf8(dragged), QString::fromUtf8(target)).join(u','),
                  QString::fromUtf8(expected))
            << dragged << " on " << target;

    QSettings().setValue(u"yorvane.taskPanel.selectedTab"_s, u"Notes"_s);
    QSettings().setValue(u"yorvane.taskPanel.tabOrder"_s, u"schedule"_s);
    TaskDetailPanelModel panel;
    // "Notes" is not a known tab, so the panel falls back to the first default one. The repaired
    // values are read from the settings after syncDrafts().
    EXPECT_EQ(panel.selectedTab(), u"checklist"_s);
    panel.syncDrafts();
    EXPECT_EQ(QSettings().value(u"yorvane.taskPanel.selectedTab"_s).toString(), u"checklist"_s);
    EXPECT_EQ(QSettings().value(u"yorvane.taskPanel.tabOrder"_s).toString(), u"schedule,checklist,notes"_s);
}

TEST_F(TaskDetailPanel, TitleIsSavedOnReturnAndWhenLeft)
{
    store->tasks = {T("Old", 0)};
    board();
    TaskDetailPanelModel panel;
    panel.setBoard(model.get());
    panel.setTaskId(model->tasks().at(0).id.toString());
    EXPECT_EQ(panel.titleDraft(), u"Old"_s);
    panel.setTitleDraft(u"   "_s);
    panel.commitTitle();
    // A blank title is not saved: the task keeps its old one while the draft stays as typed.
    EXPECT_EQ(model->tasks().at(0).title, u"Old"_s);
    EXPECT_EQ(panel.titleDraft(), u"   "_s) << "a blank title stays in the field";
    panel.setTitleDraft(u"New "_s);
    panel.commitTitle(); // the field calls it on Return and on losing focus alike
    EXPECT_EQ(model->tasks().at(0).title, u"New"_s);

    store->tasks.append(T("Other", 1));
    // The task was added to the store behind the board's back, so the board has to load again
    // before the panel can switch to it.
    model->load();
    panel.setTitleDraft(u"Newer"_s);
    // The draft "Newer" was never committed by hand. Setting another task saves it to the task
    // being left, and then takes up the new task's title.
    panel.setTaskId(stored(u"Other"_s).id.toString());
    EXPECT_EQ(stored(u"Newer"_s).position, 0) << "switching tasks keeps what was typed for the first";
    EXPECT_EQ(panel.titleDraft(), u"Other"_s);
}

// The checklist's "done of all" is one row of the language, which sets the order of the two counts.
TEST_F(TaskDetailPanel, ChecklistCountReadsInThePersonsLanguage)
{
    store->tasks = {T("a").item(u"one"_s, 0, true).item(u"two"_s, 1).item(u"three"_s, 2)};
    board();
    TaskDetailPanelModel panel;
    panel.setBoard(model.get());
    panel.setTaskId(store->tasks.at(0).id.toString());
    // Japanese names the total before the done count, so the text cannot be put together from the
    // two numbers in a fixed order.
    const struct {
        const char* language;
        QString expected;
    } cases[] = {{"en", u"1 of 3"_s}, {"de", u"1 von 3"_s}, {"ja", u"3 件中 1 件"_s}};
    for (const auto& c : cases) {
        panel.setLanguageCode(QString::fromLatin1(c.language));
        EXPECT_EQ(panel.checklistCountText(), c.expected) << c.language;
    }
}

TEST_F(TaskDetailPanel, ScheduleSummaryAndStatus)
{
    struct Case {
        const char* name;
        YTask task;
        // Whether the summary row is drawn. Title and subtitle are checked in either case, as the
        // panel gives them a text even when the row is hidden.
        bool shown;
        QString title;
        QString subtitle;
        QString status;
        // The person's profile zone, when the case sets one; the device is in Berlin.
        const char* person = nullptr;
    };
    // A blank rule reads "Repeats" but does not show the row, whereas an unreadable one does show
    // it under the same general title. In the daily case the task itself is not marked done:
    // "done" comes from the completion recorded for 10 March, which is today.
    const Case cases[] = {
        {"nothing scheduled", T("a"), false, u"Schedule"_s, {}, u"pending"_s},
        {"blank rule", T("a").rule(u"  "_s), false, u"Repeats"_s, u"Repeat is active"_s, u"pending"_s},
        {"weekly, no date", T("a").rule(u"FREQ=WEEKLY"_s).status(YTaskStatus::inProgress), true, u"Weekly"_s,
         u"Repeat is active"_s, u"inProgress"_s},
        {"unreadable rule", T("a").rule(u"SOMETIMES"_s), true, u"Repeats"_s, u"Repeat is active"_s, u"pending"_s},
        {"date only", T("a").due(at(12, 14, 30)).status(YTaskStatus::done), true, u"Thu, 12 Mar 14:30"_s,
         u"Shown in Europe/Berlin"_s, u"done"_s},
        {"date and rule; today's occurrence done", T("a").due(at(3, 8)).rule(u"FREQ=DAILY"_s).completedOn(u"2026-03-10"_s),
         true, u"Tue, 3 Mar 08:00 \u00B7 Daily"_s, u"Shown in Europe/Berlin"_s, u"done"_s},
        // The time and the zone named beside it are the person's, not the device's.
        {"date only, the person in New York", T("a").due(at(12, 14, 30)), true, u"Thu, 12 Mar 09:30"_s,
         u"Shown in America/New_York"_s, u"pending"_s, "America/New_York"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so the zone of one case does not reach the next. It is
        // set before the board and the panel are made.
        std::optional<ScopedPersonZone> person;
        if (c.person)
            person.emplace(c.person);
        store->tasks = {c.task};
        board();
        TaskDetailPanelModel panel;
        panel.setBoard(model.get());
        panel.setTaskId(c.task.id.toString());
        EXPECT_EQ(panel.showsScheduleSummaryRow(), c.shown);
        EXPECT_EQ(panel.scheduleSummaryTitle(), c.title);
        EXPECT_EQ(panel.scheduleSummarySubtitle(), c.subtitle);
        EXPECT_EQ(panel.statusOption(), c.status);
    }
}

// The panel left open through a change of the person's zone tells it: its time and "Shown in …" are the new
// zone's, as when it is opened anew.
TEST_F(TaskDetailPanel, AnOpenPanelFollowsAChangeOfThePersonsZone)
{
    store->tasks = {T("a").due(at(12, 14, 30))};
    board();
    TaskDetailPanelModel panel;
    panel.setBoard(model.get());
    panel.setTaskId(store->tasks.at(0).id.toString());
    EXPECT_EQ(panel.scheduleSummarySubtitle(), u"Shown in Europe/Berlin"_s);
    const auto runEvents = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    };
    // What earlier tests set going is heard before.
    runEvents();
    // Attached after the queue has been emptied, so what it hears comes from the change of zone.
    QSignalSpy told(&panel, &TaskDetailPanelModel::taskChanged);
    const ScopedPersonZone person("America/New_York");
    runEvents();
    // The number of notices is left open; what matters is that at least one arrives before the
    // texts are read again.
    EXPECT_GE(told.count(), 1) << "the view is told to read the panel again";
    EXPECT_EQ(panel.scheduleSummaryTitle(), u"Thu, 12 Mar 09:30"_s);
    EXPECT_EQ(panel.scheduleSummarySubtitle(), u"Shown in America/New_York"_s);
}

TEST_F(TaskDetailPanel, AssigneePicker)
{
    const QUuid project = QUuid::createUuid();
    const YProjectMember owner = member(YProjectMemberRole::owner, u"Zoe Owner"_s, u"zoe@example.com"_s);
    // With a blank name the label falls back to the address, and the initials come from its first
    // part: ann.lee gives AL.
    YProjectMember blank = member(YProjectMemberRole::member, u"  "_s, u"ann.lee@example.com"_s);
    YProjectMember accent = member(YProjectMemberRole::manager, u"Élodie"_s, u"el@example.com"_s);
    // Both members are given the tasks section; the owner is listed without its being set here.
    blank.sections.tasks = true;
    accent.sections.tasks = true;
    YProjectTeam team;
    team.owner = owner;
    team.members = {blank, accent};
    // The local `team` hides the fixture's member of the same name, hence `this->team`. The answer
    // is set before board() is called, so it is there when the board asks for the team.
    ON_CALL(*this->team, loadProjectTeam(testing::_)).WillByDefault(testing::Return(team));
    store->tasks = {T("a").project(project).assignee(blank.userId)};
    board(project);
    TaskDetailPanelModel panel;
    panel.setBoard(model.get());
    panel.setTaskId(store->tasks.at(0).id.toString());
    const auto shown = [&] {
        QStringList out;
        for (const TaskAssigneeChoice& choice : panel.assigneeChoices())
            out.append(choice.label + u' ' + choice.initials + (choice.selected ? u" *"_s : QString()));
        return out;
    };
    const std::pair<const char*, QStringList> searches[] = {
        {"", {u"ann.lee@example.com AL *"_s, u"Élodie É"_s, u"Zoe Owner ZO"_s}},
        {"   ", {u"ann.lee@example.com AL *"_s, u"Élodie É"_s, u"Zoe Owner ZO"_s}},
        {"EXAMPLE.COM", {u"ann.lee@example.com AL *"_s, u"Élodie É"_s, u"Zoe Owner ZO"_s}},
        {"zoe@", {u"Zoe Owner ZO"_s}},
        {"elodie", {}},
    };
    for (const auto& [search, expected] : searches) {
        panel.setAssigneeSearch(QString::fromUtf8(search));
        EXPECT_EQ(shown(), expected) << search;
    }
    // The last search is still in place and matches nobody, yet the row and the current assignee
    // stay: the search narrows the choices and not what the task holds.
    EXPECT_TRUE(panel.showsAssigneeRow());
    EXPECT_EQ(panel.assigneeText(), u"ann.lee@example.com"_s);
}

} // namespace
} // namespace yorvane::test
