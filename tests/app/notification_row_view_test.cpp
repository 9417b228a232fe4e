// What a drawer row offers for its notification: answers, the way to its destination, the read mark, the
// e-mail warning, the granted sections and the pills.

#include "app/qml_plugins.h"
#include "app/state/app_state_fixture.h"
#include "support/qml_loader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

namespace yorvane::test {
namespace {

QJsonObject action(const char* kind)
{
    return QJsonObject{{"kind", kind}, {"method", "POST"}, {"href", QStringLiteral("projects/invites/t1/%1").arg(kind)}};
}

struct RowCase {
    const char* name;
    QJsonObject record;
    // Shown items of the row; those not named are hidden.
    QStringList shown;
    // Shown buttons that take a click.
    QStringList enabled;
    QString status;
};

void PrintTo(const RowCase& row, std::ostream* os) { *os << row.name; }

class NotificationRowViewTest : public AppStateTest, public ::testing::WithParamInterface<RowCase> {
public:
    QQuickItem* find(QQuickItem* item, const QString& name)
    {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return nullptr;
    }

    // The drawer over a loaded list holding the record, on the tab and segment that show it; its row.
    QQuickItem* showRow(const QJsonObject& record)
    {
        storeToken(kToken);
        signedInBackend();
        backend.on("GET", "notifications", ScriptedReply::envelope(QJsonObject{{"notifications", QJsonArray{record}}}));
        app().start();
        const bool invite = record.value("category") == "invites";
        app().notifications()->selectTab(invite ? "invites" : "notifications");
        if (invite && record.value("action_status") != "pending")
            app().notifications()->selectSegment("pastInvites");
        if (!invite && !record.value("unread").toBool())
            app().notifications()->selectSegment("read");
        if (app().notifications()->items().size() != 1)
            return nullptr;
        loader.setInitialProperties({{QStringLiteral("state"), QVariant::fromValue(&app())}});
        auto* drawer = qobject_cast<QQuickItem*>(loader.loadInline(R"(
            import QtQuick
            import Yorvane.App
            NotificationDrawer { required property var state; width: 420; height: 900; appState: state }
        )"));
        return drawer ? find(drawer, "notification_" + record.value("id").toString()) : nullptr;
    }

    QmlLoader loader;
};

const QStringList kParts{"decline", "accept", "open", "markRead", "inviteEmailWarning", "grantedSections", "unreadDot",
                         "rowBusy"};
const QStringList kButtons{"decline", "accept", "open", "markRead"};

TEST_P(NotificationRowViewTest, OffersWhatTheNotificationAllowsThisAccount)
{
    const RowCase& row = GetParam();
    QJsonObject record = row.record;
    record.insert("id", "n1");
    record.insert("event_at", "2026-03-01T10:00:00Z");
    QQuickItem* shownRow = showRow(record);
    ASSERT_NE(shownRow, nullptr);

    for (const QString& part : kParts) {
        QQuickItem* item = find(shownRow, part);
        ASSERT_NE(item, nullptr) << part.toStdString();
        EXPECT_EQ(item->isVisible(), row.shown.contains(part)) << part.toStdString();
        if (item->isVisible() && kButtons.contains(part)) {
            EXPECT_EQ(item->isEnabled(), row.enabled.contains(part)) << part.toStdString();
        }
    }
    EXPECT_EQ(find(shownRow, "statusPill")->property("label").toString(), row.status);
    loader.expectClean();
}

const QJsonArray kAnswers{action("accept"), action("decline"), action("mark_read")};

INSTANTIATE_TEST_SUITE_P(
    Rows, NotificationRowViewTest,
    ::testing::Values(
        RowCase{"pendingInviteForThisAccount",
                {{"type", "project_invite"}, {"category", "invites"}, {"action_status", "pending"}, {"unread", true},
                 {"invitee_email", " ANN@example.test "}, {"permissions", QJsonObject{{"notes", true}}},
                 {"actions", kAnswers}},
                {"decline", "accept", "markRead", "grantedSections", "unreadDot"},
                {"decline", "accept", "markRead"},
                "Pending"},
        RowCase{"pendingInviteForAnotherAddress",
                {{"type", "enterprise_invite"}, {"category", "invites"}, {"action_status", "pending"}, {"unread", true},
                 {"invitee_email", "bob@example.test"}, {"actions", kAnswers}},
                {"decline", "accept", "markRead", "inviteEmailWarning", "unreadDot"},
                {"markRead"},
                "Pending"},
        RowCase{"acceptedInviteLeadsToItsProject",
                {{"type", "project_invite"}, {"category", "invites"}, {"action_status", "accepted"}, {"unread", false},
                 {"permissions", QJsonObject{{"docs", true}}},
                 {"actions", QJsonArray{action("accept"), action("decline"), action("open"), action("mark_read")}}},
                {"open", "grantedSections"},
                {"open"},
                "Accepted"},
        RowCase{"readTaskWithoutAReadMark",
                {{"type", "task_due"}, {"category", "work"}, {"action_status", "overdue"}, {"unread", false},
                 {"actions", QJsonArray{action("open"), action("mark_read")}}},
                {"open"},
                {"open"},
                "Overdue"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationRowViewTest, EveryRowIsDimmedAndBusyWhileTheWholeTabIsMarkedRead)
{
    QQuickItem* row = showRow({{"id", "n1"}, {"type", "project_invite"}, {"category", "invites"},
                               {"action_status", "pending"}, {"unread", true}, {"actions", kAnswers},
                               {"event_at", "2026-03-01T10:00:00Z"}});
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(find(row, "accept")->isEnabled());

    app().notifications()->beginAction(QStringLiteral("__category__"), {});

    EXPECT_DOUBLE_EQ(row->opacity(), 0.72);
    EXPECT_TRUE(find(row, "rowBusy")->isVisible());
    EXPECT_FALSE(find(row, "accept")->isEnabled());
    EXPECT_FALSE(find(row, "markRead")->isEnabled());
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
