// The desktop notifier against a notification service of our own on a bus of the test's own: what reaches
// the service's Notify for services that do and do not read markup or play sounds.

#include "platform/dbus_desktop_notifier.h"
#include "platform/private_bus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QVariantMap>

#include <functional>

namespace yorvane {
namespace {

struct NotifyCall {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout = 0;
};

// A stand-in for the desktop's notification service: says what it can do and records what it is asked to show.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList capabilities;
    QList<NotifyCall> calls;

public Q_SLOTS:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        calls.append({appName, replacesId, appIcon, summary, body, actions, hints, timeout});
        return uint(calls.size());
    }
};

bool waitFor(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

class DBusDesktopNotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!bus.isRunning())
            GTEST_SKIP() << "No dbus-daemon to run a bus of the test's own.";
        // The service on a connection of its own, as the desktop's would be.
        clientBus = std::make_unique<QDBusConnection>(bus.connect(QStringLiteral("notifier-client")));
        serviceBus = std::make_unique<QDBusConnection>(bus.connect(QStringLiteral("fake-notification-service")));
        ASSERT_TRUE(serviceBus->registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                               QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(serviceBus->registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    test::PrivateBus bus;
    FakeNotificationService service;
    std::unique_ptr<QDBusConnection> clientBus;
    std::unique_ptr<QDBusConnection> serviceBus;
};

TEST_F(DBusDesktopNotifierTest, SendsTheCallTheServiceExpects)
{
    struct Row {
        const char* name;
        QStringList capabilities;
        QString body;
        bool sound;
    };
    const Row rows[] = {
        {"markupAndSound", {"body", "body-markup", "sound"}, "Task: Q&amp;A &lt;draft&gt; - R&amp;D", true},
        {"plainTextSilent", {"body", "actions"}, "Task: Q&A <draft> - R&D", false},
    };
    for (const Row& row : rows) {
        service.capabilities = row.capabilities;
        service.calls.clear();
        DBusDesktopNotifier notifier(*clientBus);
        // Both wait for the capabilities and go out in order.
        notifier.show({"Yorvane", "Task: Q&A <draft> - R&D", true});
        notifier.show({"Yorvane", "Second", false});
        ASSERT_TRUE(waitFor([&] { return service.calls.size() == 2; })) << row.name;

        const NotifyCall& call = service.calls[0];
        EXPECT_EQ(call.appName, "Yorvane") << row.name;
        EXPECT_EQ(call.replacesId, 0u) << row.name;
        EXPECT_EQ(call.appIcon, "yorvane") << row.name;
        EXPECT_EQ(call.summary, "Yorvane") << row.name;
        EXPECT_EQ(call.body, row.body) << row.name;
        EXPECT_TRUE(call.actions.isEmpty()) << row.name;
        EXPECT_EQ(call.timeout, -1) << row.name;
        EXPECT_EQ(call.hints.value("desktop-entry"), QVariant(QStringLiteral("yorvane"))) << row.name;
        EXPECT_EQ(call.hints.value("urgency").metaType(), QMetaType::fromType<uchar>()) << row.name;
        EXPECT_EQ(call.hints.value("urgency").value<uchar>(), 1) << row.name;
        EXPECT_EQ(call.hints.value("sound-name"), row.sound ? QVariant(QStringLiteral("message-new-instant")) : QVariant())
            << row.name;
        // A notification without the sound asks for none, whatever the service can do.
        EXPECT_EQ(service.calls[1].body, "Second") << row.name;
        EXPECT_FALSE(service.calls[1].hints.contains("sound-name")) << row.name;
    }
}

} // namespace
} // namespace yorvane

#include "dbus_desktop_notifier_test.moc"
