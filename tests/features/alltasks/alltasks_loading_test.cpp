/*
 * Drives the all-tasks model through whole loads against a store that logs its calls, and checks
 * what is published, kept, dropped or asked for again. A test fills the store, gets a model from
 * the fixture, loads it and reads the model's getters and the call log. A load reads the overview
 * first and the category lists after it, while task lists and teams wait for preloadTaskDetails.
 * The store's gate runs inside a store call, which lets one load start and end within another.
 */
#include "alltasks_fixture.h"

#include "notifications/overview_notification_scheduler.h"
#include "platform/in_memory_desktop_notifier.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace yorvane::test {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Return;
using ::testing::Throw;

const QUuid kProjectA = QUuid::fromString(QStringLiteral("aaaaaaaa-0000-4000-8000-000000000001"));
const QUuid kProjectB = QUuid::fromString(QStringLiteral("bbbbbbbb-0000-4000-8000-000000000002"));
// The leading 0 puts this id ahead of the other two, so sorting by id gives C, A, B and cannot be
// mistaken for the order of the names.
const QUuid kProjectC = QUuid::fromString(QStringLiteral("0ccccccc-0000-4000-8000-000000000003"));

TEST_F(AllTasksTest, TheWindowRunsThirtyDaysBackAndTheChosenDaysAhead)
{
    struct Case {
        int futureDays;
        QString expected;
    };
    // Both rows count from 10 March 2026. Thirty days back is 8 February either way; 30 days ahead
    // is 9 April and 180 days ahead is 6 September.
    for (const Case& c : {Case{30, QStringLiteral("loadOverview 2026-02-08 2026-04-09")},
                          Case{180, QStringLiteral("loadOverview 2026-02-08 2026-09-06")}}) {
        SCOPED_TRACE(c.futureDays);
        store->clearCalls();
        AllTasksModel& m = makeModel();
        m.setFutureWindowDays(c.futureDays);
        m.load();
        EXPECT_EQ(store->calls().value(0), c.expected);
    }
}

TEST_F(AllTasksTest, AFailedFirstLoadKeepsNothingAndAsksForNothingElse)
{
    store->failOn(QStringLiteral("loadOverview"));
    // Set before the load, because gMock checks calls only against expectations that already
    // exist.
    EXPECT_CALL(*projects, listProjects()).Times(0);
    AllTasksModel& m = makeModel();
    m.load();
    EXPECT_FALSE(m.snapshot().has_value());
    EXPECT_EQ(m.errorMessage(), QStringLiteral("The store said no."));
    EXPECT_FALSE(m.isLoading());
    // The whole log is compared, so a category request after the failed overview would fail here
    // too. No window was chosen, so 30 days ahead is the default.
    EXPECT_THAT(store->calls(), ElementsAre(QStringLiteral("loadOverview 2026-02-08 2026-04-09")));
}

TEST_F(AllTasksTest, ALoadPublishesOnceAndClearsAnEarlierError)
{
    store->setItems({I(QStringLiteral("Walk")).date(QStringLiteral("2026-03-10"))});
    AllTasksModel& m = makeModel();
    // One armed failure spoils one call: the first load takes it, and the second load below
    // succeeds without any reset.
    store->failOn(QStringLiteral("loadOverview"));
    m.load();
    ASSERT_TRUE(m.errorMessage().has_value());

    // Watching starts after the failed load, so the one signal expected is the successful load's.
    // Overview and categories must come out together rather than with a signal each.
    QSignalSpy changed(&m, &AllTasksModel::changed);
    m.load();
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(m.snapshot().has_value());
    EXPECT_EQ(m.items().size(), 1);
    EXPECT_FALSE(m.errorMessage().has_value());
    EXPECT_FALSE(m.isLoading());
    EXPECT_FALSE(m.isLoadingCategories());
}

