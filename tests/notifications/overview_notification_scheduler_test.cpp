// The reminder set of an account: what each overview replaces, what pops up and when, what survives a
// restart or a sign-out, and plans made on the worker landing in the order they were asked.

#include "core/async.h"
#include "core/days.h"
#include "notifications/overview_notification_scheduler.h"
#include "notifications/overview_notifications_handle.h"
#include "notifications/pending_notifications_file.h"
#include "platform/in_memory_desktop_notifier.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QTimeZone>

#include <optional>

namespace yorvane::test {
namespace {

class SchedulerTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        scheduler = make();
    }

    std::unique_ptr<OverviewNotificationScheduler> make()
    {
        auto made = std::make_unique<OverviewNotificationScheduler>(notifier);
        made->setClock([this] { return now; });
        made->setZone([this] { return zone; });
        made->setAccess(OverviewNotificationScheduler::Access::granted);
        return made;
    }

    QString file() const { return path(QStringLiteral("ann/overview-reminders.json")); }

    static YOverviewItem item(const QString& id, const QString& day, const QString& title = QStringLiteral("Call"))
    {
        YOverviewItem made;
        made.id = id;
        made.title = title;
        made.date = day;
        return made;
    }

    static YOverviewSnapshot snapshot(const QString& from, const QString& to, QList<YOverviewItem> items)
    {
        YOverviewSnapshot made;
        made.window = {from, to, from};
        made.items = std::move(items);
        return made;
    }

    QStringList pendingIds() const
    {
        QStringList ids;
        for (const OverviewNotificationRequest& request : scheduler->pending())
            ids.append(request.identifier.section(u'.', 3, 3));
        return ids;
    }

    QStringList shownBodies() const
    {
        QStringList bodies;
        for (const DesktopNotification& shown : notifier.shown())
            bodies.append(shown.body);
        return bodies;
    }

    // Plans come back within the call, unless a test lets them go to the worker.
    std::optional<InlineAsyncScope> inlineCalls{std::in_place};
    QTimeZone zone{QByteArrayLiteral("Europe/Berlin")};
    QDateTime now{QDate(2030, 4, 1), QTime(8, 0), zone};
    InMemoryDesktopNotifier notifier;
    std::unique_ptr<OverviewNotificationScheduler> scheduler;
};

TEST_F(SchedulerTest, AnOverviewReplacesOnlyTheRemindersOfItsWindow)
{
    scheduler->openAccount(file());
    scheduler->schedule(snapshot("2030-03-02", "2030-04-30",
                                 {item("week", "2030-04-02"), item("later", "2030-04-10"), item("june", "2030-04-28")}));
    EXPECT_EQ(pendingIds(), QStringList({"week", "later", "june"}));

    // An agenda window further out, empty: only its own days are cleared.
    scheduler->schedule(snapshot("2030-04-05", "2030-04-20", {}));
    EXPECT_EQ(pendingIds(), QStringList({"week", "june"}));

    // The item's due time moved outside the window that holds its day: one reminder, not two.
    YOverviewItem moved = item("week", "2030-04-02");
    moved.dueAt = QStringLiteral("2030-04-22T08:00:00Z");
    scheduler->schedule(snapshot("2030-04-01", "2030-04-03", {moved}));
    EXPECT_EQ(pendingIds(), QStringList({"week", "june"}));
    EXPECT_EQ(scheduler->pending().first().fire.text(), "2030-04-22T10:00");

    // A ticked item stops reminding when its screen reloads.
    YOverviewItem ticked = item("june", "2030-04-28");
    ticked.completed = true;
    scheduler->schedule(snapshot("2030-03-02", "2030-04-30", {ticked}));
    EXPECT_TRUE(scheduler->pending().isEmpty());
    EXPECT_TRUE(notifier.shown().isEmpty());
}

TEST_F(SchedulerTest, KeepsTheFortyEightEarliestAcrossWindows)
{
    scheduler->openAccount(file());
    QList<YOverviewItem> late;
    for (int i = 0; i < 40; ++i)
        late.append(item(QStringLiteral("late%1").arg(i), QStringLiteral("2030-04-20")));
    scheduler->schedule(snapshot("2030-04-15", "2030-04-30", late));
    QList<YOverviewItem> soon;
    for (int i = 0; i < 10; ++i)
        soon.append(item(QStringLiteral("soon%1").arg(i), QStringLiteral("2030-04-02")));
    scheduler->schedule(snapshot("2030-04-01", "2030-04-05", soon));

    ASSERT_EQ(scheduler->pending().size(), 48);
    EXPECT_EQ(pendingIds().mid(0, 10).join(u','), QStringLiteral("soon0,soon1,soon2,soon3,soon4,soon5,soon6,soon7,soon8,soon9"));
    EXPECT_EQ(pendingIds().last(), "late37");
}

