/*
 * Drives the company state object against a scripted backend and checks which request an action
 * sends, which message it leaves and what lists, counts and flags it holds afterwards. A test puts
 * the state into a starting position through the fixture, scripts the backend's answer, calls an
 * action and then reads the state back. The scripted answer has to be in place before the action
 * runs, and the request log is emptied after sign-in so that a count covers the action alone.
 * Tables of cases cover requests, local refusals, failure texts and backend refusals; longer tests
 * follow one list or profile through several replies. The two tests of message texts call static
 * functions and need no signed-in state.
 */
#include "app_state_fixture.h"

#include "features/auth/auth_flow_model.h"
#include "store/wire/enterprise_wire.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QThreadPool>

#include <functional>

namespace yorvane::test {
namespace {

using Kind = EnterpriseMessage::Kind;

// Membership summaries and profiles built here share this id, which is what makes them speak of
// the same company. The test of a foreign profile uses "acct-2" to break that match.
const QString kAccount = QStringLiteral("acct-1");

// Builds a member as the backend writes it, with snake case keys. By default it is an active plain
// member without an account link.
QJsonObject memberJson(const QString& id, const QString& email, const QString& status = QStringLiteral("active"),
                       const QString& role = QStringLiteral("member"), const QString& userId = {})
{
    QJsonObject member{{"id", id}, {"email", email}, {"status", status}, {"role", role}};
    // An empty id leaves the key out altogether rather than sending an empty string, so the entry
    // describes a member with no linked account.
    if (!userId.isEmpty())
        member.insert("user_id", userId);
    return member;
}

QJsonObject policyJson(const QString& id, const QString& name, const QJsonValue& disabledAt = QJsonValue())
{
    QJsonObject policy{{"id", id}, {"member_id", "m-" + id}, {"member_email", id + "@example.test"}, {"member_name", name}};
    // The default QJsonValue is null, and then the key is absent, which stands for a policy in
    // force. A number such as 1700000000 marks the policy as disabled.
    if (!disabledAt.isNull())
        policy.insert("disabled_at", disabledAt);
    return policy;
}

// Keeps the order and any repeated ids, so one comparison against a list checks sorting, merging
// and duplicates together.
QStringList ids(const QList<EnterpriseMember>& members)
{
    QStringList out;
    for (const EnterpriseMember& member : members)
        out.append(member.id);
    return out;
}

QStringList ids(const QList<EnterpriseProjectAccessPolicy>& policies)
{
    QStringList out;
    for (const EnterpriseProjectAccessPolicy& policy : policies)
        out.append(policy.id);
    return out;
}

// Builds a member directly, without going through JSON. The default userId is nullopt, meaning no
// link; passing QUuid() instead gives an optional that holds a null id, which is not the same as
// having none.
EnterpriseMember person(const QString& id, const QString& email, const QString& role = QStringLiteral("member"),
                        const QString& status = QStringLiteral("active"), const std::optional<QUuid>& userId = {},
                        const std::optional<QString>& jobFunction = {})
{
    EnterpriseMember member;
    member.id = id;
    member.email = email;
    member.role = role;
    member.status = status;
    member.userId = userId;
    member.jobFunction = jobFunction;
    return member;
}

class EnterpriseActionsTest : public AppStateTest {
public:
    // Looks the object up through app() on each call. Table tests reset `state` between rows, so a
    // reference taken before such a reset must not be used after it.
    EnterpriseState& company() { return *app().enterprise(); }

    // Signed in, in a company where the person is an active admin.
    void startInCompany(const QString& role = QStringLiteral("admin"))
    {
        // Sign-in comes first because the company state is reached through the signed-in
        // application.
        startSignedIn();
        EnterpriseBillingSummary summary;
        summary.accountId = kAccount;
        summary.companyName = QStringLiteral("Acme");
        summary.role = role;
        company().applyMembership(summary);
        // Emptied last, so requests caused by signing in or by the membership do not count towards
        // what a test expects.
        backend.clearRequests();
    }

    // A company account that grants nothing, with the membership gone: nobody may manage.
    void startWithoutRights()
    {
        startSignedIn();
        // Only the account id is set: a company is known, but the profile carries no role and no
        // permission. That differs from having no company at all, where the lists empty without a
        // message.
        EnterpriseAccountProfile profile;
        profile.accountId = kAccount;
        company().setAccount(profile);
        backend.clearRequests();
    }

    // Scripts the member list answer for later loads. `extra` carries the siblings of the list,
    // such as "page" or "seats"; leaving them out is itself a case, since absent seats set the
    // counts to zero.
    void answerMembers(const QJsonArray& members, const QJsonObject& extra = {})
    {
        QJsonObject data = extra;
        // Inserted after the copy of `extra`, so the list given as the first argument wins over a
        // "members" key in there.
        data.insert("members", members);
        backend.on("GET", "enterprise/members", ScriptedReply::envelope(data));
    }

