/*
 * Checks the JSON form, the equality and the small rules of projects and their teams. A minimal
 * valid object is built afresh by a helper, a test changes one thing in it, and fromJson must
 * either give the expected value or throw a DecodingError. Optional fields may be absent or null
 * and are left out again on writing; required ones, unknown words and incomplete section flags are
 * refused. The tests of member order run under a fixed locale, which their fixture sets before and
 * puts back after each test.
 */
#include "core/json.h"
#include "model/current_locale.h"
#include "model/y_project.h"
#include "model/y_project_team.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

QJsonObject object(const char* text) { return json::parseObject(QByteArray(text)); }

// Holds all six flags, since an access object that lacks one is refused. Cases that mean to fail
// for another reason use it so that the sections are not what fails.
const char* const kAllSections = R"({"tasks":true,"notes":true,"roadmap":true,"finance":true,"vault":true,"docs":true})";

// Has the required fields and none of the optional ones. The id is in small letters on purpose, as
// writing it back changes the case.
QJsonObject projectObject()
{
    return object(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"Launch","mode":"local","status":"in_progress",
                      "hasCustomIcon":false,"createdAt":"2026-01-01T00:00:00Z","updatedAt":"2026-01-02T00:00:00Z"})");
}

TEST(ProjectValues, EnumerationsAreExact)
{
    EXPECT_EQ(fromWireString<YProjectStatus>(u"in_progress"), YProjectStatus::inProgress);
    EXPECT_EQ(fromWireString<ProjectMode>(u"Cloud"), std::nullopt);
    EXPECT_EQ(fromWireString<YProjectAccessSource>(u"enterprise_policy"), YProjectAccessSource::enterprisePolicy);
    // The C++ spelling, capitals, an empty string and an unknown word must all fail twice: the
    // lookup answers with an empty optional, and reading a project turns that into an error
    // instead of a default status.
    for (const char* status : {"inProgress", "IN_PROGRESS", "", "archived"}) {
        SCOPED_TRACE(status);
        EXPECT_EQ(fromWireString<YProjectStatus>(QString::fromLatin1(status)), std::nullopt);
        QJsonObject o = projectObject();
        o.insert("status", QString::fromLatin1(status));
        EXPECT_THROW(YProject::fromJson(o), DecodingError);
    }
}

