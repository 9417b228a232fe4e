/*
 * Follows local projects from creation through listing, updates and icons to deletion with all
 * that hangs on them, and checks the team made up for a demo project. The tests run under a
 * replaced clock that starts at 09:00 and is moved by advance, so time stamps can be compared
 * exactly. Projects are made and changed through the store's own methods, while seed puts records
 * in directly, and countOf and perform look at what is left. The demo ids are static state outside
 * the fixture, so the test that sets them has to clear them again.
 */
#include "local_seed.h"
#include "local_store_fixture.h"

#include "model/scoped_device_zone.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_demo_team.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace yorvane {
namespace {

using test::countOf;
using test::expectStoreError;
using test::LocalStoreTest;
using test::seed;
using test::utc;

// The ids rise from P to R, so an order by id can be told from the order of creation. The text of
// P also turns up in the ids of the demo team.
const QUuid kP = QUuid::fromString(QLatin1String("11111111-1111-4111-8111-111111111111"));
const QUuid kQ = QUuid::fromString(QLatin1String("22222222-2222-4222-8222-222222222222"));
const QUuid kR = QUuid::fromString(QLatin1String("33333333-3333-4333-8333-333333333333"));

class LocalProjectsTest : public LocalStoreTest {
protected:
    test::ScopedClock clock_{utc("2025-03-01T09:00:00Z")};
    // Moves on from the clock's current reading, so calls add up: 10 and then 5 seconds lead to
    // 09:00:15.
    void advance(qint64 seconds) { clock_.clock().set(clock_.clock().now().addSecs(seconds)); }
};

TEST_F(LocalProjectsTest, ListsInCreationOrderWhateverChangesLater)
{
    EXPECT_TRUE(store().listProjects().isEmpty());
    // The order Q, P, R is neither the order of the ids nor its reverse, and the names are all
    // equal. The minute between two projects gives each its own creation time.
    for (const QUuid& id : {kQ, kP, kR}) {
        store().createProject(id, QString("P"), ProjectMode::local);
        advance(60);
    }
    // Renaming and archiving the oldest project would move it in a list sorted by name or by last
    // change, and drop it from a list that hides archived projects. It must stay first.
    store().updateProject(kQ, {QString("Renamed"), std::nullopt, true});
    const QList<YProject> projects = store().listProjects();
    ASSERT_EQ(projects.size(), 3);
    EXPECT_EQ(projects[0].id, kQ);
    EXPECT_EQ(projects[0].name, "Renamed");
    EXPECT_TRUE(projects[0].archivedAt.has_value());
    EXPECT_EQ(projects[1].id, kP);
    EXPECT_EQ(projects[2].id, kR);
}

TEST_F(LocalProjectsTest, CreatesAPlanningProjectWithDefaultCategories)
{
    // An empty name is accepted and kept as it is, with no default put in its place.
    const YProject project = store().createProject(kP, QString(), ProjectMode::local);
    EXPECT_EQ(project.name, "");
    EXPECT_EQ(project.mode, ProjectMode::local);
    EXPECT_EQ(project.status, YProjectStatus::planning);
    EXPECT_FALSE(project.archivedAt.has_value());
    EXPECT_FALSE(project.hasCustomIcon);
    EXPECT_EQ(project.createdAt, utc("2025-03-01T09:00:00Z"));
    EXPECT_EQ(project.updatedAt, project.createdAt);
    // The list must hold exactly what the creation returned, so the returned project cannot differ
    // from the stored one in any compared field.
    EXPECT_EQ(store().listProjects(), QList<YProject>{project});
    const auto categories = store().perform([](LocalStoreContext& ctx) {
        // The record's project field is optional, so the id is wrapped to match the type of the
        // member it is compared with.
        return ctx.fetchWhere(&LocalTaskCategoryRecord::projectId, std::optional<QUuid>(kP));
    });
    EXPECT_FALSE(categories.isEmpty());
}

TEST_F(LocalProjectsTest, RefusesCloudModeAndTakenIdsAndUnknownProjects)
{
    // P is the one project that exists. Q is not created in this test and serves as the unknown id
    // in the cases below.
    store().createProject(kP, QString("P"), ProjectMode::local);
    struct Case {
        const char* name;
        std::function<void()> call;
        QString message;
    };
    // Fetching an icon gives the same sentence for an unknown project as for a known one without
    // an icon, whereas an upload to an unknown project reports the project as not found.
    const QList<Case> cases = {
        {"cloud mode, free id", [&] { store().createProject(kQ, QString("Q"), ProjectMode::cloud); },
         "Local store can only create local projects."},
        {"taken id", [&] { store().createProject(kP, QString("again"), ProjectMode::local); },
         "Project already exists."},
        {"update unknown", [&] { store().updateProject(kQ, {QString("x"), std::nullopt, std::nullopt}); },
         "Project not found."},
        {"delete unknown", [&] { store().deleteProject(kQ); }, "Project not found."},
        {"upload icon unknown", [&] { store().uploadProjectIcon(kQ, QByteArray("png")); }, "Project not found."},
        {"icon of unknown", [&] { store().fetchProjectIcon(kQ); }, "Project icon not found."},
        {"icon never uploaded", [&] { store().fetchProjectIcon(kP); }, "Project icon not found."},
        {"team outside the demo", [&] { store().loadProjectTeam(kQ); },
         "Team is available for cloud projects. Move this local project to Cloud first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectStoreError(c.call, c.message);
    }
    // Refused calls must leave nothing behind: no second project from the cloud attempt, and the
    // name still P and not "again".
    ASSERT_EQ(store().listProjects().size(), 1);
    EXPECT_EQ(store().listProjects().first().name, "P");
}

TEST_F(LocalProjectsTest, UpdateStampsTimesAndArchiveDates)
{
    store().createProject(kP, QString("P"), ProjectMode::local);
    advance(10);
    // An update with no field set changes no value but still counts as a change, so updatedAt
    // moves on by the 10 seconds.
    YProject project = store().updateProject(kP, {});
    EXPECT_EQ(project.updatedAt, utc("2025-03-01T09:00:10Z"));
    EXPECT_EQ(project.name, "P");

    // The blanks around the name are kept; the update does not trim it.
    project = store().updateProject(kP, {QString("  Spaced "), YProjectStatus::inProgress, true});
    EXPECT_EQ(project.name, "  Spaced ");
    EXPECT_EQ(project.status, YProjectStatus::inProgress);
    EXPECT_EQ(project.archivedAt, utc("2025-03-01T09:00:10Z"));
    advance(5);
    // Archiving a project that is already archived stamps it afresh: the date goes from 09:00:10
    // to 09:00:15.
    project = store().updateProject(kP, {std::nullopt, std::nullopt, true});
    EXPECT_EQ(project.archivedAt, utc("2025-03-01T09:00:15Z"));
    // An explicit false takes the archive date away altogether, so the update has to keep false
    // apart from a flag that is not set.
    project = store().updateProject(kP, {std::nullopt, YProjectStatus::done, false});
    EXPECT_FALSE(project.archivedAt.has_value());
    EXPECT_EQ(store().listProjects().first(), project);
}

TEST_F(LocalProjectsTest, StoredIconComesBackByteForByte)
{
    store().createProject(kP, QString("P"), ProjectMode::local);
    advance(1);
    // The length is given because the data holds a zero byte. Measured as a C string it would end
    // after eight bytes and lose the last two.
    const QByteArray png("\x89PNG\r\n\x1a\n\0\1", 10);
    const YProject project = store().uploadProjectIcon(kP, png);
    EXPECT_TRUE(project.hasCustomIcon);
    EXPECT_EQ(project.updatedAt, utc("2025-03-01T09:00:01Z"));
    EXPECT_EQ(store().fetchProjectIcon(kP), png);
}

// Every kind of record of the deleted project goes; the other project's records and a company it shares stay.
TEST_F(LocalProjectsTest, DeleteRemovesTheProjectsContentAndOrphanedCompanies)
{
    store().createProject(kP, QString("P"), ProjectMode::local);
    store().createProject(kQ, QString("Q"), ProjectMode::local);
    const QDateTime t = utc("2025-01-01T00:00:00Z");
    const QUuid taskP = QUuid::createUuid(), taskQ = QUuid::createUuid();
    seed(store(), test::taskRecord(taskP, kP, "p"));
    seed(store(), test::taskRecord(taskQ, kQ, "q"));
    // Checklist items, completions and task notes carry the task's id and no project id, so the
    // deletion has to reach them through the tasks of the project.
    for (const QUuid& task : {taskP, taskQ}) {
        seed(store(), LocalChecklistItemRecord{QUuid::createUuid(), task, "step", false, 0});
        seed(store(), LocalTaskCompletionRecord{LocalTaskCompletionRecord::occurrenceKeyFor(task, "2025-01-02"),
                                                QUuid::createUuid(), task, "2025-01-02"});
        seed(store(), LocalNoteRecord{QUuid::createUuid(), "task", task, {}, "task note", t, t});
    }
    for (const QUuid& project : {kP, kQ}) {
        seed(store(), LocalNoteRecord{QUuid::createUuid(), "project", {}, project, "note", t, t});
        seed(store(), LocalFinanceRecordRecord{QUuid::createUuid(), "project", project, "income", "Fee", 100, "EUR",
                                               "2025-01-01", {}, t, t, t});
        const QUuid subscription = QUuid::createUuid();
        seed(store(), LocalSubscriptionRecord{subscription, "project", project, "Host", {}, "active", "monthly", 1,
                                              500, "EUR", {}, {}, {}, {}, t, t, {}});
        // Prices and payment occurrences refer to the subscription alone, so they must be found
        // through it before or while the subscription goes.
        seed(store(), LocalSubscriptionPriceRecord{QUuid::createUuid(), subscription, 500, "EUR", "2025-01-01", t, t,
                                                   {}});
        seed(store(), LocalSubscriptionPaymentOccurrenceRecord{
                          QUuid::createUuid(),
                          LocalSubscriptionPaymentOccurrenceRecord::occurrenceKeyFor(subscription, "2025-02-01"),
                          subscription, {}, "2025-02-01", "pending", 500, "EUR", {}, {}, t, t, {}});
        seed(store(), LocalVaultRecordRecord{QUuid::createUuid(), "project", project, {}, {}, {}, "domain", "d.example",
                                             {}, {}, {}, {}, {}, t, t, {}});
        seed(store(), LocalRoadmapItemRecord{QUuid::createUuid(), project, "phase", "Phase", {}, "planned", 0, {}, {},
                                             0, t, t, t});
        seed(store(), LocalFolderRecord{QUuid::createUuid(), "project", project, "Folder", "bookmark", t, t, {}});
    }
    const QString keptFile = path("docs/q.txt"), removedFile = path("docs/p.txt");
    ASSERT_TRUE(QDir().mkpath(path("docs")));
    for (const QString& file : {keptFile, removedFile}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("data");
    }
    seed(store(), LocalDocumentRecord{QUuid::createUuid(), "project", kP, "p.txt", "text/plain", 4, removedFile, t, t,
                                      {}});
    // No file was ever written at this path. The deletion must still go through and remove the
    // record instead of failing on the absent file.
    seed(store(), LocalDocumentRecord{QUuid::createUuid(), "project", kP, "gone.txt", "text/plain", 4,
                                      path("docs/never-there.txt"), t, t, {}});
    seed(store(), LocalDocumentRecord{QUuid::createUuid(), "project", kQ, "q.txt", "text/plain", 4, keptFile, t, t,
                                      {}});
    // The first company is linked to P alone, the second to both projects, the third to none. Only
    // the first loses its last link through the deletion; a company that had no link before is not
    // an orphan of this project and stays.
    const QUuid onlyP = QUuid::createUuid(), shared = QUuid::createUuid(), unlinked = QUuid::createUuid();
    for (const QUuid& company : {onlyP, shared, unlinked})
        seed(store(), LocalCompanyRecord{company, "company", "Co", {}, {}, t, t, {}});
    seed(store(), LocalProjectCompanyRecord{QUuid::createUuid(), kP, onlyP, t, t, {}});
    seed(store(), LocalProjectCompanyRecord{QUuid::createUuid(), kP, shared, t, t, {}});
    seed(store(), LocalProjectCompanyRecord{QUuid::createUuid(), kQ, shared, t, t, {}});
    // Counted while the default categories of both projects are present, so that the check after
    // the deletion can show that the number went down.
    const qsizetype categoriesBefore = countOf<LocalTaskCategoryRecord>(store());

    store().deleteProject(kP);

    EXPECT_EQ(store().listProjects().size(), 1);
    EXPECT_EQ(countOf<LocalTaskRecord>(store()), 1);
    EXPECT_EQ(countOf<LocalChecklistItemRecord>(store()), 1);
    EXPECT_EQ(countOf<LocalTaskCompletionRecord>(store()), 1);
    // Four notes were seeded, one on each task and one on each project; the two of Q remain.
    EXPECT_EQ(countOf<LocalNoteRecord>(store()), 2);
    EXPECT_EQ(countOf<LocalFinanceRecordRecord>(store()), 1);
    EXPECT_EQ(countOf<LocalSubscriptionRecord>(store()), 1);
    EXPECT_EQ(countOf<LocalSubscriptionPriceRecord>(store()), 1);
    EXPECT_EQ(countOf<LocalSubscriptionPaymentOccurrenceRecord>(store()), 1);
    EXPECT_EQ(countOf<LocalVaultRecordRecord>(store()), 1);
    EXPECT_EQ(countOf<LocalRoadmapItemRecord>(store()), 1);
    EXPECT_EQ(countOf<LocalFolderRecord>(store()), 1);
    EXPECT_EQ(countOf<LocalDocumentRecord>(store()), 1);
    // Of the three links the two of P go. The link from Q to the shared company stays, and with it
    // the reason to keep that company.
    EXPECT_EQ(countOf<LocalProjectCompanyRecord>(store()), 1);
    // Its categories go with it; the other project's stay.
    EXPECT_EQ(countOf<LocalTaskCategoryRecord>(store()), store().listCategories(TaskListContext::project(kQ)).size());
    EXPECT_LT(countOf<LocalTaskCategoryRecord>(store()), categoriesBefore);
    EXPECT_FALSE(QFile::exists(removedFile));
    EXPECT_TRUE(QFile::exists(keptFile));
    const auto companies = store().perform([](LocalStoreContext& ctx) { return ctx.fetchAll<LocalCompanyRecord>(); });
    QList<QUuid> companyIds;
    for (const auto& company : companies)
        companyIds.append(company.id);
    // Compares lists, so the companies must also come back in the order they were seeded. The
    // extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(companyIds, (QList<QUuid>{shared, unlinked}));
    const auto survivors = store().perform([](LocalStoreContext& ctx) { return ctx.fetchAll<LocalTaskRecord>(); });
    // The count above shows that one task is left; this shows that it is the task of Q.
    EXPECT_EQ(survivors.first().id, taskQ);
}

TEST_F(LocalProjectsTest, DemoTeamIsBuiltFromTheProject)
{
    store().createProject(kP, QString("Demo"), ProjectMode::local);
    LocalDemoAccess::setDemoProjectIds({kP});
    // The destructor clears the demo ids even when an ASSERT returns early. Left set, they would
    // change what later tests in the same process get from loadProjectTeam.
    struct Reset {
        ~Reset() { LocalDemoAccess::clear(); }
    } reset;
    // The hour separates two sources of time: the owner is dated from the project's creation at
    // 09:00, the other members from the clock at 10:00.
    advance(3600);

    // While demo ids are set, an id that no project has is reported as not found; with none set,
    // the same call gets the sentence about cloud projects.
    expectStoreError([&] { store().loadProjectTeam(kQ); }, "Project not found.");
    const YProjectTeam team = store().loadProjectTeam(kP);
    const QDateTime now = utc("2025-03-01T10:00:00Z");
    EXPECT_EQ(team.project.id, kP);
    EXPECT_EQ(team.owner.id, "owner:11111111-1111-4111-8111-111111111111");
    EXPECT_EQ(team.owner.role, YProjectMemberRole::owner);
    EXPECT_EQ(team.owner.userId, LocalDemoTeam::account().userId);
    EXPECT_EQ(team.owner.createdAt, utc("2025-03-01T09:00:00Z"));
    EXPECT_EQ(team.owner.sections, (YProjectSectionPermissions{true, true, true, true, true, true}));

    struct Expected {
        QString id;
        // Written with braces, as QUuid::toString gives it by default, unlike the plain project id
        // inside the member ids.
        QString userId;
        YProjectMemberRole role;
        QString job;
        YProjectSectionPermissions sections;
        // The developer and the client below have the same six flags, yet only the client is
        // marked, so the mark cannot be worked out from the flags alone.
        bool overridden;
    };
    const QString p = "11111111-1111-4111-8111-111111111111";
    // A member id joins a label with the project's id and so differs from project to project,
    // while the user ids are constants.
    const QList<Expected> expected = {
        {"demo-manager:" + p, "{a9000000-0001-4001-8001-000000000001}", YProjectMemberRole::manager, "designer",
         {true, true, true, false, false, true}, false},
        {"demo-member:" + p, "{a9000000-0002-4002-8002-000000000002}", YProjectMemberRole::member, "developer",
         {true, true, false, false, false, true}, false},
        {"demo-accountant:" + p, "{a9000000-0004-4004-8004-000000000004}", YProjectMemberRole::member, "accountant",
         {true, true, false, true, true, true}, false},
        {"demo-consultant:" + p, "{a9000000-0005-4005-8005-000000000005}", YProjectMemberRole::member, "consultant",
         {true, true, true, false, false, true}, false},
        {"demo-client:" + p, "{a9000000-0006-4006-8006-000000000006}", YProjectMemberRole::member, "client",
         {true, true, false, false, false, true}, true},
    };
    // The loop indexes both lists by the same number, so a difference in size has to stop the test
    // here.
    ASSERT_EQ(team.members.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const YProjectMember& member = team.members[i];
        EXPECT_EQ(member.id, expected[i].id);
        EXPECT_EQ(member.userId.toString(), expected[i].userId);
        EXPECT_EQ(member.role, expected[i].role);
        EXPECT_EQ(member.jobFunction, expected[i].job);
        EXPECT_EQ(member.sections, expected[i].sections);
        EXPECT_EQ(member.overridden, expected[i].overridden);
        EXPECT_EQ(member.createdAt, now);
    }
    const QString domain = team.members[0].email.section('@', 1);
    // The client, last in the list, must have an address at another domain than the manager, who
    // comes first; the domains themselves are left open.
    EXPECT_NE(team.members[4].email.section('@', 1), domain);

    ASSERT_EQ(team.invites.size(), 2);
    EXPECT_EQ(team.invites[0].id.toString(), "{a9000000-0003-4003-8003-000000000003}");
    EXPECT_EQ(team.invites[0].token.size(), 14);
    // The second token is built from the first, and the suffix keeps the two distinct.
    EXPECT_EQ(team.invites[1].token, team.invites[0].token + "-2");
    // Invites run from the clock's present time, not from the creation of the project: 10:00 plus
    // seven days here and plus ten days for the other.
    EXPECT_EQ(team.invites[0].expiresAt, now.addDays(7));
    EXPECT_EQ(team.invites[1].expiresAt, now.addDays(10));
    EXPECT_EQ(team.invites[1].jobFunction, "contractor");
    ASSERT_TRUE(team.limits.has_value());
    // The owner counts as well: one owner and the five entries of members, which does not include
    // the owner, make six.
    EXPECT_EQ(team.limits->activeMemberCount, 6);
    EXPECT_EQ(team.limits->pendingInviteCount, 2);
    EXPECT_EQ(team.limits->remainingInviteSlots, 2);
    EXPECT_FALSE(team.currentMemberId.has_value());
}

} // namespace
} // namespace yorvane
