/*
 * Checks the company section without a window, on two levels. The first tests hand tables of
 * inputs to the free functions of `enterprise` and to EnterprisePresentation and compare the
 * results. The later ones drive an EnterpriseSectionModel over a fake source: a test changes the
 * fake's values, calls publish() to announce them, and reads the model back. What the model asks
 * of the company appears as text in `source.calls`, which keeps growing, so a test clears it where
 * only later requests matter. The model is made on the first call of section(), so it starts from
 * whatever the source holds at that moment.
 */
#include "fake_enterprise_source.h"

#include "core/async.h"
#include "features/enterprise/enterprise_presentation.h"
#include "features/enterprise/enterprise_rules.h"
#include "features/enterprise/enterprise_section_model.h"
#include "support/printers.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

// The fixture gives this id to the source as its own user, so a member carrying it is the person
// looking at the section; kOther stands for somebody else with an account.
const QUuid kSelf("7d444840-9dc0-11d1-b245-5ffdce74fad2");
const QUuid kOther("11111111-2222-4333-8444-555555555555");

// The defaults give an active plain member without a user id, which the rules treat as unlinked. A
// case that needs a linked member has to pass an id.
EnterpriseMember person(const QString& id, const QString& email, const QString& role = u"member"_s,
                        const QString& status = u"active"_s, const std::optional<QUuid>& userId = {},
                        const std::optional<QString>& jobFunction = {}, const std::optional<QString>& name = {})
{
    EnterpriseMember member;
    member.id = id;
    member.email = email;
    member.role = role;
    member.status = status;
    member.userId = userId;
    member.jobFunction = jobFunction;
    member.name = name;
    return member;
}

// Reduces members to their ids in list order, so one comparison checks both who is in a result and
// in which order.
QStringList ids(const QList<EnterpriseMember>& members)
{
    QStringList out;
    for (const EnterpriseMember& member : members)
        out.append(member.id);
    return out;
}

// ---- Rules ----

struct TextCase {
    QString input;
    QString expected;
};

TEST(EnterpriseRules, StatusAndScopeLabels)
{
    // Case, outer spaces and a hyphen do not keep a known status from being recognised:
    // "sus-pended" still reads "Suspended". "on_hold" shows the fallback, where the underscore
    // parts the words and each gets a capital. An empty status stays empty.
    const TextCase statuses[] = {{" INVITED ", "Invited"}, {"on_hold", "On Hold"}, {"", ""}, {"sus-pended", "Suspended"}};
    for (const TextCase& row : statuses)
        EXPECT_EQ(enterprise::memberStatusLabel(row.input), row.expected) << row.input.toStdString();
    // Hyphens and spaces count like the underscores of the wire value, so "ALL-CURRENT" is found
    // as all_current. "team_only" has no label of its own and falls back to its capitalised words.
    const TextCase scopes[] = {{"selected", "Selected projects"},
                               {"ALL-CURRENT", "All current projects"},
                               {" all current and future ", "All current and future projects"},
                               {"team_only", "Team Only"}};
    for (const TextCase& row : scopes)
        EXPECT_EQ(enterprise::scopeLabel(row.input), row.expected) << row.input.toStdString();
}

TEST(EnterprisePresentation, AdaptiveColumnsFitTheMinimumAndStopAtTheMaximum)
{
    // The number that fit is (width + spacing) / (minimum + spacing) rounded down, at least one:
    // 1012 / 252 gives 4, and each gets (1000 - 36) / 4 = 241. At width 700 two fit with 344 each,
    // which the maximum cuts to 300. An item count of 0 sets no limit on the columns.
    const struct {
        double width, minimum, maximum, spacing;
        int items, columns;
        double columnWidth;
    } cases[] = {
        {1000, 240, 340, 12, 0, 4, 241}, // four fit, each shares the rest
        {600, 240, 340, 12, 0, 2, 294},
        {200, 240, 340, 12, 0, 1, 200},  // narrower than one column: it takes what there is
        {700, 240, 300, 12, 0, 2, 300},  // two fit with room to spare: neither grows past the maximum
        {1000, 150, 220, 8, 2, 2, 160},                 // six would fit; two tiles use two of them
        {150, 150, 220, 8, 2, 1, 150},
        {0, 150, 220, 8, 2, 1, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.width);
        // Only the column count knows the number of items. In the case with two tiles in 1000, the
        // count drops from six to two, while the width stays that of six columns: (1000 - 40) / 6
        // = 160.
        EXPECT_EQ(EnterprisePresentation::adaptiveColumns(row.width, row.minimum, row.spacing, row.items), row.columns);
        EXPECT_DOUBLE_EQ(EnterprisePresentation::adaptiveColumnWidth(row.width, row.minimum, row.maximum, row.spacing),
                         row.columnWidth);
    }
}

