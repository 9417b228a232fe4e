/*
 * Checks the toolbar search from its plain functions up to the model behind the field. The
 * functions match a query against pages, projects and items, thin out repeating items, compute day
 * keys and turn a chosen result into navigation targets. The model runs over mocked stores: a load
 * reads both for the signed-in account, the answers fill a catalogue, and the rows follow from it,
 * the query and the language. Reads run inline unless a test switches to the thread pool, and such
 * a test has to let the pool finish and deliver events before it looks at the outcome.
 */
#include "app/toolbar_search.h"
#include "app/toolbar_search_model.h"
#include "support/mock_overview_store.h"
#include "support/mock_project_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include <functional>

namespace yorvane {
namespace {

using ::testing::_;
using ::testing::Return;
using ::testing::Throw;
namespace search = toolbar_search;

// The id is derived from the name, so it is the same in each run, and two projects of one name
// share it. Tests that need a particular id overwrite it.
YProject project(const QString& name, ProjectMode mode = ProjectMode::local,
                 YProjectStatus status = YProjectStatus::planning)
{
    YProject made;
    made.id = QUuid::createUuidV5(QUuid(), name);
    made.name = name;
    made.mode = mode;
    made.status = status;
    return made;
}

// The source id is derived from the id, so items with different ids count as different records
// until a test gives them a common source.
YOverviewItem item(const QString& id, YOverviewItemKind kind, const QString& title,
                   std::optional<QString> projectName = std::nullopt, std::optional<QString> status = std::nullopt)
{
    YOverviewItem made;
    made.id = id;
    made.kind = kind;
    made.title = title;
    made.sourceId = QUuid::createUuidV5(QUuid(), id).toString(QUuid::WithoutBraces);
    made.projectName = std::move(projectName);
    made.status = std::move(status);
    return made;
}

// Reduces results to their ids, so that one comparison covers both which rows were found and in
// what order.
QStringList ids(const QList<ToolbarSearchResult>& results)
{
    QStringList found;
    for (const ToolbarSearchResult& result : results)
        found.append(result.id);
    return found;
}

QStringList pageIds(std::initializer_list<const char*> names)
{
    QStringList found;
    for (const char* name : names)
        found.append(QStringLiteral("page:") + QString::fromUtf8(name));
    return found;
}

// ---- matching ----

struct MatchCase {
    // Becomes the suffix of the test's name through the lambda at the end of the instantiation, so
    // it must be unique among the rows and made of letters and digits.
    const char* name;
    QString query;
    // "project:0" and "project:1" are swapped for the ids of the fixture's two projects in the
    // test body; other entries are compared as written.
    QStringList expected;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const MatchCase& row, std::ostream* os) { *os << row.name; }

// The data lets one word turn up in several places. "Harbour" is a project's name, the project
// name of t1 and part of the title of v1, so a single query shows which fields are searched and
// how the groups are ordered.
class MatchesTest : public ::testing::TestWithParam<MatchCase> {
public:
    const QList<YProject> projects{project("Roof notes", ProjectMode::local, YProjectStatus::inProgress),
                                   project("Harbour", ProjectMode::cloud, YProjectStatus::done)};
    const QList<YOverviewItem> items{
        item("t1", YOverviewItemKind::task, "Write release notes", "Harbour", "todo"),
        item("p1", YOverviewItemKind::subscriptionPayment, "Hosting"),
        item("v1", YOverviewItemKind::vaultRenewal, "harbour.example domain"),
        item("r1", YOverviewItemKind::reminder, "Call Ada", std::nullopt, "in_review")};

