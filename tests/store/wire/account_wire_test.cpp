/*
 * Decodes account, session, token and cloud usage replies and checks what each record holds
 * afterwards. Replies first pass through a helper that turns their keys into camel case, the
 * spelling in which the records look them up. Absent fields stay empty in the records, while a
 * value of the wrong type throws and rejects the reply as a whole. Cloud usage goes one step
 * further: toModel() fills in defaults, maps the warning level and sorts the sections.
 */
#include "core/json.h"
#include "store/wire/account_wire.h"
#include "store/wire/auth_session_wire.h"
#include "store/wire/cloud_usage_wire.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

// Calling fromJson directly skips the key conversion, so it is done here. It reaches nested
// objects as well: the session test relies on email_verified inside user being found.
QJsonObject reply(const QByteArray& text) { return json::camelCaseKeys(json::parseObject(text)); }

TEST(AccountWire, RecordsReadEitherKeySpellingAndLenientIdsAndDates)
{
    // An empty object, or one with only unknown keys, gives the same record as default
    // construction. Nothing in the bootstrap reply is required.
    EXPECT_EQ(UserBootstrapDTO::fromJson(reply("{}")), UserBootstrapDTO{});
    EXPECT_EQ(UserBootstrapDTO::fromJson(reply(R"({"unknown":1})")), UserBootstrapDTO{});
    // An empty list and null are kept apart: the first yields a list with no entries, the second
    // no list at all.
    EXPECT_EQ(UserBootstrapDTO::fromJson(reply(R"({"workspaces":[]})")).workspaces, QList<WorkspaceDTO>());
    EXPECT_EQ(UserBootstrapDTO::fromJson(reply(R"({"workspaces":null})")).workspaces, std::nullopt);

    // Ids are lenient about their JSON type, so 42 becomes "42" and true becomes "true". Other
    // text fields are not; the next test rejects a numeric email.
    EXPECT_EQ(UserProfileDTO::fromJson(reply(R"({"id":42})")).id, FlexibleString{"42"});
    EXPECT_EQ(UserProfileDTO::fromJson(reply(R"({"id":true})")).id, FlexibleString{"true"});
    // These are two separate fields. theme_preset becomes themePreset and must not overwrite
    // theme, or the other way round.
    const UserProfileDTO both = UserProfileDTO::fromJson(reply(R"({"theme":"forest","theme_preset":"sepia"})"));
    EXPECT_EQ(both.theme, QStringLiteral("forest"));
    EXPECT_EQ(both.themePreset, QStringLiteral("sepia"));

    const UserProfileDTO snake = UserProfileDTO::fromJson(reply(
        R"({"user_id":"u","display_name":"D","country_code":"NO","email_verified":true,"signup_provider":"apple","theme_mode":"dark"})"));
    const UserProfileDTO camel = UserProfileDTO::fromJson(reply(
        R"({"userId":"u","displayName":"D","countryCode":"NO","emailVerified":true,"signupProvider":"apple","themeMode":"dark"})"));
    EXPECT_EQ(snake, camel);
    EXPECT_EQ(snake.countryCode, QStringLiteral("NO"));

    // A date without a time means midnight UTC, not midnight in the zone of the machine.
    EXPECT_EQ(WorkspaceDTO::fromJson(reply(R"({"created_at":"2024-05-01"})")).createdAt,
              QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(DocumentUploadPolicyDTO::fromJson(reply(R"({"max_upload_bytes":10,"thumbnail_max_dimension_px":64})")),
              (DocumentUploadPolicyDTO{{}, 10, {}, 64}));
    EXPECT_EQ(PublicSettingsDTO::fromJson(reply(R"({"default_language":"de"})")).defaultLanguage, QStringLiteral("de"));
    // The value is in milliseconds: 1700000000000 stands for the second 1700000000. Reading it as
    // seconds would land far outside the supported years.
    EXPECT_EQ(WorkspaceSyncDTO::fromJson(reply(R"({"last_synced_at":1700000000000})")).lastSyncedAt,
              QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
}

TEST(AccountWire, AWrongTypeFailsTheWholeReply)
{
    // Each text is paired with the decoder it is meant for, as the record types share no common
    // function type. In the workspaces row the first entry is valid and the second is not, and the
    // good one is not salvaged. The access token is the exception to optional fields: both a
    // missing and a null token throw.
    const std::pair<const char*, std::function<void(const QJsonObject&)>> cases[] = {
        {R"({"profile":{"emailVerified":"yes"}})", [](const QJsonObject& o) { UserBootstrapDTO::fromJson(o); }},
        {R"({"account":{"user":{"email":7}}})", [](const QJsonObject& o) { UserBootstrapDTO::fromJson(o); }},
        {R"({"workspace":{"createdAt":"01.05.2024"}})", [](const QJsonObject& o) { WorkspaceOverviewDTO::fromJson(o); }},
        {R"({"workspaces":[{"name":"a"},{"name":1}]})", [](const QJsonObject& o) { UserBootstrapDTO::fromJson(o); }},
        {R"({"workspace":{"customIconSizeBytes":"12"}})", [](const QJsonObject& o) { WorkspaceOverviewDTO::fromJson(o); }},
        {R"({"quotaBytes":"1"})", [](const QJsonObject& o) { DocumentUploadPolicyDTO::fromJson(o); }},
        {R"({"user":{"emailVerified":1}})", [](const QJsonObject& o) { BetterAuthSessionDTO::fromJson(o); }},
        {R"({"session":{"expiresAt":false}})", [](const QJsonObject& o) { BetterAuthSessionDTO::fromJson(o); }},
        {R"({})", [](const QJsonObject& o) { YorvaneAccessTokenDTO::fromJson(o); }},
        {R"({"token":null})", [](const QJsonObject& o) { YorvaneAccessTokenDTO::fromJson(o); }},
        {R"({"sections":[{"usedBytes":"1"}]})", [](const QJsonObject& o) { CloudUsageSummaryDTO::fromJson(o); }},
    };
    // The reply text is streamed into the failure message, because the cases have no names of
    // their own.
    for (const auto& [text, decode] : cases)
        EXPECT_THROW(decode(reply(text)), DecodingError) << text;
}

TEST(AccountWire, SessionAndToken)
{
    const BetterAuthSessionDTO session = BetterAuthSessionDTO::fromJson(reply(
        R"({"user":{"id":12,"email":"a@x.io","email_verified":true},"session":{"user_id":"u1","expires_at":"2026-01-01T00:00:00Z"}})"));
    // Stops the test when the user is absent, since the next lines go through the optional without
    // a check.
    ASSERT_TRUE(session.user.has_value());
    EXPECT_EQ(session.user->id, FlexibleString{"12"});
    EXPECT_EQ(session.user->emailVerified, true);
    EXPECT_EQ(session.session->expiresAt, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(YorvaneAccessTokenDTO::fromJson(reply(R"({"token":"a.b.c"})")).token, QStringLiteral("a.b.c"));
}

TEST(CloudUsageWire, SummaryToStatus)
{
    // No summary at all is a normal input and gives the empty status instead of an error.
    EXPECT_EQ(cloudUsageFromBackend(std::nullopt), CloudUsageStatus::empty());
    // Only the used bytes are sent. The percentage stays 0 with a quota of 0, so a missing quota
    // cannot lead to a division by zero in the result.
    const CloudUsageStatus used = cloudUsageFromBackend(CloudUsageSummaryDTO::fromJson(reply(R"({"used_bytes":5})")));
    EXPECT_EQ(used.usedBytes, 5);
    EXPECT_EQ(used.quotaBytes, 0);
    EXPECT_EQ(used.percentUsed, 0);
    EXPECT_EQ(used.warningLevel, CloudUsageWarningLevel::ok);
    EXPECT_TRUE(used.sections.isEmpty());
    EXPECT_EQ(used.generatedAt, std::nullopt);

    // Sets the raw text on a record and converts it, so the mapping of levels is tested without a
    // JSON reply around it.
    const auto levelOf = [](const QString& level) {
        CloudUsageSummaryDTO dto;
        dto.warningLevel = level;
        return dto.toModel().warningLevel;
    };
    // Matching is by exact lower-case text. "WARNING" and the unknown "severe" both fall back to
    // ok and do not throw.
    for (const char* level : {"WARNING", "severe"})
        EXPECT_EQ(levelOf(QString::fromLatin1(level)), CloudUsageWarningLevel::ok);
    EXPECT_EQ(levelOf(QStringLiteral("exceeded")), CloudUsageWarningLevel::exceeded);

    // Sections are ordered by bytes used, largest first, and equal sizes by key. Finance with 99
    // leads; the four with 10 follow as custom_area, notes, tasks and unknown. The last one was
    // sent without a key, takes "unknown" as its key and sorts under that name.
    const CloudUsageStatus sections = CloudUsageSummaryDTO::fromJson(reply(R"({"percent_used":0.42,"sections":[
        {"key":"notes","used_bytes":10},{"key":"tasks","used_bytes":10},{"key":"custom_area","used_bytes":10},
        {"key":"finance","used_bytes":99},{"used_bytes":10}]})")).toModel();
    EXPECT_DOUBLE_EQ(sections.percentUsed, 0.42);
    QStringList order;
    for (const CloudUsageSectionStatus& section : sections.sections)
        order.append(section.key);
    EXPECT_EQ(order, (QStringList{"finance", "custom_area", "notes", "tasks", "unknown"}));
    EXPECT_EQ(sections.sections.last().measurement, QStringLiteral("postgres_row_size"));
}

} // namespace
} // namespace yorvane