TEST(EnterpriseRules, OpenSectionsFollowTheSectionOrder)
{
    // The flags stand in the order tasks, notes, roadmap, finance, vault, docs; the first, third
    // and sixth are set here.
    EXPECT_EQ(enterprise::openSections({true, false, true, false, false, true}), (QStringList{"tasks", "roadmap", "docs"}));
    EXPECT_EQ(enterprise::openSections({false, false, false, false, true, false}), QStringList{"vault"});
    EXPECT_TRUE(enterprise::openSections({}).isEmpty());
    // sectionFlag returns a pointer into `rights` itself, so writing through it changes the
    // permissions. Keys match exactly: "Finance" with a capital gives null, which a caller must
    // check before writing.
    YProjectSectionPermissions rights;
    EXPECT_EQ(enterprise::sectionFlag(rights, u"Finance"_s), nullptr);
    *enterprise::sectionFlag(rights, u"finance"_s) = true;
    EXPECT_TRUE(rights.finance);
}

// The filters are filled by position: search, status, role, linked, job function. The value "all"
// does not restrict, and neither does an empty search.
struct FilterCase {
    const char* name;
    enterprise::MemberFilters filters;
    QStringList expected;
};

TEST(EnterpriseRules, TheLocalFilterNormalisesAndKeepsTheListOrder)
{
    // The members' own values are written unevenly ("In_Vited", "h-r", " removed "), so a filter
    // matches only if both sides are normalised and not just the typed one.
    const QList<EnterpriseMember> members{
        person("a", "ann@example.test", "Admin", "active", kSelf, u"developer"_s, u"Ann Lee"_s),
        person("b", "bob@example.test", "member", "In_Vited"),
        person("c", "cy@example.test", "h-r", " removed ", kOther, u"Other"_s),
    };
    // Two cases go against what one might expect: an unknown linked value such as "maybe" matches
    // nobody rather than everybody, and a job function filter drops a member who has none, as "b"
    // here.
    const FilterCase cases[] = {
        {"nothing", {}, {"a", "b", "c"}},
        {"trimmedSearchInCapitals", {u"  LEE "_s}, {"a"}},
        {"searchOnAddress", {u"BOB@"_s}, {"b"}},
        {"statusNormalised", {{}, u"invited"_s}, {"b"}},
        {"roleLocal", {{}, u"all"_s, u"HR"_s}, {"c"}},
        {"linked", {{}, u"all"_s, u"all"_s, u"linked"_s}, {"a", "c"}},
        {"unlinked", {{}, u"all"_s, u"all"_s, u"unlinked"_s}, {"b"}},
        {"unknownLinked", {{}, u"all"_s, u"all"_s, u"maybe"_s}, {}},
        {"functionHidesThoseWithout", {{}, u"all"_s, u"all"_s, u"all"_s, u"OTHER"_s}, {"c"}},
    };
    for (const FilterCase& row : cases)
        EXPECT_EQ(ids(enterprise::filteredMembers(members, row.filters)), row.expected) << row.name;
}

// Each lock is the reason shown for a closed control, and an empty text means it is open. The
// order is role, job function, status, remove, and the help text of the remove button.
struct LockCase {
    const char* name;
    EnterpriseMember member;
    enterprise::MemberLocks expected;
};

