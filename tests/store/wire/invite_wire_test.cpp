// The invite-preview reply: what decodes, what fails the whole reply, and which preview the loose record becomes.

#include "core/error.h"
#include "core/json.h"
#include "store/wire/invite_wire.h"
#include "support/printers.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace yorvane {
namespace {

// Folding the keys to camelCase before decoding is what lets snake_case and camelCase replies
// share one set of DTO readers, so a test that skips this helper must spell its keys in camelCase
// itself.
QJsonObject reply(const QByteArray& text) { return json::camelCaseKeys(json::parseObject(text)); }

// The result is empty when no wrapper object is found in the reply. The token default is distinct
// from every token in the test records, so seeing "link-token" in a result means the caller's
// token was used because the record had none.
std::optional<YInvitePreview> preview(const QByteArray& text, YInviteTargetKind kind = YInviteTargetKind::unknown,
                                      const QString& token = QStringLiteral("link-token"))
{
    return InvitePreviewResponseDTO::fromJson(reply(text)).toModel(kind, token);
}

// The preview of one record under "invite".
YInvitePreview record(const QByteArray& text, YInviteTargetKind kind = YInviteTargetKind::unknown)
{
    // Dereferences without a check, so the text must be a JSON object: "{}" still gives a preview,
    // while "null" would give an empty optional.
    return *preview("{\"invite\":" + text + "}", kind);
}

TEST(InviteWire, SnakeCaseKeysAndUnknownKeysAtEveryDepthDecodeAlike)
{
    // This form carries unknown keys at the top level, inside the project and inside the sections;
    // the camelCase form below has none of them. The two can only compare equal if unknown keys
    // leave no trace in the DTO.
    const auto snake = InvitePreviewResponseDTO::fromJson(reply(
        R"({"project_invite":{"invitee_email":"a@x.test","job_function":"dev","expires_at":"2026-04-01T09:30:00Z",
            "project":{"display_name":"Roof","workspace_name":"HQ","extra":[1]},"inviter":{"display_name":"Ann"},
            "sections":{"vault":true,"odd":1}},"other":{"x":1}})"));
    // The same instant is written as epoch seconds here and as ISO text above: 1775035800 is
    // 2026-04-01 09:30:00 UTC.
    const auto camel = InvitePreviewResponseDTO::fromJson(reply(
        R"({"projectInvite":{"inviteeEmail":"a@x.test","jobFunction":"dev","expiresAt":1775035800,
            "project":{"displayName":"Roof","workspaceName":"HQ"},"inviter":{"displayName":"Ann"},
            "sections":{"vault":true}}})"));
    EXPECT_EQ(snake, camel);
    ASSERT_TRUE(snake.projectInvite);
    EXPECT_EQ(snake.projectInvite->expiresAt, QDateTime(QDate(2026, 4, 1), QTime(9, 30), QTimeZone::utc()));
    EXPECT_EQ(snake.projectInvite->project->workspaceName, QString("HQ"));
}

TEST(InviteWire, AWrongJsonTypeOrAnUnreadableDateFailsTheWholeReply)
{
    // One bad member is enough, at whatever depth it sits. The last row shows that a wrapper of
    // the wrong type is an error too: an empty array is not treated as an absent invite.
    for (const char* text : {
             R"({"invite":{"token":7}})",
             R"({"invite":{"status":true}})",
             R"({"invite":{"expiresAt":"next week"}})",
             R"({"invite":{"company":{"name":12}}})",
             R"({"invite":{"inviter":"Ann"}})",
             R"({"invite":{"sections":{"vault":"yes"}}})",
             R"({"projectInvite":[]})",
         })
        EXPECT_THROW(InvitePreviewResponseDTO::fromJson(reply(text)), DecodingError) << text;
    // Null stands for absent.
    EXPECT_EQ(InvitePreviewResponseDTO::fromJson(reply(R"({"invite":{"token":null,"project":null}})")).invite,
              InvitePreviewDTO{});
}

TEST(InviteWire, TheFirstWrapperPresentIsTheInviteWhateverItHolds)
{
    // An unknown wrapper and a null one both mean that there is no invite, which is an empty
    // result and not a decoding error.
    EXPECT_FALSE(preview(R"({"other":{"token":"t"}})"));
    EXPECT_FALSE(preview(R"({"invite":null})"));

    // The empty "invite" still wins over the filled "projectInvite". Nothing is borrowed from the
    // later wrapper, so neither its token "x" nor its pending status may show up.
    const auto fromEmpty = preview(R"({"invite":{},"projectInvite":{"token":"x","status":"pending"}})",
                                   YInviteTargetKind::enterprise);
    // What an empty record becomes: a default preview plus the two values that the caller
    // supplied.
    YInvitePreview bare;
    bare.kind = YInviteTargetKind::enterprise;
    bare.token = "link-token";
    EXPECT_EQ(fromEmpty, bare);

    // Each wrapper in turn, with every later one also present: the earliest wins.
    const QStringList keys{"invite", "enterpriseInvite", "workspaceInvite", "companyInvite", "projectInvite"};
    // For first = 2 the object holds workspaceInvite, companyInvite and projectInvite, each with
    // its own key as its token, so the token of the result tells which wrapper was read. Here that
    // must be "workspaceInvite". The order of the list above is the precedence under test.
    for (qsizetype first = 0; first < keys.size(); ++first) {
        QJsonObject wrappers;
        for (qsizetype later = first; later < keys.size(); ++later)
            wrappers.insert(keys[later], QJsonObject{{"token", keys[later]}});
        // The keys are already camelCase, so the object goes straight to the DTO. The caller's "t"
        // would appear only if the chosen wrapper's token had been lost.
        const auto chosen = InvitePreviewResponseDTO::fromJson(wrappers).toModel(YInviteTargetKind::project, "t");
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->token, keys[first]);
    }
}

