// The account write store's own rules: invite action paths, role texts, list queries, bodies and icon replies.

#include "backend_fixture.h"

#include "core/days.h"
#include "support/message_capture.h"

namespace yorvane::test {
namespace {

// Checks the rules the write store applies around its requests. The static functions turn
// arguments into a path, query or JSON body and are tested without a server, while the
// fixture-based tests send requests to the loopback backend and look at what was sent and how the
// reply was mapped. Invalid input throws before anything goes out. Replies may leave parts out,
// and the store then fills in defaults or the values it has just sent.
const QUuid kWorkspace = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));

// A request without a body and one with an empty object both come out as an empty object here, so
// this helper cannot tell them apart.
QJsonObject bodyOf(const AccountRequest& request) { return QJsonDocument::fromJson(request.body.value_or("")).object(); }

// The pieces of an action's address are checked decoded, as the backend reads them, and the path sent is built
// again from them: the token is always one segment.
TEST(WriteStoreRules, InviteActionHrefsNameOnlyInviteAnswers)
{
    // A host, one leading api/v1, one trailing slash and surrounding white space are dropped. Each
    // segment is then decoded and encoded again: %74ok becomes tok, while the colon in a:b%3F
    // becomes %3A and its question mark stays encoded. The token ...%2e decodes to four dots,
    // which is an ordinary name and not a step up the path.
    const std::pair<const char*, const char*> accepted[] = {
        {"https://app.example.test/api/v1/projects/invites/tok123/decline", "projects/invites/tok123/decline"},
        {"/api/v1/enterprise/invites/tok/accept/", "enterprise/invites/tok/accept"},
        {"api/v1/enterprise/invites/tok/accept", "enterprise/invites/tok/accept"},
        {" enterprise/invites/tok/accept\n", "enterprise/invites/tok/accept"},
        {"https://app.example.test/projects/invites/tok%20en/accept", "projects/invites/tok%20en/accept"},
        {"projects/invites/tok%20en/accept", "projects/invites/tok%20en/accept"},
        {"projects/invites/%74ok/%61ccept", "projects/invites/tok/accept"},
        {"projects/invites/a:b%3F/accept", "projects/invites/a%3Ab%3F/accept"},
        {"projects/invites/...%2e/accept", "projects/invites/..../accept"},
    };
    for (const auto& [href, path] : accepted)
        EXPECT_EQ(YorvaneCloudWriteStore::notificationInviteActionPath(QString::fromUtf8(href)), QString::fromUtf8(path)) << href;

    // Matching is case-sensitive and needs exactly four segments. A token that decodes to one or
    // two dots, or that contains a slash or backslash, is refused because it could change which
    // address the path names. The prefix api/v1 counts only at the very start, so v2/api/v1 fails,
    // and a second trailing slash leaves an empty segment.
    const char* const refused[] = {
        "Projects/invites/tok/accept", "projects/invite/tok/accept", "projects/invites/tok/ACCEPT", "projects/invites/accept",
        "projects/invites/tok/accept/now", "v2/api/v1/projects/invites/tok/accept", "projects/invites/ /accept",
        "projects/invites/../accept", "https://app.example.test/projects/invites/a%2Fb/accept", "   ", "",
        // Encoded dots, encoded slashes and empty segments.
        "projects/invites/%2e%2e/accept", "projects/invites/%2E/accept", "projects/invites/.%2E/accept",
        "https://app.example.test/api/v1/projects/invites/%2e%2e/accept", "projects/invites/a%2Fb/accept",
        "projects/invites/a%2fb/accept", "projects/invites/a%5Cb/accept", "projects//invites/tok/accept",
        "projects/invites//accept", "//projects/invites/tok/accept", "projects/invites/tok/accept//",
        "projects/invites/tok/%2e%2e/accept",
    };
    for (const char* href : refused) {
        // The message is the href exactly as it was passed in, neither trimmed nor decoded. For
        // the empty href it is an empty text, which still differs from the "<no error>" that
        // errorOf gives when nothing is thrown.
        EXPECT_EQ(errorOf([&] { YorvaneCloudWriteStore::notificationInviteActionPath(QString::fromUtf8(href)); }),
                  QString::fromUtf8(href))
            << href;
    }
}

