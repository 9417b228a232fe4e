#pragma once

// The moves of projects between this computer and the backend that have begun and not ended, each with the
// step it reached. A move records its step before the call whose outcome could be lost, in a transaction of
// its own or in the one that writes what the step made, so that whatever stops it (a refused call, a lost
// answer, the end of the process) leaves a record that says what to finish or undo:
// - sentToCloud: the project here is whole; the backend may hold a copy under the same id, hidden behind it.
//   Undone by removing that copy. Removing the project here (the move's end) clears it.
// - copyingHere: the project here is a partial copy of a backend project: the store lists it nowhere, the
//   next attempt replaces it, and the next opening of the file removes it.
// - tellingCloud: the project here is whole and listed; the backend still has to be told that its copy
//   moved, which it then marks deleted. Finished by sending that call again.
// Read and written in the caller's transaction.

#include <QList>
#include <QUuid>

#include <optional>

namespace yorvane {

class SqliteDatabase;

namespace LocalUnfinishedMoves {

enum class Step { sentToCloud, copyingHere, tellingCloud };

struct Move {
    QUuid projectId;
    Step step = Step::copyingHere;

    bool operator==(const Move&) const = default;
};

// Records the step of the project's move, replacing the step it had.
void mark(SqliteDatabase& database, const QUuid& projectId, Step step);
void clear(SqliteDatabase& database, const QUuid& projectId);
std::optional<Step> stepOf(SqliteDatabase& database, const QUuid& projectId);
// Whether the project here is a partial copy (copyingHere).
bool isPartialCopy(SqliteDatabase& database, const QUuid& projectId);
QList<Move> all(SqliteDatabase& database);
QList<QUuid> partialCopies(SqliteDatabase& database);

} // namespace LocalUnfinishedMoves

} // namespace yorvane
