/*
 * Checks how enterprise roles, statuses and labels are normalised, and how an edited company
 * profile becomes a patch. Role and status texts go through the account, the membership summary
 * and the static member helpers, which do not all clean their input alike. The draft tests start
 * from a shared sample profile, edit a draft of it, and compare the patch worked out against that
 * same profile. Most checks are table rows, so a new case is usually one more row.
 */
#include "model/enterprise/enterprise_account_profile.h"
#include "model/enterprise/enterprise_account_profile_draft.h"
#include "model/enterprise/enterprise_billing_summary.h"
#include "model/enterprise/enterprise_member.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

// One role and status pair with two sets of expected results, because the account and the summary
// may read the same text differently.
struct RoleCase {
    const char* name;
    QString role;
    QString status;
    bool accountManages;
    QString accountLabel;
    bool summaryManages;
    QString summaryLabel;
};

TEST(EnterpriseRolesTest, TheAccountAndTheMembershipNormaliseRolesAndStatusesEachTheirOwnWay)
{
    // Both sides ignore case, outer spaces, hyphens and underscores. They part on two points: the
    // account also strips tabs and line breaks but keeps dots, while the summary drops dots but
    // keeps tabs and line breaks. So "H.R." is Member for the account and HR for the summary, and
    // "\tadmin" is Admin for the account and Member for the summary. Making the two share one
    // normaliser would break these rows.
    const RoleCase cases[] = {
        {"paddedAdmin", " Admin ", "ACTIVE", true, "Admin", true, "Admin"},
        {"tabbedAdmin", "\tadmin", "active", true, "Admin", false, "Member"},
        {"hyphenatedHr", "H-R", "active", true, "HR", true, "HR"},
        {"underscoredHr", "h_r", "active", true, "HR", true, "HR"},
        {"dottedHr", "H.R.", "active", false, "Member", true, "HR"},
        {"adminWithLineBreak", "admin\n", "active", true, "Admin", false, "Member"},
        {"statusWithDot", "owner", "Active.", false, "Owner", true, "Owner"},
        {"invitedOwner", "owner", "invited", false, "Owner", false, "Owner"},
        {"emptyRole", "", "active", false, "Member", false, "Member"},
        {"plainMember", "member", "active", false, "Member", false, "Member"},
    };
    for (const RoleCase& row : cases) {
        SCOPED_TRACE(row.name);
        EnterpriseAccountProfile account;
        account.role = row.role;
        account.memberStatus = row.status;
        EnterpriseBillingSummary summary;
        summary.role = row.role;
        summary.memberStatus = row.status;

        // Managing needs both a managing role and an active status, while the label depends on the
        // role alone: an invited owner is still labelled Owner but cannot manage.
        EXPECT_EQ(account.canManageByRole(), row.accountManages);
        EXPECT_EQ(account.roleLabel(), row.accountLabel);
        EXPECT_EQ(summary.canManageByRole(), row.summaryManages);
        EXPECT_EQ(summary.roleLabel(), row.summaryLabel);
    }
}

TEST(EnterpriseRolesTest, AMembershipMadeFromAnAccountIsManagedAndCannotLeave)
{
    EnterpriseAccountProfile account;
    account.accountId = "acct-1";
    account.workspaceId = "ws-1";
    account.role = "Admin";
    account.memberStatus = "active";
    account.canUpdateProfile = true;
    account.companyProfile.displayName = "Acme";
    account.companyProfile.taxId = QString("T-1");
    account.activeMemberCount = 4;

    const EnterpriseBillingSummary summary = EnterpriseBillingSummary::fromProfile(account);

    EXPECT_EQ(summary.accountId, "acct-1");
    EXPECT_EQ(summary.workspaceId, "ws-1");
    EXPECT_EQ(summary.companyName, "Acme");
    EXPECT_EQ(summary.companyProfile, account.companyProfile);
    EXPECT_EQ(summary.role, "Admin");
    EXPECT_TRUE(summary.canUpdateProfile);
    EXPECT_EQ(summary.activeMemberCount, 4);
    // The account's invited count was not set, and it must arrive as absent, not as zero.
    EXPECT_EQ(summary.invitedMemberCount, std::nullopt);
    // Neither flag is set on the account above; the conversion itself decides them.
    EXPECT_TRUE(summary.managedByCompany);
    EXPECT_FALSE(summary.canSelfLeave);
}

struct LabelCase {
    QString input;
    QString expected;
};

TEST(EnterpriseMemberLabelsTest, RolesFunctionsAndStatusesHaveTheirLabelsAndColours)
{
    // Separators are dropped inside a word too, so "ad-min" reads as Admin. An unknown role such
    // as "manager" and an empty one both fall back to Member.
    const LabelCase roles[] = {{"h_r", "HR"},       {"H-R", "HR"},   {" hr ", "HR"},       {"manager", "Member"},
                               {"", "Member"},      {"OWNER", "Owner"}, {"ad-min", "Admin"}};
    for (const LabelCase& row : roles)
        EXPECT_EQ(EnterpriseMember::roleLabel(row.input), row.expected) << row.input.toStdString();

    // Unlike roles, an unknown function is not replaced by a default: its words are capitalised,
    // so "project_lead" gives "Project Lead" and an empty text stays empty. Known functions are
    // matched without separators first, which is why "account_ant" gives Accountant and not two
    // words. A tab also starts a new word and is kept in the result.
    const LabelCase functions[] = {
        {"ACCOUNTANT", "Accountant"}, {"account_ant", "Accountant"}, {"other", "Other"},
        {"project_lead", "Project Lead"}, {"none", "None"},          {"", ""},
        {"sALES\tlead", "Sales\tLead"},   {" Client ", "Client"},
    };
    for (const LabelCase& row : functions)
        EXPECT_EQ(EnterpriseMember::jobFunctionLabel(row.input), row.expected) << row.input.toStdString();

    const LabelCase statuses[] = {{"Suspended ", "warning"}, {"pending", "textSecondary"}, {"ACTIVE", "success"},
                                  {"in_vited", "info"},      {" removed", "textTertiary"}};
    for (const LabelCase& row : statuses)
        EXPECT_EQ(EnterpriseMember::statusToken(row.input), row.expected) << row.input.toStdString();
}

