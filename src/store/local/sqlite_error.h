#pragma once

#include "core/error.h"

#include <QString>

struct sqlite3;

namespace yorvane {

// A failure reported by SQLite. message() is the engine's generic sentence for the result code (never the
// statement, its values or a path), so it is safe to show and to log; detail() is the connection's own
// description, which may name tables and columns, for logs only.
class SqliteError : public Error {
public:
    SqliteError(int resultCode, QString detail, int systemErrno = 0);

    // The connection's latest error (sqlite3_extended_errcode / sqlite3_errmsg).
    static SqliteError fromConnection(sqlite3* connection, int resultCode);

    // The primary result code (SQLITE_BUSY, SQLITE_CONSTRAINT ...).
    int code() const noexcept { return resultCode_ & 0xff; }
    // The extended result code (SQLITE_CONSTRAINT_UNIQUE ...).
    int extendedCode() const noexcept { return resultCode_; }
    const QString& detail() const noexcept { return detail_; }
    // A UNIQUE or PRIMARY KEY constraint refused a row: the value is taken.
    bool isUniqueViolation() const noexcept;
    // The operating system's errno behind an I/O or open failure (ENOSPC, EACCES ...), 0 when there is none.
    int systemErrno() const noexcept { return systemErrno_; }

private:
    int resultCode_;
    QString detail_;
    int systemErrno_;
};

} // namespace yorvane