    // An absent message turns into a default one, so a failed expectation prints a difference
    // instead of reading an empty optional. Tests that need to know that nothing was said compare
    // the optional itself with nullopt.
    EnterpriseMessage membersMessage() { return company().membersMessage().value_or(EnterpriseMessage{}); }
    EnterpriseMessage policiesMessage() { return company().policiesMessage().value_or(EnterpriseMessage{}); }
    EnterpriseMessage accountMessage() { return company().accountMessage().value_or(EnterpriseMessage{}); }
};

// ---- What goes to the backend ----

struct RequestCase {
    const char* name;
    std::function<void(EnterpriseState&)> act;
    QString method;
    // The path after the API prefix, already percent-encoded as it must appear in the request.
    QString path;
    // Compared as a whole string, so the order of the parameters is part of the expectation.
    QString rawQuery;
    // A null value means that the request must carry no body.
    QJsonValue body;
};

// Pins down how arguments are cleaned before they are sent. The cases run as an admin, so none of
// them is stopped by the rights check.
TEST_F(EnterpriseActionsTest, EachActionSendsItsOneRequest)
{
    // The space and slash in the id must be encoded as "m%202%2Fb", or the slash would split the
    // path. The current values matter too: an update sends only what differs, so passing the
    // function "developer" again leaves it out of the PATCH body while the new role and status go
    // in.
    const EnterpriseMember bob = person("m 2/b", "bob@example.test", "member", "active", QUuid(), QString("developer"));
    EnterpriseProjectAccessPolicy policy;
    policy.id = "p/1";
    // Written in capitals on purpose: the expected body has the lower-case form, without braces.
    const QUuid projectA("AAAAAAAA-0000-4000-8000-000000000001");
    const QUuid projectB("bbbbbbbb-0000-4000-8000-000000000002");
    // Adding a member trims and lower-cases the address. The role "ADMIN" is sent as "member" and
    // the function "Developer" is dropped, while the exact "hr" and "designer" go through, so
    // creation does not fold case for these two fields.
    const RequestCase cases[] = {
        {"firstPage", [](auto& s) { s.loadMembers({}, false); }, "GET", "enterprise/members", "limit=25", {}},
        {"filteredPage",
         [](auto& s) {
             // Text filters are trimmed, so " ann " becomes q=ann and " c1 " becomes cursor=c1. A
             // linked filter of false is still sent, as it differs from an unset one, while "all"
             // means no filter and adds no parameter. In the next case a search of blanks drops q
             // in the same way.
             s.loadMembers({QString(" ann "), QString("active"), false, QString("all"), 10, QString(" c1 ")}, false);
         },
         "GET", "enterprise/members", "limit=10&q=ann&status=active&linked=false&cursor=c1", {}},
        {"blankSearch", [](auto& s) { s.loadMembers({QString("   "), {}, true, {}, 25, {}}, false); }, "GET",
         "enterprise/members", "limit=25&linked=true", {}},
        {"addWithCapitalRole", [](auto& s) { s.createMember("  Ann@Example.TEST ", "ADMIN", QString("Developer")); },
         "POST", "enterprise/members", "", QJsonObject{{"email", "ann@example.test"}, {"role", "member"}}},
        {"addAsHr", [](auto& s) { s.createMember("cy@example.test", "hr", QString("designer")); }, "POST",
         "enterprise/members", "", QJsonObject{{"email", "cy@example.test"}, {"role", "hr"}, {"jobFunction", "designer"}}},
        {"changeRoleAndStatus",
         [&](auto& s) { s.updateMember(bob, QString("admin"), QString("developer"), QString("suspended")); }, "PATCH",
         "enterprise/members/m%202%2Fb", "", QJsonObject{{"role", "admin"}, {"status", "suspended"}}},
        {"changeFunction", [&](auto& s) { s.updateMember(bob, std::nullopt, QString(" client "), std::nullopt); },
         "PATCH", "enterprise/members/m%202%2Fb", "", QJsonObject{{"jobFunction", "client"}}},
        {"remove", [&](auto& s) { s.removeMember(bob); }, "DELETE", "enterprise/members/m%202%2Fb", "", {}},
        {"policies", [](auto& s) { s.loadPolicies(); }, "GET", "enterprise/project-access-policies", "activeOnly=true", {}},
        {"createPolicy",
         [&](auto& s) {
             // The member id goes out untouched, blanks included, but a blank job function is left
             // out. An owner role is lowered to "member" in the request. The six flags stand for
             // tasks, notes, roadmap, finance, vault and docs, in that order.
             s.createPolicy(" m1 ", QString("   "), "selected", {projectA, projectB}, YProjectMemberRole::owner,
                            {true, true, false, false, false, true});
         },
         "POST", "enterprise/project-access-policies", "",
         QJsonObject{{"memberId", " m1 "},
                     {"projectScope", "selected"},
                     {"projectIds", QJsonArray{"aaaaaaaa-0000-4000-8000-000000000001", "bbbbbbbb-0000-4000-8000-000000000002"}},
                     {"projectRole", "member"},
                     {"permissions", QJsonObject{{"tasks", true}, {"notes", true}, {"roadmap", false}, {"finance", false},
                                                 {"vault", false}, {"docs", true}}}}},
        {"createForAllCurrent",
         [](auto& s) {
             // Empty values are still written out here: the project list goes as an empty array
             // and the permissions as six explicit false values.
             s.createPolicy("m1", QString("accountant"), "all_current", {}, YProjectMemberRole::manager, {});
         },
         "POST", "enterprise/project-access-policies", "",
         QJsonObject{{"memberId", "m1"},
                     {"jobFunction", "accountant"},
                     {"projectScope", "all_current"},
                     {"projectIds", QJsonArray{}},
                     {"projectRole", "manager"},
                     {"permissions", QJsonObject{{"tasks", false}, {"notes", false}, {"roadmap", false}, {"finance", false},
                                                 {"vault", false}, {"docs", false}}}}},
        {"disablePolicy", [&](auto& s) { s.deletePolicy(policy); }, "DELETE", "enterprise/project-access-policies/p%2F1",
         "", {}},
    };
    // One start serves the whole table, so the rows share whatever state the earlier ones leave;
    // just the request log is emptied between them.
    startInCompany();
    for (const RequestCase& row : cases) {
        SCOPED_TRACE(row.name);
        backend.clearRequests();

        row.act(company());

        const QList<RecordedRequest> sent = backend.requests();
        // Must be an ASSERT, since first() on an empty list is not allowed. A failure here ends
        // the test and skips the remaining rows.
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().method, row.method);
        // The leading slash makes the match begin at a path segment, and the suffix match leaves
        // the prefix of the API open.
        EXPECT_TRUE(sent.first().path.endsWith("/" + row.path)) << sent.first().path.toStdString();
        EXPECT_EQ(sent.first().rawQuery, row.rawQuery);
        // A request without a body yields Undefined from json(), and Qt treats Undefined and Null
        // as different values, so the null in the table has to be translated first.
        EXPECT_EQ(sent.first().json(), row.body.isNull() ? QJsonValue(QJsonValue::Undefined) : row.body);
    }
}

// ---- Refusals ----

struct RefusalCase {
    const char* name;
    // Takes the fixture rather than the state, because the starting positions are methods of the
    // fixture and replace the state as a whole.
    std::function<void(EnterpriseActionsTest&)> setUp;
    std::function<void(EnterpriseState&)> act;
    // Picks the section whose message is checked. Members, policies and the profile keep separate
    // messages, so an action that reports to the wrong section fails its row.
    std::function<std::optional<EnterpriseMessage>(EnterpriseState&)> slot;
    // Empty: nothing is said.
    QString text;
};

// Covers refusals decided locally, before any request. Several rows break more than one rule at
// once, and the expected text then shows which check comes first.
TEST_F(EnterpriseActionsTest, RefusedActionsSayWhyInOrderAndSendNothing)
{
    const auto members = [](EnterpriseState& s) { return s.membersMessage(); };
    const auto policies = [](EnterpriseState& s) { return s.policiesMessage(); };
    const auto profile = [](EnterpriseState& s) { return s.accountMessage(); };
    const auto admin = [](EnterpriseActionsTest& t) { t.startInCompany(); };
    const auto nobody = [](EnterpriseActionsTest& t) { t.startWithoutRights(); };
    const QString membersRule = "Only active Enterprise owners, admins, or HR members can manage company members.";
    const QString policiesRule
        = "Only active Enterprise owners, admins, or HR members can manage company project access policies.";
    // The odd spelling " O-wner " must still be taken for the owner, so the role is compared
    // without regard to blanks, capitals and the hyphen.
    const EnterpriseMember owner = person("o", "o@example.test", " O-wner ");
    // Linked to the id of the signed-in person, which is how the rules about one's own entry
    // recognise it.
    const EnterpriseMember self = person("s", "s@example.test", "admin", "active", QUuid(kUserId), QString("developer"));
    // A status in capitals has to count as removed all the same.
    const EnterpriseMember gone = person("g", "g@example.test", "member", "REMOVED");
    // A plain active member. Asking for the role "member" and the status "active" changes nothing,
    // so that row expects neither a request nor a message.
    const EnterpriseMember plain = person("p", "p@example.test");
    // The order differs by action. Creating a member checks the address before the rights, so a
    // blank address without rights says "Email is required."; changing the owner is likewise
    // refused as fixed before rights are looked at. Removing the owner without rights, however,
    // gives the rights text first. For policies the rights come first, then the member, then the
    // projects, as the row with all three wrong shows.
    const RefusalCase cases[] = {
        {"blankAddress", nobody, [](auto& s) { s.createMember("   ", "member", {}); }, members, "Email is required."},
        {"addWithoutRights", nobody, [](auto& s) { s.createMember("a@example.test", "member", {}); }, members, membersRule},
        {"ownerIsFixed", nobody, [&](auto& s) { s.updateMember(owner, QString("owner"), {}, {}); }, members,
         "The company owner is fixed and cannot be changed from Enterprise Management."},
        {"ownerNotAssignable", admin, [&](auto& s) { s.updateMember(plain, QString("owner"), {}, {}); }, members,
         "Owner cannot be assigned from Enterprise Management."},
        {"noChange", admin, [&](auto& s) { s.updateMember(plain, QString("member"), {}, QString("active")); }, members, ""},
        {"changeWithoutRights", nobody, [&](auto& s) { s.updateMember(plain, QString("hr"), {}, {}); }, members,
         membersRule},
        {"ownRole", admin, [&](auto& s) { s.updateMember(self, QString("hr"), {}, {}); }, members,
         "You cannot change your own company role."},
        {"ownStatus", admin, [&](auto& s) { s.updateMember(self, {}, {}, QString("suspended")); }, members,
         "You cannot change your own company member status."},
        {"removeWithoutRights", nobody, [&](auto& s) { s.removeMember(owner); }, members, membersRule},
        {"removeOwner", admin, [&](auto& s) { s.removeMember(owner); }, members,
         "The company owner cannot be removed from Enterprise Management."},
        {"removeSelf", admin, [&](auto& s) { s.removeMember(self); }, members,
         "You cannot remove your own company member status."},
        {"removeRemoved", admin, [&](auto& s) { s.removeMember(gone); }, members, "This company member is already removed."},
        {"pageWithoutRights", nobody, [](auto& s) { s.loadMembers({}, false); }, members, membersRule},
        {"policiesWithoutRights", nobody, [](auto& s) { s.loadPolicies(); }, policies, policiesRule},
        {"policyWithoutRights", nobody,
         [](auto& s) { s.createPolicy("", {}, "selected", {}, YProjectMemberRole::member, {}); }, policies, policiesRule},
        {"policyWithoutMember", admin,
         [](auto& s) { s.createPolicy("", {}, "all_current", {}, YProjectMemberRole::member, {}); }, policies,
         "Select an active linked company member first."},
        {"policyWithoutProjects", admin,
         [](auto& s) { s.createPolicy("m", {}, "selected", {}, YProjectMemberRole::member, {}); }, policies,
         "Select at least one project for this policy."},
        {"disableWithoutRights", nobody, [](auto& s) { s.deletePolicy({}); }, policies, policiesRule},
        {"saveWithoutAccount", admin, [](auto& s) { s.saveAccountProfile({}); }, profile,
         "Load the Enterprise profile before saving."},
    };
    for (const RefusalCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Starts from a fresh state per row; otherwise a message left by the row before could
        // satisfy this one or spoil the rows that expect silence.
        state.reset();
        row.setUp(*this);

        row.act(company());

        // The set-up has already emptied the log, so this counts the action alone.
        EXPECT_EQ(backend.requests().size(), 0);
        const std::optional<EnterpriseMessage> said = row.slot(company());
        if (row.text.isEmpty()) {
            EXPECT_EQ(said, std::nullopt);
        } else {
            // Stops before the optional is read, because dereferencing it while empty is
            // undefined.
            ASSERT_TRUE(said);
            EXPECT_EQ(said->text, row.text);
            // The kind tells a rule applied locally from an answer by the backend: the same rights
            // text has the kind `failure` when the backend sent the refusal.
            EXPECT_EQ(said->kind, Kind::refusal);
        }
    }
}

TEST_F(EnterpriseActionsTest, TheProfileSaveCountsOnlyTheBackendsWordAndRefusesAnEmptyPatch)
{
    startSignedIn();
    EnterpriseAccountProfile profile;
    profile.accountId = kAccount;
    // The owner role in the profile is not enough to save. Permission comes from canUpdateProfile,
    // which is not yet set here.
    profile.role = "owner";
    profile.companyProfile.displayName = "Acme";
    company().setAccount(profile);
    backend.clearRequests();

    // The draft equals the profile, so there is nothing to save either. The rights text shows up
    // nevertheless, which puts the rights check ahead of the check for changes.
    company().saveAccountProfile(EnterpriseAccountProfileDraft::fromProfile(profile));
    EXPECT_EQ(accountMessage().text, "Only active Enterprise owners, admins, or HR members can update the company profile.");

    // Only the permission changes between the two attempts with the same draft, so the new message
    // follows from the rights check now passing.
    profile.canUpdateProfile = true;
    company().setAccount(profile);
    company().saveAccountProfile(EnterpriseAccountProfileDraft::fromProfile(profile));
    EXPECT_EQ(accountMessage().text, "No Enterprise profile changes to save.");
    EnterpriseAccountProfileDraft blank = EnterpriseAccountProfileDraft::fromProfile(profile);
    // A blank name does differ from "Acme", but it is refused as missing rather than sent as a
    // request to clear the name.
    blank.displayName = " ";
    company().saveAccountProfile(blank);
    EXPECT_EQ(accountMessage().text, "Display name is required.");
    // Covers all three attempts together.
    EXPECT_EQ(backend.requests().size(), 0);
}

// No profile or membership is applied here. A load then has nothing to show, which is no error,
// while a change is something the person asked for and needs an answer.
TEST_F(EnterpriseActionsTest, WithoutAnyCompanyTheListsEmptyQuietlyAndChangesAreRefused)
{
    startSignedIn();
    // Puts one entry in place, so that the empty list below proves the load cleared it and did not
    // merely find it empty.
    company().setMembers({person("m", "a@example.test")});
    backend.clearRequests();

    company().loadMembers({}, false);
    company().loadPolicies();
    EXPECT_TRUE(company().members().isEmpty());
    EXPECT_EQ(company().membersMessage(), std::nullopt);
    EXPECT_EQ(company().policiesMessage(), std::nullopt);

    company().createMember("a@example.test", "member", {});
    EXPECT_EQ(membersMessage().text, "Only active Enterprise owners, admins, or HR members can manage company members.");
    EXPECT_EQ(backend.requests().size(), 0);
}

// Rights can come from the profile or from the membership; one that grants is enough.
TEST_F(EnterpriseActionsTest, AProfileThatGrantsNothingDoesNotHideAMembershipThatDoes)
{
    startInCompany();
    EnterpriseAccountProfile profile;
    profile.accountId = kAccount;
    company().setAccount(profile);
    EXPECT_TRUE(company().canManage());

    // The second summary is for the same account but has no role. It replaces the admin role, and
    // with neither source granting anything the right to manage must go.
    EnterpriseBillingSummary plain;
    plain.accountId = kAccount;
    company().applyMembership(plain);
    EXPECT_FALSE(company().canManage());
}

// ---- Failure texts ----

// A failed answer as the client reports it: the sentence a person may read (`said`), the status and the code of
// its envelope apart, and what the backend wrote kept in `detail`.
BackendFailure answered(int status, const QString& code, const QString& said)
{
    // An answer with a status, but without the `refusal` mark. Together with the next two helpers
    // it gives the three shapes of failure that the text function has to tell apart.
    BackendFailure out;
    out.message = said;
    out.status = status;
    out.code = code;
    out.detail = code + u' ' + said;
    out.said = said;
    return out;
}

// A refusal known by its code and words, with no status set, so its text cannot depend on one.
BackendFailure refusal(const QString& code, const QString& said)
{
    BackendFailure out;
    out.message = said;
    out.code = code;
    out.detail = code + u' ' + said;
    out.said = said;
    out.refusal = true;
    return out;
}

// No answer arrived: there is no code and nothing the backend said, just the message of the
// transport.
BackendFailure unanswered(const QString& message)
{
    BackendFailure out;
    out.message = message;
    out.transport = true;
    return out;
}

struct FailureCase {
    const char* name;
    BackendFailure failure;
    QString text;
};

// Fixes the order in which a failure is read: a known code first, then the signs of a missing
// route, then the sentence itself.
TEST(EnterpriseMessagesTest, FailuresBecomeTheTextOfTheRuleTheyBrokeAndNeverShowTheStatus)
{
    const QString notAvailable = "Company member management is not available from this API build yet.";
    const QString exists = "This person is already in the company member list.";
    // A 404 with the code "enterprise_member_exists" gives the text of that rule, while a 404 with
    // "not_found" gives the text about the API build, as does a refusal saying "Route was not
    // found". Codes are trimmed and compared without regard to case, so " ENTERPRISE_MEMBER_EXISTS
    // " matches. Without a known code the words are passed on unchanged: "Seats are full. " keeps
    // its trailing blank.
    const FailureCase cases[] = {
        {"notFound", answered(404, "not_found", "No such thing"), notAvailable},
        {"missingRoute", refusal("", "Route was not found"), notAvailable},
        {"forbiddenWithoutCode", answered(403, "", "Seats are full. "), "Seats are full. "},
        {"conflictWithItsCode", answered(409, "enterprise_member_exists", "Already there."), exists},
        {"codeInCapitals", answered(409, " ENTERPRISE_MEMBER_EXISTS ", "Already there."), exists},
        {"codeBeforeNotFound", answered(404, "enterprise_member_exists", "Nope"), exists},
        {"codeOfARefusal", refusal("enterprise_member_not_active", "Not allowed"),
         "Workspace acceptance pending. Project access activates only after the invite is accepted."},
        {"unlinked", answered(400, "enterprise_member_user_required", "x"),
         "This company member is not linked to a Yorvane account yet."},
        {"notAMember", refusal("enterprise_member_required", "x"),
         "Add this person to company members first, then grant project access."},
        {"seatsFull", answered(409, "enterprise_seat_limit_reached", "x"),
         "Company seats are full. Remove a member or increase the Enterprise seat limit before adding another person."},
        {"manageForbidden", answered(403, "enterprise_members_manage_forbidden", "x"),
         "Only active Enterprise owners, admins, or HR members can manage company members."},
        {"profileForbidden", answered(403, "enterprise_profile_update_forbidden", "x"),
         "Only active Enterprise owners, admins, or HR members can update the company profile."},
        // The code is the backend's word on the rule: one named only in the message is its text, not a rule.
        {"codeOnlyInTheWords", answered(409, "conflict", "enterprise_member_exists"), "enterprise_member_exists"},
        {"unknownCode", answered(422, "policy_conflict", "A policy like this exists."), "A policy like this exists."},
        {"noAnswer", unanswered("The network connection was lost."), "The network connection was lost."},
    };
    for (const FailureCase& row : cases)
        EXPECT_EQ(EnterpriseState::actionMessage(row.failure), row.text) << row.name;
}

TEST(EnterpriseMessagesTest, TheAddTextTellsHowTheInvitationWent)
{
    // The delivery word is trimmed and its case ignored. An empty, unknown or absent word must not
    // be read as "not sent"; all three say that the outcome is not known.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {QString(" SENT "), "Company invite created. The invitation e-mail was sent."},
        {QString("failed"), "Company invite created, but the invitation e-mail could not be sent."},
        {QString("SKIPPED"), "Company invite created. No invitation e-mail was sent."},
        {QString(""), "Company invite created. Whether the invitation e-mail was sent is not known."},
        {QString("queued"), "Company invite created. Whether the invitation e-mail was sent is not known."},
        {std::nullopt, "Company invite created. Whether the invitation e-mail was sent is not known."},
    };
    // The "none" only labels an absent value in the test output; the function still receives the
    // empty optional.
    for (const auto& [delivery, text] : cases)
        EXPECT_EQ(EnterpriseState::memberCreateMessage(delivery), text) << delivery.value_or("none").toStdString();
}

