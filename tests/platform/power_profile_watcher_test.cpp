// The power profile watcher against a power-profiles daemon of our own on a bus of the test's own: the profile
// it finds at start, a later switch, and no daemon at all.

#include "platform/power_profile_watcher.h"
#include "platform/private_bus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <functional>

namespace yorvane {
namespace {

// A stand-in for power-profiles-daemon: one readable property and the change signal the daemon sends.
class FakePowerProfiles : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.hadess.PowerProfiles")
    Q_PROPERTY(QString ActiveProfile READ activeProfile)

public:
    // Holds the answer to a property read over the bus. Assigning it alone sends no signal, so a
    // test sets it before publish() to choose the profile found at start.
    QString profile = QStringLiteral("balanced");
    QString activeProfile() const { return profile; }

    // Stores the value before sending the signal, so that a property read prompted by the signal
    // gets the new profile and not the old one.
    void switchTo(QDBusConnection& bus, const QString& next)
    {
        profile = next;
        QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/net/hadess/PowerProfiles"),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("PropertiesChanged"));
        // The three arguments of the standard signal: the interface, the changed properties with
        // their values, and the names of properties whose value is not sent. The last list is
        // empty because the new profile travels in the map.
        changed << QStringLiteral("net.hadess.PowerProfiles") << QVariantMap{{QStringLiteral("ActiveProfile"), next}}
                << QStringList();
        bus.send(changed);
    }
};

// Keeps the event loop turning in waits of at most 50 ms, for up to 5 seconds, because D-Bus
// replies and signals reach objects of this thread only through it. The last call of done()
// decides, so a condition met in the final round still counts.
bool waitFor(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

class PowerProfileWatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp() and keeps the test body from running, so the null
        // connection pointers are not used.
        if (!bus.isRunning())
            GTEST_SKIP() << "No dbus-daemon to run a bus of the test's own.";
        // Two connection names give two separate connections, so watcher and service talk through
        // the bus as two processes would.
        watcherBus = std::make_unique<QDBusConnection>(bus.connect(QStringLiteral("power-profiles-watcher")));
        serviceBus = std::make_unique<QDBusConnection>(bus.connect(QStringLiteral("fake-power-profiles")));
        ASSERT_TRUE(watcherBus->isConnected());
        ASSERT_TRUE(serviceBus->isConnected());
    }

    // Exports the object before claiming the name, so that whoever sees the name appear can
    // already read the property.
    void publish()
    {
        ASSERT_TRUE(serviceBus->registerObject(QStringLiteral("/net/hadess/PowerProfiles"), &daemon,
                                               QDBusConnection::ExportAllProperties));
        ASSERT_TRUE(serviceBus->registerService(QStringLiteral("net.hadess.PowerProfiles")));
    }

    // Declared first and so destroyed last: the connections and the exported object are gone
    // before the bus daemon ends.
    test::PrivateBus bus;
    FakePowerProfiles daemon;
    std::unique_ptr<QDBusConnection> watcherBus;
    std::unique_ptr<QDBusConnection> serviceBus;
};

TEST_F(PowerProfileWatcherTest, FollowsTheDaemonsProfile)
{
    daemon.profile = QStringLiteral("power-saver");
    publish();
    PowerProfileWatcher watcher(*watcherBus);
    EXPECT_TRUE(waitFor([&] { return watcher.lowPower(); }));

    int changes = 0;
    // Connected only after the first profile has arrived, so the change at start is not counted.
    QObject::connect(&watcher, &PowerProfileWatcher::lowPowerChanged, [&] { ++changes; });
    daemon.switchTo(*serviceBus, QStringLiteral("performance"));
    EXPECT_TRUE(waitFor([&] { return !watcher.lowPower(); }));
    daemon.switchTo(*serviceBus, QStringLiteral("balanced"));
    // Sent straight after balanced, without a wait. From power-saver, the step to performance is
    // change 1, balanced leaves lowPower() false, and power-saver is change 2.
    daemon.switchTo(*serviceBus, QStringLiteral("power-saver"));
    EXPECT_TRUE(waitFor([&] { return watcher.lowPower(); }));
    EXPECT_EQ(changes, 2) << "balanced after performance is no change";
}

TEST_F(PowerProfileWatcherTest, WithoutADaemonNeverSavesPower)
{
    PowerProfileWatcher watcher(*watcherBus);
    QCoreApplication::processEvents();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(watcher.lowPower());
    // A daemon that starts later is heard from its first change on.
    publish();
    daemon.switchTo(*serviceBus, QStringLiteral("power-saver"));
    EXPECT_TRUE(waitFor([&] { return watcher.lowPower(); }));
}

TEST(PowerProfileNames, OnlyPowerSaverCounts)
{
    EXPECT_TRUE(PowerProfileWatcher::isLowPowerProfile(QStringLiteral("power-saver")));
    // The match is exact: other letter case or a similar name does not count.
    for (const char* other : {"balanced", "performance", "", "Power-Saver", "low-power"})
        EXPECT_FALSE(PowerProfileWatcher::isLowPowerProfile(QString::fromLatin1(other))) << other;
    // Without a bus at all.
    PowerProfileWatcher detached(QDBusConnection(QStringLiteral("not-connected")));
    EXPECT_FALSE(detached.lowPower());
}

} // namespace
} // namespace yorvane

#include "power_profile_watcher_test.moc"