TEST(InviteWire, EachFactTakesItsFirstNonBlankCandidateTrimmed)
{
    // A row gives a record, the one field of the preview to look at, and its expected value. The
    // name is printed on failure, as several records look much alike.
    struct Row {
        const char* name;
        const char* record;
        // Returns an optional for every field so that plain strings and optional strings fit one
        // table. The difference still matters in the expected values: a missing invitee is an
        // empty string, while a missing project name or role is std::nullopt.
        std::function<std::optional<QString>(const YInvitePreview&)> field;
        std::optional<QString> expected;
    };
    // Invitee e-mail and token are plain strings in the preview, so these two lambdas wrap them;
    // the ones below return the optional field as it is.
    const auto invitee = [](const YInvitePreview& p) { return std::optional(p.inviteeEmail); };
    const auto token = [](const YInvitePreview& p) { return std::optional(p.token); };
    const auto workspace = [](const YInvitePreview& p) { return p.workspaceName; };
    const auto company = [](const YInvitePreview& p) { return p.companyName; };
    const auto project = [](const YInvitePreview& p) { return p.projectName; };
    const auto inviterName = [](const YInvitePreview& p) { return p.inviterName; };
    const auto inviterEmail = [](const YInvitePreview& p) { return p.inviterEmail; };
    const auto role = [](const YInvitePreview& p) { return p.role; };
    const auto jobFunction = [](const YInvitePreview& p) { return p.jobFunction; };
    // Most rows offer competing candidates, so they fix an order as well as a source. A company
    // context with name "N", displayName "D" and companyName "CN" gives "CN"; a project goes
    // displayName, name, title. A blank candidate is passed over: a project name of " " lets the
    // title "T" through. The job function keeps its capitals and hyphen.
    const std::vector<Row> rows{
        {"blankInviteeFallsToEmail", R"({"inviteeEmail":"  ","email":" b@x.test "})", invitee, "b@x.test"},
        {"inviteeOrder", R"({"email":"d","recipientEmail":"c","invitedEmail":"b"})", invitee, "b"},
        {"noInvitee", R"({})", invitee, ""},
        {"tokenFromRecord", R"({"token":" rec "})", token, "rec"},
        {"blankTokenIsTheCallers", R"({"token":"  "})", token, "link-token"},
        {"workspaceFromContext", R"({"workspace":{"name":"W","displayName":" "}})", workspace, "W"},
        {"workspaceFromProject", R"({"project":{"workspaceName":"PW"}})", workspace, "PW"},
        {"flatWorkspaceFirst", R"({"workspaceName":"F","workspace":{"displayName":"D"}})", workspace, "F"},
        {"companyBeforeEnterprise", R"({"enterprise":{"name":"E"},"company":{"name":"C"}})", company, "C"},
        {"companyContextOrder", R"({"company":{"name":"N","displayName":"D","companyName":"CN"}})", company, "CN"},
        {"enterpriseContext", R"({"enterprise":{"displayName":"ED","name":"EN"}})", company, "ED"},
        {"projectTitleLast", R"({"project":{"title":"T","name":" "}})", project, "T"},
        {"projectDisplayFirst", R"({"project":{"title":"T","name":"N","displayName":"D"}})", project, "D"},
        {"noProjectName", R"({"project":{}})", project, std::nullopt},
        {"inviterFromActor", R"({"inviter":{"name":"N","displayName":"D"}})", inviterName, "D"},
        {"inviterEmailFlatFirst", R"({"inviterEmail":"f@x","inviter":{"email":"n@x"}})", inviterEmail, "f@x"},
        {"roleTrimmed", R"({"role":" admin "})", role, "admin"},
        {"blankRoleAbsent", R"({"role":"  "})", role, std::nullopt},
        {"jobFunctionAsSent", R"({"jobFunction":"Sound-Engineer"})", jobFunction, "Sound-Engineer"},
    };
    // The kind is passed in, so none of these rows depends on how a kind is inferred from the
    // names.
    for (const Row& row : rows)
        EXPECT_EQ(row.field(record(row.record, YInviteTargetKind::project)), row.expected) << row.name;
}

