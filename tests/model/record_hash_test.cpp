#include "model/documents/y_document.h"
#include "model/imports/y_import_apply_result.h"
#include "model/vault/y_vault_record.h"
#include "model/y_note.h"
#include "model/y_project.h"
#include "model/y_project_team.h"
#include "model/y_task.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTimeZone>

namespace yorvane {
namespace {

const QUuid kA = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
const QUuid kB = QUuid::fromString(QStringLiteral("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
const QDateTime kMonday(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

// The records that are told apart by their id and their last change, tested once for all of them.
template <class T> class RecordHash : public ::testing::Test {
protected:
    static T record(const QUuid& id, const QDateTime& updatedAt)
    {
        T value;
        value.id = id;
        value.updatedAt = updatedAt;
        return value;
    }
};

using HashedRecords = ::testing::Types<YTask, YProject, YNote, YDocument, YVaultRecord>;
TYPED_TEST_SUITE(RecordHash, HashedRecords);

TYPED_TEST(RecordHash, AgreesWithEqualityAndFillsASet)
{
    const TypeParam one = this->record(kA, kMonday);
    const TypeParam same = this->record(QUuid(kA), kMonday.toTimeZone(QTimeZone(3600)));
    ASSERT_EQ(one, same) << "the same instant in another zone is the same record";
    EXPECT_EQ(qHash(one, 3), qHash(same, 3));
    EXPECT_NE(qHash(one, 3), qHash(this->record(kB, kMonday), 3)) << "another record";
    EXPECT_NE(qHash(one, 3), qHash(this->record(kA, kMonday.addSecs(1)), 3)) << "another version";
    EXPECT_NE(qHash(one, 3), qHash(one, 4)) << "the seed takes part";

    const QSet<TypeParam> set{one, same, this->record(kB, kMonday)};
    EXPECT_EQ(set.size(), 2);
    EXPECT_TRUE(set.contains(this->record(kA, kMonday)));
}

TEST(TeamHash, AgreesWithEquality)
{
    YProjectTeam team;
    team.project.id = kA;
    team.project.updatedAt = kMonday;
    team.owner.id = "owner";
    team.members = {YProjectMember{}};
    const YProjectTeam copy = team;
    EXPECT_EQ(qHash(team, 1), qHash(copy, 1));

    YProjectTeam otherProject = team;
    otherProject.project.id = kB;
    YProjectTeam otherOwner = team;
    otherOwner.owner.id = "someone else";
    YProjectTeam moreMembers = team;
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

    YImportApplyResult notApplied = result;
    notApplied.applied = false;
    YImportApplyResult otherTarget = result;
    otherTarget.summary.target = "domain";
    YImportApplyResult moreErrors = result;
    moreErrors.summary.errorRows = 2;
    YImportApplyResult moreRows = result;
    moreRows.rows.append(YImportRowReport{});
    YImportApplyResult withAssumption = result;
    withAssumption.assumptions = {"Dates are read as yyyy-MM-dd."};
    for (const YImportApplyResult& other : {notApplied, otherTarget, moreErrors, moreRows, withAssumption})
        EXPECT_NE(qHash(result, 1), qHash(other, 1));
}

} // namespace
} // namespace yorvane
