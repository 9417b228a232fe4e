// The derived values of a notification: which segment shows it, how its status reads, what tints it, what
// place it names, how the centre describes itself and the order of the list.

#include "model/notifications/notification_center_status.h"
#include "model/notifications/y_notification_item.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace yorvane {
namespace {

using Segment = YNotificationCenterSegment;
using Tab = YNotificationCenterTab;

// Builds the item that the tests below vary. The id is fixed at n1 and the priority at normal, so
// a test about identity or priority must overwrite them. The unread flag is given separately from
// the status: a row can have status "due" and still be read.
YNotificationItem item(YNotificationType type, const QString& status, bool unread = false)
{
    YNotificationItem made;
    made.id = QStringLiteral("n1");
    made.type = type;
    made.actionStatus = status;
    made.unread = unread;
    made.priority = QStringLiteral("normal");
    return made;
}

// The path ends in the wire name of the kind, so the kind shows up twice in the id of the action:
// markRead gives "mark_read:POST:projects/invites/t/mark_read".
YNotificationAction action(YNotificationActionKind kind)
{
    return {kind, QStringLiteral("POST"), QStringLiteral("projects/invites/t/") + wireString(kind), QStringLiteral("X")};
}

struct MatchCase {
    const char* name;
    YNotificationItem item;
    Tab tab;
    // Whether it shows under unread, read, pendingInvites, pastInvites.
    std::array<bool, 4> shows;
};

// GoogleTest finds this overload through the namespace of MatchCase and prints the row's name when
// a row fails. Without it the struct would be printed as raw bytes.
void PrintTo(const MatchCase& row, std::ostream* os) { *os << row.name; }

class MatchesTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchesTest, ShowsInTheSegmentsOfItsTab)
{
    const MatchCase& row = GetParam();
    // The order has to be that of the four flags in `shows`, because the loop pairs the two arrays
    // by index.
    const Segment segments[] = {Segment::unread, Segment::read, Segment::pendingInvites, Segment::pastInvites};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(row.item.matches(segments[i], row.tab), row.shows[i]) << wireString(segments[i]).toStdString();
}