TEST_F(BackendTest, InviteActionsWithOtherVerbsAreRefusedBeforeSending)
{
    const YorvaneCloudWriteStore store = writeStore();
    // The verb is compared with its case, so "post" is refused although "POST" is accepted. The
    // path in this loop is valid, which leaves the verb as the only reason for the error.
    for (const char* method : {"post", "DELETE", "GET"}) {
        EXPECT_EQ(errorOf([&] { store.performNotificationInviteAction(QString::fromLatin1(method), QStringLiteral("projects/invites/t/accept")); }),
                  QStringLiteral("projects/invites/t/accept"));
    }
    EXPECT_EQ(errorOf([&] { store.performNotificationInviteAction(QStringLiteral("PATCH"), QStringLiteral("  ")); }),
              QStringLiteral("  "));
    // The token is trimmed before the path is built, so a blank one leaves an empty segment. The
    // error shows that path and not the blank argument.
    EXPECT_EQ(errorOf([&] { store.acceptProjectInvite(QStringLiteral("   ")); }), QStringLiteral("projects/invites//accept"));
    EXPECT_EQ(errorOf([&] { store.performNotificationInviteAction(QStringLiteral("POST"), QStringLiteral("projects/invites/%2e%2e/accept")); }),
              QStringLiteral("projects/invites/%2e%2e/accept"));
    // No request at all was recorded, so each of the refusals above came before the network was
    // used.
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(BackendTest, AnInviteActionSendsThePathBuiltFromItsCheckedPieces)
{
    backend.on("POST", "projects/invites/t%20ok/accept", ScriptedReply::envelope(QJsonObject()));
    // The prefix, the trailing slash and the encoded letter in %61ccept all disappear when the
    // path is rebuilt. The client then puts /api/v1 in front again, so the prefix appears once in
    // the recorded path, and the space in the token is still %20.
    writeStore().performNotificationInviteAction(QStringLiteral("POST"), QStringLiteral("/api/v1/projects/invites/t%20ok/%61ccept/"));
    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_EQ(backend.requests()[0].path, "/api/v1/projects/invites/t%20ok/accept");
}

TEST(WriteStoreRules, AssignableRoles)
{
    // Trimming, lower-casing and removing separators bring " HR ", "h-r" and "H_R" to hr. What is
    // left must be one of the known roles as a whole: "Team Member" contains member and still
    // gives no role.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {" HR ", QStringLiteral("hr")},          {"h-r", QStringLiteral("hr")},         {"H_R", QStringLiteral("hr")},
        {"Admin", QStringLiteral("admin")},      {"member", QStringLiteral("member")}, {"Team Member", std::nullopt},
        {"", std::nullopt},                      {"manager", std::nullopt},
    };
    for (const auto& [role, expected] : cases)
        EXPECT_EQ(YorvaneCloudWriteStore::normalizedAssignableEnterpriseRole(QString::fromLatin1(role)), expected) << role;

    // The same normalisation applies before the owner check, so "o-w-n-e-r" does not get past it.
    // The error is thrown while the request is being built, for creating a member and for updating
    // one.
    for (const char* owner : {"Owner", "o-w-n-e-r"}) {
        const QString text = QString::fromLatin1(owner);
        EXPECT_EQ(errorOf([&] { YorvaneCloudWriteStore::createEnterpriseMemberRequest(QStringLiteral("a@x.io"), text, {}); }),
                  QStringLiteral("Owner cannot be assigned from Enterprise Management."));
        EXPECT_EQ(errorOf([&] { YorvaneCloudWriteStore::updateEnterpriseMemberRequest(QStringLiteral("m"), text, {}, {}); }),
                  QStringLiteral("Owner cannot be assigned from Enterprise Management."));
    }
    // An empty role falls back to member when a member is created, and the job function is
    // trimmed. An update has no such fallback: what is not given is left out of the body, so an
    // existing role is not reset by accident.
    EXPECT_EQ(bodyOf(YorvaneCloudWriteStore::createEnterpriseMemberRequest(QStringLiteral("a@x.io"), QString(), QStringLiteral(" dev "))),
              object(R"({"email":"a@x.io","role":"member","jobFunction":"dev"})"));
    EXPECT_EQ(bodyOf(YorvaneCloudWriteStore::updateEnterpriseMemberRequest(QStringLiteral("m"), std::nullopt, std::nullopt, std::nullopt)),
              QJsonObject());
}

