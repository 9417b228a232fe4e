// The invite preview value: its raw values, the heading and context it shows, and who may answer it.

#include "model/y_invite_preview.h"

#include <QSet>

#include <gtest/gtest.h>

namespace yorvane {
namespace {

// A raw value matches only in its exact case. The word "unknown" is a value of its own, while text
// that matches no value gives nullopt, so callers can tell the two apart.
TEST(InvitePreview, RawValuesMatchExactly)
{
    EXPECT_EQ(fromWireString<YInviteTargetKind>(u"project"), YInviteTargetKind::project);
    EXPECT_EQ(fromWireString<YInviteTargetKind>(u"unknown"), YInviteTargetKind::unknown);
    EXPECT_EQ(fromWireString<YInviteTargetKind>(u"Project"), std::nullopt);
    EXPECT_EQ(fromWireString<YInviteStatus>(u"revoked"), YInviteStatus::revoked);
    EXPECT_EQ(fromWireString<YInviteStatus>(u"Pending"), std::nullopt);
    const QList<std::pair<YInviteStatus, QString>> tints{
        {YInviteStatus::pending, "warning"},       {YInviteStatus::accepted, "success"},
        {YInviteStatus::declined, "textTertiary"}, {YInviteStatus::expired, "warning"},
        {YInviteStatus::revoked, "textTertiary"},  {YInviteStatus::unknown, "textSecondary"}};
    for (const auto& [status, tint] : tints)
        EXPECT_EQ(inviteStatusTint(status), tint) << wireString(status).toStdString();
}

TEST(InvitePreview, TitleAndContextSkipBlankNames)
{
    struct Row {
        const char* name;
        YInviteTargetKind kind;
        std::optional<QString> company, workspace, project;
        QString title, context;
    };
    using K = YInviteTargetKind;
    // The kind decides which names count and in what order. Enterprise takes the company, then the
    // workspace, and ignores the project; project takes its own name only; unknown tries project,
    // company, workspace. Names are trimmed first, so " Acme " shows as "Acme" and a blank one
    // falls through to the next.
    for (const Row& row : {
             Row{"company", K::enterprise, " Acme ", "HQ", "Roof", "Acme", "Acme"},
             Row{"blankCompanyTakesWorkspace", K::enterprise, "  ", "HQ", std::nullopt, "HQ", "HQ"},
             Row{"enterpriseWithoutNames", K::enterprise, " ", std::nullopt, "Roof", "Workspace invite", "Workspace"},
             Row{"project", K::project, "Acme", std::nullopt, "Roof", "Roof", "Roof"},
             Row{"projectWithoutName", K::project, "Acme", "HQ", std::nullopt, "Project invite", "Project"},
             Row{"unknownPrefersProject", K::unknown, "Acme", "HQ", "Roof", "Roof", "Roof"},
             Row{"unknownThenCompany", K::unknown, "Acme", "HQ", " ", "Acme", "Acme"},
             Row{"unknownThenWorkspace", K::unknown, std::nullopt, "HQ", std::nullopt, "HQ", "HQ"},
             Row{"unknownWithoutNames", K::unknown, std::nullopt, std::nullopt, std::nullopt, "Invite", "Invite"},
         }) {
        YInvitePreview preview;
        preview.kind = row.kind;
        preview.companyName = row.company;
        preview.workspaceName = row.workspace;
        preview.projectName = row.project;
        EXPECT_EQ(preview.title(), row.title) << row.name;
        // Differs from the title only when no name is usable: "Workspace" here against "Workspace
        // invite" there.
        EXPECT_EQ(preview.contextLabel(), row.context) << row.name;
    }
}

TEST(InvitePreview, OnlyThePendingInviteesOwnAddressMayAnswer)
{
    YInvitePreview preview;
    preview.status = YInviteStatus::pending;
    preview.inviteeEmail = "Ann@Example.test";
    // The addresses are compared without regard to case or surrounding whitespace, line breaks
    // included.
    EXPECT_TRUE(preview.canRespond(QString(" ann@example.TEST\n")));
    EXPECT_FALSE(preview.canRespond(QString("bob@example.test")));
    EXPECT_FALSE(preview.canRespond(QString("  ")));
    EXPECT_FALSE(preview.canRespond(std::nullopt));
    for (YInviteStatus other : {YInviteStatus::accepted, YInviteStatus::declined, YInviteStatus::expired,
                                YInviteStatus::revoked, YInviteStatus::unknown}) {
        // The address still matches in this loop, so the status alone causes the refusal.
        preview.status = other;
        EXPECT_FALSE(preview.canRespond(QString("ann@example.test"))) << wireString(other).toStdString();
    }
    // Back to pending first; otherwise the status left by the loop would refuse and the cleared
    // address would go untested.
    preview.status = YInviteStatus::pending;
    preview.inviteeEmail.clear();
    EXPECT_FALSE(preview.canRespond(QString("")));
}

TEST(InvitePreview, EqualityAndHashCoverEveryField)
{
    YInvitePreview base;
    base.token = "t";
    QList<YInvitePreview> changed;
    for (int i = 0; i < 5; ++i)
        changed.append(base);
    changed[0].kind = YInviteTargetKind::project;
    changed[1].status = YInviteStatus::pending;
    // An empty QString must already count as a change from the role a new preview has.
    changed[2].role = QString();
    changed[3].sections = YProjectSectionPermissions{};
    changed[4].createdAt = QDateTime::fromSecsSinceEpoch(0);
    QSet<YInvitePreview> seen{base};
    for (const YInvitePreview& other : changed) {
        EXPECT_NE(other, base);
        seen.insert(other);
    }
    // The base and five copies, each with one field changed. A field left out of the comparison
    // would make its copy equal to the base and the set smaller. Hash collisions alone would not
    // shrink it, since QSet settles them by equality.
    EXPECT_EQ(seen.size(), 6);
    EXPECT_TRUE(seen.contains(base));
    const QSet<YInviteRoute> routes{{YInviteTargetKind::project, "t"}, {YInviteTargetKind::project, "t"},
                                    {YInviteTargetKind::enterprise, "t"}, {YInviteTargetKind::project, "u"}};
    // Four entries, one repeated: both the kind and the token tell routes apart.
    EXPECT_EQ(routes.size(), 3);
}

} // namespace
} // namespace yorvane
