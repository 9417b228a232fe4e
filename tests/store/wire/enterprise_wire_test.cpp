/*
 * Reads enterprise accounts, memberships, members, seats and access policies, first as wire
 * records and then as models. The records mirror the reply, so absent fields stay absent and a
 * wrong type anywhere throws. The conversions to models apply the rules: they fill defaults, trim
 * some texts and leave others as sent, and return nothing for members or policies without their
 * required ids and address. Small helpers run text through key conversion, decoding and toModel(),
 * so most model checks fit on one line.
 */
#include "core/error.h"
#include "core/json.h"
#include "store/wire/enterprise_wire.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

// The records look up camel-case keys, so the conversion has to come before fromJson. It works at
// every depth, which the address fields below depend on.
QJsonObject reply(const QByteArray& text) { return json::camelCaseKeys(json::parseObject(text)); }

TEST(EnterpriseWire, KeysReadInEitherSpellingAndUnknownKeysAreIgnoredAtEveryDepth)
{
    // line_1 and line1 end as the same key, so an underscore before a digit is removed like any
    // other. The unknown x holds a nested object, to show that its content is not looked at.
    const auto snake = EnterpriseCompanyProfileDTO::fromJson(reply(
        R"({"display_name":"Acme","tax_id":"T1","address":{"postal_code":"123","line_1":"Main"},"x":{"y":[1]}})"));
    const auto camel = EnterpriseCompanyProfileDTO::fromJson(
        reply(R"({"displayName":"Acme","taxId":"T1","address":{"postalCode":"123","line1":"Main","extra":null}})"));
    EXPECT_EQ(snake, camel);
    EXPECT_EQ(snake.address->postalCode, QString("123"));
    EXPECT_EQ(snake.address->line1, QString("Main"));
    // A key that begins with a capital is neither spelling. It counts as unknown, so the name
    // stays absent and nothing is thrown.
    EXPECT_EQ(EnterpriseCompanyProfileDTO::fromJson(reply(R"({"DisplayName":"Acme"})")).displayName, std::nullopt);
}

TEST(EnterpriseWire, ResponsesWithoutTheirObjectDecodeWithItAbsent)
{
    EXPECT_FALSE(EnterpriseAccountProfileResponseDTO::fromJson(reply(R"({"enterprise":null})")).enterprise);
    EXPECT_FALSE(EnterpriseAccountProfileResponseDTO::fromJson(reply(R"({})")).enterprise);

    // An empty list must stay distinct from a missing one: the first says that there are no
    // members, the second that none were sent.
    const auto empty = EnterpriseMembersResponseDTO::fromJson(reply(R"({"members":[]})"));
    ASSERT_TRUE(empty.members);
    EXPECT_TRUE(empty.members->isEmpty());
    EXPECT_FALSE(EnterpriseMembersResponseDTO::fromJson(reply(R"({"seats":{}})")).members);

    // Absent permissions and an empty permissions object are told apart in the record, although no
    // single permission is set in either.
    const auto policy = EnterpriseProjectAccessPolicySummaryDTO::fromJson(reply(R"({"id":"p"})"));
    EXPECT_FALSE(policy.permissions);
    const auto emptyPermissions = EnterpriseProjectAccessPolicySummaryDTO::fromJson(reply(R"({"permissions":{}})"));
    EXPECT_EQ(emptyPermissions.permissions, ProjectSectionPermissionsDTO{});
}

// One row of a failure table: the name goes into the trace, and the text is the reply to decode.
struct BadReply {
    const char* name;
    QByteArray text;
};

TEST(EnterpriseWire, AValueOfTheWrongTypeAnywhereFailsTheWholeReply)
{
    // Member ids are strict text here, so 7 is refused, and "true" in quotes is no boolean. A
    // limit of 2.5 fails instead of being cut to 2. Rows such as the one with seats leave members
    // out, which is legal, so that value is what throws.
    const BadReply members[] = {
        {"managedAsText", R"({"members":[{"id":"m","managed":"true"}]})"},
        {"idAsNumber", R"({"members":[{"id":7,"email":"a@x.test"}]})"},
        {"badDate", R"({"members":[{"id":"m","joined_at":"yesterday"}]})"},
        {"fractionalLimit", R"({"page":{"limit":2.5}})"},
        {"seatsAsArray", R"({"seats":[]})"},
        {"membersAsObject", R"({"members":{}})"},
    };
    for (const BadReply& row : members) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(EnterpriseMembersResponseDTO::fromJson(reply(row.text)), DecodingError);
    }
    // The first entry of project_ids is valid text and the second is a number, so the list has to
    // be checked beyond its first item.
    const BadReply others[] = {
        {"projectIdNumber", R"({"policies":[{"id":"p","project_ids":["x",3]}]})"},
        {"permissionText", R"({"policies":[{"id":"p","permissions":{"notes":"yes"}}]})"},
    };
    for (const BadReply& row : others) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(EnterpriseProjectAccessPoliciesResponseDTO::fromJson(reply(row.text)), DecodingError);
    }
    // The bad city sits three objects below the root, and the error still reaches the caller
    // instead of leaving an empty address.
    EXPECT_THROW(EnterpriseAccountProfileResponseDTO::fromJson(reply(R"({"enterprise":{"company_profile":{"address":{"city":1}}}})")),
                 DecodingError);
    // The number 1 does not pass for true.
    EXPECT_THROW(EnterpriseBillingSummaryDTO::fromJson(reply(R"({"can_self_leave":1})")), DecodingError);
}