TEST(WriteStoreRules, MemberAndPolicyQueries)
{
    struct Case {
        EnterpriseMemberListQuery query;
        QueryItems items;
    };
    // Gives the query's fields short positional arguments, in the order in which the struct is
    // initialised, so that each case below fits on a line or two.
    const auto q = [](std::optional<QString> text, std::optional<QString> status, std::optional<bool> linked,
                      std::optional<QString> job, qint64 limit, std::optional<QString> cursor) {
        return EnterpriseMemberListQuery{text, status, linked, job, limit, cursor};
    };
    // Texts are trimmed and left out when blank. The exact word "all" means no filter and is left
    // out too, but "All" is sent on as it stands. For linked, false is a filter of its own and is
    // written; only an absent value drops the key.
    const Case cases[] = {
        {q(QStringLiteral(" Ann "), QStringLiteral("all"), std::nullopt, QStringLiteral("all"), 25, std::nullopt),
         {{"limit", "25"}, {"q", "Ann"}}},
        {q(std::nullopt, QStringLiteral("All"), false, QStringLiteral(" developer "), 50, QStringLiteral(" c2 ")),
         {{"limit", "50"}, {"status", "All"}, {"linked", "false"}, {"jobFunction", "developer"}, {"cursor", "c2"}}},
        {q(QStringLiteral("  "), QStringLiteral("  "), true, QString(), 10, QString()), {{"limit", "10"}, {"linked", "true"}}},
    };
    for (const Case& c : cases) {
        const AccountRequest request = YorvaneCloudWriteStore::fetchEnterpriseMembersRequest(c.query);
        EXPECT_EQ(request.query, c.items);
        EXPECT_EQ(request.path, QStringLiteral("enterprise/members"));
    }
    // A blank id and an absent flag leave the query completely empty, so no key is sent without a
    // value.
    EXPECT_EQ(YorvaneCloudWriteStore::fetchEnterpriseProjectAccessPoliciesRequest(QStringLiteral(" "), std::nullopt).query, QueryItems());
    EXPECT_EQ(YorvaneCloudWriteStore::fetchEnterpriseProjectAccessPoliciesRequest(std::nullopt, true).query,
              (QueryItems{{"activeOnly", "true"}}));
}

TEST(WriteStoreRules, BodiesWriteOnlyWhatChanges)
{
    EnterpriseAccountProfilePatch clearLegal;
    // An entry that holds nullopt is different from a missing entry. The first writes null, which
    // asks for the value to be cleared, and the second leaves the key out so that the value stays
    // untouched.
    clearLegal.fields[EnterpriseAccountProfileField::legalName] = std::nullopt;
    EnterpriseAccountProfilePatch city;
    city.address[EnterpriseCompanyAddressField::city] = QStringLiteral("Oslo");
    EnterpriseAccountProfilePatch mixed;
    mixed.fields[EnterpriseAccountProfileField::taxId] = QStringLiteral("NO1");
    mixed.fields[EnterpriseAccountProfileField::displayName] = QStringLiteral("Acme");
    mixed.address[EnterpriseCompanyAddressField::line2] = std::nullopt;
    // A default-constructed body must give {} rather than a row of nulls, since nulls would clear
    // fields nobody changed. In the mixed case the address holds only line2, so the other address
    // lines are not mentioned.
    const std::pair<QJsonObject, const char*> cases[] = {
        {ProfileMutationBody{QStringLiteral("Ann"), {}, {}, {}, {}}.toJson(), R"({"name":"Ann"})"},
        {EnterpriseAccountProfileMutationBody{clearLegal}.toJson(), R"({"legalName":null})"},
        {EnterpriseAccountProfileMutationBody{city}.toJson(), R"({"address":{"city":"Oslo"}})"},
        {EnterpriseAccountProfileMutationBody{mixed}.toJson(), R"({"displayName":"Acme","taxId":"NO1","address":{"line2":null}})"},
        {EnterpriseAccountProfileMutationBody{}.toJson(), R"({})"},
        {EnterpriseMemberUpdateBody{}.toJson(), R"({})"},
        {EnterpriseMemberCreateBody{QStringLiteral("a@x.io"), QStringLiteral("hr"), {}}.toJson(), R"({"email":"a@x.io","role":"hr"})"},
        {EntityIconDefaultMutationBody{}.toJson(), R"({})"},
        {NotificationReadBatchBody{QStringLiteral("all")}.toJson(), R"({"category":"all"})"},
    };
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(body, object(expected)) << expected;

    // Creating a policy is the opposite of a patch: the project list is written even when it is
    // empty, and all six permissions are spelled out as false. Only the blank second argument
    // leaves no key behind.
    const QJsonObject policy = bodyOf(YorvaneCloudWriteStore::createEnterpriseProjectAccessPolicyRequest(
        QStringLiteral("m1"), QStringLiteral("  "), QStringLiteral("all"), {}, YProjectMemberRole::manager, {}));
    EXPECT_EQ(policy, object(R"({"memberId":"m1","projectScope":"all","projectIds":[],"projectRole":"manager",
        "permissions":{"tasks":false,"notes":false,"roadmap":false,"finance":false,"vault":false,"docs":false}})"));
}

