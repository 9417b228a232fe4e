/*
 * Checks the company side of the app's state at two levels. The plain tests call the two sort
 * functions and applyMembership on values built in place, without an app or a backend. The fixture
 * tests drive a whole app: one asks when the company settings may open, the other what is left
 * after a sign-out. In the sign-out test the token and the scripted replies have to be in place
 * before start(), because the session and the cloud usage are expected right after it.
 */
#include "app_state_fixture.h"

#include "features/auth/auth_flow_model.h"

namespace yorvane::test {
namespace {

EnterpriseMember member(const QString& id, const QString& email, const QString& status)
{
    EnterpriseMember out;
    out.id = id;
    out.email = email;
    out.status = status;
    return out;
}

// An absent name and a blank one are different inputs, std::nullopt and a string of spaces, and
// both have to end up sorted by the address.
EnterpriseProjectAccessPolicy policy(const QString& id, const std::optional<QString>& name, const QString& email)
{
    EnterpriseProjectAccessPolicy out;
    out.id = id;
    out.memberName = name;
    out.memberEmail = email;
    return out;
}

QStringList emails(const QList<EnterpriseMember>& members)
{
    QStringList out;
    for (const EnterpriseMember& member : members)
        out.append(member.email);
    return out;
}

TEST(EnterpriseStateTest, MembersGoByStatusThenByAddressIgnoringCase)
{
    // Expected rank: active, invited, suspended, removed, then a status that is not recognised.
    // The text is matched loosely: " Removed " counts despite its spaces and "in-vited" despite
    // its hyphen. Inside a rank the address decides, so id 7 (Amy) comes before id 3 (cy) although
    // it was added later.
    QList<EnterpriseMember> members{
        member("1", "zed@example.test", "Something else"), member("2", "bob@example.test", " Removed "),
        member("3", "cy@example.test", "in-vited"),        member("4", "Al@example.test", "SUSPENDED"),
        member("5", "al@example.test", "Suspended"),       member("6", "dee@example.test", "ACTIVE"),
        member("7", "Amy@example.test", "invited"),
    };

    EnterpriseState::sortMembers(members, QStringLiteral("en_GB"));

    // The two "al" addresses compare as the same and keep their order.
    EXPECT_EQ(emails(members), (QStringList{"dee@example.test", "Amy@example.test", "cy@example.test", "Al@example.test",
                                            "al@example.test", "bob@example.test", "zed@example.test"}));
}

TEST(EnterpriseStateTest, PoliciesGoByMemberNameOrAddressAndTheSameTextByItsId)
{
    QList<EnterpriseProjectAccessPolicy> policies{
        policy("p9", QString("  "), "carl@example.test"), policy("p5", QString(" Bea "), "x@example.test"),
        policy("p3", std::nullopt, "Bea"),                policy("p2", QString("bea"), "y@example.test"),
        policy("p1", QString("Bea"), "z@example.test"),   policy("p4", QString("Adam"), "w@example.test"),
    };

    EnterpriseState::sortPolicies(policies, QStringLiteral("en_GB"));

    QStringList ids;
    for (const EnterpriseProjectAccessPolicy& policy : policies)
        ids.append(policy.id);
    // "Bea" three times over (a trimmed name, an address, a name) orders by id; "bea" differs only in case
    // and keeps its place among them; a blank name falls back to the address.
    EXPECT_EQ(ids, (QStringList{"p4", "p1", "p3", "p2", "p5", "p9"}));
}

struct MembershipCase {
    const char* name;
    // Two kinds of nothing: std::nullopt means there is no summary at all, QString() means a
    // summary that names no account.
    std::optional<QString> summaryAccount;
    bool companyDataKept;
};

TEST(EnterpriseStateTest, AnAccountLoadKeepsCompanyDataOnlyForTheSameCompany)
{
    const MembershipCase cases[] = {
        {"sameCompany", QString("acct-1"), true},
        {"summaryWithoutAccount", QString(), true},
        {"otherCompany", QString("acct-2"), false},
        {"noCompany", std::nullopt, false},
    };
    for (const MembershipCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A fresh state for each row, so company data dropped by one row cannot decide the next.
        EnterpriseState state;
        EnterpriseAccountProfile account;
        account.accountId = "acct-1";
        state.setAccount(account);
        state.setMembers({member("1", "a@example.test", "active")});
        std::optional<EnterpriseBillingSummary> summary;
        if (row.summaryAccount) {
            summary.emplace();
            summary->accountId = *row.summaryAccount;
        }

        // The held account is acct-1. A summary for acct-1 or without an account leaves the data
        // alone; one for acct-2, or no summary, clears the account and its members.
        state.applyMembership(summary);

        // Membership follows the summary alone: for acct-2 it is true even though the old
        // company's data has gone.
        EXPECT_EQ(state.hasMembership(), summary.has_value());
        EXPECT_EQ(state.account().has_value(), row.companyDataKept);
        EXPECT_EQ(state.members().size(), row.companyDataKept ? 1 : 0);
    }
}

TEST_F(AppStateTest, TheCompanySettingsOpenOnlyForSomeoneInACompany)
{
    startSignedIn();
    // Starting from another module makes a refused opening visible, as the selection then stays on
    // projects.
    app().navigation()->select(NavigationState::Module::projects);

    app().openEnterpriseManagement();
    EXPECT_EQ(app().navigation()->selected(), NavigationState::Module::projects);

    EnterpriseBillingSummary summary;
    summary.accountId = QStringLiteral("acct-1");
    app().enterprise()->applyMembership(summary);
    // The tab is requested before the settings open, and opening them must not clear it.
    app().enterprise()->setRequestedTab(QStringLiteral("members"));
    app().openEnterpriseManagement();
    EXPECT_EQ(app().navigation()->selected(), NavigationState::Module::settings);
    EXPECT_EQ(app().navigation()->settingsPage(), "enterprise");
    EXPECT_EQ(app().enterprise()->requestedTab(), "members");
}

TEST_F(AppStateTest, TheAccountsStorageAndCompanyGoWithItsSignOut)
{
    storeToken(kToken);
    signedInBackend();
    backend.on("GET", "usage/cloud",
               ScriptedReply::envelope(QJsonObject{{"quota_bytes", 1000}, {"used_bytes", 250}, {"warning_level", "ok"}}));
    app().start();
    ASSERT_TRUE(app().isAuthenticated());
    EXPECT_EQ(app().accountStatus()->cloudUsage().quotaBytes, 1000);
    EXPECT_EQ(app().accountStatus()->cloudUsage().usedBytes, 250);
    // A summary with no fields set is enough to count as membership, so the check after sign-out
    // has something to lose.
    app().enterprise()->applyMembership(EnterpriseBillingSummary{});
    app().enterprise()->setMemberPrefillEmail(QStringLiteral("new@example.test"));

    app().session()->signOut();

    EXPECT_EQ(app().accountStatus()->cloudUsage(), CloudUsageStatus::empty());
    EXPECT_EQ(app().accountStatus()->storage(), StorageStatus::empty());
    EXPECT_FALSE(app().enterprise()->hasMembership());
    EXPECT_EQ(app().enterprise()->memberPrefillEmail(), "");
}

} // namespace
} // namespace yorvane::test
