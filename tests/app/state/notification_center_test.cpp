/*
 * Drives the notification center through a signed-in app against a scripted backend. The flow is
 * the same in each test: script the replies, call start(), which loads the first list, then act
 * and look at the shown items, the requests sent and the messages. The actions cover tabs and
 * segments, paging, marking read, opening a notification and answering an invite. Replies are
 * applied inline, so a result can be checked straight after the call that caused it. Tests that
 * run several rows drop the app state between them but keep the backend.
 */
#include "app_state_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace yorvane::test {
namespace {

// The title repeats the id, so a later reply with another title shows whether an item was really
// replaced.
QJsonObject item(const char* id, bool unread, const char* eventAt, const char* category = "work")
{
    return QJsonObject{{"id", id}, {"type", "task_due"}, {"category", category}, {"title", id},
                       {"unread", unread}, {"event_at", eventAt}};
}

// Anything in extra, such as "counts" or "page", lands beside the list in the same object.
QJsonObject page(QJsonArray items, QJsonObject extra = {})
{
    extra.insert("notifications", items);
    return extra;
}

// Stores a token and scripts a signed-in session, but leaves start() to each test, because the
// first list is requested there and its reply has to be scripted earlier.
class NotificationCenterTest : public AppStateTest {
public:
    void SetUp() override
    {
        AppStateTest::SetUp();
        storeToken(kToken);
        signedInBackend();
    }

