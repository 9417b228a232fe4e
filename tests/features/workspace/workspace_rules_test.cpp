/*
 * Pins down the free functions of the workspace namespace, mostly through tables of input and
 * expected result. The functions take what they need as arguments, so there is no fixture and no
 * fake. Language and time zone are passed in as well, which keeps the expected texts independent
 * of the machine. Several rules lean on trimming and on a fallback for blank input, so blank and
 * padded strings return in many of the tables.
 */
#include "features/workspace/workspace_rules.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

TEST(WorkspaceRules, IconGeometryFollowsTheSide)
{
    struct Case {
        double side;
        std::optional<double> given;
        double radius, symbol, initials, padding;
    };
    // Without a given radius the values follow the side: 0.23 for the radius, 0.43 for the symbol,
    // 0.34 for initials and 0.2 for padding. At side 20 the first three would be 4.6, 8.6 and 6.8,
    // so the minimums 8, 11 and 10 apply. In the first row the given radius 10 wins over 0.23 x 44
    // = 10.12.
    const Case cases[] = {
        {44, 10, 10, 18.92, 14.96, 8.8},
        {20, std::nullopt, 8, 11, 10, 4},
        {100, std::nullopt, 23, 43, 34, 20},
        {52, std::nullopt, 11.96, 22.36, 17.68, 10.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        EXPECT_DOUBLE_EQ(workspace::cornerRadius(c.side, c.given), c.radius);
        EXPECT_DOUBLE_EQ(workspace::symbolFontSize(c.side), c.symbol);
        EXPECT_DOUBLE_EQ(workspace::initialsFontSize(c.side), c.initials);
        EXPECT_DOUBLE_EQ(workspace::assetPadding(c.side), c.padding);
    }
    // The editor button's pencil badge.
    EXPECT_DOUBLE_EQ(workspace::badgeDiameter(44), 18);
    // At side 44 a share of 0.15 would be 6.6, so the minimum 7 applies. The diameter works alike:
    // 0.34 x 44 = 14.96 is raised to 18. The offset has no minimum in play: 0.08 x 44 = 3.52.
    EXPECT_DOUBLE_EQ(workspace::badgeFontSize(44), 7);
    EXPECT_DOUBLE_EQ(workspace::badgeOffset(44), 3.52);
    EXPECT_DOUBLE_EQ(workspace::badgeDiameter(100), 34);
    EXPECT_DOUBLE_EQ(workspace::badgeFontSize(100), 15);
    EXPECT_DOUBLE_EQ(workspace::badgeOffset(100), 8);
}

TEST(WorkspaceRules, InitialsTakeTheFirstTwoWords)
{
    // Repeated spaces make no empty words, and a blank name gives W. In the tab row the words are
    // "a, tab, b" and "c", hence AC and not AB.
    const std::pair<QString, QString> cases[] = {
        {u"acme corp ltd"_s, u"AC"_s}, {u"north"_s, u"N"_s}, {u"  north   star "_s, u"NS"_s},
        {QString(), u"W"_s},           {u"   "_s, u"W"_s},
        // A letter with its accent is one character; a tab is no word break.
        {u"e\u0301cole nord"_s, u"E\u0301N"_s}, {u"a\tb c"_s, u"AC"_s},
    };
    for (const auto& [name, initials] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(workspace::initials(name), initials);
    }
}

TEST(WorkspaceRules, TheKeyDrawnFallsBackInOrder)
{
    // The order is the trimmed key, then the caller's fallback, then the built-in symbol. A key of
    // spaces counts as missing, just like an unset one.
    EXPECT_EQ(workspace::viewKey(u"  briefcase.fill \n"_s, u"folder.fill"_s), u"briefcase.fill"_s);
    EXPECT_EQ(workspace::viewKey(u"   "_s, u"folder.fill"_s), u"folder.fill"_s);
    EXPECT_EQ(workspace::viewKey(std::nullopt, QString()), u"square.grid.2x2.fill"_s);
    EXPECT_EQ(workspace::viewKey(u"  "_s, QString()), u"square.grid.2x2.fill"_s);
    EXPECT_EQ(workspace::normalizedAssetName(u" Brand Logo "_s), u"brand_logo"_s);
    EXPECT_EQ(workspace::previewName(u" \n"_s), u"Workspace"_s);
    EXPECT_EQ(workspace::previewName(u"Acme"_s), u"Acme"_s);
}

TEST(WorkspaceRules, TheImageKeyChangesWithEntityModeAndUploadTime)
{
    const QUuid id = QUuid::fromString(u"5b0e6c4e-3f1d-4c55-9c1a-0b7f0d7e8a11"_s);
    EntityIconState icon;
    // The parts are entity type, upper-case id, mode and upload time with three decimals; an icon
    // without an upload time gets 0.000.
    EXPECT_EQ(workspace::imageTaskKey(EntityIconEntityType::workspace, id, icon),
              u"workspace-5B0E6C4E-3F1D-4C55-9C1A-0B7F0D7E8A11-default-0.000"_s);
    EntityIconState custom = icon;
    custom.mode = EntityIconMode::custom;
    custom.customUpdatedAt = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, QTimeZone::utc());
    EntityIconState later = custom;
    // One millisecond is the smallest step QDateTime knows, so the key has to keep the time to
    // that precision.
    later.customUpdatedAt = later.customUpdatedAt->addMSecs(1);
    EntityIconState recoloured = custom;
    recoloured.colorHex = u"#DC2626"_s;
    const QString key = workspace::imageTaskKey(EntityIconEntityType::workspace, id, custom);
    EXPECT_NE(key, workspace::imageTaskKey(EntityIconEntityType::workspace, id, icon));
    EXPECT_NE(key, workspace::imageTaskKey(EntityIconEntityType::workspace, id, later));
    EXPECT_NE(key, workspace::imageTaskKey(EntityIconEntityType::workspace, QUuid::createUuid(), custom));
    // A new colour only redraws.
    EXPECT_EQ(key, workspace::imageTaskKey(EntityIconEntityType::workspace, id, recoloured));
}

