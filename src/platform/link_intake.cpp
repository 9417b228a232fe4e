#include "platform/link_intake.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace yorvane {

Q_LOGGING_CATEGORY(lcLinkIntake, "yorvane.platform.links")

namespace {

// A link is one line; a message is its lines and an empty line. The bounds keep a misbehaving peer from
// filling our memory.
constexpr qsizetype kMaxLinkBytes = 16 * 1024;
constexpr qsizetype kMaxMessageBytes = 256 * 1024;
const QByteArray kAck = "ok\n"_ba;

bool isOurLink(const QString& text)
{
    if (text.size() > kMaxLinkBytes || text.contains(u'\n') || text.contains(u'\r'))
        return false;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == u"yorvane"_s;
}

// Only our own user may hand us links: the folder is ours and closed to others, and so is every peer.
bool isPrivateFolder(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 0077) == 0;
}

bool isOwnUser(const QLocalSocket& peer)
{
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(static_cast<int>(peer.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::getuid();
}

// Held while a start finds out what it becomes, so that two starts never both find nobody listening and both
// listen (the later one would remove the earlier one's socket). The system releases it with the process.
class StartLock {
public:
    StartLock(const QString& path, std::chrono::milliseconds wait)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (fd_ < 0)
            return;
        QElapsedTimer waited;
        waited.start();
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() >= wait.count())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        held_ = true;
    }
    ~StartLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

} // namespace

QString LinkIntake::defaultSocketPath()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(folder).filePath(u"yorvane-links"_s);
}

QStringList LinkIntake::linksIn(const QStringList& arguments)
{
    QStringList links;
    for (qsizetype i = 1; i < arguments.size() && links.size() < maxLinksPerMessage; ++i) {
        if (isOurLink(arguments.at(i)))
            links.append(arguments.at(i));
    }
    return links;
}

LinkIntake::LinkIntake(QString socketPath, QObject* parent) : QObject(parent), socketPath_(std::move(socketPath)) {}

LinkIntake::~LinkIntake() = default;

LinkIntake::Role LinkIntake::start(const QStringList& links, std::chrono::milliseconds wait)
{
    const QStringList own = links.mid(0, maxLinksPerMessage);
    deliver(own);
    if (!isPrivateFolder(QFileInfo(socketPath_).absolutePath())) {
        qCWarning(lcLinkIntake) << "No private runtime folder for the link socket; links of later starts are lost"
                                << QFileInfo(socketPath_).absolutePath();
        return Role::alone;
    }
    const StartLock lock(socketPath_ + u".lock"_s, wait);
    // A second round for a start that began listening between our look and our own listen.
    for (int round = 0; round < 2; ++round) {
        switch (handOver(own, wait)) {
        case HandOver::delivered:
            queue_.clear();
            return Role::forwarded;
        case HandOver::unconfirmedWritten:
            // The links wait in the socket: the running instance takes them once it goes on.
            qCWarning(lcLinkIntake) << "The running instance did not confirm the links in time; it has them";
            queue_.clear();
            return Role::forwarded;
        case HandOver::unconfirmedUnwritten:
            qCWarning(lcLinkIntake) << "The running instance does not answer; the links of this start are dropped";
            queue_.clear();
            return Role::unanswered;
        case HandOver::refused:
            qCWarning(lcLinkIntake) << "The link socket may not be used:" << socketPath_;
            return Role::alone;
        case HandOver::nobodyListens:
            // Under the lock nobody else can begin listening meanwhile, so a file there is left from a run
            // that ended; without it, nothing is removed.
            if (listen(lock.held()))
                return Role::primary;
            break;
        }
    }
    qCWarning(lcLinkIntake) << "Cannot listen for links on" << socketPath_;
    return Role::alone;
}

LinkIntake::HandOver LinkIntake::handOver(const QStringList& links, std::chrono::milliseconds wait)
{
    const int waitMs = static_cast<int>(wait.count());
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(waitMs)) {
        switch (socket.error()) {
        case QLocalSocket::ServerNotFoundError:
        case QLocalSocket::ConnectionRefusedError:
            return HandOver::nobodyListens;
        case QLocalSocket::SocketAccessError:
            return HandOver::refused;
        default:
            // Still connecting: a listener whose queue of connections is full.
            return HandOver::unconfirmedUnwritten;
        }
    }
    QByteArray message;
    for (const QString& link : links)
        message += link.toUtf8() + '\n';
    message += '\n';
    socket.write(message);
    QElapsedTimer writing;
    writing.start();
    while (socket.bytesToWrite() > 0 && writing.elapsed() < waitMs
           && socket.waitForBytesWritten(static_cast<int>(waitMs - writing.elapsed()))) {
    }
    if (socket.bytesToWrite() > 0) {
        // A message cut short is dropped by the listener, so it is never handled in part.
        socket.abort();
        return HandOver::unconfirmedUnwritten;
    }
    // The first instance has the links once it says so.
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(waitMs))
        answer += socket.readAll();
    return answer == kAck ? HandOver::delivered : HandOver::unconfirmedWritten;
}

bool LinkIntake::listen(bool removeLeftover)
{
    if (removeLeftover)
        QLocalServer::removeServer(socketPath_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath_)) {
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &LinkIntake::accept);
    return true;
}

void LinkIntake::accept()
{
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        if (!isOwnUser(*peer)) {
            qCWarning(lcLinkIntake) << "Refused links from another user";
            peer->abort();
            continue;
        }
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { read(peer); });
        read(peer);
    }
}

void LinkIntake::read(QLocalSocket* peer)
{
    QByteArray buffer = peer->property("buffer").toByteArray() + peer->readAll();
    if (buffer.size() > kMaxMessageBytes) {
        qCWarning(lcLinkIntake) << "Refused an oversized link message";
        peer->abort();
        return;
    }
    const qsizetype end = buffer.indexOf("\n\n");
    const bool emptyMessage = buffer == "\n";
    if (end < 0 && !emptyMessage) {
        peer->setProperty("buffer", buffer);
        return;
    }
    const QByteArray body = emptyMessage ? QByteArray() : buffer.left(end);
    QStringList links;
    qsizetype dropped = 0;
    for (const QByteArray& line : body.split('\n')) {
        const QString link = QString::fromUtf8(line);
        if (!isOurLink(link)) {
            if (!line.isEmpty())
                qCInfo(lcLinkIntake) << "Ignored a handed-over argument that is no link of ours";
        } else if (links.size() < maxLinksPerMessage) {
            links.append(link);
        } else {
            ++dropped;
        }
    }
    if (dropped > 0)
        qCWarning(lcLinkIntake) << "Dropped" << dropped << "links beyond the first" << maxLinksPerMessage
                                << "of one start";
    peer->write(kAck);
    peer->flush();
    peer->disconnectFromServer();
    deliver(links);
    Q_EMIT activated();
}

void LinkIntake::deliver(const QStringList& links)
{
    if (links.isEmpty())
        return;
    if (receiver_)
        receiver_(links);
    else
        queue_.append(links);
}

void LinkIntake::setReceiver(Receiver receiver)
{
    receiver_ = std::move(receiver);
    if (receiver_ && !queue_.isEmpty())
        receiver_(std::exchange(queue_, {}));
}

} // namespace yorvane