    QStringList shownIds() const
    {
        QStringList ids;
        for (const YNotificationItem& shown : state->notifications()->items())
            ids.append(shown.id);
        return ids;
    }
};

TEST_F(NotificationCenterTest, ShowsOnlyTheItemsOfTheSegmentNewestFirstAndSendsTheSegmentsQuery)
{
    // Five records arrive and three are shown: b is already read and so not in the unread segment,
    // and the last has an id of spaces and is skipped. The times put c and d before a; c and d
    // share a time, and d is expected first.
    backend.on("GET", "notifications",
               ScriptedReply::envelope(page({item("a", true, "2026-03-01T10:00:00Z"), item("b", false, "2026-03-01T11:00:00Z"),
                                             item("c", true, "2026-03-01T12:00:00Z"), item("d", true, "2026-03-01T12:00:00Z"),
                                             QJsonObject{{"id", "  "}, {"unread", true}}},
                                            {{"counts", QJsonObject{{"total_unread", 3}}}})));
    app().start();

    EXPECT_EQ(shownIds(), (QStringList{"d", "c", "a"}));
    EXPECT_EQ(app().notifications()->totalUnread(), 3);
    const auto sent = backend.requests("GET", "notifications").last();
    // The raw query is compared as text, so the order of the parameters is part of what is
    // checked.
    EXPECT_EQ(sent.rawQuery, "category=all&status=unread&limit=30&unreadOnly=false");

    // Changing the tab changes the status too: invites are asked for as pending, not as unread.
    app().notifications()->selectTab("invites");
    EXPECT_EQ(backend.requests("GET", "notifications").last().rawQuery,
              "category=invites&status=pending&limit=30&unreadOnly=false");
    // The invites tab has no read segment.
    const int sentBefore = requestsTo("GET", "notifications");
    app().notifications()->selectSegment("read");
    EXPECT_EQ(requestsTo("GET", "notifications"), sentBefore);
}

TEST_F(NotificationCenterTest, TheNextPageAddsItsItemsAndReplacesTheOnesAlreadyShown)
{
    // The first reply answers start(), the second loadMore(). The second repeats "a" with a new
    // title and says nothing about a further page.
    backend.onSequence("GET", "notifications",
                       {ScriptedReply::envelope(page({item("a", true, "2026-03-01T10:00:00Z")},
                                                     {{"page", QJsonObject{{"next_cursor", "p2"}, {"has_more", true}}}})),
                        ScriptedReply::envelope(page({QJsonObject{{"id", "a"}, {"title", "again"}, {"unread", true},
                                                                  {"event_at", "2026-03-01T10:00:00Z"}},
                                                      item("b", true, "2026-03-01T09:00:00Z")}))});
    app().start();

    app().notifications()->loadMore();

    EXPECT_EQ(backend.requests("GET", "notifications").last().query.last(), (std::pair<QString, QString>{"cursor", "p2"}));
    // "a" is on both pages but is listed once, in the newer version.
    EXPECT_EQ(shownIds(), (QStringList{"a", "b"}));
    EXPECT_EQ(app().notifications()->items().first().title, "again");
    // A reply without page information ends the paging, so the next loadMore() must not send a
    // request.
    EXPECT_FALSE(app().notifications()->hasMore());

    const int sent = requestsTo("GET", "notifications");
    app().notifications()->loadMore();
    EXPECT_EQ(requestsTo("GET", "notifications"), sent);
}

TEST_F(NotificationCenterTest, AMalformedListIsAnErrorAndKeepsWhatIsShown)
{
    // The second reply has a number as an id and the third a text as its unread flag. Unlike a
    // blank id, which costs just its own record, a value of the wrong type spoils the whole reply.
    backend.onSequence("GET", "notifications",
                       {ScriptedReply::envelope(page({item("a", true, "2026-03-01T10:00:00Z")},
                                                     {{"page", QJsonObject{{"next_cursor", "p2"}, {"has_more", true}}}})),
                        ScriptedReply::envelope(page({item("b", true, "2026-03-01T09:00:00Z"),
                                                      QJsonObject{{"id", 7}, {"unread", true}}})),
                        ScriptedReply::envelope(page({QJsonObject{{"id", "c"}, {"unread", "yes"}}}))});
    app().start();
    app().notifications()->loadMore();
    // The page that does not read adds nothing, not even its readable notification.
    EXPECT_EQ(shownIds(), QStringList({"a"}));
    EXPECT_EQ(app().notifications()->message(), "The cloud's answer could not be read.");

    // A fresh load that does not read is an error, never an empty list.
    app().notifications()->selectSegment("read");
    // Here the segment changed, so there is no earlier page to fall back on and the error takes
    // the place of the list.
    EXPECT_EQ(app().notifications()->status(), "error");
    EXPECT_EQ(app().notifications()->displayMessage(), "The cloud's answer could not be read.");
}

TEST_F(NotificationCenterTest, MarkingReadReplacesTheItemInPlaceAndMarkingTheTabEmptiesTheUnreadList)
{
    // Both items start unread. The reply to marking "a" carries the whole notification, which
    // takes the place of the old one.
    backend.on("GET", "notifications",
               ScriptedReply::envelope(page({item("a", true, "2026-03-01T10:00:00Z"), item("b", true, "2026-03-01T09:00:00Z")})));
    backend.on("PATCH", "notifications/a/read",
               ScriptedReply::envelope(QJsonObject{{"notification", item("a", false, "2026-03-01T10:00:00Z")}}));
    backend.on("PATCH", "notifications/read", ScriptedReply::envelope(QJsonObject{{"updated", 1}}));
    app().start();

    app().notifications()->markRead("a");

    // "a" is read now but stays in the unread list until that list is loaded again or marked as a
    // whole, so the row does not vanish under the person's hand.
    EXPECT_EQ(shownIds(), (QStringList{"a", "b"}));
    EXPECT_FALSE(app().notifications()->items().first().unread);
    EXPECT_EQ(app().notifications()->totalUnread(), 1); // recounted: the reply had no counters
    EXPECT_TRUE(app().notifications()->mutatingItemId().isEmpty());

    app().notifications()->markRead("a"); // already read: nothing is sent
    EXPECT_EQ(requestsTo("PATCH", "notifications/a/read"), 1);

    app().notifications()->markTabRead();
    // The category sent for the first tab is "all", the same as in its list query.
    EXPECT_EQ(backend.requests("PATCH", "notifications/read").first().json()["category"].toString(), "all");
    EXPECT_TRUE(shownIds().isEmpty());
    EXPECT_EQ(app().notifications()->actionMessage(), "Notifications marked read.");
}

TEST_F(NotificationCenterTest, TheDrawersListUpdatesAMarkedRowWhereItStandsAndReplacesTheListOnALoad)
{
    backend.on("GET", "notifications",
               ScriptedReply::envelope(page({item("a", true, "2026-03-01T10:00:00Z"), item("b", true, "2026-03-01T09:00:00Z")})));
    backend.on("PATCH", "notifications/b/read",
               ScriptedReply::envelope(QJsonObject{{"notification", item("b", false, "2026-03-01T09:00:00Z")},
                                                   {"counts", QJsonObject{{"total_unread", 7}}}}));
    app().start();
    GadgetListModelBase* list = app().notifications()->list();
    // The tester watches the model from here on and aborts the run if a signal and the rows
    // disagree, so it must exist before the first change.
    QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(list->rowCount(), 2);
    // The spies are attached after start(), so the first load is not counted.
    QSignalSpy resets(list, &QAbstractItemModel::modelReset);
    QSignalSpy changes(list, &QAbstractItemModel::dataChanged);

    app().notifications()->markRead("b");

    // A reset would make a view rebuild its rows and could lose its place; a single dataChanged
    // for row 1 is expected instead.
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().first().value<QModelIndex>().row(), 1);
    EXPECT_FALSE(list->get(1).value<NotificationRow>().unread());
    // The reply brings its own counter, and 7 wins over the 1 that recounting the two items would
    // give.
    EXPECT_EQ(app().notifications()->totalUnread(), 7);