TEST_F(AllTasksTest, EachTabHoldsItsOwnItemsOfTheLatestWindowInTheWindowsOrder)
{
    const auto titles = [](const QList<YOverviewItem>& items) {
        QStringList out;
        for (const YOverviewItem& item : items)
            out.append(item.title);
        return out;
    };
    // The kinds alternate, so a tab has to pick out its items and still keep their order. A task
    // with a project goes to work, one without goes to personal, and a payment goes to reminders.
    store->setItems({I(QStringLiteral("Work 1")).project(kProjectA), I(QStringLiteral("Home 1")),
                     I(QStringLiteral("Pay"), YOverviewItemKind::subscriptionPayment),
                     I(QStringLiteral("Work 2")).project(kProjectB), I(QStringLiteral("Home 2"))});
    AllTasksModel& m = makeModel();
    m.load();
    EXPECT_EQ(titles(m.tabItems(alltasks::Tab::personal)), QStringList({QStringLiteral("Home 1"), QStringLiteral("Home 2")}));
    EXPECT_EQ(titles(m.tabItems(alltasks::Tab::work)), QStringList({QStringLiteral("Work 1"), QStringLiteral("Work 2")}));
    EXPECT_EQ(titles(m.tabItems(alltasks::Tab::reminders)), QStringList({QStringLiteral("Pay")}));

    // A window read again replaces every tab's items, also of a tab left empty.
    store->setItems({I(QStringLiteral("Work 3")).project(kProjectC)});
    m.load();
    EXPECT_TRUE(m.tabItems(alltasks::Tab::personal).isEmpty());
    EXPECT_EQ(titles(m.tabItems(alltasks::Tab::work)), QStringList({QStringLiteral("Work 3")}));
    EXPECT_TRUE(m.tabItems(alltasks::Tab::reminders).isEmpty());
}

TEST_F(AllTasksTest, CategoriesAreAskedForThePersonalListAndEachProjectOfTheWindowInIdOrder)
{
    // Projects appear as B, A, C, A, so the expected order cannot come from the window, and A's
    // second task must not lead to a second request.
    store->setItems({I(QStringLiteral("A")).project(kProjectB), I(QStringLiteral("B")).project(kProjectA),
                     I(QStringLiteral("C")).project(kProjectC), I(QStringLiteral("D")).project(std::nullopt),
                     I(QStringLiteral("E")).project(kProjectA),
                     // Not tasks: their projects give no categories.
                     I(QStringLiteral("Pay"), YOverviewItemKind::subscriptionPayment).project(QUuid::createUuid())});
    makeModel().load();
    // The wildcard stands for the overview read. Four entries in all also means that the payment's
    // random project was not asked about.
    EXPECT_THAT(store->calls(),
                ElementsAre(_, QStringLiteral("listCategories personal"), QStringLiteral("listCategories 0ccc"),
                            QStringLiteral("listCategories aaaa"), QStringLiteral("listCategories bbbb")));
}

TEST_F(AllTasksTest, AWindowWithoutTasksStillOffersThePersonalCategoriesAndAnEmptyWorkList)
{
    const YTaskCategory home = category(QStringLiteral("Home"));
    store->categories[TaskListContext::personal()] = {home};
    AllTasksModel& m = makeModel();
    m.load();
    // value() returns an empty list for a missing key as well, so contains() is what tells an
    // empty work list from no list. Reminders has no entry at all.
    ASSERT_TRUE(m.categoriesByTab().contains(alltasks::Tab::personal));
    ASSERT_TRUE(m.categoriesByTab().contains(alltasks::Tab::work));
    EXPECT_EQ(m.categoriesByTab().value(alltasks::Tab::personal), QList<YTaskCategory>{home});
    EXPECT_TRUE(m.categoriesByTab().value(alltasks::Tab::work).isEmpty());
    EXPECT_FALSE(m.categoriesByTab().contains(alltasks::Tab::reminders));
}