TEST_F(SchedulerTest, PopsUpAtItsMinuteOnTheDevicesClock)
{
    scheduler->openAccount(file());
    scheduler->schedule(snapshot("2030-04-01", "2030-04-30",
                                 {item("a", "2030-04-01", "Call"), item("b", "2030-04-02", "Pay")}));
    now = QDateTime(QDate(2030, 4, 1), QTime(8, 59, 59), zone);
    scheduler->checkDue();
    EXPECT_TRUE(notifier.shown().isEmpty());

    now = QDateTime(QDate(2030, 4, 1), QTime(9, 0, 0), zone);
    scheduler->checkDue();
    ASSERT_EQ(notifier.shown().size(), 1);
    EXPECT_EQ(notifier.shown()[0], (DesktopNotification{"Yorvane", "Task: Call - Personal", true}));
    scheduler->checkDue();
    EXPECT_EQ(notifier.shown().size(), 1);

    // A move to New York: 09:00 there comes six hours later than in Berlin.
    zone = QTimeZone(QByteArrayLiteral("America/New_York"));
    now = QDateTime(QDate(2030, 4, 2), QTime(9, 0), QTimeZone(QByteArrayLiteral("Europe/Berlin")));
    scheduler->checkDue();
    EXPECT_EQ(notifier.shown().size(), 1);
    now = QDateTime(QDate(2030, 4, 2), QTime(9, 0), zone);
    scheduler->checkDue();
    EXPECT_EQ(shownBodies(), QStringList({"Task: Call - Personal", "Task: Pay - Personal"}));
    EXPECT_TRUE(scheduler->pending().isEmpty());
}

// On the application's clock, moved as time passes: the reminder pops up when the clock reaches its minute,
// with nothing called by hand, and not before.
TEST_F(SchedulerTest, PopsUpWhenTheApplicationsClockPassesItsMinute)
{
    FixedClock clock(QDateTime(QDate(2030, 4, 1), QTime(8, 58, 30), zone));
    Clock::setCurrent(&clock);
    const auto restore = qScopeGuard([] { Clock::setCurrent(nullptr); });
    OverviewNotificationScheduler onTheClock(notifier);
    onTheClock.setZone([this] { return zone; });
    onTheClock.setAccess(OverviewNotificationScheduler::Access::granted);
    onTheClock.openAccount(file());
    onTheClock.schedule(snapshot("2030-04-01", "2030-04-30", {item("a", "2030-04-01", "Call")}));
    const auto runEvents = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    };
    runEvents();
    clock.set(QDateTime(QDate(2030, 4, 1), QTime(8, 59, 50), zone));
    runEvents();
    EXPECT_TRUE(notifier.shown().isEmpty());
    clock.set(QDateTime(QDate(2030, 4, 1), QTime(9, 0, 1), zone));
    runEvents();
    EXPECT_EQ(shownBodies(), QStringList({"Task: Call - Personal"}));
}

TEST_F(SchedulerTest, ARestartReArmsTheSetAndShowsWhatItMissedOnlyWhenRecent)
{
    scheduler->openAccount(file());
    scheduler->schedule(snapshot("2030-04-01", "2030-04-30",
                                 {item("old", "2030-04-01", "Old"), item("recent", "2030-04-02", "Recent"),
                                  item("ahead", "2030-04-03", "Ahead")}));
    ASSERT_TRUE(QFile::exists(file()));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(file()) & (others | QFileDevice::ReadOwner | QFileDevice::WriteOwner),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    scheduler.reset();

    // Closed since; started again at 20:00 on the 2nd: yesterday 09:00 is 35 hours late, today's 11.
    now = QDateTime(QDate(2030, 4, 2), QTime(20, 0), zone);
    scheduler = make();
    scheduler->openAccount(file());
    EXPECT_EQ(shownBodies(), QStringList({"Task: Recent - Personal"}));
    EXPECT_EQ(pendingIds(), QStringList({"ahead"}));
    EXPECT_EQ(pending_notifications_file::read(file()), scheduler->pending());

    scheduler->checkDue();
    EXPECT_EQ(notifier.shown().size(), 1);
}

TEST_F(SchedulerTest, ThirteenHoursLateIsDroppedSilently)
{
    pending_notifications_file::write(file(), {{"yorvane.overview.task.x.2030-03-31", "Task: X - Personal",
                                                {QDate(2030, 3, 31), 18, 59}}});
    scheduler->openAccount(file());
    EXPECT_TRUE(notifier.shown().isEmpty());
    EXPECT_TRUE(scheduler->pending().isEmpty());
}

TEST_F(SchedulerTest, SignOutAndAnotherAccountClearTheSet)
{
    scheduler->openAccount(file());
    scheduler->schedule(snapshot("2030-04-01", "2030-04-30", {item("a", "2030-04-02")}));
    const QString other = path(QStringLiteral("bob/overview-reminders.json"));
    scheduler->openAccount(other);
    EXPECT_TRUE(scheduler->pending().isEmpty());
    EXPECT_FALSE(QFile::exists(file()));

    scheduler->schedule(snapshot("2030-04-01", "2030-04-30", {item("b", "2030-04-02")}));
    scheduler->closeAccount();
    EXPECT_FALSE(scheduler->hasAccount());
    EXPECT_FALSE(QFile::exists(other));
    // Signed out, overviews change nothing.
    scheduler->schedule(snapshot("2030-04-01", "2030-04-30", {item("c", "2030-04-02")}));
    EXPECT_TRUE(scheduler->pending().isEmpty());
    EXPECT_FALSE(QFile::exists(other));
}

