// What a board derives from its state: board order, the category filter and the lists it lets through, the
// display completion of repeating tasks (also across a change of day), assignee controls and labels.

#include "task_board_fixture.h"

namespace yorvane::test {
namespace {

// Fixed ids make the last tie-break predictable: tasks equal in position and creation time would
// otherwise sort differently on each run.
QUuid idWithText(const char* text) { return QUuid::fromString(QLatin1String(text)); }

TEST_F(TaskBoardTest, BoardOrderIsPositionThenCreationThenIdText)
{
    const QDateTime early = kCreated.addSecs(-60);
    // Stored out of order on purpose. Between -1 and 5, the task made 60 seconds earlier leads,
    // and the three with equal times fall back to their id text: 9fff..., then a000..., then
    // b000....
    store->tasks = {
        T("late id").id(idWithText("b0000000-0000-0000-0000-000000000000")).created(kCreated),
        T("high position", 5),
        T("early id").id(idWithText("a0000000-0000-0000-0000-000000000000")).created(kCreated),
        T("digit before letter").id(idWithText("9fffffff-0000-0000-0000-000000000000")).created(kCreated),
        T("created first").created(early),
        T("negative", -1),
    };
    TaskBoardModel& b = board();
    EXPECT_EQ(titles(b.openTasks()),
              (QStringList{"negative", "created first", "digit before letter", "early id", "late id", "high position"}));
    // Sorting belongs to the derived lists only, so tasks().first() means the first task stored,
    // not the first one on the board.
    EXPECT_EQ(titles(b.tasks()), titles(store->tasks)) << "the stored list keeps the store's order";
}

TEST(TaskBoardCategoryKey, FoldsCaseAccentsAndWhiteSpace)
{
    // Two labels with the same key count as one category. The key drops accents and case, trims
    // the ends and turns each inner run of spaces, tabs or line breaks into one space; "ß"
    // becoming "ss" needs more than lower-casing.
    const struct {
        const char* label;
        const char* key;
    } cases[] = {
        {"Café", "cafe"}, {"CAFE", "cafe"}, {"  Deep   Work ", "deep work"}, {"Deep\tWork", "deep work"},
        {"Deep\nWork", "deep work"}, {"Straße", "strasse"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaskBoardModel::categoryKey(QString::fromUtf8(c.label)), QString::fromUtf8(c.key)) << c.label;
}

TEST_F(TaskBoardTest, TheFilterCoversEveryCategoryWithItsLabelKey)
{
    const YTaskCategory work = category("Work");
    // A different id but the same key as "Work", since the key ignores case and outer spaces; the
    // filter has to treat the two as one.
    const YTaskCategory workAgain = category(" work ");
    const YTaskCategory home = category("Home");
    const QUuid gone = QUuid::createUuid();
    store->categories = {work, workAgain, home};
    store->tasks = {
        T("w1", 3).category(work.id),
        T("w2", 1).category(workAgain.id).status(YTaskStatus::done),
        T("h", 2).category(home.id),
        T("none", 0),
        T("orphan", 4).category(gone),
    };
    TaskBoardModel& b = board();
    // One entry per key, with the first label standing for both: three stored categories give two
    // shown ones.
    EXPECT_EQ(labels(b.displayCategories()), (QStringList{"Work", "Home"}));

    // An empty filter means that every task passes. Progress is the pair of done and total tasks
    // among those filtered, and is absent when the filter lets none through, so there is no "0 of
    // 0".
    struct Case {
        const char* name;
        std::optional<QUuid> filter;
        QStringList filtered, open, completed;
        std::optional<TaskBoardLists::Progress> progress;
    };
    // The filtered list keeps the store's order while the open list goes by position: unfiltered,
    // none (0), h (2), w1 (3), orphan (4). Only w2 is done, which gives 1 of 5. An id missing from
    // the categories still finds the tasks that carry it.
    const Case cases[] = {
        {"no filter", std::nullopt, {"w1", "w2", "h", "none", "orphan"}, {"none", "h", "w1", "orphan"}, {"w2"}, {{1, 5}}},
        {"either label of a key", workAgain.id, {"w1", "w2"}, {"w1"}, {"w2"}, {{1, 2}}},
        {"one category", home.id, {"h"}, {"h"}, {}, {{0, 1}}},
        {"a category no longer listed", gone, {"orphan"}, {"orphan"}, {}, {{0, 1}}},
        {"a filter no task has", QUuid::createUuid(), {}, {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same board takes each filter in turn, so lists left over from the previous case
        // would show up here.
        b.setCategoryFilter(c.filter);
        EXPECT_EQ(titles(b.filteredTasks()), c.filtered);
        EXPECT_EQ(titles(b.openTasks()), c.open);
        EXPECT_EQ(titles(b.completedTasks()), c.completed);
        EXPECT_EQ(b.completionProgress(), c.progress);
    }
    b.setCategoryFilter(work.id);
    EXPECT_EQ(b.categoryFilterIds(), (QSet<QUuid>{work.id, workAgain.id}));
}

TEST_F(TaskBoardTest, ListsAreComputedOncePerChangeNotPerRead)
{
    store->tasks = {T("a", 1), T("b", 0).rule("FREQ=DAILY")};
    TaskBoardModel& b = board();
    // The address of the list's data tells a kept list from a rebuilt one: an equal but newly
    // computed list would have the right titles at another address.
    const YTask* first = b.openTasks().constData();
    EXPECT_EQ(b.openTasks().constData(), first) << "a second read hands out the same list";
    // The first stored task is "a", although "b" stands above it on the board. After the change
    // both lists must be computed anew.
    b.toggleCompletion(b.tasks().first());
    EXPECT_EQ(titles(b.openTasks()), QStringList{"b"});
    EXPECT_EQ(titles(b.completedTasks()), QStringList{"a"});
}

TEST_F(TaskBoardTest, RepeatingTasksShowAsDoneWhenTheirTargetOccurrenceIsCompleted)
{
    const QDateTime future(QDate(2026, 3, 20), QTime(12, 0), kBerlin);
    // The target is the day that a tick would complete; it is absent for a plain task and for a
    // rule that yields no day.
    struct Case {
        const char* name;
        T task;
        std::optional<QString> target;
        bool done;
    };
    // A repeating task is done only if its target day is among its completions, so yesterday's
    // tick leaves today's open and a done status alone counts for nothing. Today is Tuesday
    // 2026-03-10, hence Friday the 13th for the weekly rule. With an unreadable rule the store's
    // next day is the target, even one long past.
    const Case cases[] = {
        {"daily, today completed", T("a").rule("FREQ=DAILY").completedOn("2026-03-10"), "2026-03-10", true},
        {"daily, yesterday completed", T("b").rule("FREQ=DAILY").completedOn("2026-03-09"), "2026-03-10", false},
        {"due in the future", T("c").rule("FREQ=DAILY").due(future), "2026-03-20", false},
        {"weekly from the creation day", T("d").rule("FREQ=WEEKLY;BYDAY=FR"), "2026-03-13", false},
        {"unreadable rule, store's next day", T("e").rule("EVERY TUESDAY").next("2025-03-01").completedOn("2025-03-01"),
         "2025-03-01", true},
        {"unreadable rule, no next day", T("f").rule(" "), std::nullopt, false},
        {"status done without completion", T("g").rule("FREQ=DAILY").status(YTaskStatus::done), "2026-03-10", false},
        {"empty rule is a plain task", T("h").rule("").status(YTaskStatus::done), std::nullopt, true},
        {"plain task in progress", T("i").status(YTaskStatus::inProgress), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->tasks = {c.task};
        TaskBoardModel& b = board();
        EXPECT_EQ(b.completionTargetDate(c.task), c.target);
        EXPECT_EQ(b.isTaskCompletedForDisplay(c.task), c.done);
        // The lists must agree with the answer given for the single task, so it is counted in
        // exactly one way.
        EXPECT_EQ(b.completedTasks().size(), c.done ? 1 : 0);
    }
}

TEST_F(TaskBoardTest, ANewDayMovesTheTargetAndReopensADailyTask)
{
    store->tasks = {T("Walk").rule("FREQ=DAILY").completedOn("2026-03-10")};
    TaskBoardModel& b = board();
    ASSERT_EQ(titles(b.completedTasks()), QStringList{"Walk"});

    // One minute before midnight the target is still the 10th, so refreshing must not reopen the
    // task.
    setNow(QDateTime(QDate(2026, 3, 10), QTime(23, 59), kBerlin));
    b.refreshToday();
    EXPECT_EQ(titles(b.completedTasks()), QStringList{"Walk"}) << "still the same day in Berlin";

    // 00:01 in Berlin is 23:01 UTC on the 10th, so this fails if the day is taken from UTC.
    // Nothing is loaded again: the new day alone has to rebuild the lists, and the stored tick for
    // the 10th no longer matches the target.
    setNow(QDateTime(QDate(2026, 3, 11), QTime(0, 1), kBerlin));
    b.refreshToday();
    EXPECT_EQ(b.today(), "2026-03-11");
    EXPECT_EQ(titles(b.openTasks()), QStringList{"Walk"});
    EXPECT_EQ(b.completionTargetDate(b.tasks().first()), "2026-03-11");
}

TEST_F(TaskBoardTest, AssigneeControlsShowOnceSomebodyElseCanBeAssigned)
{
    const QUuid project = QUuid::createUuid();
    const YProjectMember owner = member(YProjectMemberRole::owner, "Ada");
    const QUuid former = QUuid::createUuid();
    struct Case {
        const char* name;
        bool personal;
        QList<YProjectMember> members;
        std::optional<QUuid> assignee;
        bool shown;
    };
    // In a project the controls show when there is a second person to choose, or when a task is
    // assigned to somebody other than a lone owner. If the team could not be read, any assignee is
    // enough. A personal list shows none, even with an assignee.
    const Case cases[] = {
        {"personal list", true, {}, former, false},
        {"owner alone, own task", false, {owner}, owner.userId, false},
        {"owner alone, unassigned", false, {owner}, std::nullopt, false},
        {"owner alone, a former member's task", false, {owner}, former, true},
        {"a team", false, {owner, member(YProjectMemberRole::manager)}, std::nullopt, true},
        {"team unknown, assigned task", false, {}, former, true},
        {"team unknown, nothing assigned", false, {}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YProjectTeam teamValue;
        // The first member listed is the owner; an empty list stands for a team that cannot be
        // read.
        if (!c.members.isEmpty()) {
            teamValue.owner = c.members.first();
            for (YProjectMember m : c.members.mid(1)) {
                // Members need access to the tasks section to be offered as assignees; without it
                // the manager would not count and the team case would look like an owner alone.
                m.sections.tasks = true;
                teamValue.members.append(m);
            }
            ON_CALL(*team, loadProjectTeam(project)).WillByDefault(::testing::Return(teamValue));
        } else {
            ON_CALL(*team, loadProjectTeam(project)).WillByDefault(::testing::Throw(Error("No team.")));
        }
        T task("t");
        if (c.assignee)
            task.assignee(*c.assignee);
        store->tasks = {task};
        TaskBoardModel& b = board(c.personal ? std::nullopt : std::optional(project));
        EXPECT_EQ(b.shouldShowAssigneeControls(b.tasks()), c.shown);
    }
}

TEST_F(TaskBoardTest, LabelsOfCategoriesAndAssignees)
{
    const QUuid project = QUuid::createUuid();
    YProjectTeam teamValue;
    // The name is shown without its outer spaces. A name made only of white space, as below,
    // counts as missing, and the email address takes its place.
    teamValue.owner = member(YProjectMemberRole::owner, "  Ada  ", "ada@example.com");
    YProjectMember blank = member(YProjectMemberRole::member, " \n", "bo@example.com");
    blank.sections.tasks = true;
    teamValue.members = {blank};
    ON_CALL(*team, loadProjectTeam(project)).WillByDefault(::testing::Return(teamValue));
    const YTaskCategory work = category("Work");
    store->categories = {work};
    TaskBoardModel& b = board(project);

    EXPECT_EQ(b.assigneeLabel(teamValue.owner.userId), "Ada");
    EXPECT_EQ(b.assigneeLabel(blank.userId), "bo@example.com");
    // An unknown id gives no label rather than an empty one, the same as no id at all, so a caller
    // has one case to handle.
    EXPECT_EQ(b.assigneeLabel(QUuid::createUuid()), std::nullopt);
    EXPECT_EQ(b.assigneeLabel(std::nullopt), std::nullopt);
    EXPECT_EQ(b.categoryLabel(work.id), "Work");
    EXPECT_EQ(b.categoryLabel(QUuid::createUuid()), std::nullopt);
    EXPECT_EQ(b.categoryLabel(std::nullopt), std::nullopt);
}

} // namespace
} // namespace yorvane::test