TEST_F(AllTasksTest, WorkCategoriesAreOnePerLabelWhileEveryIdKeepsItsLabel)
{
    const YTaskCategory design = category(QStringLiteral("Design"));
    const YTaskCategory designAgain = category(QStringLiteral(" design "));
    const YTaskCategory blank = category(QStringLiteral("  "));
    const YTaskCategory admin = category(QStringLiteral("admin"));
    // Four labels become two offered ones: the blank one is dropped, and "Design" and " design "
    // count as one because outer spaces and case do not matter for equality.
    store->categories[TaskListContext::project(kProjectA)] = {design, blank};
    store->categories[TaskListContext::project(kProjectB)] = {designAgain, admin};
    store->setItems({I(QStringLiteral("A")).project(kProjectA), I(QStringLiteral("B")).project(kProjectB)});
    AllTasksModel& m = makeModel();
    m.load();

    QStringList labels;
    for (const YTaskCategory& c : m.categoriesByTab().value(alltasks::Tab::work))
        labels.append(c.label);
    // The label is compared as written, so " design " sorts first (before "Design" too) and is the one kept.
    EXPECT_EQ(labels, (QStringList{QStringLiteral(" design "), QStringLiteral("admin")}));
    // The lookup by id is not thinned out. A task filed under the merged or the blank category
    // still finds its own label, spaces included.
    EXPECT_EQ(m.categoryLabelsById().value(design.id), QStringLiteral("Design"));
    EXPECT_EQ(m.categoryLabelsById().value(designAgain.id), QStringLiteral(" design "));
    EXPECT_EQ(m.categoryLabelsById().value(blank.id), QStringLiteral("  "));
}

TEST_F(AllTasksTest, UniqueSortedCategoriesKeepsTheFirstOfEqualLabels)
{
    const YTaskCategory first = category(QStringLiteral("apple"));
    const YTaskCategory second = category(QStringLiteral("Apple"));
    const YTaskCategory zebra = category(QStringLiteral("Zebra"));
    // "apple" and "Apple" differ only in case and so are one label, which turns three entries into
    // two.
    const QList<YTaskCategory> unique =
        AllTasksModel::uniqueSortedCategories({zebra, first, second}, QStringLiteral("en_US"));
    EXPECT_EQ(unique, (QList<YTaskCategory>{first, zebra}));
}

TEST_F(AllTasksTest, CategoryFailuresKeepTheFirstTextAndTheOtherListsStillAnswer)
{
    const YTaskCategory home = category(QStringLiteral("Home"));
    store->categories[TaskListContext::project(kProjectB)] = {home};
    store->setItems({I(QStringLiteral("A")).project(kProjectA), I(QStringLiteral("B")).project(kProjectB)});
    // The number picks which matching call fails. Lists are read as personal, then A, then B, so
    // calls 1 and 2 spoil personal and A, and call 3 still brings B's Home.
    store->failOn(QStringLiteral("listCategories"), 1, QStringLiteral("first"));
    store->failOn(QStringLiteral("listCategories"), 2, QStringLiteral("second"));
    AllTasksModel& m = makeModel();
    m.load();
    EXPECT_EQ(m.categoryErrorMessage(), QStringLiteral("first"));
    EXPECT_EQ(m.categoriesByTab().value(alltasks::Tab::work), QList<YTaskCategory>{home});
    EXPECT_FALSE(m.errorMessage().has_value());
}

TEST_F(AllTasksTest, ProjectsThatCannotBeReadLeaveAnEmptyMapWithoutAMessage)
{
    YProject project;
    project.id = kProjectA;
    project.name = QStringLiteral("Launch");
    // Two answers for two loads: loaded() uses the first and the load below meets the exception. A
    // third read would exceed the expectation and fail the test.
    EXPECT_CALL(*projects, listProjects())
        .WillOnce(Return(QList<YProject>{project}))
        .WillOnce(Throw(Error(QStringLiteral("offline"))));
    const YOverviewItem item = I(QStringLiteral("A")).project(kProjectA);
    AllTasksModel& m = loaded({item});
    ASSERT_TRUE(m.project(item).has_value());
    EXPECT_EQ(m.project(item)->name, QStringLiteral("Launch"));
    m.load();
    EXPECT_TRUE(m.projectsById().isEmpty());
    EXPECT_FALSE(m.errorMessage().has_value());
}