TEST(InviteWire, StatusIsReadInAnyCaseWithHyphensAndElseUnknown)
{
    struct Row {
        const char* record;
        YInviteStatus status;
    };
    // Case and surrounding white space, including a newline, are ignored, but the word itself must
    // match. "re-voked" does not become revoked, and "cancelled" is not taken as another word for
    // it. Unreadable or missing statuses give unknown and do not fail the reply.
    for (const Row& row : {
             Row{R"({"status":"Pending"})", YInviteStatus::pending},
             Row{R"({"status":"  ACCEPTED \n"})", YInviteStatus::accepted},
             Row{R"({"status":"expired"})", YInviteStatus::expired},
             Row{R"({"status":"declined"})", YInviteStatus::declined},
             Row{R"({"status":"revoked"})", YInviteStatus::revoked},
             Row{R"({"status":"re-voked"})", YInviteStatus::unknown},
             Row{R"({"status":"cancelled"})", YInviteStatus::unknown},
             Row{R"({})", YInviteStatus::unknown},
         })
        EXPECT_EQ(record(row.record).status, row.status) << row.record;
}

TEST(InviteWire, SectionsWinOverPermissionsAndTakeTheSectionDefaults)
{
    // Without sections or permissions the field stays empty, so a reader can tell "nothing was
    // sent" from a set of defaults.
    EXPECT_FALSE(record(R"({})").sections);
    // Only vault is sent, so the other two checks show the defaults for missing sections: tasks is
    // on, docs is off.
    const auto permissions = record(R"({"permissions":{"vault":true}})").sections;
    ASSERT_TRUE(permissions);
    EXPECT_TRUE(permissions->tasks);
    EXPECT_TRUE(permissions->vault);
    EXPECT_FALSE(permissions->docs);
    // The two objects are not merged. Vault is true under permissions but must come out false,
    // because sections is present and does not mention it; tasks sent as false also overrides its
    // default of true.
    const auto both = record(R"({"sections":{"docs":true,"tasks":false},"permissions":{"vault":true}})").sections;
    ASSERT_TRUE(both);
    EXPECT_FALSE(both->tasks);
    EXPECT_TRUE(both->docs);
    EXPECT_FALSE(both->vault);
}

TEST(InviteWire, AllFourDatesAreCopied)
{
    // Three spellings of a date are mixed on purpose: ISO text, epoch milliseconds (1775035800000)
    // and epoch seconds (1775035800). Both numbers mean 2026-04-01 09:30 UTC, so the reader has to
    // tell the two units apart.
    const auto p = record(R"({"expiresAt":"2026-04-01T09:30:00Z","acceptedAt":1775035800000,
                              "declinedAt":"2026-04-02T00:00:00Z","createdAt":1775035800})");
    const QDateTime nineThirty(QDate(2026, 4, 1), QTime(9, 30), QTimeZone::utc());
    EXPECT_EQ(p.expiresAt, nineThirty);
    EXPECT_EQ(p.acceptedAt, nineThirty);
    EXPECT_EQ(p.declinedAt, QDateTime(QDate(2026, 4, 2), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(p.createdAt, nineThirty);
}

TEST(InviteWire, TheCallersKindWinsAndAnUnknownOneIsInferredInOrder)
{
    // Asked is the kind that the caller passes in; kind is the one the preview must end up with.
    struct Row {
        const char* record;
        YInviteTargetKind asked;
        YInviteTargetKind kind;
    };
    using K = YInviteTargetKind;
    // The order is the caller's kind, then the record's kind or type text, then the names and
    // contexts, project before enterprise. An empty "kind" still hides "type", so that row ends
    // unknown. An unrecognised word such as "team" falls through to the names, where companyName
    // gives enterprise. A blank projectName does not count as a project, but an empty project
    // object does.
    for (const Row& row : {
             Row{R"({"kind":"project","projectName":"P"})", K::enterprise, K::enterprise},
             Row{R"({"kind":"company"})", K::project, K::project},
             Row{R"({"type":"project_invite"})", K::unknown, K::project},
             Row{R"({"kind":" Company "})", K::unknown, K::enterprise},
             Row{R"({"kind":"enterprise"})", K::unknown, K::enterprise},
             Row{R"({"kind":"workspace_project"})", K::unknown, K::project},
             Row{R"({"kind":"","type":"project"})", K::unknown, K::unknown},
             Row{R"({"kind":"team","companyName":"C"})", K::unknown, K::enterprise},
             Row{R"({"kind":"company","projectName":"P"})", K::unknown, K::enterprise},
             Row{R"({"projectName":"P","companyName":"C"})", K::unknown, K::project},
             Row{R"({"projectName":" ","companyName":"C"})", K::unknown, K::enterprise},
             Row{R"({"project":{},"companyName":"C"})", K::unknown, K::project},
             Row{R"({"workspaceName":"W"})", K::unknown, K::enterprise},
             Row{R"({"company":{"name":"C"},"project":{"name":"P"}})", K::unknown, K::project},
             Row{R"({"enterprise":{}})", K::unknown, K::enterprise},
             Row{R"({"workspace":{"name":"W"},"workspaceName":" "})", K::unknown, K::enterprise},
             Row{R"({"email":"a@x"})", K::unknown, K::unknown},
         })
        EXPECT_EQ(record(row.record, row.asked).kind, row.kind) << row.record;
}

} // namespace
} // namespace yorvane
