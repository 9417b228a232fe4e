/*
 * Stores the step a project's move has reached as a text name in LocalUnfinishedMove. Writing goes
 * through stepName() and reading through stepNamed(), so the two must agree on each spelling. The
 * other queries build on stepOf() and all(), and all of them work inside whatever transaction the
 * caller holds.
 */
#include "store/local/local_unfinished_moves.h"

#include "core/days.h"
#include "store/local/local_value_codec.h"
#include "store/local/sqlite_database.h"

using namespace Qt::StringLiterals;

namespace yorvane::LocalUnfinishedMoves {

namespace {

// The stored names; a file keeps them, so they never change.
QString stepName(Step step)
{
    switch (step) {
    case Step::sentToCloud: return u"sentToCloud"_s;
    case Step::copyingHere: return u"copyingHere"_s;
    case Step::tellingCloud: return u"tellingCloud"_s;
    }
    // Reached only by a value outside the enum, and gives the same step that stepNamed() falls
    // back to.
    return u"copyingHere"_s;
}

// A name this build does not know was written by a newer one; read as the step whose undoing loses nothing
// that is whole: a partial copy is only ever what the backend still holds.
Step stepNamed(const QString& name)
{
    if (name == u"sentToCloud")
        return Step::sentToCloud;
    if (name == u"tellingCloud")
        return Step::tellingCloud;
    // Takes in "copyingHere" itself, unknown names and the empty text that a NULL reads as.
    return Step::copyingHere;
}

} // namespace

void mark(SqliteDatabase& database, const QUuid& projectId, Step step)
{
    SqliteStatement& statement = database.cached(u"INSERT OR REPLACE INTO \"LocalUnfinishedMove\" (\"projectId\", "
                                                 u"\"step\", \"startedAt\") VALUES (?1, ?2, ?3)");
    statement.bind(1, sqlValue(projectId));
    statement.bind(2, stepName(step));
    statement.bind(3, Clock::current().now().toMSecsSinceEpoch());
    statement.run();
}

void clear(SqliteDatabase& database, const QUuid& projectId)
{
    SqliteStatement& statement = database.cached(u"DELETE FROM \"LocalUnfinishedMove\" WHERE \"projectId\" = ?1");
    statement.bind(1, sqlValue(projectId));
    statement.run();
}

std::optional<Step> stepOf(SqliteDatabase& database, const QUuid& projectId)
{
    SqliteStatement& statement =
        database.cached(u"SELECT \"step\" FROM \"LocalUnfinishedMove\" WHERE \"projectId\" = ?1");
    statement.bind(1, sqlValue(projectId));
    // Stays empty only when the project has no row. A row with an unknown name still gives
    // copyingHere.
    std::optional<Step> step;
    if (statement.step())
        step = stepNamed(statement.text(0));
    statement.reset();
    return step;
}

bool isPartialCopy(SqliteDatabase& database, const QUuid& projectId)
{
    // An empty optional equals no step, so a project without a row gives false.
    return stepOf(database, projectId) == Step::copyingHere;
}

QList<Move> all(SqliteDatabase& database)
{
    QList<Move> moves;
    // Oldest start first. Moves with the same startedAt come in no set order.
    SqliteStatement statement =
        database.prepare(u"SELECT \"projectId\", \"step\" FROM \"LocalUnfinishedMove\" ORDER BY \"startedAt\"");
    while (statement.step())
        moves.append({LocalValueCodec<QUuid>::read(statement, 0), stepNamed(statement.text(1))});
    return moves;
}

QList<QUuid> partialCopies(SqliteDatabase& database)
{
    QList<QUuid> ids;
    // Filters after the names are decoded, so a row with an unknown name counts as a partial copy
    // here just as in isPartialCopy(). A WHERE on the stored text would miss it.
    for (const Move& move : all(database)) {
        if (move.step == Step::copyingHere)
            ids.append(move.projectId);
    }
    return ids;
}

} // namespace yorvane::LocalUnfinishedMoves