TEST_F(AllTasksTest, AnOlderLoadThatAnswersLastChangesNothing)
{
    store->setItems({I(QStringLiteral("Old"))});
    AllTasksModel& m = makeModel();
    bool nested = false;
    // While the first load's overview is read, a second load starts and ends with another overview.
    store->gate = [&](const QString& operation) {
        // The gate gets the bare operation name, without the dates the log adds. The flag is
        // needed because the inner load reads the overview too and would otherwise start another
        // load from here without end.
        if (operation != u"loadOverview" || nested)
            return;
        nested = true;
        // The snapshot is copied and put back so that the outer call, which goes on when the gate
        // returns, still answers with Old. So New is published first, then Old arrives and must be
        // dropped.
        const YOverviewSnapshot first = store->overview;
        store->setItems({I(QStringLiteral("New"))});
        m.load();
        store->overview = first;
    };
    m.load();
    ASSERT_TRUE(m.snapshot().has_value());
    ASSERT_EQ(m.items().size(), 1);
    EXPECT_EQ(m.items().front().title, QStringLiteral("New"));
    EXPECT_FALSE(m.isLoading());
    // The stale answer asked for no categories of its own.
    EXPECT_EQ(store->calls().count(QStringLiteral("listCategories personal")), 1);
}

TEST_F(AllTasksTest, ANewerLoadThatFailsEndsTheCategoriesMarkOfTheOneItOvertook)
{
    store->setItems({I(QStringLiteral("Old"))});
    AllTasksModel& m = makeModel();
    bool nested = false;
    bool markedWhileReading = false;
    // The first load has its overview and reads categories; meanwhile a second load fails at its overview.
    store->gate = [&](const QString& operation) {
        if (operation != u"listCategories" || nested)
            return;
        nested = true;
        markedWhileReading = m.isLoadingCategories();
        // Armed here and not before the first load, whose own overview read would otherwise use up
        // the failure.
        store->failOn(QStringLiteral("loadOverview"));
        m.load();
    };
    m.load();
    EXPECT_TRUE(markedWhileReading);
    // The first load has been overtaken, so the failing newer one has to leave both marks off. A
    // mark left on would show loading with no load running.
    EXPECT_FALSE(m.isLoadingCategories());
    EXPECT_FALSE(m.isLoading());
    EXPECT_EQ(m.errorMessage(), QStringLiteral("The store said no."));
}

TEST_F(AllTasksTest, OnlyTheLatestWindowReachesTheReminderScheduler)
{
    QTemporaryDir dir;
    InMemoryDesktopNotifier notifier;
    OverviewNotificationScheduler scheduler(notifier);
    // With the clock fixed at 08:00 on 10 March, the items of 12 and 13 March both lie ahead, so
    // the date alone does not rule out the old one.
    scheduler.setClock([] { return QDateTime(QDate(2026, 3, 10), QTime(8, 0), kBerlin); });
    scheduler.setZone([] { return kBerlin; });
    scheduler.setAccess(OverviewNotificationScheduler::Access::granted);
    scheduler.openAccount(dir.filePath(QStringLiteral("overview-reminders.json")));

    const YOverviewItem oldItem = I(QStringLiteral("Old")).date(QStringLiteral("2026-03-12"));
    const YOverviewItem newItem = I(QStringLiteral("New")).date(QStringLiteral("2026-03-13"));
    store->overview.window = {QStringLiteral("2026-02-08"), QStringLiteral("2026-04-09"), QStringLiteral("2026-03-10")};
    store->setItems({oldItem});
    AllTasksModel& m = makeModel();
    m.setNotifications(OverviewNotificationsHandle(&scheduler));
    bool nested = false;
    store->gate = [&](const QString& operation) {
        if (operation != u"loadOverview" || nested)
            return;
        nested = true;
        const YOverviewSnapshot first = store->overview;
        store->setItems({newItem});
        m.load();
        store->overview = first;
    };
    m.load();
    QStringList pending;
    for (const OverviewNotificationRequest& request : scheduler.pending())
        pending.append(request.identifier);
    ASSERT_EQ(pending.size(), 1);
    EXPECT_TRUE(pending.front().contains(newItem.id)) << pending.front().toStdString();

    // A failed load leaves the reminders as they were.
    store->gate = {};
    store->failOn(QStringLiteral("loadOverview"));
    // The store is emptied as well, so if the failed load did pass a window on, the pending
    // reminder would vanish and the count would show it.
    store->setItems({});
    m.load();
    EXPECT_EQ(scheduler.pending().size(), 1);
}