TEST(EnterpriseWire, DatesReadSecondsAndMillisecondsAlike)
{
    // 1700000000 seconds and 1700000000000 milliseconds are both 2023-11-14 22:13:20 UTC, the
    // instant that the third reply gives as text.
    const auto seconds = EnterpriseMemberSummaryDTO::fromJson(reply(R"({"joined_at":1700000000})"));
    const auto millis = EnterpriseMemberSummaryDTO::fromJson(reply(R"({"joined_at":1700000000000})"));
    const auto text = EnterpriseMemberSummaryDTO::fromJson(reply(R"({"joined_at":"2023-11-14T22:13:20Z"})"));
    EXPECT_EQ(seconds.joinedAt, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    EXPECT_EQ(millis.joinedAt, seconds.joinedAt);
    EXPECT_EQ(text.joinedAt, seconds.joinedAt);
}

// ---- Conversions ----

EnterpriseAccountProfile account(const QByteArray& text)
{
    // toModel() takes and returns an optional. A record is always passed in here, which is what
    // the unchecked dereference relies on; a missing record would give an empty result.
    return *EnterpriseAccountProfileDTO::toModel(EnterpriseAccountProfileDTO::fromJson(reply(text)));
}

EnterpriseBillingSummary summary(const QByteArray& text)
{
    return *EnterpriseBillingSummaryDTO::toModel(EnterpriseBillingSummaryDTO::fromJson(reply(text)));
}

TEST(EnterpriseWireModel, TheAccountFillsItsDefaultsAndTrimsTheCompanyDetailsOnly)
{
    EXPECT_EQ(EnterpriseAccountProfileDTO::toModel(std::nullopt), std::nullopt);

    // An account without a status counts as active, whereas a member without one counts as invited
    // further down. The two defaults are not interchangeable.
    const EnterpriseAccountProfile bare = account("{}");
    EXPECT_EQ(bare.role, "member");
    EXPECT_EQ(bare.memberStatus, "active");
    EXPECT_FALSE(bare.canUpdateProfile);
    EXPECT_FALSE(bare.canManageByRole());
    // The defaults come from the model itself: a company profile that was not sent equals a
    // default-constructed one, whose name is "Company".
    EXPECT_EQ(bare.companyProfile, EnterpriseCompanyProfile{});
    EXPECT_EQ(bare.companyProfile.displayName, "Company");

    // Only the company details are trimmed; the account id and the role keep their spaces. A
    // detail that is blank after trimming becomes absent, except the display name, which falls
    // back to "Company".
    const EnterpriseAccountProfile full = account(
        R"({"account_id":" a1 ","role":" Admin ","company_profile":{"display_name":"   ","legal_name":"  ",
            "phone":" 123 ","address":{"city":"  ","country":" DE "}},"active_member_count":3})");
    EXPECT_EQ(full.accountId, " a1 ");
    EXPECT_EQ(full.role, " Admin ");
    EXPECT_EQ(full.companyProfile.displayName, "Company");
    EXPECT_EQ(full.companyProfile.legalName, std::nullopt);
    EXPECT_EQ(full.companyProfile.phone, QString("123"));
    EXPECT_EQ(full.companyProfile.address.city, std::nullopt);
    EXPECT_EQ(full.companyProfile.address.country, QString("DE"));
    EXPECT_EQ(full.activeMemberCount, 3);
    // A count that was not sent stays unknown and does not become 0.
    EXPECT_EQ(full.invitedMemberCount, std::nullopt);
}

