/*
 * Shows a file in the desktop's file manager and steps down to simpler means when that fails.
 * `reveal` sends a D-Bus call without waiting; without a bus, or after an error reply,
 * `openParentFolder` runs the opener program or, if none is found, Qt's URL opener. The `unshown`
 * callback travels along the whole chain and runs once, when the last means tried has failed. The
 * watcher and the process have no parent and delete themselves when done.
 */
#include "platform/desktop_file_manager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcFileManager, "yorvane.platform.filemanager")

void tellUnshown(const QString& folder, const std::function<void()>& unshown)
{
    qCInfo(lcFileManager) << "No application opened the folder" << folder;
    // The callback may be empty, and calling an empty std::function throws.
    if (unshown)
        unshown();
}

void openParentFolder(const QString& folderOpener, const QString& path, const std::function<void()>& unshown)
{
    // The folder that holds the item: "/home/a/notes.txt" gives "/home/a".
    const QString folder = QFileInfo(path).absolutePath();
    const QString opener = QStandardPaths::findExecutable(folderOpener);
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
            tellUnshown(folder, unshown);
        return;
    }
    // The opener ends with a failure status when no application takes folders. It is not parented: the
    // application it starts may outlive the window that asked, and a QProcess ends its process when destroyed.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({folder});
    // With the null device in place of pipes, nothing the opener prints has to be read or buffered
    // here.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Both handlers are connected before `start`, so that an early failure is not missed.
    QObject::connect(process, &QProcess::finished, process,
                     [process, folder, unshown](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             tellUnshown(folder, unshown);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, folder, unshown](QProcess::ProcessError error) {
        // A crash raises this signal and `finished` as well, and is dealt with there; handling it
        // here too would run `unshown` twice. A process that failed to start never emits
        // `finished`, so it must be reported and deleted here.
        if (error != QProcess::FailedToStart)
            return;
        tellUnshown(folder, unshown);
        process->deleteLater();
    });
    process->start();
}

} // namespace

FileManager::~FileManager() = default;

DesktopFileManager::DesktopFileManager(QString service, QString folderOpener)
    : service_(std::move(service))
    , folderOpener_(std::move(folderOpener))
{
}

void DesktopFileManager::reveal(const QString& path, std::function<void()> unshown)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openParentFolder(folderOpener_, path, unshown);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service_, u"/org/freedesktop/FileManager1"_s,
                                                       u"org.freedesktop.FileManager1"_s, u"ShowItems"_s);
    // ShowItems takes encoded file URLs, not paths: a name like "a b.txt" is sent as "a%20b.txt".
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    // Asynchronous: a file manager that takes its time never holds up the window that asked.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kTimeoutMs));
    // The handler captures copies and not `this`, so the DesktopFileManager may be destroyed while
    // the call is under way.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [opener = folderOpener_, path, unshown = std::move(unshown)](QDBusPendingCallWatcher* done) {
        const QDBusPendingReply<> reply = *done;
        // No answer within `kTimeoutMs` also arrives as an error reply, so a silent service leads
        // to the fallback after two seconds.
        if (reply.isError()) {
            qCInfo(lcFileManager) << "The file manager did not show the item:" << reply.error().name();
            openParentFolder(opener, path, unshown);
        }
        done->deleteLater();
    });
}

bool DesktopFileManager::openWithDefaultApplication(const QString& path)
{
    // Unlike `reveal`, this reports its result directly and tries no second way.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace yorvane