TEST_F(AllTasksTest, TaskListsAreFetchedOncePerLoadAndFailuresAskAgain)
{
    const I walk = I(QStringLiteral("Walk"));
    store->tasks[TaskListContext::personal()] = {task(walk.sourceUuid(), QStringLiteral("Walk"))};
    AllTasksModel& m = loaded({walk});

    // Armed after loaded(), so the failure meets the first listTasks call. That preload caches
    // nothing, the second asks again and succeeds, and the third finds the list in the cache: two
    // calls for three preloads.
    store->failOn(QStringLiteral("listTasks"));
    m.preloadTaskDetails({walk});
    EXPECT_FALSE(m.cachedTaskDetail(walk).has_value());
    m.preloadTaskDetails({walk});
    m.preloadTaskDetails({walk});
    EXPECT_EQ(m.cachedTaskDetail(walk)->title, QStringLiteral("Walk"));
    EXPECT_EQ(store->calls().count(QStringLiteral("listTasks personal")), 2);

    m.load();
    // A new load drops the task details, and they stay missing until the next preload, since load
    // itself does not bring them back.
    EXPECT_FALSE(m.cachedTaskDetail(walk).has_value());
}

TEST_F(AllTasksTest, TeamsAreAskedOncePerLoadOnlyForAssignedProjectRowsFailuresIncluded)
{
    const YOverviewItem assigned =
        I(QStringLiteral("A")).project(kProjectA).meta(QStringLiteral("assigneeUserId"), QUuid::createUuid().toString());
    const YOverviewItem unassigned = I(QStringLiteral("B")).project(kProjectB).meta(QStringLiteral("assigneeUserId"), QStringLiteral(" "));
    AllTasksModel& m = loaded({assigned, unassigned});
    // WillOnce allows a single call, so the second preload below must not retry. Teams differ here
    // from task lists, where a failed read is asked again.
    EXPECT_CALL(*team, loadProjectTeam(kProjectA)).WillOnce(Throw(Error(QStringLiteral("no"))));
    EXPECT_CALL(*team, loadProjectTeam(kProjectB)).Times(0);
    m.preloadTaskDetails({assigned, unassigned});
    m.preloadTaskDetails({assigned, unassigned});
    // The failure is remembered as an entry without members. contains() is checked first because
    // value() would return an empty list for an unknown project too.
    ASSERT_TRUE(m.projectTeamMembersById().contains(kProjectA));
    EXPECT_TRUE(m.projectTeamMembersById().value(kProjectA).isEmpty());

    ::testing::Mock::VerifyAndClearExpectations(team.get());
    // The earlier expectations were settled just above, so this one counts by itself. The new load
    // forgets which teams were asked for, and the same row leads to one more request.
    EXPECT_CALL(*team, loadProjectTeam(kProjectA)).WillOnce(Return(YProjectTeam()));
    m.load();
    m.preloadTaskDetails({assigned});
}

