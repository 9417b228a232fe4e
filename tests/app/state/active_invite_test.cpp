// The invite screen's preview card: what a preview reply becomes, and the sentences and colours it shows.

#include "app_state_fixture.h"
#include "store/wire/invite_wire.h"

#include <QJsonArray>
#include <QTimeZone>

namespace yorvane::test {
namespace {

// One row of the card table: the record the backend would send, the kind the caller asks for, then
// the texts the card must show. `record` is the value under the "invite" key, not the whole reply,
// and an empty expected string means that the label must come out empty.
struct CardCase {
    const char* name;
    // The kind known from the link. With `unknown` the record's own "kind" field decides, and
    // without that field the card falls back to the plain word "Invite".
    YInviteTargetKind kind;
    QJsonObject record;
    QString title;
    QString kindLine;
    QString contextLabel;
    QString statusLabel;
    // The name of a tint role such as "warning", compared as text; no colour is resolved here.
    QString statusTint;
    QString role;
    QString jobFunction;
    QString inviter;
};

// googletest finds this overload through the namespace of `CardCase`, so it has to stay beside the
// struct. A failing row is then printed by its name instead of as raw bytes.
void PrintTo(const CardCase& row, std::ostream* os) { *os << row.name; }

// Runs decoding and conversion in one step, the same two calls for each row. The result is
// optional, so a caller has to check it before dereferencing.
std::optional<YInvitePreview> previewOf(const QJsonObject& reply, YInviteTargetKind kind, const QString& token)
{
    return InvitePreviewResponseDTO::fromJson(reply).toModel(kind, token);
}

class InviteCardTest : public ::testing::TestWithParam<CardCase> {};

TEST_P(InviteCardTest, TheCardReadsThePreviewOfTheReply)
{
    const CardCase& row = GetParam();
    const std::optional<YInvitePreview> preview =
        previewOf(QJsonObject{{"invite", row.record}}, row.kind, QStringLiteral("tok"));
    // This has to be an ASSERT: the lines below dereference the optional, which is undefined
    // behaviour when it is empty.
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->title(), row.title);
    EXPECT_EQ(invite_card::kindLine(*preview), row.kindLine);
    EXPECT_EQ(preview->contextLabel(), row.contextLabel);
    EXPECT_EQ(invite_card::statusLabel(*preview), row.statusLabel);
    EXPECT_EQ(inviteStatusTint(preview->status), row.statusTint);
    EXPECT_EQ(invite_card::roleLabel(*preview), row.role);
    EXPECT_EQ(invite_card::jobFunctionLabel(*preview), row.jobFunction);
    EXPECT_EQ(invite_card::inviterLabel(*preview), row.inviter);
}

// The rows pin the fallbacks. " Acme " is trimmed and wins over the workspace name. The company
// role "billing" is shown as "Member", whereas the project role "team_lead" is put into words as
// "Team Lead". "Account-ant" still reads as Accountant, but the status "re-voked" does not count
// as revoked and gives "Unknown". Row names become test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Previews, InviteCardTest,
    ::testing::Values(
        CardCase{"companyInviteWithEverything", YInviteTargetKind::enterprise,
                 {{"companyName", " Acme "}, {"workspaceName", "Acme HQ"}, {"status", "Pending"}, {"role", " HR "},
                  {"jobFunction", "Account-ant"}, {"inviterName", "Ann Lee"}, {"inviterEmail", " ann@acme.test "}},
                 "Acme", "Workspace invite", "Acme", "Pending", "warning", "HR", "Accountant", "Ann Lee <ann@acme.test>"},
        CardCase{"companyRoleOutsideTheList", YInviteTargetKind::enterprise,
                 {{"workspace", QJsonObject{{"displayName", "Studio"}}}, {"status", "accepted"}, {"role", "billing"},
                  {"inviter", QJsonObject{{"email", "boss@acme.test"}}}},
                 "Studio", "Workspace invite", "Studio", "Accepted", "success", "Member", "", "boss@acme.test"},
        CardCase{"companyWithoutNames", YInviteTargetKind::enterprise, {{"status", "expired"}}, "Workspace invite",
                 "Workspace invite", "Workspace", "Expired", "warning", "", "", ""},
        CardCase{"projectManager", YInviteTargetKind::project,
                 {{"project", QJsonObject{{"name", "Roof"}}}, {"status", "declined"}, {"role", "manager"},
                  {"inviter", QJsonObject{{"name", "Ann"}}}, {"jobFunction", "sound_engineer"}},
                 "Roof", "Project invite", "Roof", "Declined", "textTertiary", "Manager", "Sound Engineer", "Ann"},
        CardCase{"projectRoleInWords", YInviteTargetKind::project, {{"status", "re-voked"}, {"role", "team_lead"}},
                 "Project invite", "Project invite", "Project", "Unknown", "textSecondary", "Team Lead", "", ""},
        CardCase{"unknownKindFromTheRecord", YInviteTargetKind::unknown,
                 {{"kind", "workspace_invite"}, {"companyName", "Acme"}, {"status", "revoked"}}, "Acme",
                 "Workspace invite", "Acme", "Revoked", "textTertiary", "", "", ""},
        CardCase{"unknownKindUndecided", YInviteTargetKind::unknown, {{"status", "pending"}}, "Invite", "Invite",
                 "Invite", "Pending", "warning", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The tint is picked from the wording of the message, so rewording a notice can change its colour.
// The first row mentions "expired" and is still a warning, while the plain expiry sentence is
// info: not being found outweighs it. "ACCEPTED" in capitals checks that case does not matter.
TEST(InvitePreviewTest, NoticesAreTintedByWhatTheyTell)
{
    struct Row {
        QString message;
        QString tint;
    };
    for (const Row& row : {
             Row{"Invite was not found. It may have expired, been declined, or already been handled.", "warning"},
             Row{"This invite has expired.", "info"},
             Row{"Sign in or create an account with the invited email to view this invite.", "info"},
             Row{"This invite has already been ACCEPTED.", "success"},
             Row{"Backend membership and access are syncing into your account.", "success"},
             Row{"This signed-in account cannot respond to the invite. Use the invited email account.", "warning"},
         })
        EXPECT_EQ(invite_card::noticeTint(row.message), row.tint) << row.message.toStdString();
}

// Adds nothing to the fixture; it gives these tests a suite name of their own while keeping the
// scripted backend and `app()`.
class ActiveInviteTest : public AppStateTest {};

TEST_F(ActiveInviteTest, ThePublishedCardFollowsTheLoadedPreview)
{
    // The reply is scripted before the link is opened, because the request goes out during that
    // call. The keys here are in snake case, while the table above uses camel case; the decoder
    // has to accept both spellings.
    backend.on("GET", "projects/invites/P1",
               ScriptedReply::envelope(QJsonObject{
                   {"invite", QJsonObject{{"invitee_email", "ann@example.test"},
                                          {"status", "pending"},
                                          {"project_name", "Roof"},
                                          {"role", "member"},
                                          {"sections", QJsonObject{{"tasks", false}, {"docs", true}}}}}}));
    app().start();

    app().handleExternalURL("yorvane://projects/invites/P1");

    ActiveInviteState* invite = app().invite();
    // Checked straight after the link with no waiting in between, so the test relies on the reply
    // being handled before `handleExternalURL` returns.
    EXPECT_FALSE(invite->isLoading());
    EXPECT_EQ(invite->previewKind(), "project");
    EXPECT_EQ(invite->title(), "Roof");
    EXPECT_EQ(invite->roleLabel(), "Member");
    EXPECT_EQ(invite->statusTintRole(), "warning");
    ASSERT_TRUE(invite->showsSections());
    // The two flags differ on purpose of the check: one default applied to both sections could not
    // satisfy both lines.
    EXPECT_FALSE(invite->sections().tasks);
    EXPECT_TRUE(invite->sections().docs);
    // The record names no expiry, which must give an invalid date rather than some default day.
    EXPECT_FALSE(invite->expiresAt().isValid());
}

TEST_F(ActiveInviteTest, AReplyWithoutAnInviteRecordIsReportedAndKeepsThePreviewShownBefore)
{
    // The replies are used up in order: the link takes the first and `refresh()` the second, which
    // is a successful envelope without an "invite" record.
    backend.onSequence("GET", "enterprise/invites/E1",
                       {ScriptedReply::envelope(QJsonObject{{"invite", QJsonObject{{"company_name", "Acme"}}}}),
                        ScriptedReply::envelope(QJsonObject{{"unexpected", true}})});
    app().start();
    app().handleExternalURL("yorvane://enterprise/invites/E1");
    // Sets the ground for the last line: unless a title was shown first, keeping it would prove
    // nothing.
    ASSERT_EQ(app().invite()->title(), "Acme");

    app().invite()->refresh();

    EXPECT_EQ(app().invite()->message(), "The cloud's answer could not be read.");
    EXPECT_EQ(app().invite()->messageTintRole(), "info");
    EXPECT_EQ(app().invite()->title(), "Acme");
}

TEST_F(ActiveInviteTest, ALinkThatDoesNotSayWhatItInvitesToTriesTheCompanyThenTheProject)
{
    backend.on("GET", "enterprise/invites/U1", ScriptedReply::failure(404, "not_found", "No such invite"));
    backend.on("GET", "projects/invites/U1",
               ScriptedReply::envelope(QJsonObject{{"invite", QJsonObject{{"company_name", "Acme"}}}}));
    // No project reply is scripted for U2, since the company endpoint is asked first and its
    // success ends the search.
    backend.on("GET", "enterprise/invites/U2",
               ScriptedReply::envelope(QJsonObject{{"invite", QJsonObject{{"project_name", "Roof"}}}}));
    app().start();

    // The endpoint that answered decides the kind, whatever names the record carries.
    app().handleExternalURL("yorvane://invite/U1");
    EXPECT_EQ(app().invite()->previewKind(), "project");
    // The record carries only a company name, which a project card does not use, so the title
    // falls back to the kind line instead of "Acme".
    EXPECT_EQ(app().invite()->title(), "Project invite");

    app().handleExternalURL("yorvane://invite/U2");
    EXPECT_EQ(app().invite()->previewKind(), "enterprise");
    EXPECT_EQ(app().invite()->title(), "Workspace invite");
    // The context label has a shorter fallback than the title: "Workspace" against "Workspace
    // invite".
    EXPECT_EQ(app().invite()->contextLabel(), "Workspace");
}

} // namespace
} // namespace yorvane::test