TEST(EnterpriseRules, RowsLockWhatTheActionsWouldRefuse)
{
    const QString fixed = u"The company owner is fixed and cannot be changed."_s;
    // The owner row also carries kSelf and still gets the owner's texts, so ownership is decided
    // before "self". Oneself is recognised by user id and not by address: "unlinkedNeverSelf" has
    // the address of the "self" row but no id, and nothing is locked. For a removed member the
    // remove lock is filled although its text is the ordinary help, because any text there locks.
    const LockCase cases[] = {
        {"owner", person("o", "o@x.test", " OWNER ", "active", kSelf),
         {fixed, fixed, fixed, "The company owner cannot be removed.", "The company owner cannot be removed."}},
        {"self", person("s", "s@x.test", "admin", "active", kSelf),
         {"You cannot change your own company role.", "", "You cannot change your own company member status.",
          "You cannot remove your own company member status", "You cannot remove your own company member status"}},
        {"unlinkedNeverSelf", person("u", "s@x.test", "admin", "active"), {"", "", "", "", "Remove company member"}},
        {"removed", person("r", "r@x.test", "member", "Removed", kOther),
         {"", "", "", "Remove company member", "Remove company member"}},
    };
    for (const LockCase& row : cases) {
        SCOPED_TRACE(row.name);
        const enterprise::MemberLocks locks = enterprise::memberLocks(row.member, kSelf);
        EXPECT_EQ(locks.role, row.expected.role);
        EXPECT_EQ(locks.jobFunction, row.expected.jobFunction);
        EXPECT_EQ(locks.status, row.expected.status);
        EXPECT_EQ(locks.remove, row.expected.remove);
        EXPECT_EQ(locks.removeHelp, row.expected.removeHelp);
    }
}

TEST(EnterpriseRules, TheFormsGateTheirButtons)
{
    // The three profiles keep two rights apart: `admin` has the role but no right to edit the
    // profile, `editor` has that right but no role, and `member` has neither.
    EnterpriseAccountProfile admin;
    admin.role = u"admin"_s;
    EnterpriseAccountProfile member;
    EnterpriseAccountProfile editor;
    editor.canUpdateProfile = true;

    // A single letter passes as an address, since only blank text is refused at this gate.
    EXPECT_TRUE(enterprise::canAddMember(admin, false, u"x"_s, u"hr"_s));
    EXPECT_FALSE(enterprise::canAddMember(member, false, u"a@x.test"_s, u"member"_s));
    EXPECT_FALSE(enterprise::canAddMember(admin, true, u"a@x.test"_s, u"member"_s));
    EXPECT_FALSE(enterprise::canAddMember(admin, false, u"   "_s, u"member"_s));
    // "owner" cannot be given to a new member, and "Admin" on the next line fails because the role
    // must be the exact lower-case value.
    EXPECT_FALSE(enterprise::canAddMember(admin, false, u"a@x.test"_s, u"owner"_s));
    EXPECT_FALSE(enterprise::canAddMember(admin, false, u"a@x.test"_s, u"Admin"_s));

    // The accepted combination comes first. Each line after it changes one thing, so a failure
    // points to the one condition that no longer counts; the admin line shows that the role does
    // not replace canUpdateProfile.
    EXPECT_TRUE(enterprise::canSaveProfile(editor, true, true, false, false));
    EXPECT_FALSE(enterprise::canSaveProfile(admin, true, true, false, false));
    EXPECT_FALSE(enterprise::canSaveProfile(editor, false, true, false, false));
    EXPECT_FALSE(enterprise::canSaveProfile(editor, true, false, false, false));
    EXPECT_FALSE(enterprise::canSaveProfile(editor, true, true, true, false));
    EXPECT_FALSE(enterprise::canSaveProfile(editor, true, true, false, true));

    // The number of chosen projects counts only for the "selected" scope, which needs at least
    // one; "all_current" passes with 0. A missing member or a set last flag refuses in either
    // case.
    EXPECT_TRUE(enterprise::canCreatePolicy(u"m"_s, u"all_current"_s, 0, false));
    EXPECT_FALSE(enterprise::canCreatePolicy(u"m"_s, u"selected"_s, 0, false));
    EXPECT_TRUE(enterprise::canCreatePolicy(u"m"_s, u"selected"_s, 1, false));
    EXPECT_FALSE(enterprise::canCreatePolicy(std::nullopt, u"all_current"_s, 0, false));
    EXPECT_FALSE(enterprise::canCreatePolicy(u"m"_s, u"all_current"_s, 0, true));

    // The length is taken after trimming: " a " is one character and too short, "an" is enough.
    EXPECT_FALSE(enterprise::canSearchPolicyMembers(u" a "_s, false));
    EXPECT_TRUE(enterprise::canSearchPolicyMembers(u"an"_s, false));
    EXPECT_FALSE(enterprise::canSearchPolicyMembers(u"an"_s, true));
}