TEST_F(AllTasksTest, AssigneeNamesFallBackFromTheTeamToTheSignedInPerson)
{
    UserProfile me;
    me.id = QUuid::createUuid();
    me.displayName = QStringLiteral("  ");
    me.email = QStringLiteral("me@example.com");

    YProjectMember named;
    named.userId = QUuid::createUuid();
    named.role = YProjectMemberRole::owner;
    named.name = QStringLiteral("Ada");
    YProjectMember unnamed;
    unnamed.userId = QUuid::createUuid();
    unnamed.role = YProjectMemberRole::owner;
    unnamed.email = QStringLiteral("bo@example.com");
    YProjectTeam projectTeam;
    projectTeam.members = {named, unnamed};
    ON_CALL(*team, loadProjectTeam(kProjectA)).WillByDefault(Return(projectTeam));

    const auto assignedTo = [](const QString& id) {
        return I(QStringLiteral("T")).project(kProjectA).meta(QStringLiteral("assigneeUserId"), id);
    };
    const QUuid cachedAssignee = me.id;
    // The row's own assignee text cannot be read as an id, so a name can only come through the
    // cached task, whose assigneeUserId is the signed-in person.
    const I byTask = I(QStringLiteral("Cached")).project(kProjectB).meta(QStringLiteral("assigneeUserId"), QStringLiteral("not-a-uuid"));
    YTask cached = task(byTask.sourceUuid(), QStringLiteral("Cached"));
    cached.assigneeUserId = cachedAssignee;
    store->tasks[TaskListContext::project(kProjectB)] = {cached};

    struct Case {
        const char* name;
        YOverviewItem item;
        std::optional<QString> expected;
    };
    // Sources are tried in order: the member's name, the member's e-mail, then the signed-in
    // profile. A stranger's id ends with no name, and so does a task without a project, even one
    // assigned to the signed-in person.
    const QList<Case> cases{
        {"team member by name", assignedTo(named.userId.toString()), QStringLiteral("Ada")},
        {"team member without a name", assignedTo(unnamed.userId.toString()), QStringLiteral("bo@example.com")},
        {"the signed-in person", assignedTo(me.id.toString()), QStringLiteral("me@example.com")},
        {"nobody known", assignedTo(QUuid::createUuid().toString()), std::nullopt},
        {"a personal task", I(QStringLiteral("P")).meta(QStringLiteral("assigneeUserId"), me.id.toString()), std::nullopt},
        {"the cached task decides", byTask, QStringLiteral("me@example.com")},
    };
    QList<YOverviewItem> items;
    for (const Case& c : cases)
        items.append(c.item);
    AllTasksModel& m = loaded(items);
    m.preloadTaskDetails(items);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m.assigneeDisplayName(c.item, me), c.expected);
    }
}

TEST_F(AllTasksTest, AProjectTaskOfTheSignedInPersonIsNamedBeforeTheTeamLoads)
{
    UserProfile me;
    me.id = QUuid::createUuid();
    me.displayName = QStringLiteral("Me");
    const YOverviewItem item = I(QStringLiteral("T")).project(kProjectA).meta(QStringLiteral("assigneeUserId"), me.id.toString());
    AllTasksModel& m = loaded({item});
    EXPECT_EQ(m.assigneeDisplayName(item, me), QStringLiteral("Me"));
}

TEST_F(AllTasksTest, CategoryLabelsComeFromTheCachedTask)
{
    const YTaskCategory home = category(QStringLiteral("Home"));
    store->categories[TaskListContext::personal()] = {home};
    const I labelled = I(QStringLiteral("Labelled"));
    const I unreadable = I(QStringLiteral("Unreadable")).source(QStringLiteral("nope"));
    YTask record = task(labelled.sourceUuid(), QStringLiteral("Labelled"));
    record.categoryId = home.id;
    store->tasks[TaskListContext::personal()] = {record};
    AllTasksModel& m = loaded({labelled, unreadable});
    // The load has already brought the Home category, but the link to it is the task's categoryId,
    // and the task is not cached before the preload.
    EXPECT_FALSE(m.categoryLabel(labelled).has_value());
    m.preloadTaskDetails({labelled, unreadable});
    EXPECT_EQ(m.categoryLabel(labelled), QStringLiteral("Home"));
    EXPECT_FALSE(m.categoryLabel(unreadable).has_value());
    EXPECT_FALSE(m.cachedTaskDetail(unreadable).has_value());
}

} // namespace
} // namespace yorvane::test