struct BackendRefusalCase {
    const char* name;
    // Method and path serve twice: they script the failing answer and then count the requests that
    // reached that route.
    QString method;
    QString path;
    int status;
    QString code;
    std::function<void(EnterpriseState&)> act;
    std::function<std::optional<EnterpriseMessage>(EnterpriseState&)> slot;
    QString text;
};

// The backend refuses each company action in its envelope, under a status: the person reads the rule the
// code names, or the backend's own words, and never the status.
TEST_F(EnterpriseActionsTest, EveryActionTheBackendRefusesSaysTheRuleAndNeverTheStatus)
{
    const auto members = [](EnterpriseState& s) { return s.membersMessage(); };
    const auto policies = [](EnterpriseState& s) { return s.policiesMessage(); };
    const auto profile = [](EnterpriseState& s) { return s.accountMessage(); };
    const QString manage = "Only active Enterprise owners, admins, or HR members can manage company members.";
    // What the backend says is for the log: a refusal without a rule of its own reads as the kind of refusal.
    const QString words = "The backend keeps this as it is.";
    // The general text for a status of 400 or 422 whose code has no rule of its own.
    const QString refused = "The cloud refused the request.";
    // Active, with an id that needs no encoding, so changing or removing this member passes the
    // local checks and really reaches the backend.
    const EnterpriseMember bea = person("m2", "bea@northwind.example", "member", "active", QUuid(), QString("consultant"));
    EnterpriseProjectAccessPolicy policy;
    policy.id = "p1";
    EnterpriseAccountProfileDraft renamed;
    // Must differ from the name "Northwind" given to the account in each row, or the save would
    // stop locally for lack of changes.
    renamed.displayName = "Northwind Traders";
    // Codes with a rule give its text whatever the status. The others fall back on the status: 409
    // "member_locked" reads as a clash, 403 "policies_forbidden" as not allowed for the account,
    // 400 and 422 as refused. The profile load adds "Could not refresh Enterprise profile:"
    // because a profile is already held; the member load starts without a list and has no such
    // prefix.
    const BackendRefusalCase cases[] = {
        {"loadProfile", "GET", "enterprise/account", 403, "enterprise_profile_update_forbidden",
         [](auto& s) { s.loadAccountProfile(true, false); }, profile,
         "Could not refresh Enterprise profile: Only active Enterprise owners, admins, or HR members can update the "
         "company profile."},
        {"saveProfile", "PATCH", "enterprise/account", 422, "profile_invalid",
         [&](auto& s) { s.saveAccountProfile(renamed); }, profile, refused},
        {"loadMembers", "GET", "enterprise/members", 403, "enterprise_members_manage_forbidden",
         [](auto& s) { s.loadMembers({}, false); }, members, manage},
        {"addMember", "POST", "enterprise/members", 409, "enterprise_member_exists",
         [](auto& s) { s.createMember("bea@northwind.example", "member", QString("consultant")); }, members,
         "This person is already in the company member list."},
        {"addBeyondSeats", "POST", "enterprise/members", 409, "enterprise_seat_limit_reached",
         [](auto& s) { s.createMember("new@northwind.example", "member", {}); }, members,
         "Company seats are full. Remove a member or increase the Enterprise seat limit before adding another person."},
        {"changeMember", "PATCH", "enterprise/members/m2", 409, "member_locked",
         [&](auto& s) { s.updateMember(bea, QString("hr"), {}, {}); }, members,
         "This clashes with a change made elsewhere. Reload, then try again."},
        {"removeMember", "DELETE", "enterprise/members/m2", 403, "enterprise_members_manage_forbidden",
         [&](auto& s) { s.removeMember(bea); }, members, manage},
        {"searchCandidates", "GET", "enterprise/members", 400, "search_invalid",
         [](auto& s) { s.searchPolicyMembers("bea"); }, members, refused},
        {"loadPolicies", "GET", "enterprise/project-access-policies", 403, "policies_forbidden",
         [](auto& s) { s.loadPolicies(); }, policies, "The cloud does not allow this for your account."},
        {"createPolicy", "POST", "enterprise/project-access-policies", 409, "enterprise_member_not_active",
         [](auto& s) { s.createPolicy("m2", {}, "all_current", {}, YProjectMemberRole::member, {}); }, policies,
         "Workspace acceptance pending. Project access activates only after the invite is accepted."},
        {"disablePolicy", "DELETE", "enterprise/project-access-policies/p1", 409, "enterprise_member_required",
         [&](auto& s) { s.deletePolicy(policy); }, policies,
         "Add this person to company members first, then grant project access."},
    };
    for (const BackendRefusalCase& row : cases) {
        SCOPED_TRACE(row.name);
        state.reset();
        startInCompany();
        EnterpriseAccountProfile account;
        account.accountId = kAccount;
        // Needed for the profile row: without this permission the save would be refused locally
        // and the scripted answer would not be reached.
        account.canUpdateProfile = true;
        account.role = "admin";
        account.memberStatus = "active";
        account.companyProfile.displayName = "Northwind";
        company().setAccount(account);
        // Rows share routes, for example the two that add a member, so the answer is scripted anew
        // just before the action.
        backend.on(row.method, row.path, ScriptedReply::failure(row.status, row.code, words));

        row.act(company());

        // One request and no more also means that a refused action is not sent again by itself.
        ASSERT_EQ(backend.requests(row.method, row.path).size(), 1);
        const std::optional<EnterpriseMessage> said = row.slot(company());
        ASSERT_TRUE(said);
        EXPECT_EQ(said->text, row.text);
        EXPECT_EQ(said->kind, Kind::failure);
        // Guards against the status line or the backend's log sentence finding its way into the
        // text, even behind a prefix.
        EXPECT_FALSE(said->text.contains("HTTP")) << said->text.toStdString();
        EXPECT_FALSE(said->text.contains(words)) << said->text.toStdString();
    }
}

