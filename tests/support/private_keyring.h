#pragma once

// A message bus of the test's own on which no service starts on demand, and on it, when asked, a keyring daemon
// of its own with a fresh, unlocked default keyring. A test may lock that keyring or leave the bus without one,
// and no other test running at the same time on the shared session keyring notices.
//
// The process reaches the Secret Service through the session bus, which it connects to once: point the process
// at this bus (prepare) before anything of it touches D-Bus, in a fresh process (a death test in the
// "threadsafe" style) when the binary may have connected already.

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/prctl.h>

#include <csignal>
#include <functional>

namespace yorvane::test {

class PrivateKeyring {
public:
    static constexpr const char* kSecrets = "org.freedesktop.secrets";

    static bool hasDaemon() { return !QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty(); }

    // The bus only; prepare() may add the keyring.
    PrivateKeyring()
    {
        // The session configuration would name the system's service folders, and a call to the keyring would
        // then start the system's daemon on this bus: a configuration without them keeps "no keyring" true.
        const QString config = home_.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!home_.isValid() || !file.open(QIODevice::WriteOnly))
            return;
        file.write("<busconfig><type>session</type><listen>unix:tmpdir=" + QFile::encodeName(home_.path())
                   + "</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                     "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        endWithUs(bus_);
        bus_.setProgram(QStringLiteral("dbus-daemon"));
        bus_.setArguments({QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                           QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        bus_.start();
        if (!bus_.waitForStarted(5000))
            return;
        while (!bus_.canReadLine() && bus_.waitForReadyRead(5000)) {
        }
        address_ = QString::fromUtf8(bus_.readLine()).trimmed();
    }

    ~PrivateKeyring()
    {
        for (QProcess* process : {&daemon_, &bus_}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(1000);
        }
    }

    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;

    bool isRunning() const { return !address_.isEmpty(); }

    void useSessionBus() const { qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8()); }

    // Starts the daemon with a home of its own, unlocked with a password it is handed, and waits until its
    // default keyring answers. Needs useSessionBus() first. Empty when it is ready, or why not.
    QString startDaemon()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            // Its own runtime folder too: with the shared one it would find the session's daemon and hand the
            // password to that one instead of starting.
            const QString folder = home_.filePath(QString::fromLatin1(name));
            QDir().mkpath(folder);
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            environment.insert(QString::fromLatin1(name), folder);
        }
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        daemon_.setProcessEnvironment(environment);
        endWithUs(daemon_);
        daemon_.setProgram(QStringLiteral("gnome-keyring-daemon"));
        daemon_.setArguments({QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                              QStringLiteral("--components=secrets")});
        daemon_.start();
        if (!daemon_.waitForStarted(5000))
            return QStringLiteral("gnome-keyring-daemon did not start: ") + daemon_.errorString();
        daemon_.write("test");
        daemon_.closeWriteChannel();

        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return QStringLiteral("no connection to the private bus");
        if (!bus.interface()->isServiceRegistered(QString::fromLatin1(kSecrets))) {
            QEventLoop loop;
            QDBusServiceWatcher watcher(QString::fromLatin1(kSecrets), bus, QDBusServiceWatcher::WatchForRegistration);
            QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
            QObject::connect(&daemon_, &QProcess::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        // The name may be claimed before the keyring the password opens is made the default one.
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && daemon_.state() == QProcess::Running) {
            if (!defaultCollection().isEmpty())
                return {};
        }
        return QStringLiteral("the daemon's default keyring did not appear: ")
            + QString::fromUtf8(daemon_.readAllStandardError());
    }

    // Points this process at the bus. With `locked`, starts the keyring, lets `keepWhileOpen` store what the
    // test needs (empty when kept, or why not) and locks the keyring; without, the bus stays without one.
    // Empty when all went well, or why not.
    QString prepare(bool locked, const std::function<QString()>& keepWhileOpen)
    {
        if (!isRunning())
            return QStringLiteral("no private bus");
        useSessionBus();
        if (!locked)
            return {};
        QString failure = startDaemon();
        if (failure.isEmpty())
            failure = keepWhileOpen();
        return failure.isEmpty() ? lockDefaultCollection() : failure;
    }

    // The path of the default keyring, or empty while there is none.
    static QString defaultCollection()
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kSecrets), QStringLiteral("/org/freedesktop/secrets"),
                                                           QStringLiteral("org.freedesktop.Secret.Service"),
                                                           QStringLiteral("ReadAlias"));
        call << QStringLiteral("default");
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        const QString path = reply.arguments().constFirst().value<QDBusObjectPath>().path();
        return path == u'/' ? QString() : path;
    }

    // Locks the default keyring as the desktop's lock does; locking never asks anything. Empty when done.
    static QString lockDefaultCollection()
    {
        const QString collection = defaultCollection();
        if (collection.isEmpty())
            return QStringLiteral("no default keyring to lock");
        QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kSecrets), QStringLiteral("/org/freedesktop/secrets"),
                                                           QStringLiteral("org.freedesktop.Secret.Service"),
                                                           QStringLiteral("Lock"));
        call << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(collection)});
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return QStringLiteral("Lock failed: ") + reply.errorMessage();
        return {};
    }

private:
    // A test process that crashes leaves no bus or daemon behind.
    static void endWithUs(QProcess& process)
    {
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    }

    QTemporaryDir home_;
    QProcess bus_;
    QProcess daemon_;
    QString address_;
};

} // namespace yorvane::test
