/*
 * Wraps one SQLite connection and its transactions, turning failed result codes into SqliteError.
 * Statements come either fresh from prepare() or from a cache keyed by SQL text, which lives as
 * long as the connection. SqliteTransaction issues BEGIN, COMMIT and ROLLBACK on that connection
 * and remembers whether it still has something to end.
 */
#include "store/local/sqlite_database.h"

#include "store/local/sqlite_error.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace yorvane {

const int SqliteDatabase::readWriteCreate = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

SqliteDatabase::SqliteDatabase(const QString& path, int flags)
    : path_(path)
{
    const QByteArray file = path.toUtf8();
    const int rc
        = sqlite3_open_v2(file.constData(), &connection_, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails. The error is read from it
        // before it is closed, and it is closed here because a constructor that throws gets no
        // destructor call.
        SqliteError error = SqliteError::fromConnection(connection_, rc);
        sqlite3_close_v2(connection_);
        connection_ = nullptr;
        throw error;
    }
}

SqliteDatabase::~SqliteDatabase()
{
    // Cached statements must be finalised before the connection closes.
    cache_.clear();
    sqlite3_close_v2(connection_);
}

void SqliteDatabase::exec(QStringView sql)
{
    const QByteArray text = sql.toUtf8();
    // Stops at the first failing statement. Outside a transaction, the statements before it keep
    // their effect.
    const int rc = sqlite3_exec(connection_, text.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteError::fromConnection(connection_, rc);
}

SqliteStatement SqliteDatabase::prepare(QStringView sql)
{
    return SqliteStatement(connection_, sql);
}

SqliteStatement& SqliteDatabase::cached(QStringView sql)
{
    const QString key = sql.toString();
    auto it = cache_.find(key);
    // The cache holds pointers, so a reference handed out earlier stays valid when a later insert
    // makes the hash move its entries.
    if (it == cache_.end())
        it = cache_.insert(key, std::make_shared<SqliteStatement>(connection_, sql));
    SqliteStatement& statement = **it;
    // This ends any run still in progress on the same text, so its remaining rows are lost to
    // whoever was reading them.
    statement.reset();
    return statement;
}

void SqliteDatabase::setBusyTimeout(int milliseconds)
{
    const int rc = sqlite3_busy_timeout(connection_, milliseconds);
    if (rc != SQLITE_OK)
        throw SqliteError::fromConnection(connection_, rc);
}

int SqliteDatabase::userVersion()
{
    SqliteStatement statement = prepare(u"PRAGMA user_version");
    return statement.step() ? int(statement.int64(0)) : 0;
}

void SqliteDatabase::setUserVersion(int version)
{
    // PRAGMA takes no parameters; the text is made of an integer only.
    exec(u"PRAGMA user_version = "_s + QString::number(version));
}

bool SqliteDatabase::inTransaction() const
{
    // SQLite turns autocommit off at BEGIN and on again when the transaction ends, including when
    // an error ends it.
    return sqlite3_get_autocommit(connection_) == 0;
}

bool SqliteDatabase::isReadOnly() const
{
    return sqlite3_db_readonly(connection_, "main") == 1;
}

void SqliteDatabase::setCheckpointOnClose(bool enabled)
{
    // The option is the negative one, so enabled passes 0 and disabled passes 1.
    const int rc = sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteError::fromConnection(connection_, rc);
}

qint64 SqliteDatabase::changes() const
{
    return sqlite3_changes64(connection_);
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& database, Mode mode)
    : database_(database)
{
    database_.exec(mode == Mode::immediate ? u"BEGIN IMMEDIATE" : u"BEGIN DEFERRED");
    open_ = true;
}

SqliteTransaction::~SqliteTransaction()
{
    rollback();
}

void SqliteTransaction::commit()
{
    // open_ is cleared only after COMMIT succeeds. If it throws, for example on SQLITE_BUSY, the
    // destructor still rolls back.
    database_.exec(u"COMMIT");
    open_ = false;
}

void SqliteTransaction::rollback() noexcept
{
    if (!open_)
        return;
    // Cleared first, so an explicit rollback followed by the destructor's does the work once.
    open_ = false;
    // Some errors (a full disk, I/O) already end the transaction; then there is nothing left to undo.
    if (database_.inTransaction())
        sqlite3_exec(database_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace yorvane