TEST(WorkspaceRules, FailuresAreWordedByStatus)
{
    // 401 has its own line, 403 and 404 share one, and other statuses pass the message through
    // unchanged. Status 0 stands here for a failure without an HTTP answer.
    const std::tuple<int, const char*, const char*> cases[] = {
        {401, "HTTP 401: expired", "Sign in again to change the workspace icon."},
        {403, "HTTP 403: no", "Workspace icon access was denied for this workspace."},
        {404, "HTTP 404: missing", "Workspace icon access was denied for this workspace."},
        {500, "HTTP 500: boom", "HTTP 500: boom"},
        {0, "Could not reach the server.", "Could not reach the server."},
    };
    for (const auto& [status, message, line] : cases) {
        SCOPED_TRACE(status);
        EXPECT_EQ(workspace::failureLine({QString::fromUtf8(message), status}), QString::fromUtf8(line));
    }
}

TEST(WorkspaceRules, ThePolicyHintFollowsTheLimits)
{
    EXPECT_EQ(workspace::policyHint(EntityIconUploadPolicy::defaultPolicy(), u"en"_s),
              u"PNG only \u00B7 max 5.0 MB \u00B7 512px workspace image"_s);
    EntityIconUploadPolicy sent;
    sent.maxInputBytes = 2'097'152;
    sent.outputSize = 256;
    EXPECT_EQ(workspace::policyHint(sent, u"en"_s), u"PNG only \u00B7 max 2.0 MB \u00B7 256px workspace image"_s);
    // The words are looked up; the figures are not.
    const QString german = workspace::policyHint(sent, u"de"_s);
    // German would write 2,0, so the point shows that the figure is not localised.
    EXPECT_TRUE(german.contains(u"2.0 MB"_s)) << german.toStdString();
    // Asserts only that the English words are gone, so the translation can be reworded without
    // breaking the test.
    EXPECT_FALSE(german.startsWith(u"PNG only"_s)) << german.toStdString();
}

TEST(WorkspaceRules, SaveNeedsANewNameACloudWorkspaceAndNothingRunning)
{
    struct Case {
        const char* name;
        QString typed;
        bool loading, cloud, signedIn, canSave;
    };
    // The typed name is trimmed before it is compared, so "  Acme " equals the current name, but
    // letter case counts. The last three rows keep a valid new name and change one condition each,
    // so each condition blocks the save by itself.
    const Case cases[] = {
        {"new name", u"Studio"_s, false, true, true, true},
        {"blank", u"  \n "_s, false, true, true, false},
        {"current name", u"Acme"_s, false, true, true, false},
        {"current name in spaces", u"  Acme "_s, false, true, true, false},
        {"other letter case", u"ACME"_s, false, true, true, true},
        {"rename running", u"Studio"_s, true, true, true, false},
        {"local data", u"Studio"_s, false, false, true, false},
        {"signed out", u"Studio"_s, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(workspace::canSave(c.typed, u"Acme"_s, c.loading, c.cloud, c.signedIn), c.canSave);
    }
    // The stored name is compared as stored.
    EXPECT_TRUE(workspace::canSave(u"Acme"_s, u"Acme "_s, false, true, true));
}

TEST(WorkspaceRules, TheCreationDateFollowsTheDateStyle)
{
    // Late in the evening on purpose: a zone east of UTC is already on the next day.
    const QDateTime created(QDate(2026, 5, 15), QTime(22, 30), QTimeZone::utc());
    const std::pair<DateFormatStyle, const char*> cases[] = {
        {DateFormatStyle::dmy, "15/05/2026"},
        {DateFormatStyle::mdy, "05/15/2026"},
        {DateFormatStyle::ymd, "2026-05-15"},
        {DateFormatStyle::longDMY, "15 May 2026"},
    };
    for (const auto& [style, text] : cases) {
        SCOPED_TRACE(wireString(style).toStdString());
        LocalePreferences locale;
        locale.dateFormat = style;
        EXPECT_EQ(workspace::createdText(created, u"en"_s, locale, QTimeZone::utc()), QString::fromUtf8(text));
    }
    // The day is the one of the zone it is shown in.
    LocalePreferences ymd;
    ymd.dateFormat = DateFormatStyle::ymd;
    // 22:30 UTC is 07:30 on the 16th in Tokyo, nine hours ahead.
    EXPECT_EQ(workspace::createdText(created, u"en"_s, ymd, QTimeZone("Asia/Tokyo")), u"2026-05-16"_s);
    // An invalid date gives an empty text, not a placeholder.
    EXPECT_EQ(workspace::createdText(QDateTime(), u"en"_s, ymd, QTimeZone::utc()), QString());
}

TEST(WorkspaceRules, OnlyASaveIsReportedAsSuccess)
{
    // The status text itself decides, without regard to case. "Saving" and "name is required" must
    // not match, so looking for a shorter stem such as "sav" would report a running save as done.
    EXPECT_TRUE(workspace::reportsSave(u"Workspace name saved."_s, u"en"_s));
    EXPECT_TRUE(workspace::reportsSave(u"SAVED"_s, u"en"_s));
    EXPECT_FALSE(workspace::reportsSave(u"Saving workspace name..."_s, u"en"_s));
    EXPECT_FALSE(workspace::reportsSave(u"Workspace name is required."_s, u"en"_s));
}

} // namespace
} // namespace yorvane