TEST(EnterpriseWireModel, TheMembershipTakesItsNameAndUpdateRightByRule)
{
    EXPECT_EQ(EnterpriseBillingSummaryDTO::toModel(std::nullopt), std::nullopt);

    // The role is compared without regard to case. An owner gets the right to update the profile
    // when the reply does not mention it, but an explicit false wins over the role.
    const EnterpriseBillingSummary owner = summary(R"({"role":"OWNER"})");
    EXPECT_TRUE(owner.canUpdateProfile);
    EXPECT_TRUE(owner.managedByCompany);
    EXPECT_FALSE(owner.canSelfLeave);
    EXPECT_FALSE(summary(R"({"role":"OWNER","can_update_profile":false})").canUpdateProfile);
    EXPECT_FALSE(summary(R"({})").canUpdateProfile);
    // An invited admin does not get the right, so the role on its own does not decide.
    EXPECT_FALSE(summary(R"({"role":"admin","member_status":"invited"})").canUpdateProfile);

    // A blank name falls back to "Company", but no profile is made up for it: the profile stays
    // absent.
    const EnterpriseBillingSummary blankName = summary(R"({"company_name":"  "})");
    EXPECT_EQ(blankName.companyName, "Company");
    EXPECT_EQ(blankName.companyProfile, std::nullopt);

    // A profile with a blank display name borrows the trimmed company name, here "Acme", before
    // the general default comes into play.
    const EnterpriseBillingSummary named = summary(R"({"company_name":" Acme ","company_profile":{"display_name":" "}})");
    EXPECT_EQ(named.companyName, "Acme");
    ASSERT_TRUE(named.companyProfile);
    EXPECT_EQ(named.companyProfile->displayName, "Acme");

    // When both names are given, the display name of the profile replaces the company name.
    const EnterpriseBillingSummary detailsWin
        = summary(R"({"company_name":"Acme","company_profile":{"display_name":"Acme GmbH"}})");
    EXPECT_EQ(detailsWin.companyName, "Acme GmbH");
}

// Leaves the optional unopened, since an empty result is the expected answer for incomplete
// members.
std::optional<EnterpriseMember> member(const QByteArray& text)
{
    return EnterpriseMemberSummaryDTO::fromJson(reply(text)).toModel();
}

TEST(EnterpriseWireModel, MembersNeedAnIdAndAnAddressAndKeepTheRestAsSent)
{
    // The id and the email are checked after trimming, so spaces or a line break count as missing.
    // Such a member is left out without an error.
    EXPECT_EQ(member(R"({"email":"a@x.test"})"), std::nullopt);
    EXPECT_EQ(member(R"({"id":"  ","email":"a@x.test"})"), std::nullopt);
    EXPECT_EQ(member(R"({"id":"m1"})"), std::nullopt);
    EXPECT_EQ(member(R"({"id":"m1","email":" \n"})"), std::nullopt);

    // The address is trimmed but keeps its capitals, so code that compares addresses has to deal
    // with case itself.
    const EnterpriseMember bare = *member(R"({"id":" m1 ","email":"  Ann@Example.TEST "})");
    EXPECT_EQ(bare.id, "m1");
    EXPECT_EQ(bare.email, "Ann@Example.TEST");
    EXPECT_EQ(bare.role, "member");
    EXPECT_EQ(bare.status, "invited");
    EXPECT_TRUE(bare.managed);
    EXPECT_EQ(bare.userId, std::nullopt);

    // A user id that is no UUID is dropped while the member stays. The form in braces is refused
    // as well, although QUuid can read it, and upper case is accepted.
    EXPECT_EQ(member(R"({"id":"m","email":"a@x.test","user_id":"not-a-uuid"})")->userId, std::nullopt);
    EXPECT_EQ(member(R"({"id":"m","email":"a@x.test","user_id":"{7d444840-9dc0-11d1-b245-5ffdce74fad2}"})")->userId,
              std::nullopt);
    EXPECT_EQ(member(R"({"id":"m","email":"a@x.test","user_id":"7D444840-9DC0-11D1-B245-5FFDCE74FAD2"})")->userId,
              QUuid("7d444840-9dc0-11d1-b245-5ffdce74fad2"));
    // The name and the job function are trimmed, and a blank one becomes absent. The role and the
    // status pass through unchanged, so " HR " keeps its spaces.
    const EnterpriseMember named
        = *member(R"({"id":"m","email":"a@x.test","name":" Ann ","job_function":"  ","role":" HR ","status":"Active"})");
    EXPECT_EQ(named.name, QString("Ann"));
    EXPECT_EQ(named.jobFunction, std::nullopt);
    EXPECT_EQ(named.role, " HR ");
    EXPECT_EQ(named.status, "Active");
}