TEST_F(BackendTest, IconRepliesBecomeIconStates)
{
    const YorvaneCloudWriteStore store = writeStore();
    const QString icon = QStringLiteral("icons/workspace/0f8fad5b-d9cb-469f-a165-70867728950e");
    const auto policyReply = [&](const char* data) {
        backend.on(QStringLiteral("GET"), QStringLiteral("icons/policy"), ScriptedReply::envelope(object(data)));
    };
    // The entity type is compared without regard to case, so WORKSPACE passes. Only the size is in
    // the reply, and the other fields must equal those of a default-constructed policy.
    policyReply(R"({"entity_type":"WORKSPACE","policy":{"output_size":256}})");
    EntityIconUploadPolicy expected;
    expected.outputSize = 256;
    EXPECT_EQ(store.fetchWorkspaceIconPolicy(), expected);
    // A reply that names no entity type is accepted and gives the default policy. Only a type that
    // is present and different is an error.
    policyReply(R"({})");
    EXPECT_EQ(store.fetchWorkspaceIconPolicy(), EntityIconUploadPolicy::defaultPolicy());
    // The type is not trimmed, so the leading space in " workspace" is enough to refuse it, just
    // like a different entity.
    for (const char* other : {R"({"entityType":" workspace"})", R"({"entityType":"project"})"}) {
        policyReply(other);
        EXPECT_EQ(errorOf([&] { store.fetchWorkspaceIconPolicy(); }),
                  QStringLiteral("Icon policy response returned an unsupported entity type."));
    }

    // This reply confirms the change without an icon in it, so the store builds the state from the
    // key and colour it was given. With neither given, that is the empty state.
    backend.on(QStringLiteral("PATCH"), icon + QStringLiteral("/default"), ScriptedReply::envelope(object(R"({"entityType":"workspace"})")));
    EntityIconState chosen;
    chosen.key = QStringLiteral("star");
    chosen.colorHex = QStringLiteral("#FF0000");
    EXPECT_EQ(store.setWorkspaceDefaultIcon(kWorkspace, chosen.key, chosen.colorHex), chosen);
    EXPECT_EQ(store.setWorkspaceDefaultIcon(kWorkspace, std::nullopt, std::nullopt), EntityIconState::empty());
    // As soon as the reply does contain an icon, it wins over the arguments: star was sent, and
    // moon comes back.
    backend.on(QStringLiteral("PATCH"), icon + QStringLiteral("/default"),
               ScriptedReply::envelope(object(R"({"icon":{"icon_mode":"default","icon_key":"moon"}})")));
    EXPECT_EQ(store.setWorkspaceDefaultIcon(kWorkspace, chosen.key, chosen.colorHex).key, QStringLiteral("moon"));

    FixedClock clock(QDateTime(QDate(2026, 5, 1), QTime(8, 0), Qt::UTC));
    // The fixed clock is needed for the upload whose time is filled in locally. The pointer refers
    // to a local object, so nothing between here and the reset may leave the test early.
    Clock::setCurrent(&clock);
    struct Upload {
        const char* reply;
        std::optional<EntityIconMode> mode; // nullopt: the error below
        const char* error = nullptr;
    };
    // The icon is found inside the data of an envelope or at the top level, and with either
    // spelling of its keys. Each reply has status 200, so success:false alone must turn into an
    // error. Its reason is appended in brackets, and a general text stands in when no message is
    // given.
    const Upload uploads[] = {
        {R"({"success":true,"data":{"icon":{"mode":"custom","custom_icon_size_bytes":99}}})", EntityIconMode::custom},
        {R"({"icon":{"iconMode":"custom"}})", EntityIconMode::custom},
        {R"({"success":true})", EntityIconMode::custom},
        {R"({"success":false,"error":{"message":"Too big","reason":"size"}})", std::nullopt, "Too big [reason=size]"},
        {R"({"success":false})", std::nullopt, "API request failed."},
        {"not json", std::nullopt,
         "Could not decode upload response for icons/workspace/0f8fad5b-d9cb-469f-a165-70867728950e."},
    };
    for (const Upload& u : uploads) {
        SCOPED_TRACE(u.reply);
        backend.on(QStringLiteral("PUT"), icon, ScriptedReply::text(200, u.reply, "application/json"));
        if (!u.mode) {
            EXPECT_EQ(errorOf([&] { store.uploadWorkspaceIcon(kWorkspace, "png!"); }), QString::fromUtf8(u.error));
            continue;
        }
        const EntityIconState state = store.uploadWorkspaceIcon(kWorkspace, "png!");
        EXPECT_EQ(state.mode, *u.mode);
        // This reply has no icon, so the state is made from the upload itself: "png!" is 4 bytes
        // long, and the update time is that of the fixed clock.
        if (QByteArray(u.reply) == R"({"success":true})") {
            EXPECT_EQ(state.customSizeBytes, 4);
            EXPECT_EQ(state.customUpdatedAt, clock.now());
        }
    }
    Clock::setCurrent(nullptr);

    backend.on(QStringLiteral("DELETE"), icon, ScriptedReply::envelope(QJsonObject()));
    // The reply to the deletion is empty, and the store returns the empty state itself without
    // reading the icon again.
    EXPECT_EQ(store.deleteWorkspaceIcon(kWorkspace), EntityIconState::empty());
    // The image is returned byte for byte. The content type is wrong on purpose and must neither
    // cause an error nor send the bytes through text decoding, where \x89 would not survive.
    backend.on(QStringLiteral("GET"), icon + QStringLiteral("/image"), ScriptedReply::text(200, "\x89PNG", "text/html"));
    EXPECT_EQ(store.downloadWorkspaceIconImage(kWorkspace), QByteArray("\x89PNG"));
}