// ---- Replies applied ----

TEST_F(EnterpriseActionsTest, ALoadedProfileRewritesTheMembershipAndLoadsTheFirstMembers)
{
    // Starts with a role that cannot manage members, so the member request checked at the end has
    // to come from the rights in the loaded profile.
    startInCompany("member");
    backend.on("GET", "enterprise/account",
               ScriptedReply::envelope(QJsonObject{
                   {"enterprise", QJsonObject{{"account_id", kAccount},
                                              {"role", "HR"},
                                              {"can_update_profile", true},
                                              {"company_profile", QJsonObject{{"display_name", "Acme GmbH"}}},
                                              {"active_member_count", 2}}}}));
    // The seats differ on purpose from the count of 2 in the profile. The member reply arrives
    // later and must win, so the account ends with 1 active member.
    answerMembers({memberJson("m1", "zed@example.test"), memberJson("m2", "amy@example.test", "invited")},
                  {{"seats", QJsonObject{{"active_member_count", 1}, {"invited_member_count", 1}}}});

    // One call leads to two requests, as loading the profile goes on to load the first page of
    // members.
    company().loadAccountProfile(false, false);

    ASSERT_TRUE(company().account());
    EXPECT_EQ(accountMessage(), (EnterpriseMessage{"Enterprise profile loaded.", Kind::success}));
    // The company name is taken over from the profile's display name, in place of the "Acme" given
    // at the start.
    EXPECT_EQ(company().membership()->companyName, "Acme GmbH");
    // Stored as the backend spelled it; folding the case is left to the comparisons.
    EXPECT_EQ(company().membership()->role, "HR");
    EXPECT_TRUE(company().membership()->canUpdateProfile);
    // The active m1 precedes the invited m2 although "amy" sorts before "zed", so the status
    // outranks the address.
    EXPECT_EQ(ids(company().members()), (QStringList{"m1", "m2"}));
    EXPECT_EQ(company().account()->activeMemberCount, 1);
    EXPECT_EQ(company().membership()->invitedMemberCount, 1);
    EXPECT_EQ(requestsTo("GET", "enterprise/members"), 1);
}