TEST(EnterpriseRules, PolicyCandidatesAreActiveLinkedMatchingAndAtMostSix)
{
    // Each of these three fails for one reason: "inv" is not active, "unl" has no user id, and
    // "fn" has the searched word only in its job function, which is not searched.
    QList<EnterpriseMember> members{
        person("inv", "team1@x.test", "member", "invited", kOther),
        person("unl", "team2@x.test", "member", "active"),
        person("fn", "z@x.test", "member", "active", kOther, u"team"_s),
    };
    // Seven members match "team" whatever the case, one more than the limit, so m6 must be missing
    // below. Their status " Active " also has to be normalised to count.
    for (int i = 0; i < 7; ++i)
        members.append(person(u"m%1"_s.arg(i), u"TEAM%1@x.test"_s.arg(i), "member", " Active ", kOther));
    members.append(person("named", "n@x.test", "member", "active", kOther, {}, u"The Team"_s));

    EXPECT_EQ(ids(enterprise::policyCandidates(members, u"team"_s)), (QStringList{"m0", "m1", "m2", "m3", "m4", "m5"}));
    // "named" also matches "team", but stands behind the first six. This narrower search brings it
    // up through its name, since its address does not contain the text.
    EXPECT_EQ(ids(enterprise::policyCandidates(members, u"THE t"_s)), QStringList{"named"});
    // Blank text gives no candidates, unlike the member filter, where an empty search lets
    // everyone through.
    EXPECT_TRUE(enterprise::policyCandidates(members, u"  "_s).isEmpty());
}

// An expected value of nullopt means that the request leaves that part of the section as it is.
struct NavigationCase {
    const char* name;
    QString tab;
    QString email;
    std::optional<QString> expectedTab;
    std::optional<QString> expectedEmail;
    bool applied;
};

TEST(EnterpriseRules, ANavigationRequestAppliesOnlyWhatIsUsable)
{
    // An address outranks the tab: "emailWins" names a valid tab and still leads to members, with
    // the address trimmed and in lower case. Tab names must match exactly, so "Access" does
    // nothing, and an address of spaces counts as none.
    const NavigationCase cases[] = {
        {"access", "access", "", QString("access"), std::nullopt, true},
        {"capitalised", "Access", "", std::nullopt, std::nullopt, false},
        {"emailWins", "overview", " Ann@Example.TEST ", QString("members"), QString("ann@example.test"), true},
        {"blankEmail", "", "   ", std::nullopt, std::nullopt, false},
    };
    for (const NavigationCase& row : cases) {
        SCOPED_TRACE(row.name);
        const enterprise::NavigationOutcome outcome = enterprise::applyNavigationRequest(row.tab, row.email);
        EXPECT_EQ(outcome.tab, row.expectedTab);
        EXPECT_EQ(outcome.email, row.expectedEmail);
        EXPECT_EQ(outcome.applied, row.applied);
    }
}

// ---- The section model ----

class EnterpriseSection : public ::testing::Test {
protected:
    // Some tests call this again by hand between cases. It replaces only the account and the user
    // id; members, messages and recorded calls stay as the last case left them.
    void SetUp() override
    {
        EnterpriseAccountProfile account;
        account.accountId = u"acct-1"_s;
        account.role = u"admin"_s;
        account.canUpdateProfile = true;
        account.companyProfile.displayName = u"Acme"_s;
        account.activeMemberCount = 2;
        source.accountValue = account;
        source.userId = kSelf;
    }

    // Makes the model on first use and again after `model.reset()`, so a test can prepare the
    // source first. The pointer to `source` is handed over, which is why the source has to outlive
    // the model.
    EnterpriseSectionModel& section()
    {
        if (!model) {
            model = std::make_unique<EnterpriseSectionModel>(&source, EnterpriseSectionModel::Stores{});
            // The tester follows the member rows through every change and reports where they break
            // the rules of an item model, such as rows inserted without notice.
            rowsTester = std::make_unique<QAbstractItemModelTester>(model->memberRows());
        }
        return *model;
    }

    // Members are destroyed from the last to the first: the tester, the model, the source it
    // points to, and then this scope. Keep the order when adding fields.
    InlineAsyncScope inlineAsync;
    test::FakeEnterpriseSource source;
    std::unique_ptr<EnterpriseSectionModel> model;
    std::unique_ptr<QAbstractItemModelTester> rowsTester;
};