TEST(EnterpriseMemberLabelsTest, TheFixedListsKeepTheirOrderAndTheOwnerIsNotAssignable)
{
    // QStringList compares position by position, so a reordered list fails here as surely as a
    // missing entry.
    EXPECT_EQ(EnterpriseMember::roles(), (QStringList{"member", "hr", "admin", "owner"}));
    EXPECT_EQ(EnterpriseMember::assignableRoles(), (QStringList{"member", "hr", "admin"}));
    EXPECT_EQ(EnterpriseMember::jobFunctions(), (QStringList{"accountant", "developer", "designer", "consultant",
                                                             "client", "contractor", "other"}));
    EXPECT_EQ(EnterpriseMember::statuses(), (QStringList{"active", "invited", "suspended", "removed"}));
}

// ---- Draft and patch ----

EnterpriseAccountProfile acme()
{
    // Only the name, legal name and country are filled in. The other details stay unset, which
    // lets the rows below tell clearing a value from leaving an empty one alone.
    EnterpriseAccountProfile profile;
    profile.companyProfile.displayName = "Acme";
    profile.companyProfile.legalName = QString("Acme Ltd");
    profile.companyProfile.address.country = QString("DE");
    return profile;
}

using Field = EnterpriseAccountProfileField;
using Line = EnterpriseCompanyAddressField;

// The expected patch has two parts, company fields first and address lines second. A std::nullopt
// inside either part means that the value is cleared.
struct PatchCase {
    const char* name;
    std::function<void(EnterpriseAccountProfileDraft&)> edit;
    EnterpriseAccountProfilePatch expected;
    bool valid = true;
};

TEST(EnterpriseProfileDraftTest, ThePatchNamesOnlyWhatChangedOnceTrimmed)
{
    const PatchCase cases[] = {
        {"untouched", [](auto&) {}, {}},
        {"paddedOnly",
         [](auto& d) {
             d.displayName = "  Acme\n";
             d.legalName = " Acme Ltd ";
         },
         {}},
        {"legalNameEmptied", [](auto& d) { d.legalName = ""; }, {{{Field::legalName, std::nullopt}}, {}}},
        {"spacesInAnEmptyPhone", [](auto& d) { d.phone = "   "; }, {}},
        {"onlyTheCity", [](auto& d) { d.city = " Bonn "; }, {{}, {{Line::city, QString("Bonn")}}}},
        {"everyLineCleared",
         [](auto& d) {
             // Six lines are emptied, but acme() has only a country, so the patch holds that
             // single entry.
             d.addressLine1 = d.addressLine2 = d.city = d.region = d.postalCode = d.country = "";
         },
         {{}, {{Line::country, std::nullopt}}}},
        {"nameInOtherCase", [](auto& d) { d.displayName = "ACME"; }, {{{Field::displayName, QString("ACME")}}, {}}},
        {"blankName", [](auto& d) { d.displayName = "   "; }, {{{Field::displayName, QString("")}}, {}}, false},
        {"newWebsiteAndTax",
         [](auto& d) {
             d.website = "acme.test";
             d.taxId = " DE1 ";
         },
         {{{Field::website, QString("acme.test")}, {Field::taxId, QString("DE1")}}, {}}},
    };
    for (const PatchCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh draft, so one row's edit cannot reach the next.
        EnterpriseAccountProfileDraft draft = EnterpriseAccountProfileDraft::fromProfile(acme());
        row.edit(draft);

        // Texts are trimmed before they are compared: "  Acme\n" equals the stored "Acme" and
        // yields no change. An emptied legal name becomes std::nullopt, but a blank display name
        // becomes an empty text and makes the draft invalid. The patch is still produced in that
        // case, so validity is checked separately.
        EXPECT_EQ(draft.patch(acme()), row.expected);
        EXPECT_EQ(draft.isValid(), row.valid);
    }
}

TEST(EnterpriseProfileDraftTest, ADraftOfACompanyWithoutDetailsHoldsEmptyTextsAndNoChange)
{
    EnterpriseAccountProfile bare;
    const EnterpriseAccountProfileDraft draft = EnterpriseAccountProfileDraft::fromProfile(bare);

    EnterpriseAccountProfileDraft expected;
    // A profile without details already supplies "Company" as its name; the remaining draft
    // members match a default draft. Comparing with the same profile must not report that name as
    // an edit.
    expected.displayName = "Company";
    EXPECT_EQ(draft, expected);
    EXPECT_TRUE(draft.patch(bare).isEmpty());
}

TEST(EnterpriseProfileDraftTest, FieldKeysAreReadExactly)
{
    // Keys, unlike roles, are matched as they stand, with no change of case and no handling of
    // underscores.
    EXPECT_EQ(fromWireString<EnterpriseAccountProfileField>(u"displayName"), Field::displayName);
    EXPECT_EQ(fromWireString<EnterpriseAccountProfileField>(u"DisplayName"), std::nullopt);
    EXPECT_EQ(fromWireString<EnterpriseAccountProfileField>(u"display_name"), std::nullopt);
    EXPECT_EQ(fromWireString<EnterpriseCompanyAddressField>(u"postalCode"), Line::postalCode);
}

} // namespace
} // namespace yorvane
