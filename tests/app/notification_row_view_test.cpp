// What a drawer row offers for its notification: answers, the way to its destination, the read mark, the
// e-mail warning, the granted sections and the pills.

#include "app/qml_plugins.h"
#include "app/state/app_state_fixture.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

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

// A title of 130 characters, as a backend sends for an invoice, takes at most two lines and is then cut; the row
// keeps the drawer's width, and its pills stay in the row and in the window, in English and in German, in a real
// window at 1280×820.
TEST_F(NotificationRowViewTest, ALongTitleWrapsOnTwoLinesWithThePillsInView)
{
    const QString title = QStringLiteral(
        "Invoice INV-2027-000418 for project Harbour Launch Brand Refresh and Billing Operations is due on the 14th, please review it");
    ASSERT_GE(title.size(), 120);
    storeToken(kToken);
    signedInBackend();
    backend.on("GET", "notifications",
               ScriptedReply::envelope(QJsonObject{{"notifications", QJsonArray{QJsonObject{
                   {"id", "n1"}, {"type", "task_due"}, {"category", "work"}, {"action_status", "overdue"},
                   {"unread", true}, {"title", title + u'.'}, {"message", title},
                   {"event_at", "2026-03-01T10:00:00Z"}, {"actions", QJsonArray{action("open"), action("mark_read")}}}}}}));
    app().start();
    app().notifications()->selectTab("notifications");
    ASSERT_EQ(app().notifications()->items().size(), 1);
    loader.setInitialProperties({{QStringLiteral("shownState"), QVariant::fromValue(&app())}});
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(R"(
        import QtQuick
        import Yorvane.App
        Window {
            id: host
            required property var shownState
            width: 1280; height: 820; visible: true
            NotificationDrawer { objectName: "drawer"; x: parent.width - width; width: 420; height: parent.height; appState: host.shownState }
        }
    )"));
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    PersonWindow person(*window, &loader.engine());
    person.show(PersonWindow::compact);
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("de")}) {
        SCOPED_TRACE(language.toStdString());
        app().preferences()->updateLocale(language, QString(), language == "de" ? "DE" : "US");
        settleWindow(*window);
        QQuickItem* drawer = person.named("drawer");
        QQuickItem* row = person.named("notification_n1");
        ASSERT_NE(drawer, nullptr);
        ASSERT_NE(row, nullptr);
        const QRectF rowRect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        const QRectF drawerRect = drawer->mapRectToScene(QRectF(0, 0, drawer->width(), drawer->height()));
        EXPECT_LE(rowRect.right(), drawerRect.right() + 0.5) << "the row stays in the drawer";
        QQuickItem* shownTitle = find(row, "title");
        ASSERT_NE(shownTitle, nullptr);
        EXPECT_LE(shownTitle->property("lineCount").toInt(), 2);
        EXPECT_TRUE(shownTitle->property("truncated").toBool()) << "cut after two lines";
        const QRectF titleRect = shownTitle->mapRectToScene(QRectF(0, 0, shownTitle->width(), shownTitle->height()));
        for (const char* pill : {"categoryPill", "statusPill"}) {
            QQuickItem* item = find(row, pill);
            ASSERT_NE(item, nullptr) << pill;
            EXPECT_TRUE(item->isVisible()) << pill;
            const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            EXPECT_TRUE(rowRect.contains(rect)) << pill << " inside the row";
            EXPECT_LE(rect.right(), window->width()) << pill << " inside the window";
            EXPECT_LE(titleRect.right(), rect.left()) << "the title ends before the " << pill;
        }
    }
    app().preferences()->updateLocale(QStringLiteral("en"), QString(), QStringLiteral("US"));
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