TEST_F(SchedulerTest, OverviewsWaitForTheFirstLookAtTheServiceAndAreDroppedWithoutOne)
{
    scheduler = std::make_unique<OverviewNotificationScheduler>(notifier);
    scheduler->setClock([this] { return now; });
    scheduler->setZone([this] { return zone; });
    scheduler->openAccount(file());
    scheduler->schedule(snapshot("2030-04-01", "2030-04-30", {item("a", "2030-04-02")}));
    EXPECT_TRUE(scheduler->pending().isEmpty());
    scheduler->setAccess(OverviewNotificationScheduler::Access::granted);
    EXPECT_EQ(pendingIds(), QStringList({"a"}));

    // Without a service the set stays exactly as it was, also against an empty overview.
    scheduler->setAccess(OverviewNotificationScheduler::Access::refused);
    scheduler->schedule(snapshot("2030-04-01", "2030-04-30", {}));
    EXPECT_EQ(pendingIds(), QStringList({"a"}));
    // What waited while refused is not replayed when the service turns up.
    scheduler->setAccess(OverviewNotificationScheduler::Access::granted);
    EXPECT_EQ(pendingIds(), QStringList({"a"}));
}

TEST_F(SchedulerTest, TheHandleReachesTheSchedulerWhileItLives)
{
    scheduler->openAccount(file());
    const OverviewNotificationsHandle handle(scheduler.get());
    EXPECT_FALSE(handle.isNull());
    handle.schedule(snapshot("2030-04-01", "2030-04-30", {item("a", "2030-04-02")}));
    EXPECT_EQ(pendingIds(), QStringList({"a"}));
    scheduler.reset();
    EXPECT_TRUE(handle.isNull());
    handle.schedule(snapshot("2030-04-01", "2030-04-30", {}));
    EXPECT_TRUE(OverviewNotificationsHandle().isNull());
}

// Plans on the worker: the one of the window starting on `held` waits until the test releases it.
class PlanningTest : public SchedulerTest {
protected:
    void SetUp() override
    {
        SchedulerTest::SetUp();
        inlineCalls.reset();
        scheduler->setPlanningHook([this](const YOverviewWindow& window) {
            if (window.from == held)
                release.acquire();
        });
    }

    void TearDown() override
    {
        release.release(16);
        settle();
        SchedulerTest::TearDown();
    }

    // Every plan finished and its answer handed to the scheduler.
    static void settle()
    {
        ASSERT_TRUE(asyncPool().waitForDone(5000));
        QCoreApplication::sendPostedEvents();
    }

    const QString held = QStringLiteral("2030-03-02");
    QSemaphore release;
};

TEST_F(PlanningTest, APlanThatComesBackEarlyWaitsForTheOneAskedBeforeIt)
{
    scheduler->openAccount(file());
    scheduler->schedule(snapshot(held, "2030-04-30", {item("week", "2030-04-02"), item("late", "2030-04-20")}));
    scheduler->schedule(snapshot("2030-04-15", "2030-04-30", {item("soon", "2030-04-22")}));
    // The second plan is back while the first is still being made: it must not land first.
    ASSERT_TRUE(QTest::qWaitFor([] { return asyncPool().activeThreadCount() == 1; }, 5000));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(scheduler->pending().isEmpty());
    EXPECT_FALSE(QFile::exists(file()));

    // In order, the later window replaces "late" and both plans count; out of order, or the later one
    // alone, the set would differ.
    release.release();
    settle();
    EXPECT_EQ(pendingIds(), QStringList({"week", "soon"}));
    EXPECT_EQ(pending_notifications_file::read(file()), scheduler->pending());
}

TEST_F(PlanningTest, ASignOutOrAnotherAccountDropsThePlansUnderWay)
{
    const QString other = path(QStringLiteral("bob/overview-reminders.json"));
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"sign-out", [&] { scheduler->closeAccount(); }},
        {"another account", [&] { scheduler->openAccount(other); }},
    };
    for (const auto& c : cases) {
        scheduler->openAccount(file());
        scheduler->schedule(snapshot(held, "2030-04-30", {item("a", "2030-04-02")}));
        c.leave();
        release.release();
        settle();
        EXPECT_TRUE(scheduler->pending().isEmpty()) << c.name;
        EXPECT_FALSE(QFile::exists(file())) << c.name;
        EXPECT_FALSE(QFile::exists(other)) << c.name;

        // The dropped plan holds up none of the next account's.
        scheduler->openAccount(other);
        scheduler->schedule(snapshot("2030-04-01", "2030-04-30", {item("b", "2030-04-03")}));
        settle();
        EXPECT_EQ(pendingIds(), QStringList({"b"})) << c.name;
        scheduler->closeAccount();
    }
}

} // namespace
} // namespace yorvane::test
