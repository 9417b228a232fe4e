// The projects list model against mocked store areas: loading and task progress, every project action with
// its selection rule and its message, moves between this computer and the cloud, and repeated clicks.

#include "projects_fixture.h"

#include "core/ids.h"
#include "store/project_move_error.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <tuple>

#include <functional>

namespace yorvane::test {
namespace {

using ::testing::_;
using ::testing::Return;
using ::testing::Throw;

TEST_F(ProjectsTest, LoadingPublishesTheListAndKeepsOrSetsTheSelection)
{
    const YProject a = P("Alpha"), b = P("Beta").local();
    // An id that no listed project has, for the case where the selected project has vanished from
    // the answer.
    const QUuid gone = QUuid::createUuid();
    const struct {
        const char* name;
        std::optional<QList<YProject>> answer; // none: the read fails
        std::optional<QUuid> selectedBefore;
        QStringList expectedNames;
        std::optional<QUuid> expectedSelection;
        QString expectedError;
    } cases[] = {
        {"the first load selects the first project", QList<YProject>{a, b}, {}, {"Alpha", "Beta"}, a.id, {}},
        {"an empty list selects nothing", QList<YProject>{}, {}, {}, {}, {}},
        {"a selection stays even when its project is gone", QList<YProject>{a, b}, gone, {"Alpha", "Beta"}, gone, {}},
        {"a failed read keeps what was shown and says why", std::nullopt, b.id, {"Beta"}, b.id, "The network is down."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a model that already shows Beta. That is why the failed read
        // expects "Beta" alone, while the reads that succeed replace it with their own answer.
        loaded({b});
        // Overrides what the load above selected. With no value the selection is cleared, which
        // puts the model back in the state of a first load, so the next read has to choose Alpha.
        model->setSelectedProjectId(c.selectedBefore);
        if (c.answer)
            EXPECT_CALL(*projects, listProjects()).WillOnce(Return(*c.answer));
        else
            EXPECT_CALL(*projects, listProjects()).WillOnce(Throw(Error(QStringLiteral("The network is down."))));
        model->load();
        EXPECT_EQ(names(model->projects()), c.expectedNames);
        EXPECT_EQ(model->selectedProjectId(), c.expectedSelection);
        EXPECT_EQ(model->errorMessage().value_or(QString()), c.expectedError);
        EXPECT_FALSE(model->isLoading());
        ::testing::Mock::VerifyAndClearExpectations(projects.get());
    }
}

// Progress of the whole list is one read, for the projects whose tasks the person may see, on today's day;
// a project the answer leaves out, or a read that fails, keeps the figures it had.
TEST_F(ProjectsTest, TaskProgressIsOneReadForTheProjectsWithTaskAccess)
{
    using ::testing::UnorderedElementsAre;
    // These three may have their tasks read: a local project, one that is owned, and a membership
    // with the tasks flag. An owner needs no flag.
    const YProject plain = P("Plain").local(), owned = P("Owned").access(YProjectMemberRole::owner);
    const YProject member = P("Member").access(YProjectMemberRole::member, sections({"tasks"}));
    // Neither is asked about: the first has no access entry, and the manager's has no section
    // flags. Being a manager does not open the tasks without the flag.
    const YProject hidden = P("No access"), manager = P("Manager").access(YProjectMemberRole::manager);
    using Progress = QHash<QUuid, YTaskProgress>;

    // The task store is a nice mock that would let a read of single tasks pass unnoticed, so it is
    // forbidden by name.
    EXPECT_CALL(*tasks, listTasks(_)).Times(0);
    // Set before loaded(), because loading itself starts the first read. loaded() verifies and
    // clears the project mock only, so this expectation outlives it. The three answers serve the
    // load and the two later loadStats() calls; a fourth call would fail. The order of the ids is
    // left open.
    EXPECT_CALL(*tasks, taskProgress(UnorderedElementsAre(plain.id, owned.id, member.id), kToday))
        .WillOnce(Return(Progress{{plain.id, {1, 3}}, {owned.id, {1, 1}}, {member.id, {0, 0}}}))
        .WillOnce(Return(Progress{{plain.id, {2, 3}}}))
        .WillOnce(Throw(Error(QStringLiteral("Timed out."))));
    loaded({plain, owned, hidden, member, manager});
    const struct {
        const char* name;
        std::optional<ProjectStats> plain, owned, member;
    } rounds[] = {
        {"the first read", ProjectStats{1, 3}, ProjectStats{1, 1}, ProjectStats{0, 0}},
        {"an answer without two projects", ProjectStats{2, 3}, ProjectStats{1, 1}, ProjectStats{0, 0}},
        {"a failed read", ProjectStats{2, 3}, ProjectStats{1, 1}, ProjectStats{0, 0}},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.name);
        // The first round looks at what loading brought; only the later ones ask again. The
        // addresses can be compared because the loop variable is a reference into the array.
        if (&round != &rounds[0])
            model->loadStats();
        EXPECT_EQ(model->statsFor(plain.id), round.plain);
        EXPECT_EQ(model->statsFor(owned.id), round.owned);
        EXPECT_EQ(model->statsFor(member.id), round.member);
        // No figures at all, which is different from the member's project above: that one has an
        // entry of 0 out of 0.
        EXPECT_FALSE(model->statsFor(hidden.id));
        EXPECT_FALSE(model->statsFor(manager.id));
        EXPECT_FALSE(model->errorMessage()) << "a failed progress read shows no message";
        EXPECT_FALSE(model->isLoading());
    }
    ::testing::Mock::VerifyAndClearExpectations(tasks.get());

    // Nothing to ask when no project's tasks may be read.
    EXPECT_CALL(*tasks, taskProgress(_, _)).Times(0);
    // loaded() builds a new model, so nothing read in the rounds above can show up here.
    loaded({hidden, manager});
    EXPECT_FALSE(model->isLoading());
}

// The list pane shows what its filter keeps, each card with its progress; progress that arrives later
// changes that card's row, not the list.
TEST_F(ProjectsTest, TheShownListFollowsTheFilterAndProgressReachesItsRowOnly)
{
    const YProject open = P("Open").local(), finished = P("Finished").local().status(YProjectStatus::done);
    const YProject shelved = P("Shelved").local().archived();
    // Replaces the fixture's default answer, which knows every project. Only Open is answered for,
    // so Finished has no figures that could change later.
    ON_CALL(*tasks, taskProgress(_, _)).WillByDefault(Return(QHash<QUuid, YTaskProgress>{{open.id, {1, 2}}}));
    loaded({open, finished, shelved});
    // The fixture's tester watches the full list's rows; this one checks the filtered rows. It is
    // made after loaded(), which replaces the model, and as a local it goes before the model does.
    QAbstractItemModelTester shownTester(model->shownProjectRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto shownNames = [&] {
        QStringList out;
        for (const ProjectListEntry& entry : model->shownProjects())
            out.append(entry.project.name);
        return out;
    };

    // "all" still leaves out archived projects: Shelved shows under "archived" only. The last row
    // goes back to "all", so the checks after the loop find Open in row 0.
    const struct {
        const char* filter;
        QStringList names;
    } filters[] = {
        {"all", {"Open", "Finished"}},
        {"active", {"Open"}},
        {"archived", {"Shelved"}},
        {"all", {"Open", "Finished"}},
    };
    for (const auto& f : filters) {
        model->setListFilter(QString::fromLatin1(f.filter));
        EXPECT_EQ(shownNames(), f.names) << f.filter;
    }
    const ProjectListEntry first = model->shownProjects().first();
    EXPECT_TRUE(first.hasProgress);
    // 1 done out of 2 gives 50 percent.
    EXPECT_EQ(std::tuple(first.done, first.total, first.percent), std::tuple(1, 2, 50));
    EXPECT_EQ(first.projectId, ids::lower(open.id));

    // The spies start after the filter changes, so a reset caused by a new filter is not counted
    // against the progress read.
    QSignalSpy reset(model->shownProjectRows(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(model->shownProjectRows(), &QAbstractItemModel::dataChanged);
    // From 1 of 2 to 2 of 2: the percentage goes from 50 to 100, and only Open's row has news to
    // give.
    ON_CALL(*tasks, taskProgress(_, _)).WillByDefault(Return(QHash<QUuid, YTaskProgress>{{open.id, {2, 2}}}));
    model->loadStats();
    EXPECT_EQ(model->shownProjects().first().percent, 100);
    EXPECT_EQ(reset.count(), 0);
    // An ASSERT, because first() in the line after it must not be called on an empty spy.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().value<QModelIndex>().row(), 0);
}

// One action on a loaded list: what the mocks are told to expect, the action, and what must hold afterwards.
struct ActionCase {
    const char* name;
    std::function<void(ProjectsTest&)> act;
    QStringList expectedNames;
    // The index counts in the list as it was before the action. After Other was deleted, 0 still
    // means Active, though the rows behind it have moved up.
    int expectedSelection; // index into the starting list, -1 for none, -2 for "the new project"
    QString expectedError;
};

class ProjectActions : public ProjectsTest {
public:
    // The three cover the rules the actions choose by: a local project, a cloud project and an
    // archived one. Their ids are made anew for each test, so cases compare ids through these
    // members.
    YProject active = P("Active").local();
    YProject other = P("Other");
    YProject shelved = P("Shelved").archived();

    // Order matters: loaded() clears the expectations of the project mock, so a case can set its
    // own only afterwards. That mock and the syncing one are strict, so a case without
    // expectations proves that the action reached neither.
    void run(const ActionCase& c, const std::function<void()>& expectations)
    {
        SCOPED_TRACE(c.name);
        loaded({active, other, shelved});
        model->setSelectedProjectId(active.id);
        expectations();
        c.act(*this);
        EXPECT_EQ(names(model->projects()), c.expectedNames);
        // Built from the fixture's own projects, because the model's list has been changed by the
        // action at this point.
        const QList<YProject> start{active, other, shelved};
        if (c.expectedSelection == -1)
            EXPECT_FALSE(model->selectedProjectId());
        else if (c.expectedSelection == -2)
            EXPECT_EQ(model->selectedProjectId(), model->projects().last().id);
        else
            EXPECT_EQ(model->selectedProjectId(), start[c.expectedSelection].id);
        EXPECT_EQ(model->errorMessage().value_or(QString()), c.expectedError);
        // Checked after refusals as well: an action that failed must release its project, or later
        // clicks on it would be dropped.
        EXPECT_TRUE(model->pendingProjectIds().isEmpty());
        EXPECT_FALSE(model->busyProjectId());
        ::testing::Mock::VerifyAndClearExpectations(projects.get());
        ::testing::Mock::VerifyAndClearExpectations(syncing.get());
    }
};

TEST_F(ProjectActions, CreateRenameArchiveAndDeletePatchTheListAndApplyTheirSelectionRules)
{
    const QString forbidden = QStringLiteral("HTTP 403: Only owners can do this.");
    const struct {
        ActionCase c;
        std::function<void(ProjectActions&)> expect;
    } cases[] = {
        {{"create trims the name, appends and selects the project",
          [](ProjectsTest& t) { t.model->create(QStringLiteral("  Site \n"), ProjectMode::cloud, std::nullopt); },
          {"Active", "Other", "Shelved", "Site"}, -2, {}},
         [](ProjectActions& t) {
             // The trimming is checked here: the mock accepts "Site" only, while the case typed
             // spaces and a line break around it.
             EXPECT_CALL(*t.projects, createProject(_, QStringLiteral("Site"), ProjectMode::cloud))
                 .WillOnce([](const QUuid& id, const QString& name, ProjectMode) {
                     // P draws an id of its own, so it is replaced by the one the model sent
                     // along; the store answers with the project under the id it was asked to
                     // create.
                     YProject created = P(name);
                     created.id = id;
                     return created;
                 });
         }},
        {{"a blank name creates nothing and says nothing",
          [](ProjectsTest& t) { t.model->create(QStringLiteral(" \n\t"), ProjectMode::local, std::nullopt); },
          {"Active", "Other", "Shelved"}, 0, {}},
         [](ProjectActions&) {}},
        {{"a refused create leaves the list's line to the list: the sheet tells it",
          [](ProjectsTest& t) { t.model->create(QStringLiteral("Site"), ProjectMode::cloud, std::nullopt); },
          {"Active", "Other", "Shelved"}, 0, {}},
         [forbidden](ProjectActions& t) {
             // The case expects no message on the list. The reason leaves through createFinished
             // instead, which the next test checks.
             EXPECT_CALL(*t.projects, createProject(_, _, _)).WillOnce(Throw(Error(forbidden)));
         }},
        {{"a failed icon upload keeps the new project selected and shows the store's words",
          [](ProjectsTest& t) { t.model->create(QStringLiteral("Site"), ProjectMode::cloud, QByteArray("png")); },
          {"Active", "Other", "Shelved", "Site"}, -2, "HTTP 403: Only owners can do this."},
         [forbidden](ProjectActions& t) {
             // Two calls in turn: the project exists before its icon is sent, so a refused icon
             // cannot undo it. The list shows the message with its "HTTP 403:" prefix, unlike the
             // sheet, which is told the bare sentence.
             EXPECT_CALL(*t.projects, createProject(_, _, _)).WillOnce(Return(YProject(P("Site"))));
             EXPECT_CALL(*t.projects, uploadProjectIcon(_, QByteArray("png"))).WillOnce(Throw(Error(forbidden)));
         }},
        {{"rename sends the trimmed name and puts the answer in place",
          [](ProjectsTest& t) { t.model->rename(t.model->projects().first(), QStringLiteral(" Renamed ")); },
          {"Renamed", "Other", "Shelved"}, 0, {}},
         [](ProjectActions& t) {
             // The whole body is compared, so a rename that also sent another field would not
             // match.
             UpdateProjectBody body;
             body.name = QStringLiteral("Renamed");
             // The answer keeps Active's id and differs in the name alone, so it takes the old
             // entry's place and the order stays as it was.
             EXPECT_CALL(*t.projects, updateProject(t.active.id, body)).WillOnce(Return(renamed(t.active, "Renamed")));
         }},
        {{"renaming to the same name after trimming makes no call",
          [](ProjectsTest& t) { t.model->rename(t.model->projects().first(), QStringLiteral("  Active  ")); },
          {"Active", "Other", "Shelved"}, 0, {}},
         [](ProjectActions&) {}},
        {{"a refused rename with a company code shows its sentence",
          [](ProjectsTest& t) { t.model->rename(t.model->projects().first(), QStringLiteral("New")); },
          {"Active", "Other", "Shelved"}, 0, "Company seats are full. Remove a member or increase the Enterprise seat limit before adding another person."},
         [](ProjectActions& t) {
             // The model has to find the code behind the status prefix and put the full sentence
             // in its place; the raw text must not show.
             EXPECT_CALL(*t.projects, updateProject(_, _))
                 .WillOnce(Throw(Error(QStringLiteral("HTTP 409: ENTERPRISE_SEAT_LIMIT_REACHED"))));
         }},
        {{"archiving the selected project selects the first active one",
          [](ProjectsTest& t) { t.model->setArchived(t.model->projects().first(), true); },
          {"Active", "Other", "Shelved"}, 1, {}},
         [](ProjectActions& t) {
             // The answer carries the archive date. Active then no longer counts as active, and
             // the first project that does is Other, index 1. The list itself keeps all three
             // names.
             UpdateProjectBody body;
             body.archived = true;
             YProject archived = t.active;
             archived.archivedAt = kCreated;
             EXPECT_CALL(*t.projects, updateProject(t.active.id, body)).WillOnce(Return(archived));
         }},
        {{"a failed archive still moves the selection, here back to the project itself",
          [](ProjectsTest& t) { t.model->setArchived(t.model->projects().first(), true); },
          {"Active", "Other", "Shelved"}, 0, "Nope."},
         [](ProjectActions& t) {
             // Nothing was archived, so Active is still the first active project. The rule that
             // picks a new selection runs all the same and ends on index 0.
             EXPECT_CALL(*t.projects, updateProject(_, _)).WillOnce(Throw(Error(QStringLiteral("Nope."))));
         }},
        {{"archiving an archived project makes no call",
          [](ProjectsTest& t) { t.model->setArchived(t.model->projects().last(), true); },
          {"Active", "Other", "Shelved"}, 0, {}},
         [](ProjectActions&) {}},
        {{"deleting the selected project selects the first remaining one",
          [](ProjectsTest& t) {
              // run() has selected row 0, so the second project is selected first; otherwise this
              // would delete a project that isn't the selected one.
              t.model->setSelectedProjectId(t.model->projects().at(1).id);
              t.model->deleteProject(t.model->projects().at(1));
          },
          {"Active", "Shelved"}, 0, {}},
         [](ProjectActions& t) { EXPECT_CALL(*t.projects, deleteProject(t.other.id)); }},
        {{"a failed delete changes nothing but the message",
          [](ProjectsTest& t) { t.model->deleteProject(t.model->projects().first()); },
          {"Active", "Other", "Shelved"}, 0, "You can manage regular project members here, but not owners or managers."},
         [](ProjectActions& t) {
             // A bare code without a status prefix is turned into a sentence too.
             EXPECT_CALL(*t.projects, deleteProject(_))
                 .WillOnce(Throw(Error(QStringLiteral("project_member_manage_forbidden"))));
         }},
    };
    for (const auto& row : cases)
        run(row.c, [&] { row.expect(*this); });
}

// The sheet a create began in hears how it ended: it closes on a made project and stays open on a refusal,
// saying why in the store's sentence without its status prefix.
TEST_F(ProjectActions, ACreateTellsTheSheetWhetherItWasMadeOrWhyNot)
{
    loaded({active});
    // The spy comes after loaded(), which makes a new model; a spy set earlier would listen to the
    // old one.
    QSignalSpy finished(model.get(), &ProjectsListModel::createFinished);
    EXPECT_CALL(*projects, createProject(_, _, _))
        .WillOnce(Throw(Error(QStringLiteral("HTTP 403: Only owners can do this."))))
        .WillOnce(Return(YProject(P("Site"))));
    // Calls run inline in this fixture, so the refused create is over before the second one
    // starts. Were it still running, the second would be dropped as a repeated click.
    model->create(QStringLiteral("Site"), ProjectMode::cloud, std::nullopt);
    model->create(QStringLiteral("Site"), ProjectMode::local, std::nullopt);
    ASSERT_EQ(finished.size(), 2);
    // The flag tells whether the project was made, the text why not. "HTTP 403: Only owners can do
    // this." loses its prefix on the way.
    EXPECT_EQ(finished[0], (QVariantList{false, QStringLiteral("Only owners can do this.")}));
    EXPECT_EQ(finished[1], (QVariantList{true, QString()}));
    EXPECT_FALSE(model->errorMessage());
}

TEST_F(ProjectActions, DeletingTheLastProjectLeavesNoSelectionAndDropsItsProgress)
{
    const YProject only = P("Only").local();
    // Exactly one read is allowed, for this one id. Deleting the only project must not start
    // another.
    EXPECT_CALL(*tasks, taskProgress(QList<QUuid>{only.id}, _))
        .WillOnce(Return(QHash<QUuid, YTaskProgress>{{only.id, {}}}));
    loaded({only});
    // Makes sure there were figures to drop; without this the last check could pass on a model
    // that never had them.
    ASSERT_TRUE(model->statsFor(only.id));
    EXPECT_CALL(*projects, deleteProject(only.id));
    model->deleteProject(only);
    EXPECT_TRUE(model->projects().isEmpty());
    EXPECT_FALSE(model->selectedProjectId());
    EXPECT_FALSE(model->statsFor(only.id));
}

// Builds a report with `count` remapped categories: a count of 3 gives 0 to 100, 1 to 101 and 2 to
// 102. The notices expected below use only how many there are.
ProjectTransferReport remapped(int count)
{
    ProjectTransferReport report;
    for (int i = 0; i < count; ++i)
        report.remapped.categories.append({QString::number(i), QString::number(i + 100), QStringLiteral("Label"), {}});
    return report;
}

TEST_F(ProjectActions, MovesSelectTheMovedProjectReloadAndKeepTheirNotice)
{
    // Same names as the projects in the fixture but new ids, since each P draws its own. The id
    // check after the move therefore shows that the selection went to the project the store
    // returned and not to the old one.
    const YProject movedToCloud = P("Active");
    const YProject movedHome = P("Other").local();
    const struct {
        const char* name;
        // False builds the model with no syncing store at all. The demo cases do have one, but it
        // reports that moves are not available; both have to end in the same sentence.
        bool canMove;
        int projectIndex;
        bool toCloud;
        std::function<void(ProjectActions&)> expect;
        QStringList expectedNames;
        std::optional<QUuid> expectedSelection; // none: the selection before the move
        QString expectedMessage;
        bool demoStore = false; // a store that could move, were it not the demo workspace's
    } cases[] = {
        {"one remapped category gives the singular notice", true, 0, true,
         [&](ProjectActions& t) {
             // The model calls the form with the progress sink; the mock keeps the sink and passes
             // the call on to this form, which takes the id alone.
             EXPECT_CALL(*t.syncing, transferLocalProjectToCloud(t.active.id))
                 .WillOnce(Return(ProjectTransferResult{movedToCloud, {}, remapped(1), {}}));
             // A move that succeeded reloads the list once. In the refused case this line is
             // absent, and the strict mock would fail on a reload.
             EXPECT_CALL(*t.projects, listProjects()).WillOnce(Return(QList<YProject>{movedToCloud, t.other}));
         },
         {"Active", "Other"}, movedToCloud.id,
         "The project is in the cloud now. 1 category id remapped during cloud import."},
        {"three remapped categories give the plural", true, 0, true,
         [&](ProjectActions& t) {
             EXPECT_CALL(*t.syncing, transferLocalProjectToCloud(_))
                 .WillOnce(Return(ProjectTransferResult{movedToCloud, {}, remapped(3), {}}));
             EXPECT_CALL(*t.projects, listProjects()).WillOnce(Return(QList<YProject>{movedToCloud}));
         },
         {"Active"}, movedToCloud.id, "The project is in the cloud now. 3 category ids remapped during cloud import."},
        {"the warnings of a move home are shown joined", true, 1, false,
         [&](ProjectActions& t) {
             // Each warning is a sentence of its own and is added after the sentence that reports
             // the move, with a space between them.
             CloudProjectToLocalResult result;
             result.project = movedHome;
             result.warnings = {QStringLiteral("Two documents stayed in the cloud."), QStringLiteral("Icon skipped.")};
             EXPECT_CALL(*t.syncing, transferCloudProjectToLocal(t.other.id)).WillOnce(Return(result));
             EXPECT_CALL(*t.projects, listProjects()).WillOnce(Return(QList<YProject>{t.active, movedHome}));
         },
         {"Active", "Other"}, movedHome.id,
         "The project is on this computer now. Two documents stayed in the cloud. Icon skipped."},
        {"a move without warnings says only that it is done", true, 1, false,
         [&](ProjectActions& t) {
             CloudProjectToLocalResult result;
             result.project = movedHome;
             EXPECT_CALL(*t.syncing, transferCloudProjectToLocal(_)).WillOnce(Return(result));
             EXPECT_CALL(*t.projects, listProjects()).WillOnce(Return(QList<YProject>{movedHome}));
         },
         {"Other"}, movedHome.id, "The project is on this computer now."},
        {"a refused move leaves list and selection", true, 1, false,
         [](ProjectActions& t) {
             EXPECT_CALL(*t.syncing, transferCloudProjectToLocal(_))
                 .WillOnce(Throw(Error(QStringLiteral("A local project with this id already exists."))));
         },
         {"Active", "Other", "Shelved"}, std::nullopt, "A local project with this id already exists."},
        {"a project that is already local is not moved home", true, 0, false, [](ProjectActions&) {},
         {"Active", "Other", "Shelved"}, std::nullopt, {}},
        {"a cloud project is not moved to the cloud", true, 1, true, [](ProjectActions&) {},
         {"Active", "Other", "Shelved"}, std::nullopt, {}},
        {"a store that cannot move says so", false, 0, true, [](ProjectActions&) {},
         {"Active", "Other", "Shelved"}, std::nullopt, "This build cannot move local projects to cloud."},
        {"nor home", false, 1, false, [](ProjectActions&) {},
         {"Active", "Other", "Shelved"}, std::nullopt, "This build cannot move cloud projects to local."},
        {"the demo's store moves nothing to the cloud", true, 0, true, [](ProjectActions&) {},
         {"Active", "Other", "Shelved"}, std::nullopt, "This build cannot move local projects to cloud.", true},
        {"nor home", true, 1, false, [](ProjectActions&) {},
         {"Active", "Other", "Shelved"}, std::nullopt, "This build cannot move cloud projects to local.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The syncing mock lives as long as the fixture, so each case sets this again; otherwise
        // the value of the case before would remain.
        syncing->available = !c.demoStore;
        loaded({active, other, shelved}, c.canMove);
        EXPECT_EQ(model->canSyncProjects(), c.canMove && !c.demoStore);
        model->setSelectedProjectId(active.id);
        c.expect(*this);
        // A copy, because a successful move reloads the model's list, and the id is needed again
        // after that.
        const YProject project = model->projects().at(c.projectIndex);
        if (c.toCloud)
            model->transferLocalToCloud(project);
        else
            model->transferCloudToLocal(project);
        EXPECT_EQ(names(model->projects()), c.expectedNames);
        EXPECT_EQ(model->selectedProjectId(), c.expectedSelection.value_or(active.id));
        // The outcome belongs to the project's own screen, where the move was asked for, not to the list.
        EXPECT_EQ(model->moveMessage().value_or(QString()), c.expectedMessage);
        // A notice is tied to the moved project after a success and to the project that was asked
        // for after a refusal. The refused move home, for example, names Other. Without a message
        // there is no project either.
        EXPECT_EQ(model->moveMessageProjectId(),
                  c.expectedMessage.isEmpty() ? std::nullopt : std::optional(c.expectedSelection.value_or(project.id)));
        // A move that ended whole reads as a success; a refusal or a stop does not.
        EXPECT_EQ(model->moveSucceeded(), c.expectedSelection.has_value());
        // The list's own error line stays empty even when a move was refused.
        EXPECT_EQ(model->errorMessage(), std::nullopt);
        EXPECT_FALSE(model->busyProjectId());
        EXPECT_TRUE(model->pendingProjectIds().isEmpty());
        ::testing::Mock::VerifyAndClearExpectations(projects.get());
        ::testing::Mock::VerifyAndClearExpectations(syncing.get());
    }
}

// A move's notice and the reason it stopped read whole in the person's language; names and what the backend
// sent stay as they came.
TEST_F(ProjectActions, MoveNoticesAndRefusalsAreInThePersonsLanguage)
{
    const YProject movedToCloud = P("Active");
    const YProject movedHome = P("Other").local();
    ProjectMoveStop notArrived;
    notArrived.place = ProjectMoveStop::Place::cloud;
    notArrived.step = ProjectMoveStop::Step::notArrived;
    // Each entry gives the kind of record, how many arrived and how many there were: tasks with 2
    // and 5 read as "2 of 5" in the person's language.
    notArrived.missing = {{ProjectMoveStop::Records::tasks, 2, 5}, {ProjectMoveStop::Records::notes, 1, 3}};
    ProjectMoveStop roadmap;
    roadmap.step = ProjectMoveStop::Step::roadmap;
    roadmap.cloudCopyLeft = QString();
    ProjectMoveStop clashed;
    clashed.step = ProjectMoveStop::Step::conflicts;
    // Three clashes are counted in the notice, but only the first is quoted, in the backend's own
    // words.
    clashed.conflicts = 3;
    clashed.firstConflict = QStringLiteral("Task 7f3a exists.");
    CloudProjectToLocalResult home;
    home.project = movedHome;
    // 3 and 1 are chosen for their grammar: German needs the plural for "3 Aufgaben haben" and the
    // singular for "1 Notiz ist".
    home.losses.tasksWithoutAssignee = 3;
    home.losses.notesNoLongerPinned = 1;
    // The first name is the company's in the cloud, the second the one it already has on this
    // computer, which it keeps.
    home.losses.companiesKeptByLocalName = {{QStringLiteral("Acme"), QStringLiteral("ACME Ltd")}};
    // Three remapped ids take the Russian form that follows 2 to 4, "3 идентификатора". The last
    // field names a linked folder, which the notice says stays on this computer.
    ProjectTransferResult toCloud{movedToCloud, {}, remapped(3), {QStringLiteral("Rechnungen")}};
    ProjectMoveStop answerLost;
    answerLost.step = ProjectMoveStop::Step::answerLost;
    // The cause decides the sentence the person reads. The reason next to it is the network
    // library's English text and must not turn up in the German notice.
    answerLost.cause = ProjectMoveStop::Cause::noConnection;
    answerLost.reason = QStringLiteral("Empty reply from server");
    ProjectMoveStop refused;
    refused.step = ProjectMoveStop::Step::refusedByCloud;
    refused.cause = ProjectMoveStop::Cause::refused;
    // The notice is written from the step, the cause and the status: 409 becomes the advice to
    // reload and try again. The text in the reason stays out of it.
    refused.status = 409;
    refused.reason = QStringLiteral("HTTP 409: A project with this id already exists.");
    ProjectMoveStop doubled;
    doubled.place = ProjectMoveStop::Place::cloud;
    doubled.step = ProjectMoveStop::Step::doubledLabels;
    // The two labels differ in their case only, yet count as the same name. The notice lists both,
    // so the person can find the one to remove.
    doubled.labels = {QStringLiteral("Apps"), QStringLiteral("apps")};
    CloudProjectToLocalResult homeNotTold;
    homeNotTold.project = movedHome;
    // This move did succeed: the project is on this computer, and only the word to the cloud is
    // outstanding. The notice therefore opens like a success and adds what happens at the next
    // start.
    homeNotTold.cloudCopyStillToMark = true;

    const struct {
        const char* language;
        int projectIndex; // 0 moves to the cloud, 1 home
        bool canMove;
        std::function<void(ProjectActions&)> expect;
        QString expectedMessage;
    } cases[] = {
        {"de", 0, false, [](ProjectActions&) {}, QStringLiteral("Diese Version kann lokale Projekte nicht in die Cloud verschieben.")},
        {"ru", 1, false, [](ProjectActions&) {}, QStringLiteral("Эта сборка не может переносить облачные проекты на компьютер.")},
        {"ru", 0, true,
         [&](ProjectActions& t) {
             EXPECT_CALL(*t.syncing, transferLocalProjectToCloud(_)).WillOnce(Return(toCloud));
             EXPECT_CALL(*t.projects, listProjects()).WillOnce(Return(QList<YProject>{movedToCloud, t.other}));
         },
         QStringLiteral("Теперь проект в облаке. 3 идентификатора категорий переназначены при импорте в облако. "
                        "Связанная папка «Rechnungen» остаётся на этом компьютере.")},
        {"de", 1, true,
         [&](ProjectActions& t) {
             EXPECT_CALL(*t.syncing, transferCloudProjectToLocal(_)).WillOnce(Return(home));
             EXPECT_CALL(*t.projects, listProjects()).WillOnce(Return(QList<YProject>{t.active, movedHome}));
         },
         QStringLiteral("Das Projekt ist jetzt auf diesem Computer. 3 Aufgaben haben ihre Zuständigkeit verloren: "
                        "Aufgaben auf diesem Computer haben keine "
                        "Zuständigen. 1 Notiz ist nicht mehr angeheftet: Notizen auf diesem Computer können nicht "
                        "angeheftet werden. Das Unternehmen „Acme“ ist auf diesem Computer bereits als „ACME Ltd“ "
                        "vorhanden und behält diesen Namen.")},
        {"ru", 1, true,
         [&](ProjectActions& t) {
             // The first argument is a text for the log. Since the whole notice is compared, a
             // leak of the word "log" into it would fail the case.
             EXPECT_CALL(*t.syncing, transferCloudProjectToLocal(_))
                 .WillOnce(Throw(ProjectMoveError(QStringLiteral("log"), notArrived)));
         },
         QStringLiteral("Проект по-прежнему в облаке. На этот компьютер пришло не всё: задачи: 2 из 5, заметки: 1 из 3.")},
        {"de", 0, true,
         [&](ProjectActions& t) {
             EXPECT_CALL(*t.syncing, transferLocalProjectToCloud(_))
                 .WillOnce(Throw(ProjectMoveError(QStringLiteral("log"), roadmap)));
         },
         QStringLiteral("Das Projekt ist noch auf diesem Computer. Seine Roadmap wurde nicht verschoben. Seine "
                        "Kopie in der Cloud konnte noch nicht entfernt werden. Yorvane entfernt sie beim nächsten "
                        "Start oder bevor das Projekt erneut verschoben wird.")},
        // What the network library or the backend said goes to the log; the person reads a sentence of ours.
        {"de", 0, true,
         [&](ProjectActions& t) {
             EXPECT_CALL(*t.syncing, transferLocalProjectToCloud(_))
                 .WillOnce(Throw(ProjectMoveError(QStringLiteral("log"), answerLost)));
         },
         QStringLiteral("Das Projekt ist noch auf diesem Computer. Die Antwort der Cloud ist nicht angekommen. Die "
                        "Verbindung zur Cloud ist fehlgeschlagen.")},
        {"de", 0, true,
         [&](ProjectActions& t) {
             EXPECT_CALL(*t.syncing, transferLocalProjectToCloud(_))
                 .WillOnce(Throw(ProjectMoveError(QStringLiteral("log"), refused)));
         },
         QStringLiteral("Das Projekt ist noch auf diesem Computer. Die Cloud hat es nicht angenommen. Das kollidiert "
                        "mit einer Änderung von anderer Stelle. Neu laden und dann noch einmal versuchen.")},
        {"de", 1, true,
         [&](ProjectActions& t) {
             EXPECT_CALL(*t.syncing, transferCloudProjectToLocal(_))
                 .WillOnce(Throw(ProjectMoveError(QStringLiteral("log"), doubled)));
         },
         QStringLiteral("Das Projekt ist noch in der Cloud. Die Aufgabenkategorien Apps, apps haben denselben "
                        "Namen. Entferne eine davon unter „Kategorien bearbeiten“ und verschiebe das Projekt dann "
                        "erneut.")},
        {"de", 1, true,
         [&](ProjectActions& t) {
             EXPECT_CALL(*t.syncing, transferCloudProjectToLocal(_)).WillOnce(Return(homeNotTold));
             EXPECT_CALL(*t.projects, listProjects()).WillOnce(Return(QList<YProject>{t.active, movedHome}));
         },
         QStringLiteral("Das Projekt ist jetzt auf diesem Computer. Die Cloud konnte noch nicht benachrichtigt "
                        "werden; ihre Kopie dort wird beim nächsten Start als verschoben markiert.")},
        // The clash the backend named stays in its words.
        {"ru", 0, true,
         [&](ProjectActions& t) {
             EXPECT_CALL(*t.syncing, transferLocalProjectToCloud(_))
                 .WillOnce(Throw(ProjectMoveError(QStringLiteral("log"), clashed)));
         },
         QStringLiteral("Проект по-прежнему на этом компьютере. 3 записи конфликтуют с уже существующими. Task 7f3a exists.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        loaded({active, other, shelved}, c.canMove);
        // Has to follow loaded(), which makes a new model without this language, and come before
        // the move whose notice it shapes.
        model->setLanguageCode(QString::fromLatin1(c.language));
        c.expect(*this);
        const YProject project = model->projects().at(c.projectIndex);
        if (c.projectIndex == 0)
            model->transferLocalToCloud(project);
        else
            model->transferCloudToLocal(project);
        EXPECT_EQ(model->moveMessage().value_or(QString()), c.expectedMessage);
        ::testing::Mock::VerifyAndClearExpectations(projects.get());
        ::testing::Mock::VerifyAndClearExpectations(syncing.get());
    }
}

TEST_F(ProjectActions, AClickRepeatedWhileTheActionRunsIsDropped)
{
    // Each store call clicks once more while it is still running; the second click must not reach the store.
    const struct {
        // In each case the store's answer clicks again from inside the first call. As calls run
        // inline, the model is then in the middle of the action, and WillOnce fails if the second
        // click gets through.
        const char* name;
        std::function<void(ProjectActions&)> expectOnce;
        std::function<void(ProjectsListModel&, const YProject&)> click;
    } cases[] = {
        {"rename",
         [](ProjectActions& t) {
             // The second click uses a third name, so it can't be dropped for being the name the
             // project already has; only the running action can stop it.
             EXPECT_CALL(*t.projects, updateProject(_, _)).WillOnce([&t](const QUuid&, const UpdateProjectBody&) {
                 t.model->rename(t.active, QStringLiteral("Again"));
                 return renamed(t.active, QStringLiteral("Renamed"));
             });
         },
         [](ProjectsListModel& m, const YProject& p) { m.rename(p, QStringLiteral("Renamed")); }},
        {"archive",
         [](ProjectActions& t) {
             // The project in hand is still not archived, so the rule that skips archived projects
             // doesn't apply, and the repeat has to be stopped by the pending action.
             EXPECT_CALL(*t.projects, updateProject(_, _)).WillOnce([&t](const QUuid&, const UpdateProjectBody&) {
                 t.model->setArchived(t.active, true);
                 return t.active;
             });
         },
         [](ProjectsListModel& m, const YProject& p) { m.setArchived(p, true); }},
        {"delete",
         [](ProjectActions& t) {
             EXPECT_CALL(*t.projects, deleteProject(_)).WillOnce([&t](const QUuid&) { t.model->deleteProject(t.active); });
         },
         [](ProjectsListModel& m, const YProject& p) { m.deleteProject(p); }},
        {"create",
         [](ProjectActions& t) {
             // A create has no listed project to mark as pending. It is tracked by isCreating(),
             // which the loop checks separately at the end.
             EXPECT_CALL(*t.projects, createProject(_, _, _)).WillOnce([&t](const QUuid&, const QString&, ProjectMode) {
                 t.model->create(QStringLiteral("Site"), ProjectMode::cloud, std::nullopt);
                 return YProject(P("Site"));
             });
         },
         [](ProjectsListModel& m, const YProject&) { m.create(QStringLiteral("Site"), ProjectMode::cloud, std::nullopt); }},
        {"move",
         [](ProjectActions& t) {
             EXPECT_CALL(*t.syncing, transferLocalProjectToCloud(_)).WillOnce([&t](const QUuid&) {
                 t.model->transferLocalToCloud(t.active);
                 return ProjectTransferResult{P("Active"), {}, {}, {}};
             });
             // One reload for one move; a second move that got through would also ask for the list
             // again.
             EXPECT_CALL(*t.projects, listProjects()).WillOnce(Return(QList<YProject>{}));
         },
         [](ProjectsListModel& m, const YProject& p) { m.transferLocalToCloud(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loaded({active, other});
        c.expectOnce(*this);
        c.click(*model, active);
        EXPECT_TRUE(model->pendingProjectIds().isEmpty());
        EXPECT_FALSE(model->isCreating());
        ::testing::Mock::VerifyAndClearExpectations(projects.get());
        ::testing::Mock::VerifyAndClearExpectations(syncing.get());
    }
}

// A running move's progress reaches the model from the move's thread: however often the transfer reports, the
// GUI thread hears once per turn of its loop and reads the newest; it reads in the person's language, with the
// document count's plural, and is gone once the move ends, also when its last word arrives late.
TEST_F(ProjectActions, AMovesProgressArrivesOncePerTurnInThePersonsLanguageAndEndsWithIt)
{
    using Step = ProjectMoveProgress::Step;
    const struct {
        const char* name;
        const char* language;
        // The numbers are documents done, documents in all, bytes done and bytes in all. The
        // document word follows the total: 0 of 1 is singular, 2 of 5 plural. Sizes count in
        // millions, so 2500000 reads as 2.5 MB; totals of 800 or 10 bytes are left out.
        ProjectMoveProgress progress;
        QString step;
        QString documents;
    } cases[] = {
        {"sending, no documents", "en", {Step::sentToCloud}, "Sending to the cloud…", ""},
        {"sending, one document on its way", "en", {Step::sentToCloud, 0, 1, 2500000, 10000000},
         "Sending to the cloud…", "0 of 1 document · 2.5 MB of 10.0 MB"},
        {"copying, documents counted", "en", {Step::copyingHere, 2, 5}, "Copying to this computer…", "2 of 5 documents"},
        {"a size under a kilobyte is not given", "en", {Step::copyingHere, 1, 5, 200, 800}, "Copying to this computer…",
         "1 of 5 documents"},
        {"telling the cloud, every document there", "en", {Step::tellingCloud, 5, 5, 10, 10},
         "Telling the cloud the project moved…", "5 of 5 documents"},
        {"German, one document", "de", {Step::sentToCloud, 0, 1}, "Wird in die Cloud gesendet…", "0 von 1 Dokument"},
        {"German, several", "de", {Step::copyingHere, 3, 4}, "Wird auf diesen Computer kopiert…", "3 von 4 Dokumenten"},
        {"Russian, many", "ru", {Step::copyingHere, 2, 5}, "Копирование на этот компьютер…", "2 из 5 документов"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loaded({active, other});
        model->setLanguageCode(c.language);
        int changes = 0;
        // Connected to the model just loaded, since each case has a new one, and before the move,
        // so that no change is missed.
        QObject::connect(model.get(), &ProjectsListModel::moveProgressChanged, [&] { ++changes; });
        // The body runs while the move is under way, which lets it report and look at the model
        // halfway through. The sink it uses was stored by the mock just before this was called.
        EXPECT_CALL(*syncing, transferLocalProjectToCloud(active.id)).WillOnce([&](const QUuid&) {
            // A transfer that reports far more often than a screen can draw.
            for (int i = 0; i < 50; ++i)
                syncing->progress({Step::sentToCloud, 0, 1, i, 100});
            syncing->progress(c.progress);
            // 51 reports have been made by now and none may have been delivered: they are queued
            // for the event loop, because a real move reports from another thread.
            EXPECT_EQ(changes, 0) << "delivered on the GUI thread's loop, not from the move";
            QCoreApplication::processEvents();
            // The 51 reports become one signal. What the model then holds is the last report, not
            // the first that was queued.
            EXPECT_EQ(changes, 1) << "one delivery for every report since the last turn";
            EXPECT_EQ(model->moveProgress(), c.progress) << "the newest";
            EXPECT_EQ(model->moveStepText(), c.step);
            EXPECT_EQ(model->moveDocumentsText(), c.documents);
            // Its last word still on its way when the move ends.
            syncing->progress({Step::tellingCloud, 1, 1});
            // The move returns while the report above is still waiting in the event loop.
            return ProjectTransferResult{P("Active"), {}, {}, {}};
        });
        EXPECT_CALL(*projects, listProjects()).WillOnce(Return(QList<YProject>{active, other}));
        model->transferLocalToCloud(active);
        // Now the late report is delivered. The move is over, so it must not bring the progress
        // line back.
        QCoreApplication::processEvents();
        EXPECT_FALSE(model->busyProjectId());
        EXPECT_EQ(model->moveProgress(), std::nullopt);
        EXPECT_EQ(model->moveStepText(), QString());
        ::testing::Mock::VerifyAndClearExpectations(syncing.get());
    }
}

TEST_F(ProjectActions, ExportWritesTheStoresBytesOrSaysWhyNot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("site-export.json"));
    const struct {
        const char* name;
        QString path;
        bool storeFails;
        // Null and empty differ here: isNull() below picks the cases where no file may exist,
        // while an empty array would stand for an empty file.
        QByteArray expectedFile; // null: no file
        bool expectError;
    } cases[] = {
        {"the bytes are written unchanged", target, false, QByteArray("{\"a\":1}\n"), false},
        {"a failed export writes nothing", dir.filePath(QStringLiteral("none.json")), true, QByteArray(), true},
        {"a folder that does not exist is an error", dir.filePath(QStringLiteral("missing/x.json")), false, QByteArray(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loaded({active});
        // In the case of the missing folder the store does answer with bytes, so the error there
        // can only come from writing them.
        if (c.storeFails)
            EXPECT_CALL(*projects, exportProjectJSON(active.id)).WillOnce(Throw(Error(QStringLiteral("Export failed."))));
        else
            EXPECT_CALL(*projects, exportProjectJSON(active.id)).WillOnce(Return(QByteArray("{\"a\":1}\n")));
        // Runs inline, so the file is finished, or was never made, when the next lines look for
        // it.
        model->exportJSON(active, QUrl::fromLocalFile(c.path));
        QFile file(c.path);
        if (c.expectedFile.isNull()) {
            EXPECT_FALSE(file.exists());
        } else {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.expectedFile);
        }
        // Only whether there is a message is compared, since the reason for a failed write may be
        // worded by the system.
        EXPECT_EQ(model->errorMessage().has_value(), c.expectError);
        EXPECT_FALSE(model->busyProjectId());
        ::testing::Mock::VerifyAndClearExpectations(projects.get());
    }
}

TEST_F(ProjectsTest, NavigationRequestsSelectListedProjectsAndOnlyVisibleSections)
{
    // The local project opens any section the table asks it for, here the vault. The membership
    // opens tasks and notes only, so "finance" is dropped for it.
    const YProject owned = P("Owned").local();
    const YProject member = P("Member").access(YProjectMemberRole::member, sections({"tasks", "notes"}));
    const struct {
        const char* name;
        QString id;
        QString tab;
        std::optional<QUuid> expectedSelection;
        QString expectedTab;
        // These tell the caller which part of its request is dealt with. For a project that isn't
        // listed both stay false, so the same request can be made again once the list has it; an
        // empty id has nothing to clear.
        bool clearId;
        bool clearTab;
    } cases[] = {
        {"a listed project on a visible section", ids::lower(member.id), "notes", member.id, "notes", true, true},
        {"a section the member may not open is dropped", ids::lower(member.id), "finance", member.id, "", true, true},
        {"a project not listed yet stays requested", ids::lower(QUuid::createUuid()), "notes", owned.id, "", false, false},
        {"a section alone applies to the selected project", "", "vault", owned.id, "vault", false, true},
        {"an unknown section word is dropped", "", "Vault", owned.id, "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading selects Owned, the first project. Cases that expect Owned therefore check that
        // the request left the selection alone.
        loaded({owned, member});
        const QVariantMap outcome = model->applyNavigationTarget(c.id, c.tab).toMap();
        EXPECT_EQ(model->selectedProjectId(), c.expectedSelection);
        // An empty tab means that no section is to be opened. The words are matched by case as
        // well: "vault" is known and "Vault" is not.
        EXPECT_EQ(outcome.value("tab").toString(), c.expectedTab);
        EXPECT_EQ(outcome.value("clearId").toBool(), c.clearId);
        EXPECT_EQ(outcome.value("clearTab").toBool(), c.clearTab);
    }
}

} // namespace
} // namespace yorvane::test
