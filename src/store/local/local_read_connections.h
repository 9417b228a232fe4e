#pragma once

// The connections a store reads through, beside its one writing connection. In WAL mode a reader neither
// waits for the writer nor holds it up, and readers do not wait for each other, so a small read (a project
// list) is not queued behind a large one (every task) or behind a write. Each read runs in its own read
// transaction on one of these; it sees every operation committed before it began, on any connection.
//
// A connection is opened when a read finds none free and fewer than `maximum` are open; past that a read
// waits for one to come free. A connection that cannot be opened is no failure of the read: acquire()
// answers nothing and the store reads on its writing connection as before.
//
// Thread-safe. The connections only read (query_only) and never fold the log into the file on closing, so
// a file found damaged is not written through them.

#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace yorvane {

class LocalStoreContext;
class SqliteDatabase;

class LocalReadConnections {
public:
    static constexpr int maximum = 3;

    explicit LocalReadConnections(QString storeFile);
    ~LocalReadConnections();
    LocalReadConnections(const LocalReadConnections&) = delete;
    LocalReadConnections& operator=(const LocalReadConnections&) = delete;

    struct Connection;

    // One connection for one read; it goes back when the lease ends.
    class Lease {
    public:
        Lease(LocalReadConnections& owner, std::unique_ptr<Connection> connection);
        ~Lease();
        Lease(Lease&& other) noexcept;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;

        LocalStoreContext& context();

    private:
        LocalReadConnections* owner_;
        std::unique_ptr<Connection> connection_;
    };

    // A free connection, waiting while all are in use; nothing once closed or when none could be opened.
    std::optional<Lease> acquire();
    // Closes the free connections now and the others as their reads end; acquire() answers nothing after.
    void close();

private:
    void giveBack(std::unique_ptr<Connection> connection);

    const QString storeFile_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<Connection>> free_;
    int open_ = 0;
    bool closed_ = false;
};

} // namespace yorvane