TEST_F(EnterpriseSection, ARequestShownLaterIsTakenAndClearedOnce)
{
    section().appear();
    EXPECT_EQ(section().selectedTab(), "overview");

    // The request arrives after the section has appeared, so only publish() can bring it to the
    // model.
    source.tab = u"access"_s;
    source.prefill = u" Ann@Example.TEST "_s;
    source.publish();

    // The request names "access", but its address wins, as in applyNavigationRequest.
    EXPECT_EQ(section().selectedTab(), "members");
    EXPECT_EQ(section().newMemberEmail(), "ann@example.test");
    // A second clear would mean that the same request was taken twice.
    EXPECT_EQ(source.calls.count("clearManagementRequest"), 1);
    EXPECT_TRUE(source.tab.isEmpty());
}

TEST_F(EnterpriseSection, TheFirstLoadsFollowTheTabAndTheGate)
{
    section().appear();
    // With an account at hand and the overview open, only the snapshot is refreshed; members and
    // policies wait for their tabs.
    EXPECT_EQ(source.calls, QStringList{"refreshAccountSnapshotIfStale 120"});
    source.calls.clear();

    section().setSelectedTab(u"members"_s);
    EXPECT_EQ(source.calls, QStringList{"loadMembers append=0"});

    // Once the source holds members, returning to their tab loads nothing more. The policies are
    // still empty, so the access tab adds the one further request.
    source.membersValue = {person("a", "a@x.test")};
    source.publish();
    section().setSelectedTab(u"overview"_s);
    section().setSelectedTab(u"members"_s);
    section().setSelectedTab(u"access"_s);
    EXPECT_EQ(source.calls, (QStringList{"loadMembers append=0", "loadPolicies"}));

    // A person who may not manage loads nothing.
    source.calls.clear();
    source.accountValue->role = u"member"_s;
    source.accountValue->canUpdateProfile = false;
    // The list is emptied so that the missing right, and not a filled list, is the reason that
    // nothing loads.
    source.membersValue.clear();
    source.publish();
    section().setSelectedTab(u"members"_s);
    EXPECT_TRUE(source.calls.isEmpty());
}

TEST_F(EnterpriseSection, WithoutAnAccountTheSectionLoadsIt)
{
    source.accountValue.reset();
    // A billing summary alone is enough for the section to show and to fetch its account; when it
    // goes too, the section hides.
    source.membershipValue = EnterpriseBillingSummary{};
    section().appear();
    // The account's data is brought up to date before the company is asked for.
    EXPECT_EQ(source.calls, (QStringList{"refreshAccountSnapshotIfStale 120", "loadAccountProfile 0 0"}));
    EXPECT_TRUE(section().isShown());

    source.membershipValue.reset();
    source.publish();
    EXPECT_FALSE(section().isShown());
}

TEST_F(EnterpriseSection, AHiddenSectionAppearingAsksForNothing)
{
    source.accountValue.reset();
    section().appear();
    EXPECT_FALSE(section().isShown());
    EXPECT_TRUE(source.calls.isEmpty());
}

// `change` alters the source while the form holds an unsaved name; the name then shown tells
// whether the edit survived.
struct RefillCase {
    const char* name;
    std::function<void(test::FakeEnterpriseSource&)> change;
    QString expectedName;
};