TEST_F(EnterpriseActionsTest, AProfileOfAnotherCompanyLeavesTheMembershipAndGrantsNoMemberLoad)
{
    startInCompany();
    backend.on("GET", "enterprise/account",
               ScriptedReply::envelope(QJsonObject{{"enterprise", QJsonObject{{"account_id", "acct-2"}}}}));

    company().loadAccountProfile(false, false);

    // The foreign profile is stored as the account, but the membership keeps its own id and name
    // because the account ids do not match.
    EXPECT_EQ(company().account()->accountId, "acct-2");
    EXPECT_EQ(company().membership()->accountId, kAccount);
    EXPECT_EQ(company().membership()->companyName, "Acme");
    // The profile itself grants nothing, whatever the membership would.
    EXPECT_EQ(requestsTo("GET", "enterprise/members"), 0);
}

TEST_F(EnterpriseActionsTest, AReplyWithoutAProfileClearsTheCompanyAndAFailedRefreshKeepsIt)
{
    startInCompany();
    company().setMembers({person("m", "a@example.test")});
    // A successful envelope without "enterprise" is a definite answer that there is no managed
    // company, so the profile and members are dropped, unlike after a failure.
    backend.on("GET", "enterprise/account", ScriptedReply::envelope(QJsonObject{}));

    company().loadAccountProfile(false, false);
    EXPECT_FALSE(company().account());
    EXPECT_TRUE(company().members().isEmpty());
    EXPECT_EQ(accountMessage(), (EnterpriseMessage{"This account is not Enterprise-managed.", Kind::refusal}));

    // Puts a profile back, so that the failures that follow have something to keep.
    EnterpriseAccountProfile kept;
    kept.accountId = kAccount;
    company().setAccount(kept);
    backend.on("GET", "enterprise/account", ScriptedReply::failure(500, "boom", "Backend down"));
    company().loadAccountProfile(false, false);
    EXPECT_EQ(company().account(), kept);
    EXPECT_EQ(accountMessage().kind, Kind::failure);
    EXPECT_EQ(accountMessage().text, "Could not refresh Enterprise profile: The cloud ran into a problem. Try again later.");
    // The backend answered: its failure is the section's, not the connection's.
    EXPECT_FALSE(app().hasConnectionIssue());
    EXPECT_EQ(app().session()->lastBackendError(), std::nullopt);

    // No answer at all is the connection's.
    ScriptedReply dropped = ScriptedReply::envelope(QJsonObject{});
    // Makes the scripted reply count as no answer, in contrast to the status 500 before it, which
    // is an answer.
    dropped.dropConnection = true;
    backend.on("GET", "enterprise/account", dropped);
    company().loadAccountProfile(false, false);
    EXPECT_EQ(company().account(), kept);
    EXPECT_EQ(accountMessage().kind, Kind::failure);
    EXPECT_TRUE(app().hasConnectionIssue());
    EXPECT_EQ(app().session()->connectionState().kind, BackendConnectionState::Kind::offline);
    ASSERT_TRUE(app().session()->lastBackendError());
    // The section repeats the session's own error behind its prefix, so both places give the same
    // reason.
    EXPECT_EQ(accountMessage().text, "Could not refresh Enterprise profile: " + *app().session()->lastBackendError());
}

