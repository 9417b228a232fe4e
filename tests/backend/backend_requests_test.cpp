// What goes over the wire for every backend call of the client, the start-up loader and the account write store.

#include "backend_fixture.h"

#include "core/text_limits.h"
#include "store/wire/account_wire.h"
#include "store/wire/auth_session_wire.h"
#include "store/wire/cloud_usage_wire.h"

#include <functional>

namespace yorvane::test {
namespace {

// Given in upper case, while the paths and bodies below expect lower case without braces, so the
// rows also pin the form in which ids are sent.
const QUuid kWorkspace = QUuid::fromString(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
const QString kIcon = QStringLiteral("icons/workspace/0f8fad5b-d9cb-469f-a165-70867728950e");

// A preview reply for the tests: maps to the kind and token when it carries an invite.
struct PreviewReply {
    std::optional<QJsonObject> invite;
    static PreviewReply fromJson(const QJsonObject& o)
    {
        // Presence of the key is what counts: {"invite":{}} gives a filled optional holding an
        // empty object, and so would "invite":null, since toObject() turns a value that is not an
        // object into an empty one.
        return {o.contains(u"invite") ? std::optional(o.value(u"invite").toObject()) : std::nullopt};
    }
    // Kind 1 with the token "tok" gives "1:tok"; without an invite there is no model. The default
    // reply has empty data and would map to nothing, so the preview rows script one that carries
    // an invite.
    std::optional<QString> toModel(int kind, const QString& token) const
    {
        return invite ? std::optional(QStringLiteral("%1:%2").arg(kind).arg(token)) : std::nullopt;
    }
};

// Chooses the header and body checks at the end of the loop, not the way the call is made. The
// health probe fetches raw data but is expected to send the JSON Accept header, so it stays with
// json.
enum class Kind { json, upload, download };

struct Case {
    const char* name;
    // Receives both objects, though each row uses just one. Rows take the store as auto, which
    // makes its type dependent inside the lambda, so calls to its member templates need the word
    // "template".
    std::function<void(APIClient&, const YorvaneCloudWriteStore&)> call;
    const char* method;
    // As sent, from the root.
    const char* path;
    // Compared as sent, without decoding, so the order of the items and their escapes matter.
    // Empty when no query is expected.
    const char* rawQuery = "";
    // JSON body, compared as JSON; nullptr for none.
    const char* body = nullptr;
    Kind kind = Kind::json;
    // Reply; an empty envelope unless given.
    const char* reply = R"({"success":true,"data":{}})";
};

// Scripts a reply under the path a row expects, makes the call and compares the one recorded
// request with the row. What the call returns is not looked at, only that the reply did not make
// it throw.
TEST_F(BackendTest, EveryCallSendsItsVerbPathQueryHeadersAndBody)
{
    // The store shares the fixture's client, so the token set through api() on the next line also
    // goes out with the store's calls.
    YorvaneCloudWriteStore store = writeStore();
    // Stops the test on failure, because every row expects this token in its Authorization header.
    ASSERT_EQ(api().setBearerToken(kToken), std::nullopt);
    // The length is given because the data holds a zero byte: read as a C string it would end
    // after 8 of its 10 bytes, and the upload row expects a Content-Length of 10.
    const QByteArray png("\x89PNG\r\n\x1a\n\0\1", 10);
    // Two of the six flags are set. The policy row expects all six in the body, with the others
    // written out as false.
    YProjectSectionPermissions rights;
    rights.tasks = true;
    rights.docs = true;
    EnterpriseAccountProfilePatch patch;
    // An entry without a value is sent as null, while a field with no entry is left out of the
    // body. Address entries go into a nested object, which gives
    // {"legalName":null,"address":{"city":"Oslo"}}.
    patch.fields[EnterpriseAccountProfileField::legalName] = std::nullopt;
    patch.address[EnterpriseCompanyAddressField::city] = QStringLiteral("Oslo");
    // The search text is trimmed, and "all" stands for no filter, so status and job function drop
    // out. With a limit that is not set here, the query becomes "limit=25&q=Ann".
    EnterpriseMemberListQuery members;
    members.q = QStringLiteral(" Ann ");
    members.status = QStringLiteral("all");
    members.jobFunction = QStringLiteral("all");

    // Ids and tokens are encoded as one path piece, so "a/b" becomes "a%2Fb" and cannot add a step
    // to the path. A token of ".." becomes "%2E%2E", since a bare ".." would mean the parent
    // folder; inside the longer id " a?b#c/.." the dots can stay. Invite tokens are trimmed first
    // (" tok en \n" gives "tok%20en"), but a notification id keeps its leading space as "%20".
    const Case cases[] = {
        {"health probe", [](APIClient& c, auto&) { c.requestData(c.healthURL(), QStringLiteral("GET")); }, "GET", "/health"},
        {"session", [](APIClient& c, auto&) { c.request<BetterAuthSessionDTO>(QStringLiteral("auth/get-session"), QStringLiteral("GET")); },
         "GET", "/api/v1/auth/get-session", "", nullptr, Kind::json, R"({"user":null,"session":null})"},
        {"token", [](APIClient& c, auto&) { c.request<YorvaneAccessTokenDTO>(QStringLiteral("dev-auth/access-token"), QStringLiteral("POST")); },
         "POST", "/api/v1/dev-auth/access-token", "", nullptr, Kind::json, R"({"token":"a.b.c"})"},
        {"bootstrap", [](APIClient& c, auto&) { c.requestOptional<UserBootstrapDTO>(QStringLiteral("users/me/bootstrap"), QStringLiteral("GET")); },
         "GET", "/api/v1/users/me/bootstrap"},
        {"profile", [](APIClient& c, auto&) { c.requestOptional<ProfileResponseDTO>(QStringLiteral("profile"), QStringLiteral("GET")); },
         "GET", "/api/v1/profile"},
        {"public settings", [](APIClient& c, auto&) { c.requestOptional<PublicSettingsDTO>(QStringLiteral("settings/public"), QStringLiteral("GET")); },
         "GET", "/api/v1/settings/public"},
        {"upload policy", [](APIClient& c, auto&) { c.requestOptional<DocumentUploadPolicyDTO>(QStringLiteral("documents/upload-policy"), QStringLiteral("GET")); },
         "GET", "/api/v1/documents/upload-policy"},
        {"cloud usage", [](APIClient& c, auto&) { c.requestOptional<CloudUsageSummaryDTO>(QStringLiteral("usage/cloud"), QStringLiteral("GET")); },
         "GET", "/api/v1/usage/cloud"},
        {"current workspace", [](APIClient& c, auto&) { c.requestOptional<WorkspaceOverviewDTO>(QStringLiteral("workspaces/current"), QStringLiteral("GET")); },
         "GET", "/api/v1/workspaces/current"},
        {"workspace sync", [](APIClient& c, auto&) { c.requestOptional<WorkspaceSyncDTO>(QStringLiteral("/workspaces/current/sync/"), QStringLiteral("GET")); },
         "GET", "/api/v1/workspaces/current/sync"},
        {"query items are encoded as data",
         [](APIClient& c, auto&) { c.request<AnyReply>(QStringLiteral("projects"), QStringLiteral("GET"), {{QStringLiteral("filter"), QStringLiteral("a&b=c+d #é")}, {QStringLiteral("x"), QString()}}); },
         "GET", "/api/v1/projects", "filter=a%26b%3Dc%2Bd%20%23%C3%A9&x="},
        {"one notification read", [](auto&, const auto& s) { s.template markNotificationRead<AnyReply>(QStringLiteral(" a?b#c/..")); },
         "PATCH", "/api/v1/notifications/%20a%3Fb%23c%2F../read"},
        {"a category read", [](auto&, const auto& s) { s.template markNotificationsRead<AnyReply>(QStringLiteral("invites")); },
         "PATCH", "/api/v1/notifications/read", "", R"({"category":"invites"})"},
        {"invite action of a notification",
         [](auto&, const auto& s) { s.performNotificationInviteAction(QStringLiteral("PATCH"), QStringLiteral("https://elsewhere.example/api/v1/projects/invites/tok%20en/decline")); },
         "PATCH", "/api/v1/projects/invites/tok%20en/decline"},
        {"accept a company invite", [](auto&, const auto& s) { s.acceptEnterpriseInvite(QStringLiteral(" tok en \n")); },
         "POST", "/api/v1/enterprise/invites/tok%20en/accept"},
        {"decline a company invite", [](auto&, const auto& s) { s.declineEnterpriseInvite(QStringLiteral("a/b")); },
         "POST", "/api/v1/enterprise/invites/a%2Fb/decline"},
        {"accept a project invite", [](auto&, const auto& s) { s.acceptProjectInvite(QStringLiteral("..")); },
         "POST", "/api/v1/projects/invites/%2E%2E/accept"},
        {"decline a project invite", [](auto&, const auto& s) { s.declineProjectInvite(QStringLiteral("tok")); },
         "POST", "/api/v1/projects/invites/tok/decline"},
        {"company invite preview", [](auto&, const auto& s) { s.template fetchEnterpriseInvitePreview<PreviewReply>(QStringLiteral(" tok "), 1); },
         "GET", "/api/v1/enterprise/invites/tok", "", nullptr, Kind::json, R"({"success":true,"data":{"invite":{}}})"},
        {"project invite preview", [](auto&, const auto& s) { s.template fetchProjectInvitePreview<PreviewReply>(QStringLiteral("tok"), 2); },
         "GET", "/api/v1/projects/invites/tok", "", nullptr, Kind::json, R"({"success":true,"data":{"invite":{}}})"},
        {"workspace name, untrimmed", [](auto&, const auto& s) { s.updateCurrentWorkspace(QStringLiteral(" Acme ")); },
         "PATCH", "/api/v1/workspaces/current", "", R"({"name":" Acme "})"},
        {"profile with a name only", [](auto&, const auto& s) { s.updateProfile({QStringLiteral("Ann"), {}, {}, {}, {}}); },
         "PATCH", "/api/v1/profile", "", R"({"name":"Ann"})"},
        {"profile locale", [](auto&, const auto& s) { s.updateProfile({{}, {}, QStringLiteral("de"), QStringLiteral("Europe/Berlin"), QStringLiteral("DE")}); },
         "PATCH", "/api/v1/profile", "", R"({"language":"de","timezone":"Europe/Berlin","country":"DE"})"},
        {"company profile", [&](auto&, const auto& s) { s.template updateEnterpriseAccountProfile<AnyReply>(patch); },
         "PATCH", "/api/v1/enterprise/account", "", R"({"legalName":null,"address":{"city":"Oslo"}})"},
        {"company members", [&](auto&, const auto& s) { s.template fetchEnterpriseMembers<AnyReply>(members); },
         "GET", "/api/v1/enterprise/members", "limit=25&q=Ann"},
        {"new member", [](auto&, const auto& s) { s.template createEnterpriseMember<AnyReply>(QStringLiteral(" A@x.io"), QStringLiteral(" H_R "), std::nullopt); },
         "POST", "/api/v1/enterprise/members", "", R"({"email":" A@x.io","role":"hr"})"},
        {"member update", [](auto&, const auto& s) { s.template updateEnterpriseMember<AnyReply>(QStringLiteral("m 1"), QStringLiteral("Team Member"), QStringLiteral("  "), QStringLiteral("active")); },
         "PATCH", "/api/v1/enterprise/members/m%201", "", R"({"status":"active"})"},
        {"member removal", [](auto&, const auto& s) { s.template removeEnterpriseMember<AnyReply>(QStringLiteral("m1")); },
         "DELETE", "/api/v1/enterprise/members/m1"},
        {"access policies", [](auto&, const auto& s) { s.template fetchEnterpriseProjectAccessPolicies<AnyReply>(QStringLiteral(" m1 "), false); },
         "GET", "/api/v1/enterprise/project-access-policies", "memberId=m1&activeOnly=false"},
        {"new access policy",
         [&](auto&, const auto& s) {
             // Passes the role owner, yet the expected body says "member". The job function is
             // trimmed to "developer", and the project id goes out in lower case.
             s.template createEnterpriseProjectAccessPolicy<AnyReply>(QStringLiteral("m1"), QStringLiteral(" developer "), QStringLiteral("selected"),
                                                                      {kWorkspace}, YProjectMemberRole::owner, rights);
         },
         "POST", "/api/v1/enterprise/project-access-policies", "",
         R"({"memberId":"m1","jobFunction":"developer","projectScope":"selected","projectIds":["0f8fad5b-d9cb-469f-a165-70867728950e"],
             "projectRole":"member","permissions":{"tasks":true,"notes":false,"roadmap":false,"finance":false,"vault":false,"docs":true}})"},
        {"access policy removal", [](auto&, const auto& s) { s.template deleteEnterpriseProjectAccessPolicy<AnyReply>(QStringLiteral("p#1")); },
         "DELETE", "/api/v1/enterprise/project-access-policies/p%231"},
        {"icon policy", [](auto&, const auto& s) { s.fetchWorkspaceIconPolicy(); }, "GET", "/api/v1/icons/policy"},
        {"default icon", [](auto&, const auto& s) { s.setWorkspaceDefaultIcon(kWorkspace, QStringLiteral("star"), std::nullopt); },
         "PATCH", "/api/v1/icons/workspace/0f8fad5b-d9cb-469f-a165-70867728950e/default", "", R"({"iconKey":"star"})"},
        {"icon upload", [&](auto&, const auto& s) { s.uploadWorkspaceIcon(kWorkspace, png); },
         "PUT", "/api/v1/icons/workspace/0f8fad5b-d9cb-469f-a165-70867728950e", "", nullptr, Kind::upload},
        {"icon removal", [](auto&, const auto& s) { s.deleteWorkspaceIcon(kWorkspace); },
         "DELETE", "/api/v1/icons/workspace/0f8fad5b-d9cb-469f-a165-70867728950e"},
        {"icon image", [](auto&, const auto& s) { s.downloadWorkspaceIconImage(kWorkspace); },
         "GET", "/api/v1/icons/workspace/0f8fad5b-d9cb-469f-a165-70867728950e/image", "", nullptr, Kind::download},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous row's request, so that the count below covers this call alone.
        backend.clearRequests();
        const QString path = QString::fromLatin1(c.path);
        backend.on(QString::fromLatin1(c.method), path, ScriptedReply::json(object(c.reply)));
        // A throw is reported without leaving the loop body, so the request is still compared and
        // shows what was sent.
        EXPECT_NO_THROW(c.call(api(), store));

        const QList<RecordedRequest> sent = backend.requests();
        // Must be an ASSERT, since first() on an empty list is undefined. The count also shows
        // that the notification's invite action reached this backend although its URL names
        // another host: its path is used, and the "%20" already in it is not encoded twice.
        ASSERT_EQ(sent.size(), 1);
        const RecordedRequest& r = sent.first();
        EXPECT_EQ(r.method, QString::fromLatin1(c.method));
        // Compared in encoded form. Slashes around a relative path make no difference:
        // "/workspaces/current/sync/" arrives as "/api/v1/workspaces/current/sync".
        EXPECT_EQ(r.path, path);
        // Characters with a meaning in a query must arrive as data: "a&b=c+d #é" is sent as
        // "a%26b%3Dc%2Bd%20%23%C3%A9", with the plus escaped because many servers read a bare one
        // as a space. A null value still sends its key, as "x=".
        EXPECT_EQ(r.rawQuery, QString::fromLatin1(c.rawQuery));
        // The configured origin goes out with GETs as well, and it is the app's origin, not the
        // loopback backend's address.
        EXPECT_EQ(r.header(QStringLiteral("Origin")), kOrigin);
        // The health URL shares the API's origin here, so it carries the token too.
        EXPECT_EQ(r.header(QStringLiteral("Authorization")), QStringLiteral("Bearer ") + kToken);
        switch (c.kind) {
        case Kind::json:
            EXPECT_EQ(r.header(QStringLiteral("Accept")), QStringLiteral("application/json"));
            if (c.body) {
                EXPECT_EQ(r.header(QStringLiteral("Content-Type")), QStringLiteral("application/json"));
                // Key order and spacing do not matter here, but an extra or missing key fails. In
                // the member update, "Team Member" and the blank text leave no key behind, so
                // status stands alone. For a new member " H_R " becomes "hr", while the email
                // keeps its leading space.
                EXPECT_EQ(r.json(), QJsonValue(object(c.body)));
            } else {
                // Holds for POST and PATCH too: accepting an invite sends neither a body nor a
                // content type.
                EXPECT_EQ(r.header(QStringLiteral("Content-Type")), std::nullopt);
                EXPECT_TRUE(r.body.isEmpty());
            }
            break;
        case Kind::upload:
            EXPECT_EQ(r.header(QStringLiteral("Accept")), QStringLiteral("application/json"));
            EXPECT_EQ(r.header(QStringLiteral("Content-Type")), QStringLiteral("image/png"));
            EXPECT_EQ(r.header(QStringLiteral("Content-Length")), QStringLiteral("10"));
            EXPECT_EQ(r.body, png);
            break;
        case Kind::download:
            // Downloads accept any type, so a file's own content type does not conflict with the
            // request.
            EXPECT_EQ(r.header(QStringLiteral("Accept")),
                      QStringLiteral("*/*, application/vnd.yorvane.backup+json, application/json"));
            EXPECT_EQ(r.header(QStringLiteral("Content-Type")), std::nullopt);
            break;
        }
    }
}

// A workspace's or a profile's name one character past a name's limit is refused with the limit and the length
// before anything is sent, since the replies about the account could not be read back; at the limit it is sent.
TEST_F(BackendTest, AnAccountNamePastItsLimitIsRefusedBeforeAnythingIsSent)
{
    YorvaneCloudWriteStore store = writeStore();
    // Both ways of saving a name go through the same checks. The profile row leaves its other
    // fields empty, so the name alone is tested.
    const struct {
        const char* name;
        std::function<void(const YorvaneCloudWriteStore&, const QString&)> save;
    } cases[] = {
        {"workspace", [](const auto& s, const QString& name) { s.updateCurrentWorkspace(name); }},
        {"profile", [](const auto& s, const QString& name) { s.updateProfile({name, {}, {}, {}, {}}); }},
    };
    // Read from the shared limits, but the expected sentence below spells out 301 and 300, so a
    // change of the limit needs a change there too.
    const qsizetype limit = TextLimits::limitOf(TextKind::name);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearRequests();
        try {
            c.save(store, QString(limit + 1, u'n'));
            // Reached only if the save returned. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "a name past the limit was taken";
        } catch (const TextTooLongError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("The name has 301 characters; it can have at most 300."));
        }
        // An exception alone would not prove the order; the empty list shows that the length is
        // checked before the request goes out.
        EXPECT_TRUE(backend.requests().isEmpty()) << "nothing is sent";

        try {
            // No reply is scripted for this call, so it may throw after sending. The verdict comes
            // from the recorded request instead.
            c.save(store, QString(limit, u'n'));
        } catch (const std::exception&) {
            // The unscripted answer does not matter, only what was sent.
        }
        const QList<RecordedRequest> sent = backend.requests();
        // Guards the access to sent[0] and shows that a name of exactly 300 characters is let
        // through.
        ASSERT_EQ(sent.size(), 1);
        // The whole name must arrive, neither shortened nor changed.
        EXPECT_EQ(sent[0].json().toObject().value(u"name").toString(), QString(limit, u'n'));
    }
}

} // namespace
} // namespace yorvane::test