TEST(EnterpriseWireModel, SeatsAndPagesDefaultToNothingMore)
{
    // Missing seats mean zero for both counts, and a single missing count is zero without touching
    // the other.
    EXPECT_EQ(EnterpriseSeatSummaryDTO::toModel(std::nullopt), (EnterpriseSeatSummary{0, 0}));
    EXPECT_EQ(EnterpriseSeatSummaryDTO::toModel(EnterpriseSeatSummaryDTO::fromJson(reply(R"({"active_member_count":4})"))),
              (EnterpriseSeatSummary{4, 0}));
    EXPECT_EQ(EnterpriseMembersPageDTO::toModel(std::nullopt), EnterpriseMembersPage{});
    // A blank cursor becomes absent, so the page equals the default one. Passed on as text, it
    // would look like a further page to ask for.
    EXPECT_EQ(EnterpriseMembersPageDTO::toModel(EnterpriseMembersPageDTO::fromJson(reply(R"({"next_cursor":"  "})"))),
              EnterpriseMembersPage{});
    EXPECT_EQ(EnterpriseMembersPageDTO::toModel(
                  EnterpriseMembersPageDTO::fromJson(reply(R"({"limit":10,"next_cursor":" c2 ","has_more":true})"))),
              (EnterpriseMembersPage{10, QString("c2"), true}));
}

// Empty when a policy lacks one of its ids or the address. The checks below that dereference it
// directly therefore build on a text that has all three.
std::optional<EnterpriseProjectAccessPolicy> policy(const QByteArray& text)
{
    return EnterpriseProjectAccessPolicySummaryDTO::fromJson(reply(text)).toModel();
}

TEST(EnterpriseWireModel, PoliciesNeedTheirIdsAndAddressAndReadTheirGrantStrictly)
{
    EXPECT_EQ(policy(R"({"member_id":"m","member_email":"a@x.test"})"), std::nullopt);
    EXPECT_EQ(policy(R"({"id":"p","member_email":"a@x.test"})"), std::nullopt);
    EXPECT_EQ(policy(R"({"id":"p","member_id":"m","member_email":"  "})"), std::nullopt);

    // The fragment has no braces, so each check can append a field with a leading comma and close
    // the object itself.
    const QByteArray base = R"("id":" p ","member_id":" m ","member_email":" a@x.test ")";
    const EnterpriseProjectAccessPolicy bare = *policy("{" + base + "}");
    EXPECT_EQ(bare.id, "p");
    EXPECT_EQ(bare.memberId, "m");
    EXPECT_EQ(bare.memberEmail, "a@x.test");
    EXPECT_EQ(bare.jobFunction, "other");
    EXPECT_EQ(bare.projectScope, "selected");
    EXPECT_EQ(bare.projectRole, YProjectMemberRole::member);
    // Tasks come first in this list, notes second and docs last. With no permissions sent, tasks
    // alone are granted.
    EXPECT_EQ(bare.permissions, (YProjectSectionPermissions{true, false, false, false, false, false}));
    EXPECT_TRUE(bare.projectIds.isEmpty());

    // An unreadable project id is skipped and the valid ones are kept, so the policy covers fewer
    // projects instead of failing.
    EXPECT_EQ(policy("{" + base + R"(,"project_ids":["7d444840-9dc0-11d1-b245-5ffdce74fad2","nope"]})")->projectIds,
              QList<QUuid>{QUuid("7d444840-9dc0-11d1-b245-5ffdce74fad2")});
    // Roles match exactly: "Manager" with a capital is not recognised and falls back to member,
    // the default role.
    EXPECT_EQ(policy("{" + base + R"(,"project_role":"Manager"})")->projectRole, YProjectMemberRole::member);
    EXPECT_EQ(policy("{" + base + R"(,"project_role":"manager"})")->projectRole, YProjectMemberRole::manager);
    // Tasks were not mentioned and keep their default of true, so the notes permission is added to
    // it. In the next check an explicit false takes tasks away, and docs stand alone.
    EXPECT_EQ(policy("{" + base + R"(,"permissions":{"notes":true}})")->permissions,
              (YProjectSectionPermissions{true, true, false, false, false, false}));
    EXPECT_EQ(policy("{" + base + R"(,"permissions":{"tasks":false,"docs":true}})")->permissions,
              (YProjectSectionPermissions{false, false, false, false, false, true}));
}

} // namespace
} // namespace yorvane
