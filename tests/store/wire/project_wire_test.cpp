/*
 * Checks how project replies become YProject models and how the bodies that create and update a
 * project are written. wire::decodeReply throws DecodingError on a missing or mistyped field;
 * toModel then drops a project whose id is not a UUID, and gives other values it cannot read a
 * default or leaves them unset. Creation and update times that the reply lacks come from the
 * clock, which the fixture holds at kNow.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/project_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
const QUuid kProject = QUuid::fromString(QString("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));

// The clock is a member of the fixture, so TearDown has to withdraw its address before the fixture
// is destroyed.
class ProjectWire : public ::testing::Test {
protected:
    void SetUp() override { Clock::setCurrent(&clock_); }
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

TEST_F(ProjectWire, MinimalProject)
{
    // Id and name are enough for a project. The id in capitals must equal the lower-case kProject,
    // the spaces around the name are kept, and mode and status fall back to cloud and planning.
    const std::optional<YProject> project =
        wire::decodeReply<ProjectDTO>(R"({"id":"6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40","name":" Garden "})").toModel();
    ASSERT_TRUE(project.has_value());
    YProject expected;
    expected.id = kProject;
    expected.name = " Garden ";
    expected.mode = ProjectMode::cloud;
    expected.status = YProjectStatus::planning;
    expected.createdAt = kNow;
    expected.updatedAt = kNow;
    EXPECT_EQ(*project, expected);
}

TEST_F(ProjectWire, FullProjectInSnakeCase)
{
    const std::optional<YProject> project = wire::decodeReply<ProjectDTO>(R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
        "name":"Garden","mode":"local","status":"done","archived_at":"2026-02-01T10:00:00Z","has_custom_icon":true,
        "created_at":"2026-01-01T10:00:00.125Z","updated_at":"2026-01-02T10:00:00+01:00",
        "access":{"role":"manager","sections":{"notes":true,"docs":true}}})")
                                                .toModel();
    ASSERT_TRUE(project.has_value());
    EXPECT_EQ(project->mode, ProjectMode::local);
    EXPECT_EQ(project->status, YProjectStatus::done);
    EXPECT_EQ(project->archivedAt, QDateTime(QDate(2026, 2, 1), QTime(10, 0), Qt::UTC));
    EXPECT_TRUE(project->hasCustomIcon);
    EXPECT_EQ(project->createdAt, QDateTime(QDate(2026, 1, 1), QTime(10, 0, 0, 125), Qt::UTC));
    // 10:00 at an offset of +01:00 is 09:00 UTC.
    EXPECT_EQ(project->updatedAt, QDateTime(QDate(2026, 1, 2), QTime(9, 0), Qt::UTC));
    ASSERT_TRUE(project->access.has_value());
    EXPECT_EQ(project->access->role, YProjectMemberRole::manager);
    // The reply grants notes and docs; tasks is true as well because it is the one right that
    // defaults to allowed.
    EXPECT_EQ(project->access->sections, (YProjectSectionPermissions{true, true, false, false, false, true}));
}

TEST_F(ProjectWire, ProjectFallbacks)
{
    struct Case {
        const char* name;
        const char* json;
        std::function<void(const std::optional<YProject>&)> check;
    };
    // Among these rows only the bad id costs the whole project. An access part with an unknown
    // role is removed while the project stays, and "LOCAL" gives cloud because mode names are
    // matched by exact case.
    const std::vector<Case> cases{
        {"unknown status", R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"P","status":"archived"})",
            [](const auto& p) { EXPECT_EQ(p->status, YProjectStatus::planning); }},
        {"mode in capitals", R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"P","mode":"LOCAL"})",
            [](const auto& p) { EXPECT_EQ(p->mode, ProjectMode::cloud); }},
        {"id not a UUID", R"({"id":"garden","name":"P"})", [](const auto& p) { EXPECT_FALSE(p.has_value()); }},
        {"access with an unknown role",
            R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"P","access":{"role":"admin","sections":{}}})",
            [](const auto& p) { EXPECT_FALSE(p->access.has_value()); }},
        {"unreadable times",
            R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"P","archivedAt":"soon","createdAt":"2026-01-01"})",
            [](const auto& p) {
                EXPECT_FALSE(p->archivedAt.has_value());
                // A date without a time of day does not read as a time, so createdAt falls back to
                // the clock, while archivedAt has no fallback and stays unset.
                EXPECT_EQ(p->createdAt, kNow);
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(wire::decodeReply<ProjectDTO>(c.json).toModel());
    }
}

TEST_F(ProjectWire, SectionRights)
{
    // null counts as absent, so a null tasks still comes out true, and an explicit false is needed
    // to take it away.
    const std::vector<std::pair<const char*, YProjectSectionPermissions>> cases{
        {"{}", {true, false, false, false, false, false}},
        {R"({"tasks":false})", {false, false, false, false, false, false}},
        {R"({"tasks":null,"notes":null})", {true, false, false, false, false, false}},
        {R"({"tasks":true,"notes":true,"roadmap":true,"finance":true,"vault":true,"docs":true})",
            {true, true, true, true, true, true}},
        {R"({"roadmap":false,"finance":true})", {true, false, false, true, false, false}},
    };
    for (const auto& [json, expected] : cases) {
        SCOPED_TRACE(json);
        EXPECT_EQ(wire::decodeReply<ProjectSectionPermissionsDTO>(json).toModel(), expected);
    }
    // A right must be a JSON boolean. Text is refused instead of being read as true or false.
    EXPECT_THROW(wire::decodeReply<ProjectSectionPermissionsDTO>(R"({"docs":"yes"})"), DecodingError);
}

TEST_F(ProjectWire, DecodingFailures)
{
    // The last two rows show that access, which may be absent, must have both role and sections
    // once it is present.
    const std::vector<const char*> cases{
        R"({"name":"P"})",
        R"({"id":7,"name":"P"})",
        R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":null})",
        R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"P","has_custom_icon":"true"})",
        R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"P","status":3})",
        R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"P","access":{"role":"owner"}})",
        R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"P","access":{"sections":{}}})",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        // Parsed outside the expectations, so the texts must be valid JSON and the exceptions
        // below come from a field. The same project is then tried alone, in a list and as a single
        // reply, since one malformed project must fail whatever contains it.
        const QJsonObject project = json::parseObject(json);
        EXPECT_THROW(wire::decodeReply<ProjectDTO>(project), DecodingError);
        EXPECT_THROW(wire::decodeReply<ProjectListResponseDTO>({{"projects", QJsonArray{project}}}), DecodingError);
        EXPECT_THROW(wire::decodeReply<ProjectResponseDTO>({{"project", project}}), DecodingError);
    }
    // A missing projects key is an error and does not read as an empty list.
    EXPECT_THROW(ProjectListResponseDTO::fromJson({}), DecodingError);
}

TEST_F(ProjectWire, ListLeavesOutProjectsThatDoNotConvert)
{
    // The id "x" is a string, so it passes decoding and fails only in conversion, which leaves one
    // project of two.
    const QList<YProject> projects = wire::decodeReply<ProjectListResponseDTO>(R"({"projects":[
        {"id":"x","name":"Bad"},{"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"Good"}]})")
                                         .toModel();
    ASSERT_EQ(projects.size(), 1);
    EXPECT_EQ(projects[0].name, "Good");
}

TEST(ProjectBodies, Written)
{
    const QUuid id = QUuid::fromString(QString("6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40"));
    // The id was parsed from capitals but must be written in lower case, and without the braces
    // that QUuid::toString adds by default.
    EXPECT_EQ((CreateProjectBody{id, "Garden"}.toJson()),
        (QJsonObject{{"id", "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"}, {"name", "Garden"}}));
    // archived tells false from unset: the second row writes it as false, while the first writes
    // no key at all. The name is sent with its spaces.
    const std::vector<std::pair<UpdateProjectBody, QJsonObject>> updates{
        {{}, QJsonObject{}},
        {{std::nullopt, std::nullopt, false}, QJsonObject{{"archived", false}}},
        {{" New ", YProjectStatus::inProgress, true},
            QJsonObject{{"name", " New "}, {"status", "in_progress"}, {"archived", true}}},
    };
    for (const auto& [body, expected] : updates) {
        // The rows have no names, so the expected JSON labels a failure.
        SCOPED_TRACE(json::compact(expected).toStdString());
        EXPECT_EQ(body.toJson(), expected);
    }
}

} // namespace
} // namespace yorvane