    app().notifications()->selectSegment("read");
    // The same reply comes back for the read segment, but both of its items are unread, so the
    // list is replaced once and ends up empty.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(app().notifications()->displayMessage(), "No notifications");
}

TEST_F(NotificationCenterTest, AReplyForATabThatWasLeftIsDropped)
{
    backend.on("GET", "notifications", ScriptedReply::envelope(page({item("a", true, "2026-03-01T10:00:00Z")})));
    app().start();
    // The person moves on before the reply of the invites tab is applied: the tab is switched back inside
    // the load, which runs inline here.
    QObject::connect(app().notifications(), &NotificationCenterState::statusChanged, [this] {
        // Acts just while the invites tab is loading. Once the tab is switched back the condition
        // is false, so the status changes of the nested load do not start another switch.
        if (app().notifications()->tab() == "invites" && app().notifications()->isLoading())
            app().notifications()->selectTab("notifications");
    });

    // When this returns, the nested switch has already run its own load, and the reply for invites
    // is the older of the two.
    app().notifications()->selectTab("invites");

    EXPECT_EQ(app().notifications()->tab(), "notifications");
    EXPECT_EQ(shownIds(), (QStringList{"a"}));
}

// One notification and the place it should lead to. An empty text means that target must stay
// unset.
struct DestinationCase {
    const char* name;
    QJsonObject record;
    QString module;
    QString projectTab;
    QString personalSection;
    QString allTasksTarget;
    bool drawerStaysOpen;
};

TEST_F(NotificationCenterTest, OpeningANotificationGoesWhereItPoints)
{
    const QString project = "5b0e6c4e-3f1d-4c55-9c1a-0b7f0d7e8a11";
    // For a reminder the overview item's id is trimmed and used first; if it is blank, the
    // source's id takes over. A project may come from the record or from its metadata. A roadmap
    // notification without a project still opens the projects module, with no tab. Where there is
    // nowhere to go, the selection stays on home and the drawer stays open.
    const DestinationCase cases[] = {
        {"reminderByOverviewItem",
         {{"type", "reminder"}, {"source", QJsonObject{{"id", "src-1"}}}, {"metadata", QJsonObject{{"overview_item_id", " ov-9 "}}}},
         "allTasks", "", "", "ov-9", false},
        {"reminderBySource",
         {{"type", "reminder"}, {"source", QJsonObject{{"id", "src-1"}}}, {"metadata", QJsonObject{{"overview_item_id", "  "}}}},
         "allTasks", "", "", "src-1", false},
        {"taskInAProject", {{"type", "task_due"}, {"project", QJsonObject{{"id", project}, {"name", "Roof"}}}}, "projects", "tasks", "", "", false},
        {"personalVault", {{"type", "vault_renewal"}}, "personal", "", "vault", "", false},
        {"paymentByMetadataProject", {{"type", "subscription_payment"}, {"metadata", QJsonObject{{"project_id", project}}}},
         "projects", "finance", "", "", false},
        {"roadmapWithoutProject", {{"type", "roadmap_target"}}, "projects", "", "", "", false},
        {"inviteWithoutToken", {{"type", "project_invite"}}, "home", "", "", "", true},
        {"unknownType", {{"type", "weather_alert"}}, "home", "", "", "", true},
    };
    for (const DestinationCase& row : cases) {
        SCOPED_TRACE(row.name);
        QJsonObject record = row.record;
        record.insert("id", "n1");
        record.insert("unread", true);
        // Dropping the state gives each row a new app, so a target or module set by the row before
        // cannot make this one pass.
        state.reset();
        backend.on("GET", "notifications", ScriptedReply::envelope(page({record})));
        app().start();
        // Opened by hand, so that closing it, or leaving it open, can be seen afterwards.
        app().notifications()->setDrawerPresented(true);

        app().openNotification("n1");

        EXPECT_EQ(app().navigation()->selectedModule(), row.module);
        EXPECT_EQ(app().navigation()->projectTargetTab(), row.projectTab);
        EXPECT_EQ(app().navigation()->personalTargetSection(), row.personalSection);
        EXPECT_EQ(app().navigation()->allTasksTargetId(), row.allTasksTarget);
        EXPECT_EQ(app().notifications()->isDrawerPresented(), row.drawerStaysOpen);
    }
}

TEST_F(NotificationCenterTest, OpeningAnInviteNotificationOpensThatInvite)
{
    // The type alone decides that this is an enterprise invite, and the spaces around the token
    // must not reach the route or the request.
    backend.on("GET", "notifications",
               ScriptedReply::envelope(page({QJsonObject{{"id", "n1"}, {"type", "enterprise_invite"}, {"category", "invites"},
                                                         {"unread", true}, {"token", " tok-1 "}}})));
    app().start();

    app().openNotification("n1");

    ASSERT_TRUE(app().invite()->route().has_value());
    EXPECT_EQ(*app().invite()->route(), (YInviteRoute{YInviteTargetKind::enterprise, "tok-1"}));
    EXPECT_EQ(requestsTo("GET", "enterprise/invites/tok-1"), 1);
}