TEST_F(EnterpriseSection, EditsSurviveARefreshOfTheSameCompanyButNotAnotherCompanyOrARevert)
{
    // Edits are kept field by field: in the second case only the phone changes at the company, so
    // the typed name stays while the phone follows. A different account id drops the edits, and
    // "Beta" replaces "Acme Tools". In the last case the account now holds the typed text itself.
    const RefillCase cases[] = {
        {"newMemberCounts", [](auto& s) { s.accountValue->activeMemberCount = 3; }, "Acme Tools"},
        {"sameAccountRenamedElsewhere", [](auto& s) { s.accountValue->companyProfile.phone = u"1"_s; }, "Acme Tools"},
        {"otherAccount",
         [](auto& s) {
             s.accountValue->accountId = u"acct-2"_s;
             s.accountValue->companyProfile.displayName = u"Beta"_s;
         },
         "Beta"},
        {"savedHere", [](auto& s) { s.accountValue->companyProfile.displayName = u"Acme Tools"_s; }, "Acme Tools"},
    };
    for (const RefillCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The account goes back to "Acme" before the old model is dropped, so the next section()
        // starts its draft from fresh values.
        SetUp();
        model.reset();
        section().appear();
        section().setDraftValue(u"displayName"_s, u"Acme Tools"_s);
        EXPECT_TRUE(section().hasChanges());

        row.change(source);
        source.publish();

        EXPECT_EQ(section().draftValue(u"displayName"_s), row.expectedName);
        // What was not edited here follows the account.
        EXPECT_EQ(section().draftValue(u"phone"_s), source.accountValue->companyProfile.phone.value_or(QString()));
    }

    // This continues on the model of the last case, where the account already holds the typed
    // name. The city is therefore the only difference, and reverting it leaves no changes.
    section().setDraftValue(u"city"_s, u"Bonn"_s);
    section().revertDraft();
    EXPECT_EQ(section().draftValue(u"city"_s), "");
    EXPECT_FALSE(section().hasChanges());
}

struct SaveEndCase {
    const char* name;
    // What the backend keeps of the typed "  Acme Tools  " and "0228 1234"; nothing when the save failed.
    std::optional<std::pair<QString, QString>> reply;
    QString shownName;
    QString shownPhone;
    // Expected of both hasChanges() and canSave(): after the save has ended, differences are all
    // that decides whether the button works.
    bool changesLeft;
};

TEST_F(EnterpriseSection, AfterASuccessfulSaveTheFormShowsTheReply)
{
    const SaveEndCase cases[] = {
        {"replyAsTyped", std::pair{u"  Acme Tools  "_s, u"0228 1234"_s}, "  Acme Tools  ", "0228 1234", false},
        // The backend trims and writes the number its way: the form shows that, with nothing left to save.
        {"replyDiffers", std::pair{u"Acme Tools"_s, u"+49 228 1234"_s}, "Acme Tools", "+49 228 1234", false},
        // It kept the old name: the form shows the old name too.
        {"replyKeptOldName", std::pair{u"Acme"_s, u"0228 1234"_s}, "Acme", "0228 1234", false},
        // A failed save leaves the typed values to try again.
        {"failed", std::nullopt, "  Acme Tools  ", "0228 1234", true},
    };
    for (const SaveEndCase& row : cases) {
        SCOPED_TRACE(row.name);
        SetUp();
        model.reset();
        source.accountValue->canUpdateProfile = true;
        source.accountValue->companyProfile.displayName = u"Acme"_s;
        // Raises the saving flag while the fake handles the save, so the model sees a save under
        // way and, when the flag falls, its end.
        source.duringSave = [this] { source.activityValue.accountIsSaving = true; };
        section().appear();
        section().setDraftValue(u"displayName"_s, u"  Acme Tools  "_s);
        section().setDraftValue(u"phone"_s, u"0228 1234"_s);
        ASSERT_TRUE(section().canSave());
        section().saveProfile();
        ASSERT_EQ(source.calls.last(), "saveAccountProfile");

        // The flag, the reply and the message all change before the one publish(), so the model
        // meets the end of the save together with its outcome.
        source.activityValue.accountIsSaving = false;
        if (row.reply) {
            source.accountValue->companyProfile.displayName = row.reply->first;
            source.accountValue->companyProfile.phone = row.reply->second;
            source.accountMessageValue = EnterpriseMessage{u"Enterprise profile saved."_s, EnterpriseMessage::Kind::success};
        } else {
            // The account keeps "Acme" here, so the typed values still differ from it and can be
            // saved again.
            source.accountMessageValue = EnterpriseMessage{u"HTTP 500: boom"_s, EnterpriseMessage::Kind::failure};
        }
        source.publish();

        EXPECT_EQ(section().draftValue(u"displayName"_s), row.shownName);
        EXPECT_EQ(section().draftValue(u"phone"_s), row.shownPhone);
        EXPECT_EQ(section().hasChanges(), row.changesLeft);
        EXPECT_EQ(section().canSave(), row.changesLeft);
    }
}

