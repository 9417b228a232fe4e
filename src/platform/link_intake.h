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
// can open, and every later start hands its links to it and exits. Links wait in a queue, in the order they
// arrived, until the application installs its receiver. GUI thread only.
class LinkIntake : public QObject {
    Q_OBJECT

public:
    enum class Role {
        // This process receives the links (its own and those of later starts).
        primary,
        // A running instance took this start's links; this process should exit.
        forwarded,
        // Neither worked (no usable runtime folder, a socket we may not take): this process runs on its own and
        // receives only its own links.
        alone,
    };

    using Receiver = std::function<void(const QString& link)>;

    // The socket in $XDG_RUNTIME_DIR (else Qt's private runtime folder).
    static QString defaultSocketPath();
    // The arguments that are links of our scheme, in order; the program name and options are not.
    static QStringList linksIn(const QStringList& arguments);

    explicit LinkIntake(QString socketPath, QObject* parent = nullptr);
    ~LinkIntake() override;

    // Hands `links` to a running instance, or becomes the one that listens and queues them. Blocks for at most
    // `wait` while a running instance answers.
    Role start(const QStringList& links, std::chrono::milliseconds wait = std::chrono::seconds(5));

    // Delivers the queued links in order, then every link as it arrives.
    void setReceiver(Receiver receiver);
    QStringList queued() const { return queue_; }
    const QString& socketPath() const { return socketPath_; }

Q_SIGNALS:
    // Another start of the application came in (with or without links): the window may come forward.
    void activated();

private:
    bool handOver(const QStringList& links, std::chrono::milliseconds wait);
    bool listen();
    void accept();
    void read(QLocalSocket* peer);
    void take(const QString& link);

    QString socketPath_;
    QLocalServer* server_ = nullptr;
    Receiver receiver_;
    QStringList queue_;
};

} // namespace yorvane
