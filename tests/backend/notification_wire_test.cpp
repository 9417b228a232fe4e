// The notification centre's replies as the client decodes them: every key form, date form and default, and
// a malformed notification failing the whole list instead of vanishing from it.

#include "backend/api_client.h"
#include "backend/notification_wire.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTimeZone>

namespace yorvane {
namespace {

QByteArray golden(const QString& name)
{
    QFile file(qEnvironmentVariable("YORVANE_SOURCE_DIR") + QStringLiteral("/tests/data/notifications/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

template <class T> T decode(const QString& name)
{
    return APIClient::decodeReply<T>(golden(name), QStringLiteral("notifications"));
}

QDateTime utc(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms), QTimeZone::utc());
}

class NotificationWireTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reply = decode<NotificationsResponseDTO>(QStringLiteral("list_envelope.json"));
        for (const YNotificationItem& item : reply.items())
            items.insert(item.id, item);
    }

    NotificationsResponseDTO reply;
    QMap<QString, YNotificationItem> items;
};

TEST_F(NotificationWireTest, ReadsTheListWithItsCountsPageAndAssumptions)
{
    EXPECT_EQ(reply.generatedAt, utc(2026, 3, 1, 10, 0, 0, 123));
    // The blank id is left out, the rest keep the backend's order.
    QStringList ids;
    for (const YNotificationItem& item : reply.items())
        ids.append(item.id);
    EXPECT_EQ(ids, QStringList({"n1", "n3", "n4", "n5", "n6"}));
    EXPECT_EQ(reply.counts->toModel(), (YNotificationsCountSummary{-2, 1, 0, 0, 0}));
    EXPECT_EQ(reply.page, (NotificationsPageDTO{30, QStringLiteral("c2"), true}));
    EXPECT_EQ(reply.assumptions, QStringList({"Only the last 90 days."}));
}

TEST_F(NotificationWireTest, AFullInviteKeepsEveryFieldTrimmed)
{
    const YNotificationItem& n1 = items.value("n1");
    EXPECT_EQ(n1.type, YNotificationType::projectInvite);
    EXPECT_EQ(n1.category, YNotificationCategory::invites);
    EXPECT_EQ(n1.source, (YNotificationSource{"project_member", "m1"}));
    EXPECT_EQ(n1.title, "Join Atlas");
    EXPECT_EQ(n1.message, "Ann invited you.");
    EXPECT_EQ(n1.actionStatus, "pending");
    EXPECT_EQ(n1.priority, "high");
    EXPECT_TRUE(n1.unread);
    // Dates as a bare day, seconds, milliseconds, "yyyy-MM-dd HH:mm:ss" and ISO text.
    EXPECT_EQ(n1.readAt, utc(2026, 3, 1));
    EXPECT_EQ(n1.eventAt, utc(2026, 3, 1, 10));
    EXPECT_EQ(n1.createdAt, utc(2026, 3, 1, 10));
    EXPECT_EQ(n1.updatedAt, utc(2026, 3, 1, 10));
    EXPECT_EQ(n1.expiresAt, utc(2026, 3, 8, 10));
    EXPECT_EQ(n1.token, "tok-1");
    EXPECT_EQ(n1.inviteeEmail, "ann@example.test");
    EXPECT_EQ(n1.inviter, (YNotificationActor{QStringLiteral("Bob"), std::nullopt}));
    EXPECT_EQ(n1.project, (YNotificationProject{QUuid("0f8fad5b-d9cb-469f-a165-70867728950e"), "Atlas"}));
    EXPECT_EQ(n1.enterprise, (YNotificationEnterprise{"e1", "Blue Harbour"}));
    EXPECT_EQ(n1.role, "member");
    EXPECT_EQ(n1.jobFunction, std::nullopt);
    // An empty permissions object: tasks open, the rest closed.
    YProjectSectionPermissions tasksOnly;
    tasksOnly.tasks = true;
    EXPECT_EQ(n1.permissions, tasksOnly);

    using Kind = YNotificationActionKind;
    const QList<YNotificationAction> actions{
        {Kind::accept, "POST", "projects/invites/tok-1/accept", "Join"},
        {Kind::open, "GET", "projects/p1", "Open"},
        {Kind::markRead, "PATCH", "notifications/n1/read", "Mark Read"},
        {Kind::unknown, "POST", "notifications/n1/snooze", "Snooze Later"},
    };
    EXPECT_EQ(n1.actions, actions);
    const QMap<QString, QString> metadata{{"overviewItemId", "ov-1"}, {"note", "x"}, {"count", "3"}, {"ratio", "0.5"},
                                          {"flag", "true"}, {"none", ""}, {"list", ""}, {"object", ""}};
    EXPECT_EQ(n1.metadata, metadata);
}

TEST_F(NotificationWireTest, MissingValuesGetTheirDefaults)
{
    YNotificationItem bare;
    bare.id = "n3";
    bare.type = YNotificationType::taskDue;
    bare.category = YNotificationCategory::all;
    bare.source = {"task_due", "n3"};
    bare.title = "Task due";
    bare.actionStatus = "read";
    bare.priority = "normal";
    bare.eventAt = utc(1970, 1, 1);
    bare.createdAt = utc(1970, 1, 1);
    EXPECT_EQ(items.value("n3"), bare);

    // A type in other letters is unknown; unread without a status reads "unread"; the creation time stands
    // in for the event; an inviter with only an address keeps only that.
    const YNotificationItem& n4 = items.value("n4");
    EXPECT_EQ(n4.type, YNotificationType::unknown);
    EXPECT_EQ(n4.title, "Notification");
    EXPECT_EQ(n4.source.type, "unknown");
    EXPECT_EQ(n4.actionStatus, "unread");
    EXPECT_EQ(n4.eventAt, utc(2026, 2, 1, 8));
    EXPECT_EQ(n4.createdAt, n4.eventAt);
    EXPECT_EQ(n4.inviter, (YNotificationActor{std::nullopt, QStringLiteral("bob@example.test")}));

    // 10000000000 exactly counts as seconds, one more as milliseconds.
    const YNotificationItem& n5 = items.value("n5");
    EXPECT_EQ(n5.eventAt, QDateTime::fromMSecsSinceEpoch(10000000000LL * 1000, QTimeZone::utc()));
    EXPECT_EQ(n5.createdAt, QDateTime::fromMSecsSinceEpoch(10000000001LL, QTimeZone::utc()));
    // A UUID with blanks around it does not parse, but the project stays; a company without a name and an
    // inviter without anything go.
    EXPECT_EQ(n5.project, (YNotificationProject{std::nullopt, "Roof"}));
    EXPECT_EQ(n5.enterprise, std::nullopt);
    EXPECT_EQ(n5.inviter, std::nullopt);

    // A project with an id but a blank name is no project; an offset is kept as the instant it names.
    const YNotificationItem& n6 = items.value("n6");
    EXPECT_EQ(n6.project, std::nullopt);
    EXPECT_EQ(n6.category, YNotificationCategory::work);
    EXPECT_EQ(n6.eventAt, utc(2026, 3, 2, 8, 30));
    EXPECT_EQ(n6.createdAt, n6.eventAt);
}

TEST(NotificationWireFailures, OneMalformedNotificationFailsTheWholeList)
{
    for (const char* name : {"list_id_as_number.json", "list_unread_as_text.json", "list_unreadable_date.json"}) {
        try {
            decode<NotificationsResponseDTO>(QString::fromLatin1(name));
            ADD_FAILURE() << name << " decoded";
        } catch (const APIClientError& error) {
            EXPECT_EQ(error.message(), "The cloud's answer could not be read.") << name;
            EXPECT_TRUE(error.detail().startsWith("notifications: ")) << name;
        }
    }
}

TEST(NotificationWireFailures, SnakeAndCamelKeysFillTheSameField)
{
    const QJsonObject snake{{"id", "n1"}, {"action_status", "due"}};
    const QJsonObject camel{{"id", "n1"}, {"actionStatus", "due"}};
    const auto read = [](const QJsonObject& record) {
        return NotificationItemDTO::fromJson(json::camelCaseKeys(record)).toModel()->actionStatus;
    };
    EXPECT_EQ(read(snake), "due");
    EXPECT_EQ(read(camel), "due");
}

TEST(NotificationWireReplies, ReadMarks)
{
    const auto one = decode<MarkNotificationReadResponseDTO>(QStringLiteral("mark_read.json"));
    ASSERT_TRUE(one.notification.has_value());
    EXPECT_EQ(one.notification->toModel()->readAt, utc(2026, 3, 1, 10));
    EXPECT_EQ(one.counts->toModel(), YNotificationsCountSummary{});

    const auto category = decode<MarkNotificationsReadResponseDTO>(QStringLiteral("mark_category_read.json"));
    EXPECT_EQ(category.updated, 4);
    EXPECT_EQ(category.counts->toModel(), (YNotificationsCountSummary{0, 0, 0, 0, 2}));
}

} // namespace
} // namespace yorvane
