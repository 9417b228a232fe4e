// The share pane's model and rules: invites, member changes and removals on a scripted team store, the rights a
// viewer has over each row, the capacity wording, the company member search and grant, and the same flows on
// the loopback backend.

#include "backend/backend_fixture.h"
#include "core/async.h"
#include "core/error.h"
#include "core/ids.h"
#include "features/projects/project_team_panel_model.h"
#include "features/projects/project_team_rules.h"
#include "model/wire_enum.h"
#include "store/cloud/cloud_project_data_store.h"
#include "support/printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <functional>
#include <mutex>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using ::testing::ElementsAre;

// Builds a member with the tasks section on and the other sections at their defaults. Expected
// permission sets below start from that, for example tasks plus vault after the vault switch.
YProjectMember M(const QString& id, YProjectMemberRole role, const QString& email, const QString& name = {})
{
    YProjectMember m;
    m.id = id;
    m.role = role;
    m.email = email;
    m.name = name;
    m.sections.tasks = true;
    return m;
}

// The role given here is the viewer's own, carried in the project's access and not in a member
// entry. The fixed id is the one the loopback test writes into its request paths.
YProject projectWithRole(YProjectMemberRole role)
{
    YProject p;
    p.id = QUuid::fromString(u"{7a000000-0000-4000-8000-000000000001}"_s);
    p.name = u"Atlas"_s;
    p.mode = ProjectMode::cloud;
    YProjectAccess access;
    access.role = role;
    access.sections.tasks = true;
    access.sections.notes = true;
    p.access = access;
    return p;
}

// A team store that keeps what it was asked and answers from a script; `gate` may hold a call on the worker.
class ScriptedTeamStore : public TeamStore {
public:
    // Returns the team as it stands at the time of the call, so changes made to `team` by a test
    // or by an earlier write show up at the next load and not before.
    YProjectTeam loadProjectTeam(const QUuid&) override
    {
        pass(u"load"_s);
        if (loadError)
            throw Error(*loadError);
        return team;
    }
    // The request is recorded before a scripted error is thrown, so a refused invite is listed as
    // well. A successful one is added to `team`, which lets the following reload show it.
    YProjectInvite createProjectInvite(const QUuid&, const CreateProjectInviteBody& body) override
    {
        pass(u"invite"_s);
        {
            std::lock_guard lock(mutex);
            invites.append(body);
        }
        if (writeError)
            throw Error(*writeError);
        YProjectInvite invite;
        invite.id = QUuid::createUuid();
        invite.inviteeEmail = body.email;
        team.invites.append(invite);
        return invite;
    }
    // Applies only the fields that are set and answers with the whole member as it is afterwards.
    // An id that is not in team.members throws; that includes the owner, who is kept apart from
    // the members.
    YProjectMember updateProjectMember(const QUuid&, const QString& memberId,
                                       const std::optional<YProjectMemberRole>& role,
                                       const std::optional<QString>& jobFunction,
                                       const std::optional<YProjectSectionPermissions>& permissions) override
    {
        pass(u"update"_s);
        {
            std::lock_guard lock(mutex);
            updates.append({memberId, role, jobFunction, permissions});
        }
        if (writeError)
            throw Error(*writeError);
        for (YProjectMember& m : team.members) {
            if (m.id != memberId)
                continue;
            if (role)
                m.role = *role;
            if (jobFunction)
                m.jobFunction = jobFunction;
            if (permissions)
                m.sections = *permissions;
            return m;
        }
        throw Error(u"No such member."_s);
    }
    // Answers true when the removed member is the viewer. The member stays in `team`, so a lower
    // count in the model comes from the model's own patch, and the next load brings the member
    // back.
    bool removeProjectMember(const QUuid&, const QString& memberId) override
    {
        pass(u"remove"_s);
        removed.append(memberId);
        if (writeError)
            throw Error(*writeError);
        return team.currentMemberId && *team.currentMemberId == memberId;
    }

    // An empty optional means that the field was not part of the request, which is how the tests
    // tell a role change from a section change.
    struct Update {
        QString memberId;
        std::optional<YProjectMemberRole> role;
        std::optional<QString> jobFunction;
        std::optional<YProjectSectionPermissions> permissions;
    };

