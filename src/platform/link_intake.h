#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace yorvane {

// The "yorvane://" links the desktop hands the application (the desktop entry starts `yorvane %u`). One
// instance runs per user: the first listens on a local socket in the user's runtime folder that only the user
// can open, and every later start hands its links to it and exits. A socket is taken over only when nobody
// listens on it; a first instance that is slow to answer (stopped, stalled) keeps it. Links wait in a queue, in
// the order they arrived, until the application installs its receiver. GUI thread only.
class LinkIntake : public QObject {
    Q_OBJECT

public:
    enum class Role {
        // This process receives the links (its own and those of later starts).
        primary,
        // A running instance took this start's links; this process should exit.
        forwarded,
        // A running instance listens but did not take the links in time (it is stopped or stalled): the links
        // are dropped rather than handled by two instances, and this process should exit.
        unanswered,
        // Neither worked (no usable runtime folder, a socket we may not use): this process runs on its own and
        // receives only its own links.
        alone,
    };

    // The links of one start or one message, in order; the queue that waited for the receiver comes as one.
    using Receiver = std::function<void(const QStringList& links)>;

    // At most this many links are taken from one start's arguments or one handed-over message; the rest are
    // dropped. A person's click hands over one.
    static constexpr qsizetype maxLinksPerMessage = 16;

    // The socket in $XDG_RUNTIME_DIR (else Qt's private runtime folder).
    static QString defaultSocketPath();
    // The arguments that are links of our scheme, in order (at most maxLinksPerMessage); the program name and
    // options are not.
    static QStringList linksIn(const QStringList& arguments);

    explicit LinkIntake(QString socketPath, QObject* parent = nullptr);
    ~LinkIntake() override;

    // Hands `links` to a running instance, or becomes the one that listens and queues them. Blocks for about
    // `wait` at each step while a running instance answers.
    Role start(const QStringList& links, std::chrono::milliseconds wait = std::chrono::seconds(5));

    // Delivers the queued links, then the links of every message as it arrives.
    void setReceiver(Receiver receiver);
    QStringList queued() const { return queue_; }
    const QString& socketPath() const { return socketPath_; }

Q_SIGNALS:
    // Another start of the application came in (with or without links): the window may come forward.
    void activated();

private:
    enum class HandOver {
        delivered,
        // No socket, or nobody listening on it: what is there is left from a run that ended.
        nobodyListens,
        // A listener is there but did not confirm; `written` says whether the whole message reached it.
        unconfirmedWritten,
        unconfirmedUnwritten,
        // The socket may not be used (another user's, no access).
        refused,
    };

    HandOver handOver(const QStringList& links, std::chrono::milliseconds wait);
    bool listen(bool removeLeftover);
    void accept();
    void read(QLocalSocket* peer);
    void deliver(const QStringList& links);

    QString socketPath_;
    QLocalServer* server_ = nullptr;
    Receiver receiver_;
    QStringList queue_;
};

} // namespace yorvane
