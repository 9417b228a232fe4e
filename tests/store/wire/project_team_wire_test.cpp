/*
 * Checks how the JSON of a project's members, invites and whole team is read into models, and how
 * the bodies for inviting and updating a member are written. Reading has two stages:
 * wire::decodeReply or fromJson throws DecodingError when a needed key is absent or has the wrong
 * JSON type, while toModel returns an empty optional, or falls back, when a well-typed value has
 * no meaning. Helpers build valid replies, and the edits from a table run on a fresh copy, so rows
 * cannot affect each other. Reading tests run under a fixed clock because missing creation and
 * update times take the current time.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/project_team_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

// The time the fixed clock reports. An expected createdAt or updatedAt equal to it means that the
// reply gave no such time.
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
const QUuid kProject = QUuid::fromString(QString("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
const QUuid kUser = QUuid::fromString(QString("a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d"));
const QUuid kInvite = QUuid::fromString(QString("0f8fad5b-d9cb-469f-a165-70867728950e"));

// The user id is in capitals while kUser is parsed from lower case, so a match shows that the
// letter case of a UUID does not matter. The sections name notes alone, which leaves the other
// five rights to their defaults.
QJsonObject memberObject(const char* id, const char* role)
{
    return {{"id", id}, {"project_id", "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"},
        {"user_id", "A3B9C1D2-0E4F-4A5B-8C6D-7E8F9A0B1C2D"}, {"email", "ana@example.org"}, {"name", "Ana"},
        {"role", role}, {"sections", QJsonObject{{"notes", true}}}};
}

// Holds no role, no invitee user id and no creation time, so tests see the defaults unless they
// insert these keys. The line breaks in the raw string fall between JSON members, where whitespace
// has no meaning.
QJsonObject inviteObject()
{
    return json::parseObject(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e",
        "project_id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","inviter_user_id":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d",
        "invitee_email":"Bo@Example.org","status":"pending","token":"tok","sections":{},
        "expires_at":"2026-03-08T09:30:00Z"})");
}

// A reply that decodes and converts in full: member 1 owns the project, 2 and 3 are in the list,
// and the current member is 2. Tests that expect a failure change one part of it, so the rest must
// stay valid or a row could pass for the wrong reason.
QJsonObject teamReply()
{
    return QJsonObject{{"project", QJsonObject{{"id", "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"}, {"name", "Garden"}}},
        {"owner", memberObject("1", "owner")},
        {"members", QJsonArray{memberObject("2", "manager"), memberObject("3", "member")}},
        {"invites", QJsonArray{inviteObject()}}, {"current_member_id", "2"},
        {"limits",
            QJsonObject{{"member_limit_per_project", 5}, {"active_member_count", 3}, {"pending_invite_count", 1}}}};
}

using Edit = std::function<void(QJsonObject&)>;

// SetUp hands out the address of a member, and TearDown clears it while the fixture is still
// alive, so no pointer to a destroyed clock is left for the next test.
class ProjectTeamWire : public ::testing::Test {
protected:
    void SetUp() override { Clock::setCurrent(&clock_); }
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

TEST_F(ProjectTeamWire, Member)
{
    QJsonObject object = memberObject("12", "manager");
    // Trimmed on conversion: the two leading spaces and the trailing newline go, which leaves
    // "Lead".
    object.insert("job_function", "  Lead\n");
    // The expected model below sets nothing for this key, so a blank policy id must convert like
    // an absent one.
    object.insert("policy_id", "   ");
    object.insert("access_source", "enterprise_policy");
    object.insert("overridden", true);
    object.insert("joined_at", "2026-01-01T00:00:00Z");
    const std::optional<YProjectMember> member = wire::decodeReply<ProjectMemberDTO>(object).toModel();
    ASSERT_TRUE(member.has_value());
    YProjectMember expected;
    expected.id = "12";
    expected.projectId = kProject;
    expected.userId = kUser;
    expected.email = "ana@example.org";
    expected.name = "Ana";
    expected.role = YProjectMemberRole::manager;
    expected.jobFunction = "Lead";
    expected.accessSource = YProjectAccessSource::enterprisePolicy;
    expected.overridden = true;
    // The order is tasks, notes, roadmap, finance, vault, docs. The reply says only that notes is
    // true; tasks is true because it defaults to allowed when missing, and the other four default
    // to denied.
    expected.sections = {true, true, false, false, false, false};
    expected.joinedAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    // The reply has joined_at but neither created_at nor updated_at, so these two take the clock's
    // time. With a running clock the comparison of whole models could not hold.
    expected.createdAt = kNow;
    expected.updatedAt = kNow;
    EXPECT_EQ(*member, expected);

    // Neither value costs the whole member. "policy" is no known access source and becomes direct,
    // and a job function of three spaces trims to nothing and becomes unset. Both checks in the
    // loop hold for both rows, because the base member has neither key.
    const std::vector<std::pair<const char*, Edit>> fallbacks{
        {"access source unknown", [](QJsonObject& m) { m.insert("access_source", "policy"); }},
        {"job function blank", [](QJsonObject& m) { m.insert("job_function", "   "); }},
    };
    for (const auto& [name, edit] : fallbacks) {
        SCOPED_TRACE(name);
        QJsonObject m = memberObject("12", "member");
        edit(m);
        const std::optional<YProjectMember> converted = wire::decodeReply<ProjectMemberDTO>(m).toModel();
        ASSERT_TRUE(converted.has_value());
        EXPECT_EQ(converted->accessSource, YProjectAccessSource::direct);
        EXPECT_FALSE(converted->jobFunction.has_value());
    }

    // A member cannot do without these fields. The bad values are still strings, so decoding
    // accepts them and toModel has to refuse them. Role names are matched by exact case: "owner"
    // is known, "Owner" is not.
    const std::vector<std::pair<const char*, Edit>> dropped{
        {"user id not a UUID", [](QJsonObject& m) { m.insert("user_id", "ana"); }},
        {"project id not a UUID", [](QJsonObject& m) { m.insert("project_id", ""); }},
        {"role unknown", [](QJsonObject& m) { m.insert("role", "Owner"); }},
    };
    for (const auto& [name, edit] : dropped) {
        SCOPED_TRACE(name);
        QJsonObject m = memberObject("12", "member");
        edit(m);
        EXPECT_FALSE(wire::decodeReply<ProjectMemberDTO>(m).toModel().has_value());
    }
}

TEST_F(ProjectTeamWire, Invite)
{
    QJsonObject object = inviteObject();
    // An empty text leaves this optional id unset, unlike a bad inviter id, which drops the whole
    // invite in the table below.
    object.insert("invitee_user_id", "");
    object.insert("job_function", " Gardener ");
    // The single digit after the point counts as tenths of a second, so .5 becomes 500 ms in the
    // expected acceptedAt.
    object.insert("accepted_at", "2026-03-02T09:30:00.5Z");
    const std::optional<YProjectInvite> invite = wire::decodeReply<ProjectInviteDTO>(object).toModel();
    ASSERT_TRUE(invite.has_value());
    YProjectInvite expected;
    expected.id = kInvite;
    expected.projectId = kProject;
    expected.inviterUserId = kUser;
    expected.inviteeEmail = "Bo@Example.org";
    expected.status = YProjectInviteStatus::pending;
    // inviteObject has no role, so this is the default.
    expected.role = YProjectMemberRole::member;
    expected.jobFunction = "Gardener";
    expected.token = "tok";
    // An empty sections object still gives tasks.
    expected.sections = {true, false, false, false, false, false};
    expected.expiresAt = QDateTime(QDate(2026, 3, 8), QTime(9, 30), Qt::UTC);
    expected.acceptedAt = QDateTime(QDate(2026, 3, 2), QTime(9, 30, 0, 500), Qt::UTC);
    expected.createdAt = kNow;
    expected.updatedAt = kNow;
    EXPECT_EQ(*invite, expected);

    // A date without a time of day does not read as an expiry. There is no fallback to the clock
    // as there is for createdAt, so the invite is dropped.
    const std::vector<std::pair<const char*, Edit>> dropped{
        {"status in capitals", [](QJsonObject& i) { i.insert("status", "PENDING"); }},
        {"expiry unreadable", [](QJsonObject& i) { i.insert("expires_at", "2026-03-08"); }},
        {"inviter not a UUID", [](QJsonObject& i) { i.insert("inviter_user_id", "me"); }},
    };
    for (const auto& [name, edit] : dropped) {
        SCOPED_TRACE(name);
        QJsonObject i = inviteObject();
        edit(i);
        EXPECT_FALSE(wire::decodeReply<ProjectInviteDTO>(i).toModel().has_value());
    }
    // An unknown role is treated differently here than in a member: "admin" turns into a plain
    // member role instead of dropping the invite. One object serves both checks because insert
    // replaces the value of an existing key.
    QJsonObject managerRole = inviteObject();
    managerRole.insert("role", "manager");
    EXPECT_EQ(wire::decodeReply<ProjectInviteDTO>(managerRole).toModel()->role, YProjectMemberRole::manager);
    managerRole.insert("role", "admin");
    EXPECT_EQ(wire::decodeReply<ProjectInviteDTO>(managerRole).toModel()->role, YProjectMemberRole::member);
}

TEST_F(ProjectTeamWire, Team)
{
    QJsonObject reply = teamReply();
    QJsonArray members = reply["members"].toArray();
    // The bad member goes between the two good ones: the list becomes 2, 4, 3 and must convert to
    // 2, 3. So a member that does not convert is left out by itself, and the order of the rest is
    // kept.
    QJsonObject bad = memberObject("4", "member");
    bad.insert("user_id", "nobody");
    members.insert(1, bad);
    reply.insert("members", members);
    // The capital P makes the status unknown. This invite comes first in the list, so conversion
    // has to go on past it to reach the good one.
    QJsonObject badInvite = inviteObject();
    badInvite.insert("status", "Pending");
    reply.insert("invites", QJsonArray{badInvite, inviteObject()});

    const std::optional<YProjectTeam> team = wire::decodeReply<ProjectTeamResponseDTO>(reply).toModel();
    ASSERT_TRUE(team.has_value());
    EXPECT_EQ(team->project.id, kProject);
    EXPECT_EQ(team->owner.id, "1");
    // ASSERT ends the test on a wrong size, so the indexing below cannot run past the end of the
    // list.
    ASSERT_EQ(team->members.size(), 2);
    EXPECT_EQ(team->members[0].id, "2");
    EXPECT_EQ(team->members[1].id, "3");
    ASSERT_EQ(team->invites.size(), 1);
    EXPECT_EQ(team->currentMemberId, "2");
    // The reply gives 5, 3 and 1 and no fourth number, so that one stays unset. The outer
    // parentheses keep the preprocessor from splitting the macro's arguments at the commas inside
    // the braces.
    EXPECT_EQ(team->limits, (YProjectTeamLimits{5, 3, 1, std::nullopt}));

    // The team needs its owner and its project, so if either fails to convert there is no team at
    // all, whereas a bad entry in members or invites costs that entry only.
    const std::vector<std::pair<const char*, Edit>> nothing{
        {"owner role unknown", [](QJsonObject& r) { r.insert("owner", memberObject("1", "boss")); }},
        {"project id not a UUID",
            [](QJsonObject& r) {
                r.insert("project", QJsonObject{{"id", "g"}, {"name", "G"}});
            }},
    };
    for (const auto& [name, edit] : nothing) {
        SCOPED_TRACE(name);
        QJsonObject r = teamReply();
        edit(r);
        EXPECT_FALSE(wire::decodeReply<ProjectTeamResponseDTO>(r).toModel().has_value());
    }

    // Both keys may be absent, and each then gives an unset field rather than a failure or zeros.
    QJsonObject noLimits = teamReply();
    noLimits.remove("limits");
    noLimits.remove("current_member_id");
    const std::optional<YProjectTeam> bare = wire::decodeReply<ProjectTeamResponseDTO>(noLimits).toModel();
    ASSERT_TRUE(bare.has_value());
    EXPECT_FALSE(bare->limits.has_value());
    EXPECT_FALSE(bare->currentMemberId.has_value());
}

TEST_F(ProjectTeamWire, DecodingFailures)
{
    // A missing or mistyped field fails the entire reply even when it sits in one entry of a list,
    // in contrast to a well-typed value that is merely unknown. limits may be absent, but a limits
    // object that holds pending_invite_count alone is refused.
    const std::vector<std::pair<const char*, Edit>> cases{
        {"no invites", [](QJsonObject& r) { r.remove("invites"); }},
        {"members null", [](QJsonObject& r) { r.insert("members", QJsonValue::Null); }},
        {"member without sections",
            [](QJsonObject& r) {
                QJsonObject m = memberObject("2", "member");
                m.remove("sections");
                r.insert("members", QJsonArray{m});
            }},
        {"member id a number",
            [](QJsonObject& r) {
                QJsonObject m = memberObject("2", "member");
                // Member ids look like numbers but travel as text; the JSON number 2 is not turned
                // into "2".
                m.insert("id", 2);
                r.insert("members", QJsonArray{m});
            }},
        {"invite without token",
            [](QJsonObject& r) {
                QJsonObject i = inviteObject();
                i.remove("token");
                r.insert("invites", QJsonArray{i});
            }},
        {"limits without active count",
            [](QJsonObject& r) {
                r.insert("limits", QJsonObject{{"pending_invite_count", 1}});
            }},
        {"limit as text",
            [](QJsonObject& r) {
                r.insert("limits",
                    QJsonObject{
                        {"active_member_count", 1}, {"pending_invite_count", 1}, {"remaining_invite_slots", "2"}});
            }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        QJsonObject r = teamReply();
        edit(r);
        EXPECT_THROW(wire::decodeReply<ProjectTeamResponseDTO>(r), DecodingError);
    }
    // The plural key belongs to the team reply and does not stand in for the single invite this
    // type reads.
    EXPECT_THROW(ProjectInviteResponseDTO::fromJson({{"invites", inviteObject()}}), DecodingError);
    EXPECT_THROW(ProjectMemberResponseDTO::fromJson({{"member", QJsonValue::Null}}), DecodingError);
    EXPECT_EQ(wire::decodeReply<ProjectMemberResponseDTO>({{"member", memberObject("9", "member")}}).value.id, "9");
}

TEST_F(ProjectTeamWire, RemoveMemberReply)
{
    const RemoveProjectMemberResponseDTO dto = wire::decodeReply<RemoveProjectMemberResponseDTO>(
        R"({"removed":true,"left_project":true,"member_id":"7","project_id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"})");
    EXPECT_TRUE(dto.leftProject);
    EXPECT_EQ(dto.memberId, "7");
    // With left_project absent, the reply must throw rather than read as if it were false.
    EXPECT_THROW(wire::decodeReply<RemoveProjectMemberResponseDTO>(R"({"removed":true,"member_id":"7","project_id":"p"})"),
        DecodingError);
}

// The expected objects hold no times, so these body tests do without the fixture and its clock.
TEST(ProjectTeamBodies, Invite)
{
    // Positional, in the order tasks, notes, roadmap, finance, vault, docs, so it must agree with
    // allSix below right by right.
    const YProjectSectionPermissions rights{true, false, true, false, false, true};
    const QJsonObject allSix{
        {"tasks", true}, {"notes", false}, {"roadmap", true}, {"finance", false}, {"vault", false}, {"docs", true}};
    struct Case {
        const char* name;
        CreateProjectInviteBody body;
        QJsonObject expected;
    };
    // An owner role and a blank job function are left out instead of being sent as null. A real
    // job function is trimmed, but the email keeps its leading space. permissions lists all six
    // rights in each row, the false ones too.
    const std::vector<Case> cases{
        {"owner role and blank job function", {" Bo@Example.org", YProjectMemberRole::owner, " \n ", rights},
            {{"email", " Bo@Example.org"}, {"permissions", allSix}}},
        {"manager with a job function", {"bo@example.org", YProjectMemberRole::manager, "  Gardener\n", rights},
            {{"email", "bo@example.org"}, {"role", "manager"}, {"jobFunction", "Gardener"}, {"permissions", allSix}}},
        {"nothing optional", {"bo@example.org", std::nullopt, std::nullopt, {}},
            {{"email", "bo@example.org"},
                {"permissions",
                    QJsonObject{{"tasks", false}, {"notes", false}, {"roadmap", false}, {"finance", false},
                        {"vault", false}, {"docs", false}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.body.toJson(), c.expected);
    }
}

TEST(ProjectTeamBodies, UpdateMember)
{
    using Permissions = UpdateProjectMemberBody::Permissions;
    // Starts from an empty body and assigns the three fields by name, so a row that passes nullopt
    // shows what an unset field does to the output.
    const auto body = [](std::optional<YProjectMemberRole> role, std::optional<QString> jobFunction,
                          std::optional<Permissions> permissions) {
        UpdateProjectMemberBody b;
        b.role = role;
        b.jobFunction = std::move(jobFunction);
        b.permissions = std::move(permissions);
        return b;
    };
    // Each right in Permissions can be set by itself: notes alone writes a single key, whereas
    // Permissions::from takes a full set and so writes six, false ones included.
    Permissions notesOnly;
    notesOnly.notes = true;
    // An owner role is dropped without an error, so a body with nothing else is written as the
    // same empty object as one with nothing set. In the blank job function row the role is still
    // written, so leaving out one field does not hold back another.
    const std::vector<std::tuple<const char*, UpdateProjectMemberBody, QJsonObject>> cases{
        {"nothing set", body(std::nullopt, std::nullopt, std::nullopt), {}},
        {"owner role is left out", body(YProjectMemberRole::owner, std::nullopt, std::nullopt), {}},
        {"blank job function is left out", body(YProjectMemberRole::member, "   ", std::nullopt), {{"role", "member"}}},
        {"all rights", body(std::nullopt, " Lead ", Permissions::from({false, true, false, false, true, false})),
            {{"jobFunction", "Lead"},
                {"permissions",
                    QJsonObject{{"tasks", false}, {"notes", true}, {"roadmap", false}, {"finance", false},
                        {"vault", true}, {"docs", false}}}}},
        {"some rights", body(std::nullopt, std::nullopt, notesOnly), {{"permissions", QJsonObject{{"notes", true}}}}},
    };
    for (const auto& [name, b, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(b.toJson(), expected);
    }
}

} // namespace
} // namespace yorvane