    // Runs first in all four operations, before the lock is taken and before the request is
    // recorded. A gate that blocks therefore holds the call without holding the mutex, and the
    // held call is not yet in the lists.
    void pass(const QString& operation)
    {
        if (gate)
            gate(operation);
    }

    YProjectTeam team;
    std::optional<QString> loadError;
    // Shared by invite, update and removal but not by load, so a test can let writes fail while
    // the team still loads.
    std::optional<QString> writeError;
    std::function<void(const QString&)> gate;
    // Guards the appends to the invite and update lists, since a call may run on a worker thread.
    std::mutex mutex;
    QList<CreateProjectInviteBody> invites;
    QList<Update> updates;
    QStringList removed;
};

class TeamPanelTest : public ::testing::Test {
protected:
    // The owner sits beside the members and not among them, so this team of two members gives
    // three rows.
    void SetUp() override
    {
        store->team.project = projectWithRole(YProjectMemberRole::owner);
        store->team.owner = M(u"owner:1"_s, YProjectMemberRole::owner, u"olga@example.test"_s, u"Olga Owner"_s);
        store->team.members = {M(u"m1"_s, YProjectMemberRole::manager, u"max@example.test"_s, u"Max Manager"_s),
                               M(u"m2"_s, YProjectMemberRole::member, u"ana@example.test"_s, u"Ana"_s)};
        store->team.currentMemberId = u"owner:1"_s;
    }

    // The role goes into both the project handed to the model and the team the store returns, so
    // the load does not change it. Changes to store->team must come before this call or be
    // followed by another load().
    void open(YProjectMemberRole viewer)
    {
        store->team.project = projectWithRole(viewer);
        model = std::make_unique<ProjectTeamPanelModel>(projectWithRole(viewer), store);
        model->load();
    }

    // An optional, so that a test can end inline running halfway through. As the first member it
    // is destroyed last, after the model and the store.
    std::optional<InlineAsyncScope> inlineCalls{std::in_place};
    std::shared_ptr<ScriptedTeamStore> store = std::make_shared<ScriptedTeamStore>();
    std::unique_ptr<ProjectTeamPanelModel> model;
};

