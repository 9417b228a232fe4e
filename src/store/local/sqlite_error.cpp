#include "store/local/sqlite_error.h"

#include <sqlite3.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

SqliteError::SqliteError(int resultCode, QString detail)
    : Error(u"The local database reported an error: "_s + QString::fromUtf8(sqlite3_errstr(resultCode)) + u"."_s)
    , resultCode_(resultCode)
    , detail_(std::move(detail))
{
}

SqliteError SqliteError::fromConnection(sqlite3* connection, int resultCode)
{
    if (!connection)
        return {resultCode, QString::fromUtf8(sqlite3_errstr(resultCode))};
    const int extended = sqlite3_extended_errcode(connection);
    // The connection's code belongs to the latest call; prefer it when it is the same failure, extended.
    const int code = (extended & 0xff) == (resultCode & 0xff) ? extended : resultCode;
    return {code, QString::fromUtf8(sqlite3_errmsg(connection))};
}

} // namespace yorvane