TEST(ProjectValues, RoundTripsAndLeavesOutAbsentFields)
{
    // Null and absent must lead to the same project, and neither may come back as a null when it
    // is written.
    QJsonObject withNulls = projectObject();
    withNulls.insert("archivedAt", QJsonValue::Null);
    withNulls.insert("access", QJsonValue::Null);
    for (const QJsonObject& o : {projectObject(), withNulls}) {
        const YProject project = YProject::fromJson(o);
        EXPECT_EQ(project.status, YProjectStatus::inProgress);
        EXPECT_EQ(project.mode, ProjectMode::local);
        EXPECT_EQ(project.archivedAt, std::nullopt);
        EXPECT_EQ(project.access, std::nullopt);
        const QJsonObject written = project.toJson();
        EXPECT_FALSE(written.contains("archivedAt"));
        EXPECT_FALSE(written.contains("access"));
        // Ids are written in capitals whatever case they were read in, so a text comparison with
        // the original JSON would fail.
        EXPECT_EQ(written.value("id").toString(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
        EXPECT_EQ(written.value("status").toString(), "in_progress");
    }

    YProject full = YProject::fromJson(projectObject());
    full.archivedAt = QDateTime(QDate(2026, 2, 1), QTime(8, 0, 0, 5), Qt::UTC);
    // The flags alternate, so a reader or writer that swapped two neighbouring sections would
    // break the round trip.
    full.access = YProjectAccess{YProjectMemberRole::manager, YProjectSectionPermissions{true, false, true, false, true, false}};
    EXPECT_EQ(YProject::fromJson(full.toJson()), full);

    YProject withoutAccess = full;
    withoutAccess.access.reset();
    EXPECT_NE(full, withoutAccess);
}

TEST(ProjectValues, RefusesBrokenProjects)
{
    const std::vector<std::pair<const char*, std::function<void(QJsonObject&)>>> cases{
        {"no hasCustomIcon", [](QJsonObject& o) { o.remove("hasCustomIcon"); }},
        {"mode in capitals", [](QJsonObject& o) { o.insert("mode", "Cloud"); }},
        {"sections without docs",
         [](QJsonObject& o) {
             // Five of the six flags are given. The missing one is not taken as false, and the
             // error refuses the whole project instead of dropping its access.
             o.insert("access", object(R"({"role":"owner","sections":{"tasks":true,"notes":true,"roadmap":true,
                                          "finance":true,"vault":true}})"));
         }},
        {"sections with a null flag",
         [](QJsonObject& o) {
             // Null is accepted for the optional fields of a project but not for a section flag,
             // where it must not pass for false.
             o.insert("access", object(R"({"role":"owner","sections":{"tasks":null,"notes":true,"roadmap":true,
                                          "finance":true,"vault":true,"docs":true}})"));
         }},
        {"unknown role",
         [](QJsonObject& o) { o.insert("access", QJsonObject{{"role", "admin"}, {"sections", object(kAllSections)}}); }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        // Each case edits its own fresh object, so the one change made is the reason for the
        // refusal.
        QJsonObject o = projectObject();
        edit(o);
        EXPECT_THROW(YProject::fromJson(o), DecodingError);
    }
}

TEST(ProjectValues, TeamManagementFollowsTheRoleOnly)
{
    const YProjectSectionPermissions none{};
    const YProjectSectionPermissions all{true, true, true, true, true, true};
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma inside them would otherwise split the macro's argument in two.
    EXPECT_TRUE((YProjectAccess{YProjectMemberRole::owner, none}.canManageProjectTeam()));
    EXPECT_TRUE((YProjectAccess{YProjectMemberRole::manager, none}.canManageProjectTeam()));
    // Every section open still does not let a plain member manage the team, just as no section at
    // all does not stop an owner or a manager.
    EXPECT_FALSE((YProjectAccess{YProjectMemberRole::member, all}.canManageProjectTeam()));
}

QJsonObject memberObject()
{
    QJsonObject o = object(R"({"id":"member-1","projectId":"0f8fad5b-d9cb-469f-a165-70867728950e",
        "userId":"11111111-2222-3333-4444-555555555555","email":"a@example.com","name":"Ann","role":"member",
        "accessSource":"enterprise_policy","overridden":false,"createdAt":"2026-01-01T00:00:00Z",
        "updatedAt":"2026-01-01T00:00:00Z"})");
    o.insert("sections", object(kAllSections));
    return o;
}

TEST(ProjectTeamValues, MemberInviteAndLimitsJson)
{
    const YProjectMember member = YProjectMember::fromJson(memberObject());
    // A member's id is plain text and need not be a UUID, unlike that of a project or an invite.
    EXPECT_EQ(member.id, "member-1");
    EXPECT_EQ(member.jobFunction, std::nullopt);
    EXPECT_EQ(member.policyId, std::nullopt);
    EXPECT_EQ(member.joinedAt, std::nullopt);
    EXPECT_EQ(member.accessSource, YProjectAccessSource::enterprisePolicy);
    EXPECT_EQ(YProjectMember::fromJson(member.toJson()), member);
    // The flag is false in the helper's object, yet leaving it out is an error: absent does not
    // mean false.
    QJsonObject noOverridden = memberObject();
    noOverridden.remove("overridden");
    EXPECT_THROW(YProjectMember::fromJson(noOverridden), DecodingError);

    YProjectInvite invite;
    invite.id = QUuid::createUuid();
    invite.projectId = QUuid::createUuid();
    invite.inviterUserId = QUuid::createUuid();
    invite.inviteeEmail = "b@example.com";
    invite.status = YProjectInviteStatus::revoked;
    invite.role = YProjectMemberRole::manager;
    invite.token = "opaque";
    invite.expiresAt = invite.createdAt = invite.updatedAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    // The invitee's user id and the acceptance time were not set, so their keys must be missing
    // from the JSON and come back unset when it is read.
    const QJsonObject written = invite.toJson();
    EXPECT_FALSE(written.contains("inviteeUserId"));
    EXPECT_FALSE(written.contains("acceptedAt"));
    EXPECT_EQ(YProjectInvite::fromJson(written), invite);
    QJsonObject unknownStatus = written;
    unknownStatus.insert("status", "cancelled");
    EXPECT_THROW(YProjectInvite::fromJson(unknownStatus), DecodingError);
    EXPECT_EQ(fromWireString<YProjectInviteStatus>(u"cancelled"), std::nullopt);

    // The two counts are required, while an absent limit reads as unset and not as zero, which
    // would mean that nobody may be invited.
    const YProjectTeamLimits limits =
        YProjectTeamLimits::fromJson(object(R"({"activeMemberCount":3,"pendingInviteCount":1})"));
    EXPECT_EQ(limits.memberLimitPerProject, std::nullopt);
    EXPECT_EQ(limits.remainingInviteSlots, std::nullopt);
    EXPECT_EQ(limits.activeMemberCount, 3);
    EXPECT_EQ(YProjectTeamLimits::fromJson(limits.toJson()), limits);
    EXPECT_THROW(YProjectTeamLimits::fromJson(object(R"({"activeMemberCount":3})")), DecodingError);
}

