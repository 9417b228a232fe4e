/*
 * Keeps a row in LocalUnfinishedImport for a project from mark() until clear(), so the flag
 * outlives the process. Nothing here opens a transaction, so each change stands or falls with the
 * caller's.
 */
#include "store/local/local_unfinished_imports.h"

#include "core/days.h"
#include "store/local/local_value_codec.h"
#include "store/local/sqlite_database.h"

namespace yorvane::LocalUnfinishedImports {

void mark(SqliteDatabase& database, const QUuid& projectId)
{
    SqliteStatement& statement = database.cached(
        u"INSERT OR REPLACE INTO \"LocalUnfinishedImport\" (\"projectId\", \"startedAt\") VALUES (?1, ?2)");
    statement.bind(1, sqlValue(projectId));
    statement.bind(2, Clock::current().now().toMSecsSinceEpoch());
    statement.run();
}

void clear(SqliteDatabase& database, const QUuid& projectId)
{
    SqliteStatement& statement = database.cached(u"DELETE FROM \"LocalUnfinishedImport\" WHERE \"projectId\" = ?1");
    statement.bind(1, sqlValue(projectId));
    statement.run();
}

bool isMarked(SqliteDatabase& database, const QUuid& projectId)
{
    SqliteStatement& statement = database.cached(u"SELECT 1 FROM \"LocalUnfinishedImport\" WHERE \"projectId\" = ?1");
    statement.bind(1, sqlValue(projectId));
    const bool marked = statement.step();
    // A SELECT left on its row would keep the read open in the cached statement, so it is reset
    // once the answer is taken.
    statement.reset();
    return marked;
}

QList<QUuid> all(SqliteDatabase& database)
{
    QList<QUuid> ids;
    // This statement is its own, not a cached one, so it is finalised on return and also when a
    // read throws. The ids come in no set order.
    SqliteStatement statement = database.prepare(u"SELECT \"projectId\" FROM \"LocalUnfinishedImport\"");
    while (statement.step())
        ids.append(LocalValueCodec<QUuid>::read(statement, 0));
    return ids;
}

} // namespace yorvane::LocalUnfinishedImports