TEST_F(BackendTest, InvitePreviewsThatCannotBeMappedFail)
{
    struct Preview {
        std::optional<QString> token;
        static Preview fromJson(const QJsonObject& o)
        {
            return {o.contains(u"invite") ? std::optional(o.value(u"invite").toString()) : std::nullopt};
        }
        std::optional<QString> toModel(char kind, const QString& token) const
        {
            // The parameter hides the member of the same name, hence this->token. The member only
            // decides whether there is a model at all, and the text is built from the token the
            // store passes in.
            return this->token ? std::optional(QString(QChar::fromLatin1(kind)) + u':' + token) : std::nullopt;
        }
    };
    const YorvaneCloudWriteStore store = writeStore();
    backend.on(QStringLiteral("GET"), QStringLiteral("enterprise/invites/tok"), ScriptedReply::envelope(object(R"({"other":1})")));
    EXPECT_EQ(errorOf([&] { store.fetchEnterpriseInvitePreview<Preview>(QStringLiteral("tok"), 'e'); }),
              QStringLiteral("Enterprise invite response could not be mapped."));
    backend.on(QStringLiteral("GET"), QStringLiteral("projects/invites/tok"), ScriptedReply::envelope(object(R"({})")));
    EXPECT_EQ(errorOf([&] { store.fetchProjectInvitePreview<Preview>(QStringLiteral("tok"), 'p'); }),
              QStringLiteral("Project invite response could not be mapped."));
    // The token " t k " is trimmed first and encoded afterwards, giving t%20k in the path. The
    // model receives the trimmed but unencoded text, so the result is p:t k.
    backend.on(QStringLiteral("GET"), QStringLiteral("projects/invites/t%20k"), ScriptedReply::envelope(object(R"({"invite":"x"})")));
    EXPECT_EQ(store.fetchProjectInvitePreview<Preview>(QStringLiteral(" t k "), 'p'), QStringLiteral("p:t k"));
}

TEST_F(BackendTest, AnInviteTokenStaysOutOfTheLogAndTheMessage)
{
    const QString token = QStringLiteral("s3cret-invite-token");
    // The routes contain the real token, so the requests must still carry it. The replies have
    // status 200 but are not JSON, which makes the calls fail at decoding, where the path goes
    // into both the error and the log.
    backend.on(QStringLiteral("POST"), "projects/invites/" + token + "/accept", ScriptedReply::text(200, "<html>"));
    backend.on(QStringLiteral("POST"), "enterprise/invites/" + token + "/decline", ScriptedReply::text(200, "<html>"));
    const YorvaneCloudWriteStore store = writeStore();
    const MessageCapture log(MessageCapture::category("yorvane.backend"));
    EXPECT_EQ(errorOf([&] { store.acceptProjectInvite(token); }),
              QStringLiteral("projects/invites/***/accept: The data is not valid JSON."));
    EXPECT_EQ(errorOf([&] { store.declineEnterpriseInvite(token); }),
              QStringLiteral("enterprise/invites/***/decline: The data is not valid JSON."));
    // The count comes first because the loop below would also pass on an empty log.
    ASSERT_EQ(log.messages().size(), 2) << "each undecodable reply is logged with its path";
    for (const QString& line : log.messages())
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
}

} // namespace
} // namespace yorvane::test
