/*
 * Checks that qHash agrees with equality for the model types that are put in sets or used as keys.
 * Equal values must hash alike, or a QSet would hold both; values that differ in a compared field
 * are expected to hash apart, so that the field is known to take part. Records with an id and a
 * change time share one typed test, smaller values share another that takes its examples from a
 * traits template, and teams and import results have tests of their own. Hashes are compared under
 * the same explicit seed, since those made with different seeds say nothing about each other.
 */
#include "model/documents/y_document.h"
#include "model/imports/y_import_apply_result.h"
#include "model/vault/y_vault_record.h"
#include "model/y_note.h"
#include "model/y_note_category.h"
#include "model/y_note_task_summary.h"
#include "model/y_note_user_summary.h"
#include "model/y_project.h"
#include "model/y_project_access.h"
#include "model/y_project_team.h"
#include "model/y_task.h"
#include "model/y_task_category.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTimeZone>

namespace yorvane {
namespace {

const QUuid kA = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
const QUuid kB = QUuid::fromString(QStringLiteral("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
// A fixed instant in UTC; the tests express the same instant in another zone to show that the hash
// follows the instant and not the clock reading.
const QDateTime kMonday(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

// The records that are told apart by their id and their last change, tested once for all of them.
template <class T> class RecordHash : public ::testing::Test {
protected:
    // Sets the two fields that tell records apart and leaves the rest at their defaults, so it
    // works for any type that has an id and an updatedAt.
    static T record(const QUuid& id, const QDateTime& updatedAt)
    {
        T value;
        value.id = id;
        value.updatedAt = updatedAt;
        return value;
    }
};

using HashedRecords = ::testing::Types<YTask, YProject, YNote, YDocument, YVaultRecord>;
// Runs the test once for each listed type. A new record type joins by being added to the list,
// provided it can be default constructed, compared, printed by the assertions and hashed.
TYPED_TEST_SUITE(RecordHash, HashedRecords);

TYPED_TEST(RecordHash, AgreesWithEqualityAndFillsASet)
{
    const TypeParam one = this->record(kA, kMonday);
    // 09:00 UTC and 10:00 at one hour ahead are one instant, and QDateTime compares them as equal.
    // A hash of the local date and time or of the offset would separate them.
    const TypeParam same = this->record(QUuid(kA), kMonday.toTimeZone(QTimeZone(3600)));
    // Stops the test here if the two are unequal, because the hash checks that follow would then
    // prove nothing.
    ASSERT_EQ(one, same) << "the same instant in another zone is the same record";
    EXPECT_EQ(qHash(one, 3), qHash(same, 3));
    EXPECT_NE(qHash(one, 3), qHash(this->record(kB, kMonday), 3)) << "another record";
    EXPECT_NE(qHash(one, 3), qHash(this->record(kA, kMonday.addSecs(1)), 3)) << "another version";
    EXPECT_NE(qHash(one, 3), qHash(one, 4)) << "the seed takes part";

    // The first two are equal and collapse into one entry, which leaves two of the three.
    const QSet<TypeParam> set{one, same, this->record(kB, kMonday)};
    EXPECT_EQ(set.size(), 2);
    // Looks the record up with a newly built key, as a caller would who knows only the id and the
    // change time.
    EXPECT_TRUE(set.contains(this->record(kA, kMonday)));
}

TEST(TeamHash, AgreesWithEquality)
{
    YProjectTeam team;
    team.project.id = kA;
    team.project.updatedAt = kMonday;
    team.owner.id = "owner";
    // One default member is there from the start, so that appending another changes the number
    // from one to two and not from none to one.
    team.members = {YProjectMember{}};
    const YProjectTeam copy = team;
    EXPECT_EQ(qHash(team, 1), qHash(copy, 1));

    // Each copy below departs from the team in one place: the project, the owner, the members or
    // the invites. A part left out of the hash makes its own copy collide with the original.
    YProjectTeam otherProject = team;
    otherProject.project.id = kB;
    YProjectTeam otherOwner = team;
    otherOwner.owner.id = "someone else";
    YProjectTeam moreMembers = team;
    // The new member equals the one already there, so the hash can tell the teams apart by the
    // number of members alone.
    moreMembers.members.append(YProjectMember{});
    YProjectTeam withInvite = team;
    withInvite.invites.append(YProjectInvite{});
    for (const YProjectTeam& other : {otherProject, otherOwner, moreMembers, withInvite})
        EXPECT_NE(qHash(team, 1), qHash(other, 1));
}

TEST(ImportResultHash, AgreesWithEquality)
{
    YImportApplyResult result;
    result.applied = true;
    result.summary = {"task", "project", 3, 2, 2, 0, 1, 0};
    result.rows = {YImportRowReport{}};
    const YImportApplyResult copy = result;
    EXPECT_EQ(qHash(result, 1), qHash(copy, 1));

    // As with the team, each variant changes one thing, and two of them reach into the nested
    // summary, once in a text and once in a number.
    YImportApplyResult notApplied = result;
    notApplied.applied = false;
    YImportApplyResult otherTarget = result;
    otherTarget.summary.target = "domain";
    YImportApplyResult moreErrors = result;
    moreErrors.summary.errorRows = 2;
    YImportApplyResult moreRows = result;
    // This row is the same as the first, so the length of the list has to count.
    moreRows.rows.append(YImportRowReport{});
    YImportApplyResult withAssumption = result;
    withAssumption.assumptions = {"Dates are read as yyyy-MM-dd."};
    for (const YImportApplyResult& other : {notApplied, otherTarget, moreErrors, moreRows, withAssumption})
        EXPECT_NE(qHash(result, 1), qHash(other, 1));
}

// The small values that sit in sets and hash keys: each hashes what its equality compares. `sample` fills every
// field; `sameAsSample` is equal to it though built apart (its times in another zone, where it has times);
// `changed` differs in one field.
template <class T> struct HashSamples;

// The same instant as kMonday at one hour ahead, 10:00. It must stay below kMonday in this file,
// since constants at namespace scope are initialised in the order they are written.
const QDateTime kInBerlin = kMonday.toTimeZone(QTimeZone(3600));

// The general template has no body, so a type put on the list below without a specialization like
// this one fails to compile instead of being skipped.
template <> struct HashSamples<YChecklistItem> {
    static YChecklistItem sample() { return {kA, kB, QStringLiteral("Outline"), true, 2}; }
    static YChecklistItem sameAsSample() { return sample(); }
    static YChecklistItem changed() { return {kA, kB, QStringLiteral("Outline"), false, 2}; }
};
template <> struct HashSamples<YTaskCompletion> {
    static YTaskCompletion sample() { return {kA, QStringLiteral("2026-03-02")}; }
    static YTaskCompletion sameAsSample() { return sample(); }
    static YTaskCompletion changed() { return {kA, QStringLiteral("2026-03-09")}; }
};
template <> struct HashSamples<YTaskCategory> {
    static YTaskCategory sample() { return {kA, YTaskScope::project, kB, QStringLiteral("Build")}; }
    static YTaskCategory sameAsSample() { return sample(); }
    // Drops the scope instead of choosing another, so an unset optional has to hash differently
    // from a set one.
    static YTaskCategory changed() { return {kA, std::nullopt, kB, QStringLiteral("Build")}; }
};
template <> struct HashSamples<YProjectAccess> {
    static YProjectAccess sample()
    {
        YProjectAccess access;
        access.role = YProjectMemberRole::manager;
        access.sections.tasks = true;
        return access;
    }
    static YProjectAccess sameAsSample() { return sample(); }
    // Turns on one more section inside the nested permissions. The role stays the same, so a hash
    // of the role alone would fail.
    static YProjectAccess changed()
    {
        YProjectAccess access = sample();
        access.sections.docs = true;
        return access;
    }
};
template <> struct HashSamples<YProjectMember> {
    static YProjectMember sample()
    {
        YProjectMember member;
        member.id = QStringLiteral("m1");
        member.projectId = kA;
        member.userId = kB;
        member.email = QStringLiteral("ann@example.com");
        member.role = YProjectMemberRole::manager;
        member.jobFunction = QStringLiteral("Design");
        member.joinedAt = kMonday;
        member.createdAt = kMonday;
        member.updatedAt = kMonday;
        return member;
    }
    // All three times move to the other zone while their instants stay the same. The joining time
    // is optional, so the rule has to hold inside an optional as well.
    static YProjectMember sameAsSample()
    {
        YProjectMember member = sample();
        member.joinedAt = kInBerlin;
        member.createdAt = kInBerlin;
        member.updatedAt = kInBerlin;
        return member;
    }
    static YProjectMember changed()
    {
        YProjectMember member = sample();
        // The job function is unset and not emptied, which makes this the case of a missing value
        // against a present one.
        member.jobFunction.reset();
        return member;
    }
};
template <> struct HashSamples<YProjectInvite> {
    static YProjectInvite sample()
    {
        YProjectInvite invite;
        invite.id = kA;
        invite.projectId = kB;
        invite.inviteeEmail = QStringLiteral("bo@example.com");
        invite.token = QStringLiteral("t");
        invite.expiresAt = kMonday;
        invite.acceptedAt = kMonday;
        invite.createdAt = kMonday;
        invite.updatedAt = kMonday;
        return invite;
    }
    static YProjectInvite sameAsSample()
    {
        YProjectInvite invite = sample();
        invite.expiresAt = kInBerlin;
        invite.acceptedAt = kInBerlin;
        return invite;
    }
    static YProjectInvite changed()
    {
        YProjectInvite invite = sample();
        // The sample leaves the status at its default, and the test relies on that default not
        // being accepted: otherwise this value would equal the sample.
        invite.status = YProjectInviteStatus::accepted;
        return invite;
    }
};
template <> struct HashSamples<YProjectTeamLimits> {
    static YProjectTeamLimits sample() { return {10, 3, 1, 6}; }
    static YProjectTeamLimits sameAsSample() { return sample(); }
    // Leaves out the last limit. Unset and 6 must hash apart just as two numbers would.
    static YProjectTeamLimits changed() { return {10, 3, 1, std::nullopt}; }
};
template <> struct HashSamples<YNoteCategory> {
    static YNoteCategory sample()
    {
        YNoteCategory category;
        category.id = kA;
        category.projectId = kB;
        category.name = QStringLiteral("Ideas");
        category.slug = QStringLiteral("ideas");
        category.color = QStringLiteral("#ff0000");
        category.createdAt = kMonday;
        category.updatedAt = kMonday;
        return category;
    }
    // Only the creation time changes zone; one such time is enough to show a hash that depends on
    // the zone.
    static YNoteCategory sameAsSample()
    {
        YNoteCategory category = sample();
        category.createdAt = kInBerlin;
        return category;
    }
    static YNoteCategory changed()
    {
        YNoteCategory category = sample();
        // The sample does not set this time, so the archived category differs in having it at all.
        category.archivedAt = kMonday;
        return category;
    }
};
template <> struct HashSamples<YNoteTaskSummary> {
    static YNoteTaskSummary sample() { return {kA, QStringLiteral("Dig"), QStringLiteral("todo"), kB}; }
    static YNoteTaskSummary sameAsSample() { return sample(); }
    static YNoteTaskSummary changed() { return {kA, QStringLiteral("Dig"), QStringLiteral("todo"), std::nullopt}; }
};
template <> struct HashSamples<YNoteUserSummary> {
    static YNoteUserSummary sample()
    {
        // The last field is set to an empty string here, while changed() leaves it unset. Equality
        // keeps the two apart, so the hash must not replace a missing value with an empty string:
        // that would give both the same result.
        return {QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("ann@example.com"), QString()};
    }
    static YNoteUserSummary sameAsSample() { return sample(); }
    static YNoteUserSummary changed()
    {
        return {QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("ann@example.com"), std::nullopt};
    }
};

template <class T> class ValueHash : public ::testing::Test {};
using HashedValues = ::testing::Types<YChecklistItem, YTaskCompletion, YTaskCategory, YProjectAccess, YProjectMember,
                                      YProjectInvite, YProjectTeamLimits, YNoteCategory, YNoteTaskSummary,
                                      YNoteUserSummary>;
// Each type listed above needs its HashSamples, and its default value must differ from both
// sample() and changed(), because the set below counts on three distinct values.
TYPED_TEST_SUITE(ValueHash, HashedValues);

TYPED_TEST(ValueHash, EqualValuesHashAlikeAndASetHoldsEachOnce)
{
    using Samples = HashSamples<TypeParam>;
    const TypeParam one = Samples::sample();
    const TypeParam same = Samples::sameAsSample();
    // Both conditions guard the samples themselves. If a specialization broke its promise, the
    // hash checks would pass or fail for the wrong reason, so the test ends here.
    ASSERT_EQ(one, same);
    ASSERT_NE(one, Samples::changed());
    EXPECT_EQ(qHash(one, 7), qHash(same, 7));
    EXPECT_NE(qHash(one, 7), qHash(Samples::changed(), 7)) << "the field that differs takes part";
    // Four values go in and three remain: the sample and its equal collapse into one, and the
    // changed and the default value stand on their own.
    const QSet<TypeParam> set{one, same, Samples::changed(), TypeParam{}};
    EXPECT_EQ(set.size(), 3);
    // Finds the entry through the value that was built apart, which works only if hash and
    // equality agree.
    EXPECT_TRUE(set.contains(Samples::sameAsSample()));
}

} // namespace
} // namespace yorvane
