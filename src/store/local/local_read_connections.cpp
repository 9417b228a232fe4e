/*
 * Lends out connections for reading one store file and takes them back. acquire() hands over a
 * free one, opens another while there is room, or waits; the Lease it returns calls giveBack()
 * when it ends, which wakes one waiter. mutex_ guards free_, open_ and closed_, and open_ counts
 * connections that are free, lent out or just being opened. A lease keeps a plain pointer to its
 * owner, so the owner must outlive it.
 */
#include "store/local/local_read_connections.h"

#include "store/local/local_store_context.h"
#include "store/local/local_store_log.h"
#include "store/local/local_store_opener.h"
#include "store/local/sqlite_database.h"
#include "store/local/sqlite_error.h"

#include <sqlite3.h>

#include <utility>

namespace yorvane {

struct LocalReadConnections::Connection {
    // Without SQLITE_OPEN_CREATE among the flags, SQLite opens an existing file and does not
    // create a missing one.
    explicit Connection(const QString& storeFile)
        : database(storeFile, SQLITE_OPEN_READWRITE)
        , context(database)
    {
        // Whatever the writing connection does at its close, this one never checkpoints: the writer owns
        // the file's state, and a damaged file must stay as it was found.
        database.setCheckpointOnClose(false);
        database.setBusyTimeout(LocalStoreOpener::busyTimeoutMilliseconds);
        // A read that tried to write would be a fault of ours; it fails here instead of taking the write
        // lock beside the writing connection.
        database.exec(u"PRAGMA query_only = ON");
    }

    // Must stay before `context`, which is built on it: members are destroyed in reverse, so the
    // context goes first.
    SqliteDatabase database;
    LocalStoreContext context;
};

LocalReadConnections::LocalReadConnections(QString storeFile)
    : storeFile_(std::move(storeFile))
{
}

// Defaulted here because destroying the unique_ptrs in free_ needs the complete Connection type.
LocalReadConnections::~LocalReadConnections() = default;

LocalReadConnections::Lease::Lease(LocalReadConnections& owner, std::unique_ptr<Connection> connection)
    : owner_(&owner)
    , connection_(std::move(connection))
{
}

// Leaves the other lease without a connection, so only one of the two gives it back.
LocalReadConnections::Lease::Lease(Lease&& other) noexcept
    : owner_(other.owner_)
    , connection_(std::move(other.connection_))
{
}

LocalReadConnections::Lease::~Lease()
{
    if (connection_)
        owner_->giveBack(std::move(connection_));
}

LocalStoreContext& LocalReadConnections::Lease::context()
{
    return connection_->context;
}

std::optional<LocalReadConnections::Lease> LocalReadConnections::acquire()
{
    std::unique_lock lock(mutex_);
    // With a maximum of 3, a caller waits while three are open and none is free; closing ends the
    // wait too.
    freed_.wait(lock, [this] { return closed_ || !free_.empty() || open_ < maximum; });
    if (closed_)
        return std::nullopt;
    if (!free_.empty()) {
        std::unique_ptr<Connection> connection = std::move(free_.back());
        free_.pop_back();
        return Lease(*this, std::move(connection));
    }
    // The place is reserved before the lock is released, so parallel callers cannot exceed the
    // maximum while the slow opening runs unlocked. If close() comes in between, the lease is
    // still handed out and its connection is closed on return.
    ++open_;
    lock.unlock();
    try {
        return Lease(*this, std::make_unique<Connection>(storeFile_));
    } catch (const SqliteError& error) {
        qCWarning(lcLocalStore) << "A reading connection could not be opened:" << error.extendedCode()
                                << error.detail();
    }
    // Frees the reserved place and wakes a waiter, which may now try to open one itself.
    lock.lock();
    --open_;
    freed_.notify_one();
    return std::nullopt;
}

void LocalReadConnections::giveBack(std::unique_ptr<Connection> connection)
{
    std::unique_lock lock(mutex_);
    if (closed_) {
        --open_;
        // Unlocked first, so closing the database does not hold up other threads.
        lock.unlock();
        connection.reset();
        return;
    }
    free_.push_back(std::move(connection));
    lock.unlock();
    freed_.notify_one();
}

void LocalReadConnections::close()
{
    // Declared outside the locked block, so the connections close at the end of the function,
    // after the mutex is released.
    std::vector<std::unique_ptr<Connection>> closing;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        // Subtracts the free ones only: with 3 open and 2 free, 1 remains until its lease ends.
        open_ -= int(free_.size());
        closing = std::move(free_);
        free_.clear();
    }
    freed_.notify_all();
}

} // namespace yorvane
