#include "platform/link_intake.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QUrl>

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
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (isOurLink(arguments.at(i)))
            links.append(arguments.at(i));
    }
    return links;
}

LinkIntake::LinkIntake(QString socketPath, QObject* parent) : QObject(parent), socketPath_(std::move(socketPath)) {}

LinkIntake::~LinkIntake() = default;

LinkIntake::Role LinkIntake::start(const QStringList& links, std::chrono::milliseconds wait)
{
    for (const QString& link : links)
        take(link);
    if (!isPrivateFolder(QFileInfo(socketPath_).absolutePath())) {
        qCWarning(lcLinkIntake) << "No private runtime folder for the link socket; links of later starts are lost"
                                << QFileInfo(socketPath_).absolutePath();
        return Role::alone;
    }
    if (handOver(links, wait)) {
        queue_.clear();
        return Role::forwarded;
    }
    if (listen())
        return Role::primary;
    // Another first start may have won the race between our two attempts.
    if (handOver(links, wait)) {
        queue_.clear();
        return Role::forwarded;
    }
    qCWarning(lcLinkIntake) << "Cannot listen for links on" << socketPath_;
    return Role::alone;
}

bool LinkIntake::handOver(const QStringList& links, std::chrono::milliseconds wait)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(static_cast<int>(wait.count())))
        return false;
    QByteArray message;
    for (const QString& link : links)
        message += link.toUtf8() + '\n';
    message += '\n';
    socket.write(message);
    if (!socket.waitForBytesWritten(static_cast<int>(wait.count())))
        return false;
    // The first instance has the links once it says so; until then this start must not exit.
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(static_cast<int>(wait.count())))
        answer += socket.readAll();
    return answer == kAck;
}

bool LinkIntake::listen()
{
    // Reached only when nobody answered on the socket: whatever file is left there is from a run that ended.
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
    for (const QByteArray& line : body.split('\n')) {
        const QString link = QString::fromUtf8(line);
        if (isOurLink(link))
            take(link);
        else if (!line.isEmpty())
            qCInfo(lcLinkIntake) << "Ignored a handed-over argument that is no link of ours";
    }
    peer->write(kAck);
    peer->flush();
    peer->disconnectFromServer();
    Q_EMIT activated();
}

void LinkIntake::take(const QString& link)
{
    if (receiver_)
        receiver_(link);
    else
        queue_.append(link);
}

void LinkIntake::setReceiver(Receiver receiver)
{
    receiver_ = std::move(receiver);
    if (!receiver_)
        return;
    const QStringList waiting = std::exchange(queue_, {});
    for (const QString& link : waiting)
        receiver_(link);
}

} // namespace yorvane