// The current locale is shared by the whole process. The fixture pins it so that the order of
// addresses does not depend on the machine, and restores it so that later tests see the locale
// they would have had.
class ProjectTeamOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be read before the next line replaces it, or TearDown would put back en_US.
        saved_ = currentLocaleId();
        setCurrentLocaleId(QStringLiteral("en_US"));
    }
    void TearDown() override { setCurrentLocaleId(saved_); }

    // Fills what the order and the assignable list look at, plus the id by which the result is
    // recognised.
    static YProjectMember entry(const char* id, YProjectMemberRole role, const char* email, bool tasks)
    {
        YProjectMember m;
        m.id = QString::fromLatin1(id);
        m.role = role;
        m.email = QString::fromLatin1(email);
        m.sections.tasks = tasks;
        return m;
    }
    static QStringList ids(const QList<YProjectMember>& members)
    {
        QStringList out;
        for (const YProjectMember& m : members)
            out.append(m.id);
        return out;
    }

private:
    QString saved_;
};

TEST_F(ProjectTeamOrder, DisplayAndAssignableMembers)
{
    YProjectTeam team;
    // The owner has no tasks section and an address that sorts behind most of the others, so its
    // first place and its being assignable follow from the role alone.
    team.owner = entry("owner", YProjectMemberRole::owner, "zed@example.com", false);
    // Managers come first, Aaron before zz, then alice and the two spellings of bob. Those two are
    // equal without case, so m-b stays ahead of m-B as given. The tasks section then drops mgr and
    // m-a from the assignable list.
    team.members = {entry("m-b", YProjectMemberRole::member, "Bob@example.com", true),
                    entry("mgr", YProjectMemberRole::manager, "zz@example.com", false),
                    entry("m-a", YProjectMemberRole::member, "alice@example.com", false),
                    entry("m-B", YProjectMemberRole::member, "bob@example.com", true),
                    entry("mgr2", YProjectMemberRole::manager, "Aaron@example.com", true)};
    // Role before address; addresses ignore case; a tie keeps the members' own order.
    EXPECT_EQ(ids(team.displayMembers()), (QStringList{"owner", "mgr2", "mgr", "m-a", "m-b", "m-B"}));
    // Owners always, others only with the tasks section.
    EXPECT_EQ(ids(team.taskAssignableMembers()), (QStringList{"owner", "mgr2", "m-b", "m-B"}));

    // A team without members still shows its owner, who is held apart from the member list.
    YProjectTeam alone;
    alone.owner = team.owner;
    EXPECT_EQ(ids(alone.displayMembers()), QStringList{"owner"});
}

TEST_F(ProjectTeamOrder, OwnerStaysAheadOfAnEqualAddress)
{
    YProjectTeam team;
    team.owner = entry("owner", YProjectMemberRole::owner, "same@example.com", true);
    // Role and address both tie here. The owner has to enter the sort ahead of the members, and
    // the sort has to be stable, for the owner to stay first.
    team.members = {entry("second-owner", YProjectMemberRole::owner, "SAME@example.com", true)};
    EXPECT_EQ(ids(team.displayMembers()), (QStringList{"owner", "second-owner"}));
}

} // namespace
} // namespace yorvane