TEST_F(EnterpriseActionsTest, ASaveSendsTheChangesAndAReplyWithoutProfileIsAFailure)
{
    startSignedIn();
    EnterpriseAccountProfile profile;
    profile.accountId = kAccount;
    profile.canUpdateProfile = true;
    profile.companyProfile.displayName = "Acme";
    company().setAccount(profile);
    EnterpriseAccountProfileDraft draft = EnterpriseAccountProfileDraft::fromProfile(profile);
    // The only field that differs from the profile. It is trimmed before it is sent, and the
    // unchanged display name must stay out of the patch.
    draft.city = " Bonn ";
    backend.on("PATCH", "enterprise/account",
               ScriptedReply::envelope(QJsonObject{
                   {"enterprise", QJsonObject{{"account_id", kAccount},
                                              {"can_update_profile", true},
                                              {"company_profile", QJsonObject{{"display_name", "Acme"},
                                                                              {"address", QJsonObject{{"city", "Bonn"}}}}}}}}));

    company().saveAccountProfile(draft);

    ASSERT_EQ(requestsTo("PATCH", "enterprise/account"), 1);
    EXPECT_EQ(backend.requests("PATCH", "enterprise/account").first().json(),
              QJsonObject({{"address", QJsonObject{{"city", "Bonn"}}}}));
    EXPECT_EQ(company().account()->companyProfile.address.city, QString("Bonn"));
    EXPECT_EQ(accountMessage(), (EnterpriseMessage{"Enterprise profile saved.", Kind::success}));
    // The test applies no membership itself, so the company name seen here comes from the profile.
    EXPECT_EQ(company().membership()->companyName, "Acme");

    // The same route now succeeds without a profile in its answer. For a save that is a failure,
    // since there is nothing to confirm what was stored, whereas the same empty answer to a load
    // means that there is no company.
    backend.on("PATCH", "enterprise/account", ScriptedReply::envelope(QJsonObject{}));
    // Another change is needed, or the second save would be refused locally as empty.
    draft.city = "Köln";
    company().saveAccountProfile(draft);
    EXPECT_EQ(accountMessage(), (EnterpriseMessage{"The cloud's answer could not be read.", Kind::failure}));
    // The state keeps the last confirmed city; the draft's value is not taken over on a failed
    // save.
    EXPECT_EQ(company().account()->companyProfile.address.city, QString("Bonn"));
    // The saving flag has to fall on failure as well, or the section would stay busy.
    EXPECT_FALSE(company().activity().accountIsSaving);
    // The backend answered, if not as it should: the section says so, the connection stands.
    EXPECT_EQ(app().session()->lastBackendError(), std::nullopt);
    EXPECT_FALSE(app().hasConnectionIssue());
}

