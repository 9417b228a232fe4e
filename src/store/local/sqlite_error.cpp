/*
 * Builds the exception for a failed SQLite call from its result code and, where there is one, the
 * connection's latest error.
 */
#include "store/local/sqlite_error.h"

#include <sqlite3.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

SqliteError::SqliteError(int resultCode, QString detail, int systemErrno)
    : Error(u"The local database reported an error: "_s + QString::fromUtf8(sqlite3_errstr(resultCode)) + u"."_s)
    , resultCode_(resultCode)
    , detail_(std::move(detail))
    , systemErrno_(systemErrno)
{
}

bool SqliteError::isUniqueViolation() const noexcept
{
    // Needs the extended code: a plain SQLITE_CONSTRAINT (19) gives false, while
    // SQLITE_CONSTRAINT_UNIQUE (2067) gives true.
    return resultCode_ == SQLITE_CONSTRAINT_UNIQUE || resultCode_ == SQLITE_CONSTRAINT_PRIMARYKEY;
}

SqliteError SqliteError::fromConnection(sqlite3* connection, int resultCode)
{
    if (!connection)
        return {resultCode, QString::fromUtf8(sqlite3_errstr(resultCode))};
    // The low byte is the primary code: 2067 & 0xff is 19, so 2067 replaces a plain 19, but not an
    // unrelated 5.
    const int extended = sqlite3_extended_errcode(connection);
    // The connection's code belongs to the latest call; prefer it when it is the same failure, extended.
    const int code = (extended & 0xff) == (resultCode & 0xff) ? extended : resultCode;
    return {code, QString::fromUtf8(sqlite3_errmsg(connection)), sqlite3_system_errno(connection)};
}

} // namespace yorvane