TEST_F(EnterpriseSection, TheTypedAddressClearsOnceTheListHoldsThatMember)
{
    section().appear();
    section().setNewMemberEmail(u"  Cy@Example.test "_s);
    EXPECT_TRUE(section().canAddMember());
    // The choice "none" goes out as no job function at all, the "-" at the end of the recorded
    // call.
    section().setNewMemberJobFunction(u"none"_s);
    section().addMember();
    // The address is handed on as typed, outer spaces included, and the role is the form's initial
    // "member".
    EXPECT_EQ(source.calls.last(), "createMember   Cy@Example.test  member -");

    // A refreshed list without the new member must not clear the field, or an address whose adding
    // failed would be lost.
    source.membersValue = {person("x", "other@example.test")};
    source.publish();
    EXPECT_EQ(section().newMemberEmail(), "  Cy@Example.test ");

    source.membersValue.append(person("c", "cy@example.TEST"));
    source.publish();
    EXPECT_EQ(section().newMemberEmail(), "");
}

TEST_F(EnterpriseSection, FiltersReloadOnTheMembersTabAndTheRoleFilterStaysLocal)
{
    // A filled list keeps the members tab from loading by itself, so any request recorded later
    // comes from a filter.
    source.membersValue = {person("a", "a@x.test", "admin", "active", kOther), person("b", "b@x.test")};
    section().appear();
    source.calls.clear();
    section().setMemberStatusFilter(u"active"_s);
    EXPECT_TRUE(source.calls.isEmpty());

    section().setSelectedTab(u"members"_s);
    // The role is filtered among the members already loaded: no request goes out, and "b", a plain
    // member, drops from the entries.
    section().setMemberRoleFilter(u"admin"_s);
    EXPECT_TRUE(source.calls.isEmpty());
    ASSERT_EQ(section().memberEntries().size(), 1);
    EXPECT_EQ(section().memberEntries().first().memberId, "a");

    // Two changes, one request. The query holds the linked filter set second, so the typed search
    // did not load on its own but went along with that reload.
    section().setMemberSearch(u"  ann "_s);
    section().setMemberLinkedFilter(u"unlinked"_s);
    EXPECT_EQ(source.calls, QStringList{"loadMembers append=0"});
    // The search travels untrimmed, "linked" as false for "unlinked", and the status chosen
    // earlier on the overview is included. The role filter has no place in the query.
    EXPECT_EQ(source.lastQuery, (EnterpriseMemberListQuery{u"  ann "_s, u"active"_s, false, std::nullopt, 25, std::nullopt}));
    // The source still holds two members that the filters hide, which is a different state from a
    // company without members.
    EXPECT_EQ(section().memberListState(), "filteredEmpty");
}

// A section made anew (another visit, another language) shows the filters the company's list was loaded with,
// so the pickers and the list agree; without a filtered load it shows none.
TEST_F(EnterpriseSection, AFreshSectionShowsTheFiltersTheListWasLoadedWith)
{
    // Each row pairs a query with the picker values it must turn into: an absent value becomes
    // "all" or empty text, and the linked flag becomes "linked" or "unlinked".
    const struct {
        const char* name;
        EnterpriseMemberListQuery loaded;
        QString search;
        QString status;
        QString linked;
        QString jobFunction;
    } cases[] = {
        {"noFilter", {}, u""_s, u"all"_s, u"all"_s, u"all"_s},
        {"invited", {std::nullopt, u"invited"_s, std::nullopt, std::nullopt, 25, std::nullopt}, u""_s, u"invited"_s,
         u"all"_s, u"all"_s},
        {"everyFilter", {u"bea"_s, u"active"_s, false, u"consultant"_s, 25, std::nullopt}, u"bea"_s, u"active"_s,
         u"unlinked"_s, u"consultant"_s},
        {"linked", {std::nullopt, std::nullopt, true, std::nullopt, 25, std::nullopt}, u""_s, u"all"_s, u"linked"_s,
         u"all"_s},
    };
    source.membersValue = {person("b", "bea@x.test", "member", "invited")};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Set before the next section() call makes the model, because the filters must be there
        // from its start.
        source.lastQueryValue = row.loaded;
        // The tester goes before the rows it watches.
        rowsTester.reset();
        model.reset();
        EXPECT_EQ(section().memberSearch(), row.search);
        EXPECT_EQ(section().memberStatusFilter(), row.status);
        EXPECT_EQ(section().memberLinkedFilter(), row.linked);
        EXPECT_EQ(section().memberJobFunctionFilter(), row.jobFunction);
        // The role is never part of a query, so a fresh section cannot know an earlier choice and
        // starts at "all".
        EXPECT_EQ(section().memberRoleFilter(), u"all"_s);
        // Asking again for the first page asks for what the list holds.
        section().setSelectedTab(u"members"_s);
        // Sends the adopted filters back out. Reading the new query through memberFilters() shows
        // that the status made the round trip unchanged.
        section().reloadMembersFromFilters();
        EXPECT_EQ(enterprise::memberFilters(source.lastQuery).status, row.status);
    }
}

