/*
 * Checks how overview items become the rows, counts, labels and layout of the all-tasks screen.
 * The first tests call the pipeline functions directly with hand-made items and pass in today's
 * date, the locale or the signed-in id as needed. The later ones load items into the fixture's
 * model, attach an AllTasksScreen to it, act on the screen as a user would and read back its rows
 * and selection. There the stored panel width is cleared first, and the model is loaded before the
 * screen receives it.
 */
#include "alltasks_fixture.h"

#include "features/alltasks/alltasks_pipeline.h"
#include "features/alltasks/alltasks_rows.h"
#include "features/alltasks/alltasks_screen.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>

namespace yorvane::test {
namespace {

using namespace yorvane::alltasks;

const QString kToday = QStringLiteral("2026-03-10");
const QString kLocale = QStringLiteral("en_US");
const QUuid kProject = QUuid::fromString(QStringLiteral("aaaaaaaa-0000-4000-8000-000000000001"));
const QUuid kOther = QUuid::fromString(QStringLiteral("aaaaaaaa-0000-4000-8000-000000000002"));
const QUuid kMe = QUuid::fromString(QStringLiteral("cccccccc-0000-4000-8000-000000000001"));

QStringList idsOf(const QList<YOverviewItem>& items)
{
    QStringList ids;
    for (const YOverviewItem& item : items)
        ids.append(item.id);
    return ids;
}

// An occurrence of one repeating task: the same source, its own id and day.
YOverviewItem occurrence(const QString& id, const QString& source, const QString& day,
                         const std::optional<QString>& due = std::nullopt, bool done = false)
{
    I builder(QStringLiteral("Water the plants"));
    builder.item.id = id;
    builder.source(source).date(day).done(done);
    if (due)
        builder.due(*due);
    return builder;
}

TEST(AllTasksPipeline, ARepeatingTaskIsOneRowPerStatusThroughItsFittingOccurrence)
{
    const QString source = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Two past and three future occurrences, one of them done.
    const QList<YOverviewItem> items{
        occurrence(QStringLiteral("past-1"), source, QStringLiteral("2026-03-07")),
        occurrence(QStringLiteral("past-2"), source, QStringLiteral("2026-03-08")),
        occurrence(QStringLiteral("today"), source, kToday),
        occurrence(QStringLiteral("later"), source, QStringLiteral("2026-03-12")),
        occurrence(QStringLiteral("done"), source, QStringLiteral("2026-03-09"), std::nullopt, true),
        I(QStringLiteral("Call mum")).date(QStringLiteral("2026-03-11")),
    };
    struct Case {
        const char* name;
        StatusFilter filter;
        QStringList ids;
    };
    // Status is applied before the collapse, so the same task can stand in all three lists, each
    // time through a different occurrence.
    const Case cases[] = {
        // Today counts as upcoming, and the earliest upcoming occurrence speaks for the task.
        {"upcoming", StatusFilter::upcoming, {QStringLiteral("today"), items[5].id}},
        // The most recent overdue one.
        {"overdue", StatusFilter::overdue, {QStringLiteral("past-2")}},
        {"completed", StatusFilter::completed, {QStringLiteral("done")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idsOf(displayItems(Tab::personal, items, kToday, c.filter, kLocale)), c.ids);
    }
    // The open work of the personal table, overdue and upcoming alike: the earliest open occurrence.
    EXPECT_EQ(idsOf(openDisplayItems(items, kLocale)), (QStringList{QStringLiteral("past-1"), items[5].id}));
    // Read as upcoming, overdue, completed. Collapsed, the six items give today and Call mum, then
    // past-2, then done. Uncollapsed, as for reminders below, later joins the first group and
    // past-1 the second.
    EXPECT_EQ(tabCounts(Tab::personal, items, kToday, kLocale), (StatusCounts{2, 1, 1}));
    // The reminders tab never collapses: its counts are those of its rows.
    EXPECT_EQ(tabCounts(Tab::reminders, items, kToday, kLocale), (StatusCounts{3, 2, 1}));
}

TEST(AllTasksPipeline, OnOneOverdueDayTheEarlierTimeAndThenTheTitleRepresentTheTask)
{
    const QString source = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The evening one is listed first, so input order does not decide. Across days the latest
    // overdue day wins, but within a day 07:00 beats 17:00, and a timed occurrence beats an
    // untimed one.
    const QList<YOverviewItem> sameDay{
        occurrence(QStringLiteral("evening"), source, QStringLiteral("2026-03-08"), QStringLiteral("2026-03-08T17:00:00Z")),
        occurrence(QStringLiteral("morning"), source, QStringLiteral("2026-03-08"), QStringLiteral("2026-03-08T07:00:00Z")),
        occurrence(QStringLiteral("untimed"), source, QStringLiteral("2026-03-08")),
    };
    EXPECT_EQ(bestTaskRepresentative(sameDay, StatusFilter::overdue, kLocale)->id, QStringLiteral("morning"));
    EXPECT_FALSE(bestTaskRepresentative({}, StatusFilter::overdue, kLocale).has_value());
}

TEST(AllTasksPipeline, OccurrencesShareAKeyOnlyWithinOneProjectAndScope)
{
    const QString source = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const YOverviewItem personal = I(QStringLiteral("t")).source(source);
    const YOverviewItem inProject = I(QStringLiteral("t")).source(source).project(kProject);
    const YOverviewItem inOther = I(QStringLiteral("t")).source(source).project(kOther);
    const YOverviewItem reminder = I(QStringLiteral("t"), YOverviewItemKind::reminder).source(source);
    EXPECT_EQ(taskDisplayKey(personal), QStringLiteral("task:personal:personal:") + source);
    EXPECT_EQ(taskDisplayKey(inProject), QStringLiteral("task:project:aaaaaaaa-0000-4000-8000-000000000001:") + source);
    // The source is the same in both, so only the project part keeps the keys apart. Without it,
    // rows of two projects would collapse into one.
    EXPECT_NE(taskDisplayKey(inProject), taskDisplayKey(inOther));
    // A reminder is keyed by its own id, so two reminders with one source would stay two rows.
    EXPECT_EQ(taskDisplayKey(reminder), reminder.id);
}

TEST(AllTasksPipeline, TheWorkTabOffersEachCategoryOnceInCollationOrder)
{
    const QList<YOverviewItem> items{I(QStringLiteral("a")), I(QStringLiteral("b")), I(QStringLiteral("c")),
                                     I(QStringLiteral("d")), I(QStringLiteral("e"))};
    const QHash<QString, QString> labels{{items[0].id, QStringLiteral("Design")},
                                         {items[1].id, QStringLiteral("design")},
                                         {items[2].id, QStringLiteral(" DESIGN ")},
                                         {items[3].id, QStringLiteral("admin")},
                                         {items[4].id, QStringLiteral("   ")}};
    const auto label = [&](const YOverviewItem& item) -> std::optional<QString> {
        return labels.contains(item.id) ? std::optional<QString>(labels.value(item.id)) : std::nullopt;
    };
    // Design, design and " DESIGN " are one category once spaces and case are ignored, and the
    // first item's spelling is shown. The blank label offers nothing, so five items lead to two
    // choices.
    EXPECT_EQ(workCategoryLabels(items, label, kLocale), (QStringList{QStringLiteral("admin"), QStringLiteral("Design")}));
    // A chosen category is compared exactly once the choice is trimmed.
    EXPECT_EQ(idsOf(categoryFiltered(items, QStringLiteral(" Design "), label)), QStringList{items[0].id});
    EXPECT_EQ(categoryFiltered(items, QStringLiteral("  "), label).size(), items.size());
}

TEST(AllTasksPipeline, WorkAssignedToMeInSomeoneElsesProjectIsExternal)
{
    const auto project = [](ProjectMode mode, std::optional<YProjectMemberRole> role) {
        YProject p;
        p.id = kProject;
        p.mode = mode;
        if (role) {
            YProjectAccess access;
            access.role = *role;
            p.access = access;
        }
        return std::optional<YProject>(p);
    };
    // The id is written without braces and has spaces and a newline around it, so it matches only
    // if it is trimmed and parsed rather than compared as text.
    const YOverviewItem mine = I(QStringLiteral("t")).project(kProject).meta(QStringLiteral("assigneeUserId"),
                                                                            QStringLiteral("  ") + kMe.toString(QUuid::WithoutBraces) + QStringLiteral("\n"));
    struct Case {
        const char* name;
        YOverviewItem item;
        std::optional<YProject> project;
        bool external;
    };
    // The task needs a project, and its assignee must be the signed-in person. After that, only a
    // local project or the owner role makes the work internal. An unknown project or a missing
    // access record counts as external, and a manager is treated like a member.
    const Case cases[] = {
        {"a personal task", I(QStringLiteral("t")).meta(QStringLiteral("assigneeUserId"), kMe.toString()), std::nullopt, false},
        {"no assignee", I(QStringLiteral("t")).project(kProject), project(ProjectMode::cloud, std::nullopt), false},
        {"assigned to another", I(QStringLiteral("t")).project(kProject).meta(QStringLiteral("assigneeUserId"), kOther.toString()),
         std::nullopt, false},
        {"not an id", I(QStringLiteral("t")).project(kProject).meta(QStringLiteral("assigneeUserId"), QStringLiteral("me")),
         std::nullopt, false},
        {"unknown project", mine, std::nullopt, true},
        {"local project", mine, project(ProjectMode::local, YProjectMemberRole::member), false},
        {"no access record", mine, project(ProjectMode::cloud, std::nullopt), true},
        {"owner", mine, project(ProjectMode::cloud, YProjectMemberRole::owner), false},
        {"manager", mine, project(ProjectMode::cloud, YProjectMemberRole::manager), true},
        {"member", mine, project(ProjectMode::cloud, YProjectMemberRole::member), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isExternallyAssignedWorkTask(c.item, kMe, c.project), c.external);
    }
}

TEST(AllTasksPipeline, SummaryPreloadKeyAndLayoutValues)
{
    EXPECT_EQ(statusSummary({0, 0, 0}), std::nullopt);
    // Upcoming 2 and overdue 1 make 3 open, 4 are completed, and 3 + 4 gives 7 in total.
    EXPECT_EQ(statusSummary({2, 1, 4}), (StatusSummary{3, 4, 7}));

    const YOverviewItem a = I(QStringLiteral("a")).project(kProject);
    const YOverviewItem b = I(QStringLiteral("b"));
    const YOverviewItem payment = I(QStringLiteral("p"), YOverviewItemKind::subscriptionPayment);
    // The key does not depend on the order of the rows, so sorting the same tasks differently does
    // not look like a new set to fetch. The payment adds nothing to it.
    EXPECT_EQ(detailPreloadKey({a, b, payment}), detailPreloadKey({payment, b, a}));
    EXPECT_TRUE(detailPreloadKey({a}).endsWith(QStringLiteral(":AAAAAAAA-0000-4000-8000-000000000001")));
    EXPECT_TRUE(detailPreloadKey({payment}).isEmpty());

    struct Case {
        const char* name;
        Tab tab;
        double width;
        bool inspector;
        double stored;
        // In order: the given width less 40, the panel width, the gap, the list width and the full
        // content width.
        ContentLayout layout;
    };
    // The stored panel width is held between 300 and 720. With the inspector open, 960 - 300 - 14
    // leaves 646 for the list. At 720 only 226 would be left, so the work list stays at 500 and
    // the content grows to 500 + 14 + 720 = 1234. Without the inspector the gap is 0 and the list
    // gets at least 760 for work and 720 for reminders.
    const Case cases[] = {
        {"wide enough", Tab::work, 1000, false, 380, {960, 380, 0, 960, 960}},
        {"narrow: the list keeps its minimum", Tab::work, 700, false, 380, {660, 380, 0, 760, 760}},
        {"a stored width above the most", Tab::work, 1000, true, 900, {960, 720, 14, 500, 1234}},
        {"a stored width below the least", Tab::reminders, 1000, true, 120, {960, 300, 14, 646, 960}},
        {"reminders, narrow", Tab::reminders, 500, false, 380, {460, 380, 0, 720, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(contentLayout(c.tab, c.width, c.inspector, c.stored), c.layout);
    }
}

TEST(AllTasksPipeline, DaySectionsSayHowFarAwayTheirDayIs)
{
    struct Case {
        const char* name;
        std::optional<QString> day;
        QString title;
        QString subtitle;
        // -1 says that the subtitle has no number to fill in. Otherwise it is the distance in days
        // without a sign, because the wording tells past from future.
        qint64 number;
        QString tint;
    };
    // 7 March is 3 days before the 10th and 15 March is 5 after it; the neighbouring days have
    // words instead of numbers. Readable dates are tinted danger before today, accent on it and
    // info after. An unreadable date is shown as it stands in both texts.
    const Case cases[] = {
        {"yesterday", QStringLiteral("2026-03-09"), QStringLiteral("Mar 9, 2026"), QStringLiteral("Yesterday"), -1, QStringLiteral("danger")},
        {"three days ago", QStringLiteral("2026-03-07"), QStringLiteral("Mar 7, 2026"), QStringLiteral("%d days ago"), 3, QStringLiteral("danger")},
        {"today", kToday, QStringLiteral("Today"), QStringLiteral("Today"), -1, QStringLiteral("accent")},
        {"tomorrow", QStringLiteral("2026-03-11"), QStringLiteral("Tomorrow"), QStringLiteral("Tomorrow"), -1, QStringLiteral("info")},
        {"in five days", QStringLiteral("2026-03-15"), QStringLiteral("Mar 15, 2026"), QStringLiteral("in %d days"), 5, QStringLiteral("info")},
        {"padded", QStringLiteral(" 2026-03-11 "), QStringLiteral("Tomorrow"), QStringLiteral("Tomorrow"), -1, QStringLiteral("info")},
        {"undated", std::nullopt, QStringLiteral("No date"), QStringLiteral("Undated reminders"), -1, QStringLiteral("textTertiary")},
        {"unreadable", QStringLiteral("2026-13-45"), QStringLiteral("2026-13-45"), QStringLiteral("2026-13-45"), -1, QStringLiteral("info")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        I item(QStringLiteral("r"), YOverviewItemKind::reminder);
        item.item.date = c.day;
        const SectionHeader header = daySection(item, kToday, kLocale);
        EXPECT_EQ(header.title, c.title);
        EXPECT_EQ(header.subtitle, c.subtitle);
        EXPECT_EQ(header.subtitleNumber, c.number);
        EXPECT_EQ(header.tint, c.tint);
    }
}

// ---- The screen's view state over a loaded model ----

class AllTasksScreenTest : public AllTasksTest {
protected:
    void SetUp() override
    {
        AllTasksTest::SetUp();
        // QSettings values can outlive a test and even the process, so a width left by an earlier
        // run would change the layout here.
        QSettings().remove(AllTasksScreen::panelWidthKey);
    }

    AllTasksScreen& screenOver(const QList<YOverviewItem>& items)
    {
        AllTasksModel& m = loaded(items);
        screen = std::make_unique<AllTasksScreen>();
        // Attached before setModel, so the first filling of the list is checked too. In Fatal mode
        // an inconsistency in the list model stops the whole test program, not just one check.
        tester = std::make_unique<QAbstractItemModelTester>(screen->rows()->rowList(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        screen->setModel(&m);
        return *screen;
    }
    QStringList titles() const
    {
        QStringList out;
        for (const AllTasksRowEntry& row : screen->rows()->rows())
            out.append(row.title);
        return out;
    }

    std::unique_ptr<AllTasksScreen> screen;
    // Declared after the screen and so destroyed before it, since it watches a list reached
    // through the screen.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(AllTasksScreenTest, FiltersNarrowTheListButNotTheCounts)
{
    const QList<YOverviewItem> items{
        I(QStringLiteral("Plan")).project(kProject).named(QStringLiteral("Launch")).date(kToday),
        I(QStringLiteral("Ship")).project(kOther).named(QStringLiteral("Site")).date(QStringLiteral("2026-03-12")),
        I(QStringLiteral("Review")).project(kProject).named(QStringLiteral("Launch")).date(QStringLiteral("2026-03-02")),
        I(QStringLiteral("Bill"), YOverviewItemKind::reminder).date(QStringLiteral("2026-03-02")),
    };
    AllTasksScreen& s = screenOver(items);
    QSignalSpy changes(&s, &AllTasksScreen::changed);
    s.selectTab(QStringLiteral("work"));
    EXPECT_EQ(changes.size(), 1);
    // Upcoming is in force without being chosen. The item of 2 March is overdue and the reminder
    // belongs to another tab, so two of the four items remain.
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Plan"), QStringLiteral("Ship")}));
    EXPECT_EQ(s.rows()->projectOptions().size(), 2);

    s.selectWorkProject(kProject.toString(QUuid::WithoutBraces));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Plan")});
    // One row is showing, yet the counts still cover both projects. Counted after the project
    // filter, upcoming would be 1.
    EXPECT_EQ(s.rows()->upcomingCount(), 2);
    EXPECT_EQ(s.rows()->overdueCount(), 1);
    // The same project again shows them all.
    s.selectWorkProject(kProject.toString(QUuid::WithoutBraces));
    EXPECT_EQ(s.workProjectId(), QString());

    s.selectStatusFilter(QStringLiteral("overdue"));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Review")});
    EXPECT_EQ(s.rows()->emptyTitle(), QStringLiteral("Overdue Work"));
}

TEST_F(AllTasksScreenTest, ChoosingARowOpensTheInspectorAndChoosingItAgainClosesIt)
{
    const YOverviewItem bill = I(QStringLiteral("Bill"), YOverviewItemKind::reminder).date(QStringLiteral("2026-03-12"));
    AllTasksScreen& s = screenOver({bill, I(QStringLiteral("Walk")).date(kToday)});
    s.selectTab(QStringLiteral("reminders"));
    s.selectItem(bill.id);
    EXPECT_TRUE(s.inspectorPresented());
    EXPECT_TRUE(s.hasSelectedRow());
    EXPECT_EQ(s.selectedRow().title, QStringLiteral("Bill"));
    EXPECT_TRUE(s.selectedRow().selected);
    s.selectItem(bill.id);
    EXPECT_FALSE(s.inspectorPresented());
    EXPECT_TRUE(s.selectedItemId().isEmpty());

    // A change of tab, status or category ends the selection.
    s.selectItem(bill.id);
    // Bill is dated 12 March and still fits upcoming, so it is the choosing of a status that ends
    // the selection, not the row dropping out of the list.
    s.selectStatusFilter(QStringLiteral("upcoming"));
    EXPECT_FALSE(s.inspectorPresented());
}

TEST_F(AllTasksScreenTest, ANavigationTargetPicksTabStatusAndRowInOneStep)
{
    const YOverviewItem overdue = I(QStringLiteral("Renew"), YOverviewItemKind::reminder).date(QStringLiteral("2026-03-02"));
    const YOverviewItem workLater = I(QStringLiteral("Ship")).project(kProject).date(QStringLiteral("2026-03-12"));
    // Takes the source of the task above, so both are occurrences of one task. This one has the
    // earlier day but comes later in the window.
    const YOverviewItem workSoon = I(QStringLiteral("Ship")).project(kProject).source(workLater.sourceId).date(QStringLiteral("2026-03-11"));
    struct Case {
        const char* name;
        QString targetId;
        QString targetTab;
        QString tab;
        QString filter;
        QString selected;
        bool inspector;
        bool shown;
    };
    // The first case names no tab: the reminder's kind gives the tab and its date, 2 March, gives
    // overdue. For the source id, the 12 March item is selected while the collapsed list shows the
    // one of 11 March, hence no row. An id that matches nothing is still kept as the selection.
    const Case cases[] = {
        {"an overdue reminder from the personal tab", overdue.id, {}, QStringLiteral("reminders"),
         QStringLiteral("overdue"), overdue.id, true, true},
        // The first occurrence in window order, which the collapsed list may not show.
        {"a task by its source", workLater.sourceId, {}, QStringLiteral("work"), QStringLiteral("upcoming"),
         workLater.id, true, false},
        {"a tab only", {}, QStringLiteral("work"), QStringLiteral("work"), QStringLiteral("upcoming"), {}, false, false},
        {"nothing matches", QStringLiteral("gone"), {}, QStringLiteral("personal"), QStringLiteral("upcoming"),
         QStringLiteral("gone"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllTasksScreen& s = screenOver({overdue, workLater, workSoon});
        s.applyNavigationTarget(c.targetId, c.targetTab);
        EXPECT_EQ(s.tab(), c.tab);
        EXPECT_EQ(s.statusFilter(), c.filter);
        EXPECT_EQ(s.selectedItemId(), c.selected);
        EXPECT_EQ(s.inspectorPresented(), c.inspector);
        EXPECT_EQ(s.hasSelectedRow(), c.shown);
    }
}

TEST_F(AllTasksScreenTest, AFailedFirstLoadStillTakesTheTarget)
{
    store->failOn(QStringLiteral("loadOverview"));
    AllTasksScreen& s = screenOver({});
    // The failed load leaves no snapshot, so there are no items to search and the tab can come
    // only from the target itself.
    ASSERT_FALSE(model->hasSnapshot());
    s.applyNavigationTarget(QStringLiteral("abc"), QStringLiteral("reminders"));
    EXPECT_EQ(s.tab(), QStringLiteral("reminders"));
    EXPECT_EQ(s.selectedItemId(), QStringLiteral("abc"));
    EXPECT_TRUE(s.inspectorPresented());
}

TEST_F(AllTasksScreenTest, WorkRowsAreFetchedAheadOncePerSetOfRows)
{
    store->tasks[TaskListContext::project(kProject)] = {};
    AllTasksScreen& s = screenOver({I(QStringLiteral("Plan")).project(kProject).date(kToday)});
    // The entries carry arguments, so the log is joined and searched as text. No task list is read
    // before the work tab is opened.
    EXPECT_FALSE(store->calls().join(u'|').contains(QStringLiteral("listTasks")));
    s.selectTab(QStringLiteral("work"));
    EXPECT_EQ(store->calls().filter(QStringLiteral("listTasks")), QStringList{QStringLiteral("listTasks aaaa")});
    s.selectTab(QStringLiteral("reminders"));
    s.selectTab(QStringLiteral("work"));
    // Coming back shows the same rows, so nothing is read again, even though the one answer was an
    // empty list.
    EXPECT_EQ(store->calls().filter(QStringLiteral("listTasks")).size(), 1);
}

TEST_F(AllTasksScreenTest, TheWindowGrowsByThirtyDaysUpToHalfAYear)
{
    AllTasksScreen& s = screenOver({});
    QList<int> seen;
    // The loop relies on extendWindow returning false once 180 is reached. From 30, each step adds
    // 30, which gives five values.
    while (s.extendWindow())
        seen.append(model->futureWindowDays());
    EXPECT_EQ(seen, (QList<int>{60, 90, 120, 150, 180}));
    EXPECT_EQ(store->calls().filter(QStringLiteral("loadOverview")).size(), 5);
}

TEST_F(AllTasksScreenTest, TheStoredPanelWidthIsReadWhenARowOpens)
{
    const YOverviewItem bill = I(QStringLiteral("Bill"), YOverviewItemKind::reminder).date(QStringLiteral("2026-03-12"));
    AllTasksScreen& s = screenOver({bill});
    s.selectTab(QStringLiteral("reminders"));
    // Stored after the screen is built and its tab chosen, so the value counts only if it is read
    // when a row is selected or later.
    QSettings().setValue(AllTasksScreen::panelWidthKey, 900.0);
    s.selectItem(bill.id);
    // 900 is above the largest panel width and comes back as 720. EXPECT does not leave the test
    // on failure, so the clean-up below still runs.
    EXPECT_EQ(s.layout(1000, s.storedPanelWidth()).panelWidth, 720);
    QSettings().remove(AllTasksScreen::panelWidthKey);
}

} // namespace
} // namespace yorvane::test
