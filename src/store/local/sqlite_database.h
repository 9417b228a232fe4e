#pragma once

#include "store/local/sqlite_statement.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>

struct sqlite3;

namespace yorvane {

// One SQLite connection, closed when the object goes. It is not thread-safe: its owner serialises every use
// (the local store holds its mutex around each operation). Errors throw SqliteError.
class SqliteDatabase {
public:
    // The sqlite3_open_v2 flags of a file that is read and written and made when missing.
    static const int readWriteCreate;

    // Opens (or creates, with the create flag) the database file at `path`. `flags` are SQLITE_OPEN_* flags;
    // the connection is always opened without SQLite's own mutex, with extended result codes.
    explicit SqliteDatabase(const QString& path, int flags = readWriteCreate);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs fixed SQL text without parameters (several statements may follow each other).
    void exec(QStringView sql);
    // A new prepared statement.
    SqliteStatement prepare(QStringView sql);
    // A prepared statement kept for this SQL text, reset and with cleared bindings. The caller runs it to its
    // end (or lets go of it) before asking for the same SQL text again.
    SqliteStatement& cached(QStringView sql);

    // How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
    void setBusyTimeout(int milliseconds);
    // PRAGMA user_version: the schema version an application keeps in the file header.
    int userVersion();
    void setUserVersion(int version);
    // True while a transaction is open on this connection.
    bool inTransaction() const;
    // True when SQLite could only open the file for reading (the file or its folder is write-protected).
    bool isReadOnly() const;
    // Whether closing the last connection folds the write-ahead log back into the file (on by default).
    // Off, closing writes nothing to the file: for a file that must stay exactly as it was found.
    void setCheckpointOnClose(bool enabled);
    // Rows changed by the latest INSERT, UPDATE or DELETE.
    qint64 changes() const;

    sqlite3* handle() const { return connection_; }
    const QString& path() const { return path_; }

private:
    QString path_;
    sqlite3* connection_ = nullptr;
    QHash<QString, std::shared_ptr<SqliteStatement>> cache_;
};

// A transaction of one connection: begun on construction, rolled back on destruction unless commit() ran.
// An exception that leaves the scope therefore undoes everything the transaction did.
class SqliteTransaction {
public:
    // `immediate` takes the write lock at once (BEGIN IMMEDIATE), so a transaction that reads first and
    // writes later never fails half-way for a lock another connection took in between.
    enum class Mode { deferred, immediate };

    explicit SqliteTransaction(SqliteDatabase& database, Mode mode = Mode::immediate);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    // COMMIT; when it fails the transaction stays open and is rolled back on destruction.
    void commit();
    void rollback() noexcept;
    bool isOpen() const { return open_; }

private:
    SqliteDatabase& database_;
    bool open_ = false;
};

} // namespace yorvane