    // Result ids carry the UUID in upper case without braces. Qt writes it in lower case, hence
    // the conversion, which covers the UUID and not the prefix.
    QString projectId(int index) const
    {
        return QStringLiteral("project:") + projects.at(index).id.toString(QUuid::WithoutBraces).toUpper();
    }
};

TEST_P(MatchesTest, FindsPagesThenProjectsThenItemsByPlainSubstring)
{
    const MatchCase& row = GetParam();
    QStringList expected;
    for (const QString& id : row.expected)
        expected.append(id == "project:0" ? projectId(0) : id == "project:1" ? projectId(1) : id);
    EXPECT_EQ(ids(search::matches(row.query, projects, items)), expected);
}

// Blanks around a query are dropped, so a query of blanks alone acts like an empty one and lists
// the same eight pages. "payment" finds p1 although its title is "Hosting", because the kind is
// searched too. A project's status counts in its raw form: "in_progress" finds the first project,
// while "in progress", as the row shows it, finds none. "home workspace" matches across the border
// of two fields, so the searched text joins them with a blank.
INSTANTIATE_TEST_SUITE_P(
    Queries, MatchesTest,
    ::testing::Values(
        MatchCase{"empty", "", pageIds({"home", "all-tasks", "personal", "projects", "agenda", "profile", "enterprise",
                                        "appearance"})},
        MatchCase{"blanksOnly", " \t\n ", pageIds({"home", "all-tasks", "personal", "projects", "agenda", "profile",
                                                   "enterprise", "appearance"})},
        MatchCase{"notes", "notes", pageIds({"personal", "personal-notes"}) + QStringList{"project:0", "item:t1"}},
        MatchCase{"settingsInAnyCase", "  SeTTings ", pageIds({"appearance", "updates"})},
        MatchCase{"acrossTwoFields", "home workspace", pageIds({"home"})},
        MatchCase{"paymentByKind", "payment", {"item:p1"}},
        MatchCase{"renewalByKind", "renewal", {"item:v1"}},
        MatchCase{"localProjects", "local", pageIds({"projects"}) + QStringList{"project:0"}},
        MatchCase{"cloudProjects", "cloud", pageIds({"projects"}) + QStringList{"project:1"}},
        MatchCase{"statusAsShownFindsNoProject", "in progress", {}},
        MatchCase{"statusRawValue", "in_progress", {"project:0"}},
        MatchCase{"itemStatusAndProjectName", "harbour", {"project:1", "item:t1", "item:v1"}},
        MatchCase{"itemStatus", "in_review", {"item:r1"}},
        MatchCase{"pageIdIsNotSearched", "all-tasks", {}},
        MatchCase{"symbolIsNotSearched", "checklist", {}},
        MatchCase{"nothing", "zzz", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// All 20 projects match, as does the item. Projects come before items, so "Alpha 0" to "Alpha 17"
// fill the 18 places and the item gets none.
TEST(ToolbarSearchMatches, EighteenRowsAtMostAndEarlierGroupsCrowdOutLaterOnes)
{
    QList<YProject> projects;
    for (int i = 0; i < 20; ++i)
        projects.append(project(QStringLiteral("Alpha %1").arg(i)));
    const QList<YOverviewItem> items{item("a", YOverviewItemKind::task, "Alpha task")};

    const QList<ToolbarSearchResult> found = search::matches("alpha", projects, items);
    ASSERT_EQ(found.size(), search::maximumResults);
    EXPECT_EQ(found.first().title, "Alpha 0");
    EXPECT_EQ(found.last().title, "Alpha 17");
    EXPECT_FALSE(ids(found).contains("item:a"));

    // An empty query never reaches the projects or items.
    EXPECT_EQ(search::matches("", projects, items).size(), search::emptyQueryResults);
}

// Lower-casing turns É into é, so "école" finds the project. It does not expand ß to ss or strip
// accents, so "STRASSE" and "ecole" find nothing. Full case folding would let the second query
// match.
TEST(ToolbarSearchMatches, LowerCasesTheWholeUnicodeRangeAndFoldsNothingElse)
{
    const QList<YProject> projects{project(QString::fromUtf8("ÉCOLE Straße"))};
    EXPECT_EQ(search::matches(QString::fromUtf8("école"), projects, {}).size(), 1);
    EXPECT_EQ(search::matches(QString::fromUtf8("STRASSE"), projects, {}).size(), 0);
    EXPECT_EQ(search::matches("ecole", projects, {}).size(), 0);
}

TEST(ToolbarSearchResults, CarryTheRowsTextsAndDestinations)
{
    const QList<ToolbarSearchResult> pages = search::pageResults();
    // Positions are part of the check: a page added, removed or moved ahead of the ones read below
    // needs these numbers changed as well.
    ASSERT_EQ(pages.size(), 16);
    EXPECT_EQ(pages.at(11).id, "page:updates");
    EXPECT_EQ(pages.at(11).subtitle, "App update settings");
    EXPECT_EQ(pages.at(6).title, "Enterprise Management");

    const YProject local = project("Roof", ProjectMode::local, YProjectStatus::inProgress);
    const ToolbarSearchResult fromProject = search::projectResult(local);
    EXPECT_EQ(fromProject.id, "project:" + local.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(fromProject.subtitle, QString::fromUtf8("Local project · In Progress"));
    EXPECT_EQ(fromProject.systemImage, "internaldrive");
    EXPECT_EQ(fromProject.kindLabel, "Project");
    EXPECT_EQ(search::projectResult(project("Sky", ProjectMode::cloud)).subtitle,
              QString::fromUtf8("Cloud project · Planning"));

    // No project name is given here, so the subtitle opens with "Personal". The last check passes
    // "Harbour" and gets that name in the same place.
    YOverviewItem personal = item("x", YOverviewItemKind::roadmapTarget, "Launch");
    const ToolbarSearchResult fromItem = search::itemResult(personal);
    EXPECT_EQ(fromItem.id, "item:x");
    EXPECT_EQ(fromItem.subtitle, QString::fromUtf8("Personal · Roadmap"));
    EXPECT_EQ(fromItem.systemImage, "map");
    EXPECT_EQ(fromItem.destination.item, personal);
    EXPECT_EQ(search::itemResult(item("y", YOverviewItemKind::subscriptionPayment, "Host", "Harbour")).subtitle,
              QString::fromUtf8("Harbour · Payment"));
}

// ---- what the catalogue keeps of repeating work ----

YOverviewItem dated(const QString& source, YOverviewItemKind kind, const QString& day)
{
    // The id joins source and day, as in "daily:2024-01-15", while the source id stays the same on
    // each day. That common source makes the items occurrences of one record.
    YOverviewItem made = item(source + ":" + day, kind, source);
    made.sourceId = source;
    made.date = day;
    return made;
}

// The first day counts, so 545 days from 19 July 2023 end on 13 January 2025.
QList<YOverviewItem> everyDay(const QString& source, QDate from, int days)
{
    QList<YOverviewItem> made;
    for (int i = 0; i < days; ++i)
        made.append(dated(source, YOverviewItemKind::task, from.addDays(i).toString(Qt::ISODate)));
    return made;
}

struct OccurrenceCase {
    const char* name;
    QList<YOverviewItem> items;
    // The ids in the order expected back; a right choice in the wrong order fails too.
    QStringList kept;
};

void PrintTo(const OccurrenceCase& row, std::ostream* os) { *os << row.name; }

class SearchedOccurrencesTest : public ::testing::TestWithParam<OccurrenceCase> {};

// Gives the bare ids of overview items, without the "item:" prefix that search results carry.
QStringList itemIds(const QList<YOverviewItem>& items)
{
    QStringList found;
    for (const YOverviewItem& item : items)
        found.append(item.id);
    return found;
}

TEST_P(SearchedOccurrencesTest, KeepsTheNextOccurrenceOfEachRecord)
{
    // Today is fixed at 15 January 2024. For each record the earliest occurrence from today on is
    // kept, and the latest one behind only where none lies ahead.
    EXPECT_EQ(itemIds(search::searchedOccurrences(GetParam().items, "2024-01-15")), GetParam().kept);
}

// The daily row keeps 15 January itself, so today counts as ahead. From 1 March, 1 January and 20
// January the 20th is kept, whatever the order given. A record is a source together with a kind:
// "same" keeps one task and one reminder, and loses its second task. In the last row the dated
// item comes after u2, so a kept occurrence stays where it stood in the input and does not move up
// to the place of the record's first one.
INSTANTIATE_TEST_SUITE_P(
    Windows, SearchedOccurrencesTest,
    ::testing::Values(
        OccurrenceCase{"dailyOverTheWholeWindow", everyDay("daily", QDate(2023, 7, 19), 545), {"daily:2024-01-15"}},
        OccurrenceCase{"onlyAheadKeepsTheFirst", everyDay("soon", QDate(2024, 2, 1), 30), {"soon:2024-02-01"}},
        OccurrenceCase{"onlyBehindKeepsTheLast", everyDay("past", QDate(2023, 12, 1), 10), {"past:2023-12-10"}},
        OccurrenceCase{"orderGivenDoesNotMatter",
                       {dated("r", YOverviewItemKind::task, "2024-03-01"), dated("r", YOverviewItemKind::task, "2024-01-01"),
                        dated("r", YOverviewItemKind::task, "2024-01-20")},
                       {"r:2024-01-20"}},
        OccurrenceCase{"recordsOfOtherKindsStayApart",
                       {dated("same", YOverviewItemKind::task, "2024-01-16"),
                        dated("same", YOverviewItemKind::reminder, "2024-01-17"),
                        dated("same", YOverviewItemKind::task, "2024-01-18")},
                       {"same:2024-01-16", "same:2024-01-17"}},
        OccurrenceCase{"undatedItemsAllStayInTheirPlace",
                       {item("u1", YOverviewItemKind::task, "Loose"), dated("d", YOverviewItemKind::task, "2024-01-10"),
                        item("u2", YOverviewItemKind::task, "Loose"), dated("d", YOverviewItemKind::task, "2024-01-16")},
                       {"u1", "u2", "d:2024-01-16"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- day keys ----

struct OffsetCase {
    // Counted from today in the zone, negative for days behind.
    int days;
    const char* key;
};

TEST(ToolbarSearchOffsetDay, CountsCalendarDaysInTheZone)
{
    // 15 January 2024, 23:30 in Auckland is still the 15th's morning in UTC.
    const QTimeZone auckland("Pacific/Auckland");
    const QDateTime now(QDate(2024, 1, 15), QTime(23, 30), auckland);
    // 2024 is a leap year, which two rows depend on: 45 days ahead is 29 February, and 365 days
    // ahead is 14 January 2025 rather than the 15th. The offsets -180 and 365 give the two days
    // that the model tests expect as the bounds of an overview read.
    for (const OffsetCase& row : {OffsetCase{0, "2024-01-15"}, OffsetCase{-180, "2023-07-19"},
                                  OffsetCase{365, "2025-01-14"}, OffsetCase{45, "2024-02-29"}}) {
        SCOPED_TRACE(row.days);
        EXPECT_EQ(search::offsetDay(row.days, now, auckland), QString::fromUtf8(row.key));
    }
    EXPECT_EQ(search::offsetDay(0, now, QTimeZone::utc()), "2024-01-15");
    // An hour later it is 00:30 on the 16th in Auckland but 03:30 on the 15th in Los Angeles. The
    // day has to come from the zone passed in, not from the one the time was made with.
    EXPECT_EQ(search::offsetDay(0, now.addSecs(3600), QTimeZone("America/Los_Angeles")), "2024-01-15");
    // Beyond the years a key can be written for, today stands.
    EXPECT_EQ(search::offsetDay(4'000'000, now, auckland), "2024-01-15");
}

// ---- opening ----

// Every field has a default, so a case names only the targets it expects.
struct Targets {
    QString module = {};
    // This default and the next are what an untouched navigation reports, so a case that names no
    // page also checks that opening its result left the page alone.
    QString settingsPage = "appearance";
    QString profilePage = "account";
    QString projectId = {};
    QString projectTab = {};
    QString taskId = {};
    QString allTasksId = {};
    QString allTasksTab = {};
    QString personalSection = {};

    // Compares all fields, so a target written by mistake fails a case just as one left out does.
    bool operator==(const Targets&) const = default;
};

void PrintTo(const Targets& t, std::ostream* os)
{
    *os << "module=" << t.module.toStdString() << " settings=" << t.settingsPage.toStdString()
        << " profile=" << t.profilePage.toStdString() << " project=" << t.projectId.toStdString() << "/"
        << t.projectTab.toStdString() << " task=" << t.taskId.toStdString() << " allTasks="
        << t.allTasksId.toStdString() << "/" << t.allTasksTab.toStdString()
        << " personal=" << t.personalSection.toStdString();
}

// The braces fill the fields by position. The order must follow the declaration of Targets: all
// fields are strings, so two swapped entries would still compile.
Targets targetsOf(const NavigationState& navigation)
{
    return {navigation.selectedModule(), navigation.settingsPage(),        navigation.profilePage(),
            navigation.projectTargetIdText(), navigation.projectTargetTab(), navigation.taskTargetIdText(),
            navigation.allTasksTargetId(),    navigation.allTasksTargetTab(), navigation.personalTargetSection()};
}

const QUuid kProject("7d444840-9dc0-11d1-b245-5ffdce74fad2");
const QUuid kTask("0f8fad5b-d9cb-469f-a165-70867728950e");

// Makes items with the id "overview-1" and, unless a case passes another, the text of kTask as
// source. The two differ so that a case shows which of them a target was taken from.
YOverviewItem scoped(YOverviewItemKind kind, YTaskScope scope, std::optional<QUuid> projectId,
                     const QString& sourceId = kTask.toString(QUuid::WithoutBraces))
{
    YOverviewItem made = item("overview-1", kind, "Thing");
    made.scope = scope;
    made.projectId = projectId;
    made.sourceId = sourceId;
    return made;
}

struct OpenCase {
    const char* name;
    // A function rather than a finished result, so that it runs inside the test, and a page that
    // is not found counts as a failure of that case.
    std::function<ToolbarSearchResult()> result;
    Targets expected;
};

void PrintTo(const OpenCase& row, std::ostream* os) { *os << row.name; }

class OpenTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenTest, WritesTheTargetsAndThenTheModule)
{
    NavigationState navigation;
    // No case expects the agenda, so each selection is a real change and the signal fires.
    navigation.select(NavigationState::Module::agenda);
    // Whatever target was standing, the module is selected only after every target of the result: a module
    // that reads its target when it is selected finds the new one.
    Targets atSelection;
    QObject::connect(&navigation, &NavigationState::selectedModuleChanged,
                     [&] { atSelection = targetsOf(navigation); });

    search::open(GetParam().result(), navigation);

    EXPECT_EQ(targetsOf(navigation), GetParam().expected);
    // Were the module selected first, this snapshot would still hold the old targets, although the
    // check above would pass. Without any signal it keeps an empty module and fails too.
    EXPECT_EQ(atSelection, GetParam().expected);
}

ToolbarSearchResult page(const char* name)
{
    for (const ToolbarSearchResult& result : search::pageResults()) {
        if (result.id == QStringLiteral("page:") + QString::fromUtf8(name))
            return result;
    }
    // Marks the test as failed but lets it run on, since a fatal assertion cannot be used in a
    // function that returns a value.
    ADD_FAILURE() << "no page " << name;
    return {};
}

// Without braces, the form in which the navigation state gives its ids back.
const QString kProjectText = kProject.toString(QUuid::WithoutBraces);
const QString kTaskText = kTask.toString(QUuid::WithoutBraces);

// A renewal or payment opens the vault or finance tab of its project, or the personal section of
// that name. A task or reminder with a project opens the tasks tab there and targets the source
// id; "occurrence-7" is no UUID, so the tab is set without a task. A task without a project goes
// to All Tasks under the overview item's own id, even when its scope says project. A roadmap
// target without a project just selects the projects module.
INSTANTIATE_TEST_SUITE_P(
    Destinations, OpenTest,
    ::testing::Values(
        OpenCase{"module", [] { return page("all-tasks"); }, {.module = "allTasks"}},
        OpenCase{"profilePage", [] { return page("profile"); }, {.module = "profile", .profilePage = "account"}},
        OpenCase{"settingsPage", [] { return page("updates"); }, {.module = "settings", .settingsPage = "updates"}},
        OpenCase{"enterpriseForEveryAccount", [] { return page("enterprise"); },
                 {.module = "settings", .settingsPage = "enterprise"}},
        OpenCase{"personalSection", [] { return page("personal-vault"); },
                 {.module = "personal", .personalSection = "vault"}},
        OpenCase{"project",
                 [] {
                     YProject made = project("Roof");
                     // Replaces the id derived from the name, so that the expected target can be
                     // written as a constant.
                     made.id = kProject;
                     return search::projectResult(made);
                 },
                 {.module = "projects", .projectId = kProjectText}},
        OpenCase{"projectVaultRenewal",
                 [] { return search::itemResult(scoped(YOverviewItemKind::vaultRenewal, YTaskScope::project, kProject)); },
                 {.module = "projects", .projectId = kProjectText, .projectTab = "vault"}},
        OpenCase{"projectPayment",
                 [] {
                     return search::itemResult(
                         scoped(YOverviewItemKind::subscriptionPayment, YTaskScope::project, kProject));
                 },
                 {.module = "projects", .projectId = kProjectText, .projectTab = "finance"}},
        OpenCase{"projectRoadmap",
                 [] { return search::itemResult(scoped(YOverviewItemKind::roadmapTarget, YTaskScope::project, kProject)); },
                 {.module = "projects", .projectId = kProjectText, .projectTab = "roadmap"}},
        OpenCase{"personalRenewal",
                 [] { return search::itemResult(scoped(YOverviewItemKind::vaultRenewal, YTaskScope::personal, {})); },
                 {.module = "personal", .personalSection = "vault"}},
        OpenCase{"personalPayment",
                 [] {
                     return search::itemResult(scoped(YOverviewItemKind::subscriptionPayment, YTaskScope::personal, {}));
                 },
                 {.module = "personal", .personalSection = "finance"}},
        OpenCase{"roadmapWithoutProject",
                 [] { return search::itemResult(scoped(YOverviewItemKind::roadmapTarget, YTaskScope::project, {})); },
                 {.module = "projects"}},
        OpenCase{"projectTask",
                 [] { return search::itemResult(scoped(YOverviewItemKind::task, YTaskScope::project, kProject)); },
                 {.module = "projects", .projectId = kProjectText, .projectTab = "tasks", .taskId = kTaskText}},
        OpenCase{"projectReminder",
                 [] { return search::itemResult(scoped(YOverviewItemKind::reminder, YTaskScope::project, kProject)); },
                 {.module = "projects", .projectId = kProjectText, .projectTab = "tasks", .taskId = kTaskText}},
        OpenCase{"projectTaskWithoutUuidSource",
                 [] {
                     return search::itemResult(
                         scoped(YOverviewItemKind::task, YTaskScope::project, kProject, "occurrence-7"));
                 },
                 {.module = "projects", .projectId = kProjectText, .projectTab = "tasks"}},
        OpenCase{"projectTaskWithoutProject",
                 [] { return search::itemResult(scoped(YOverviewItemKind::task, YTaskScope::project, {})); },
                 {.module = "allTasks", .allTasksId = "overview-1", .allTasksTab = "personal"}},
        OpenCase{"personalTask",
                 [] { return search::itemResult(scoped(YOverviewItemKind::task, YTaskScope::personal, {})); },
                 {.module = "allTasks", .allTasksId = "overview-1", .allTasksTab = "personal"}},
        OpenCase{"personalReminder",
                 [] { return search::itemResult(scoped(YOverviewItemKind::reminder, YTaskScope::personal, {})); },
                 {.module = "allTasks", .allTasksId = "overview-1", .allTasksTab = "reminders"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A project result names no tab, and opening it must not clear one. In the cases above the tab was
// empty beforehand, so they cannot tell keeping from clearing.
TEST(ToolbarSearchOpen, AProjectKeepsTheTabAnEarlierRequestLeft)
{
    NavigationState navigation;
    navigation.setProjectTargetTab("notes");
    YProject made = project("Roof");
    search::open(search::projectResult(made), navigation);
    EXPECT_EQ(navigation.projectTargetTab(), "notes");
}

// ---- the field's model ----

class SearchModelTest : public ::testing::Test {
public:
    // Forbids reads by default, so a read that a test did not announce fails it. GoogleMock tries
    // later expectations first, so those set by answer() or by a test take precedence over these.
    SearchModelTest()
    {
        EXPECT_CALL(*overview, loadOverview(_, _)).Times(0);
        EXPECT_CALL(*projects, listProjects()).Times(0);
    }

    // The number of reads is exact: one too few fails as well as one too many. The two days lie
    // 180 before and 365 after the fixture's clock, so a change of the window or of the zone it is
    // computed in shows up here.
    void answer(QList<YProject> list, QList<YOverviewItem> items, int times = 1)
    {
        EXPECT_CALL(*projects, listProjects()).Times(times).WillRepeatedly(Return(list));
        YOverviewSnapshot snapshot;
        snapshot.items = std::move(items);
        EXPECT_CALL(*overview, loadOverview(QString("2023-07-19"), QString("2025-01-14")))
            .Times(times)
            .WillRepeatedly(Return(snapshot));
    }

    // Reads on the pool with their answers handed back, as the application runs them.
    void readOnThePool()
    {
        // Ending the scope is what sends later reads to the pool. From then on a test must settle
        // before it checks what was read.
        inlineAsync.reset();
    }
    // Waits for the pool first, because an answer is sure to be posted only once its work is done.
    // The posted answers are then delivered, and processEvents runs what else is due. Delivering
    // before waiting could leave an answer lying in the queue.
    static void settle()
    {
        asyncPool().waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Goes through the item model's interface, as a view does. The title's role is written as a
    // number, so a change in the order of roles has to be repeated here.
    QStringList titles()
    {
        QStringList found;
        for (int row = 0; row < model.rows()->rowCount(); ++row)
            found.append(model.rows()->data(model.rows()->index(row), Qt::UserRole + 2).toString());
        return found;
    }

    // Members are built from top to bottom and destroyed in reverse. The inline scope, the stores,
    // the navigation and the clock's value therefore exist before the model that uses them and
    // outlive it.
    std::optional<InlineAsyncScope> inlineAsync{std::in_place};
    std::shared_ptr<test::MockProjectStore> projects = std::make_shared<test::MockProjectStore>();
    std::shared_ptr<test::MockOverviewStore> overview = std::make_shared<test::MockOverviewStore>();
    NavigationState navigation;
    // Noon UTC on the day the other tests call today. The model asks for it through a function, so
    // it sees a change made by a test.
    QDateTime now = QDateTime(QDate(2024, 1, 15), QTime(12, 0), QTimeZone::utc());
    ToolbarSearchModel model{{projects, overview}, &navigation, [this] { return now; }, QTimeZone::utc()};
    // Watches the rows throughout the test and aborts on a breach of the item model rules, such as
    // announcing the wrong rows. Declared after the model, so it is gone before the model is.
    QAbstractItemModelTester tester{model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(SearchModelTest, ReadsEachTimeTheFieldTakesTheKeyboardButNotWhileAReadRuns)
{
    // Three reads in all: the first load with an account, the load when the keyboard comes back,
    // and one for the burst of two on the pool. The load without an account must not count.
    answer({project("Roof")}, {item("t1", YOverviewItemKind::task, "Roof tiles")}, 3);
    // Nobody signed in: nothing is read, and the pages still answer.
    model.loadIfDue();
    model.setText("roof");
    EXPECT_TRUE(titles().isEmpty());

    model.setAccount("ann");
    model.loadIfDue();
    // The query was typed before the account was set. A read that lands matches it again, with no
    // further keystroke.
    EXPECT_EQ(titles(), (QStringList{"Roof", "Roof tiles"}));
    EXPECT_FALSE(model.isLoading());
    EXPECT_EQ(model.header(), "Search Results");

    // The keyboard back in the field reads again, so that a project made meanwhile is found.
    model.loadIfDue();
    EXPECT_EQ(titles(), (QStringList{"Roof", "Roof tiles"}));
    // A burst of focus changes while a read runs reads nothing more.
    readOnThePool();
    model.loadIfDue();
    model.loadIfDue();
    EXPECT_TRUE(model.isLoading());
    settle();
    EXPECT_FALSE(model.isLoading());
    ::testing::Mock::VerifyAndClearExpectations(projects.get());
    ::testing::Mock::VerifyAndClearExpectations(overview.get());
}

TEST_F(SearchModelTest, ARepeatingTaskIsOneEntryOfTheCatalogue)
{
    // Every day of the window read, as the store answers for a daily task.
    QList<YOverviewItem> daily = everyDay("standup", QDate(2023, 7, 19), 545);
    for (YOverviewItem& occurrence : daily)
        occurrence.title = "Stand-up";
    answer({}, daily + QList<YOverviewItem>{dated("once", YOverviewItemKind::task, "2024-02-02")});
    model.setAccount("ann");
    model.loadIfDue();

    // 545 occurrences of one source make one entry and the separate item the other. Without the
    // thinning, the query below would fill the list with rows that all read "Stand-up".
    ASSERT_EQ(model.catalog().items().size(), 2);
    EXPECT_EQ(model.catalog().items().first().id, "standup:2024-01-15");
    model.setText("stand-up");
    EXPECT_EQ(titles(), QStringList{"Stand-up"});
}

TEST_F(SearchModelTest, AReadOnThePoolReplacesTheCatalogueOnceBothHalvesLanded)
{
    // The two reads land one at a time from the pool, and the catalogue a fresh read replaces goes there too.
    inlineAsync.reset();
    YOverviewSnapshot first;
    first.items = everyDay("gutter", QDate(2023, 7, 19), 545);
    for (YOverviewItem& occurrence : first.items)
        occurrence.title = "Gutter check";
    YOverviewSnapshot second;
    second.items = {dated("tiles", YOverviewItemKind::task, "2024-03-01")};
    second.items.first().title = "Roof tiles";
    // Answers go out in the order of the calls, so the first load gets the gutter items with one
    // project, and the second gets the tiles with two.
    EXPECT_CALL(*projects, listProjects())
        .WillOnce(Return(QList<YProject>{project("Roof")}))
        .WillOnce(Return(QList<YProject>{project("Roof"), project("Roof garden")}));
    EXPECT_CALL(*overview, loadOverview(_, _)).WillOnce(Return(first)).WillOnce(Return(second));

    model.setAccount("ann");
    model.loadIfDue();
    settle();
    model.setText("gutter");
    EXPECT_EQ(titles(), QStringList{"Gutter check"});
    EXPECT_EQ(model.catalog().items().size(), 1);

    model.loadIfDue();
    EXPECT_TRUE(model.isLoading());
    settle();
    EXPECT_FALSE(model.isLoading());
    // The query is still "gutter". An empty list shows that the second read replaced the first
    // one's items instead of adding to them.
    EXPECT_TRUE(titles().isEmpty());
    model.setText("roof");
    EXPECT_EQ(titles(), (QStringList{"Roof", "Roof garden", "Roof tiles"}));
}

TEST_F(SearchModelTest, AnotherAccountNeverSeesTheLastOnesProjects)
{
    answer({project("Ann's roof")}, {});
    model.setAccount("ann");
    model.loadIfDue();
    model.setText("roof");
    ASSERT_EQ(titles(), QStringList{"Ann's roof"});

    // The rows go with the change of account itself, with no load in between. The stores were set
    // up for a single read, so a reload on the change would fail the test.
    model.setAccount("bob");
    EXPECT_TRUE(titles().isEmpty());
    model.setAccount("");
    EXPECT_TRUE(titles().isEmpty());
}

TEST_F(SearchModelTest, AReadThatLandsAfterTheAccountChangedIsDropped)
{
    // The reads run on the pool; their answers wait for the event loop while the account changes.
    inlineAsync.reset();
    answer({project("Ann's roof")}, {item("t1", YOverviewItemKind::task, "Ann's roof tiles")});
    model.setAccount("ann");
    model.setText("roof");
    model.loadIfDue();
    EXPECT_TRUE(model.isLoading());

    model.setAccount("bob");
    // The loading state ends with the account it belonged to, although the pool may still be busy
    // with that read.
    EXPECT_FALSE(model.isLoading());
    // The answers read for the first account are delivered here, with the second one in place. The
    // query "roof" would match both of them, so no rows means that they were dropped.
    asyncPool().waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rows()->rowCount(), 0);
    EXPECT_FALSE(model.isLoading());
}

TEST_F(SearchModelTest, FailedReadsAreSilentAndThePagesStillMatch)
{
    // One half failing does not cost the other: the projects throw, yet the item still lands and
    // the loading state ends.
    EXPECT_CALL(*projects, listProjects()).WillOnce(Throw(Error("offline")));
    YOverviewSnapshot snapshot;
    snapshot.items = {item("t1", YOverviewItemKind::task, "Settings review")};
    EXPECT_CALL(*overview, loadOverview(_, _)).WillOnce(Return(snapshot));
    model.setAccount("ann");
    model.loadIfDue();
    model.setText("settings");
    EXPECT_EQ(titles(), (QStringList{"Appearance", "Updates", "Settings review"}));
    EXPECT_FALSE(model.isLoading());
}

TEST_F(SearchModelTest, OpeningARowGoesThereAndEmptiesTheQuery)
{
    model.setText("updates");
    // "updates" leaves a single row, at 0, so row 1 is refused. The refusal must leave the query
    // alone, because the next line opens row 0 of the same list.
    EXPECT_FALSE(model.open(1));
    ASSERT_TRUE(model.open(0));
    EXPECT_EQ(navigation.selectedModule(), "settings");
    EXPECT_EQ(navigation.settingsPage(), "updates");
    EXPECT_EQ(model.text(), "");
    EXPECT_EQ(model.header(), "Go to");
    EXPECT_EQ(model.rows()->rowCount(), search::emptyQueryResults);
}

TEST_F(SearchModelTest, OnlyFixedTextsAreTranslated)
{
    // The project, both items and the project name of one item are called "Home", like the page.
    // If the user's own texts were translated as well, they would read "Start". "Persönlich" is
    // translated, as it is the fixed word for an item without a project.
    YProject home = project("Home", ProjectMode::local, YProjectStatus::inProgress);
    answer({home}, {item("t1", YOverviewItemKind::task, "Home", "Home"), item("r1", YOverviewItemKind::reminder, "Home")});
    model.setAccount("ann");
    model.loadIfDue();
    model.setLanguageCode("de");
    model.setText("home");

    QStringList shown;
    for (int row = 0; row < model.rows()->rowCount(); ++row) {
        const auto value = model.rows()->get(row).value<ToolbarSearchRow>();
        shown.append(value.title + " | " + value.subtitle + " | " + value.kindLabel);
    }
    EXPECT_EQ(shown, (QStringList{QString::fromUtf8("Start | Arbeitsbereichsübersicht | Seite"),
                                  QString::fromUtf8("Home | Lokales Projekt · In Arbeit | Projekt"),
                                  QString::fromUtf8("Home | Home · Aufgabe | Eintrag"),
                                  QString::fromUtf8("Home | Persönlich · Erinnerung | Eintrag")}));
    EXPECT_EQ(model.header(), "Suchergebnisse");
}

TEST_F(SearchModelTest, FindsWhatARowShowsInTheInterfacesLanguageAndTheEnglishWords)
{
    answer({project("Roof", ProjectMode::local, YProjectStatus::inProgress)},
           {item("t1", YOverviewItemKind::task, "Roof tiles")});
    model.setAccount("ann");
    model.loadIfDue();
    const struct {
        const char* name;
        const char* language;
        const char* query;
        QStringList titles;
    } cases[] = {
        // The German title and subtitle of a page, in any case.
        {"germanTitle", "de", "Darstellung", {"Darstellung"}},
        {"germanTitleLowerCase", "de", "darstellung", {"Darstellung"}},
        {"germanSubtitle", "de", "Arbeitsbereichsübersicht", {"Start"}},
        // The English words still find the page shown in German.
        {"englishAlias", "de", "appearance", {"Darstellung"}},
        // The fixed words of a project's and an item's subtitle as shown.
        {"projectStatusShown", "de", "in arbeit", {"Roof"}},
        {"itemKindShown", "de", "aufgabe", {"Alle Aufgaben", "Roof tiles"}},
        // In English only the English texts count: the German word finds nothing.
        {"germanWordInEnglish", "en", "Darstellung", {}},
    };
    // One model serves all rows, with the language set before the query. The last row goes back to
    // English, so it also shows that no German words stay behind in the catalogue.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.setLanguageCode(QString::fromLatin1(c.language));
        model.setText(QString::fromUtf8(c.query));
        EXPECT_EQ(titles(), c.titles);
    }
}

// The language in force when the read starts is the one the worker prepares the shown texts in: nothing is
// prepared again once the read lands.
TEST_F(SearchModelTest, AReadPreparesTheShownTextsInTheLanguageInForce)
{
    answer({project("Roof", ProjectMode::local, YProjectStatus::inProgress)},
           {item("t1", YOverviewItemKind::task, "Roof tiles")});
    // Set before the load on purpose: a language set afterwards would be covered by the preparing
    // that a change of language starts, and would show nothing about the read.
    model.setLanguageCode("de");
    model.setAccount("ann");
    model.loadIfDue();
    EXPECT_EQ(model.catalog().preparedItems().language, "de");
    EXPECT_EQ(model.catalog().preparedProjects().language, "de");
    model.setText("aufgabe");
    EXPECT_EQ(titles(), (QStringList{"Alle Aufgaben", "Roof tiles"}));
    model.setText("in arbeit");
    EXPECT_EQ(titles(), QStringList{"Roof"});
}

// The busy mark waits for the reads to have run long enough to notice; a read that ends before shows none.
TEST_F(SearchModelTest, TheBusyMarkShowsOnlyForAReadThatOutlastsTheNoticeableWait)
{
    readOnThePool();
    // Starts without a permit, so the projects read blocks in acquire() until the test releases
    // one. Each release lets one read through, which holds a read open for as long as needed
    // without sleeping.
    QSemaphore held;
    EXPECT_CALL(*projects, listProjects()).WillRepeatedly([&held] {
        held.acquire();
        return QList<YProject>{project("Roof")};
    });
    EXPECT_CALL(*overview, loadOverview(_, _)).WillRepeatedly(Return(YOverviewSnapshot()));
    const struct {
        const char* name;
        std::chrono::milliseconds wait;
        bool shows;
    } cases[] = {
        // The wait is over while the projects are still being read.
        {"outlasted", std::chrono::milliseconds(0), true},
        // The same read, still running, has not yet lasted a long wait.
        {"notYet", std::chrono::minutes(10), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The wait is given at construction, so each row has a model of its own. Its read has to
        // be settled before the row ends and the model goes.
        ToolbarSearchModel waiting({projects, overview}, &navigation, [this] { return now; }, QTimeZone::utc(), c.wait);
        waiting.setAccount("ann");
        waiting.loadIfDue();
        // Gives a wait of zero the chance to run out. The ten-minute wait cannot have ended by
        // then.
        QCoreApplication::processEvents();
        EXPECT_TRUE(waiting.isLoading());
        EXPECT_EQ(waiting.showsProgress(), c.shows);
        // Must come before settle(), which waits for the pool: with the read still blocked it
        // would not return.
        held.release();
        settle();
        EXPECT_FALSE(waiting.isLoading());
        EXPECT_FALSE(waiting.showsProgress());
    }

    // A read that lands before the event loop comes round never shows the mark, even with no wait at all.
    inlineAsync.emplace();
    // Reads now run on this thread, so the permit has to be there before the load. Otherwise the
    // test would block itself in acquire().
    held.release();
    ToolbarSearchModel quick({projects, overview}, &navigation, [this] { return now; }, QTimeZone::utc(),
                             std::chrono::milliseconds(0));
    bool everShown = false;
    // Gathered at each change, because a look at the end would miss a mark that was shown and
    // taken away again.
    QObject::connect(&quick, &ToolbarSearchModel::changed, [&] { everShown = everShown || quick.showsProgress(); });
    quick.setAccount("ann");
    quick.loadIfDue();
    QCoreApplication::processEvents();
    EXPECT_FALSE(quick.isLoading());
    EXPECT_FALSE(everShown);
}

// A change of language prepares the catalogue's texts on the pool: the rows are worded anew at once, and the
// words of the new language find what they show once the prepared catalogue landed.
TEST_F(SearchModelTest, ALanguageChangePreparesTheCatalogueOnThePool)
{
    readOnThePool();
    // One read covers the whole test: the changes of language work on the catalogue already
    // loaded, and a second read would fail here.
    answer({project("Roof", ProjectMode::local, YProjectStatus::inProgress)},
           {item("t1", YOverviewItemKind::task, "Roof tiles")});
    model.setAccount("ann");
    model.loadIfDue();
    settle();
    model.setText("roof");
    ASSERT_EQ(titles(), (QStringList{"Roof", "Roof tiles"}));

    model.setLanguageCode("de");
    // Looked at before settling. Even if the pool has finished by now, its answer waits for the
    // event loop, so the outcome does not depend on timing.
    EXPECT_EQ(model.catalog().preparedItems().language, "en");
    EXPECT_EQ(model.header(), "Suchergebnisse");
    EXPECT_EQ(model.rows()->get(0).value<ToolbarSearchRow>().subtitle,
              QString::fromUtf8("Lokales Projekt · In Arbeit"));
    settle();
    EXPECT_EQ(model.catalog().preparedItems().language, "de");
    EXPECT_EQ(model.catalog().preparedProjects().language, "de");
    model.setText("aufgabe");
    EXPECT_EQ(titles(), (QStringList{"Alle Aufgaben", "Roof tiles"}));

    // Two changes in a row: the catalogue of the last one is the one kept.
    model.setLanguageCode("fr");
    // Follows without settling, so both preparations are under way together. Whichever ends last
    // on the pool, the English one must be kept, and the German word that matched a moment ago
    // finds nothing.
    model.setLanguageCode("en");
    settle();
    EXPECT_EQ(model.catalog().preparedItems().language, "en");
    model.setText("aufgabe");
    EXPECT_TRUE(titles().isEmpty());
}

} // namespace
} // namespace yorvane