// On the notifications tab, an unread item shows in the three segments other than read, the invite
// segments included, and a read item in read alone. On the invites tab, a type that is no invite
// shows nowhere. There the status decides first: "Pending" is pending though the item is read, and
// "declined" is past though it is unread. "waiting" settles nothing, so the unread flag does:
// unread is pending, read is past. The names become part of the test names, so they must be unique
// and use no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rows, MatchesTest,
    ::testing::Values(
        MatchCase{"notificationsUnread", item(YNotificationType::reminder, "due", true), Tab::notifications,
                  {true, false, true, true}},
        MatchCase{"notificationsRead", item(YNotificationType::reminder, "read"), Tab::notifications,
                  {false, true, false, false}},
        MatchCase{"nonInviteNeverOnInvitesTab", item(YNotificationType::taskDue, "pending", true), Tab::invites,
                  {false, false, false, false}},
        MatchCase{"invitePendingCapitalP", item(YNotificationType::projectInvite, "Pending"), Tab::invites,
                  {false, false, true, false}},
        MatchCase{"inviteDeclined", item(YNotificationType::projectInvite, "declined", true), Tab::invites,
                  {false, false, false, true}},
        MatchCase{"inviteWaitingUnread", item(YNotificationType::enterpriseInvite, "waiting", true), Tab::invites,
                  {false, false, true, false}},
        MatchCase{"inviteWaitingRead", item(YNotificationType::enterpriseInvite, "waiting"), Tab::invites,
                  {false, false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NotificationItemTest, InviteLifecycleAndAnswers)
{
    // The capital P matters: the lifecycle check accepts "Pending", while the check for answering
    // wants exactly "pending". Both actions are present, so the spelling alone makes the first
    // answer false.
    YNotificationItem invite = item(YNotificationType::projectInvite, "Pending");
    invite.actions = {action(YNotificationActionKind::accept), action(YNotificationActionKind::decline)};
    EXPECT_TRUE(invite.hasInviteLifecycleStatus());
    EXPECT_FALSE(invite.canRespondToInvite());
    invite.actionStatus = QStringLiteral("pending");
    EXPECT_TRUE(invite.canRespondToInvite());
    // Takes away decline and leaves accept. An invite can be answered when both are offered, so
    // one of them is not enough.
    invite.actions.removeLast();
    EXPECT_FALSE(invite.canRespondToInvite());
    // The status is a valid one for an invite, but a reminder has no invite lifecycle whatever its
    // status says.
    EXPECT_FALSE(item(YNotificationType::reminder, "pending").hasInviteLifecycleStatus());
    EXPECT_EQ(action(YNotificationActionKind::markRead).id(), "mark_read:POST:projects/invites/t/mark_read");
}

TEST(NotificationItemTest, StatusLabels)
{
    struct Row {
        QString status;
        bool unread;
        QString label;
    };
    // Known statuses are matched without regard to case or separators, so "Over_Due" and "p.a.i.d"
    // read as "Overdue" and "Paid". They also win over the unread flag: "read" with unread set
    // stays "Read". A status that is not known, such as "in_progress", reads "Unread" while the
    // item is unread and is otherwise split into capitalised words. An empty status on a read item
    // gives an empty label.
    const Row rows[] = {
        {"pending", false, "Pending"},   {"Over_Due", false, "Overdue"}, {"due", true, "Due"},
        {"UP-coming", false, "Upcoming"}, {"p.a.i.d", false, "Paid"},    {"failed", false, "Failed"},
        {"read", true, "Read"},          {"revoked", false, "Revoked"},  {"in_progress", false, "In Progress"},
        {"in_progress", true, "Unread"}, {"", false, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(item(YNotificationType::taskDue, row.status, row.unread).statusLabel(), row.label) << row.status.toStdString();
    // The label does not look at the type.
    EXPECT_EQ(item(YNotificationType::reminder, "accepted").statusLabel(), "Accepted");
}

TEST(NotificationItemTest, TintByPriorityThenType)
{
    struct Row {
        YNotificationType type;
        QString priority;
        QString tint;
    };
    // A priority that stands out beats the type: a roadmap target is "success" at normal but
    // "warning" at "HIGH", and "low" greys a project invite. Case and separators are ignored, so
    // "Crit-ical" counts as critical. With "normal" or an empty priority the type decides, which
    // gives the enterprise invite its "accent".
    const Row rows[] = {
        {YNotificationType::roadmapTarget, "HIGH", "warning"},   {YNotificationType::roadmapTarget, "normal", "success"},
        {YNotificationType::taskDue, "Crit-ical", "danger"},     {YNotificationType::projectInvite, "low", "textSecondary"},
        {YNotificationType::enterpriseInvite, "", "accent"},     {YNotificationType::vaultRenewal, "urgent", "warning"},
        {YNotificationType::subscriptionPayment, "normal", "info"}, {YNotificationType::unknown, "normal", "info"},
    };
    for (const Row& row : rows) {
        // Status and unread flag are the same for each row, so a difference in tint can come from
        // the type or the priority alone.
        YNotificationItem made = item(row.type, "read");
        made.priority = row.priority;
        EXPECT_EQ(made.tint(), row.tint) << wireString(row.type).toStdString() << " " << row.priority.toStdString();
    }
}

TEST(NotificationItemTest, ProjectOrEnterpriseLabel)
{
    YNotificationItem made = item(YNotificationType::projectInvite, "pending");
    EXPECT_EQ(made.projectOrEnterpriseLabel(), std::nullopt);
    made.enterprise = YNotificationEnterprise{"e1", " Blue Harbour\n"};
    // A project name of blanks counts as no name, so the label falls through to the enterprise,
    // trimmed of its leading space and line break.
    made.project = YNotificationProject{std::nullopt, "   "};
    EXPECT_EQ(made.projectOrEnterpriseLabel(), "Blue Harbour");
    // The enterprise is still set here. Once the project has a real name it comes first.
    made.project = YNotificationProject{std::nullopt, " Atlas "};
    EXPECT_EQ(made.projectOrEnterpriseLabel(), "Atlas");
}

TEST(NotificationCenterStatusTest, DisplayMessage)
{
    struct Row {
        const char* name;
        QString status;
        std::optional<QString> message;
        QStringList assumptions;
        int items;
        QString shown;
    };
    // A message that is not empty beats the status and the assumptions. One that is set but empty
    // counts as missing, so the ready row with two items falls back to its count. Assumptions
    // matter for "unavailable", where the first replaces the standard sentence, and are ignored
    // for "idle". Statuses are compared exactly: "Ready" is not "ready" and is quoted back as it
    // came.
    const Row rows[] = {
        {"readyNone", "ready", std::nullopt, {}, 0, "No notifications"},
        {"readyOne", "ready", std::nullopt, {}, 1, "1 notifications"},
        {"messageWins", "error", QString("Offline."), {"x"}, 0, "Offline."},
        {"emptyMessageIsMissing", "ready", QString(""), {}, 2, "2 notifications"},
        {"unavailable", "unavailable", std::nullopt, {}, 0, "Notifications require Yorvane Cloud."},
        {"unavailableExplained", "unavailable", std::nullopt, {"Local mode.", "b"}, 0, "Local mode."},
        {"error", "error", std::nullopt, {}, 0, "Notifications could not be loaded."},
        {"idleIgnoresAssumptions", "idle", std::nullopt, {"x"}, 0, "Notifications have not been loaded yet."},
        {"otherStatus", "paused", std::nullopt, {}, 0, "Notification status: paused."},
        {"readyIsCaseSensitive", "Ready", std::nullopt, {}, 0, "Notification status: Ready."},
    };
    for (const Row& row : rows) {
        NotificationCenterStatus centre;
        centre.status = row.status;
        centre.message = row.message;
        centre.assumptions = row.assumptions;
        for (int i = 0; i < row.items; ++i)
            centre.notifications.append(item(YNotificationType::reminder, "read"));
        EXPECT_EQ(centre.displayMessage(), row.shown) << row.name;
    }
    // The empty centre is idle and not ready, which keeps a list that has not been loaded apart
    // from one that was loaded and has nothing in it.
    const NotificationCenterStatus& empty = NotificationCenterStatus::empty();
    EXPECT_EQ(empty.status, "idle");
    EXPECT_EQ(empty.page, (YNotificationsPageInfo{30, std::nullopt, false}));
    EXPECT_EQ(empty.counts, YNotificationsCountSummary{});
}

TEST(NotificationItemTest, OrderIsNewestFirstThenGreaterId)
{
    const QDateTime early(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc());
    QList<YNotificationItem> items;
    // By time the items are d at 09:01, a and b at 09:00 and c at 08:59. The tie is given with a
    // ahead of b, so a sort by time that merely kept the given order would fail: the greater id
    // has to come first.
    for (const auto& [id, at] : {std::pair{"a", early}, std::pair{"c", early.addSecs(-60)}, std::pair{"b", early},
                                 std::pair{"d", early.addSecs(60)}}) {
        YNotificationItem made = item(YNotificationType::reminder, "read");
        made.id = QString::fromLatin1(id);
        made.eventAt = at;
        items.append(made);
    }
    QStringList ids;
    for (const YNotificationItem& sorted : sortedNotifications(items))
        ids.append(sorted.id);
    EXPECT_EQ(ids, QStringList({"d", "b", "a", "c"}));
}

} // namespace
} // namespace yorvane
