// The application's reminders follow the account: an overview handed over while signed in is kept in that
// account's file, a sign-out clears it, and nothing is planned where the desktop has no notification service.

#include "app_state_fixture.h"

#include "notifications/overview_notification_scheduler.h"

#include <QFile>

namespace yorvane::test {
namespace {

class AppStateRemindersTest : public AppStateTest {
protected:
    static YOverviewSnapshot tomorrow()
    {
        YOverviewItem item;
        item.id = QStringLiteral("t1");
        item.title = QStringLiteral("Call");
        item.date = QStringLiteral("2026-03-03");
        YOverviewSnapshot snapshot;
        snapshot.window = {QStringLiteral("2026-01-31"), QStringLiteral("2026-04-01"), QStringLiteral("2026-03-02")};
        snapshot.items = {item};
        return snapshot;
    }

    QString accountFile() const { return path(QStringLiteral("email-ann@example.test-reminders.json")); }

    const QList<OverviewNotificationRequest>& pending() { return app().overviewNotificationScheduler()->pending(); }
};

TEST_F(AppStateRemindersTest, AnAccountsRemindersAreKeptUntilItSignsOut)
{
    startSignedIn();
    app().overviewNotifications().schedule(tomorrow());
    ASSERT_EQ(pending().size(), 1);
    EXPECT_EQ(pending().first().identifier, "yorvane.overview.task.t1.2026-03-03");
    EXPECT_TRUE(QFile::exists(accountFile()));

    app().session()->signOut();
    EXPECT_TRUE(pending().isEmpty());
    EXPECT_FALSE(QFile::exists(accountFile()));
    // Signed out, a late overview changes nothing.
    app().overviewNotifications().schedule(tomorrow());
    EXPECT_TRUE(pending().isEmpty());
}

TEST_F(AppStateRemindersTest, NothingIsPlannedWithoutANotificationService)
{
    notificationServiceRuns = false;
    startSignedIn();
    app().overviewNotifications().schedule(tomorrow());
    EXPECT_TRUE(pending().isEmpty());
    EXPECT_FALSE(QFile::exists(accountFile()));
}

} // namespace
} // namespace yorvane::test