TEST_F(EnterpriseActionsTest, PagesMergeByIdInMemberOrderAndKeepTheirFiltersWithoutCursor)
{
    startInCompany();
    // Members are ordered by status first: the active m1, then both invited m3 entries, then the
    // removed m2.
    answerMembers({memberJson("m1", "Zed@example.test"), memberJson("m2", "bob@example.test", "removed"),
                   memberJson("m3", "amy@example.test", "invited"), memberJson("m3", "amy@example.test", "invited")},
                  {{"page", QJsonObject{{"limit", 4}, {"next_cursor", "c2"}, {"has_more", true}}}});

    company().loadMembers({QString("e"), {}, {}, {}, 4, {}}, false);

    // A page replacing the list keeps what the page itself repeats.
    EXPECT_EQ(ids(company().members()), (QStringList{"m1", "m3", "m3", "m2"}));
    EXPECT_EQ(company().membersPage(), (EnterpriseMembersPage{4, QString("c2"), true}));
    // The query is remembered without a cursor, so it can serve as the base for the next page or
    // for a fresh load.
    EXPECT_EQ(company().membersLastQuery(), (EnterpriseMemberListQuery{QString("e"), {}, {}, {}, 4, {}}));
    EXPECT_EQ(membersMessage(), (EnterpriseMessage{"Company members loaded.", Kind::success}));
    EXPECT_EQ(company().account(), std::nullopt);
    // The counts come from "seats" in the reply and not from the list, so an answer without seats
    // gives zero although m1 is active.
    EXPECT_EQ(company().membership()->activeMemberCount, 0);

    // The second page brings m2 back with a new status, adds m4 and has no "page" object, which
    // means that nothing follows.
    answerMembers({memberJson("m2", "bob@example.test", "active"), memberJson("m4", "al@example.test", "pending")});
    company().loadMoreMembers();

    // The next page reuses the limit and search of the first and adds the cursor that came with
    // it.
    EXPECT_EQ(backend.requests("GET", "enterprise/members").last().rawQuery, "limit=4&q=e&cursor=c2");
    // The newer m2 replaces the old entry instead of joining it, and moves up as it is active now.
    // It precedes m1 because "bob" sorts before "Zed" once case is ignored. The pending m4 comes
    // after the invited entries although "al" sorts before "amy".
    EXPECT_EQ(ids(company().members()), (QStringList{"m2", "m1", "m3", "m3", "m4"}));
    EXPECT_EQ(company().membersPage(), EnterpriseMembersPage{});

    // Nothing more to load: nothing is asked.
    company().loadMoreMembers();
    EXPECT_EQ(requestsTo("GET", "enterprise/members"), 2);
}

TEST_F(EnterpriseActionsTest, MemberRepliesReplaceTheirEntryAndSetTheCounts)
{
    startInCompany();
    EnterpriseAccountProfile profile;
    profile.accountId = kAccount;
    // A count that no scripted reply contains, so any later value shows that a reply has set it.
    profile.activeMemberCount = 9;
    company().setAccount(profile);
    answerMembers({memberJson("m1", "ann@example.test"), memberJson("m2", "bob@example.test")});
    company().loadMembers({}, false);
    backend.on("DELETE", "enterprise/members/m2",
               ScriptedReply::envelope(QJsonObject{{"member", memberJson("m2", "bob@example.test", "removed")},
                                                   {"seats", QJsonObject{{"active_member_count", 1}}}}));
    backend.on("POST", "enterprise/members",
               ScriptedReply::envelope(QJsonObject{{"member", memberJson("m3", "cy@example.test", "invited")},
                                                   {"email_delivery", "Sent"}}));

    // Index 1 is m2, as both members are active and "ann" sorts before "bob".
    company().removeMember(company().members().at(1));
    // A removed member stays in the list with its new status, as the reply returned the entry
    // rather than leaving it out.
    EXPECT_EQ(ids(company().members()), (QStringList{"m1", "m2"}));
    EXPECT_EQ(company().members().at(1).status, "removed");
    EXPECT_EQ(company().account()->activeMemberCount, 1);
    EXPECT_EQ(membersMessage(), (EnterpriseMessage{"Company member removed.", Kind::success}));

    company().createMember("cy@example.test", "member", {});
    // The invited m3 is sorted in between the active and the removed entry, not appended at the
    // end.
    EXPECT_EQ(ids(company().members()), (QStringList{"m1", "m3", "m2"}));
    // Without seats in the reply, both counts are zero.
    EXPECT_EQ(company().account()->activeMemberCount, 0);
    EXPECT_EQ(company().membership()->invitedMemberCount, 0);
    EXPECT_EQ(membersMessage().text, "Company invite created. The invitation e-mail was sent.");
}

TEST_F(EnterpriseActionsTest, AFailedChangeKeepsTheListAndSaysTheRule)
{
    startInCompany();
    answerMembers({memberJson("m1", "ann@example.test")});
    company().loadMembers({}, false);
    backend.on("POST", "enterprise/members",
               ScriptedReply::failure(409, "enterprise_member_exists", "Member already exists for this account."));
    // Scripted after the first load, so a list is already held when the refresh fails.
    backend.on("GET", "enterprise/members", ScriptedReply::failure(404, "not_found", "Nope"));

    company().createMember("ann@example.test", "member", {});
    EXPECT_EQ(membersMessage(), (EnterpriseMessage{"This person is already in the company member list.", Kind::failure}));
    company().loadMembers({}, false);
    // With a list on show, the text says that the refresh failed and then gives the reason; the
    // entries stay.
    EXPECT_EQ(membersMessage().text,
              "Could not refresh company members: Company member management is not available from this API build yet.");
    EXPECT_EQ(ids(company().members()), QStringList{"m1"});
    EXPECT_FALSE(company().activity().membersIsLoading);
    EXPECT_FALSE(company().activity().membersIsSaving);
    // Refusals show on their section; the application stays online.
    EXPECT_FALSE(app().hasConnectionIssue());
    EXPECT_EQ(app().session()->connectionState().kind, BackendConnectionState::Kind::online);

    // A change that got no answer marks the connection, and the next that goes through clears it.
    ScriptedReply dropped = ScriptedReply::envelope(QJsonObject{});
    dropped.dropConnection = true;
    backend.on("POST", "enterprise/members", dropped);
    company().createMember("cy@example.test", "member", {});
    EXPECT_TRUE(app().hasConnectionIssue());
    // Replaces the dropped answer, so the same call now succeeds and can clear the mark on the
    // connection.
    backend.on("POST", "enterprise/members",
               ScriptedReply::envelope(QJsonObject{{"member", memberJson("m3", "cy@example.test", "invited")}}));
    company().createMember("cy@example.test", "member", {});
    EXPECT_EQ(membersMessage().kind, Kind::success);
    EXPECT_FALSE(app().hasConnectionIssue());
    EXPECT_EQ(app().session()->connectionState().kind, BackendConnectionState::Kind::online);
}