TEST_F(TeamPanelTest, AnInviteGoesOutCleanedWithWhatTheViewerMayGiveAndTheTeamReloads)
{
    struct Case {
        const char* name;
        YProjectMemberRole viewer;
        const char* role;
        const char* function;
        YProjectMemberRole sentRole;
        std::optional<QString> sentFunction;
    };
    // The second case asks for more than the viewer may give: a manager picks "manager" and the
    // request carries member. The function "none" is sent as no value at all.
    const Case cases[] = {
        {"owner invites a manager", YProjectMemberRole::owner, "manager", "designer", YProjectMemberRole::manager,
         u"designer"_s},
        {"a manager's manager invite goes out as member", YProjectMemberRole::manager, "manager", "none",
         YProjectMemberRole::member, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the record of requests is cleared. The invites in the store's team add up, one
        // after the first case and two after the second, which is why the last check compares
        // sizes instead of a fixed number.
        store->invites.clear();
        open(c.viewer);
        model->setInviteEmail(u"  Bo@Example.TEST \n"_s);
        model->setInviteRoleText(QString::fromLatin1(c.role));
        model->setInviteJobFunction(QString::fromLatin1(c.function));
        model->setInvitePermission(u"finance"_s, true);
        ASSERT_TRUE(model->canSubmitInvite());
        model->sendTypedInvite();
        ASSERT_EQ(store->invites.size(), 1);
        EXPECT_EQ(store->invites.first().email, u"bo@example.test"_s);
        EXPECT_EQ(store->invites.first().role, c.sentRole);
        EXPECT_EQ(store->invites.first().jobFunction, c.sentFunction);
        EXPECT_TRUE(store->invites.first().permissions.finance);
        // Tasks was not switched on here; it comes from the permissions an invite starts with, and
        // adding finance must not lose it.
        EXPECT_TRUE(store->invites.first().permissions.tasks);
        // The fields start again and the new invite came with the reload.
        EXPECT_EQ(model->inviteEmail(), QString());
        EXPECT_EQ(model->inviteRole(), YProjectMemberRole::member);
        EXPECT_EQ(model->inviteJobFunction(), u"none"_s);
        EXPECT_EQ(model->invitePermissions(), team::inviteStartPermissions());
        EXPECT_FALSE(model->isSending());
        EXPECT_EQ(model->inviteEntries().size(), store->team.invites.size());
    }
}

TEST_F(TeamPanelTest, ABlankAddressOrAFullTeamSendsNothing)
{
    open(YProjectMemberRole::owner);
    model->setInviteEmail(u"   "_s);
    EXPECT_FALSE(model->canSubmitInvite());
    // Called although canSubmitInvite() is false, because the send has to refuse by itself and not
    // rely on a disabled button. A blank address is dropped without a message.
    model->sendTypedInvite();
    EXPECT_TRUE(store->invites.isEmpty());
    EXPECT_FALSE(model->errorMessage());

    YProjectTeamLimits full;
    full.activeMemberCount = 3;
    // Zero free slots means full, whereas a missing value means no limit. The model learns of it
    // through the load() below, as limits come with the team.
    full.remainingInviteSlots = 0;
    store->team.limits = full;
    model->load();
    model->setInviteEmail(u"bo@example.test"_s);
    EXPECT_FALSE(model->canSubmitInvite());
    model->sendTypedInvite();
    EXPECT_TRUE(store->invites.isEmpty());
    // A full team is refused with a message, unlike the blank address.
    EXPECT_EQ(model->errorMessage(), team::capacityFullMessage());
}

TEST_F(TeamPanelTest, AFailedInviteKeepsTheFieldsAndSaysWhy)
{
    open(YProjectMemberRole::owner);
    // Set after open(), and it affects only writes, so the team is already loaded when the invite
    // fails.
    store->writeError = u"HTTP 403: Only the project owner can assign or invite project managers."_s;
    model->setInviteEmail(u"bo@example.test"_s);
    model->sendTypedInvite();
    // The typed address stays, so the user can try again without entering it anew. The message
    // must not show the raw "HTTP 403" prefix.
    EXPECT_EQ(model->inviteEmail(), u"bo@example.test"_s);
    EXPECT_FALSE(model->isSending());
    EXPECT_FALSE(model->errorMessageText().startsWith(u"HTTP"_s)) << model->errorMessageText().toStdString();
    EXPECT_FALSE(model->errorMessageText().isEmpty());
}

TEST_F(TeamPanelTest, TheOwnerEntryIsNeverChangedOrRemoved)
{
    open(YProjectMemberRole::owner);
    // The role says member and the id is not that of the loaded owner, so the "owner:" form of the
    // id is what must give the entry away.
    YProjectMember disguised = M(u"owner:2"_s, YProjectMemberRole::member, u"x@example.test"_s);
    model->updateMember(disguised, YProjectMemberRole::manager, std::nullopt, {});
    EXPECT_EQ(model->errorMessageText(),
              u"The project owner is managed by workspace ownership and cannot be changed here."_s);
    model->removeMember(disguised);
    EXPECT_EQ(model->errorMessageText(),
              u"The project owner is managed by workspace ownership and cannot be removed here."_s);
    // Both refusals happen in the model; the store is not asked at all.
    EXPECT_TRUE(store->updates.isEmpty());
    EXPECT_TRUE(store->removed.isEmpty());
}

TEST_F(TeamPanelTest, ASectionSwitchSendsAllSixFlagsAndARoleChangeSendsOnlyTheRole)
{
    open(YProjectMemberRole::owner);
    // Member m2 starts with tasks only, so switching vault on sends tasks and vault as true and
    // the other four as false. The store replaces the whole set, so a request with just the
    // changed flag would turn tasks off.
    model->toggleSection(u"m2"_s, u"vault"_s, true);
    model->changeRole(u"m2"_s, u"manager"_s);
    model->changeJobFunction(u"m2"_s, u"none"_s);
    ASSERT_EQ(store->updates.size(), 3);
    YProjectSectionPermissions expected;
    expected.tasks = true;
    expected.vault = true;
    EXPECT_EQ(store->updates.at(0).permissions, expected);
    EXPECT_FALSE(store->updates.at(0).role);
    EXPECT_EQ(store->updates.at(1).role, YProjectMemberRole::manager);
    // An unset permission set leaves the sections alone; sending one along with the role could
    // overwrite a section change made elsewhere.
    EXPECT_FALSE(store->updates.at(1).permissions);
    EXPECT_FALSE(store->updates.at(1).jobFunction);
    EXPECT_FALSE(store->updates.at(2).jobFunction) << "\"none\" sends no function";
    EXPECT_EQ(model->memberById(u"m2"_s)->role, YProjectMemberRole::manager) << "the answer patched the team";
}

TEST_F(TeamPanelTest, ARemovalPatchesTheTeamOrEndsTheViewersOwnAccess)
{
    YProjectTeamLimits limits;
    // Zero active members does not fit the two in the team, and that is intended: the removal has
    // to lower the count without going negative.
    limits.activeMemberCount = 0;
    limits.remainingInviteSlots = 2;
    store->team.limits = limits;
    open(YProjectMemberRole::owner);
    QStringList outcomes;
    QObject::connect(model.get(), &ProjectTeamPanelModel::removalEnded, [&](const QString& o) { outcomes.append(o); });

    model->removeMemberById(u"m2"_s);
    // Three entries become two, the owner and m1. The free slots go from 2 to 3, as the removed
    // member's place can be used again.
    EXPECT_EQ(model->memberCount(), 2);
    EXPECT_EQ(model->team()->limits->activeMemberCount, 0) << "never below zero";
    EXPECT_EQ(model->team()->limits->remainingInviteSlots, 3);
    EXPECT_FALSE(model->removingMemberId());

    // From here the viewer is m1, so the store answers true for the removal and the model drops
    // the whole team instead of one row.
    store->team.currentMemberId = u"m1"_s;
    model->load();
    model->removeMemberById(u"m1"_s);
    EXPECT_FALSE(model->hasTeam());

    // The load restores the team for the third case. A refused removal must keep it and clear the
    // id of the running removal, or the row would stay busy.
    model->load();
    store->writeError = u"Server unavailable."_s;
    model->removeMemberById(u"m1"_s);
    EXPECT_TRUE(model->hasTeam());
    EXPECT_FALSE(model->removingMemberId());
    // Each of the three removals reports once, in the order of the calls, including the one that
    // failed.
    EXPECT_THAT(outcomes, ElementsAre("other", "self", "failed"));
}

TEST_F(TeamPanelTest, AFailedLoadKeepsTheTeamShownAndSaysWhy)
{
    open(YProjectMemberRole::member);
    store->loadError = u"Team is available for cloud projects. Move this local project to Cloud first."_s;
    model->load();
    EXPECT_TRUE(model->hasTeam());
    // This text has no HTTP prefix and arrives unchanged, while the team from the first load stays
    // visible.
    EXPECT_EQ(model->errorMessage(), store->loadError);
    EXPECT_FALSE(model->isLoading());
}

TEST_F(TeamPanelTest, RowsFollowTheViewersRoleAndTheRowOrderIsTheTeams)
{
    struct Case {
        YProjectMemberRole viewer;
        const char* current;
        // owner, manager, member rows: editable/role/removable as "e r x" letters or "-".
        const char* expected[3];
    };
    // Read per viewer: a manager may edit and remove a regular member but not change the role, so
    // "e-x". On the manager's own row, and on a member's own row, only removal is left, which is
    // leaving the project. The owner's row offers nothing to anyone, the owner included.
    const Case cases[] = {
        {YProjectMemberRole::owner, "owner:1", {"---", "erx", "erx"}},
        {YProjectMemberRole::manager, "m1", {"---", "--x", "e-x"}},
        {YProjectMemberRole::member, "m2", {"---", "---", "--x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wireString(c.viewer).toStdString());
        // Set before open(), since its load reads the value. It has to fit the viewer's role,
        // because the rows depend on which one is the viewer's own.
        store->team.currentMemberId = QString::fromLatin1(c.current);
        open(c.viewer);
        const QList<ProjectTeamMemberEntry>& rows = model->memberEntries();
        ASSERT_EQ(rows.size(), 3);
        // The owner comes first, then the members in the order the team has them.
        EXPECT_THAT((QStringList{rows[0].id, rows[1].id, rows[2].id}), ElementsAre("owner:1", "m1", "m2"));
        for (int i = 0; i < 3; ++i) {
            // Makes three letters from three flags, with '-' for a right that is missing; "--x" is
            // a row that can only be removed.
            const QString got = QString(rows[i].editable ? u'e' : u'-') + (rows[i].canEditRole ? u'r' : u'-') +
                                (rows[i].removable ? u'x' : u'-');
            EXPECT_EQ(got, QString::fromLatin1(c.expected[i])) << rows[i].id.toStdString();
        }
    }
    EXPECT_EQ(model->memberEntries().at(0).initials, u"OO"_s);
    EXPECT_TRUE(model->memberEntries().at(0).workspaceOwner);
}

// ---- Two quick switches while the first is still on its way ----

class TeamPanelOverlapTest : public TeamPanelTest {
protected:
    // Also reached when an ASSERT ends the test early. The spare permits free a worker still
    // waiting in the gate, and waiting for the pool makes sure that no call is running when the
    // semaphores and the store are destroyed. Without the release, waitForDone() would block
    // forever on a held worker.
    void TearDown() override
    {
        release.release(100);
        asyncPool().waitForDone();
    }
    // The worker waits on this one until the test lets it go on; `entered` works the other way and
    // tells the test that the worker is inside the gate.
    QSemaphore release;
    QSemaphore entered;
};

TEST_F(TeamPanelOverlapTest, TheSecondSwitchBuildsOnTheFirstAndBothArriveInTurn)
{
    // Opened while calls still run inline, so the team is complete before the pool comes into
    // play.
    open(YProjectMemberRole::owner);
    // Counted here and not through store->updates, because the gate runs before the store records
    // the request. It is atomic as the worker raises it and the test thread reads it.
    std::atomic<int> updates = 0;
    store->gate = [&](const QString& operation) {
        // Loads are not counted, and only the first update blocks; the second finds the counter at
        // 2 and passes.
        if (operation == u"update" && ++updates == 1) {
            entered.release();
            release.acquire();
        }
    };
    // From here calls run on the worker pool: the first update must still be running when the second is asked.
    inlineCalls.reset();
    model->toggleSection(u"m2"_s, u"notes"_s, true);
    // Returns once the first update is held in the gate, so the second switch is certain to come
    // while the first is unanswered.
    ASSERT_TRUE(entered.tryAcquire(1, 5000));
    model->toggleSection(u"m2"_s, u"docs"_s, true);
    // Keeps the event loop running for a moment, so a second request sent too early would have
    // time to reach the gate and raise the counter.
    QTest::qWait(50);
    EXPECT_EQ(updates.load(), 1) << "the second waits for the first";
    release.release();
    // Waits with the event loop running, since the answers from the worker have to be delivered to
    // the model on this thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->memberById(u"m2"_s)->sections.docs; }, 5000));
    ASSERT_EQ(store->updates.size(), 2);
    // The first request holds tasks and notes, the second must hold tasks, notes and docs. Built
    // on the state before the first answer, it would hold tasks and docs and switch notes off
    // again.
    EXPECT_TRUE(store->updates.at(1).permissions->notes) << "the second request carries the first change";
    EXPECT_TRUE(store->updates.at(1).permissions->docs);
}

// ---- Rules ----

TEST(TeamRules, InitialsAndNames)
{
    // The first two words count, not first and last, so "Mary Ann Smith" gives MA. A tab does not
    // split words, an empty name gives "?", and an accented letter is raised like the others.
    const std::pair<const char*, const char*> cases[] = {
        {"Mary Ann Smith", "MA"}, {"  ana  ", "A"}, {"tab\tseparated", "T"}, {"", "?"}, {"élodie durand", "ÉD"},
    };
    for (const auto& [name, initials] : cases)
        EXPECT_EQ(team::initials(QString::fromUtf8(name)), QString::fromUtf8(initials)) << name;
    YProjectMember blank = M(u"m"_s, YProjectMemberRole::member, u"zoe@example.test"_s, u"  "_s);
    // A name made of blanks counts as none, and the address stands in for it.
    EXPECT_EQ(team::displayName(blank), u"zoe@example.test"_s);
    EXPECT_EQ(team::jobFunctionLabel(u"designer"_s), u"Designer"_s);
    // Underscores become spaces and each word gets a capital.
    EXPECT_EQ(team::jobFunctionLabel(u"project_lead"_s), u"Project Lead"_s);
}

TEST(TeamRules, CapacityWording)
{
    YProjectTeamLimits limits;
    limits.activeMemberCount = 4;
    limits.pendingInviteCount = 2;
    limits.remainingInviteSlots = 3;
    team::Capacity c = team::capacityOf(limits, false, 0);
    EXPECT_EQ(c.title, u"Team capacity"_s);
    // The value is a pattern with its argument kept apart, so "3" is not yet filled in.
    EXPECT_EQ(c.value, u"%1 remaining"_s);
    EXPECT_EQ(c.valueArgument, u"3"_s);
    EXPECT_FALSE(c.valueIsWarning);
    EXPECT_EQ(c.thirdValue, u"Unlimited"_s);
    // Zero slots turn the value into a warning.
    limits.remainingInviteSlots = 0;
    limits.memberLimitPerProject = 5;
    c = team::capacityOf(limits, false, 0);
    EXPECT_TRUE(c.valueIsWarning);
    EXPECT_EQ(c.thirdValue, u"5"_s);
    // No value is not the same as zero: without a number of slots the capacity reads as unlimited,
    // even though the member limit of 5 is still set.
    limits.remainingInviteSlots.reset();
    EXPECT_EQ(team::capacityOf(limits, false, 0).value, u"Unlimited"_s);

    c = team::capacityOf(limits, true, 25);
    EXPECT_EQ(c.title, u"Project access"_s);
    // Four active members and two pending invites make six, as a pending invite also counts as
    // access in the company view.
    EXPECT_EQ(c.value, u"6"_s);
    EXPECT_EQ(c.valueSuffix, u"access entries"_s);
    EXPECT_EQ(c.thirdValue, u"25"_s);
    EXPECT_TRUE(c.companyNotice);
    // A negative seat number stands for an unknown or open one and reads "Managed" instead of
    // "-1".
    EXPECT_EQ(team::capacityOf(limits, true, -1).thirdValue, u"Managed"_s);
}

TEST(TeamRules, CompanyMemberStatesAndSearch)
{
    using team::CompanyMember;
    // The status is compared without surrounding blanks and letter case, so " Active " is
    // grantable. The last field says whether the person is linked, and both conditions must hold.
    const CompanyMember active{u"1"_s, u"ana@co.test"_s, u"Ana"_s, u" Active "_s, true};
    const CompanyMember invited{u"2"_s, u"bo@co.test"_s, std::nullopt, u"invited"_s, true};
    const CompanyMember unlinked{u"3"_s, u"cy@co.test"_s, u"Cy"_s, u"active"_s, false};
    // A status the rules do not know is refused with the general message, yet it still gets a
    // readable label made from its own text.
    const CompanyMember odd{u"4"_s, u"di@co.test"_s, u"Di"_s, u"on_leave"_s, true};
    EXPECT_TRUE(team::isGrantable(active));
    EXPECT_FALSE(team::isGrantable(invited));
    EXPECT_FALSE(team::isGrantable(unlinked));
    EXPECT_TRUE(team::selectionMessage(invited).startsWith(u"Workspace acceptance pending"_s));
    EXPECT_TRUE(team::selectionMessage(unlinked).startsWith(u"Waiting for this person"_s));
    EXPECT_TRUE(team::selectionMessage(odd).startsWith(u"This company member cannot receive"_s));
    EXPECT_EQ(team::companyStatusLabel(odd.status), u"On Leave"_s);
    EXPECT_EQ(team::companyMemberTitle(invited), u"bo@co.test"_s);

    using K = team::SearchDecision::Kind;
    // Blank text clears the selection, one letter does nothing, and "@" searches although it is a
    // single character.
    EXPECT_EQ(team::searchDecision(u"  "_s).kind, K::clearSelection);
    EXPECT_EQ(team::searchDecision(u"a"_s).kind, K::nothing);
    EXPECT_EQ(team::searchDecision(u"@"_s).kind, K::search);
    EXPECT_EQ(team::searchDecision(u"  An "_s).text, u"An"_s) << "the request keeps the letter case";

    const QList<CompanyMember> all{active, invited, unlinked, odd};
    // The filter ignores letter case and looks at the address too, so "CO.TEST" finds all four. An
    // empty query finds nobody instead of everybody.
    EXPECT_EQ(team::filteredMembers(all, u"CO.TEST"_s).size(), 4);
    EXPECT_EQ(team::filteredMembers(all, u"cy"_s).size(), 1);
    EXPECT_TRUE(team::filteredMembers(all, u""_s).isEmpty());
    EXPECT_EQ(team::queryEmail(u" New@Co.Test "_s), u"new@co.test"_s);
    // Text without an address form yields no value, so a plain name cannot be taken for one.
    EXPECT_FALSE(team::queryEmail(u"ana"_s));
    EXPECT_TRUE(team::hasExactMember(all, u"ANA@co.test"_s));
}

// ---- The grant box over a company ----

class FakeCompany : public ProjectCompanyDirectory {
public:
    bool hasMembership() const override { return true; }
    bool canReadMembers() const override { return canRead; }
    bool isLoading() const override { return loading; }
    qint64 seatLimit() const override { return 25; }
    QList<team::CompanyMember> members() const override { return list; }
    // Records the request as "text/limit" and leaves the list alone, so the rows the model shows
    // come from what the test put into `list`.
    void search(const QString& text, int limit) override { searches.append(text + u'/' + QString::number(limit)); }
    void openManagement(const QString& tab, const QString& email) override { opened.append(tab + u':' + email); }

    // Changing these fields does not notify the model; a test has to emit changed() afterwards.
    bool canRead = true;
    bool loading = false;
    QList<team::CompanyMember> list;
    QStringList searches;
    QStringList opened;
};

TEST_F(TeamPanelTest, TheGrantBoxSearchesPicksAndGrantsOnlyAnActiveLinkedMember)
{
    open(YProjectMemberRole::owner);
    FakeCompany company;
    // Ten active members, of whom a1 alone is not linked. That gives one entry that fails only on
    // the link, next to the invited one that fails only on its status.
    for (int i = 0; i < 10; ++i)
        company.list.append({u"a%1"_s.arg(i), u"a%1@co.test"_s.arg(i), u"A %1"_s.arg(i), u"active"_s, i != 1});
    company.list.append({u"inv"_s, u"inv@co.test"_s, std::nullopt, u"invited"_s, true});
    model->setCompanyDirectory(&company);
    EXPECT_TRUE(model->usesGrantBox());

    model->setEnterpriseMemberQuery(u"a"_s);
    EXPECT_TRUE(company.searches.isEmpty()) << "one character only filters";
    EXPECT_EQ(model->companyEntries().size(), 8);
    model->setEnterpriseMemberQuery(u"a1"_s);
    // Two characters are enough to ask the directory, with a limit of 12 results.
    EXPECT_THAT(company.searches, ElementsAre("a1/12"));

    model->selectCompanyMember(u"a1"_s);
    EXPECT_EQ(model->enterpriseMemberQuery(), u"a1@co.test"_s);
    EXPECT_FALSE(model->canGrantSelectedEnterpriseMember()) << "not linked";
    model->selectCompanyMember(u"inv"_s);
    EXPECT_FALSE(model->canGrantSelectedEnterpriseMember()) << "invited";
    // Granting checks the selection once more by itself, so a call while the button is disabled
    // sends nothing.
    model->grantSelectedMember();
    EXPECT_TRUE(store->invites.isEmpty());

    model->selectCompanyMember(u"a2"_s);
    EXPECT_TRUE(model->canGrantSelectedEnterpriseMember());
    model->grantSelectedMember();
    // A grant goes out as an ordinary invite to the member's address, and afterwards both the
    // query and the selection are empty.
    ASSERT_EQ(store->invites.size(), 1);
    EXPECT_EQ(store->invites.first().email, u"a2@co.test"_s);
    EXPECT_EQ(model->enterpriseMemberQuery(), QString());
    EXPECT_FALSE(model->selectedEnterpriseMemberId());

    // Nobody in the list has this address, so the box offers to add the person and hands the typed
    // address to the management page.
    model->setEnterpriseMemberQuery(u"new@co.test"_s);
    EXPECT_EQ(model->companyResultsState(), u"empty"_s);
    EXPECT_TRUE(model->showsAddCompanyMember());
    model->openCompanyManagement();
    EXPECT_THAT(company.opened, ElementsAre("members:new@co.test"));
    model->setEnterpriseMemberQuery(u"A3@CO.TEST"_s);
    EXPECT_FALSE(model->showsAddCompanyMember()) << "the same address in other letter case is known";

    company.canRead = false;
    Q_EMIT company.changed();
    // The query still matches a3, but a missing read permission takes precedence over the matches.
    EXPECT_EQ(model->companyResultsState(), u"noPermission"_s);
    company.list.clear();
    company.loading = true;
    Q_EMIT company.changed();
    // canRead is still false here, so with an empty list a running load is reported ahead of the
    // missing permission.
    EXPECT_EQ(model->companyResultsState(), u"loading"_s);
}

// ---- On the loopback backend ----

class TeamPanelInTheCloud : public BackendTest {
protected:
    // The store takes `client` last, after the base set-up, the stored token and api() have run.
    void SetUp() override
    {
        BackendTest::SetUp();
        storeToken(kToken);
        api();
        store = std::make_shared<CloudProjectDataStore>(client);
    }

    InlineAsyncScope inlineCalls;
    std::shared_ptr<CloudProjectDataStore> store;
};

// Gives only tasks and finance, so the sections left out have to be read as off and not as an
// error. The name is the part of the address before the "@".
QJsonObject memberJson(const QString& id, const QString& role, const QString& email, bool finance = false)
{
    return {{u"id"_s, id},
            {u"project_id"_s, u"7a000000-0000-4000-8000-000000000001"_s},
            {u"user_id"_s, u"7a000000-0000-4000-8000-0000000000ff"_s},
            {u"email"_s, email},
            {u"name"_s, email.section(u'@', 0, 0)},
            {u"role"_s, role},
            {u"sections"_s, QJsonObject{{u"tasks"_s, true}, {u"finance"_s, finance}}}};
}

TEST_F(TeamPanelInTheCloud, TheTeamLoadsAndASwitchReachesTheBackend)
{
    const QString path = u"projects/7a000000-0000-4000-8000-000000000001"_s;
    backend.on(u"GET"_s, path + u"/team"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"project"_s, QJsonObject{{u"id"_s, u"7a000000-0000-4000-8000-000000000001"_s}, {u"name"_s, u"Atlas"_s}}},
                   {u"owner"_s, memberJson(u"owner:1"_s, u"owner"_s, u"olga@example.test"_s)},
                   {u"members"_s, QJsonArray{memberJson(u"m2"_s, u"member"_s, u"ana@example.test"_s)}},
                   {u"invites"_s, QJsonArray{}}}));
    // The reply carries finance as true, unlike the team reply above, so the later check on the
    // member shows that the answer reached the team without a second load.
    backend.on(u"PATCH"_s, path + u"/members/m2"_s,
               ScriptedReply::envelope(QJsonObject{{u"member"_s, memberJson(u"m2"_s, u"member"_s, u"ana@example.test"_s, true)}}));
    backend.on(u"DELETE"_s, path + u"/members/m2"_s,
               ScriptedReply::failure(403, u"forbidden"_s, u"You can manage regular project members here, but not owners or managers."_s));

    ProjectTeamPanelModel panel(projectWithRole(YProjectMemberRole::owner), store);
    panel.load();
    // The owner and one member; the owner comes in a field of its own.
    ASSERT_EQ(panel.memberCount(), 2);
    panel.toggleSection(u"m2"_s, u"finance"_s, true);
    // Replies are registered with the path after "/api/v1/", while recorded requests are looked up
    // with the full path.
    const auto patches = backend.requests(u"PATCH"_s, u"/api/v1/"_s + path + u"/members/m2"_s);
    ASSERT_EQ(patches.size(), 1);
    EXPECT_TRUE(patches.first().json().toObject().value(u"permissions"_s).toObject().value(u"finance"_s).toBool());
    EXPECT_TRUE(panel.memberById(u"m2"_s)->sections.finance);

    panel.removeMemberById(u"m2"_s);
    // The refused removal leaves both entries in place.
    EXPECT_EQ(panel.memberCount(), 2);
    // The refusal reads as its kind; the backend's own words are for the log.
    EXPECT_EQ(panel.errorMessageText(), u"The cloud does not allow this for your account."_s);
}

} // namespace
} // namespace yorvane::test
