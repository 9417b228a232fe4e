// How a notification reads in the drawer: its symbol, pills, colours, place and the answers it offers.

#include "app/state/notification_row.h"
#include "backend/notification_wire.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

namespace yorvane {
namespace {

// Builds an action entry from its kind, so action("accept") points at projects/invites/t/accept.
// Without a label the key is left out altogether rather than sent empty, which is what makes the
// decline button fall back to its own wording further down.
QJsonObject action(const char* kind, const char* label = nullptr)
{
    QJsonObject object{{"kind", kind}, {"method", "POST"}, {"href", QStringLiteral("projects/invites/t/%1").arg(kind)}};
    if (label)
        object.insert("label", label);
    return object;
}

// Passes the JSON through the DTO and its model before wrapping it in a row, so a failing
// expectation here can come from the wire parsing as well as from the row. The record is taken by
// value because an id may be added to it.
NotificationRow read(QJsonObject record)
{
    // Cases name just the fields they are about; a record that brings its own id keeps it.
    if (!record.contains("id"))
        record.insert("id", "n1");
    const std::optional<YNotificationItem> item = NotificationItemDTO::fromJson(record).toModel();
    // ASSERT_TRUE would not compile in a function that returns a value. A record that is refused
    // fails here and then goes on as a default item, so the empty optional is never dereferenced.
    EXPECT_TRUE(item.has_value());
    return {item.value_or(YNotificationItem())};
}

// One record and the five texts expected from it. The name becomes the suffix of the generated
// test, so it has to be unique within the table and made of characters GoogleTest accepts in test
// names.
struct LookCase {
    const char* name;
    QJsonObject record;
    QString symbol;
    QString tintRole;
    QString categoryLabel;
    QString statusLabel;
    QString statusTintRole;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// LookCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const LookCase& row, std::ostream* os) { *os << row.name; }

class NotificationLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(NotificationLookTest, SymbolPillsAndColoursFollowTypePriorityAndStatus)
{
    const LookCase& row = GetParam();
    const NotificationRow item = read(row.record);
    EXPECT_EQ(item.symbol(), row.symbol);
    EXPECT_EQ(item.tintRole(), row.tintRole);
    EXPECT_EQ(item.categoryLabel(), row.categoryLabel);
    EXPECT_EQ(item.statusLabel(), row.statusLabel);
    EXPECT_EQ(item.statusTintRole(), row.statusTintRole);
}

// The rows show which field decides what. The type picks the symbol. Critical, high and low
// priority set the tint over the type, while records without a priority get theirs from the type
// or from completion. The status pill is coloured separately: the low-priority task is
// textSecondary, yet its Overdue pill is danger. Spelling is forgiving, as "re-voked" reads
// Revoked, and a missing category reads Notification. The unread past_due record shows Unread,
// whereas the read on_hold one shows its status in words.
INSTANTIATE_TEST_SUITE_P(
    Rows, NotificationLookTest,
    ::testing::Values(
        LookCase{"pendingProjectInvite",
                 {{"type", "project_invite"}, {"category", "invites"}, {"actionStatus", "pending"}, {"unread", true}},
                 "person.badge.plus", "accent", "Invite", "Pending", "warning"},
        LookCase{"acceptedCompanyInvite",
                 {{"type", "enterprise_invite"}, {"category", "invites"}, {"actionStatus", "Accepted"}},
                 "building.2", "accent", "Invite", "Accepted", "success"},
        LookCase{"revokedWithSeparators",
                 {{"type", "enterprise_invite"}, {"category", "invites"}, {"actionStatus", "re-voked"}},
                 "building.2", "accent", "Invite", "Revoked", "textTertiary"},
        LookCase{"criticalPriorityWinsOverTheType",
                 {{"type", "project_invite"}, {"priority", "Critical"}, {"actionStatus", "past_due"}, {"unread", true}},
                 "person.badge.plus", "danger", "Notification", "Unread", "warning"},
        LookCase{"highPriorityReminder",
                 {{"type", "reminder"}, {"category", "reminders"}, {"priority", "high"}, {"actionStatus", "upcoming"}},
                 "bell", "warning", "Reminder", "Upcoming", "warning"},
        LookCase{"lowPriorityTask",
                 {{"type", "task_due"}, {"category", "work"}, {"priority", "low"}, {"actionStatus", "overdue"}},
                 "checkmark.circle", "textSecondary", "Work", "Overdue", "danger"},
        LookCase{"vaultRenewal", {{"type", "vault_renewal"}, {"actionStatus", "due"}}, "key.fill", "warning",
                 "Notification", "Due", "warning"},
        LookCase{"failedPayment", {{"type", "subscription_payment"}, {"actionStatus", "failed"}}, "receipt", "info",
                 "Notification", "Failed", "danger"},
        LookCase{"completedRoadmapTarget", {{"type", "roadmap_target"}, {"actionStatus", "completed"}}, "map",
                 "success", "Notification", "Completed", "success"},
        // An unknown status reads in words once read, and is warned about while unread.
        LookCase{"unknownStatusRead", {{"type", "weather_alert"}, {"actionStatus", "on_hold"}}, "bell.badge", "info",
                 "Notification", "On Hold", "textTertiary"},
        LookCase{"noStatusUnread", {{"type", "task_due"}, {"unread", true}}, "checkmark.circle", "info",
                 "Notification", "Unread", "warning"},
        LookCase{"noStatusRead", {{"type", "task_due"}}, "checkmark.circle", "info", "Notification", "Read",
                 "textTertiary"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NotificationItemTest, ReadsWhatTheRowShowsWithItsDefaults)
{
    // A title of nothing but spaces counts as missing, so the type task_due is put into words
    // instead. With no project, no actions and no unread flag, the remaining answers are empty or
    // false.
    const NotificationRow bare = read({{"type", "task_due"}, {"title", "   "}});
    EXPECT_EQ(bare.title(), "Task due");
    EXPECT_EQ(bare.placeLabel(), "");
    EXPECT_FALSE(bare.showsSections());
    EXPECT_FALSE(bare.canOpen());
    EXPECT_FALSE(bare.canMarkRead());

    // Several sources compete in this one record: a project and a company, an accept action with a
    // label beside a decline without one, and a mark_read action on an item that already has a
    // readAt.
    const NotificationRow full = read(
        {{"type", "project_invite"},
         {"readAt", "2026-03-01T10:00:00Z"},
         {"project", QJsonObject{{"id", "not-a-uuid"}, {"name", "  Roof  "}}},
         {"enterprise", QJsonObject{{"id", "e1"}, {"name", "Acme"}}},
         {"permissions", QJsonObject{{"notes", true}}},
         {"actions", QJsonArray{action("accept", "Join"), action("decline"), action("mark_read"), QJsonObject{{"href", "x"}}}}});
    // The project's name is preferred to the company's and loses its outer spaces. An id that is
    // no UUID does not keep the name from being shown.
    EXPECT_EQ(full.placeLabel(), "Roof");
    // A section the backend leaves out is not granted, except tasks, which every project has.
    ASSERT_TRUE(full.showsSections());
    EXPECT_TRUE(full.sections().tasks);
    EXPECT_TRUE(full.sections().notes);
    EXPECT_FALSE(full.sections().vault);
    EXPECT_EQ(full.acceptLabel(), "Join");
    EXPECT_EQ(full.declineLabel(), "Decline");
    // An action without a kind leads to the destination; a read item has no read mark to offer.
    EXPECT_EQ(full.openLabel(), "Open");
    EXPECT_TRUE(full.canOpen());
    EXPECT_FALSE(full.canMarkRead());

    // A company is named only with its id; only a project invite shows sections.
    const NotificationRow company = read({{"type", "enterprise_invite"},
                                           {"enterprise", QJsonObject{{"id", "e1"}, {"name", " Acme "}}},
                                           {"permissions", QJsonObject{{"notes", true}}}});
    EXPECT_EQ(company.placeLabel(), "Acme");
    EXPECT_FALSE(company.showsSections());
    // The same company name without an id leaves the place empty.
    EXPECT_EQ(read({{"enterprise", QJsonObject{{"name", "Acme"}}}}).placeLabel(), "");
}

// Three conditions must hold together for the warning: the invite is pending, it offers answers,
// and the invitee's address differs from the user's. The rows without a warning each break one of
// them, so a condition dropped from the code shows up under the name of its row.
TEST(NotificationItemTest, WarnsOnlyAboutAPendingInviteForAnotherAddress)
{
    const QJsonArray answers{action("accept"), action("decline")};
    struct Row {
        const char* name;
        QJsonObject record;
        QString userEmail;
        QString warning;
        // Must remain the last member: the rows are filled by position, and those that end before
        // it are read in English.
        const char* language = "en";
    };
    // The record sends this address with a space on either side, but the sentence carries it
    // trimmed.
    const QString elsewhere = "This invite belongs to bob@example.test. Sign in with that email to respond.";
    const Row rows[] = {
        {"sameAddressOtherCaseAndSpaces",
         {{"actionStatus", "pending"}, {"inviteeEmail", "  ANN@Example.test "}, {"actions", answers}}, " ann@example.test",
         ""},
        {"otherAddress", {{"actionStatus", "pending"}, {"inviteeEmail", " bob@example.test "}, {"actions", answers}},
         "ann@example.test", elsewhere},
        {"noAddressSent", {{"actionStatus", "pending"}, {"inviteeEmail", "  "}, {"actions", answers}}, "ann@example.test",
         ""},
        {"noLongerPending", {{"actionStatus", "accepted"}, {"inviteeEmail", "bob@example.test"}, {"actions", answers}},
         "ann@example.test", ""},
        {"noAnswersOffered", {{"actionStatus", "pending"}, {"inviteeEmail", "bob@example.test"}}, "ann@example.test", ""},
        // One sentence of the person's language, the address standing in it as sent.
        {"otherAddressInGerman",
         {{"actionStatus", "pending"}, {"inviteeEmail", " bob@example.test "}, {"actions", answers}}, "ann@example.test",
         QString::fromUtf8("Diese Einladung gilt für bob@example.test. Melde dich mit dieser E-Mail-Adresse an, um zu "
                           "antworten."),
         "de"},
    };
    for (const Row& row : rows) {
        // The table is const, so the shared type is added to a copy.
        QJsonObject record = row.record;
        record.insert("type", "project_invite");
        // The rows run in a plain loop, not as separate tests; the streamed name tells which of
        // them failed.
        EXPECT_EQ(read(record).inviteEmailWarning(row.userEmail, QString::fromLatin1(row.language)), row.warning)
            << row.name;
    }
}

} // namespace
} // namespace yorvane