TEST_F(EnterpriseActionsTest, PoliciesLoadInOrderAndDisablingFollowsTheReply)
{
    startInCompany();
    // The answer is out of order and ends with an entry that has an id but no member fields. That
    // entry is skipped without spoiling the others, and the rest are sorted by member name, giving
    // both of Bea's before Cy's.
    backend.on("GET", "enterprise/project-access-policies",
               ScriptedReply::envelope(QJsonObject{{"policies", QJsonArray{policyJson("p3", "Cy"), policyJson("p1", "Bea"),
                                                                           policyJson("p2", "Bea"), QJsonObject{{"id", "x"}}}}}));
    company().loadPolicies();
    EXPECT_EQ(ids(company().policies()), (QStringList{"p1", "p2", "p3"}));
    EXPECT_EQ(policiesMessage(), (EnterpriseMessage{"Project access policies loaded.", Kind::success}));

    struct DisableCase {
        const char* name;
        QJsonObject reply;
        QStringList left;
    };
    // The rows build on one another, so their order matters. With no policy in the reply, the
    // requested p1 goes. Next p2 is requested but the reply names p3 as disabled, so p3 goes and
    // p2 stays. Last, the reply returns p2 still active, and it remains in the list with the
    // values from the reply.
    const DisableCase cases[] = {
        {"noPolicyInReply", QJsonObject{}, {"p2", "p3"}},
        {"returnedDisabled", QJsonObject{{"policy", policyJson("p3", "Cy", 1700000000)}}, {"p2"}},
        {"returnedActive", QJsonObject{{"policy", policyJson("p2", "Al")}}, {"p2"}},
    };
    for (const DisableCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Reads the first policy afresh in each round, because the list shrinks along the way; the
        // route must be scripted before the call that uses it.
        backend.on("DELETE", "enterprise/project-access-policies/" + company().policies().first().id,
                   ScriptedReply::envelope(row.reply));
        company().deletePolicy(company().policies().first());
        EXPECT_EQ(ids(company().policies()), row.left);
        EXPECT_EQ(policiesMessage().text, "Project access policy disabled.");
    }
    // The name changed from "Bea" to "Al", which proves that the returned policy replaced the
    // stored one.
    EXPECT_EQ(company().policies().first().memberName, QString("Al"));

    // An answer without a policy still counts as created, but there is nothing to add, so the list
    // stays as it was.
    backend.on("POST", "enterprise/project-access-policies", ScriptedReply::envelope(QJsonObject{}));
    company().createPolicy("m", {}, "all_current_and_future", {}, YProjectMemberRole::member, {});
    EXPECT_EQ(ids(company().policies()), QStringList{"p2"});
    EXPECT_EQ(policiesMessage(), (EnterpriseMessage{"Project access policy created.", Kind::success}));
}

TEST_F(EnterpriseActionsTest, APageAskedWithOtherFiltersReplacesTheSlowerOneStillRunning)
{
    startInCompany();
    // Switches off the inline running that lets other tests read results right after a call. Two
    // loads can now overlap, and the test has to wait for them itself.
    inlineAsync.reset();
    backend.handle("GET", "enterprise/members", [](const RecordedRequest& request) {
        // Answers by search word: the old query takes 400 ms, so its reply comes in after the one
        // for the new query.
        const bool slow = request.rawQuery.contains("q=old");
        ScriptedReply reply = ScriptedReply::envelope(
            QJsonObject{{"members", QJsonArray{memberJson(slow ? "old" : "new", "a@example.test")}}});
        return slow ? std::move(reply).withDelay(std::chrono::milliseconds(400)) : reply;
    });

    company().loadMembers({QString("old"), {}, {}, {}, 25, {}}, false);
    // The same query as the one still running is not sent again, which is why three calls make two
    // requests.
    company().loadMembers({QString("old"), {}, {}, {}, 25, {}}, false);
    company().loadMembers({QString("new"), {}, {}, {}, 25, {}}, false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return requestsTo("GET", "enterprise/members") == 2; }, 5000));
    // Waits until the slow reply is in as well. Checking earlier could pass simply because the
    // outdated answer had not yet had its chance to overwrite the list.
    ASSERT_TRUE(asyncPool().waitForDone(5000));
    // Results reach the state through the event loop of this thread, so the queue has to be
    // drained before anything is read.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(ids(company().members()), QStringList{"new"});
    EXPECT_EQ(company().membersLastQuery().q, QString("new"));
    // Both loads are over, and the superseded one must not leave the flag set.
    EXPECT_FALSE(company().activity().membersIsLoading);
}

// ---- Opening the company settings ----

TEST_F(EnterpriseActionsTest, OpeningTheCompanySettingsAsksForATabAndAnAddress)
{
    startSignedIn();
    // A known starting module, so that staying there without a company and moving to the settings
    // with one can be told apart.
    app().navigation()->select(NavigationState::Module::projects);
    app().openEnterpriseManagement("access", " Ann@Example.TEST ");
    EXPECT_EQ(app().navigation()->selected(), NavigationState::Module::projects);
    EXPECT_EQ(company().requestedTab(), "");

    EnterpriseBillingSummary summary;
    summary.accountId = kAccount;
    company().applyMembership(summary);
    // An address overrides the requested tab: "access" becomes "members", where the trimmed,
    // lower-case address is filled in.
    app().openEnterpriseManagement("access", " Ann@Example.TEST ");
    EXPECT_EQ(company().requestedTab(), "members");
    EXPECT_EQ(company().memberPrefillEmail(), "ann@example.test");
    EXPECT_EQ(app().navigation()->selected(), NavigationState::Module::settings);
    EXPECT_EQ(app().navigation()->settingsPage(), "enterprise");

    // A blank address counts as none. The requested tab stands, and the address left from the call
    // before is cleared rather than offered again.
    app().openEnterpriseManagement("access", "   ");
    EXPECT_EQ(company().requestedTab(), "access");
    EXPECT_EQ(company().memberPrefillEmail(), "");

    app().openEnterpriseManagement();
    EXPECT_EQ(company().requestedTab(), "access");
}

TEST_F(EnterpriseActionsTest, TheDemoClearsTheCompanyWithoutAskingTheBackend)
{
    startInCompany();
    company().setMembers({person("m", "a@example.test")});
    // Set after the company and its member are in place, so there is something to clear when the
    // profile is loaded.
    demo = true;
    company().loadAccountProfile(true, false);
    EXPECT_TRUE(company().members().isEmpty());
    // Clearing in the demo is silent, in contrast to a backend answer without a profile, which
    // says that the account is not managed.
    EXPECT_EQ(company().accountMessage(), std::nullopt);
    EXPECT_EQ(backend.requests().size(), 0);
}

} // namespace
} // namespace yorvane::test