struct ResponseCase {
    const char* name;
    // Laid over a record that could be answered, so each row shows the effect of one difference.
    QJsonObject changes;
    // The text shown when the answer is refused before any request; empty when it is sent.
    QString refusal;
};

TEST_F(NotificationCenterTest, AnInviteIsAnsweredOnlyWhenItIsPendingAndAddressedToThisAccount)
{
    // The address is compared without regard to case or outer spaces, but the status is not:
    // "Pending" is refused where "pending" passes. Both actions have to be offered, so an invite
    // without a decline is refused even when the answer is to accept.
    const ResponseCase cases[] = {
        {"addressedHere", {{"invitee_email", "  ANN@example.test "}}, ""},
        {"addressedElsewhere", {{"invitee_email", "bob@example.test"}},
         "This invite belongs to bob@example.test. Sign in with that email to respond."},
        {"capitalPending", {{"action_status", "Pending"}}, "This invite is not pending anymore."},
        {"noDeclineOffered",
         {{"actions", QJsonArray{QJsonObject{{"kind", "accept"}, {"method", "POST"}, {"href", "/projects/invites/t1/accept"}}}}},
         "This invite is not pending anymore."},
        {"notAnInvite", {{"type", "reminder"}}, "This action is only available for invite notifications."},
    };
    for (const ResponseCase& row : cases) {
        SCOPED_TRACE(row.name);
        QJsonObject record{{"id", "n1"}, {"type", "project_invite"}, {"category", "invites"}, {"unread", true},
                           {"action_status", "pending"},
                           {"actions", QJsonArray{QJsonObject{{"kind", "accept"}, {"method", "POST"},
                                                              {"href", "/projects/invites/t1/accept"}},
                                                  QJsonObject{{"kind", "decline"}, {"method", "POST"},
                                                              {"href", "/projects/invites/t1/decline"}}}}};
        // Inserting an existing key replaces its value: "noDeclineOffered" swaps the whole actions
        // array instead of adding to it.
        for (auto change = row.changes.begin(); change != row.changes.end(); ++change)
            record.insert(change.key(), change.value());
        state.reset();
        backend.on("GET", "notifications", ScriptedReply::envelope(page({record})));
        backend.on("POST", "projects/invites/t1/accept", ScriptedReply::envelope(QJsonObject{}));
        app().start();
        // start() has already asked for the session and the list. Clearing the log leaves just the
        // requests caused by the answer, so the counts of one below mean one reload each.
        backend.clearRequests();

        app().respondToNotificationInvite("n1", true);

        // A refusal has to come before the network: it is not enough that the message is right, no
        // POST may be sent either.
        const bool sent = !backend.requests("POST", "projects/invites/t1/accept").isEmpty();
        EXPECT_EQ(sent, row.refusal.isEmpty());
        EXPECT_EQ(app().notifications()->actionMessage(),
                  row.refusal.isEmpty() ? "Invite accepted. Access will refresh from the cloud." : row.refusal);
        // Checked for sent and refused answers alike, since an id left here would keep the item
        // marked as busy.
        EXPECT_TRUE(app().notifications()->mutatingItemId().isEmpty());
        if (sent) {
            // The account and the list are read again after the answer.
            EXPECT_EQ(requestsTo("GET", "auth/get-session"), 1);
            EXPECT_EQ(requestsTo("GET", "notifications"), 1);
        }
    }
}

// The refusal that names the address is one sentence of the person's language, the address standing in it.
TEST_F(NotificationCenterTest, AnInviteForAnotherAddressIsRefusedInThePersonsLanguage)
{
    backend.on("GET", "notifications",
               ScriptedReply::envelope(page({QJsonObject{
                   {"id", "n1"}, {"type", "project_invite"}, {"category", "invites"}, {"unread", true},
                   {"action_status", "pending"}, {"invitee_email", "bob@example.test"},
                   {"actions", QJsonArray{QJsonObject{{"kind", "accept"}, {"method", "POST"}, {"href", "/projects/invites/t1/accept"}},
                                          QJsonObject{{"kind", "decline"}, {"method", "POST"}, {"href", "/projects/invites/t1/decline"}}}}}})));
    app().start();
    // The language changes after the list is loaded and before the answer, so the refusal has to
    // be worded when it is given.
    app().preferences()->updateLocale("de", {}, {});

    app().respondToNotificationInvite("n1", true);

    EXPECT_EQ(app().notifications()->actionMessage(),
              QString::fromUtf8("Diese Einladung gilt für bob@example.test. Melde dich mit dieser E-Mail-Adresse an, um zu "
                                "antworten."));
}

} // namespace
} // namespace yorvane::test