TEST_F(EnterpriseSection, RowMenusAndTheRemovalCarryTheMemberAsShown)
{
    source.membersValue = {person("b", "b@x.test", "member", "active", kOther, u"developer"_s)};
    section().appear();
    source.calls.clear();
    section().changeRole(u"b"_s, u"hr"_s);
    section().changeJobFunction(u"b"_s, u"client"_s);
    section().changeStatus(u"b"_s, u"suspended"_s);
    section().askRemoval(u"b"_s);
    EXPECT_TRUE(section().removalPending());
    // The address shown in the dialog comes from the member for whom the removal was asked.
    EXPECT_EQ(section().pendingRemovalEmail(), "b@x.test");

    // The list changed behind the dialog: the member as it was is removed.
    source.membersValue.first().status = u"invited"_s;
    // Although the list now says "invited", the recorded removal below carries "active", because
    // askRemoval keeps the member as it was shown.
    source.publish();
    section().confirmRemoval();
    EXPECT_FALSE(section().removalPending());
    // Asked and cancelled: the recorded calls below must still hold only one removal.
    section().askRemoval(u"b"_s);
    section().cancelRemoval();

    // An update is written as id, role, job function, status, with "-" for what stays untouched,
    // so each action sends just its own field.
    EXPECT_EQ(source.calls, (QStringList{"updateMember b hr - -", "updateMember b - client -", "updateMember b - - suspended",
                                         "removeMember b active"}));
}

TEST_F(EnterpriseSection, ThePolicyFormKeepsItsOwnSearchAndTheAccountantRule)
{
    // One member is known from the members tab and another comes only from the form's own search.
    // The candidates join both, with the search results first.
    source.membersValue = {person("tab", "team-tab@x.test", "member", "active", kOther)};
    source.policyResults = {person("found", "team-found@x.test", "member", "active", kOther)};
    section().appear();
    section().setPolicyMemberSearch(u"t"_s);
    EXPECT_FALSE(section().canSearchPolicyMembers());
    // The search goes out trimmed, as "team", unlike the member search, which is sent as typed.
    section().setPolicyMemberSearch(u" team "_s);
    section().searchPolicyMembers();
    EXPECT_EQ(source.calls.last(), "searchPolicyMembers team");
    QStringList candidates;
    for (const EnterpriseMemberEntry& entry : section().policyCandidateEntries())
        candidates.append(entry.memberId);
    EXPECT_EQ(candidates, (QStringList{"found", "tab"}));

    // The form starts on the accountant, whose rights are finance and docs, the fourth and sixth
    // flags.
    EXPECT_EQ(section().policyPermissions(), (YProjectSectionPermissions{false, false, false, true, false, true}));
    section().setPolicyJobFunction(u"developer"_s);
    section().setPermission(u"tasks"_s, true);
    EXPECT_TRUE(section().permission(u"tasks"_s));
    // Choosing the accountant again puts back exactly those two rights, so the tasks right given
    // to the developer is gone.
    section().setPolicyJobFunction(u"accountant"_s);
    EXPECT_EQ(section().policyPermissions(), (YProjectSectionPermissions{false, false, false, true, false, true}));

    EXPECT_FALSE(section().canCreatePolicy());
    section().choosePolicyMember(u"found"_s);
    // A member alone is not enough: the form still stands on chosen projects, and none is chosen.
    // "all_current" below needs none.
    EXPECT_FALSE(section().canCreatePolicy());
    section().setPolicyScope(u"all_current"_s);
    section().setPolicyRole(u"manager"_s);
    ASSERT_TRUE(section().canCreatePolicy());
    section().createPolicy();
    // The record reads member, job function, scope, number of chosen projects, role.
    EXPECT_EQ(source.calls.last(), "createPolicy found accountant all_current 0 manager");
}

} // namespace
} // namespace yorvane
